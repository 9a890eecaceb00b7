#pragma once
// What the sheets of the power stages (class A and class B) write alike:
// five exercises on the supply, the output power and the load, the
// headings of the results, the lines of the gain and the output swing, and
// the first questions. Qt Core only.
#include "designers/framework/hoja.h"

namespace disenos::hoja {

// What a stage's exercises ask for, as its sheet writes it.
struct EjerciciosPotencia {
    const char* po[2][4];   // [Spanish, English][exercise 2 to 5]: "Po =  8 W "
    const char* rlw[2][2];  // [Spanish, English][exercise 4, 5]: "Rlw = 8 Ohm"
    bool icMaxEs;           // the Spanish exercise 2 gives Ic(máx) too (the English one always does)
};

// The five exercises and their closing advice, then an empty line.
void ejerciciosPotencia(Hoja& h, const EjerciciosPotencia& e);

// The results' title (the circuit named as the language's sheet names it)
// and the heading of the output transistors' parameters.
void resultadosPotencia(Hoja& h, const QString& es, const QString& en);

// The heading of the circuit's parameters.
void circuitoPotencia(Hoja& h);

// The voltage gain of the input transistor and the output swing, worked out
// with the whole circuit running.
void gananciaPotencia(Hoja& h, double vg);
void salidaPotencia(Hoja& h, double eopp);

// The questionnaire's heading.
void cuestionarioPotencia(Hoja& h);

// Questions every power stage asks in the same words: on the generator of
// exercise 3, on the input impedance, and on the gain of exercises 4 and 5.
inline constexpr Renglon<int> kPreguntaGenerador{
    Sangria::Dato, "En el ejercicio N° 3 el generador opera sobre una impedancia superior a la de entrada ..",
    " In the exercise N° 3 the generator operates about a superior impedance to that of entrance.."};
inline constexpr Renglon<int> kPreguntaImpedancia{Sangria::Dato, "Como se obtiene mayor impedancia de entrada..?",
                                                  " Like bigger entrance impedance is obtained..?"};
inline constexpr Renglon<int> kPreguntaGanancia{
    Sangria::Dato,
    "Detalle la ganancia en db del ejercicio 4 y 5 y detalle en cada caso si es posible o no su construcción.",
    " Details the gain in db of the exercise 4 and 5 and detail in each case if it is possible or not their "
    "consruction."};

// The questions of the simple stages (class A, class B simple) on the
// current, the load, the generator of exercise 3 (`entrada`), the input
// impedance, a Spanish question of the stage's own (`ventajasEs`, or
// nullptr) and the gain of exercises 4 and 5, and the advice to go on with
// the Darlington class B stage.
void preguntasPotencia(Hoja& h, bool entrada, const char* ventajasEs);

} // namespace disenos::hoja
