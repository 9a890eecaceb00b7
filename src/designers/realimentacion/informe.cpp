/*
 * Writes the exercise lines the two stages share. A constant table tags each bilingual line with
 * the stages whose sheet carries it, and ejercicios walks the table in order, handing each
 * matching line to the sheet. It then adds the closing advice, chosen by language and stage.
 */
#include "designers/realimentacion/informe.h"

#include "designers/framework/textos_hoja.h"

namespace realimentacion {

namespace {

// Short aliases for the title, section and data indents that the table rows use.
constexpr auto T = disenos::Sangria::Titulo;
constexpr auto S = disenos::Sangria::Seccion;
constexpr auto D = disenos::Sangria::Dato;

// A line of the exercises and the stages whose sheets have it.
struct Ejercicio {
    // Bit mask of Etapa values: a row appears on stage e's sheet when etapas & e is non-zero.
    unsigned etapas;
    disenos::Renglon<int> renglon;
};

// Both bits set, so the row appears on the sheets of both stages.
constexpr unsigned A = Simple | Estabilizada;

// Rows are written in table order, so rows for one stage only sit among the shared ones by
// position. A nullptr text gives no line in that language, as in valoresCircuito's rows.
constexpr Ejercicio kEjercicios[] = {
    {A, {S, "Ejercicio N° 1 ", "Exercise N° 1 "}},
    {A, {T, "Realice un diseño con datos predeterminados: ", "Make a design with predetermined data : "}},
    {A,
     {T, "Ingrese distintos valores superiores e inferiores de Rg (impedancia del Generador),",
      "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "}},
    {A, {T, "con respecto a la Zin obtenida y elabore una conclusión", nullptr}},
    {A, {T, "Efectué nuevamente la misma situación pero aplicando Bootstrap", nullptr}},
    {A, {S, "Ejercicio N° 2 ", "Exercise N° 2 "}},
    {A, {T, "Realice un diseño con los siguientes datos : ", "Make a design with the following data : "}},
    {Simple, {T, "En un primer caso sin cambiar la tensión de fuente de alimentación... ", nullptr}},
    {Simple, {T, "Repita el diseño aumentando Fuente de Alimentación ", nullptr}},
    {A, {D, "fo =  400 ", "fo =  420 "}},
    {A, {D, "RLw =  0.4 K", "RLw =  0.4 °"}},
    {A, {D, "Eopp = 12.5 V", "Eopp =  12.5 V"}},
    {A, {D, "Rg = 0.2 K", nullptr}},
    {A, {D, "S = 10", "S =  10"}},
    {A, {D, nullptr, "Rg =  0.2 k"}},
    {Simple, {D, "Que tensión cambia cuando modifica la Fuente de Alimentación..?", nullptr}},
    {A, {S, "Ejercicio N° 3 ", "Exercise N° 3 "}},
    {A, {D, "Rlw  =  0.4 kohm", "Rlw  =  2 kohm"}},
    {A, {D, "S = 10", "S = 1"}},
    {A, {D, "Vg = 140", "Vg =  140"}},
    {Simple, {D, "Rg = 0.6 K", "Rg = 0.4 k"}},
    {Estabilizada, {D, "Rg = 0.5 K", "Rg = 0.4 k"}},
    {Simple, {D, "Encuentre la QIc mínima necesaria y aplique desacoplo para elevar la Zin...", nullptr}},
    {A, {S, "Ejercicio N° 4 ", "Exercise N° 4 "}},
    {Simple, {D, "Rlw (Kohm) =  1 kohm", "Rlw (Kohm) =  1 kohm"}},
    {Simple, {D, " S = 1", " S = 1"}},
    {Simple, {D, "Vg = 240", "Vg = 240"}},
    {Simple, {D, nullptr, "Rg = 0.8 k"}},
    {Simple, {D, "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.", nullptr}},
    {Simple, {D, "Realice los cálculos de Ganancia en Tensión y en Potencia para el ejercicio N° 2", nullptr}},
    {Simple, {D, "y para el ejercicio N° 4", nullptr}},
    {Estabilizada, {D, "Rlw (Kohm) = 1 kohm", "Rlw (Kohm) =  1 kohm"}},
    {Estabilizada, {D, "S = 10", " S = 1"}},
    {Estabilizada, {D, "Vg = 140", "Vg = 240"}},
    {Estabilizada, {D, "Rg = 0.5 K", "Rg = 0.8 k"}},
    {Estabilizada, {D, "Encuentre la QIc mínima necesaria y aplique desacoplo para elevar la Zin...", nullptr}},
};

} // namespace

void ejercicios(disenos::Hoja& h, Etapa e) {
    // Each matching row is passed alone, as a one-element span over its own table entry.
    for (const Ejercicio& f : kEjercicios)
        if (f.etapas & e) h.renglones(std::span(&f.renglon, 1));
    // English sheets of either stage close with kCierreIngles. Spanish sheets close with kCierre
    // only on the stabilised stage, so the Spanish simple sheet has no closing.
    if (h.ingles())
        h.datos(disenos::hoja::kCierreIngles);
    else if (e == Estabilizada)
        h.datos(disenos::hoja::kCierre);
}

} // namespace realimentacion
