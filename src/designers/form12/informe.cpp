/*
 * Builds the report editor's exercise and results sheet in either language through disenos::Hoja.
 * The sheet is written in a fixed order: a cover, the fixed exercise lines of kEjercicios, a
 * closing block chosen by language, an empty line, and then the results lines of kResultados. In
 * the results lines each value comes from the box text in DatosInforme. Each table row pairs an
 * indentation level with a Spanish and an English text, and several rows give nullptr for one of
 * the two languages.
 */
#include "designers/form12/informe.h"

#include "designers/framework/textos_hoja.h"

namespace form12 {

namespace {

using C = Control;
// Short names for the three indentation levels, so that each table row fits on one line.
constexpr auto T = disenos::Sangria::Titulo;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Shared Spanish text, used on the K-factor rows of exercises 2 and 4.
constexpr const char* kUtiliceK =
    " Utilice factor K,(proporción entre corriente de Base y corriente de Colector) necesario...";
// English text of two rows, exercise 2's and exercise 3's closing lines, even though their Spanish
// sides differ.
constexpr const char* kConcluya = " Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ";

// Rows that show no box value, so their template argument is a plain int rather than a Control.
constexpr disenos::Renglon<int> kEjercicios[] = {
    {S, "Ejercicio N° 1 ", "Exercise N° 1 "},
    {T, "Comience un diseño asignando distintos valores de corriente QIc : ",
     "Begin a design assigning different values of feeding source (Es) : "},
    {T, "Luego describa y explique los resultados obtenidos. ", "Then it describes and explain the obtained results."},
    {S, "Ejercicio N° 2 ", "Exercise N° 2 "},
    {T, "Realice un diseño con los siguientes datos : ", "Make a design with the following data : "},
    {D, "Qic =  10 mA ", "Qic =  10 mA "},
    {D, "Eb = 3 V ", "Eb = 3 V "},
    {D, "-Ebias = (mínima posible)", "-Ebias = (min.)"},
    {T, kUtiliceK, kConcluya},
    {S, "Ejercicio N° 3 ", nullptr},
    {D, "Qic =  100 mA ", "Qic =  100 mA "},
    {D, "Eb = 10 V ", "Eb = 10 V "},
    {D, "-Ebias = (mínima posible)", "-Ebias = (min.)"},
    {T, " Enumere los factores  que hacen inestable al circuito y las dificultades que encontrará en su armado",
     kConcluya},
    {D, nullptr, "You  make copies and paste each one of the results obtained in a file report ..."},
    {S, "Ejercicio N° 4 ", "Exercise N° 4 "},
    {D, "Qic =  10 mA ", "Po =  8 W "},
    {D, "Eb = 3 V ", "Rlw = 8 Ohm"},
    {D, "-Ebias = (mínima posible)", nullptr},
    {T, kUtiliceK, nullptr},
    {S, "Ejercicio N° 5 ", "Exercise N° 5 "},
    {D, "QIc =  0.1 mA", "QIc =  0.1 mA"},
    {D, "Eb = 3 V", "Eb = 3 V"},
};

// Rows that name the box whose text fills the value. The resistor rows go Res, Rb2, Rb1, which is
// not the order of the Enter chain. Text5 is reported under the name Ibias.
const disenos::RenglonDe<C> kResultados[] = {
    {S, "Resultados del diseño de Fuente de Corriente Constante: ", nullptr},
    {S, "Valores de resistores: ", nullptr},
    {D, "Res= ", "Res= ", C::Text4},
    {D, "Rb2= ", "Rb2= ", C::Text7},
    {D, "Rb1= ", "Rb1= ", C::Text6},
    {S, "Parámetros del Circuito: ", " Circuit Parameters: "},
    {D, "QIc = ", "QIc = ", C::Text1},
    {D, "Eb = ", "Eb = ", C::Text2},
    {D, "ERes = ", "ERes = ", C::Text8},
    {D, "-Ebias = ", "-Ebias = ", C::Text9},
    {D, "Ibias = ", "Ibias = ", C::Text5},
    {D, "Eq = ", "Eq = ", C::Text3},
    {D, "Conteste el siguiente cuestionario: ", nullptr},
    {D, "Donde estaría conectada la carga del circuito RL ó RLw..?", nullptr},
    {D, "A que parámetros influye los distintos valores de carga Rlw ..?", nullptr},
    {D, "Varia la corriente con diferentes situaciones de carga..?", nullptr},
    {D, "Explique detalladamente que inconvenientes trae tal situación y como solucionaría el problema.", nullptr},
};

} // namespace

// Works as a single chain on one Hoja. Each call appends lines in the order it is made, and
// texto() returns everything collected so far.
QString informe(const DatosInforme& d, bool ingles) {
    disenos::Hoja h(ingles);
    h.portada("Fuente de Corriente Constante", "D.C. Source ", d.fecha, d.hora).renglones(kEjercicios);
    // The English sheet closes with the framework's power-variant closing, and the Spanish sheet
    // closes with the plain one.
    if (ingles)
        h.datos(disenos::hoja::kCierreInglesPotencia);
    else
        h.datos(disenos::hoja::kCierre);
    // The empty line keeps the results block apart from the closing block.
    h.vacia().renglones(kResultados, d);
    return h.texto();
}

} // namespace form12
