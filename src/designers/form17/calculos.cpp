/*
 * Holds the formulas, analysis sheet, reopen logic and per-box steps of an emitter-follower style
 * amplifier designer. The public entry points are entrar (focus arrives), aceptar (Enter pressed),
 * salir (focus leaves), clic, and sobre (mouse over). They read boxes from a Superficie, keep
 * intermediate results in a shared Valores, and write proposals, captions and notes back to the
 * window. Later steps read values that earlier steps left in Valores, for example Eq set by
 * tomarRes or aceptarText5 and read by salirText15. The order of the steps therefore matters, and
 * aceptar enforces it by enabling the next box and disabling the previous one. A value that cannot
 * be worked out goes through falla, which shows a message and moves focus to the box to blame.
 */
#include "designers/form17/calculos.h"

#include "designers/form17/textos.h"
#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <cmath>

namespace form17 {

namespace {

using C = Control;

using disenos::finito;

// A value the step cannot work out: our message, and the focus goes to the
// box that must change (enabled and shown first so that it can take it).
void falla(Superficie& s, C culpable) { disenos::falla(s, mensajes::NoCalculable, culpable, true); }

// Two spaces precede "Volts". This caption is written to Label20 by both tomarRes and
// entrarText16.
QString eresTexto(double eres) { return QStringLiteral("ERes= ") + plat::Cuatro(eres) + QStringLiteral("  Volts"); }

// Writes the box's hint from the control table into the SSPanel2 strip.
void ponerPista(Superficie& s, C caja) { disenos::ponerPista(s, tabla(), caja, C::SSPanel2); }

// Applies the fixed clamp of a box and writes the box as the clamp says.
disenos::Recorte recortarCaja(Superficie& s, C caja) { return disenos::recortarCaja(s, tabla(), caja); }

} // namespace

// ---------------------------------------------------------------------------
// Formulas

std::optional<double> qicPropuesta(double eopp, double rlw) {
    // A zero load would divide by zero. Otherwise the proposal is Eopp / (2·RLw) with a floor of
    // 0.5. For example, Eopp 1 and RLw 2 give 0.25, which is raised to 0.5.
    if (rlw == 0) return std::nullopt;
    auto q = finito(eopp / (2 * rlw));
    if (!q) return std::nullopt;
    return *q < 0.5 ? 0.5 : *q;
}

// Half of Eopp is the peak, times 0.707 gives RMS, and dividing by the gain Vg gives the input.
// For example, Eopp 2 and Vg 1 give 0.707.
std::optional<double> einDeEopp(double eopp, double vg) {
    if (vg == 0) return std::nullopt;
    return finito(eopp / 2 * 0.707 / vg);
}

// Approximate inverse of einDeEopp: Ein 0.707 gives about 1.994, not exactly 2, because 1.41 and
// 0.707 are rounded constants.
std::optional<double> eoppDeEin(double ein) { return finito(2 * 1.41 * ein); }

// Product over sum. A zero or infinite sum gives nullopt instead of a division by zero. For
// example, 20 and 1 give 20/21 ≈ 0.952.
std::optional<double> paralelo(double a, double b) {
    const double den = a + b;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    return finito(a * b / den);
}

// Sums the conductances of Rb1, Rb2 and β·RLac and inverts the total. Any zero resistance is
// rejected before its reciprocal is taken.
std::optional<double> impedanciaEntrada(double rb1, double rb2, double betaRlac) {
    if (rb1 == 0 || rb2 == 0 || betaRlac == 0) return std::nullopt;
    const double g = 1 / rb1 + 1 / rb2 + 1 / betaRlac;
    if (g == 0 || !std::isfinite(g)) return std::nullopt;
    return finito(1 / g);
}

// Returns the capacitance whose reactance at fo is one tenth of the impedance: 1 /
// (6.28·fo·0.1·Z). Callers multiply the result by 1000 before showing it in "mF".
std::optional<double> capacitor(double fo, double zKohm) {
    const double den = 6.28 * fo * 0.1 * zKohm;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    return finito(1 / den);
}

// Rb1 = (Eq − Vbe)·Rp / (ERes + Vbe). The denominator is the base voltage, and a zero base voltage
// gives nullopt.
std::optional<double> rb1Divisor(double eqMenosVbe, double rp, double eres, double vbe) {
    const double den = eres + vbe;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    return finito(eqMenosVbe * rp / den);
}

// Supply = Eopp + 1 + ERes, with a floor of 4. For example, Eopp 1 and ERes 1 give 3, which is
// raised to 4.
std::optional<double> fuentePropuesta(double eopp, double eres) {
    auto p = finito(eopp + 1 + eres);
    if (!p) return std::nullopt;
    return *p < 4 ? 4.0 : *p;
}

// Resistances in K are multiplied by 1000 to get ohms. Base current is the current through Rb1
// minus the current through Rb2 at the base voltage ERes + Vbe. Ic is Ib·β converted to mA. For
// example, Eq 2, Vbe 0.6, ERes 1, Rb1 10, Rb2 20 and β 100 give IRb1 0.00014, IRb2 0.00008, Ib
// 0.00006 and Ic 6 mA.
std::optional<Obtenida> corrienteObtenida(double eq, double vbe, double eres, double rb1, double rb2, double beta) {
    Obtenida o;
    o.ERb1 = eq - vbe;
    const double d1 = rb1 * 1000, d2 = rb2 * 1000;
    if (d1 == 0 || d2 == 0 || !std::isfinite(d1) || !std::isfinite(d2)) return std::nullopt;
    o.IRb1 = o.ERb1 / d1;
    o.IRb2 = (eres + vbe) / d2;
    o.Ib = o.IRb1 - o.IRb2;
    o.Ic = o.Ib * beta * 1000;
    for (double x : {o.ERb1, o.IRb1, o.IRb2, o.Ib, o.Ic})
        if (!std::isfinite(x)) return std::nullopt;
    return o;
}

// Tolerance band of ±10%: with QIc 10, any Ic from 9 to 11 passes.
bool fueraDeTolerancia(double ic, double qic) { return ic > 1.1 * qic || ic < 0.9 * qic; }

// The quiescent current may use at most 40% of the transistor's Ic max.
bool superaIcMax(double qic, double icMax) { return qic > 0.4 * icMax; }

// ---------------------------------------------------------------------------
// Analysis sheet

Analisis analizar(double rb1, double rb2, double beta, double res, double rlw, double rg, double eopp,
                  bool ingles) {
    // The checks run in order, and each failure records the box to blame and returns at once.
    // valido is set true only at the very end, so a result that returned early keeps whatever RLac
    // or Zin it had already reached.
    Analisis a;
    auto rlac = paralelo(res, rlw);
    if (!rlac || *rlac == 0) {
        a.culpable = C::Text15;
        return a;
    }
    a.RLac = *rlac;
    if (rb1 == 0 || !std::isfinite(rb1)) {
        a.culpable = C::Text17;
        return a;
    }
    const auto zin = impedanciaEntrada(rb1, rb2, beta * a.RLac);
    if (!zin || *zin == 0) {
        a.culpable = C::Text16;
        return a;
    }
    a.Zin = *zin;
    if (rg == 0 || !std::isfinite(rg)) {
        a.culpable = C::Text4;
        return a;
    }
    // Eo is the RMS of half the peak-to-peak swing. Each power is Eo² over a resistance in K·1000,
    // in watts, and is range-checked in microwatts.
    const double eo = (eopp / 2) * 0.707;
    const double eo2 = eo * eo;
    const double po = eo2 / (a.RLac * 1000);
    const double pin = eo2 / (a.Zin * 1000);
    const double pg = eo2 / (rg * 1000);
    for (double p : {po, pin, pg}) {
        if (!std::isfinite(p) || !cuatroEnRango(p * 1000000)) {
            a.culpable = C::Text13;
            return a;
        }
    }
    a.Eo = eo;
    a.Po = po;
    a.Pin = pin;
    a.Pg = pg;
    auto uW = [](double w) { return plat::Cuatro(w * 1000000); };
    namespace hoja = disenos::comun::analisis;
    // Both sides are scaled by 1000, so this is simply Zin > Rg. It chooses which of the two sheet
    // texts Label1 receives.
    a.zinMayorQueRg = a.Zin * 1000 > rg * 1000;
    a.label1 = a.zinMayorQueRg ? hoja::zinAlta(uW(a.Po), ingles) : hoja::zinBaja(uW(a.Po), uW(a.Pg), uW(a.Pin), ingles);
    a.valido = true;
    return a;
}

// rlwDiseno keeps the RLw the design was built with, and the analysis runs on that value. Only
// afterwards is v.RLw replaced by the box value. A failed analysis leaves RLac or Zin at 0, so the
// stored values are then kept.
Analisis analizar(Valores& v, const Superficie& s) {
    v.Rb2 = plat::Redondear4(s.valor(C::Text16));
    v.Beta = s.valor(C::Text2);
    v.Res = s.valor(C::Text15);
    const double rlwDiseno = v.RLw;
    const double rg = s.valor(C::Text4);
    const double eopp = s.valor(C::Text13);
    Analisis a = analizar(s.valor(C::Text17), v.Rb2, v.Beta, v.Res, rlwDiseno, rg, eopp, plat::IdiomaIngles);
    if (a.RLac != 0) v.RLac = a.RLac;
    if (a.Zin != 0) v.Zin = a.Zin;
    v.Rg = rg;
    v.Eopp = eopp;
    v.RLw = s.valor(C::Text9);
    return a;
}

// ---------------------------------------------------------------------------
// A reopened design

void restaurar(Valores& v, const Superficie& s) {
    using V = Valores;
    // Clears every field first, so nothing from a previous design survives into the values read
    // back from the boxes.
    v = Valores{};
    disenos::leerDeCajas(v, s, {{&V::Fo, C::Text12}, {&V::EcMax, C::Text5}, {&V::IcMax, C::Text6}, {&V::Vbe, C::Text7},
                                {&V::Beta, C::Text2}, {&V::Rg, C::Text4}, {&V::RLw, C::Text9}, {&V::Eopp, C::Text13},
                                {&V::QIc, C::Text8}, {&V::S, C::Text10}, {&V::Vg, C::Text11}, {&V::Ein, C::Text14},
                                {&V::Res, C::Text15}});
    // ERes is derived rather than read from a box, and it becomes 0 when Res·QIc is not finite.
    v.ERes = finito(v.Res * v.QIc).value_or(0);
    // Eq is the emitter resistor step's Eopp + 1 while the supply is the one
    // that step proposed (ERes + Eq, as the supply box shows it); a supply
    // the student typed gives Eq = Es - ERes, as the supply step works it out.
    v.Eq = v.Eopp + 1;
    // Example: with Eopp 1, Eq is 2, and with ERes 1 an empty supply box gives Es 3. A typed
    // supply of 5 differs from 3 after rounding, so Eq becomes 5 − 1 = 4.
    if (s.texto(C::Text20).trimmed().isEmpty()) {
        v.Es = v.Eq + v.ERes;
    } else {
        v.Es = s.valor(C::Text20);
        if (plat::Redondear4(v.ERes + v.Eq) != plat::Redondear4(v.Es)) v.Eq = v.Es - v.ERes;
    }
    // The remaining chain is rebuilt the way salirText16 and aceptarText17 compute it. Each failed
    // formula leaves its field at 0.
    v.RLac = paralelo(v.Res, v.RLw).value_or(0);
    v.Rb2 = plat::Redondear4(s.valor(C::Text16));
    v.Rp = paralelo(v.Rb2, v.Beta * v.Res).value_or(0);
    v.EqMenosVbe = v.Eq - v.Vbe;
    v.Rb1 = rb1Divisor(v.EqMenosVbe, v.Rp, v.ERes, v.Vbe).value_or(0);
    v.Zin = impedanciaEntrada(s.valor(C::Text17), v.Rb2, v.Beta * v.RLac).value_or(0);
}

// ---------------------------------------------------------------------------
// Steps

namespace {

// First step of the design: only the bare schematic picture is shown, with its part captions.
// Leading newlines and spaces place each caption over its part.
void entrarText12(Superficie& s) {
    s.mostrar(C::Picture3, true);
    s.mostrar(C::Picture1, false);
    s.mostrar(C::Picture2, false);
    const QString lf = QStringLiteral("\n");
    s.mostrar(C::Label20, true);
    s.ponerTexto(C::Label20, QStringLiteral("  Res"));
    s.mostrar(C::Label21, true);
    s.ponerTexto(C::Label21, lf + lf + QStringLiteral("                   Rb2"));
    s.mostrar(C::Label24, true);
    s.ponerTexto(C::Label24, lf + lf + QStringLiteral("                       Rb1"));
    s.mostrar(C::Label23, true);
    s.ponerTexto(C::Label23, lf + QStringLiteral("    T1"));
    s.mostrar(C::Label30, true);
    s.ponerTexto(C::Label30, lf + QStringLiteral("RLw"));
    s.mostrar(C::Label19, true);
    s.mostrar(C::SSPanel2, true);
    ponerPista(s, C::Text12);
}

// Vg comes from Text11, which salir on Text13 sets to "1". A zero gain fails and blames the Eopp
// box.
void entrarText14(Valores& v, Superficie& s) {
    ponerPista(s, C::Text14);
    v.Eopp = s.valor(C::Text13);
    const double vg = s.valor(C::Text11);
    auto ein = einDeEopp(v.Eopp, vg);
    if (!ein) return falla(s, C::Text13);
    s.ponerTexto(C::Text14, plat::Texto(*ein));
}

// If the proposal exceeds 40% of Ic max, Text8 is locked and focus goes back to the Ic max box for
// a larger value.
void entrarText8(Valores& v, Superficie& s) {
    s.ponerTexto(C::Label19, notas::QIc());
    ponerPista(s, C::Text8);
    auto q = qicPropuesta(v.Eopp, v.RLw);
    // nullopt comes from either a zero load or a non-finite ratio, so the load box is blamed only
    // in the first case.
    if (!q) return falla(s, v.RLw == 0 ? C::Text9 : C::Text13);
    v.QIc = *q;
    s.ponerTexto(C::Text8, plat::Texto(v.QIc) + QStringLiteral(" mA"));
    v.IcMax = s.valor(C::Text6);
    if (superaIcMax(v.QIc, v.IcMax)) {
        s.mensaje(mensajes::IcMaxSuperada);
        s.habilitar(C::Text6, true);
        s.habilitar(C::Text8, false);
        s.foco(C::Text6);
    }
}

// Res as twenty times RLw, then ERes and Es from it, with their notes; the
// Res box shows the proposal first when `proponer`.
void tomarRes(Valores& v, Superficie& s, bool proponer) {
    // Example: RLw 1 gives Res 20 K. With QIc 0.5, ERes is 10, and with Eopp 1, Eq is 2 and Es is
    // 12. Eopp is re-read from its box first, so Eq follows any edit made there.
    auto res = finito(20 * v.RLw);
    if (!res) return falla(s, C::Text9);
    v.Res = *res;
    if (proponer) s.ponerTexto(C::Text15, plat::Texto(v.Res) + QStringLiteral(" K"));
    v.Eopp = s.valor(C::Text13);
    v.Eq = v.Eopp + 1;
    auto eres = finito(v.Res * v.QIc);
    auto es = eres ? finito(v.Eq + *eres) : std::nullopt;
    if (!es) return falla(s, C::Text15);
    v.ERes = *eres;
    v.Es = *es;
    s.mostrar(C::Label19, true);
    s.ponerTexto(C::Label19, notas::ERes());
    s.ponerTexto(C::Label20, eresTexto(v.ERes));
}

// RLw is refreshed from its box before the proposal, because tomarRes derives Res from v.RLw.
void entrarText15(Valores& v, Superficie& s) {
    s.ponerTexto(C::SSPanel2, notas::PistaRes());
    v.RLw = s.valor(C::Text9);
    tomarRes(v, s, true);
}

// Rb2 is Res times the stability factor S, rounded to four places. For example, Res 20 and S 10
// give 200.
void entrarText16(Valores& v, Superficie& s) {
    v.Res = s.valor(C::Text15);
    v.QIc = s.valor(C::Text8);
    v.S = s.valor(C::Text10);
    auto eres = finito(v.Res * v.QIc);
    auto rb2 = finito(v.Res * v.S);
    if (!eres || !rb2 || !cuatroEnRango(*rb2)) return falla(s, C::Text16);
    v.ERes = *eres;
    v.Rb2 = plat::Redondear4(*rb2);
    s.ponerTexto(C::Text16, plat::Cuatro(v.Rb2));
    s.ponerTexto(C::Label20, eresTexto(v.ERes));
    s.ponerTexto(C::SSPanel2, notas::FormulaRb2());
}

// Recomputes S as Rb2/Res from the accepted Rb2. It also opens the analysis sheet and re-enables
// the Rg box. Accepting that box while Rb1 is enabled returns focus here.
void entrarText17(Valores& v, Superficie& s) {
    v.Rb2 = plat::Redondear4(s.valor(C::Text16));
    if (v.Res == 0) return falla(s, C::Text15);
    auto factor = finito(v.Rb2 / v.Res);
    if (!factor) return falla(s, C::Text15);
    s.ponerTexto(C::Text10, plat::Cuatro(*factor));
    s.cargarHojaAnalisis();
    s.habilitar(C::Text4, true);
    s.ponerTexto(C::SSPanel2, notas::PistaRb1());
    s.ponerTexto(C::Label19, notas::AnalisisQic());
}

// The proposal uses the ERes already in Valores from the emitter resistor steps.
void entrarText20(Valores& v, Superficie& s) {
    s.ponerTexto(C::SSPanel2, notas::PistaFuente());
    s.ponerTexto(C::Label19, notas::Fuente());
    v.Eopp = s.valor(C::Text13);
    auto es = fuentePropuesta(v.Eopp, v.ERes);
    if (!es) return falla(s, C::Text20);
    s.ponerTexto(C::Text20, plat::Texto(*es));
}

// Enter in the Ec max box: Eopp + 1 must not exceed it.
void aceptarText5(Valores& v, Superficie& s) {
    // Eq is recomputed from the current Eopp. A value below the table minimum has its box
    // rewritten with the table's replacement text. When Eq exceeds Ec max the student stays in the
    // box, and the chain does not advance.
    v.Eq = v.Eopp + 1;
    v.EcMax = s.valor(C::Text5);
    const disenos::Limite& ecMax = *tabla().limite(C::Text5);
    if (v.EcMax < ecMax.minimo) s.ponerTexto(C::Text5, plat::Texto(ecMax.reemplazo));
    if (v.Eq > v.EcMax) {
        s.mensaje(mensajes::EoppSuperaEcMax);
        return;
    }
    s.habilitar(C::Text6, true);
    s.foco(C::Text6);
    s.habilitar(C::Text12, false);
}

// Enter in the supply box.
void aceptarText20(Valores& v, Superficie& s) {
    // The clamp is applied to the supply box before Es is read, so Es is the clamped value. A
    // supply that puts Eq above Ec max sends the student back to the Ec max box.
    v.QIc = s.valor(C::Text8);
    disenos::Recorte r = recortarCaja(s, C::Text20);
    (void)r;
    v.Es = s.valor(C::Text20);
    v.Eq = v.Es - v.ERes;
    v.EcMax = s.valor(C::Text5);
    if (v.Eq > v.EcMax) {
        s.mensaje(mensajes::EcMaxSuperadaFuente);
        s.habilitar(C::Text5, true);
        s.foco(C::Text5);
        return;
    }
    s.habilitar(C::Text15, false);
    s.habilitar(C::Text16, true);
    s.foco(C::Text16);
    v.Res = s.valor(C::Text15);
    auto rlac = paralelo(v.Res, v.RLw);
    if (!rlac || *rlac == 0) return falla(s, v.RLw == 0 ? C::Text9 : C::Text15);
    v.RLac = *rlac;
    // Unlike qicPropuesta, this recomputation has no 0.5 floor.
    auto q = finito(v.Eopp / (2 * v.RLac));
    if (!q) return falla(s, C::Text15);
    v.QIc = *q;
    // The current is written and then read back, so v.QIc matches the formatted text shown in the
    // box.
    s.ponerTexto(C::Text8, plat::Texto(v.QIc) + QStringLiteral(" mA"));
    v.QIc = s.valor(C::Text8);
    auto eres = finito(v.Res * v.QIc);
    if (!eres) return falla(s, C::Text15);
    v.ERes = *eres;
    v.Eq = v.Es - v.ERes;
    // With less than 1 V left for Eq the supply is too low. The message points to the supply box,
    // but the values computed above stay.
    if (v.Eq < 1) {
        s.mensaje(mensajes::FuenteInsuficiente);
        s.foco(C::Text20);
    }
}

// Enter in the Rb1 (preset) box: impedances, capacitors and the collector
// current the preset gives.
void aceptarText17(Valores& v, Superficie& s) {
    // The current checked here is the one shown in Text18, which an earlier Enter on this box
    // filled with the obtained Ic.
    v.IcMax = s.valor(C::Text6);
    v.QIc = s.valor(C::Text18);
    if (superaIcMax(v.QIc, v.IcMax)) {
        s.mensaje(mensajes::IcMaxSuperada);
        s.habilitar(C::Text6, true);
        s.habilitar(C::Text18, false);
        s.foco(C::Text6);
        return;
    }
    s.ponerTexto(C::SSPanel2, notas::Semaforo());
    s.mostrar(C::Label32, true);

    // A box below 0.001 counts as empty, and the divisor formula supplies Rb1.
    double x = s.valor(C::Text17);
    if (x < 0.001) {
        auto calc = rb1Divisor(v.EqMenosVbe, v.Rp, v.ERes, v.Vbe);
        if (!calc) return falla(s, C::Text17);
        x = *calc;
    }
    if (x == 0) return falla(s, C::Text17);
    s.ponerTexto(C::Text17, plat::Texto(x));
    s.ponerTexto(C::Label24, QStringLiteral("Rb1 = ") + plat::Texto(x) + QStringLiteral(" Kohm"));

    v.Rb2 = plat::Redondear4(s.valor(C::Text16));
    v.Beta = s.valor(C::Text2);
    auto rlac = paralelo(v.Res, v.RLw);
    if (!rlac) return falla(s, C::Text9);
    v.RLac = *rlac;
    auto zin = impedanciaEntrada(x, v.Rb2, v.Beta * v.RLac);
    if (!zin) return falla(s, C::Text16);
    v.Zin = *zin;

    v.Fo = s.valor(C::Text12);
    // The input capacitor is sized on Zin and the output capacitor on RLw. When fo is zero, the
    // frequency box is blamed instead of the impedance.
    auto c1 = capacitor(v.Fo, v.Zin);
    if (!c1 || !cuatroEnRango(*c1 * 1000)) return falla(s, v.Fo == 0 ? C::Text12 : C::Text16);
    v.RLw = s.valor(C::Text9);
    auto c3 = capacitor(v.Fo, v.RLw);
    if (!c3 || !cuatroEnRango(*c3 * 1000)) return falla(s, v.Fo == 0 ? C::Text12 : C::Text9);

    s.mostrar(C::Label25, true);
    s.ponerTexto(C::Label25, QStringLiteral("Zin = ") + plat::TextoEntero(v.Zin) + QStringLiteral(" K"));
    s.ponerTexto(C::Label26, plat::Cuatro(*c1 * 1000) + QStringLiteral(" mF"));
    s.ponerTexto(C::Label28, plat::Cuatro(*c3 * 1000) + QStringLiteral(" mF"));

    s.mostrar(C::Picture3, false);
    s.mostrar(C::Picture2, true);

    v.Es = s.valor(C::Text20);
    v.QIc = s.valor(C::Text8);
    // QIc in mA over 1000 gives amperes, and Res in K times 1000 gives ohms. The product equals
    // Res·QIc in volts.
    auto eres = finito((v.QIc / 1000) * (v.Res * 1000));
    if (!eres) return falla(s, C::Text15);
    v.ERes = *eres;
    v.Vbe = s.valor(C::Text7);
    const double erb1 = v.Eq - v.Vbe;
    s.ponerTexto(C::Label22, QStringLiteral("ERb1= ") + plat::Cuatro(erb1) + QStringLiteral(" Volts"));

    // The Ic actually produced by this Rb1 is shown and compared with QIc. Outside ±10%, focus
    // stays on Rb1 so the student can adjust it.
    auto ob = corrienteObtenida(v.Eq, v.Vbe, v.ERes, x, v.Rb2, v.Beta);
    if (!ob || !cuatroEnRango(ob->Ic)) return falla(s, C::Text17);
    s.mostrar(C::Text18, true);
    s.ponerTexto(C::Text18, plat::Cuatro(ob->Ic) + QStringLiteral(" mA"));
    if (fueraDeTolerancia(ob->Ic, v.QIc)) {
        s.mensaje(mensajes::AjusteRb1);
        s.foco(C::Text17);
    }
}

// Leaving the emitter resistor box. From the Eq caption on, an action that
// cannot be carried out sends the student to the supply box and the step
// goes on with the next action; the failed action changes nothing.
void salirText15(Valores& v, Superficie& s) {
    // Res is read back after the clamp. The Eq and Es used below are the ones the Res proposal
    // step (tomarRes) left in Valores.
    disenos::Recorte r = recortarCaja(s, C::Text15);
    v.Res = r.valor;
    s.mostrar(C::Text16, true);
    s.mostrar(C::Label22, true);
    s.mostrar(C::Label23, true);
    v.Eopp = s.valor(C::Text13);
    v.QIc = s.valor(C::Text8);
    v.Res = s.valor(C::Text15);

    // Each failed action below calls this and then carries on. The field it would have set keeps
    // its previous value.
    auto recuperar = [&s] {
        s.habilitar(C::Text15, false);
        s.habilitar(C::Text20, true);
        s.foco(C::Text20);
    };

    // cuatroEnRango yields the four-place text only when the value is in range.
    if (auto t = cuatroEnRango(v.Eq))
        s.ponerTexto(C::Label23, QStringLiteral("Eq =") + *t + QStringLiteral(" Volts"));
    else
        recuperar();

    // An Eq above Ec max stops the step before any recomputation and sends the student to the Ec
    // max box.
    v.EcMax = s.valor(C::Text5);
    if (v.Eq > v.EcMax) {
        s.mensaje(mensajes::EcMaxSuperadaRes);
        s.habilitar(C::Text5, true);
        s.foco(C::Text5);
        return;
    }

    if (auto t = cuatroEnRango(v.Es))
        s.ponerTexto(C::Text20, *t + QStringLiteral(" V"));
    else
        recuperar();

    // Signal load, quiescent current and supply from the accepted Res.
    auto computo = [&] {
        v.Res = s.valor(C::Text15);
        if (auto rlac = paralelo(v.Res, v.RLw))
            v.RLac = *rlac;
        else
            recuperar();
        if (auto q = v.RLac != 0 ? finito(v.Eopp / (2 * v.RLac)) : std::nullopt)
            v.QIc = *q;
        else
            recuperar();
        s.ponerTexto(C::Text8, plat::Texto(v.QIc) + QStringLiteral(" mA"));
        v.QIc = s.valor(C::Text8);
        if (auto e = finito(v.Res * v.QIc))
            v.ERes = *e;
        else
            recuperar();
        if (auto e = finito(v.ERes + v.Eq))
            v.Es = *e;
        else
            recuperar();
        if (auto t = cuatroEnRango(v.Es))
            s.ponerTexto(C::Text20, *t);
        else
            recuperar();
    };

    // Below 3 V for Eq the student is asked. Yes continues to the Rb2 box and shows ERes; No sends
    // focus to the supply box. All three branches run the same computation.
    if (v.Eq < 3) {
        if (s.mensaje(mensajes::PreguntaMenor3V) == plat::vbYes) {
            s.mostrar(C::Text16, true);
            s.habilitar(C::Text16, true);
            s.foco(C::Text16);
            computo();
            if (auto t = cuatroEnRango(v.ERes))
                s.ponerTexto(C::Label20, QStringLiteral("ERes= ") + *t + QStringLiteral("  Volts"));
            else
                recuperar();
            s.ponerTexto(C::SSPanel2, notas::FormulaRb2Res());
        } else {
            s.habilitar(C::Text20, true);
            s.foco(C::Text20);
            computo();
        }
    } else {
        computo();
    }

    v.S = s.valor(C::Text10);
    v.RLw = s.valor(C::Text9);
    // Rb2 = Res·S again, now using the S and Res from the boxes.
    if (auto rb2 = finito(v.Res * v.S))
        v.Rb2 = plat::Redondear4(*rb2);
    else
        recuperar();
    s.mostrar(C::Label21, true);
    s.ponerTexto(C::Label21, QStringLiteral("Rb2 =") + plat::Texto(v.Rb2) + QStringLiteral(" Kohm\n") +
                                 notas::ValorComercial());
    if (auto t = cuatroEnRango(v.Rb2))
        s.ponerTexto(C::Text16, *t);
    else
        recuperar();
}

// Leaving the Rb2 box: the proposed Rb1 from the base divider.
void salirText16(Valores& v, Superficie& s) {
    // An Rb2 box below 0.00001 counts as empty, and the S·Res proposal fills both the box and its
    // caption.
    double x = s.valor(C::Text16);
    if (x < 0.00001) {
        auto calc = finito(v.S * v.Res);
        if (!calc) return falla(s, C::Text16);
        x = *calc;
        s.ponerTexto(C::Label21, QStringLiteral("Rb2 =") + plat::Cuatro(x) + QStringLiteral(" Kohm"));
        s.ponerTexto(C::Text16, plat::Texto(x));
    }
    s.mostrar(C::Label21, true);
    v.Rb2 = plat::Redondear4(s.valor(C::Text16));
    s.ponerTexto(C::Label21, QStringLiteral("      Rb2 = ") + plat::Texto(v.Rb2) + QStringLiteral(" K"));
    s.mostrar(C::Label24, true);

    v.Beta = s.valor(C::Text2);
    v.Res = s.valor(C::Text15);
    // Example: Rb2 200, β 100 and Res 20 give Rp = 200 ∥ 2000 ≈ 181.8. With Eq 2, Vbe 0.6 and ERes
    // 1, Rb1 = 1.4·181.8/1.6 ≈ 159.1.
    auto rp = paralelo(v.Rb2, v.Beta * v.Res);
    if (!rp) return falla(s, C::Text16);
    v.Rp = *rp;
    v.Vbe = s.valor(C::Text7);
    v.EqMenosVbe = v.Eq - v.Vbe;
    auto rb1 = rb1Divisor(v.EqMenosVbe, v.Rp, v.ERes, v.Vbe);
    // A zero base voltage ERes + Vbe blames the Vbe box; any other failure blames Rb2.
    if (!rb1 || !cuatroEnRango(*rb1)) return falla(s, v.ERes + v.Vbe == 0 ? C::Text7 : C::Text16);
    v.Rb1 = *rb1;
    s.ponerTexto(C::Label24, QStringLiteral("Rb1 = ") + plat::Cuatro(v.Rb1) + QStringLiteral(" Kohm\n") +
                                 notas::ValorComercialRb1());
    s.habilitar(C::Text15, false);
    s.ponerTexto(C::Text17, plat::Cuatro(v.Rb1));
    s.habilitar(C::Text10, true);
    // The stability factor the accepted Rb2 gives: Rb2 / Res.
    const double res = s.valor(C::Text15);
    auto factor = res != 0 ? finito(s.valor(C::Text16) / res) : std::nullopt;
    if (!factor) return falla(s, C::Text15);
    s.ponerTexto(C::Text10, plat::Texto(*factor));
}

} // namespace

// Focus arriving at a box: posts its hint or note and, for some boxes, a proposal. The default
// case ignores controls without a step.
void entrar(Control caja, Valores& v, Superficie& s) {
    switch (caja) {
    case C::Text12: return entrarText12(s);
    case C::Text5:
    case C::Text6:
    case C::Text7:
    case C::Text2:
    case C::Text4: return ponerPista(s, caja);
    case C::Text9:
        s.ponerTexto(C::Label19, notas::RLw());
        ponerPista(s, caja);
        v.RLw = s.valor(C::Text9);
        return;
    case C::Text13:
        s.habilitar(C::Text7, false);
        s.habilitar(C::Text2, false);
        s.ponerTexto(C::Label19, notas::Eopp());
        ponerPista(s, caja);
        v.Eopp = s.valor(C::Text13);
        return;
    case C::Text14: return entrarText14(v, s);
    case C::Text8: return entrarText8(v, s);
    case C::Text10:
        ponerPista(s, caja);
        v.S = s.valor(C::Text10);
        return;
    case C::Text15: return entrarText15(v, s);
    case C::Text16: return entrarText16(v, s);
    case C::Text17: return entrarText17(v, s);
    case C::Text20: return entrarText20(v, s);
    default: return;
    }
}

// An empty box stops here with a message. The Enter chain then runs Fo, Ec max, Ic max, Vbe, β,
// Rg, RLw, Eopp, Ein, QIc, Res, Rb2, Rb1, mostly locking each box behind it.
void aceptar(Control caja, Valores& v, Superficie& s) {
    if (disenos::vacioAlAceptar(s, caja, mensajes::CifraVacia)) return;
    switch (caja) {
    case C::Text12:
        disenos::siguiente(s, C::Text5, false);
        return;
    case C::Text5: return aceptarText5(v, s);
    case C::Text6:
        s.habilitar(C::Text5, false);
        disenos::siguiente(s, C::Text7, false);
        return;
    case C::Text7:
        s.habilitar(C::Text6, false);
        disenos::siguiente(s, C::Text2, false);
        return;
    case C::Text2:
        disenos::siguiente(s, C::Text4, false);
        return;
    case C::Text4:
        // Rg is reopened by entrarText17. Once Rb1 is enabled, Enter in Rg returns there instead
        // of restarting the chain.
        if (s.habilitado(C::Text17)) {
            s.foco(C::Text17);
        } else {
            disenos::siguiente(s, C::Text9, false);
        }
        return;
    case C::Text9:
        s.mostrar(C::Label30, true);
        s.ponerTexto(C::Label30, QStringLiteral(" Rlw=\n") + plat::Texto(s.valor(C::Text9)) + QStringLiteral("K"));
        s.habilitar(C::Text4, false);
        disenos::siguiente(s, C::Text13, false);
        return;
    case C::Text13:
        s.habilitar(C::Text14, true);
        s.habilitar(C::Text9, false);
        s.foco(C::Text14);
        return;
    case C::Text14:
        s.habilitar(C::Text8, true);
        s.habilitar(C::Text13, false);
        s.foco(C::Text8);
        return;
    case C::Text8:
        s.habilitar(C::Text14, false);
        disenos::siguiente(s, C::Text15, true);
        return;
    case C::Text10:
        // Back to the Beta box when the chain has it open; otherwise to the
        // Rb2 box, whose entering step applies the new stability factor.
        if (s.habilitado(C::Text2))
            s.foco(C::Text2);
        else if (s.habilitado(C::Text16))
            s.foco(C::Text16);
        return;
    case C::Text15:
        s.mostrar(C::Label19, true);
        s.ponerTexto(C::Label19, notas::ERes());
        s.habilitar(C::Text8, false);
        s.habilitar(C::Text16, true);
        s.mostrar(C::Text16, true);
        s.foco(C::Text16);
        s.mostrar(C::Label21, true);
        return;
    case C::Text16:
        disenos::siguiente(s, C::Text17, true);
        return;
    case C::Text17: return aceptarText17(v, s);
    case C::Text20: return aceptarText20(v, s);
    default: return;
    }
}

// Leaving a box applies its table clamp. Some boxes also store the clamped value in Valores.
void salir(Control caja, Valores& v, Superficie& s) {
    switch (caja) {
    case C::Text12:
    case C::Text6:
    case C::Text2:
    case C::Text10: recortarCaja(s, caja); return;
    case C::Text7:
        recortarCaja(s, caja);
        s.mostrar(C::Label19, true);
        s.ponerTexto(C::Label19, notas::Vbe());
        return;
    case C::Text4: v.Rg = recortarCaja(s, caja).valor; return;
    case C::Text9: v.RLw = recortarCaja(s, caja).valor; return;
    case C::Text13:
        // The gain box is set to 1 here, and the Ein steps divide by it.
        s.ponerTexto(C::Text11, QStringLiteral("1"));
        v.Eopp = recortarCaja(s, caja).valor;
        return;
    case C::Text14: {
        const double x = s.valor(C::Text14);
        // An empty Ein box is filled from Eopp; otherwise Eopp is rewritten from Ein. For example,
        // Ein 0.707 sets Eopp to about 1.994.
        if (x < 0.000001) {
            s.ponerTexto(C::Text14, plat::Texto(v.Eopp / 2 * 0.707));
            return;
        }
        auto eopp = eoppDeEin(x);
        if (!eopp) return falla(s, C::Text14);
        s.ponerTexto(C::Text14, plat::Texto(x));
        s.ponerTexto(C::Text13, plat::Texto(*eopp));
        return;
    }
    case C::Text8: v.QIc = recortarCaja(s, caja).valor; return;
    case C::Text15: return salirText15(v, s);
    case C::Text16: return salirText16(v, s);
    case C::Text20: {
        const QString eq = plat::Cuatro(v.Eq);
        s.ponerTexto(C::Label23, QStringLiteral("EQ = ") + eq + QStringLiteral(" Volts"));
        return;
    }
    default: return;
    }
}

// A click writes a fixed default into most boxes. RLw and QIc instead get the value already held
// in Valores, and a click on Res reruns the Res arithmetic without rewriting its box.
void clic(Control caja, Valores& v, Superficie& s) {
    auto fijo = [&](const char* t) { s.ponerTexto(caja, QString::fromLatin1(t)); };
    switch (caja) {
    case C::Text12: fijo("20"); v.Fo = s.valor(caja); return;
    case C::Text5: fijo("30"); return;
    case C::Text6: fijo("100"); return;
    case C::Text7: fijo("0.6"); return;
    case C::Text2: fijo("100"); v.Beta = s.valor(caja); return;
    case C::Text4: fijo("10"); v.Rg = s.valor(caja); return;
    case C::Text9:
        s.ponerTexto(caja, plat::Texto(v.RLw));
        v.RLw = s.valor(caja);
        return;
    case C::Text13: fijo("1"); v.Eopp = s.valor(caja); return;
    case C::Text14: {
        v.Vg = s.valor(C::Text11);
        v.Eopp = s.valor(C::Text13);
        auto ein = einDeEopp(v.Eopp, v.Vg);
        if (!ein) return falla(s, C::Text13);
        s.ponerTexto(caja, plat::Texto(*ein));
        v.Ein = s.valor(caja);
        return;
    }
    case C::Text8:
        s.ponerTexto(caja, plat::Texto(v.QIc));
        v.QIc = s.valor(caja);
        return;
    case C::Text15:
        v.QIc = s.valor(C::Text8);
        return tomarRes(v, s, false);
    case C::Text10: fijo("10"); v.S = s.valor(caja); return;
    default: return;
    }
}

// Rows the table maps to a panel text win and return false. Otherwise the mouse-over entry may set
// Label29, the strip (with the date appended when conFecha is set) and the note. The function
// returns the entry's ocultaTira flag.
bool sobre(Control c, Superficie& s, const QString& fecha) {
    if (auto panel = tabla().sobre(c)) {
        s.ponerTexto(C::SSPanel2, (*panel)());
        if (const auto& nota = tabla().fila(c)->nota) s.ponerTexto(C::Label19, (*nota)());
        return false;
    }
    const TextoRaton* t = textoRaton(c);
    if (!t) return false;
    if (t->rotulo) {
        if (t->muestraRotulo) s.mostrar(C::Label29, true);
        s.ponerTexto(C::Label29, (*t->rotulo)());
    }
    if (t->panel) s.ponerTexto(C::SSPanel2, (*t->panel)() + (t->conFecha ? fecha : QString()));
    if (t->nota) s.ponerTexto(C::Label19, (*t->nota)());
    return t->ocultaTira;
}

} // namespace form17
