/*
 * Builds the exercise sheet from a fixed table of rows: a cover with the Spanish and English
 * titles, the date and the time, then the five exercises, then a closing block chosen by language.
 * Hoja is made with the language flag, so each row prints the text for that language. No design
 * value is read, so the same language, date and time always give the same sheet.
 */
#include "designers/form13/informe.h"

#include "designers/framework/hoja.h"
#include "designers/framework/textos_hoja.h"

namespace form13 {

namespace {

// Short names for the three indents, so each table row fits on one or two lines: titles, section
// headings and data lines.
constexpr auto T = disenos::Sangria::Titulo;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Each row pairs an indent with a Spanish and an English text, and nullptr marks a row with no
// text in that language. Because of this the two languages can list an exercise's data in
// different orders and numbers; exercise 3, for example, puts Rlw first in Spanish and second in
// English.
constexpr disenos::Renglon<int> kEjercicios[] = {
    {S, "Ejercicio N° 1 ", "Exercise N° 1 "},
    {T, "Realice un diseño con datos predeterminados: ",
     "Begin a design assigning different values of feeding source (Es) : "},
    {T, nullptr, "Then it describes and explain the obtained results."},
    {S, "Ejercicio N° 2 ", "Exercise N° 2"},
    {T, "Realice un diseño con los siguientes datos : ", "Make a design with the following data: "},
    {D, "T (ºC) = 90 °", "T (ºC) = 90 °"},
    {D, "Rlw = 5 kohm", "Rlw = 5 kohm"},
    {D, nullptr, "S = 1"},
    {D, "Vg = 1400", "Vg = 1400"},
    {S, "Ejercicio N° 3 ", "Exercise N° 3"},
    {D, "Rlw  =  5 kohm", nullptr},
    {D, "T (ºC) = 190 °", "T (ºC) = 190 °"},
    {D, nullptr, "Rlw = 5 kohm"},
    {D, nullptr, "S = 1"},
    {D, "Vg = 1400", "Vg = 1400"},
    {D, "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...",
     " Copies and Hit each one of the results obtained in a file..."},
    {S, "Ejercicio N° 4 ", "Exercise N° 4"},
    {D, "Rlw (Kohm) =  1 kohm", nullptr},
    {D, "T (ºC) = 90 °", "T (ºC) = 90 °"},
    {D, nullptr, "Rlw (Kohm) = 10 kohm"},
    {D, nullptr, "S = 1"},
    {D, nullptr, "Eopp = 13 Vpp"},
    {D, "Vg = 41000", "Vg = 41000"},
    {S, "Ejercicio N° 5 ", "Exercise N° 5"},
    {D, "T (ºC) = 190 °", "T (ºC) = 190 °"},
    {D, "Rlw (Kohm) =  1 kohm", "Rlw (Kohm) = 1 kohm"},
    {D, nullptr, "S = 1"},
    {D, "Vg = 41000", "Vg = 41000"},
    {D, "Eopp = 13 Vpp", "Eopp = 13 Vpp"},
};

} // namespace

QString informe(const QString& fecha, const QString& hora, bool ingles) {
    disenos::Hoja h(ingles);
    h.portada("Diferencial Compuesto", "Long Tail Pair, Compound ", fecha, hora).renglones(kEjercicios);
    // The closing block is the only part the flag picks outside the rows: kCierreInglesDiferencial
    // for English, kCierre for Spanish.
    if (ingles)
        h.datos(disenos::hoja::kCierreInglesDiferencial);
    else
        h.datos(disenos::hoja::kCierre);
    // vacia() comes before texto(), which matches the empty last line the declaration documents.
    return h.vacia().texto();
}

} // namespace form13
