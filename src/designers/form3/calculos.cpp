/*
 * Computes every design step of the differential-pair designer from plain numbers, with no window
 * state. A constant table gives each box its texts and clamp; fila finds a row and recortar
 * applies its clamp. The step functions pasoVj, pasoEbias, pasoRes, pasoRL and pasoEs each take
 * the values that earlier steps stored as parameters and return a struct whose Salida tells where
 * it stopped; fields after the stopping point keep their zero defaults. Failures come from dividir
 * or finito giving nullopt, or from cabeEnCuatro rejecting a value that a box must show.
 */
#include "designers/form3/calculos.h"

#include "platform/numeros.h"

#include <array>
#include <cmath>

namespace form3 {

namespace {

using C = Caja;

using disenos::dividir;
using disenos::finito;

// Compared at four decimals, as the boxes and labels show the two values.
double cuatro(double v) { return plat::Redondear4(v); }

// Lowest value accepted where a box must be positive: 0 and negatives fall below it and take the
// row's replacement, while any tiny positive value stays.
constexpr double kMinimo = 0.00000001;

// Kept in chain order, which filas() hands out as it is; fila scans it linearly.
const std::array<FilaCaja, 18> kFilas = {{
    // Circuit data, in chain order.
    {C::Text1, "1", "1", "1", Limite{1, 10, 1}},
    {C::Text6, "90", "90", "90", Limite{20, 200, 90}},
    {C::Text7, "2.75", "2.75", "2.75", Limite{2, 3, 2.75}},
    {C::Text9, "0.5", "0.5", "0.5", Limite{kMinimo, std::nullopt, 0.5}},
    {C::Text10, "16", "16", "16", Limite{kMinimo, std::nullopt, 16}},
    {C::Text11, "1", "1", "1", Limite{1, 200, 1}},
    {C::Text12, "64", "64", "64", Limite{10, std::nullopt, 64}},
    // Fo: below 0.1 becomes 1, not its default 20.
    {C::Text13, "20", "20", "20", Limite{0.1, std::nullopt, 1}},
    {C::Text14, "10", "10", "10", Limite{kMinimo, std::nullopt, 10}},
    {C::Text15, "", nullptr, nullptr, Limite{kMinimo, std::nullopt, 0.05}},
    // Transistor data and results.
    {C::Text5, "100", "100", "100", Limite{10, std::nullopt, 100}},
    {C::Text2, "30", "30", "30", std::nullopt},
    {C::Text3, "100", "100", "100", Limite{1, std::nullopt, 100}},
    {C::Text4, "0.6", "0.6", "0.6", std::nullopt},
    // Ebias: "24" on focus, but "20" when left empty.
    {C::Text8, "Ebias", "24", "20", Limite{kMinimo, std::nullopt, 24}},
    {C::Text16, "", "22", "22", Limite{kMinimo, std::nullopt, 22}},
    // RL: "16" on focus, "20" when left empty.
    {C::Text17, "", "16", "20", std::nullopt},
    {C::Text18, "", nullptr, nullptr, std::nullopt},
}};

} // namespace

// ---------------------------------------------------------------------------
// Number forms

std::optional<QString> f4(double v) { return disenos::cuatroEnRango(v); }

// The range is checked before rounding, so a value too large for four decimals gives nullopt
// instead of a rounded value that no box could show.
std::optional<double> r4(double v) {
    if (!cabeEnCuatro(v)) return std::nullopt;
    return plat::Redondear4(v);
}

// ---------------------------------------------------------------------------
// Boxes

std::span<const FilaCaja> filas() { return kFilas; }

const FilaCaja& fila(Caja c) {
    for (const FilaCaja& f : kFilas)
        if (f.caja == c) return f;
    return kFilas[0];  // every Caja has a row
}

// Only Ein, Es, Res and RL have their own empty-box rule; all other boxes take the row's alSalir
// text and go on.
Vacio vacioAlSalir(Caja c) {
    switch (c) {
    case C::Text15: return Vacio::SinValorAText1;
    case C::Text18: return Vacio::SinValorAText17;
    case C::Text16:
    case C::Text17: return Vacio::PredeterminadoYFoco;
    default: return Vacio::Predeterminado;
    }
}

double recortar(Caja c, double v) {
    const std::optional<Limite>& l = fila(c).limite;
    if (!l) return v;
    // Example with Text1 {1, 10, 1}: 0.5 becomes 1, 11 becomes 1, and 10 stays because the limits
    // are strict.
    if (v < l->minimo || (l->maximo && v > *l->maximo)) return l->reemplazo;
    return v;
}

double recortarVj(double v) {
    // Anything below 0.6 becomes 0.2, so 0.4 gives 0.2; exactly 0.6 is the only value that stays
    // as typed.
    if (v < 0.6 || v < 0.2) return 0.2;
    if (v > 0.6) return 0.6;
    return v;
}

// RLcalc is in ohm and RL in kohm: an RLcalc of 2000 gives 3.
std::optional<double> rlPorDefecto(double rlcalc) { return r4(rlcalc / 1000 + 1); }

std::optional<double> esPorDefecto(double esmin) { return r4(esmin); }

QString textoTemperatura(std::optional<double> temperaturaAmbiente) {
    // An empty working temperature is shown as 0.
    return plat::Texto(plat::CIntPar(temperaturaAmbiente.value_or(0)));
}

// ---------------------------------------------------------------------------
// Circuit data

bool superaCuarentaPorCiento(double qic, double icMax) { return qic > 0.4 * icMax; }

// Example: Eopp 10 and Vg 64 give (5 x 0.707) / 64 = 0.05523 V rms.
std::optional<double> einDeEopp(double eopp, double vg) { return dividir((eopp / 2) * 0.707, vg); }

// Not an exact inverse of einDeEopp because 1.41 x 0.707 is not 1: 0.05523 at Vg 64 gives 9.968,
// not 10.
std::optional<double> eoppDeEin(double ein, double vg) { return finito(vg * (2 * (ein * 1.41))); }

// ---------------------------------------------------------------------------
// Transistor data and results

std::optional<double> eresEstabilidad(double tamb, double dvbe, double dqic) {
    // Example: Tamb 90, dVbe 2.75, dQic 1 give 70 x 2.75 x 0.1 / 1 = 19.25 V; a dQic of 0 gives
    // nullopt.
    return dividir((tamb - 20) * dvbe * 100 * 0.001, dqic);
}

// With the numbers above, the proposed Ebias is 20.25.
std::optional<PasoVj> pasoVj(double dqic, double tamb, double dvbe) {
    auto eres = eresEstabilidad(tamb, dvbe, dqic);
    if (!eres) return std::nullopt;
    auto propuesta = r4(*eres + 1);
    if (!propuesta) return std::nullopt;
    PasoVj p;
    p.dQic = dqic;
    p.Tamb = tamb;
    p.dVbe = dvbe;
    p.ERes = *eres;
    p.propuesta = *propuesta;
    return p;
}

PasoEbias pasoEbias(double ebias, double eres, double qic) {
    PasoEbias p;
    // An Ebias below the minimum is replaced by 24 and never compared with the stability voltage,
    // so the warning stays off for it.
    if (ebias < kMinimo)
        ebias = recortar(C::Text8, ebias);
    else
        p.advertencia = ebias < eres;
    p.Ebias = ebias;
    p.QIc = qic;
    // A Text9 of 0 (the Res step writes the current it gives at four
    // decimals) leaves no current to size Res for.
    if (qic == 0) {
        p.salida = Salida::CorrienteInsuficiente;
        return p;
    }
    // V over mA gives kohm: Ebias 24 and QIc 1 give Res = 12.
    auto res = dividir(ebias, 2 * qic);
    if (!res || !cabeEnCuatro(*res)) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.Res = *res;
    return p;
}

std::optional<double> rlCalculado(double rlac, double rlw) {
    // A denominator of 0 means RLac equals RLw in ohm, which no finite parallel resistor reaches.
    // Example: RLac 8000 and RLw 16 give 8000 x 16000 / 8000 = 16000 ohm.
    const double den = rlw * 1000 - rlac;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    return finito(rlac * (rlw * 1000) / den);
}

// Worked chain: Ebias 24 and Res 12 give IT 2 mA, r'e 25 ohm and QIc 1; with Ic max 100, 1 is not
// above 40; Vg 64 gives RLac 4000, and RLw 16 gives RLcalc 5333.33 ohm.
PasoRes pasoRes(double res, double ebias, double vj, double icMax, double rlw, double vg) {
    PasoRes p;
    p.Res = recortar(C::Text16, res);
    p.Ebias = ebias;
    p.Vj = vj;
    auto it = dividir(ebias, p.Res);
    // A current of exactly 0 is reported as insufficient instead of going on to the r'e division.
    if (it && *it == 0) {
        p.salida = Salida::CorrienteInsuficiente;
        return p;
    }
    auto re = it ? dividir(25, *it / 2) : std::nullopt;
    // IT / 2 must fit because it is written into Text9 in four-decimal form.
    if (!re || !cabeEnCuatro(*it / 2)) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.IT = *it;
    p.re = *re;
    p.ERes = ebias - vj;
    // QIc is the value read back from that four-decimal text, so later steps use what the box
    // shows.
    p.QIc = plat::Val(plat::Cuatro(p.IT / 2));
    p.IcMax = icMax;
    if (superaCuarentaPorCiento(p.QIc, p.IcMax)) {
        p.salida = Salida::Cuarenta;
        return p;
    }
    p.RLw = rlw;
    auto rlac = finito(vg * 2.5 * p.re);
    if (!rlac) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.RLac = *rlac;
    auto rlcalc = rlCalculado(p.RLac, rlw);
    // Below 0.1 also catches the negative results that come when RLac exceeds RLw in ohm.
    if (!rlcalc || *rlcalc < 0.1) {
        p.salida = Salida::CorrienteInsuficiente;
        return p;
    }
    // Checked in kohm because that is the form the RL box shows.
    if (!cabeEnCuatro(*rlcalc / 1000)) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.RLcalc = *rlcalc;
    return p;
}

PasoRL pasoRL(double rl, double rlcalc, double it, double eopp) {
    PasoRL p;
    if (rl < kMinimo) {
        auto d = rlPorDefecto(rlcalc);
        if (!d) {
            p.salida = Salida::FueraDeRango;
            return p;
        }
        rl = *d;
    }
    p.RL = rl;
    p.IT = it;
    p.Eopp = eopp;
    // kohm times mA gives volts. ERL is computed before the zero-current check, so a Text9 of 0
    // still sets ERL to 0.
    auto erl = finito(rl * it);
    if (!erl || !cabeEnCuatro(*erl)) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.ERL = *erl;
    if (it == 0) {
        p.salida = Salida::CorrienteInsuficiente;
        return p;
    }
    // Example: RL 6.3333 and IT 1 give ERL 6.3333. With Eopp 10 it passes; with Eopp 20, 6.3333 is
    // below 10, so the suggestion is (10 + 1) / 1 = 11.
    if (cuatro(p.ERL) < cuatro(eopp / 2)) {
        auto s = dividir(eopp / 2 + 1, it);
        if (!s) {
            p.salida = Salida::FueraDeRango;
            return p;
        }
        p.sugerido = plat::Fix(*s);
        p.salida = Salida::ErlBajo;
        return p;
    }
    p.EQmin = eopp + 1;
    // EQmin already used the box's Eopp; only the stored Eopp is raised. Eopp 2 gives EQmin 3 and
    // a stored Eopp of 3.
    if (eopp < 3) p.Eopp = 3;
    auto esmin = finito(p.ERL + p.EQmin);
    if (!esmin || !cabeEnCuatro(*esmin)) {
        p.salida = Salida::FueraDeRango;
        return p;
    }
    p.Esmin = *esmin;
    return p;
}

std::optional<double> rb2(double s, double res) { return r4(s * res); }

std::optional<double> zin(double beta, double re) { return finito(beta * 2 * re); }

std::optional<double> capacitorAcople(double fo, double zOhm) { return dividir(1, 6.28 * fo * 0.1 * zOhm); }

std::optional<double> paralelo(double a, double b) { return dividir(a * b, a + b); }

std::optional<double> gananciaObtenida(double rlac, double re) { return dividir(rlac, 2.5 * re); }

PasoEs pasoEs(double es, double esmin, double rl, double it, double ecMax, double eopp, double s, double fo,
              const Almacenados& a) {
    PasoEs p;
    p.RL = rl;
    p.IT = it;
    // Every range failure goes through here, so a FieldDeRango result never carries a partial
    // completion.
    auto fuera = [&p] {
        p.salida = Salida::FueraDeRango;
        p.completo.reset();
        return p;
    };
    auto erl = finito(rl * it);
    if (!erl) return fuera();
    p.ERL = *erl;
    if (es < 1) {
        auto d = esPorDefecto(esmin);
        if (!d) return fuera();
        es = *d;
    }
    p.Es = es;
    p.EcMax = ecMax;
    auto eq = finito(es - p.ERL);
    if (!eq) return fuera();
    p.EQ = *eq;
    // Ec max is checked before EQ's range. Example: Es 20 and ERL 6.3333 give EQ 13.6667, which
    // passes Ec max 30 and EQ(min) 11.
    if (cuatro(p.EQ) > cuatro(ecMax)) {
        p.salida = Salida::EcMaxSuperada;
        return p;
    }
    if (!cabeEnCuatro(p.EQ)) return fuera();
    p.Eopp = eopp;
    p.EQmin = eopp + 1;
    auto esm = finito(p.ERL + p.EQmin);
    if (!esm) return fuera();
    p.Esmin = *esm;
    if (cuatro(p.EQ) < cuatro(p.EQmin)) {
        p.salida = Salida::BajoMinimo;
        return p;
    }

    // Continuing the example: Beta 100 and r'e 25 give Zin 5000; with Fo 20, Cci is 1 / 62800,
    // about 1.59e-5 F; RL 6.3333 in parallel with RLw 16 gives Rlac 4537.3 and VgReal 72.6.
    Completo c;
    c.S = s;
    c.Fo = fo;
    auto b = rb2(s, a.Res);
    auto z = zin(a.Beta, a.re);
    auto cci = z ? capacitorAcople(fo, *z) : std::nullopt;
    auto cco = capacitorAcople(fo, a.RLw * 1000);
    auto rlac = paralelo(rl * 1000, a.RLw * 1000);
    auto vg = rlac ? gananciaObtenida(*rlac, a.re) : std::nullopt;
    if (!b || !z || !cci || !cco || !rlac || !vg) return fuera();
    // The capacitors are checked at 1e6 times their farad value, so one whose microfarad figure is
    // beyond the four-decimal range fails the whole completion.
    if (!cabeEnCuatro(*cci * 1000000) || !cabeEnCuatro(*cco * 1000000)) return fuera();
    c.Rb2 = *b;
    c.Zin = *z;
    c.Cci = *cci;
    c.Cco = *cco;
    c.Rlac = *rlac;
    c.VgReal = *vg;
    p.completo = c;
    return p;
}

} // namespace form3
