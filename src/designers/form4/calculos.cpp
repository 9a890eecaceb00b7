/*
 * Works out each design step of the common-base designer from box values and the working Valores.
 * Each step computes into locals (aceptarFuente into a copy of Valores) and checks every figure
 * with dividir, std::isfinite and cabeEnCuatro. It writes to Valores only after all checks pass,
 * except the Insuficiente return of aceptarFuente. Steps read what earlier ones stored: ERes and
 * Res from estabilidad, re from salirRes, ERL and QIcN from salirRL, Rb1 from salirRb2. Called out
 * of order, a step works from zeros. The analysis functions store each value on its own, only when
 * its shown form fits.
 */
#include "designers/form4/calculos.h"

#include "designers/form4/textos.h"

#include "platform/numeros.h"

#include <cmath>
#include <initializer_list>

namespace form4 {

namespace {

using C = Caja;

// Same order as the Caja enumerators, so nombre indexes it by the enum's value; a new box needs
// its name at the matching place.
const char* const kNombres[] = {
    "Text1",  "Text3", "Text4", "Text8",  "Text9",  "Text13", "Text11", "Text14", "Text10", "Text2",
    "Text12", "Text5", "Text6", "Text7",  "Text18", "Text20", "Text15", "Text16", "Text17",
};

using disenos::todosCabenEnCuatro;
using disenos::todosFinitos;
using disenos::dividir;

// Whether a text begins with a number (blanks skipped): what the Ein box's
// click needs of the Vg and Eopp boxes.
bool empiezaConNumero(const QString& t) {
    // Skips only the space character, then allows at most one sign and at most one point before
    // the digit: " -.5" and ".5" pass; "+-5", "-" and a blank text fail.
    int i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (i < t.size() && t[i] == u'.') ++i;
    return i < t.size() && t[i].isDigit();
}

} // namespace

QString nombre(Caja c) {
    const auto i = static_cast<std::size_t>(c);
    if (i >= std::size(kNombres)) return {};
    return QString::fromLatin1(kNombres[i]);
}


// ---------------------------------------------------------------------------
// Clamps

double Valores::*destino(Caja c) {
    // Ein, Res, Es, Rb2 and Rb1 reach the default, so a caller has to test for nullptr before
    // applying the member pointer.
    switch (c) {
    case C::Text1: return &Valores::DeltaQIc;
    case C::Text3: return &Valores::T;
    case C::Text4: return &Valores::DeltaVbe;
    case C::Text8: return &Valores::QIc;
    case C::Text9: return &Valores::RLw;
    case C::Text13: return &Valores::Eopp;
    case C::Text11: return &Valores::Vg;
    case C::Text10: return &Valores::S;
    case C::Text2: return &Valores::Beta;
    case C::Text12: return &Valores::Fo;
    case C::Text5: return &Valores::EcMax;
    case C::Text6: return &Valores::IcMax;
    case C::Text7: return &Valores::Vbe;
    case C::Text15: return &Valores::RL;
    default: return nullptr;
    }
}

QString textoTemperatura(double temperaturaAmbiente) { return plat::Texto(plat::CIntPar(temperaturaAmbiente)); }

std::optional<double> valorAlClic(Caja c) {
    switch (c) {
    // The put-backs for %dQIc, T, dVbe and QIc (10, 75, 2.5, 0.1) make estabilidad give ERes 1.375
    // V and Res 13750 ohm.
    case C::Text1: return 10;
    case C::Text3: return 75;
    case C::Text4: return 2.5;
    case C::Text8: return 0.1;
    case C::Text9: return 0.1;
    case C::Text10: return 1;
    case C::Text11: return 140;
    case C::Text2: return 20;
    case C::Text12: return 20;
    case C::Text5: return 30;
    case C::Text6: return 100;
    case C::Text7: return 0.6;
    default: return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Steps 1-14

std::optional<double> einDeEopp(double eopp, double vg) { return dividir(eopp / 2 * 0.707, vg); }

// Not the exact inverse of einDeEopp, because 0.707 x 1.41 = 0.99687. For example, Eopp 10 with Vg
// 140 gives Ein 0.02525, and that Ein gives back 9.9687.
std::optional<double> eoppDeEin(double ein, double vg) {
    const double e = ein * 1.41 * 2 * vg;
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

// A Vg of 0 makes dividir fail before anything is stored, so the held Vg and Eopp keep their
// earlier values.
std::optional<double> entrarEin(Valores& v, double vg11, double eopp13) {
    const auto ein = einDeEopp(eopp13, vg11);
    if (!ein) return std::nullopt;
    v.Vg = vg11;
    v.Eopp = eopp13;
    v.Ein = *ein;
    v.EinPropuesta = *ein;
    return ein;
}

std::optional<SalidaEin> salirEin(Valores& v, double valor) {
    SalidaEin s{valor, std::nullopt};
    // Zero, negatives and anything under a microvolt count as an empty box. The proposal is then
    // recomputed from the held Eopp and Vg rather than read from EinPropuesta.
    if (valor < 0.000001) {
        const auto ein = einDeEopp(v.Eopp, v.Vg);
        if (!ein) return std::nullopt;
        s.Ein = *ein;
    } else if (plat::Texto(valor) != plat::Texto(v.EinPropuesta)) {
        // The test above compares the shown texts, not the doubles, so a value displayed like the
        // proposal counts as the proposal. Example: Ein 0.05 with Vg 140 gives Eopp 0.05 x 2.82 x
        // 140 = 19.74.
        s.Eopp = eoppDeEin(valor, v.Vg);
        if (!s.Eopp) return std::nullopt;
    }
    // Only Ein is stored. v.Eopp keeps the held value even when a new Eopp goes back for the Eopp
    // box.
    v.Ein = s.Ein;
    return s;
}

std::optional<double> einAlClic(Valores& v, const QString& texto11, const QString& texto13) {
    if (!empiezaConNumero(texto11) || !empiezaConNumero(texto13)) return std::nullopt;
    return entrarEin(v, plat::Val(texto11), plat::Val(texto13));
}

double eqDeEopp(double eopp) { return eopp + 1; }

bool ecMaxSuperada(double eq, double ecMax) { return eq > ecMax; }

bool icMaxSuperada(double qic, double icMax) { return qic > icMax; }

bool estabilidad(Valores& v) {
    // Converts dVbe from mV to V and scales by 100 over the percentage. With T 75, dVbe 2.5 and
    // %dQIc 10: 55 x 0.0025 x 100 / 10 = 1.375 V.
    const auto eres = dividir((v.T - 20) * (v.DeltaVbe / 1000) * 100, v.DeltaQIc);
    if (!eres || !cabeEnCuatro(*eres)) return false;
    // Converts QIc from mA to A, giving ohms: 1.375 / 0.0001 = 13750. The range test is on Res /
    // 1000, the kohm figure the label shows.
    const auto res = dividir(*eres, v.QIc / 1000);
    if (!res || !cabeEnCuatro(*res / 1000)) return false;
    v.ERes = *eres;
    v.Res = *res;
    return true;
}

// ---------------------------------------------------------------------------
// Step 15

std::optional<AceptarRes> aceptarRes(Valores& v, double valor) {
    AceptarRes a;
    // Below 0.0001 the computed Res in kohm stands in, so 13750 ohm becomes 13.75. Then QIc' =
    // 1.375 / 13.75 = 0.1 mA, since V over kohm is mA.
    a.Res = valor < 0.0001 ? v.Res / 1000 : valor;
    const auto q = dividir(v.ERes, a.Res);
    if (!q || !std::isfinite(a.Res)) return std::nullopt;
    a.QIcN = *q;
    v.ResNormal = a.Res;
    v.QIcN = a.QIcN;
    return a;
}

std::optional<double> salirRes(Valores& v) {
    const auto re = dividir(0.025, v.QIc / 1000);
    if (!re || !cabeEnCuatro(*re)) return std::nullopt;
    v.re = *re;
    return re;
}

// ---------------------------------------------------------------------------
// Step 16

bool entrarFuente(Valores& v, double eopp13) {
    // With Eopp 10 and ERes 1.375: ERL 5, Eq 11, Es(min) 17.375. With Eopp 1: ERL 0.5, Eq 3,
    // Es(min) 4.875.
    const double erl = eopp13 * 0.5;
    const double eq = (eopp13 < 2 ? 2 : eopp13) + 1;
    double esMin = v.ERes + erl + eq;
    if (esMin < 4) esMin = 4;
    if (!todosFinitos({erl, eq}) || !cabeEnCuatro(esMin)) return false;
    v.Eopp = eopp13;
    v.ERL = erl;
    v.Eq = eq;
    v.EsMin = esMin;
    return true;
}

bool fuenteInsuficiente(double es, double esMin) { return es < plat::Redondear4(esMin); }

// Agrees with entrarFuente's Eq for every Eopp, since max(Eopp, 2) + 1 equals max(Eopp + 1, 3).
// eqDeEopp of step 12 has no floor.
double eqFuente(double eopp) {
    const double eq = eopp + 1;
    return eq < 3 ? 3 : eq;
}

// RLw in kohm, RLac converted to kohm. Example: RLw 10 and RLac 5000 ohm give 10 x 5 / (10 - 5) =
// 10 kohm, the RL whose parallel with RLw is 5 kohm.
std::optional<double> rlDeCarga(double rlw, double rlacOhm) {
    return dividir(rlw * (rlacOhm / 1000), rlw - rlacOhm / 1000);
}

AceptarFuente aceptarFuente(Valores& v, double valor, double eopp13, double qic8) {
    AceptarFuente a{CasoFuente::NoCalculable};
    // Works on a copy, so the NoCalculable returns leave v untouched. Only Insuficiente and the
    // two final cases assign the copy back.
    Valores w = v;
    w.QIcN = qic8;
    a.reescribir = !(valor < 0.000001);
    w.Es = a.reescribir ? valor : w.EsMin;
    if (fuenteInsuficiente(w.Es, w.EsMin)) {
        a.caso = CasoFuente::Insuficiente;
        v = w;
        return a;
    }
    w.Eopp = eopp13;
    w.Eq = eqFuente(w.Eopp);
    w.RLacOhm = w.Vg * w.re;
    if (!todosFinitos({w.Eq, w.RLacOhm})) return a;
    const auto rl = rlDeCarga(w.RLw, w.RLacOhm);
    // An exact equality test. When RLw equals RLac / 1000, rl is empty but the step goes on with
    // the earlier RL and ERL and ends in CorrienteBaja. An empty rl without a zero denominator
    // means a non-finite result, so the step stops.
    a.denominadorCero = w.RLw - w.RLacOhm / 1000 == 0;
    if (!rl && !a.denominadorCero) return a;
    if (rl) {
        w.RL = *rl;
        w.ERL = w.QIcN * w.RL;
        if (!std::isfinite(w.ERL)) return a;
    }
    // The RL shown in four-decimal form on both roads to the RL box.
    if (!(w.RL < 0.05) && !cabeEnCuatro(w.RL)) return a;
    // RL under 0.1 kohm goes to the low-current question. When RLac / 1000 exceeds RLw the
    // denominator is negative, so RL is negative and lands here too.
    a.caso = a.denominadorCero || w.RL < 0.1 ? CasoFuente::CorrienteBaja : CasoFuente::Normal;
    v = w;
    return a;
}

bool noInsista(double rl) { return rl < 0.05; }

// ---------------------------------------------------------------------------
// Step 17

std::optional<SalidaRL> salirRL(Valores& v, double valor15, double eopp13, double qic8) {
    const disenos::Recorte r = tabla().recortar(control(C::Text15), valor15);
    // qic8 is the QIc box, which aceptarRes filled with QIc'. mA / 1000 times kohm x 1000 gives
    // volts: 0.1 mA through 10 kohm is 1 V, and 2 x 1 < Eopp 10 raises the question.
    const double erl = (qic8 / 1000) * r.valor * 1000;
    if (!std::isfinite(erl)) return std::nullopt;
    v.Eopp = eopp13;
    v.QIcN = qic8;
    v.RL = r.valor;
    v.ERL = erl;
    return SalidaRL{r.valor, 2 * erl < eopp13};
}

std::optional<ResultadosRL> resultadosRL(Valores& v, double res18, double s10) {
    ResultadosRL r;
    r.EsNecesaria = v.ERes + v.ERL + v.Eq;
    const auto rlPrima = dividir(v.ERL, v.QIcN);
    if (!rlPrima) return std::nullopt;
    r.RLmostrada = *rlPrima;
    const auto rlac = dividir(*rlPrima * v.RLw, *rlPrima + v.RLw);
    if (!rlac) return std::nullopt;
    r.RLac = *rlac;
    // Converts RLac from kohm to ohm and divides by r'e: 5 kohm with 250 ohm gives Vg 20. This
    // replaces the Vg held since the Ein step.
    const auto vg = dividir(r.RLac * 1000, v.re);
    if (!vg) return std::nullopt;
    r.Vg = *vg;
    const double rb2 = res18 * s10;
    if (!cabeEnCuatro(rb2)) return std::nullopt;
    r.Rb2 = plat::Redondear4(rb2);
    if (!std::isfinite(r.EsNecesaria) || !todosCabenEnCuatro({v.ERL, v.Eq, r.RLmostrada, r.RLac})) return std::nullopt;
    v.EsNecesaria = r.EsNecesaria;
    v.RLac = r.RLac;
    v.Vg = r.Vg;
    v.S = s10;
    v.Rb2 = r.Rb2;
    return r;
}

// ---------------------------------------------------------------------------
// Step 18

std::optional<double> aceptarRb2(Valores& v, double valor16) {
    if (!cabeEnCuatro(valor16)) return std::nullopt;
    v.Rb2 = plat::Redondear4(valor16);
    return v.Rb2;
}

std::optional<SalidaRb2> salirRb2(Valores& v, double valor16, double res18, double beta2, double vbe7) {
    SalidaRb2 s;
    s.reemplazado = valor16 < 0.00001;
    const double rb2 = s.reemplazado ? res18 * v.S : valor16;
    if (!cabeEnCuatro(rb2)) return std::nullopt;
    s.Rb2 = plat::Redondear4(rb2);
    // Brings everything to ohm. Beta 20 and Res 13.75 kohm give 275000 ohm; with Rb2 137.5 kohm,
    // Req = 137500 x 275000 / 412500 = 91666.7 ohm.
    const double betaRes = beta2 * res18 * 1000;
    const auto req = dividir(betaRes * s.Rb2 * 1000, s.Rb2 * 1000 + betaRes);
    if (!req) return std::nullopt;
    // Takes the drop across Rb1 from the stored ERL and Eq: 1 + 11 - 0.6 = 11.4 V. Then Rb1 =
    // 91666.7 x 11.4 / (1.375 + 0.6) = 529114 ohm, range-tested as 529.114 kohm.
    const double vrb1 = v.ERL + v.Eq - vbe7;
    const auto rb1 = dividir(*req * vrb1, v.ERes + vbe7);
    if (!rb1 || !std::isfinite(vrb1) || !cabeEnCuatro(*rb1 / 1000)) return std::nullopt;
    s.Rb1 = *rb1;
    v.Rb2 = s.Rb2;
    v.Beta = beta2;
    v.Vbe = vbe7;
    v.Req = *req;
    v.VRb1 = vrb1;
    v.Rb1 = s.Rb1;
    return s;
}

// ---------------------------------------------------------------------------
// Step 19

std::optional<double> capacitorEntrada(double fo, double zin) { return dividir(1, 6.28 * fo * zin); }

std::optional<double> capacitorSalida(double fo, double rlw) { return dividir(1, 6.28 * fo * 0.1 * rlw * 1000); }

std::optional<double> entrarRb1(Valores& v, double res18, double rb2_16) {
    if (!cabeEnCuatro(rb2_16)) return std::nullopt;
    // Rounds Rb2 the way aceptarRb2 holds it before dividing: 137.5 / 13.75 gives S 10. A Res of 0
    // makes dividir fail, and the working S stays.
    const auto s = dividir(plat::Redondear4(rb2_16), res18);
    if (!s) return std::nullopt;
    v.S = *s;
    return s;
}

std::optional<AceptarRb1> aceptarRb1(Valores& v, double valor17, double rb2_16, double fo12, double rlw9) {
    AceptarRb1 a;
    a.reemplazado = valor17 < 0.0000001;
    a.Rb1 = a.reemplazado ? v.Rb1 / 1000 : valor17;
    // Zin is r'e from salirRes, and C1 has no 0.1 factor. For fo 20 Hz and 250 ohm, C1 is 1 /
    // 31400 F = 31.8471 microfarad; C2 with RLw 10 is 1 / 125600 F = 7.9618 microfarad.
    a.Zin = v.re;
    const auto cin = capacitorEntrada(fo12, v.re);
    const auto cout = capacitorSalida(fo12, rlw9);
    if (!cin || !cout || !cabeEnCuatro(rb2_16)) return std::nullopt;
    a.CinMicro = *cin * 1000000;
    a.CoutMicro = *cout * 1000000;
    if (!todosCabenEnCuatro({a.Rb1, a.CinMicro, a.CoutMicro}) || !std::isfinite(a.Zin)) return std::nullopt;
    v.Rb1Preset = a.Rb1;
    v.Rb2 = plat::Redondear4(rb2_16);
    v.Zin = a.Zin;
    v.Fo = fo12;
    v.Cin = *cin;
    v.RLw = rlw9;
    v.Cout = *cout;
    return a;
}

std::optional<Obtenida> corrienteObtenida(double es, double rb1, double rb2, double res, double qicN, double beta) {
    Obtenida o;
    o.ERes = (qicN / 1000) * (res * 1000);
    o.VRb1 = es - (o.ERes + 0.6);
    // Rb1 and Rb2 go from kohm to ohm, so both currents are in amperes and Ib x Beta x 1000 is in
    // mA. Example: Es 18 with the earlier figures gives IRb1 30.29 µA, IRb2 14.36 µA, Ic 0.3185
    // mA.
    const auto irb1 = dividir(o.VRb1, rb1 * 1000);
    const auto irb2 = dividir(o.ERes + 0.6, rb2 * 1000);
    if (!irb1 || !irb2) return std::nullopt;
    o.IRb1 = *irb1;
    o.IRb2 = *irb2;
    o.Ib = o.IRb1 - o.IRb2;
    o.Ic = o.Ib * beta * 1000;
    if (!todosFinitos({o.ERes, o.VRb1, o.Ib}) || !cabeEnCuatro(o.Ic)) return std::nullopt;
    return o;
}

bool fueraDeTolerancia(double ic, double qicN) { return ic > qicN + 0.1 * qicN || ic < qicN - 0.1 * qicN; }

std::optional<SalidaRb1> salirRb1(const Valores& v, double es20, double rb1_17, double rb2_16, double res18,
                                  double qic8, double beta2) {
    SalidaRb1 s;
    // Uses the same threshold and replacement as aceptarRb1 but stores nothing; v is read only for
    // the computed Rb1.
    s.reemplazado = rb1_17 < 0.0000001;
    s.Rb1 = s.reemplazado ? v.Rb1 / 1000 : rb1_17;
    const auto o = corrienteObtenida(es20, s.Rb1, rb2_16, res18, qic8, beta2);
    if (!o) return std::nullopt;
    s.obtenida = *o;
    s.fuera = fueraDeTolerancia(o->Ic, qic8);
    return s;
}

// ---------------------------------------------------------------------------
// Analysis sheet and comparison

namespace {

// A power in watts as the sheet shows it, in microwatts.
std::optional<double> micro(std::optional<double> w) {
    if (!w || !cabeEnCuatro(*w * 1000000)) return std::nullopt;
    return *w * 1000000;
}

// (((Eopp / 2) x 0.707) / Vg)^2 / z: the generator's power into z ohm.
std::optional<double> potenciaGenerador(const Valores& v, double z) {
    // Computes Ein from the working Eopp and Vg, squared over z ohm. For example, Eopp 10, Vg 20
    // and z 250 give 0.17675² / 250 = 124.96 microwatt.
    const auto ein = dividir(v.Eopp / 2 * 0.707, v.Vg);
    if (!ein) return std::nullopt;
    return dividir(*ein * *ein, z);
}

} // namespace

Analisis analizar(Valores& v) {
    Analisis a;
    const double eo = v.Eopp / 2 * 0.707;
    const auto pout = dividir(eo * eo, v.RLw * 1000);
    const auto pgen = potenciaGenerador(v, v.re);
    a.PoutMicro = micro(pout);
    a.PgenBCMicro = micro(pgen);
    if (a.PoutMicro) v.Pout = *pout;
    if (a.PgenBCMicro) v.PgenBC = *pgen;
    a.recortada = 2 * v.ERL < v.Eopp;
    return a;
}

Comparacion comparar(Valores& v, double res18) {
    Comparacion c;
    const double betaRe = v.Beta * v.re;
    if (std::isfinite(betaRe)) c.ZinEC = plat::Fix(betaRe);
    // The input now sees Beta x r'e; each capacitor serves a tenth of its
    // resistance as reactance at fo.
    const auto cin = dividir(1, 6.28 * v.Fo * 0.1 * v.Beta * v.re);
    const auto cout = capacitorSalida(v.Fo, v.RLw);
    // Converts the Res box from kohm to ohm: fo 20 and Res 13.75 give 1 / 172700 F, 5.7904
    // microfarad.
    const auto ce = dividir(1, 6.28 * v.Fo * 0.1 * res18 * 1000);
    const auto pgen = potenciaGenerador(v, betaRe);
    c.CinMicro = micro(cin);
    c.CoutMicro = micro(cout);
    c.CeMicro = micro(ce);
    c.PgenECMicro = micro(pgen);
    if (c.CinMicro) v.Cin = *cin;
    if (c.CoutMicro) v.Cout = *cout;
    if (c.CeMicro) v.Ce = *ce;
    if (c.PgenECMicro) v.PgenEC = *pgen;
    return c;
}

Retorno volver(Valores& v) {
    Retorno r;
    // Reads the Zin stored by aceptarRb1, so Cin gets back the common-base C1 that comparar had
    // replaced.
    const auto cin = capacitorEntrada(v.Fo, v.Zin);
    const auto cout = capacitorSalida(v.Fo, v.RLw);
    r.CinMicro = micro(cin);
    r.CoutMicro = micro(cout);
    if (r.CinMicro) v.Cin = *cin;
    if (r.CoutMicro) v.Cout = *cout;
    return r;
}

} // namespace form4
