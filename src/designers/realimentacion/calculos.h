#pragma once
// What the two voltage-feedback designers (simple and stabilised) compute
// alike: the constants of the method, the plain formulas both steps use, the
// Ec max and QIc checks of the transistor data, and the captions with numbers
// they show word for word.
//
// Each designer keeps its own box enum (`Caja`), its clamps (`recortar(Caja,
// double)`, the rows of its table of controls) and its working values. The
// steps here are templates over the designer's `Caja` and `Valores`: they
// read and store only the fields both designers' values have (Eopp, Eq, QIc)
// and find the designer's `recortar` through its box enum.
//
// Units and number forms as in each designer's calculos.h: QIc in mA, RLw in
// kohm, r'e and Rlac of the load line in ohm, capacitances in F (shown
// x 1000000 with " mF").
#include "designers/framework/cifras.h"
#include "designers/framework/recorte.h"

#include <QString>

#include <optional>

namespace realimentacion {

using disenos::Recorte;

// ---------------------------------------------------------------------------
// Constants of the method: they stay as the student is taught them. A
// designer takes them all with `using namespace realimentacion::constantes`.

namespace constantes {

inline constexpr double kReMilivoltios = 25;   // r'e = 25 / QIc (ohm, QIc in mA)
inline constexpr double kFactorEq = 0.66;      // Eq = 0.66 x Eopp
inline constexpr double kEqMinima = 1;         // Eq below 1 V: 1 V is added
inline constexpr double kEficaz = 0.707;       // Vpp / 2 x 0.707 = V r.m.s.
inline constexpr double kPico = 1.41;          // V r.m.s. x 1.41 = V peak
inline constexpr double kDosPi = 6.28;         // two pi, exactly 6.28
inline constexpr double kDecimo = 0.1;         // reactance = a tenth of the resistance
inline constexpr double kBanda = 0.2;          // RL (and Form8's preset) within +-20 % of the calculated one
inline constexpr double kFraccionIcMax = 0.4;  // QIc at most 40 % of Ic max
inline constexpr double kMitadEopp = 0.5;      // ERl at least half of Eopp
inline constexpr double kEinMinima = 0.00001;  // V; an Ein box below it is computed from Eopp
inline constexpr double kMicro = 1000000;      // F -> the " mF" captions, W -> " microW"
} // namespace constantes
using namespace constantes;

// ---------------------------------------------------------------------------
// Plain formulas. Each returns std::nullopt where the value cannot be
// computed (a zero divisor, a result that is not finite).

// r'e = 25 / QIc (ohm, QIc in mA).
std::optional<double> reDinamica(double qic);
// The calculated collector resistor, the smallest that with RLw gives Rlac:
// RLw x (Rlac / 1000) / (RLw - Rlac / 1000) (kohm; Rlac in ohm). Negative
// when Rlac / 1000 exceeds RLw; nullopt when they are equal.
std::optional<double> rlCalculada(double rlw, double rlacOhm);
// Two resistances in parallel: a x b / (a + b).
std::optional<double> paralelo(double a, double b);
// Eq for an output swing: 0.66 x Eopp, and 0.66 x Eopp + 1 when that is
// below 1.
double eqDeEopp(double eopp);
// Ein = (Eopp / 2 x 0.707) / Vg.
std::optional<double> einDeEopp(double eopp, double vg);
// The Eopp box from Ein: 2 x 1.41 x Ein x Vg.
std::optional<double> eoppDeEin(double ein, double vg);
// Capacitor whose reactance at fo is a tenth of r ohm: 1 / (6.28 x fo x 0.1 x r) (F).
std::optional<double> capacitor(double fo, double rOhm);

// The checks, each with its comparison as the steps make it.
// QIc strictly above 0.4 x Ic max.
bool superaCuarentaPorCiento(double qic, double icMax);
// ERl strictly below 0.5 x Eopp.
bool erlInsuficiente(double erl, double eopp);
// A value typed strictly below c - 0.2 x c or strictly above c + 0.2 x c,
// c the calculated one.
bool fueraDeBanda(double tecleado, double calculado);

// ---------------------------------------------------------------------------
// Steps of the transistor data, over the designer's boxes and values.

// The clamp of a box whose value the step stores as it is left.
template <class Caja>
Recorte guardar(double& destino, Caja caja, double leido) {
    const Recorte r = recortar(caja, leido);
    destino = r.valor;
    return r;
}

// Enter in Text5 (Ec max): Eq = 0.66 x Eopp (the working Eopp; stored); a
// value read below 0.000001 turns the box into "30" while the check still
// uses the value read; the warning when Eq is strictly above it (the focus
// stays in Text5).
struct EcMax {
    bool treinta = false;  // the box shows "30"
    bool aviso = false;    // the design-criterion message
};
template <class Caja, class V>
EcMax comprobarEcMax(V& v, double leido) {
    v.Eq = kFactorEq * v.Eopp;
    EcMax r;
    r.treinta = recortar(Caja::Text5, leido).reemplazado;
    r.aviso = v.Eq > leido;
    return r;
}

// Leaving Text8: QIc = the clamp (0.01 at least, written back), stored;
// aviso: the 40 % message, the focus back to Text8.
struct SalidaQIc {
    Recorte recorte;
    bool aviso = false;
};
template <class Caja, class V>
SalidaQIc salirQIc(V& v, double leido, double icMax) {
    SalidaQIc r{guardar(v.QIc, Caja::Text8, leido), false};
    r.aviso = superaCuarentaPorCiento(v.QIc, icMax);
    return r;
}

// ---------------------------------------------------------------------------
// Captions with numbers (the same in both languages and both designers).

QString textoRe(double re);              // Label32: "r'e = " + Cuatro + " Ohms"
QString textoRlacOhms(double rlacKohm);  // statu18: "Rlac= " + integer part of 1000 x Rlac + " ohms"
QString textoZinEntero(double zin);      // Label21: "Zin= " + integer part + " ohms"
QString textoCin(double cin);            // statu32: "Cin= " + Cuatro(Cin x 1000000) + " mF"
QString textoCco(double cco);            // statu33: "Cco= " + Cuatro(Cco x 1000000) + " mF"
QString textoCdp(double cdp);            // stas: Cuatro(Cdp x 1000000) + " mF"

} // namespace realimentacion
