/*
 * Computes the form10 designer's step values from plain numbers: the output swing and supply, the
 * driver and the Rb1/Rb2 divisor, and the split of RL into RLa and RLb. It then computes bias,
 * input impedance, capacitors and gain, and finally the source resistor, collector peak and
 * generator power. No function keeps state, so a step's outputs reach the next step only through
 * the caller's arguments. An optional result comes back empty when a zero divisor, a non-finite
 * value or a failed four-decimal fit check is met.
 */
#include "designers/form10/calculos.h"

#include "platform/numeros.h"

#include <cmath>
#include <initializer_list>

namespace form10 {

namespace {

using disenos::todosCabenEnCuatro;
using disenos::todosFinitos;

} // namespace


// ---------------------------------------------------------------------------
// Clamps

double reemplazoRb1b(double rb1) { return plat::Redondear4(presetRb1b(rb1)); }
// The replacements are the suggested figures rounded to four decimals. Rb2 and Rs arrive in ohms
// and leave in kohm, so 6666.67 ohm gives 6.6667.
double reemplazoRb1a(double rb1) { return plat::Redondear4(rb1aSugerida(rb1)); }
double reemplazoRb2(double rb2Ohm) { return plat::Redondear4(rb2Ohm / 1000); }
double reemplazoRLb(double rl) { return plat::Redondear4(rlbRecomendada(rl)); }
double reemplazoRs(double rsOhm) { return plat::Redondear4(rsOhm / 1000); }

// ---------------------------------------------------------------------------
// Steps 1-3

std::optional<Salida> salida(double po, double rlw) {
    Salida s;
    // Eo (rms) -> peak -> peak to peak.
    s.Eopp = std::sqrt(po * rlw) * 1.41 * 2;
    s.EqMin = 0.66 * s.Eopp;
    s.EfMin = s.EqMin * 2 + 2;
    if (!todosCabenEnCuatro({s.Eopp, s.EqMin, s.EfMin})) return std::nullopt;
    return s;
}

std::optional<Fuente> fuente(double es) {
    // Eq is half the supply and ERl sits 1.2 below it, so es 24 gives Eq 12 and ERl 10.8.
    const Fuente f{es, es / 2, 0.5 * es - 1.2};
    if (!todosCabenEnCuatro({f.Es, f.Eq, f.ERl})) return std::nullopt;
    return f;
}

bool fuenteInsuficiente(double es, double efMin) { return es < efMin; }

bool cargaInsuficiente(double erl, double eopp) { return erl < 1.0 / 2 * eopp; }

CasoDriver analisisDriver(double es, double erl, double eopp, double efMin) {
    const double h = 1.0 / 2;
    // Only a supply below EfMin is diagnosed; ERl is then compared with half of Eopp, and exactly
    // half yields Ninguno. With Eopp 8, ERl 5 gives EqInsuficiente and ERl 3 gives
    // ERlInsuficiente.
    if (!(es < efMin)) return CasoDriver::Ninguno;
    if (erl > h * eopp) return CasoDriver::EqInsuficiente;
    if (erl < h * eopp) return CasoDriver::ERlInsuficiente;
    return CasoDriver::Ninguno;
}

double eqMinimaDriver(double eopp) { return 0.66 * eopp; }
double erlMinimaDriver(double eopp) { return eopp / 2; }

bool avisoColectorEmisor(double eq) { return eq > 20; }

// ---------------------------------------------------------------------------
// Steps 4-6

std::optional<Driver> driver(double erl, double ibias) {
    // The zero check must precede both divisions. Example: erl 10.8 and ibias 2 give RL 5.4,
    // RdCientos 3 and Rd 300.
    if (ibias == 0) return std::nullopt;
    Driver d;
    d.RL = erl / ibias;
    d.RdCientos = 6 / ibias;
    d.Rd = 100 * d.RdCientos;
    if (!todosCabenEnCuatro({erl, d.RL, d.Rd})) return std::nullopt;
    return d;
}

std::optional<DivisorRb1> divisorRb1(double rl, double eq, double ibias, double vRb2) {
    DivisorRb1 d;
    // Example: rl 5.4, eq 12, ibias 2 and vRb2 1.2 give Rb1 54, ERb1 10.8, IRb1 0.0002, Ib
    // 0.00002, IRb2 180 millionths and Rb2 6666.67.
    d.Rb1 = 10 * rl;
    d.ERb1 = eq - vRb2;
    const double r = 1000 * d.Rb1;
    if (r == 0 || !std::isfinite(r)) return std::nullopt;
    d.IRb1 = d.ERb1 / r;
    d.Ib = (ibias / 1000) / 100;
    // Kept as a fixed-point value of four decimals, which must hold it.
    const double irb2 = d.IRb1 * 1000000 - d.Ib * 1000000;
    if (!cabeEnCuatro(irb2)) return std::nullopt;
    d.IRb2 = plat::Redondear4(irb2);
    // A rounded IRb2 of zero is rejected because Rb2 divides by it.
    if (d.IRb2 == 0) return std::nullopt;
    d.Rb2 = vRb2 / (d.IRb2 / 1000000);
    if (!todosCabenEnCuatro({d.Rb1, d.ERb1, d.IRb1 * 1000000, d.Ib * 1000000, d.Rb2 / 1000})) return std::nullopt;
    return d;
}

double presetRb1b(double rb1) { return rb1 / 2; }
double rb1aSugerida(double rb1) { return 0.75 * rb1; }

// ---------------------------------------------------------------------------
// Steps 7-9

double rlbRecomendada(double rl) { return 0.25 * rl; }
double rlaCalculada(double rl, double rlb) { return rl - rlb; }

// Example with rl 10 and RLb "2.5". RLa "6" makes RLb 4. RLa "12" leaves nothing for RLb, so RLa
// becomes 10 and sinBootstrap is set. RLa "2" first makes RLb 8, then the 30 % floor raises RLa to
// 3 and RLb to 7.
Carga comprobarCarga(double rl, const QString& rlbTexto, const QString& rlaTexto) {
    Carga c{rlbTexto, rlaTexto, false};
    const double rlb = plat::Val(rlbTexto);
    double rla = plat::Val(rlaTexto);
    // Too little RLa: RLb takes the rest of RL.
    if (rla < rl - rlb) c.RLb = plat::Cuatro(rl - rla);
    c.RLa = plat::Texto(rla);
    // Too much RLa: RLb shrinks, and below 0.0001 kohm there is nothing left
    // to bootstrap: RLa takes the whole of RL.
    if (rla > rl - rlb) {
        c.RLb = plat::Cuatro(rl - rla);
        if (plat::Val(c.RLb) < 0.0001) {
            c.RLa = plat::Texto(rl);
            c.RLb = QStringLiteral("0.001");
            c.sinBootstrap = true;
        }
    }
    // RLa keeps at least 30 % of RL.
    rla = plat::Val(c.RLa);
    const double minima = rl * 30 / 100;
    if (rla < minima) {
        c.RLa = plat::Texto(minima);
        c.RLb = plat::Texto(rl - minima);
    }
    return c;
}

// ---------------------------------------------------------------------------
// Main computation

double factorCapacitor() {
    // Kept as the product: 6.28 x 200 x 0.1 is not the same double as 125.6.
    return 6.28 * 200 * 0.1;
}

std::optional<double> capacitor(double ohmios) {
    // Example: 1000 ohms gives 1 / 125600, about 7.96e-6.
    const double den = factorCapacitor() * ohmios;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    const double c = 1 / den;
    if (!std::isfinite(c)) return std::nullopt;
    return c;
}

std::optional<double> capacitorKohm(double kohm) {
    const double den = factorCapacitor() * kohm * 1000;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    const double c = 1 / den;
    if (!std::isfinite(c)) return std::nullopt;
    return c;
}

std::optional<Principal> principal(const EntradaPrincipal& e) {
    Principal p{};
    // RLtotal and Ibias feed every later value. Rb2 and Rb1b arrive in kohm and are scaled by 1000
    // before the product-over-sum parallel combinations that give Rb2BReT1 and Zin.
    p.RLtotal = e.RLb + e.RLa;
    if (p.RLtotal == 0) return std::nullopt;
    p.Ibias = (e.fuente / 2) / p.RLtotal;
    if (p.Ibias == 0 || !todosCabenEnCuatro({p.Ibias, p.RLtotal})) return std::nullopt;
    p.ReT1 = 25 / p.Ibias;
    p.BReT1 = 100 * p.ReT1;
    const double d1 = e.Rb2 * 1000 + p.BReT1;
    if (d1 == 0) return std::nullopt;
    p.Rb2BReT1 = (e.Rb2 * 1000 * p.BReT1) / d1;
    const double d2 = p.Rb2BReT1 + e.Rb1b * 1000;
    if (d2 == 0) return std::nullopt;
    p.Zin = (p.Rb2BReT1 * e.Rb1b * 1000) / d2;
    p.Rs = 20 * p.Zin;
    auto cin = capacitor(p.Zin);
    auto coo = capacitor(e.RLw);
    auto cbb = capacitorKohm(e.Rb1a);
    auto cba = capacitorKohm(e.RLa);
    if (!cin || !coo || !cbb || !cba) return std::nullopt;
    p.Cin = *cin;
    p.Coo = *coo;
    p.Cbb = *cbb;
    p.Cba = *cba;
    // RLac is RL in parallel with 50 x RLw, and the gain Vg is RLac over ReT1. A zero or
    // non-finite Vg is rejected before Vin divides by it.
    const double d3 = e.RL * 1000 + 50 * e.RLw;
    if (d3 == 0) return std::nullopt;
    p.RLac = (e.RL * 1000 * 50 * e.RLw) / d3;
    p.Vg = p.RLac / p.ReT1;
    if (p.Vg == 0 || !std::isfinite(p.Vg)) return std::nullopt;
    p.Vin = e.Eopp / p.Vg;
    p.RsEntero = plat::Fix(20 * p.Zin);
    p.ZEntero = plat::Fix(p.Zin + 20 * p.Zin);
    p.VgEntero = plat::Fix(p.Vg);
    if (!todosFinitos({p.ReT1, p.BReT1, p.Rb2BReT1, p.Rs, p.RLac, 20 * p.Zin, p.Zin + 20 * p.Zin}))
        return std::nullopt;
    // Shown in four-decimal form here and by the Rs step.
    if (!todosCabenEnCuatro({p.Zin, p.Vin, p.Rs / 1000, p.Cbb * 1000000})) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------
// Steps 10-12

std::optional<EntradaRs> entradaConRs(double rsComercial, double zin, double vin) {
    if (zin == 0) return std::nullopt;
    EntradaRs r;
    // Example: Rs 30 kohm against Zin 1500 gives a ratio of 20, Ein of 20 x vin and Z of 31.5.
    r.RelacionRs = rsComercial * 1000 / zin;
    r.Ein = vin * r.RelacionRs;
    r.Z = (zin + rsComercial * 1000) / 1000;
    if (!todosCabenEnCuatro({r.RelacionRs, r.Ein, r.Z})) return std::nullopt;
    return r;
}

std::optional<Pico> picoColector(double eq, double rlw, double vceSat, double icMax) {
    if (rlw == 0) return std::nullopt;
    Pico p;
    // Res is fixed at 0.47. Example: icMax 2, vceSat 0.3, eq 12 and rlw 8 give ERes 0.94, Ex 1.24
    // and QIcPico 1.345.
    p.Res = 0.47;
    p.ERes = p.Res * icMax;
    p.Ex = vceSat + p.ERes;
    p.QIcPico = (eq - p.Ex) / rlw;
    if (!todosFinitos({p.ERes, p.Ex}) || !cabeEnCuatro(p.QIcPico)) return std::nullopt;
    return p;
}

std::optional<double> potenciaGenerador(double ein, double rsComercial, double zin) {
    const double r = rsComercial * 1000 + zin;
    if (r == 0 || !std::isfinite(r)) return std::nullopt;
    // Halving Ein and scaling by 0.707 undoes the factors salida applies. Example: Ein 2, Rs 30
    // kohm and Zin 1500 give 0.707² / 31500 x 1e6 = 15.87 before plat::Fix.
    const double eef = (ein / 2) * 0.707;
    const double pg = eef * eef / r * 1000000;
    if (!std::isfinite(pg)) return std::nullopt;
    return plat::Fix(pg);
}

} // namespace form10
