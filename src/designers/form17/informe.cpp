/*
 * Builds the common-collector report as one text, in Spanish or English, from fixed row tables and
 * the design data passed in. The `informe` function writes them onto a `disenos::Hoja` in a fixed
 * order: the cover (title, date and time), the exercises, a closing, the results and the
 * questionnaire. Each row carries an indent level and both language texts. Result rows also name
 * the control whose value from `DatosInforme` follows the caption.
 */
#include "designers/form17/informe.h"

#include "designers/framework/textos_hoja.h"

namespace form17 {

namespace {

using C = Control;
using V = disenos::Valor<C>;
// Indent levels the rows use: title lines, section headings and data lines.
constexpr auto T = disenos::Sangria::Titulo;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Exercise rows carry no value, only the two texts. Where a row is a formula or a number, both
// texts are the same.
constexpr disenos::Renglon<int> kEjercicios[] = {
    {S, "Ejercicio N° 1 ", "Exercise N° 1 "},
    {T, "Realice un diseño con datos predeterminados: ", "Make a design with the default data: "},
    {T, "Luego varíe Res con distintos valores y explique cuales parámetros varían sus valores. ",
     "Then change Res to several values and explain which parameters change their values. "},
    {S, "Ejercicio N° 2 ", "Exercise N° 2 "},
    {T, "Realice un diseño con los siguientes datos : ", "Make a design with the following data : "},
    {D, "%/\\Qic =  1 ", "%/\\Qic =  1 "},
    {D, "Rlw =  5K ", "Rlw =  5K "},
    {D, "Rg = 10 K", "Rg = 10 K"},
    {S, "Ejercicio N° 3 ", "Exercise N° 3 "},
    {D, "Rlw  =  5 kohm", "Rlw  =  5 kohm"},
    {D, "S = 1", "S = 1"},
    {D, "Rg = 100", "Rg = 100"},
    {D, "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...",
     "Copy and Paste each of the results obtained into a file ..."},
    {S, "Ejercicio N° 4 ", "Exercise N° 4 "},
    {D, "Rlw (Kohm) =  1 kohm", "Rlw (Kohm) =  1 kohm"},
    {D, " S = 1", " S = 1"},
    {D, "Rg = 1", "Rg = 1"},
    {S, "Ejercicio N° 5 ", "Exercise N° 5 "},
    {D, "Rlw (Kohm) =  1 kohm", "Rlw (Kohm) =  1 kohm"},
    {D, " S = 1", " S = 1"},
    {D, "Rg = 10 K", "Rg = 10 K"},
    {D, "Eopp = 20 Vpp", "Eopp = 20 Vpp"},
};

// The English closing of the exercises.
constexpr const char* kCierreIngles[] = {
    "Reach the end of the exercises assigning default and standard values.",
    "Remember to save the results obtained for each design in a file",
    "with the Text Editor",
};

// Each result row names the control whose value the sheet takes from the data and writes after the
// caption. Rows with an empty caption print the control's value alone, because labels such as
// Label20 and Label25 already hold their own caption. `V` pairs the Ein box with the text written
// after its value.
const disenos::RenglonDe<C> kResultados[] = {
    {S, "Resultados del diseño de Colector Común: ", "Results of the Common Collector design: "},
    {S, "Parámetros del Transistor: ", "Transistor Parameters: "},
    {D, "Ic (mA)= ", "Ic (mA)= ", C::Text8},
    {D, "Beta (hFE) = ", "Beta (hFE) = ", C::Text2},
    {D, "Si / Ge = ", "Si / Ge = ", C::Text7},
    {D, "Ec (máx) = ", "Ec (max) = ", C::Text5},
    {S, "Parámetros del Circuito: ", "Circuit Parameters: "},
    {D, "%/\\Qic = ", "%/\\Qic = ", C::Text1},
    {D, "T (ºC) = ", "T (ºC) = ", C::Text3},
    {D, "Rg = ", "Rg = ", C::Text4},
    {D, "Rlw (Kohm) = ", "Rlw (Kohm) = ", C::Text9},
    {D, "S = ", "S = ", C::Text10},
    {D, "fo = ", "fo = ", C::Text12},
    {D, "Eopp = ", "Eopp = ", C::Text13},
    {D, "Ein = ", "Ein = ", V(C::Text14, " Volt (r.m.s.)")},
    {S, "Valores obtenidos del Circuito: ", "Values obtained for the Circuit: "},
    {D, "Res = ", "Res = ", V(C::Text15, " KOhms")},
    {D, "Rb2 (kohm) = ", "Rb2 (kohm) = ", C::Text16},
    {D, "Rb1 (kohm) = ", "Rb1 (kohm) = ", C::Text17},
    {D, "QIc  = ", "QIc  = ", C::Text18},
    {D, "", "", C::Label20},
    {D, "Cin = ", "Cin = ", C::Label26},
    {D, "", "", C::Label25, 1},
};

// Questionnaire rows: plain text, with no box values.
constexpr disenos::Renglon<int> kCuestionario[] = {
    {D, "Conteste el siguiente cuestionario: ", "Answer the following questions: "},
    {D, "Que parámetros definen los distintos valores de Res..?",
     "Which parameters define the different values of Res..?"},
    {D, "A que parámetros influye los distintos valores de carga Rlw ..?",
     "Which parameters do the different values of the load Rlw influence..?"},
    {D, "A que parámetros influye elevar Tensión de Fuente ..?",
     "Which parameters does raising the Supply Voltage influence..?"},
    {D, "A que parámetros influye elevar Eopp ..?", "Which parameters does raising Eopp influence..?"},
    {D, "Como se obtiene mayor impedancia de entrada..?", "How is a higher input impedance obtained..?"},
    {D, "Cuales son las ventajas  y desventajas de utilizar circuitos Colector Común ..?",
     "What are the advantages  and disadvantages of Common Collector circuits..?"},
    {D, "Aconsejo continuar con el diseño de Base a Masa ",
     "I advise going on with the design of the Common Base stage "},
};

} // namespace

QString informe(const DatosInforme& d, bool ingles) {
    // The sheet is built with the language flag. The row tables hold both texts and `renglones`
    // gets no flag, so each row's text is chosen from this setting.
    disenos::Hoja h(ingles);
    const char* titulo = ingles ? "Report Design : Common Collector" : "Elaboración de Informe : Colector Común";
    h.portada(disenos::Hoja::u(titulo), d.fecha, d.hora).renglones(kEjercicios);
    // The English closing is this file's own three lines. The Spanish one is the framework's
    // shared closing.
    if (ingles)
        h.datos(kCierreIngles);
    else
        h.datos(disenos::hoja::kCierre);
    // The results are filled from `d` and follow the closing after an empty row. The questionnaire
    // comes last, so the report reads in the order of these calls.
    h.vacia().renglones(kResultados, d).renglones(kCuestionario);
    // Returns everything the chained calls wrote to the sheet.
    return h.texto();
}

} // namespace form17
