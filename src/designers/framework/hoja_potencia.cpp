/*
 * Appends the parts that the power stages' sheets share to a Hoja, in the Hoja's language: the
 * five exercises, the results and circuit headings, the gain and swing lines, and the questions.
 * Each function writes its lines at the sheet's end as it is called, so the caller's order of
 * calls is the order of the sheet. The exercises and questions are Renglon tables with no values.
 * A row whose text for the sheet's language is nullptr is left out of that sheet.
 */
#include "designers/framework/hoja_potencia.h"

#include "designers/framework/textos_hoja.h"
#include "platform/numeros.h"

namespace disenos::hoja {

namespace {

// Short names for the leaders keep each table row on few lines.
constexpr auto T = Sangria::Titulo;
constexpr auto S = Sangria::Seccion;
constexpr auto D = Sangria::Dato;

// The advice that closes exercises 2 and 3, and also 4 (written by hand below). Each text keeps
// its leading and trailing blanks as it stands.
constexpr const char* kConcluyaEs = " Finalizado el diseño calcule la ganancia en db y tensión Pico - Pico de salida ";
constexpr const char* kConcluyaEn = " Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ";

} // namespace

void ejerciciosPotencia(Hoja& h, const EjerciciosPotencia& e) {
    // Index into EjerciciosPotencia's [Spanish, English] arrays: 0 for a Spanish sheet, 1 for an
    // English one.
    const int i = h.ingles() ? 1 : 0;
    const char* const* po = e.po[i];
    // Example: with icMaxEs false, the Spanish side of the Ic(máx) row is nullptr, so the Spanish
    // exercise 2 has no such line while the English one keeps it.
    const Renglon<int> filas[] = {
        {S, "Ejercicio N° 1 ", "Exercise N° 1 "},
        {T, "Comience un diseño asignando distintos valores de fuente de alimentación (Es) : ",
         "Begin a design assigning different values of feeding source (Es) : "},
        {T, "Luego describa y explique los resultados obtenidos. ",
         "Then it describes and explain the obtained results."},
        {S, "Ejercicio N° 2 ", "Exercise N° 2 "},
        {T, "Realice un diseño con los siguientes datos : ", "Make a design with the following data : "},
        {D, po[0], po[0]},
        {D, "Rlw = 16 Ohm ", "Rlw = 16 Ohm "},
        {D, e.icMaxEs ? "Ic(máx)= 1 A" : nullptr, "Ic(máx)= 1 A"},
        {T, kConcluyaEs, kConcluyaEn},
        {S, "Ejercicio N° 3 ", "Exercise N° 3 "},
        {D, po[1], po[1]},
        {D, "Rlw = 32 Ohm", "Rlw = 32 Ohm"},
        {D, "Rg (Zin necesaria a la entrada) : 10 K", "Rg (necessary Zin to the entrance) : 10 K"},
        {T, kConcluyaEs, kConcluyaEn},
        {D, "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...",
         "You  make copies and paste each one of the results obtained in a file report ..."},
        {S, "Ejercicio N° 4 ", "Exercise N° 4 "},
        {D, po[2], po[2]},
        {D, e.rlw[i][0], e.rlw[i][0]},
    };
    // These rows hold no value, so the overload without DatosHoja writes only their fixed texts.
    h.renglones(filas);
    // The fourth exercise's English advice ends with one blank less.
    h.titulo(h.ingles() ? Hoja::u(kConcluyaEn).chopped(1) : Hoja::u(kConcluyaEs));
    // The fifth exercise is a table of its own because the fourth's advice has to be written
    // between the two tables.
    const Renglon<int> quinto[] = {
        {S, "Ejercicio N° 5 ", "Exercise N° 5 "},
        {D, po[3], po[3]},
        {D, e.rlw[i][1], e.rlw[i][1]},
    };
    h.renglones(quinto);
    // The closing lines come from a separate list for each language.
    if (h.ingles())
        h.datos(kCierreInglesPotencia);
    else
        h.datos(kCierre);
    h.vacia();
}

// The caller names the circuit in both languages, and the sheet's language picks one of the two.
void resultadosPotencia(Hoja& h, const QString& es, const QString& en) {
    h.seccion(h.ingles() ? en : es)
        .seccion(Hoja::u(h.ingles() ? "Parameters of the output transistors : "
                                    : "Parámetros de los transistores de salida: "));
}

void circuitoPotencia(Hoja& h) {
    h.seccion(Hoja::u(h.ingles() ? " Circuit Parameters: " : "Parámetros del Circuito: "));
}

void gananciaPotencia(Hoja& h, double vg) {
    h.dato(Hoja::u("Vg (Q1)= ") + plat::TextoEntero(vg) +
           Hoja::u(h.ingles() ? "   Value with complete and active circuit.. "
                              : "   Valor con circuito activo y completo"));
}

void salidaPotencia(Hoja& h, double eopp) {
    h.dato(Hoja::u("Eopp = ") + plat::Cuatro(eopp) +
           Hoja::u(h.ingles() ? "  Value with active circuit " : "   Valor con circuito activo"));
}

void cuestionarioPotencia(Hoja& h) {
    h.dato(Hoja::u(h.ingles() ? "Answers the following questionnaire:  " : "Conteste el siguiente cuestionario: "));
}

// With entrada, the two generator questions go between the general questions and the impedance
// block. Because ventajasEs has no English side, English sheets never show that line, and Spanish
// ones skip it when it is nullptr.
void preguntasPotencia(Hoja& h, bool entrada, const char* ventajasEs) {
    // The two questions on the generator of exercise 3.
    const Renglon<int> generador[] = {
        kPreguntaGenerador,
        {D, "Explique detalladamente que inconvenientes trae tal situacióny como solucionaría el problema.",
         "Explains detailedly that inconveniences bring such a situation and like it would solve the problem."},
    };
    const Renglon<int> filas[] = {
        {D, "Como solucionaría el inconveniente de requerimiento de corriente superior en todos los ejercicios...?",
         "Like you would solve the inconvenience of requirement of superior current in all exercises...?"},
        {D, "A que parámetros influye los distintos valores de carga Rlw ..?",
         "TO that parameters influence the different load values Rlw..?"},
    };
    const Renglon<int> impedancia[] = {
        kPreguntaImpedancia,
        {D, ventajasEs, nullptr},
        kPreguntaGanancia,
        {D, "Aconsejo continuar con el diseño de Clase B mejorada (Darlington) ",
         "Advise to continue with the design of Class  B (Darlington) "},
    };
    h.renglones(filas);
    if (entrada) h.renglones(generador);
    h.renglones(impedancia);
}

} // namespace disenos::hoja
