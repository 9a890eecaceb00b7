#pragma once
// Simple class A power amplifier designer: its stage is the class A engine's
// with one output transistor Q2 (see designers/clasea/calculos.h).
#include "designers/clasea/calculos.h"

namespace form15 {

inline constexpr clasea::Variante kVariante{
    .potenciaMinima = 0.000001,
    .betaQ2Inicial = "100",
    .caidaBaseEmisor = 0.6,
    .eq1 = clasea::Eq1::ERLwMasVbe,
    .pasosAlEnter = false,
    .rlConBetaQ2 = false,
    .zinConBetaQ1 = false,
    .controlRecorte = false,
    .microfaradiosEnteros = false,
    .prefijoEQ2 = "EQ2= ",
    .blancoTrasVg = true,
    .divideRL = false,
};

} // namespace form15
