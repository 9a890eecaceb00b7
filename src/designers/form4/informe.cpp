/*
 * Builds the common-base exercise sheet as a single text: a header with the date and time, the
 * shared Rb1 exercise followed by this design's exercises, then the present values read from the
 * window's controls, then a questionnaire. Each table row carries an indent kind (section or data)
 * and a Spanish and an English text, and Hoja chooses between them by language. The value rows
 * differ from the others because each one also names the control whose shown text goes after its
 * caption.
 */
#include "designers/form4/informe.h"

#include "designers/framework/hoja.h"
#include "designers/framework/textos_hoja.h"

namespace form4 {

namespace {

using C = Control;
using disenos::Hoja;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Exercise rows with a null English text have no English counterpart. Each English row repeats the
// Spanish one, except the Exercise 4 row that pairs "Fo = 100" with "S = 1".
constexpr disenos::Renglon<int> kEjercicios[] = {
    {D, "%/\\Qic =  1 ", "%/\\Qic =  1 "},
    {D, "T (ºC) =  90 °", "T (ºC) =  90 °"},
    {D, "/\\Vbe = 3 mV", "/\\Vbe = 3 mV"},
    {S, "Ejercicio N° 3 ", "Exercise N° 3 "},
    {D, "Rlw  =  2 kohm", "Rlw  =  2 kohm"},
    {D, "S = 1", "S = 1"},
    {D, "Vg = 140", "Vg =  140"},
    {D, "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...", nullptr},
    {S, "Ejercicio N° 4 ", "Exercise N° 4 "},
    {D, "Rlw (Kohm) =  1 kohm", "Rlw (Kohm) =  1 kohm"},
    {D, " Fo = 100", " S = 1"},
    {D, "Vg = 240", "Vg = 240"},
    {D, "Encuentre la ganancia en Decibeles para el circuito Base Común y.", nullptr},
    {D, "para el circuito Emisor Desacoplado; cual gana más..?", nullptr},
    {D, "", nullptr},
};

// Each row's control is read through the text getter when the sheet is built. As a result, the
// sheet shows the boxes and labels exactly as typed or as last written by the steps. The first
// row's English caption is "Date :". QIc reads Label2 only in Spanish, and Text8 is read only in
// English.
const disenos::RenglonDe<C> kValores[] = {
    {S, "Resultados obtenidos", "Date :"},
    {D, "%/\\Qic = ", "%/\\Qic = ", C::Text1},
    {D, "T (ºC) = ", "T (ºC) = ", C::Text3},
    {D, "/\\Vbe = ", "/\\Vbe = ", C::Text4},
    {D, "QIc = ", nullptr, C::Label2},
    {D, nullptr, "Qic (mA) = ", C::Text8},
    {D, "RL = ", "Rl = ", C::Text15},
    {D, "Rlw (Kohm) = ", "Rlw (Kohm) = ", C::Text9},
    {D, "S = ", "S = ", C::Text10},
    {D, "Vg) = ", "Vg) = ", C::Text11},
    {D, "Rb1 (kohm) = ", "Rb1 (kohm) = ", C::Text17},
    {D, "Rb2 (kohm) = ", "Rb2 (kohm) = ", C::Text16},
    {D, "fo = ", "fo = ", C::Text12},
    {D, "Eopp = ", "Eopp = ", C::Text13},
    {D, "Es = ", "Es = ", C::Text20},
    {D, "Beta (hFE) = ", "Beta (hFE) = ", C::Text2},
    {D, "Ic (mA)= ", "Ic (mA)= ", C::Text6},
    {D, "Si / Ge = ", "Si / Ge = ", C::Text7},
    {D, "Res (kohm) = ", "Res (kohm) = ", C::Text18},
    {D, "", "", C::Label23},
    {D, "", "", C::Label20},
    {D, "", "", C::Label22},
};

// Spanish questionnaire; one question comes from the framework's shared texts so that other
// designers can word it the same way.
constexpr const char* kCuestionario[] = {
    "Conteste el siguiente cuestionario: ",
    "Que parámetros definen la tensión de estabilidad Eres..?",
    "A que parámetros influye los distintos valores de carga Rlw ..?",
    "A que parámetros influye elevar ó disminuir Vg, respecto del predeterminado ..?",
    "Podría  conectar un parlante como Generador de señales de entrada ..?",
    disenos::hoja::kPreguntaRecorte,
    "Como se obtiene menor impedancia de entrada..?",
    "Cuales son las ventajas  y desventajas de utilizar circuitos Base a Masa ..?",
    "Cuales son las ventajas  y desventajas de utilizar circuitos Emisor Desacoplado ..?",
    "Que diferencias experimenta el circuito al utilizar frecuencias de corte mas altas.?",
};

} // namespace

QString informe(const std::function<QString(Control)>& t, const QString& fecha, const QString& hora, bool en) {
    // Bundles the getter with the date and time so the value rows can be filled.
    const disenos::DatosHoja<C> d{t, fecha, hora};
    Hoja h(en);
    h.encabezado("Base Común Realimentado p/ corriente, polarizado p/ Base",
                 "  Common Base, Feedback for Current, polarized for Base", fecha, hora)
        .renglones(disenos::hoja::kEjercicioRb1)
        .renglones(kEjercicios);
    // Only the English sheet gets the closing lines before the values.
    if (en) h.datos(disenos::hoja::kCierreIngles);
    h.renglones(kValores, d);
    if (en)
        h.datos(disenos::hoja::kCuestionarioIngles);
    else
        h.datos(kCuestionario);
    return h.texto();
}

} // namespace form4
