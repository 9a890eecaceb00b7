#pragma once
// Class A Darlington power amplifier designer: the class A engine's stage
// (designers/clasea/calculos.h) with a Darlington output pair, whose two
// base-emitter drops and product of betas change the figures, and with the
// driver's collector resistor split into RLb and RLa.
#include "designers/clasea/calculos.h"

namespace form20 {

inline constexpr clasea::Variante kVariante{
    .potenciaMinima = 0.01,
    .betaQ2Inicial = "50",
    .caidaBaseEmisor = 1.2,
    .eq1 = clasea::Eq1::TensionReposo,
    .pasosAlEnter = true,
    .rlConBetaQ2 = true,
    .zinConBetaQ1 = true,
    .controlRecorte = true,
    .microfaradiosEnteros = true,
    .prefijoEQ2 = "EQ3= ",
    .blancoTrasVg = false,
    .divideRL = true,
};

} // namespace form20
