#pragma once
// The commercial resistors of the worked main computation: supply 24 V,
// RLb 2.2 k, RLa 6.8 k, Rb2 10 k, Rb1b 4.7 k, Rb1a 12 k, 8 ohm load,
// RL 9 k and 22.6 V peak to peak.
#include "designers/form10/calculos.h"
#include "designers/form10/textos.h"
#include "designers/framework/recorte.h"

namespace prueba10 {

inline form10::EntradaPrincipal ejemploPrincipal() {
    form10::EntradaPrincipal e;
    e.Rb2 = 10;
    e.Rb1b = 4.7;
    e.Rb1a = 12;
    e.fuente = 24;
    e.RLb = 2.2;
    e.RLa = 6.8;
    e.RLw = 8;
    e.RL = 9;
    e.Eopp = 22.6;
    return e;
}

// What leaving a box makes of a value: its row's clamp in the table of
// controls; `reemplazo`, the replacement the design gives a clamp whose
// replacement is worked out.
inline double recortado(form10::Control c, double x, double reemplazo = 0) {
    const disenos::Limite& l = *form10::tabla().limite(c);
    return disenos::recortarCon(l, x, l.reemplazoCalculado ? reemplazo : l.reemplazo).valor;
}
using C10 = form10::Control;
inline double recortarPo(double po) { return recortado(C10::Text1, po); }
inline double recortarRLw(double rlw) { return recortado(C10::Text2, rlw); }
inline double recortarEs(double es) { return recortado(C10::Text10, es); }
inline double recortarIbias(double ibias) { return recortado(C10::Text5, ibias); }
inline double recortarRb1b(double rb1b, double rb1) { return recortado(C10::Text7, rb1b, form10::reemplazoRb1b(rb1)); }
inline double recortarRb1a(double rb1a, double rb1) { return recortado(C10::Text6, rb1a, form10::reemplazoRb1a(rb1)); }
inline double recortarRb2(double rb2, double rb2Ohm) { return recortado(C10::Text8, rb2, form10::reemplazoRb2(rb2Ohm)); }
inline double recortarRLb(double rlb, double rl) { return recortado(C10::Text3, rlb, form10::reemplazoRLb(rl)); }
inline double recortarRs(double rs, double rsOhm) { return recortado(C10::Text9, rs, form10::reemplazoRs(rsOhm)); }

} // namespace prueba10
