#pragma once
// The commercial resistors of the worked main computation: supply 24 V,
// RLb 2.2 k, RLa 6.8 k, Rb2 10 k, Rb1b 4.7 k, Rb1a 12 k, 8 ohm load,
// RL 9 k and 22.6 V peak to peak.
#include "designers/form10/calculos.h"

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

} // namespace prueba10
