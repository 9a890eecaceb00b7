/*
 * Implements the shared formulas and captions declared in calculos.h. Every formula that divides
 * goes through disenos::dividir, and the Eopp product goes through finito, so a zero divisor or a
 * non-finite result comes back as std::nullopt rather than a number.
 */
#include "designers/realimentacion/calculos.h"

#include "platform/numeros.h"

namespace realimentacion {

using disenos::dividir;
using disenos::finito;

// ---------------------------------------------------------------------------
// Plain formulas

std::optional<double> reDinamica(double qic) { return dividir(kReMilivoltios, qic); }

std::optional<double> rlCalculada(double rlw, double rlacOhm) {
    // Rlac arrives in ohm and is turned into kohm on both sides. For example, RLw 0.4 and Rlac 200
    // give 0.4 x 0.2 / (0.4 - 0.2) = 0.4 kohm.
    return dividir(rlw * (rlacOhm / 1000), rlw - rlacOhm / 1000);
}

std::optional<double> paralelo(double a, double b) { return dividir(a * b, a + b); }

double eqDeEopp(double eopp) {
    const double eq = kFactorEq * eopp;
    // The product is computed again rather than reusing eq. Eopp 1 gives 0.66, which is below 1,
    // so the result is 1.66; Eopp 2 gives 1.32, returned unchanged.
    return eq < kEqMinima ? kFactorEq * eopp + kEqMinima : eq;
}

std::optional<double> einDeEopp(double eopp, double vg) { return dividir(eopp / 2 * kEficaz, vg); }

std::optional<double> eoppDeEin(double ein, double vg) { return finito(2 * kPico * ein * vg); }

// For example, fo 400 and r 100 ohm give 1 / 25120, about 0.0000398 F, which the captions show as
// 39.8 mF.
std::optional<double> capacitor(double fo, double rOhm) { return dividir(1, kDosPi * fo * kDecimo * rOhm); }

bool superaCuarentaPorCiento(double qic, double icMax) { return qic > kFraccionIcMax * icMax; }

bool erlInsuficiente(double erl, double eopp) { return erl < kMitadEopp * eopp; }

bool fueraDeBanda(double tecleado, double calculado) {
    // Both ends of the band count as inside: a calculated 10 accepts any value from 8 through 12.
    return tecleado < calculado - kBanda * calculado || tecleado > calculado + kBanda * calculado;
}

// ---------------------------------------------------------------------------
// Captions

QString textoRe(double re) { return QStringLiteral("r'e = ") + plat::Cuatro(re) + QStringLiteral(" Ohms"); }

QString textoRlacOhms(double rlacKohm) {
    return QStringLiteral("Rlac= ") + plat::TextoEntero(1000 * rlacKohm) + QStringLiteral(" ohms");
}

QString textoZinEntero(double zin) {
    return QStringLiteral("Zin= ") + plat::TextoEntero(zin) + QStringLiteral(" ohms");
}

QString textoCin(double cin) { return QStringLiteral("Cin= ") + plat::Cuatro(cin * kMicro) + QStringLiteral(" mF"); }

QString textoCco(double cco) { return QStringLiteral("Cco= ") + plat::Cuatro(cco * kMicro) + QStringLiteral(" mF"); }

QString textoCdp(double cdp) { return plat::Cuatro(cdp * kMicro) + QStringLiteral(" mF"); }

} // namespace realimentacion
