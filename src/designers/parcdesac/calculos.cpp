/*
 * Computes each design step of the partially bypassed designer as functions with no state: each
 * takes box values and working values from the caller and returns a result struct, or nullopt when
 * a divisor is zero, a value is not finite or a four-decimal text would not fit. Most chains start
 * from TensionEstabilidad (ERes), turn it into the whole emitter resistor with ResistenciaTotal
 * and r'e with ResistenciaJuntura, then build captions from those numbers. The caller stores what
 * comes back. Where form2 holds the same rule, the call is passed on to it.
 */
#include "designers/parcdesac/calculos.h"

#include "designers/form2/textos.h"
#include "platform/numeros.h"

#include <cmath>

namespace parcdesac {

namespace {

using disenos::cuatroEnRango;
using disenos::dividir;

// Line feed (code 10) that splits the two-line captions such as res_, sta1, statu23 and statu61.
QString lf() { return QString(QChar(10)); }

// Caption of an accepted Eq in EnterText16, four decimals between " Eq=  " and " Volts".
QString textoEq(double eq) { return QStringLiteral(" Eq=  ") + plat::Cuatro(eq) + QStringLiteral(" Volts"); }

} // namespace

// ---------------------------------------------------------------------------
FinAlAceptar CasoAlAceptarRb1(const Variante& v) {
    // The order of tests matters: with Picture10 and Picture1 both hidden the first test wins, so
    // the later tests only see designs where at least one of them is shown. Picture10 and Picture6
    // both visible fall through to Ninguno.
    if (!v.picture10 && !v.picture1) return FinAlAceptar::OfrecerBootstrapping;
    if (v.picture10 && !v.picture6 && !v.picture1) return FinAlAceptar::PolarizadoEmisor;
    if (!v.picture10 && v.picture1) return FinAlAceptar::Desacoplado;
    return FinAlAceptar::Ninguno;
}

// Stricter than the OfrecerBootstrapping case: Picture11 and Picture6 must also be hidden.
bool PistaBootstrapping(const Variante& v) { return !v.picture10 && !v.picture11 && !v.picture1 && !v.picture6; }

// Picture1 is tested before Picture10, so both visible gives Desacoplado.
FinAlSalir CasoAlSalirRb1(const Variante& v) {
    if (!v.picture1 && !v.picture10) return FinAlSalir::Preset;
    if (!v.picture1) return FinAlSalir::PolarizadoEmisor;
    return FinAlSalir::Desacoplado;
}

// ---------------------------------------------------------------------------
std::optional<LimiteCaja> LimiteAlSalir(Caja caja) {
    // Boxes not listed (Text5, Text6, Text8 and the others named in the header) fall to nullopt.
    // Text19 appears here and in LimiteAlEnter, since its leave and Enter clamps differ.
    switch (caja) {
    case Caja::Text1: return limites::kText1Salir;
    case Caja::Text3: return limites::kText3Salir;
    case Caja::Text4: return limites::kText4Salir;
    case Caja::Text9: return limites::kText9Salir;
    case Caja::Text10: return limites::kText10Salir;
    case Caja::Text11: return limites::kText11Salir;
    case Caja::Text12: return limites::kText12Salir;
    case Caja::Text14: return limites::kText14Salir;
    case Caja::Text2: return limites::kText2Salir;
    case Caja::Text7: return limites::kText7Salir;
    case Caja::Text18: return limites::kText18Salir;
    case Caja::Text19: return limites::kText19Salir;
    default: return std::nullopt;
    }
}

// Any box not listed has no fixed Enter clamp and yields nullopt.
std::optional<LimiteCaja> LimiteAlEnter(Caja caja) {
    switch (caja) {
    case Caja::Text8: return limites::kText8Enter;
    case Caja::Text21: return limites::kText21Enter;
    case Caja::Text13: return limites::kText13Enter;
    case Caja::Text16: return limites::kText16Enter;
    case Caja::Text5: return limites::kText5Enter;
    case Caja::Text6: return limites::kText6Enter;
    case Caja::Text19: return limites::kText19Enter;
    default: return std::nullopt;
    }
}

// Both designers number their boxes Text1 .. Text21 alike.
static_assert(static_cast<int>(Caja::Text1) == static_cast<int>(form2::Caja::Text1) &&
              static_cast<int>(Caja::Text21) == static_cast<int>(form2::Caja::Text21));

// The int round trip only holds because the static_assert above pins Text1 and Text21 to the same
// numbers in both enums.
std::optional<QString> ValorEsc(Caja caja, const Variante& v) {
    // The current-feedback designer's, with the variant's emitter polarisation.
    return form2::ValorEsc(static_cast<form2::Caja>(static_cast<int>(caja)), v.polarizadoEmisor());
}

// ---------------------------------------------------------------------------
std::optional<double> ResistenciaTotal(double eres, double qic) { return dividir(eres, qic / 1000); }

// QIc of 0 gives nullopt through dividir. Example: QIc 2 mA gives 25 / 2 = 12.5 ohms.
std::optional<double> ResistenciaJuntura(double qic) { return dividir(25, qic); }

// cuatroEnRango fails for values beyond the four-decimal form, so the caption is only built when
// it fits.
std::optional<QString> TextoReCuatro(double re) {
    const auto c = cuatroEnRango(re);
    if (!c) return std::nullopt;
    return QStringLiteral(" R'e =") + *c + QStringLiteral("     ohms");
}

// Full form, no range guard: used when the QIc box is left.
QString TextoRePleno(double re) { return QStringLiteral(" R'e =") + plat::Texto(re) + QStringLiteral("     ohms"); }

namespace {
// What a quiescent current gives: ERes, the whole emitter resistor, r'e.
struct PuntoDeTrabajo {
    // eres in V, resTotal and re in ohms.
    double eres = 0, resTotal = 0, re = 0;
};
// ResistenciaJuntura runs even when ERes failed. The point only exists when both ERes / QIc and 25
// / QIc divide, so a QIc of 0 or a %dQIc of 0 gives nullopt. Example: ERes 1.1 V, QIc 2 mA gives
// 550 ohms and r'e 12.5 ohms.
std::optional<PuntoDeTrabajo> puntoDeTrabajo(double qic, double t, double deltaVbe, double porcientoQIc) {
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    const auto total = eres ? ResistenciaTotal(*eres, qic) : std::nullopt;
    const auto re = ResistenciaJuntura(qic);
    if (!total || !re) return std::nullopt;
    return PuntoDeTrabajo{*eres, *total, *re};
}
} // namespace

std::optional<ResultadoText8> EnterText8(const QString& text8, double t, double deltaVbe, double porcientoQIc) {
    ResultadoText8 r;
    // The clamp runs first, so everything below uses the clamped current and the box gets the
    // clamped text back.
    const Acotado a = Acotar(limites::kText8Enter, text8);
    r.text8 = a.texto;
    r.qic = a.valor;
    const auto p = puntoDeTrabajo(r.qic, t, deltaVbe, porcientoQIc);
    if (!p) return std::nullopt;
    r.eres = p->eres;
    r.resTotal = p->resTotal;
    r.re = p->re;
    const auto cTotal = cuatroEnRango(r.resTotal);
    const auto statu17 = TextoReCuatro(r.re);
    // Both captions must fit four decimals, or the step gives nothing and the window keeps its old
    // captions.
    if (!cTotal || !statu17) return std::nullopt;
    r.res_ = QStringLiteral(" Valor total del resistor Res :") + lf() + *cTotal + QStringLiteral(" ohms");
    r.statu17 = *statu17;
    return r;
}

std::optional<ResultadoEscText8> EscText8(double t, double deltaVbe, double porcientoQIc) {
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    if (!eres) return std::nullopt;
    ResultadoEscText8 r;
    r.eres = *eres;
    // The dereference is sound: r'e fixed at 25 ohms always fits the four-decimal form.
    r.statu17 = *TextoReCuatro(25);
    return r;
}

std::optional<SalidaText8> SalirText8(const QString& text8, double t, double deltaVbe, double porcientoQIc) {
    SalidaText8 r;
    r.text8 = text8;
    r.qic = plat::Val(text8);
    // Written as !(x > 0) so that a NaN reading is replaced too, not only 0 and negatives; the box
    // then shows the replacement current in full.
    if (!(r.qic > 0)) {
        r.qic = limites::kText8Enter.reemplazo;
        r.text8 = plat::Texto(r.qic);
    }
    const auto p = puntoDeTrabajo(r.qic, t, deltaVbe, porcientoQIc);
    if (!p) return std::nullopt;
    r.eres = p->eres;
    r.resTotal = p->resTotal;
    r.statu17 = TextoRePleno(p->re);
    // Proposed unbypassed part: a tenth of the whole resistor, e.g. 550 ohms proposes 55.
    r.text15 = plat::Texto(r.resTotal / 10);
    return r;
}

// ---------------------------------------------------------------------------
std::optional<double> ResMinima(double qic) {
    const auto re = ResistenciaJuntura(qic);
    if (!re) return std::nullopt;
    // Example: QIc 2 mA gives r'e 12.5 and a floor of 125 ohms.
    return 10 * *re;
}

std::optional<ResultadoText15> EnterText15(const QString& text15, double qic, double eres) {
    const auto minima = ResMinima(qic);
    if (!minima || !std::isfinite(eres)) return std::nullopt;
    ResultadoText15 r;
    r.res = plat::Val(text15);
    // Raised, not rejected: a typed 100 with QIc 2 mA becomes 125 and the box gets the raised
    // value back.
    if (r.res < *minima) r.res = *minima;
    r.text15 = plat::Texto(r.res);
    r.vres = plat::Texto(eres) + QStringLiteral("  Volt");
    return r;
}

std::optional<ResultadoText15Emisor> EnterText15Emisor(double text15, double text21) {
    // text21 in V over text15 in ohms gives amperes, hence x 1000 for mA: 20 V over 10000 ohms
    // gives 2 mA.
    const auto q = dividir(text21, text15);
    if (!q || !std::isfinite(*q * 1000)) return std::nullopt;
    ResultadoText15Emisor r;
    r.resTotal = text15;
    r.qic = *q * 1000;
    r.text8 = plat::Texto(r.qic);
    return r;
}

std::optional<bool> ResBajoCriterio(double res, double qic) {
    const auto minima = ResMinima(qic);
    if (!minima || !std::isfinite(res)) return std::nullopt;
    // Strict: a Res exactly at 10 x r'e passes without the message.
    return res < *minima;
}

// ---------------------------------------------------------------------------
double GananciaRecortada(double vg) { return vg - vg * 30 / 100; }

// Val of an empty box is 0, so an empty RL never triggers the cut unless RLw is 0 or less.
SalidaText17 SalirText17(const QString& text17, double rlwK, double vg, std::optional<double> vgObtenida) {
    SalidaText17 r;
    const double rl = plat::Val(text17);
    r.vgObtenida = vgObtenida;
    // Equality also cuts: RL equal to RLw counts as reaching it. The cut works from the typed Vg,
    // not the stored VgObtenida. Example: Vg 20 gives 20 - 6 = 14.
    if (rl >= rlwK) {
        r.recorte = true;
        const double cortada = GananciaRecortada(vg);
        r.vgObtenida = std::isfinite(cortada) ? cortada : 0;
    }
    // Without a cut and with no stored gain, Text11 is emptied.
    r.text11 = r.vgObtenida ? plat::Texto(*r.vgObtenida) : QString();
    r.text17 = plat::Texto(rl);
    return r;
}

// ---------------------------------------------------------------------------
std::optional<double> Paralelo(double a, double b) { return dividir(a * b, a + b); }

std::optional<FocoT12> FocoText12(double rlK, double rlwK, double res) {
    // Rlac stays in kohm, so Res is turned to kohm before dividing. Example: RL 10, RLw 10, Res
    // 250 gives Rlac 5 and Vg 5 / 0.25 = 20.
    const auto rlac = Paralelo(rlK, rlwK);
    if (!rlac) return std::nullopt;
    const auto vg = dividir(*rlac, res / 1000);
    if (!vg) return std::nullopt;
    const auto cRlac = cuatroEnRango(*rlac);
    const auto cVg = cuatroEnRango(*vg);
    if (!cRlac || !cVg) return std::nullopt;
    FocoT12 r;
    r.rl = rlK;
    r.rlw = rlwK;
    r.rlac = *rlac;
    r.statu18 = QStringLiteral("Rlac = ") + *cRlac + QStringLiteral(" K");
    r.vgObtenida = *vg;
    r.text11 = *cVg;
    return r;
}

// Example: Rbp 1000 ohms, fo 20 Hz gives 1 / (1000 x 12.56), about 7.96e-5 F, shown by SalirText12
// as whole microfarads (about 80).
std::optional<double> CapacitorDesacople(double rbp, double fo) { return dividir(1, rbp * (fo * 6.28 * 0.1)); }

std::optional<SalidaText12> SalirText12(const QString& text12, double eres, double qic, double res) {
    SalidaText12 r;
    // The clamped fo is used for the capacitor and written back to the box.
    const Acotado a = Acotar(limites::kText12Salir, text12);
    r.text12 = a.texto;
    r.fo = a.valor;
    r.qic = qic;
    const auto total = ResistenciaTotal(eres, qic);
    if (!total || !std::isfinite(res)) return std::nullopt;
    r.resTotal = *total;
    // Rbp is the bypassed rest; it is negative when Res exceeds the whole resistor, and a
    // capacitor is still computed then.
    r.rbp = r.resTotal - res;
    if (!std::isfinite(r.rbp)) return std::nullopt;
    if (r.rbp == 0.0) return r;   // no capacitor can be given: sta1 stays as it is
    const auto c = CapacitorDesacople(r.rbp, r.fo);
    if (!c || !std::isfinite(*c * 1000000)) return std::nullopt;
    r.sta1 = plat::TextoEntero(*c * 1000000) + lf() + QStringLiteral("microF");
    return r;
}

// ---------------------------------------------------------------------------
std::optional<QString> FocoText16(double t, double deltaVbe, double porcientoQIc, double erl, double eopp) {
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    // The extra sum guards the same total the form2 proposal adds up, so an overflowing proposal
    // never reaches form2.
    if (!eres || !disenos::todosFinitos({erl, eopp, *eres + erl + eopp + 1})) return std::nullopt;
    return form2::PropuestaFuente(*eres, erl, eopp);
}

std::optional<ResultadoText16> EnterText16(const QString& text16, double t, double deltaVbe, double porcientoQIc,
                                           double qic, double rlK, double text5) {
    ResultadoText16 r;
    const Acotado a = Acotar(limites::kText16Enter, text16);
    r.text16 = a.texto;
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    if (!eres) return std::nullopt;
    // QIc in mA times RL in kohm gives volts. Example: Es 25, ERes 1.1, QIc 2, RL 5 gives Eq 13.9.
    r.eq = a.valor - (*eres + qic * rlK);
    if (!std::isfinite(r.eq)) return std::nullopt;
    // An Eq below 3 returns at once, so Ec(max) is not read and ecMax is left unset.
    if (r.eq < 3) {
        r.resultado = ResultadoFuente::EqBaja;
        r.statu25 = form2::textos::t16::kEqBaja();
        return r;
    }
    // Only a range check: the caption itself is built by textoEq.
    const auto c = cuatroEnRango(r.eq);
    if (!c) return std::nullopt;
    r.statu25 = textoEq(r.eq);
    r.ecMax = plat::CIntPar(text5);
    // ecMax is Ec(max) rounded to a whole number; with Eq 13.9 and Ec(max) 12 the result is
    // SuperaEcMax. Otherwise resultado keeps the struct's default.
    if (r.eq > r.ecMax) r.resultado = ResultadoFuente::SuperaEcMax;
    return r;
}

std::optional<SalidaText16> SalirText16(double t, double deltaVbe, double porcientoQIc, double qic, double s) {
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    const auto total = eres ? ResistenciaTotal(*eres, qic) : std::nullopt;
    // The product is checked here because form2::SalirText16 shows S x ResTotal in four decimals.
    if (!total || !std::isfinite(s) || !cuatroEnRango(s * *total)) return std::nullopt;
    const auto statu22 = form2::SalirText16(*total, s);
    if (!statu22) return std::nullopt;
    SalidaText16 r;
    r.eres = *eres;
    r.resTotal = *total;
    r.statu22 = *statu22;
    return r;
}

// ---------------------------------------------------------------------------
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d) {
    ResultadoDivisor r;
    const auto eres = TensionEstabilidad(d.t, d.deltaVbe, d.porcientoQIc);
    const auto total = eres ? ResistenciaTotal(*eres, d.qic) : std::nullopt;
    if (!total) return std::nullopt;
    r.eres = *eres;
    r.resTotal = *total;

    // Rin: Rb2 in parallel with the whole emitter resistor seen into the base.
    const double rb2 = d.rb2 * 1000;
    // Beta times the whole emitter resistor is what that resistor looks like from the base.
    // Example: Beta 100, ResTotal 550 gives 55000 ohms, and with Rb2 10 kohm Rin is about 8462
    // ohms.
    r.bRt = d.beta * r.resTotal;
    r.bRe = d.beta * d.res;
    const auto rin = Paralelo(rb2, r.bRt);
    if (!rin || !disenos::todosFinitos({r.bRt, r.bRe})) return std::nullopt;
    r.rin = *rin;
    const auto cBRt = cuatroEnRango(r.bRt / 1000);
    if (!cBRt) return std::nullopt;
    r.statu23 = QStringLiteral("B x Res=") + *cBRt + QStringLiteral(" K") + lf() + QStringLiteral("Rin=") +
                plat::TextoEntero(r.rin / 1000) + QStringLiteral(" K");

    // The preset that puts the base at ERes + Vbe with Rin below it.
    r.eq = d.es - (r.resTotal * d.qic / 1000 + d.qic * d.rlK);
    r.erb1 = (r.eq + d.qic * d.rlK) - d.vbe;
    // Divider ratio: the base sits at ERes + Vbe over Rin, so Rb1 carries ERb1 in the same
    // proportion.
    const auto rb1 = dividir(r.erb1 * r.rin, r.eres + d.vbe);
    if (!rb1 || !disenos::todosFinitos({r.eq, r.erb1})) return std::nullopt;
    r.rb1 = *rb1;
    const auto cRb1 = cuatroEnRango(r.rb1 / 1000);
    if (!cRb1) return std::nullopt;
    r.statu24 = QStringLiteral(" Preset  Rb1= ") + *cRb1 + QStringLiteral(" K");
    r.statu30 = plat::Texto(r.erb1) + QStringLiteral(" Volts");

    // Input impedance, every term in ohms.
    const auto rp = Paralelo(rb2, r.rb1);
    const auto zin = rp ? Paralelo(*rp, r.bRe) : std::nullopt;
    if (!zin) return std::nullopt;
    r.rp = *rp;
    r.zin = *zin;
    r.statu31 = QStringLiteral(" Zin= ") + plat::TextoEntero(r.zin) + QStringLiteral("  ohms");

    // With Cbp1 the lower end of Rb2 follows the emitter; with Cbp1 and Cbp2
    // the halves of the divider do too.
    const double mitad2 = rb2 / 2;
    // Divides by half of Rb2 in ohms, so an Rb2 of 0 gives nullopt here.
    const auto cociente = dividir(d.res * mitad2, mitad2);
    if (!cociente) return std::nullopt;
    r.z1 = d.beta * (d.res + *cociente);
    const auto zc1 = Paralelo(r.rb1, r.z1);
    const auto h = Paralelo(mitad2, r.rb1 / 2);
    const auto resH = h ? Paralelo(d.res, *h) : std::nullopt;
    if (!zc1 || !resH || !std::isfinite(r.z1) || !std::isfinite(d.beta * *resH)) return std::nullopt;
    r.zinCbp1 = *zc1;
    r.h = *h;
    r.zinCbp12 = d.beta * *resH;
    r.statu61 = QStringLiteral("Zin (Cbp1)= ") + plat::TextoEntero(r.zinCbp1 / 1000) + QStringLiteral("  K ") + lf() +
                QStringLiteral("Zin (Cbp1 y Cbp2)= ") + plat::TextoEntero(r.zinCbp12 / 1000) + QStringLiteral(" K");

    // Bootstrapping: Cbp1 across half of Rb2, and the input capacitor for
    // the impedance the two capacitors give.
    const auto cbp1 = form2::Cbp1(d.fo, d.rb2);
    // fo and Rb2 go to form2 as typed (Hz, kohm); the second capacitor is in farads and is shown
    // in nanofarads, hence x 1e9.
    const auto c12 = dividir(1, d.fo * 6.28 * 0.1 * r.zinCbp12);
    if (!cbp1 || !c12 || !disenos::todosFinitos({*cbp1, *c12 * 1000000000})) return std::nullopt;
    r.cbp1 = *cbp1;
    r.statu71 = QStringLiteral("Cbp1=") + lf() + plat::Cuatro(r.cbp1);
    r.c12 = *c12 * 1000000000;
    r.statu62 = plat::TextoEntero(r.c12) + QStringLiteral(" nf");

    // Coupling capacitors: a tenth of the impedance they feed at fo.
    const auto cin = dividir(1, d.fo * 6.28 * 0.1 * r.zin);
    // RLw arrives in kohm and is turned to ohms here. The capacitors' farads become microfarads (x
    // 1e6).
    const auto cout = dividir(1, d.fo * 6.28 * 0.1 * d.rlwK * 1000);
    if (!cin || !cout || !disenos::todosFinitos({*cin * 1000000, *cout * 1000000})) return std::nullopt;
    r.cin = *cin * 1000000;
    r.cout = *cout * 1000000;
    r.statu32 = plat::TextoEntero(r.cin) + QStringLiteral(" mf");
    r.statu33 = plat::TextoEntero(r.cout) + QStringLiteral(" mf");
    return r;
}

