/*
 * Computes the values of a class B bias design step by step, as the user enters, clicks, leaves or
 * cancels each box. The helper formulas at the top are pure functions over plain numbers. The step
 * functions below read and update one shared Valores and report through a Resultado: the message
 * to show, the box to correct, and whether the typed value was replaced. Every step that can fail
 * first computes all of its values and writes into Valores only when all of them succeed, so a
 * failed step leaves the earlier state intact. The steps depend on each other's fields: salirEbias
 * sets Vj, Res and Ebias before salirRes and the Rb2 steps use them, and entrarAnalisis recomputes
 * Eb, QIc, ERes and EQ from the Rb1 and IbiasReal finally accepted.
 */
#include "designers/form12/calculos.h"

#include "designers/framework/cifras.h"
#include "platform/numeros.h"

#include <cmath>

namespace form12 {

namespace {

using disenos::dividir;
using disenos::finito;

// Marks a step as not computed and names the box the user should correct; the third member is
// false, so no replacement is reported.
Resultado falta(Caja corregir) { return Resultado{Salida::SinCalculo, corregir, false}; }

} // namespace

// ---------------------------------------------------------------------------
// Number forms

std::optional<double> fija(double v) {
    // Values that are not finite, or whose magnitude exceeds kLimiteFija, give no result instead
    // of being rounded.
    if (!std::isfinite(v) || std::fabs(v) > kLimiteFija) return std::nullopt;
    return plat::Redondear4(v);
}

// Round-trips the value through its text form and back, so later steps use the number as it would
// be parsed from that text. mostrado does the same through the four-figure form.
double pleno(double v) { return plat::Val(plat::Texto(v)); }

double mostrado(double v) { return plat::Val(plat::Cuatro(v)); }

// ---------------------------------------------------------------------------
// Formulas

double recortarQIc(double qic) { return qic < kQIcMinima ? kQIcMinima : qic; }

bool superaCriterio(double qic) { return qic > kQIcCriterio; }

double recortarEb(double eb) { return eb < kEbMinima ? kEbMinima : eb; }

// Any eq that compares unequal to eb is replaced by eb; for example, eq 12 with eb 10 gives 10.
double recortarEQ(double eq, double eb) { return (eq < eb || eq > eb) ? eb : eq; }

std::optional<double> ebiasPropuesta(double eq, double eb) { return finito(eq + eb + kCaidasBaseEmisor); }

std::optional<double> eqDeEbias(double ebias, double eb) {
    const double eq = ebias - (eb + kCaidasBaseEmisor);
    if (!std::isfinite(eq)) return std::nullopt;
    return eq < kEQMinima ? kEQMinima : eq;
}

// Solves for Res from the quiescent current; corrienteDeRes applies the same formula solved for
// the current instead. For example, ebias 30, eb 10, vj 0.6 and qic 2 give (30 - 10.6) / 2 = 9.7.
std::optional<double> resDeCorriente(double ebias, double eb, double vj, double qic) {
    return dividir(ebias - (eb + vj), qic);
}

double recortarRes(double res) { return res < kResMinima ? kResMinima : res; }

std::optional<double> corrienteDeRes(double ebias, double eb, double vj, double res) {
    return dividir(ebias - (eb + vj), res);
}

bool corrienteBaja(double qic) { return qic < kQIcBaja; }

std::optional<double> corrienteCancelada(double eq, double res) { return dividir(eq, res); }

// Rebuilds Ebias from the other direction, adding the drop across Res (res times qic) and kVj to
// EQ.
std::optional<double> ebiasDeRes(double eq, double res, double qic) { return finito(eq + res * qic + kVj); }

double ibiasPredeterminada(double qic) { return qic / 2; }

double recortarK(double k) { return (k < kKMinimo || k > kKMaximo) ? kKPredeterminado : k; }

std::optional<double> estabilidad(double k) { return dividir(1, k); }

std::optional<double> ibiasDeK(double k, double qic) { return fija(k * qic); }

std::optional<double> rb1DeIbias(double eb, double ibias) { return dividir(eb, ibias); }

std::optional<double> ibiasDeRb1(double eb, double rb1) { return dividir(eb, rb1); }

std::optional<double> rb2DeIbias(double ebias, double eb, double vj, double ibias) {
    return dividir(ebias - (eb + vj), ibias);
}

std::optional<double> ibiasDeRb2(double ebias, double eb, double vj, double rb2) {
    return dividir(ebias - (eb + vj), rb2);
}

// A current is accepted only when it lies between kKMinimo times qic and qic itself, both bounds
// included. That corresponds to a ratio K from kKMinimo up to 1, which is the same range recortarK
// keeps.
Divisor comprobarDivisor(double ibiasReal, double qic) {
    if (ibiasReal > qic) return Divisor::Alta;
    if (ibiasReal < kKMinimo * qic) return Divisor::Baja;
    return Divisor::Aceptada;
}

// Works forward from the divisor actually chosen: Eb is IbiasReal times Rb1, and QIc follows from
// Res. ERes and EQ are then derived from that QIc. Any non-finite intermediate result discards the
// whole analysis.
std::optional<Analisis> analizar(double ibiasReal, double rb1, double ebias, double vj, double res) {
    Analisis a;
    a.Eb = ibiasReal * rb1;
    const auto qic = corrienteDeRes(ebias, a.Eb, vj, res);
    if (!qic) return std::nullopt;
    a.QIc = *qic;
    a.ERes = res * a.QIc;
    a.EQ = ebias - (a.ERes + kVj);
    if (!std::isfinite(a.Eb) || !std::isfinite(a.ERes) || !std::isfinite(a.EQ)) return std::nullopt;
    return a;
}

// ---------------------------------------------------------------------------
// Steps 1 to 3

Resultado salirQIc(Valores& v, double leido) {
    v.QIc = recortarQIc(leido);
    Resultado r;
    // Reports a replacement whenever the clamp changed the value, for example a reading below
    // kQIcMinima.
    r.reemplazado = v.QIc != leido;
    if (superaCriterio(v.QIc)) r.salida = Salida::Criterio;
    return r;
}

void salirEb(Valores& v, double leido) { v.Eb = recortarEb(leido); }

Resultado salirEQ(Valores& v, double leido) {
    const double eq = recortarEQ(leido, v.Eb);
    const auto ebias = ebiasPropuesta(eq, v.Eb);
    // Returns before writing anything, so EQ and Ebias keep their previous values when no Ebias
    // can be proposed.
    if (!ebias) return falta(Caja::Text2);
    v.EQ = eq;
    v.Ebias = *ebias;
    return {};
}

// ---------------------------------------------------------------------------
// Steps 4 to 6

void entrarEbias(Valores& v) { v.Ebias = pleno(v.Ebias); }

void clicEbias(Valores& v) {
    if (const auto ebias = ebiasPropuesta(v.EQ, v.Eb)) v.Ebias = pleno(*ebias);
}

Resultado salirEbias(Valores& v, double leido) {
    const auto eq = eqDeEbias(leido, v.Eb);
    const auto res = resDeCorriente(leido, v.Eb, kVj, v.QIc);
    if (!eq || !res) return falta(Caja::Text1);
    v.Ebias = leido;
    v.EQ = *eq;
    // The first place Vj is set. salirRes and the Rb2 steps read v.Vj, so this step has to run
    // before them.
    v.Vj = kVj;
    v.Res = *res;
    return {};
}

void entrarRes(Valores& v) { v.Res = mostrado(v.Res); }

void clicRes(Valores& v) { v.Res = mostrado(v.Res); }

Resultado salirRes(Valores& v, double leido) {
    const double res = recortarRes(leido);
    const auto qic = corrienteDeRes(v.Ebias, v.Eb, v.Vj, res);
    if (!qic) return falta(Caja::Text9);
    Resultado r;
    r.reemplazado = res != leido;
    v.Res = res;
    v.QIc = *qic;
    if (corrienteBaja(v.QIc)) r.salida = Salida::CorrienteBaja;
    return r;
}

void cancelarRes(Valores& v) {
    v.Res = mostrado(v.Res);
    // Uses EQ / Res rather than the Ebias formula applied by salirRes, so cancelling and leaving
    // the box can give different QIc values. When the division gives no result, QIc is left
    // unchanged.
    if (const auto qic = corrienteCancelada(v.EQ, v.Res)) v.QIc = *qic;
}

void entrarK(Valores& v) {
    // Ebias is rebuilt from the Res and QIc just settled, and K is reset to its default on every
    // entry into the box.
    if (const auto ebias = ebiasDeRes(v.EQ, v.Res, v.QIc)) v.Ebias = pleno(*ebias);
    v.K = kKPredeterminado;
}

void clicK(Valores& v) { v.K = mostrado(v.K); }

Resultado salirK(Valores& v, double leido) {
    v.K = recortarK(leido);
    v.S = *estabilidad(v.K);  // K lies within 0.3 ... 1 here
    Resultado r;
    r.reemplazado = v.K != leido;
    return r;
}

// ---------------------------------------------------------------------------
// Steps 7 to 9

Resultado entrarRb1(Valores& v) {
    const auto ibias = ibiasDeK(v.K, v.QIc);
    // A zero Ibias is rejected here, before it is used as a divisor for Rb1. For example, K 0.5,
    // QIc 0.02 and Eb 1.2 give Ibias 0.01 and Rb1 120.
    if (!ibias || *ibias == 0) return falta(Caja::Text5);
    const auto rb1 = rb1DeIbias(v.Eb, *ibias);
    if (!rb1) return falta(Caja::Text5);
    v.Ibias = *ibias;
    v.Rb1 = mostrado(*rb1);
    return {};
}

void clicRb1(Valores& v) { v.Rb1 = mostrado(v.Rb1); }

Resultado salirRb1(Valores& v, double leido) {
    Resultado r;
    double rb1 = leido;
    // A reading below kRbMinima is replaced by Eb / Ibias, computed from the Ibias set by
    // entrarRb1.
    if (leido < kRbMinima) {
        const auto calculada = rb1DeIbias(v.Eb, v.Ibias);
        if (!calculada) return falta(Caja::Text5);
        rb1 = *calculada;
        r.reemplazado = true;
    }
    const auto real = ibiasDeRb1(v.Eb, rb1);
    if (!real) return falta(Caja::Text6);
    const Divisor d = comprobarDivisor(*real, v.QIc);
    std::optional<double> ibias;
    if (d == Divisor::Aceptada) {
        ibias = fija(*real);
        if (!ibias) return falta(Caja::Text6);
    }
    // Rb1 and IbiasReal are stored even when the divisor is rejected as too high or too low; Ibias
    // changes only when the divisor is accepted.
    v.Rb1 = rb1;
    v.IbiasReal = *real;
    switch (d) {
    case Divisor::Alta: r.salida = Salida::DivisorAlto; break;
    case Divisor::Baja: r.salida = Salida::DivisorBajo; break;
    case Divisor::Aceptada: v.Ibias = *ibias; break;
    }
    return r;
}

namespace {

// Entering and clicking Text7: Ibias read back from Text5, and Rb2 for it.
struct DivisorInferior {
    double Ibias = 0, Rb2 = 0;
};

// Takes Ibias from Text5's number rather than from Valores, because that box may have been edited
// since entrarRb1 ran.
std::optional<DivisorInferior> divisorInferior(const Valores& v, double text5) {
    const auto ibias = fija(text5);
    if (!ibias || *ibias == 0) return std::nullopt;
    const auto rb2 = rb2DeIbias(v.Ebias, v.Eb, v.Vj, *ibias);
    if (!rb2) return std::nullopt;
    return DivisorInferior{*ibias, mostrado(*rb2)};
}

} // namespace

Resultado entrarRb2(Valores& v, double text5) {
    const auto d = divisorInferior(v, text5);
    if (!d) return falta(Caja::Text5);
    // K is recomputed here as Ibias / QIc, and S as 1/K, without the range clamp that salirK
    // applies.
    const auto k = dividir(d->Ibias, v.QIc);
    const auto s = k ? estabilidad(*k) : std::nullopt;
    if (!s) return falta(Caja::Text1);
    v.Ibias = d->Ibias;
    v.Rb2 = d->Rb2;
    v.K = *k;
    v.S = *s;
    return {};
}

Resultado clicRb2(Valores& v, double text5) {
    const auto d = divisorInferior(v, text5);
    if (!d) return falta(Caja::Text5);
    v.Ibias = d->Ibias;
    v.Rb2 = d->Rb2;
    return {};
}

Resultado salirRb2(Valores& v, double leido) {
    Resultado r;
    double rb2 = leido;
    if (leido < kRbMinima) {
        rb2 = kRb2Predeterminada;
        r.reemplazado = true;
    }
    // With Res at zero there is no control current to compare against, so the user is sent back to
    // Text4.
    if (v.Res == 0) return falta(Caja::Text4);
    const auto real = ibiasDeRb2(v.Ebias, v.Eb, v.Vj, rb2);
    const auto control = corrienteDeRes(v.Ebias, v.Eb, v.Vj, v.Res);
    if (!real || !control) return falta(Caja::Text9);
    v.Rb2 = rb2;
    v.IbiasReal = *real;
    v.QIcControl = *control;
    // Here the divisor is checked against the control current derived from Res, not against the
    // stored QIc. ControlBajo can be reported only when the divisor is accepted.
    switch (comprobarDivisor(v.IbiasReal, v.QIcControl)) {
    case Divisor::Alta: r.salida = Salida::DivisorAlto; break;
    case Divisor::Baja: r.salida = Salida::DivisorBajo; break;
    case Divisor::Aceptada:
        if (v.QIcControl < kQIcControlMinima) r.salida = Salida::ControlBajo;
        break;
    }
    return r;
}

Resultado entrarAnalisis(Valores& v) {
    const auto a = analizar(v.IbiasReal, v.Rb1, v.Ebias, v.Vj, v.Res);
    if (!a) return falta(Caja::Text4);
    // These overwrite the values entered in steps 1 to 6 with the ones implied by the chosen Rb1
    // and the actual divider current.
    v.Eb = a->Eb;
    v.QIc = a->QIc;
    v.ERes = a->ERes;
    v.EQ = a->EQ;
    return {};
}

} // namespace form12
