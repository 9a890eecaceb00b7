#pragma once
// What the sheets of the two voltage-feedback designers (simple and
// stabilised) write alike: the exercises, the circuit's values from the generator's
// resistance to the input capacitor and Zin's heading, and the Spanish
// questions on the circuit. Each designer's control enumeration `C` names
// the same boxes and captions. Qt Core only.
#include "designers/framework/hoja.h"

namespace realimentacion {

// The two stages.
enum Etapa : unsigned { Simple = 1, Estabilizada = 2 };

// The four exercises of a stage's exercise sheet and their closing advice.
void ejercicios(disenos::Hoja& h, Etapa e);

template <class C> using Renglon = disenos::RenglonDe<C>;

// From Rg to the generator's heading with its box: the Spanish sheets put RL
// after Vg and Rb1 after the supply's material, the English ones the other
// way round.
template <class C> void valoresCircuito(disenos::Hoja& h, const disenos::DatosHoja<C>& d) {
    constexpr auto D = disenos::Sangria::Dato;
    const Renglon<C> filas[] = {
        {D, "Rg = ", "Rg = ", C::Text15},
        {D, "Rlw (Kohm) = ", "Rlw (Kohm) = ", C::Text9},
        {D, "S = ", "S = ", C::Text10},
        {D, "Vg = ", "Vg = ", C::Text11},
        {D, "RL (kohm) = ", nullptr, C::Text17},
        {D, nullptr, "Rb1 (kohm) = ", C::Text19},
        {D, "Es (Volts) = ", "Es (Volt) = ", C::Text16},
        {D, "fo = ", "fo = ", C::Text12},
        {D, "Eopp = ", "Eopp = ", C::Text13},
        {D, "Beta (hFE) = ", "Beta (hFE) = ", C::Text2},
        {D, "Ic (mA)= ", "Ic (mA)= ", C::Text6},
        {D, "Si / Ge = ", "Si / Ge = ", C::Text7},
        {D, "Rb1 (kohm) = ", nullptr, C::Text19},
        {D, nullptr, "RL (kohm) = ", C::Text17},
        {D, "", "", C::Label23},
        {D, "", "", C::statu32},
        {D, "", "", C::Label22},
        {D, "Cdp = ", "Cdp = ", C::stas},
        {D, "", "", disenos::Valor<C>(C::Label25, C::Text15, " K ")},
    };
    h.renglones(filas, d);
}

// The whole set of values: the bias and the current asked for, then the
// circuit's (the results sheets; the exercise sheet of the stabilised stage
// adds the current obtained).
template <class C> void valores(disenos::Hoja& h, const disenos::DatosHoja<C>& d) {
    constexpr auto D = disenos::Sangria::Dato;
    const Renglon<C> filas[] = {
        {D, "%/\\Qic = ", "%/\\Qic = ", C::Text1},
        {D, "T (ºC) = ", "T (ºC) = ", C::Text3},
        {D, "/\\Vbe = ", "/\\Vbe = ", C::Text4},
        {D, "Qic (mA) = ", "Qic (mA) = ", C::Text8},
    };
    h.renglones(filas, d);
    valoresCircuito(h, d);
}

// The Spanish questions on the circuit's stability, load, gain, supply,
// clipping (`recorte`: the sheet's spelling of that question) and input
// impedance, and the first line of the question on the feedback circuits.
inline void preguntas(disenos::Hoja& h, const char* recorte) {
    h.datos({"Que parámetros definen la  estabilidad S..?",
             "A que parámetros influye los distintos valores de carga Rlw ..?",
             "A que parámetros influye elevar Vg ..?",
             "A que parámetros influye elevar Fuente de Alimentación ..?", recorte,
             "Como se obtiene mayor impedancia de entrada..?",
             "Cuales son las ventajas  y desventajas de utilizar circuitos "});
}

} // namespace realimentacion