// ---------------------------------------------------------------------------
std::optional<FocoT19> FocoText19(double text18, double t, double deltaVbe, double porcientoQIc, double qic) {
    FocoT19 r;
    // Rb2 is rounded to four decimals before S is formed. Example: 10 kohm over 550 ohms gives S
    // about 18.18, shown by its whole part.
    r.rb2 = plat::Redondear4(text18);
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    const auto total = eres ? ResistenciaTotal(*eres, qic) : std::nullopt;
    const auto s = total ? dividir(r.rb2 * 1000, *total) : std::nullopt;
    if (!s) return std::nullopt;
    r.eres = *eres;
    r.resTotal = *total;
    r.s = *s;
    r.text10 = plat::TextoEntero(r.s);
    return r;
}

std::optional<double> CapacitorEmisor(double qic, double fo) {
    // r'e from 0.025 V over amperes. Example: QIc 2 mA gives 12.5 ohms; at fo 20 Hz C is 1 / (12.5
    // x 125.6), about 637 microfarads.
    const auto re = dividir(0.025, qic / 1000);
    const auto c = re ? dividir(1, *re * (fo * 6.28)) : std::nullopt;
    if (!c || !std::isfinite(*c * 1000000)) return std::nullopt;
    return *c * 1000000;
}

QString TextoText20(double cbp) { return plat::TextoEntero(cbp) + QStringLiteral(" microF"); }

