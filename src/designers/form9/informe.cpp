/*
 * Builds the phase-splitter report as one text. Hoja puts together a header, the shared Rb1
 * exercise, this circuit's exercises and one line for each box or label showing its current text,
 * then a questionnaire. Each table row carries a section or data indent and its Spanish and
 * English text. Hoja(ingles) decides which of the two columns goes into the report.
 */
#include "designers/form9/informe.h"

#include "designers/framework/hoja.h"
#include "designers/framework/textos_hoja.h"

namespace form9 {

namespace {

using C = Control;
using disenos::Hoja;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// Exercise lines in two columns, Spanish then English. A few rows have nullptr in the English
// column.
constexpr disenos::Renglon<int> kEjercicios[] = {
    {D, "S =  10 ", "S =  10 "},
    {D, "Rg =  100 K", "Rg =  100 k °"},
    {D, "Rlw = 1 K", "RLw = 1 K"},
    {S, "Ejercicio N° 3 ", "Exercise N° 3 "},
    {D, "Rlw  =  10 kohm", "Rlw  = 10 kohm"},
    {D, "S = 10", "S = 10"},
    {D, "Rg = 100K", "Rg =  100"},
    {D, "Llame a la Hoja de Análisis y transcriba los resultados obtenidos en un archivo ...", nullptr},
    {S, "Ejercicio N° 4 ", "Exercise N° 4 "},
    {D, "Rlw  =  0.1 kohm", "Rlw (Kohm) =  .1 kohm"},
    {D, " S = 1", " S = 1"},
    {D, "Rg = 10", "Rg = 100"},
    {D, "Llegue al final del  ejercicio asignando valores predeterminados y normalizados,",
     " Arrives at the end of the exercises assigning predetermined  and normalized values,"},
    {D, "e intente ajustar el preset Rb1 para obtener la Qic necesaria. Elabore una conclusión",
     " can you adjust Rb1..?"},
    {D, "y transcríbala al Editor de Textos", nullptr},
    {S, "Resultados obtenidos", "Date :"},
};

// Each row pairs a caption with a control, and its value is the control's text when the report is
// written. Label23 has two rows, each with text in only one language column.
const disenos::RenglonDe<C> kValores[] = {
    {D, "%/\\Qic = ", "%/\\Qic = ", C::Text1},
    {D, "T (ºC) = ", "T (ºC) = ", C::Text3},
    {D, "Rg (Kohm) = ", "Rg (Kohm) = ", C::Text4},
    {D, "Qic (mA) = ", "Qic (mA) = ", C::Text8},
    {D, "RL = ", "RL = ", C::Text15},
    {D, "Rlw (Kohm) = ", "Rlw (Kohm) = ", C::Text9},
    {D, "S = ", "S = ", C::Text10},
    {D, "Vg) = ", "Vg) = ", C::Text11},
    {D, "Rb1 (kohm) = ", "Rb1 (kohm) = ", C::Text17},
    {D, "Rb2 (kohm) = ", "Rb2 (kohm) = ", C::Text16},
    {D, "fo = ", "fo = ", C::Text12},
    {D, "Eopp = ", "Eopp = ", C::Text13},
    {D, "Es = ", "Es = ", C::Text20},
    {D, "Beta (hFE) = ", "Beta (hFE) = ", C::Text2},
    {D, "Icmax (mA)= ", "Icmax (mA)= ", C::Text6},
    {D, "Si / Ge = ", "Si / Ge = ", C::Text7},
    {D, "Qic (instrumento) = ", "Qic (instrument) = ", C::Text18},
    {D, "", nullptr, C::Label23},
    {D, "", "", C::Label20},
    {D, "", "", C::Label22},
    {D, nullptr, "", C::Label23},
};

// The Spanish questionnaire, eight entries, including the shared kPreguntaRecorte question.
constexpr const char* kCuestionario[] = {
    "Conteste el siguiente cuestionario: ",
    "Que parámetros define el valor del resistor Res..?",
    "A que parámetros influye los distintos valores de carga Rlw ..?",
    "A que parámetros influye los distintos valores de estabilidad S..?",
    "A que parámetros influye elevar Es ..?",
    disenos::hoja::kPreguntaRecorte,
    "Como se obtiene mayor impedancia de entrada..?",
    "Cuales es la ventaja  de utilizar circuitos Parafase ..?",
};

} // namespace

QString informe(const Superficie& s, bool ingles, const QString& fecha, const QString& hora) {
    // Values are read lazily through s.texto, so the report reflects the boxes exactly as they
    // are.
    const disenos::DatosHoja<C> d{[&s](C c) { return s.texto(c); }, fecha, hora};
    Hoja h(ingles);
    h.encabezado("Circuito Parafase", "  Paraphase", fecha, hora)
        .renglones(disenos::hoja::kEjercicioRb1)
        .renglones(kEjercicios)
        .renglones(kValores, d);
    if (ingles) {
        // The feedback stages' questionnaire up to its question on the
        // advantages, which is on this circuit's.
        h.datos(std::span(disenos::hoja::kCuestionarioIngles).first(8));
        h.datos({"Which the advantages are of using ", "circuits Paraphase..?"});
    } else {
        h.datos(kCuestionario);
    }
    return h.texto();
}

} // namespace form9
