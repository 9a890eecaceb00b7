/*
 * Works out every number of the class A designer chain on one shared Valores: the clamps that
 * replace a too-small box value, the plain formulas, one function per design step, and the
 * captions the labels show. Each step computes its new values into locals, checks they are finite
 * with the helpers from cifras.h, and only then writes them into Valores. A failed check returns
 * Fin::Reinicio, so what earlier steps stored stays. A Variante row picks the differences between
 * the simple and the Darlington circuits at the few places where they differ.
 */
#include "designers/clasea/calculos.h"

#include "designers/framework/cifras.h"

#include <cmath>
#include <initializer_list>

namespace clasea {

namespace {

using disenos::dividir;
using disenos::finito;
using disenos::todosFinitos;

// A Resultado with Fin::Reinicio and every warning flag false, returned by each step whose value
// cannot be computed.
Resultado reinicio() { return {Fin::Reinicio}; }

} // namespace

// ---------------------------------------------------------------------------
// Clamps

std::optional<double> reemplazoQIc2(const Valores& v) {
    // propuestaQIc2 gives a plain double, so it is tested for finiteness before rounding. Example:
    // QIcRLw 0.585 gives 0.6435.
    const auto p = finito(propuestaQIc2(v.QIcRLw));
    if (!p) return std::nullopt;
    return plat::Redondear4(*p);
}

// Right after pasoCorriente, EQ2 equals ERLw, so this is 2 x ERLw, the same supply that step
// proposed.
std::optional<double> reemplazoFuente(const Valores& v) { return finito(v.EQ2 + v.ERLw); }
std::optional<double> reemplazoRL(const Valores& v) { return finito(v.RLw * 10); }
std::optional<double> reemplazoRb1b(const Valores& v) { return finito(10 * v.RLw); }
std::optional<double> reemplazoRb1a(const Valores& v) { return finito(v.Rb1Total - v.Rb1b); }
std::optional<double> reemplazoRs(const Valores& v) { return finito(20 * v.Zin); }

std::optional<disenos::Recorte> toleranciaRb2(double x, const Valores& v) {
    // The bounds are strict, so the limits pass. With Rb2 = 1000, 800 and 1200 are kept and 799 is
    // refused.
    const bool fuera = x < v.Rb2 - v.Rb2 * 0.2 || x > v.Rb2 + v.Rb2 * 0.2;
    if (!fuera) return disenos::Recorte{x, false, std::nullopt};
    // IRb2 comes from pasoRb1a or the last pasoRb2; a zero current gives nullopt and the design
    // restarts.
    auto r = dividir(kVbe, v.IRb2);
    if (!r) return std::nullopt;
    return disenos::Recorte{*r, true, plat::Texto(*r)};
}

// ---------------------------------------------------------------------------
// Formulas

std::optional<double> eoppDePotencia(double po, double rlw) {
    // A negative product (a negative power or load) gives nullopt instead of a NaN from sqrt.
    // Example: 1 W in 8 ohm gives 64, so Eopp is 8 V.
    const double p = po * 8 * rlw;
    if (!std::isfinite(p) || p < 0) return std::nullopt;
    return std::sqrt(p);
}

std::optional<double> potenciaDeEopp(double eopp, double rlw) {
    // Eopp 8 gives eo = 4 x 0.707 = 2.828 and about 0.9997 W in 8 ohm. A round trip through
    // eoppDePotencia loses a little because 0.707 is rounded.
    const double eo = (eopp / 2) * 0.707;
    return dividir(eo * eo, rlw);
}

double propuestaQIc2(double qicRLw) { return qicRLw * (10.0 / 100) + qicRLw; }

double zinSalida(double rlw, double betaQ2, double betaQ1, const Variante& var) {
    return var.zinConBetaQ1 ? rlw * betaQ2 * betaQ1 : betaQ2 * rlw;
}

// Example: R = 1000 ohm gives 1 / 125600, about 7.96e-6 F.
std::optional<double> capacitor(double r) { return dividir(1, kConstanteCapacitor * r); }

double cargaDeParlante(double rlwIngresada) {
    // Example: 8 ohm typed gives 8 - 2.4 = 5.6 ohm.
    const double factor = 30.0 / 100;
    return rlwIngresada - factor * rlwIngresada;
}

// ---------------------------------------------------------------------------
// Steps

bool recalculaPotencia(const Valores& v, bool label20Visible) { return label20Visible && v.cargaCalculada; }

std::optional<double> potenciaEntregada(Valores& v, double q) {
    // Eopp is stored before the power is computed, so it keeps the new value even when nullopt is
    // returned.
    const double eopp = q * 2 * v.RLw;
    if (!std::isfinite(eopp)) return std::nullopt;
    v.Eopp = eopp;
    auto po = potenciaDeEopp(eopp, v.RLw);
    if (!po) return std::nullopt;
    v.Po = *po;
    return po;
}

Resultado pasoCarga(Valores& v, double po, double rlw, const Variante& var) {
    auto eopp = eoppDePotencia(po, rlw);
    if (!eopp) return reinicio();
    // Eq is 66 % of Eopp. With Eopp 8 V and RLw 8: Eq 5.28, QIc2 0.5 A, ERLw 4.68 (simple stage),
    // QIcRLw 0.585 A.
    const double eq = *eopp * 0.66;
    auto qic2 = dividir(*eopp, 2 * rlw);
    if (!std::isfinite(eq) || !qic2) return reinicio();
    // Eq is rounded before the subtraction, so ERLw follows the four-decimal Eq that the label
    // shows.
    const double eqFijo = plat::Redondear4(eq);
    const double erlw = plat::Redondear4(eqFijo - var.caidaBaseEmisor);
    auto qicRLw = dividir(erlw, rlw);
    if (!qicRLw) return reinicio();
    // Nothing is written until every value above has passed, so a restart leaves the previous load
    // untouched.
    v.Po = po;
    v.RLw = rlw;
    v.Eopp = *eopp;
    v.Eq = eqFijo;
    v.QIc2 = *qic2;
    v.ERLw = erlw;
    v.QIcRLw = *qicRLw;
    v.cargaCalculada = true;
    return {};
}

void cargaParlante(Valores& v, double texto2) {
    v.RLwIngresada = texto2;
    v.RLw = cargaDeParlante(texto2);
}

Resultado pasoCorriente(Valores& v, double qic2) {
    // The supply proposal is twice the load voltage, leaving ERLw across the output transistor.
    const double erlw = qic2 * v.RLw;
    const double es = erlw + erlw;
    if (!todosFinitos({erlw, es})) return reinicio();
    v.QIc2 = qic2;
    v.ERLw = erlw;
    v.EQ2 = erlw;
    v.Es = es;
    Resultado r;
    r.superaIcMax = qic2 > kIcMax;
    return r;
}

Resultado pasoFuente(Valores& v, double es, const Variante& var) {
    const double eq2 = es - v.ERLw;
    const bool conEq1 = var.eq1 == Eq1::ERLwMasVbe;
    // With TensionReposo, EQ1 keeps its old value and ERL is taken from Eq instead.
    const double eq1 = conEq1 ? v.ERLw + kVbe : v.EQ1;
    const double erl = es - (conEq1 ? eq1 : v.Eq);
    const double rl = var.rlConBetaQ2 ? 10 * v.RLw * v.BetaQ2 : v.RLw * 10;
    if (!todosFinitos({eq2, eq1, erl, rl})) return reinicio();
    v.Es = es;
    v.EQ2 = eq2;
    v.EQ1 = eq1;
    v.ERL = erl;
    v.RL = rl;
    Resultado r;
    r.eq2Supera = eq2 > kEcMax;
    r.eq1Supera = (conEq1 ? eq1 : v.Eq) > kEcMax;
    // The warning flags stay set alongside OndaRecortada, so the window still shows them.
    if (var.controlRecorte && erl < v.Eopp / 2) r.fin = Fin::OndaRecortada;
    return r;
}

Resultado pasoZin(Valores& v, const Variante& var) {
    const double zin = zinSalida(v.RLw, v.BetaQ2, v.BetaQ1, var);
    if (!std::isfinite(zin)) return reinicio();
    v.Zin = zin;
    return {};
}

Resultado pasoRL(Valores& v, double rl, const Variante& var) {
    // The product is always computed for the finiteness check. Zin is replaced only when
    // zinConBetaQ1 is set; otherwise it is the value pasoZin stored on focus.
    const double producto = zinSalida(v.RLw, v.BetaQ2, v.BetaQ1, var);
    if (!std::isfinite(producto) || !std::isfinite(10 * rl)) return reinicio();
    v.RL = rl;
    if (var.zinConBetaQ1) v.Zin = producto;
    // RL is already stored when this ends the step, but QIc1 and Rb1 keep their old values.
    if (10 * rl > v.Zin) return {Fin::RLExcesiva};
    auto minima = dividir(v.Eopp, producto);
    auto qic1 = dividir(v.ERL, rl);
    if (!minima || !qic1) return reinicio();
    v.QIc1Minima = *minima;
    v.QIc1 = *qic1;
    // Both currents are stored before the comparison, so the window can show them with the
    // message.
    if (*minima > *qic1) return {Fin::CorrienteInsuficiente};
    Resultado r;
    r.superaCuarenta = *qic1 > kQIc1Maxima;
    // Rb1 = 10 x RL, and the preset proposal is 10 x RLw.
    const double rb1 = rl * kEstabilidad, rb1b = v.RLw * 10;
    if (!todosFinitos({rb1, rb1b})) return reinicio();
    v.Rb1Total = rb1;
    v.Rb1b = rb1b;
    return r;
}

Resultado pasoRb1b(Valores& v, double rb1b) {
    const double rb1a = v.Rb1Total - rb1b;
    if (!std::isfinite(rb1a)) return reinicio();
    v.Rb1b = rb1b;
    // Text7 shows this Rb1a even when it ends the step.
    v.Rb1a = rb1a;
    // Rb1b and Rb1a are already stored, so the restart message comes with the values just shown.
    if (rb1a < 1) return reinicio();
    return {};
}

Resultado pasoRb1a(Valores& v, double rb1a, const Variante& var) {
    const double rb1 = v.Rb1b + rb1a;
    // The TensionReposo branch rounds to four decimals, matching the Eq caption.
    const double erb1 = var.eq1 == Eq1::ERLwMasVbe ? v.EQ1 - kVbe : plat::Redondear4(v.Eq - kVbe);
    auto irb1 = dividir(erb1, rb1);
    auto ib = dividir(v.QIc1, v.BetaQ1);
    if (!irb1 || !ib) return reinicio();
    // IRb2 is what remains of the Rb1 current after the base takes its share, and Rb2 = 0.6 /
    // IRb2.
    const double irb2 = *irb1 - *ib;
    auto rb2 = dividir(kVbe, irb2);
    auto cbp = capacitor(v.Rb1b);
    if (!rb2 || !cbp || !todosFinitos({rb1, erb1})) return reinicio();
    v.Rb1a = rb1a;
    v.Rb1Total = rb1;
    v.ERb1 = erb1;
    v.IRb1 = *irb1;
    v.Ib = *ib;
    v.IRb2 = irb2;
    v.Rb2 = *rb2;
    v.Cbp = *cbp;
    return {};
}

Resultado pasoRb2(Valores& v, double rb2) {
    // The value read is kept even when it ends the step: the next +-20 %
    // check is made against it.
    v.Rb2 = rb2;
    if (rb2 < 1) return reinicio();
    const double irb2 = kVbe / rb2;
    const double irb1 = v.Ib + irb2;
    auto rb1 = dividir(v.ERb1, irb1);
    if (!rb1 || !std::isfinite(*rb1 - v.Rb1a)) return reinicio();
    v.IRb2 = irb2;
    v.IRb1 = irb1;
    v.Rb1Total = *rb1;
    v.Rb1b = *rb1 - v.Rb1a;
    // The 25 % rule is checked on the unrounded Rb1b; only the 10 x RLw rule sees the four-decimal
    // one.
    if (v.Rb1b > 0.25 * v.Rb1Total) return {Fin::PresetExcesivo};
    // Text6 shows Rb1b in four decimals and the step goes on with that.
    v.Rb1b = plat::Val(plat::Cuatro(v.Rb1b));
    if (v.Rb1b < 10 * v.RLw) return {Fin::Rb2Baja};

    // re = 25 mV / QIc1. Example: QIc1 0.0375 A gives 0.6667 ohm.
    auto re = dividir(0.025, v.QIc1);
    if (!re) return reinicio();
    const double rbase = *re * v.BetaQ1;
    // Rb1a in parallel with Rb2, then that in parallel with the base input resistance gives the
    // stage's Zin.
    auto rpar = dividir(rb2 * v.Rb1a, rb2 + v.Rb1a);
    if (!rpar) return reinicio();
    auto zin = dividir(rbase * *rpar, rbase + *rpar);
    if (!zin) return reinicio();
    auto ccin = capacitor(*zin);
    // The gain of Q1 is RL over its dynamic emitter resistance.
    auto vg = dividir(v.RL, *re);
    if (!ccin || !vg) return reinicio();
    auto einPP = dividir(v.Eopp, *vg);
    if (!einPP) return reinicio();
    // Rs is 20 x Zin, so the generator signal is 20 times the signal at Ccin; its r.m.s. value is
    // 0.707 x half of it.
    const double rs = 20 * *zin, egPP = 20 * *einPP, eg = 0.707 * (egPP / 2);
    if (!todosFinitos({rbase, rs, egPP, eg})) return reinicio();
    v.re = *re;
    v.Rbase = rbase;
    v.Rpar = *rpar;
    v.Zin = *zin;
    v.Ccin = *ccin;
    v.Rs = rs;
    v.Vg = *vg;
    v.EinPP = *einPP;
    v.EgPP = egPP;
    v.EgEficaz = eg;
    return {};
}

Resultado pasoRs(Valores& v, double rs) {
    auto razon = dividir(rs, v.Zin);
    if (!razon) return reinicio();
    // Scaling by Rs / Zin gives the same result as pasoRb2 when Rs keeps its proposed 20 x Zin.
    const double egPP = v.EinPP * *razon, eg = 0.707 * (egPP / 2);
    if (!todosFinitos({egPP, eg})) return reinicio();
    v.Rs = rs;
    v.EgPP = egPP;
    v.EgEficaz = eg;
    return {};
}

Resultado pasoDivisionRL(Valores& v, double rl) {
    // Example: RL 8000 gives RLb 6400 (80 %) and RLa 1600 (20 %).
    const double rlb = rl - rl * 0.2, rla = rl - rl * 0.8;
    auto cbp1 = capacitor(rla);
    if (!cbp1 || !todosFinitos({rlb, rla})) return reinicio();
    v.RL = rl;
    v.RLb = rlb;
    v.RLa = rla;
    v.Cbp1 = *cbp1;
    return {};
}

// ---------------------------------------------------------------------------
// Captions

namespace rotulos {

namespace {
QString microfaradios(double f, const Variante& var) {
    // The farads are scaled by one million and written whole or in four decimals, as the Variante
    // row says.
    return var.microfaradiosEnteros ? plat::TextoEntero(f * 1000000) : plat::Cuatro(f * 1000000);
}
} // namespace

QString eq(double eq) { return QStringLiteral("Eq= ") + plat::Cuatro(eq) + QStringLiteral(" V"); }
QString rlw(double rlw) { return QStringLiteral("RLw= ") + plat::Cuatro(rlw) + QStringLiteral(" Ohms"); }
QString eq2(double eq2, const Variante& var) {
    return QString::fromLatin1(var.prefijoEQ2) + plat::Cuatro(eq2) + QStringLiteral(" V");
}
QString eq1(double eq1) { return QStringLiteral("EQ1= ") + plat::Cuatro(eq1) + QStringLiteral(" V"); }
QString erl(double erl) { return QStringLiteral("ERL= ") + plat::Cuatro(erl) + QStringLiteral(" V"); }
QString erlw(double erlw) { return QStringLiteral("ERLw= ") + plat::Cuatro(erlw) + QStringLiteral(" V"); }
QString zinSalida(double zin) { return QStringLiteral("Zin= ") + plat::TextoEntero(zin) + QStringLiteral(" Ohm"); }
// The line break puts the unit on its own line under the value.
QString qic1(double qic1) { return plat::Cuatro(qic1) + QStringLiteral("\n   A"); }
QString cbp(double cbp, const Variante& var) {
    return QStringLiteral("Cbp= ") + microfaradios(cbp, var) + QStringLiteral(" mF");
}
QString zinEtapa(double zin) { return QStringLiteral("Zin= ") + plat::TextoEntero(zin) + QStringLiteral(" Ohms"); }
QString ccin(double ccin, const Variante& var) {
    return QStringLiteral("Ccin= ") + microfaradios(ccin, var) + QStringLiteral(" mF (200 c/s)");
}
QString vg(double vg, const Variante& var) {
    // Only the Variante row decides the trailing blank; the number itself is always whole.
    return QStringLiteral("Vg (Q1)= ") + plat::TextoEntero(vg) + (var.blancoTrasVg ? QStringLiteral(" ") : QString());
}
QString eg(double egEficaz) { return QStringLiteral("Eg= ") + plat::Cuatro(egEficaz) + QStringLiteral(" V(r.m.s.)"); }
QString ein(double egEficaz) { return QStringLiteral("Ein= ") + plat::Cuatro(egEficaz) + QStringLiteral(" V(ef)"); }
QString rlb(double rlb) { return QStringLiteral("RLb = ") + plat::TextoEntero(rlb) + QStringLiteral(" Ohm"); }
QString rlaCbp1(double rla, double cbp1) {
    return QStringLiteral("RLa = ") + plat::TextoEntero(rla) + QStringLiteral(" Ohm\nCbp1 = ") +
           plat::TextoEntero(cbp1 * 1000000) + QStringLiteral(" mF");
}

} // namespace rotulos

} // namespace clasea
