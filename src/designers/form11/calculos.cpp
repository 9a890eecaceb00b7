/*
 * Carries out the Form11 step computations as standalone functions over doubles. Each takes the
 * values a step has read and returns its results without touching the window. Every division goes
 * through disenos::dividir, and its empty result is passed on as std::nullopt or, in the input
 * network, as the reinicio flag. A caller must therefore check the result before using any field.
 */
#include "designers/form11/calculos.h"

#include "platform/numeros.h"

#include <cmath>

namespace form11 {

namespace {

// 6.28 x fo x 0.1 with fo = 200 Hz, worked out from its factors as the input
// network does (it is not exactly the literal 125.6 in binary).
const double kFactorCapacitor = 6.28 * 200 * 0.1;

using disenos::dividir;

} // namespace

// ---------------------------------------------------------------------------
// Clamps

Recorte bajoUno(double v, double reemplazo) {
    // The comparison is strict, so 1 stays. A NaN also fails it and is returned unchanged with
    // reemplazado false.
    if (v < 1) return {reemplazo, true};
    return {v, false};
}

Recorte bajoUnoCalculado(double v, double reemplazo) {
    // Only the replacement is rounded; a value of 1 or more keeps all its decimals.
    if (v < 1) return {plat::Redondear4(reemplazo), true};
    return {v, false};
}

// ---------------------------------------------------------------------------
// Output power, load and supply

std::optional<Salida> salida(double po, double rlw) {
    Salida s;
    // Po = 10 W and RLw = 8 ohm give sqrt(640) = 25.30 V, so EqMinima = 16.70 V and EsMinima =
    // 35.39 V.
    s.Eopp = std::sqrt(rlw * (po * 8));
    s.EqMinima = s.Eopp * 0.66;
    s.EsMinima = s.EqMinima * 2 + 2;
    // A negative product gives a NaN from sqrt, which this check also turns into nullopt.
    if (!std::isfinite(s.Eopp) || !std::isfinite(s.EsMinima)) return std::nullopt;
    return s;
}

// Es = 36 gives Eq = 18 V and ERl = 15.6 V.
Fuente fuente(double es) { return {es, es / 2, es * 0.5 - 2.4}; }

bool fuenteInsuficiente(double es, double esMinima) { return es < esMinima; }

bool erlInsuficiente(double erl, double eopp) { return erl < eopp / 2; }

AnalisisDriver analisisDriver(double es, double esMinima, double erl, double eopp) {
    // Written as a negation, so a NaN supply or minimum yields Ninguno. Es = 30 V against an
    // EsMinima of 35.39 V, with ERl = 12.6 V and Eopp / 2 = 12.65 V, gives TensionRL.
    if (!(es < esMinima)) return AnalisisDriver::Ninguno;
    if (erl > eopp / 2) return AnalisisDriver::TensionEq;
    if (erl < eopp / 2) return AnalisisDriver::TensionRL;
    return AnalisisDriver::Ninguno;
}

bool eqExcesiva(double eq) { return eq > 20; }

// ---------------------------------------------------------------------------
// Bias

std::optional<Polarizacion> polarizacion(double erl, double ibias) {
    Polarizacion p;
    const auto rl = dividir(erl, ibias);
    // Ibias in mA is turned into A for Res. With 3 mA, RL = 12.6 / 3 = 4.2 kohm and Res = 0.3 /
    // 0.003 = 100 ohm.
    const auto res = dividir(0.3, ibias / 1000);
    if (!rl || !res || !cabeEnCuatro(*rl)) return std::nullopt;
    p.RL = *rl;
    p.Res = *res;
    // Rd simply takes Res's value.
    p.Rd = *res;
    return p;
}

std::optional<DivisorBase> divisorBase(double rl, double ibias, double res, double eq) {
    DivisorBase d;
    d.Rb1 = rl * 10;
    d.ERes = (ibias / 1000) * res;
    d.ERb1 = eq - (d.ERes + 0.6);
    const auto irb1 = dividir(d.ERb1, d.Rb1 * 1000);
    if (!irb1) return std::nullopt;
    d.IRb1 = *irb1;
    d.Ib = (ibias / 1000) / 100;
    // With RL 4.2 kohm, Ibias 3 mA, Res 100 ohm and Eq 15 V: Rb1 = 42, ERb1 = 14.1, IRb1 = 335.71
    // uA, Ib = 30 uA and IRb2 = 305.71 uA, so Rb2 is about 2944 ohm.
    const double irb2 = d.IRb1 * 1000000 - d.Ib * 1000000;
    if (!cabeEnCuatro(irb2)) return std::nullopt;
    // The range is checked before rounding, and Rb2 is then divided by the rounded value. An IRb2
    // that rounds to 0 therefore fails the next division.
    d.IRb2 = plat::Redondear4(irb2);
    const auto rb2 = dividir(d.ERes + 0.6, d.IRb2 / 1000000);
    if (!rb2) return std::nullopt;
    d.Rb2 = *rb2;
    // These four come from plain arithmetic rather than dividir, so they get their own finiteness
    // check.
    for (double x : {d.Rb1, d.ERes, d.ERb1, d.Ib})
        if (!std::isfinite(x)) return std::nullopt;
    return d;
}

double presetRecomendado(double rb1) { return rb1 - rb1 / 10; }

// ---------------------------------------------------------------------------
// Rb2, RLb, Cba

std::optional<double> cba(double rb1a) { return dividir(1000000, (rb1a * 125.6) * 1000); }

double rlbRecomendada(double rl) { return 0.25 * rl; }

// ---------------------------------------------------------------------------
// Input network

double rlaCalculada(double rl, double rlb) { return rl - rlb; }

RedEntrada redEntrada(const DatosRed& d) {
    RedEntrada r;
    const double a = d.rla, b = d.rlb;
    r.RLtotal = b + a;
    // Each failure returns r as filled so far, so the fields computed before it stay set for the
    // window.
    auto falla = [&r]() -> RedEntrada& {
        r.reinicio = true;
        return r;
    };

    r.Ibias = dividir(d.es / 2, b + a);
    if (!r.Ibias) return falla();
    r.re = dividir(25, *r.Ibias);
    if (!r.re) return falla();
    // RLa in parallel with the load seen through the Darlington pair (20 x 20).
    r.RLac = dividir(((a * 1000) * 400) * d.RLw, (a * 1000) + (400 * d.RLw));
    if (!r.RLac) return falla();
    r.Vg = dividir(*r.RLac, d.Res + *r.re);
    if (!r.Vg) return falla();
    // Beta 100 of the driver.
    r.Rbase = 100 * (d.Res + *r.re);
    if (!std::isfinite(*r.Rbase)) return falla();
    r.Rp = dividir((d.rb2 * 1000) * *r.Rbase, (d.rb2 * 1000) + *r.Rbase);
    if (!r.Rp) return falla();
    // Rb1b seen at the base is divided by the gain (Miller); in ohms.
    const auto rq = dividir(d.rb1b, *r.Vg);
    if (!rq) return falla();
    r.Zin = dividir((*r.Rp * *rq) * 1000, *r.Rp + *rq * 1000);
    if (!r.Zin) return falla();

    // From here no failure stops the computation. Each of these four is its own optional, empty
    // when its divisor is 0.
    r.Cin = dividir(1, kFactorCapacitor * *r.Zin);
    r.Coo = dividir(1, kFactorCapacitor * d.RLw);
    r.Cbp1 = dividir(1, (kFactorCapacitor * a) * 1000);
    r.Vin = dividir(d.Eopp, *r.Vg);
    return r;
}

// ---------------------------------------------------------------------------
// Rs and the generator

std::optional<double> ein(double rsComercial, double zin, double vin) {
    const auto k = dividir(rsComercial * 1000, zin);
    if (!k) return std::nullopt;
    // Rs = 10 kohm with Zin = 2000 ohm gives k = 5 and Ein = 5 x Vin. Rs = 1 kohm gives k = 0.5,
    // so Ein falls back to 2 x Vin.
    const double e = *k < 2 ? 2 * vin : *k * vin;
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

double impedanciaTotal(double zin, double rsComercial) { return (zin + rsComercial * 1000) / 1000; }

double einEficaz(double ein) { return (ein * 0.707) / 2; }

// ---------------------------------------------------------------------------
// Peak current

double ex(double vceSat, double eres) { return vceSat + eres; }

std::optional<double> corrientePico(double eq, double ex, double rlw) { return dividir(eq - ex, rlw); }

// ---------------------------------------------------------------------------
// Report

std::optional<double> pg(double ein, double rsComercial, double zin) {
    // The same r.m.s. value as einEficaz, (Ein x 0.707) / 2, computed in the other order.
    const double eficaz = (ein / 2) * 0.707;
    const auto p = dividir(eficaz * eficaz, rsComercial * 1000 + zin);
    if (!p) return std::nullopt;
    const double micro = *p * 1000000;
    if (!std::isfinite(micro)) return std::nullopt;
    return plat::Fix(micro);
}

} // namespace form11
