/*
 * Builds the report sheet for the simple differential-pair designer. The sheet opens with a cover.
 * The English sheet then adds the exercise rows and a closing block. Next comes the results table,
 * filled from the window's boxes and labels as they stand. A questionnaire in the chosen language
 * ends it. Each table is a static array of rows, and each row has an indent kind, a Spanish
 * caption, an English caption and, for results, the control whose text follows. The disenos::Hoja
 * builder takes the tables in call order and hands back the assembled text.
 */
#include "designers/form3/informe.h"

#include "designers/framework/hoja.h"
#include "designers/framework/textos_hoja.h"

namespace form3 {

namespace {

using C = Control;
using V = disenos::Valor<C>;
// Short names for the three indent levels the row tables use: title, section heading and data row.
constexpr auto T = disenos::Sangria::Titulo;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Only the English sheet sets exercises.
constexpr disenos::Renglon<int> kEjercicios[] = {
    {S, nullptr, "Exercise N° 1 "},
    {T, nullptr, "Make a design with predetermined data: "},
    {T, nullptr, "Then -Ebias varied with different values and explain which parameters vary their values. "},
    {S, nullptr, "Exercise N° 2"},
    {T, nullptr, "Make a design with the following data: "},
    {D, nullptr, "% deltaQic = 1"},
    {D, nullptr, "T (ºC) = 190 °"},
    {D, nullptr, " deltaVbe = 3 mV"},
    {S, nullptr, "Exercise N° 3"},
    {D, nullptr, "Rlw = 5 kohm"},
    {D, nullptr, "S = 1"},
    {D, nullptr, "Vg = 400"},
    {D, nullptr, " Copies and Hit each one of the results obtained in a file..."},
    {S, nullptr, "Exercise N° 4"},
    {D, nullptr, "Rlw (Kohm) = 1 kohm"},
    {D, nullptr, "S = 1"},
    {D, nullptr, "Vg = 1000"},
    {S, nullptr, "Exercise N° 5"},
    {D, nullptr, "Rlw (Kohm) = 1 kohm"},
    {D, nullptr, "S = 1"},
    {D, nullptr, "Vg = 1000"},
    {D, nullptr, "Eopp = 20 Vpp"},
};

// Each row pairs its two captions with the control read for the value, and V(control, suffix) adds
// a unit after the value. Some rows leave one caption null. Ein comes as a pair that differs only
// in which caption is null and in the unit's leading space. QIc has only a Spanish caption and Res
// only an English one.
const disenos::RenglonDe<C> kResultados[] = {
    {S, "Resultados del diseño de Diferencial Simple: ", "Results of the design of Differential Simple: "},
    {S, "Parámetros del Transistor: ", "Parameters of the Transistor: "},
    {D, "Ic (mA)= ", "Ic(MA) = ", C::Text3},
    {D, "Beta (hFE) = ", "Beta(hFE) = ", C::Text5},
    {D, "Si / Ge = ", "Si / Ge =", C::Text4},
    {D, "Ec (máx) = ", "Ec(Max) = ", C::Text2},
    {S, "Parámetros del Circuito: ", "Parameters of the Circuit: "},
    {D, "%/\\Qic = ", "% deltaQic =", C::Text1},
    {D, "T (ºC) = ", "T(ºC) = ", C::Text6},
    {D, "/\\Vbe = ", "deltaVbe =", C::Text7},
    {D, "Rlw (Kohm) = ", "Rlw(kohm) = ", C::Text10},
    {D, "S = ", "S = ", C::Text11},
    {D, "Vg = ", "Vg = ", C::Text12},
    {D, "fo = ", "Fo = ", C::Text13},
    {D, "Eopp = ", "Eopp = ", C::Text14},
    {D, "Ein = ", nullptr, V(C::Text15, " Volt (r.m.s.)")},
    {D, nullptr, "Ein = ", V(C::Text15, "Volt (r.m.s.)")},
    {S, "Valores obtenidos del Circuito: ", " Value obtained of the Circuit: "},
    {D, "QIc = ", nullptr, V(C::Text9, " mA")},
    {D, nullptr, "Res = ", V(C::Text16, " KOhms")},
    {D, "RL (kohm) = ", "RL (kohm) = ", C::Text17},
    {D, "", "", C::Label33},
    {D, "Es = ", "Es = ", V(C::Text18, " Volt")},
    {D, "- Ebias = ", "- Ebias = ", C::Text8},
    {D, "", "", C::Label28},
    {D, "", "", C::Label32},
    {D, "", "", C::Label30, 1},
};

// The Spanish questionnaire and measurement list, given to Hoja::datos as plain lines after the
// results.
constexpr const char* kCuestionario[] = {
    "Conteste el siguiente cuestionario: ",
    "Que parámetros definen la tensión de estabilidad Eres..?",
    "A que parámetros influye los distintos valores de carga Rlw ..?",
    "A que parámetros influye elevar Vg ..?",
    "A que parámetros influye elevar Eopp ..?",
    "Como se obtiene mayor impedancia de entrada..?",
    "Cuales son las ventajas  y desventajas de utilizar circuitos diferenciales ..?",
    "Realice las mediciones necesarias para completar los Items abajo mencionados: ",
    "Impedancia de entrada: ",
    "Impedancia despues del capacitor de entrada: ",
    "Potencia del Generador: ",
    "Potencia a la Salida:  ",
    "Ganancia de Potencia en db: ",
    "Ganancia de Tensión en db: ",
    "Valor de Tensión Pico - Pico en modo Flotante: ",
    "Consumo de corriente del circuito : ",
};

// The English questionnaire. It replaces the Spanish list rather than following it, so the English
// sheet carries no measurement items.
constexpr const char* kCuestionarioIngles[] = {
    "Answers the following questionnaire: ",
    "That parameters define the voltage of stability ERes..?",
    "Which parameters influence the different load values Rlw..?",
    "Which parameters influence to elevate Vg..?",
    "Which parameters influence to elevate Eopp..?",
    "Like bigger entrance impedance is obtained..?",
    "Which the advantages and disadvantages are of using differential circuits..?",
    "Which the advantages and disadvantages are of using circuits polarized by Originator..?",
    "I Advise to continue with the design of Compound Differential",
};

} // namespace

// The sheet is built in a fixed order: cover, exercises, the English-only closing block and a
// blank line, results, questionnaire. The date and time reach both the cover and DatosHoja.
QString informe(const Superficie& s, bool ingles, const QString& fecha, const QString& hora) {
    // The lambda reads each result control's text through s at the moment renglones runs. It holds
    // s by reference, which holds up because d lives only inside this call.
    const disenos::DatosHoja<C> d{[&s](C c) { return s.texto(c); }, fecha, hora};
    disenos::Hoja h(ingles);
    // Every exercise row has a null Spanish caption, which matches the note that only the English
    // sheet sets exercises.
    h.portada("Diferencial Simple", "Long Tail pair ", fecha, hora).renglones(kEjercicios);
    // The closing block comes from the framework's shared sheet texts, and vacia adds a blank row
    // before the results.
    if (ingles) h.datos(disenos::hoja::kCierreInglesDiferencial).vacia();
    h.renglones(kResultados, d);
    if (ingles)
        h.datos(kCuestionarioIngles);
    else
        h.datos(kCuestionario);
    // The text is everything the builder gathered, in the order it was called.
    return h.texto();
}

} // namespace form3
