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

// The questions of the simple stages (class A, class B simple) on the
// current, the load, the generator of exercise 3 (`entrada`), the input
// impedance, a Spanish question of the stage's own (`ventajasEs`, or
// nullptr) and the gain of exercises 4 and 5, and the advice to go on with
// the Darlington class B stage.
void preguntasPotencia(Hoja& h, bool entrada, const char* ventajasEs);

} // namespace disenos::hoja
