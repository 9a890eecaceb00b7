/*
 * Computes the desaco designer's own steps and tables, the ones that differ from form2's or are
 * wired only here; the rest come from form2 through the header. Three lookups map a box to its
 * fixed leave clamp, its Enter clamp or its Esc text. The step functions read plain numbers and
 * texts taken from the boxes and return what the window writes back. Several reuse a form2 step
 * and then adjust its outcome. Each returns std::nullopt when a divisor is zero, a result is not
 * finite, or a four-decimal text cannot be formed.
 */
#include "designers/desaco/calculos.h"

#include "platform/numeros.h"

#include <cmath>

namespace desaco {

namespace {

using disenos::cuatroEnRango;
using disenos::dividir;

// form2's gain step computes Rlac against r'e, as this designer always does,
// on its road where the emitter is polarised and the bypass offer hidden.
form2::Variante gananciaContraRe() {
    form2::Variante v;
    v.picture10 = true;
    return v;
}

} // namespace

// ---------------------------------------------------------------------------
std::optional<LimiteCaja> LimiteAlSalir(Caja caja) {
    using namespace limites;
    // Unqualified lookup finds desaco::limites' own kText10Salir (1..10) and kText19Salir before
    // form2's names, which the using-directive brings in. Boxes not listed here have no fixed
    // leave clamp.
    switch (caja) {
    case Caja::Text1: return kText1Salir;
    case Caja::Text3: return kText3Salir;
    case Caja::Text4: return kText4Salir;
    case Caja::Text15: return kText15Salir;
    case Caja::Text9: return kText9Salir;
    case Caja::Text10: return kText10Salir;
    case Caja::Text11: return kText11Salir;
    case Caja::Text17: return kText17Salir;
    case Caja::Text12: return kText12Salir;
    case Caja::Text14: return kText14Salir;
    case Caja::Text2: return kText2Salir;
    case Caja::Text7: return kText7Salir;
    case Caja::Text18: return kText18Salir;
    case Caja::Text19: return kText19Salir;
    default: return std::nullopt;
    }
}

std::optional<LimiteCaja> LimiteAlEnter(Caja caja) {
    using namespace limites;
    switch (caja) {
    // kText19Enter is form2's Rb1 clamp (below 0.001 -> 120), while leaving Rb1 uses this
    // designer's 0.1 floor.
    case Caja::Text8: return kText8Enter;
    case Caja::Text15: return kText15Enter;
    case Caja::Text13: return kText13Enter;
    case Caja::Text16: return kText16Enter;
    case Caja::Text6: return kText6Enter;
    case Caja::Text5: return kText5Enter;
    case Caja::Text19: return kText19Enter;
    default: return std::nullopt;
    }
}

std::optional<QString> ValorEsc(Caja caja) {
    // Boxes left out of this switch get nullopt, so Esc only marks the design changed there.
    switch (caja) {
    case Caja::Text4: return QStringLiteral("2.5");
    case Caja::Text9: return QStringLiteral("10");
    case Caja::Text10: return QStringLiteral("10");
    case Caja::Text11: return QStringLiteral("5");
    case Caja::Text12: return QStringLiteral("20");
    case Caja::Text13: return QStringLiteral("1");
    case Caja::Text2: return QStringLiteral("80");
    case Caja::Text6: return QStringLiteral("100");
    case Caja::Text7: return QStringLiteral("0.6");
    default: return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText15> EnterText15(const QString& text15, double eres, double t, double deltaVbe,
                                           double porcientoQIc, double icMax) {
    ResultadoText15 r;
    const Acotado a = Acotar(limites::kText15Enter, text15);
    const double v = a.valor;
    r.text15 = a.texto;
    r.eres = eres;
    // Only a Res strictly between 0.01 and 1 recomputes ERes from T, dVbe and %dQIc. Otherwise the
    // ERes passed in stays, even 0, which then gives a QIc of 0.
    if (v > 0.01 && v < 1) {
        const auto nueva = TensionEstabilidad(t, deltaVbe, porcientoQIc);
        if (!nueva) return std::nullopt;
        r.eres = *nueva;
        r.eresRecalculada = true;
    }
    // Example: ERes 0.5 V and Res 200 ohms give 1000 x 0.5 / 200 = 2.5 mA.
    const auto qic = dividir(1000 * r.eres, v);
    if (!qic || !std::isfinite(r.eres)) return std::nullopt;
    r.qicMA = *qic;
    r.text8 = plat::Texto(r.qicMA);
    r.vres = plat::Texto(r.eres) + QStringLiteral("  Volt");
    // Example: an Ic(max) of 100 gives a bound of 40 mA, so 2.5 mA does not set the flag.
    r.superaIcMax = r.qicMA > 40.0 / 100 * plat::CIntPar(icMax);
    return r;
}

// ---------------------------------------------------------------------------
std::optional<SalidaText11> SalirText11(const QString& text11, double qic, double rlwK) {
    auto r = form2::SalirText11(text11, gananciaContraRe(), qic, 0, 0, rlwK);
    if (!r) return std::nullopt;
    // form2's second-message choice is replaced. Only an RLBaja outcome whose RL is between 0 and
    // 10 ohms, for example 5 ohms (0.005 kohm), asks for a higher Vg.
    r->segundo = SegundoMensajeRL::Ninguno;
    if (r->resultado == ResultadoGanancia::RLBaja) {
        const double rlK = r->rl / 1000;
        if (rlK > 0 && rlK < 0.01) r->segundo = SegundoMensajeRL::ElevarVg;
    }
    return r;
}

std::optional<FocoT12> FocoText12(double rlK, double rlwK, const QString& text15, double qic) {
    return form2::FocoText12(rlK, rlwK, text15, qic, true);
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText16> EnterText16(const QString& text16, double qic, double res, double rlK,
                                           double text5) {
    auto r = form2::EnterText16Base(text16, qic, res, rlK, text5);
    if (!r) return std::nullopt;
    r->ecMax = text5;
    // EqBaja from form2 is kept. Any other outcome is decided again against the typed Ec(max): Eq
    // 12.4 V against 12 gives SuperaEcMax.
    if (r->resultado != ResultadoFuente::EqBaja)
        r->resultado = r->eq > text5 ? ResultadoFuente::SuperaEcMax : ResultadoFuente::Acepta;
    return r;
}

// ---------------------------------------------------------------------------
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d) {
    ResultadoDivisor r;
    // r'e = 25 / QIc ohms. Example: QIc 2 mA gives 12.5 ohms, and Beta 100 gives BetaRe 1250 ohms.
    const auto re = dividir(25, d.qic);
    if (!re) return std::nullopt;
    r.betaRe = d.beta * *re;
    r.bRes = d.beta * d.res;

    // Rb2 in parallel with the resistance Beta x Res that the emitter
    // resistor shows at the base, both in ohms.
    const double rb2 = d.rb2 * 1000;
    // Example: Rb2 10 kohm (10000 ohms) with BRes 100 x 500 = 50000 ohms gives Rin = 5e8 / 60000,
    // about 8333 ohms.
    const auto rin = dividir(rb2 * r.bRes, rb2 + r.bRes);
    if (!rin || !disenos::todosFinitos({r.betaRe, r.bRes})) return std::nullopt;
    r.rin = *rin;
    const auto bRes = cuatroEnRango(r.bRes / 1000);
    if (!bRes) return std::nullopt;
    r.statu23 = QStringLiteral("B x Res=") + *bRes + QStringLiteral(" K") + QChar(10) + QStringLiteral("Rin=") +
                plat::TextoEntero(r.rin / 1000) + QStringLiteral(" K");

    // The voltages across the two base resistors, in the order the circuit
    // is walked: the supply less the drops on RL and Res, RL's drop given
    // back, less the junction.
    r.erb1 = ((d.es - (d.qic / 1000 * d.rlK + d.qic * d.res / 1000)) + d.qic * d.rlK / 1000) - d.vbe;
    r.vrb2 = d.qic * d.res / 1000 + d.vbe;
    // Rin is scaled by the ratio of the two base-resistor voltages. Continuing the example, 8.333
    // x 10.4 / 1.6 is about 54.2 kohm.
    const auto rb1 = dividir(r.rin / 1000 * r.erb1, r.vrb2);
    if (!rb1 || !disenos::todosFinitos({r.erb1, r.vrb2})) return std::nullopt;
    r.rb1 = *rb1;
    const auto rb1Texto = cuatroEnRango(r.rb1);
    if (!rb1Texto) return std::nullopt;
    r.statu24 = QStringLiteral(" Preset  Rb1= ") + *rb1Texto + QStringLiteral(" K");
    r.statu30 = plat::Texto(r.erb1) + QStringLiteral(" Volts");

    // Zin: Rb1 in parallel with Beta x r'e (Rb2 left out, as the balloon says).
    const auto zin = dividir(r.betaRe * r.rb1 * 1000, r.betaRe + r.rb1 * 1000);
    if (!zin) return std::nullopt;
    r.zin = *zin;
    r.statu31 = QStringLiteral(" Zin= ") + plat::TextoEntero(r.zin) + QStringLiteral("  ohms");

    // Coupling capacitors with a tenth of the resistance they feed as their
    // reactance at fo; the bypass capacitor with r'e.
    const auto cin = dividir(1000000 * 1, r.zin * (d.fo * 6.28 * 0.1));
    const auto cout = dividir(1000000, d.fo * 6.28 * 0.1 * d.rlwK * 1000);
    // Example: r'e 12.5 ohms at 20 Hz gives 1e6 / (125.6 x 12.5), about 637 microfarads.
    const auto ce = dividir(1000000, d.fo * 6.28 * (25 / d.qic));
    if (!cin || !cout || !ce) return std::nullopt;
    r.cin = *cin;
    r.cout = *cout;
    r.ce = *ce;
    const auto cinTexto = cuatroEnRango(r.cin), coutTexto = cuatroEnRango(r.cout), ceTexto = cuatroEnRango(r.ce);
    if (!cinTexto || !coutTexto || !ceTexto) return std::nullopt;
    r.statu32 = *cinTexto + QStringLiteral(" mf");
    r.statu33 = *coutTexto + QStringLiteral(" mf");
    r.text20 = *ceTexto + QStringLiteral(" mf");

    // Rb2 is held in kohm and Res in ohms, so Res is divided by 1000 before they are compared.
    r.rb2MenorQueRes = d.rb2 < d.res / 1000;
    return r;
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText19> EnterText19(const QString& text19, double qic, double fo) {
    ResultadoText19 r;
    r.text19 = Acotar(limites::kText19Enter, text19).texto;
    // A QIc of 0 fails the first division, so the CE division is skipped and nullopt is returned.
    const auto re = dividir(0.025, qic / 1000);
    const auto ce = re ? dividir(1000000, *re * fo * 6.28) : std::nullopt;
    if (!ce) return std::nullopt;
    r.ce = *ce;
    r.text20 = plat::TextoEntero(r.ce) + QStringLiteral(" microF");
    return r;
}

std::optional<ResultadoPreset> SalirText19(const DatosPreset& d) {
    // Only the Rb1 text of the copy is clamped; every other input reaches form2's check as given.
    DatosPreset acotado = d;
    acotado.text19 = Acotar(limites::kText19Salir, d.text19).texto;
    // Every value left here is at least 0.1, which form2's own clamp (below
    // 0.001) keeps as it is.
    return form2::ComprobarPreset(acotado);
}

} // namespace desaco