std::optional<ResultadoPolarizadoEmisor> FinPolarizadoEmisor(double qic, double fo, double beta, double rb2K,
                                                             double rlwK) {
    ResultadoPolarizadoEmisor r;
    const auto cbp = CapacitorEmisor(qic, fo);
    const auto re = ResistenciaJuntura(qic);
    if (!cbp || !re) return std::nullopt;
    r.cbp = *cbp;
    r.text20 = TextoText20(r.cbp);
    r.bre = beta * *re;
    // Rb2 in ohms in parallel with Beta x r'e; an Rb2 of 0 gives a Zin of 0 and then nullopt for
    // Cin.
    const auto zin = Paralelo(rb2K * 1000, r.bre);
    if (!zin || !std::isfinite(r.bre)) return std::nullopt;
    r.zin = *zin;
    r.statu31 = QStringLiteral(" Zin= ") + plat::TextoEntero(r.zin) + QStringLiteral("  ohms");
    const auto cin = dividir(1, fo * 6.28 * 0.1 * r.zin);
    const auto cout = dividir(1, rlwK * (fo * 6.28 * 0.1));
    if (!cin || !cout) return std::nullopt;
    r.cin = *cin * 1000000;
    r.cout = *cout * 1000000;
    const auto c32 = cuatroEnRango(r.cin);
    const auto c33 = cuatroEnRango(r.cout / 1000);
    if (!c32 || !c33) return std::nullopt;
    r.statu32 = *c32 + QStringLiteral(" mf");
    r.statu33 = *c33 + QStringLiteral(" mf");
    return r;
}

std::optional<ResultadoPreset> CorrienteConPreset(const DatosPreset& d) {
    ResultadoPreset r;
    const auto eres = TensionEstabilidad(d.t, d.deltaVbe, d.porcientoQIc);
    if (!eres) return std::nullopt;
    r.eres = *eres;
    r.rl = d.rlK;
    // RL in kohm times QIc in mA is in volts; the RL x QIc terms cancel, so ERb1 equals Es - ERes
    // - Vbe.
    r.eq = d.es - (r.rl * d.qic + r.eres);
    r.erb1 = (r.eq + r.rl * d.qic) - d.vbe;
    // I1 is the current down Rb1 and I2 the current Rb2 draws at ERes + Vbe; their difference is
    // the base current, which Beta x 1000 turns into collector mA.
    const auto i1 = dividir(r.erb1, d.rb1 * 1000);
    const auto i2 = dividir(r.eres + d.vbe, d.rb2 * 1000);
    if (!i1 || !i2) return std::nullopt;
    r.i1 = *i1;
    r.i2 = *i2;
    r.corriente = (r.i1 - r.i2) * d.beta * 1000;
    const auto c = cuatroEnRango(r.corriente);
    if (!c || !disenos::todosFinitos({r.eq, r.erb1})) return std::nullopt;
    r.label24 = *c + QStringLiteral(" mA");
    // The tolerance check uses the unrounded current, not the four-decimal label.
    r.fueraDeTolerancia = !IcDentroDeTolerancia(r.corriente, d.qic);
    return r;
}

QString TextoStatu72(double fo, double rb1K) {
    const auto t = form2::TextoCbp2(fo, rb1K);
    // form2 gives nothing when fo or Rb1 leave no finite value; the caption then keeps only its
    // title.
    if (!t) return QStringLiteral("Cbp2=");
    return *t;
}

} // namespace parcdesac
