/*
 * Box-level arithmetic for the stabilised-bias amplifier designer: clamping box values, mapping
 * boxes to controls, and turning each box's Enter, Escape, leave or focus into the texts of other
 * boxes and status lines. Each step function takes the box text plus values produced earlier
 * (Eres, QIc in mA, Res in ohms, RL and RLw in kohm, gain, Beta, Fo) and returns a result struct,
 * so the caller carries the chain from temperature to Eres, Res and QIc, then gain and RL, supply,
 * the divider and the capacitors. Divisions go through dividir; whenever it gives no value, or a
 * product is not finite, the function returns nullopt and the caller gets no texts at all.
 */
#include "designers/form2/calculos.h"

#include "designers/form2/textos.h"
#include "platform/numeros.h"

#include <cmath>

namespace form2 {

namespace {

using disenos::dividir;

// a || b = a x b / (a + b), computed in that order.
std::optional<double> paralelo(double a, double b) { return dividir(a * b, a + b); }

// Callers pass R'e = 25 / QIc (QIc in mA), so QIc = 2 gives " R'e =" followed by the four-place
// text of 12.5.
QString rePlano(double re) { return QStringLiteral(" R'e =") + plat::Cuatro(re) + QStringLiteral("     ohms"); }

} // namespace

// ---------------------------------------------------------------------------
Acotado Acotar(const LimiteCaja& limite, double valor) {
    // The box text is rebuilt from the clamped value, so a replaced entry shows the replacement
    // rather than what was typed.
    const disenos::Recorte r = disenos::recortar(limite, valor);
    return {r.valor, plat::Texto(r.valor), r.reemplazado};
}

// The text is parsed with plat::Val first, so whatever Val makes of unparsable text is clamped
// like any other number.
Acotado Acotar(const LimiteCaja& limite, const QString& texto) { return Acotar(limite, plat::Val(texto)); }

// Maps each Caja to the Control of the same name; the return after the switch only covers values
// outside the enumerators and falls back to Text1.
Control control(Caja c) {
    switch (c) {
    case Caja::Text1: return Control::Text1;
    case Caja::Text2: return Control::Text2;
    case Caja::Text3: return Control::Text3;
    case Caja::Text4: return Control::Text4;
    case Caja::Text5: return Control::Text5;
    case Caja::Text6: return Control::Text6;
    case Caja::Text7: return Control::Text7;
    case Caja::Text8: return Control::Text8;
    case Caja::Text9: return Control::Text9;
    case Caja::Text10: return Control::Text10;
    case Caja::Text11: return Control::Text11;
    case Caja::Text12: return Control::Text12;
    case Caja::Text13: return Control::Text13;
    case Caja::Text14: return Control::Text14;
    case Caja::Text15: return Control::Text15;
    case Caja::Text16: return Control::Text16;
    case Caja::Text17: return Control::Text17;
    case Caja::Text18: return Control::Text18;
    case Caja::Text19: return Control::Text19;
    case Caja::Text20: return Control::Text20;
    case Caja::Text21: return Control::Text21;
    }
    return Control::Text1;
}

// Inverse of control() by a linear scan over the integer range Text1..Text21, so it relies on
// those Caja values being contiguous; controls that are not boxes give nullopt.
std::optional<Caja> caja(Control c) {
    for (int i = static_cast<int>(Caja::Text1); i <= static_cast<int>(Caja::Text21); ++i)
        if (control(static_cast<Caja>(i)) == c) return static_cast<Caja>(i);
    return std::nullopt;
}

// n is 1-based and the status and line controls must be consecutive in Control: n = 1 gives
// status1, n = 3 the control two after it.
Control globo(int n) { return static_cast<Control>(static_cast<int>(Control::status1) + n - 1); }
Control lineaGlobo(int n) { return static_cast<Control>(static_cast<int>(Control::Line1) + n - 1); }

namespace {
// The boxes whose row's clamp is applied by Enter, not by leaving (the
// preset box applies it on both).
bool recortaAlEnter(Caja c) {
    switch (c) {
    case Caja::Text8:
    case Caja::Text21:
    case Caja::Text13:
    case Caja::Text16:
    case Caja::Text5:
    case Caja::Text6:
    case Caja::Text19: return true;
    default: return false;
    }
}
// Every box clamps on exactly one of Enter or leaving, except Text19, which is in the Enter list
// and still clamps on leaving.
bool recortaAlSalir(Caja c) { return !recortaAlEnter(c) || c == Caja::Text19; }

// The limit comes from the control's row in tabla(); a row without a limit gives nullopt, so that
// box is never clamped.
std::optional<LimiteCaja> deFila(Caja c) {
    if (const LimiteCaja* l = tabla().limite(control(c))) return *l;
    return std::nullopt;
}
} // namespace

std::optional<LimiteCaja> LimiteAlSalir(Caja caja) {
    if (!recortaAlSalir(caja)) return std::nullopt;
    return deFila(caja);
}

// Text15 is not in the Enter list, yet it gets its own limit on Enter instead of a row limit.
std::optional<LimiteCaja> LimiteAlEnter(Caja caja) {
    if (caja == Caja::Text15) return limites::kText15Enter;
    if (!recortaAlEnter(caja)) return std::nullopt;
    return deFila(caja);
}

// Texts that Escape puts back into a box; Text16's depends on the bias variant (10 when
// emitter-biased, else 25, the supply EscText16Base assumes). Boxes not listed have no Escape
// value.
std::optional<QString> ValorEsc(Caja caja, bool polarizadoEmisor) {
    switch (caja) {
    case Caja::Text1: return QStringLiteral("10");
    case Caja::Text3: return QStringLiteral("70");
    case Caja::Text4: return QStringLiteral("2.5");
    case Caja::Text8: return QStringLiteral("1");
    case Caja::Text9: return QStringLiteral("10");
    case Caja::Text10: return QStringLiteral("10");
    case Caja::Text11: return QStringLiteral("5");
    case Caja::Text12: return QStringLiteral("20");
    case Caja::Text13: return QStringLiteral("1");
    case Caja::Text16: return polarizadoEmisor ? QStringLiteral("10") : QStringLiteral("25");
    case Caja::Text2: return QStringLiteral("80");
    case Caja::Text6: return QStringLiteral("100");
    case Caja::Text7: return QStringLiteral("0.6");
    default: return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
QString TextoTemperaturaAmbiente(double temperaturaAmbiente) {
    // The temperature box shows plat::CIntPar of the value, not the raw number.
    return plat::Texto(plat::CIntPar(temperaturaAmbiente));
}

std::optional<double> TensionEstabilidad(double t, double deltaVbe, double porcientoQIc) {
    return dividir((t - 20) * (deltaVbe / 1000) * 100, porcientoQIc);
}

// Text4 is clamped first and Eres is recomputed from the clamped value, not from the typed one;
// the voltage text is filled only when Eres exists.
SalidaText4 SalirText4(const QString& text4, double t, double porcientoQIc) {
    SalidaText4 r;
    const Acotado a = Acotar(limites::kText4Salir, text4);
    r.text4 = a.texto;
    r.tempTrabajo = t;
    r.eres = TensionEstabilidad(t, a.valor, porcientoQIc);
    if (r.eres) r.voltaje = plat::Cuatro(*r.eres);
    return r;
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText8> EnterText8(const QString& text8, double t, double deltaVbe, double porcientoQIc) {
    ResultadoText8 r;
    // QIc is in mA, so Res = Eres / (QIc / 1000): Eres 1.25 V and QIc 1 gives 1250 ohms, and R'e =
    // 25 / 1 = 25 ohms.
    const Acotado a = Acotar(limites::kText8Enter, text8);
    r.text8 = a.texto;
    r.qic = a.valor;
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    if (!eres) return std::nullopt;
    r.eres = *eres;
    const auto res = dividir(r.eres, r.qic / 1000);
    const auto re = dividir(25, r.qic);
    if (!res || !re) return std::nullopt;
    r.res = *res;
    r.res_ = plat::Cuatro(r.res) + QStringLiteral(" ohms");
    r.statu17 = rePlano(*re);
    r.text15 = plat::Texto(r.res);
    return r;
}

// Escape fixes QIc at 1 mA, so Res is Eres / 0.001 and the R'e text is written out as 25 ohms, the
// value 25 / 1 would give.
std::optional<ResultadoText8> EscText8(double t, double deltaVbe, double porcientoQIc) {
    ResultadoText8 r;
    r.text8 = QStringLiteral("1");
    r.qic = 1;
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    if (!eres) return std::nullopt;
    r.eres = *eres;
    const auto res = dividir(r.eres, 0.001);
    if (!res) return std::nullopt;
    r.res = *res;
    r.res_ = plat::Cuatro(r.res) + QStringLiteral(" ohms, ");
    r.statu17 = QStringLiteral(" R'e =25     ohms");
    r.text15 = plat::Texto(r.res);
    return r;
}

// Leaving does not clamp: only a value that is not positive (including NaN) is replaced by the
// Enter limit's replacement, and only Text15 is updated, not R'e.
std::optional<SalidaText8> SalirText8(const QString& text8, double t, double deltaVbe, double porcientoQIc) {
    SalidaText8 r;
    r.text8 = text8;
    double qic = plat::Val(text8);
    if (!(qic > 0)) {
        qic = limites::kText8Enter.reemplazo;
        r.text8 = plat::Texto(qic);
    }
    const auto eres = TensionEstabilidad(t, deltaVbe, porcientoQIc);
    if (!eres) return std::nullopt;
    r.eres = *eres;
    const auto res = dividir(r.eres, qic / 1000);
    if (!res) return std::nullopt;
    r.text15 = plat::Texto(*res);
    return r;
}

// Res is the clamped Text21 value over QIc in amperes: 2 with QIc 2 mA gives 1000 ohms.
std::optional<ResultadoText21> EnterText21(const QString& text21, double qic) {
    ResultadoText21 r;
    const Acotado a = Acotar(limites::kText21Enter, text21);
    r.text21 = a.texto;
    const auto res = dividir(a.valor, qic / 1000);
    const auto re = dividir(25, qic);
    if (!res || !re) return std::nullopt;
    r.res = *res;
    r.res_ = plat::Texto(r.res) + QStringLiteral(" ohms");
    r.statu17 = rePlano(*re);
    r.text15 = plat::Texto(r.res);
    return r;
}

// On leaving, Text21 is raised to Eres if it is below it; it is never lowered.
QString SalirText21(const QString& text21, double eres) {
    double v = plat::Val(text21);
    if (v < eres) v = eres;
    return plat::Texto(v);
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText15> EnterText15Base(const QString& text15, double eres, double t, double deltaVbe,
                                               double porcientoQIc, double qicCaja, double icMax) {
    // Text15 is Res in ohms. A value strictly between 0.01 and 1 makes Eres be recomputed from the
    // temperature data, with the Res text taken from the QIc box; in every case QIc follows as
    // Eres / Res.
    ResultadoText15 r;
    const Acotado a = Acotar(limites::kText15Enter, text15);
    const double v = a.valor;
    r.text15 = a.texto;
    r.eres = eres;
    if (v > 0.01 && v < 1) {
        const auto nueva = TensionEstabilidad(t, deltaVbe, porcientoQIc);
        const auto res = nueva ? dividir(*nueva, qicCaja / 1000) : std::nullopt;
        if (!res) return std::nullopt;
        r.eres = *nueva;
        r.eresRecalculada = true;
        r.res_ = plat::Texto(*res);
    }
    // Eres 1.25 V and Res 1250 give 0.001 A, shown as 1 mA in Text8.
    const auto qic = dividir(r.eres, v);  // amperes
    if (!qic || !std::isfinite(*qic * 1000)) return std::nullopt;
    r.qicMA = *qic * 1000;
    r.text8 = plat::Texto(r.qicMA);
    r.vres = plat::Texto(r.eres) + QStringLiteral("  Volt");
    // The limit is 40 % of CIntPar(icMax); icMax 100 allows up to 40 mA.
    r.superaIcMax = r.qicMA > (40.0 / 100) * plat::CIntPar(icMax);
    return r;
}

std::optional<ResultadoText15Emisor> EnterText15Emisor(const QString& text15, double text21) {
    ResultadoText15Emisor r;
    const Acotado a = Acotar(limites::kText15Enter, text15);
    r.text15 = a.texto;
    // Emitter-biased variant: QIc is the Text21 value over Res, times 1000 for mA.
    const auto qic = dividir(text21, a.valor);
    if (!qic || !std::isfinite(1000 * *qic)) return std::nullopt;
    r.text8 = plat::Texto(1000 * *qic);
    return r;
}

SalidaText9 SalirText9(const QString& text9) {
    SalidaText9 r;
    const Acotado a = Acotar(limites::kText9Salir, text9);
    r.text9 = a.texto;
    // RLw is typed in kohm and kept in ohms; a non-finite product becomes 0.
    r.cargaRLw = plat::Val(r.text9) * 1000;
    if (!std::isfinite(r.cargaRLw)) r.cargaRLw = 0;
    r.statu35 = QStringLiteral("RLw ") + r.text9 + QStringLiteral(" K");
    return r;
}

std::optional<SalidaText11> SalirText11(const QString& text11, const Variante& v, double qic, double res,
                                        double rlacAnterior, double rlwK) {
    SalidaText11 r;
    const Acotado a = Acotar(limites::kText11Salir, text11);
    r.text11 = a.texto;
    const double vg = a.valor;
    // Rlac = gain x R'e for variants measured against R'e, gain x Res when neither picture6 nor
    // picture1 is set, otherwise the earlier Rlac is kept unchanged.
    if (v.gananciaContraRe()) {
        const auto re = dividir(25, qic);
        if (!re) return std::nullopt;
        r.rlac = vg * *re;
    } else if (!v.picture6 && !v.picture1) {
        r.rlac = vg * res;
    } else {
        r.rlac = rlacAnterior;
    }
    r.rlw = rlwK * 1000;
    if (!disenos::todosFinitos({r.rlac, r.rlw})) return std::nullopt;
    r.statu18 = QStringLiteral(" (Rlac)=           ") + plat::Texto(r.rlac) + QStringLiteral("  ohms");
    // Rlac = RL || RLw needs RLw above Rlac; a margin under 0.1 ohm stops here, before the
    // division below could reach a zero or negative denominator.
    if (r.rlw - r.rlac < 0.1) {
        r.resultado = ResultadoGanancia::CargaInsuficiente;
        return r;
    }
    // RL = Rlac x RLw / (RLw - Rlac): Rlac 1000 and RLw 10000 give 10^7 / 9000 = 1111.1 ohms, so
    // Text17 reads 1.111 (kohm).
    const auto rl = dividir(r.rlac * r.rlw, r.rlw - r.rlac);
    if (!rl) return std::nullopt;
    r.rl = *rl;
    const double rlK = r.rl / 1000;
    r.statu19 = QStringLiteral("    ") + plat::TextoEntero(rlK) + QStringLiteral(" K ") + QStringLiteral(" ");
    r.text17 = plat::Texto(rlK);
    // An RL under 0.501 kohm is flagged RLBaja; a second message is picked only for picture1, or
    // for picture10 with RL in the ranges tested.
    if (rlK < 0.501) {
        r.resultado = ResultadoGanancia::RLBaja;
        if ((rlK > 0 && rlK < 0.01 && v.picture10) || v.picture1)
            r.segundo = SegundoMensajeRL::ElevarVg;
        else if (rlK <= 0 && v.picture10)
            r.segundo = SegundoMensajeRL::DisminuirVg;
    }
    return r;
}

// ---------------------------------------------------------------------------
std::optional<ResultadoText17> EnterText17(const QString& text17, double rlTrabajo, double qic) {
    ResultadoText17 r;
    double v = plat::Val(text17);
    // A value under 0.001 falls back to the working RL, converted to kohm and cut by plat::Fix.
    if (v < 0.001) v = plat::Fix(rlTrabajo / 1000);
    r.text17 = plat::Texto(v);
    // ERL is read back from the shown text, kohm x mA = volts: 1.111 x 2 = 2.222 V.
    r.erl = plat::Val(r.text17) * qic;
    if (!std::isfinite(r.erl)) return std::nullopt;
    r.er = plat::Cuatro(r.erl) + QStringLiteral("     Volts");
    return r;
}

std::optional<FocoT12> FocoText12(double rlK, double rlwK, const QString& text15, double qic, bool conRe) {
    FocoT12 r;
    r.rl = rlK;
    r.rlw = rlwK;
    // Rlac is RL || RLw in kohm: 10 and 10 give 5.
    const auto rlac = paralelo(rlK, rlwK);
    if (!rlac) return std::nullopt;
    r.rlac = *rlac;
    r.statu18 = QStringLiteral("Rlac = ") + plat::Cuatro(r.rlac) + QStringLiteral(" K");
    // Res goes through Val and Texto so the divisor below matches what the box shows.
    r.res_ = plat::Texto(plat::Val(text15));
    double divisor = 0;
    if (conRe) {
        const auto re = dividir(25, qic);
        if (!re) return std::nullopt;
        divisor = *re;
    } else {
        divisor = plat::Val(r.res_);
    }
    // Gain = Rlac / (R'e or Res in kohm): Rlac 5 k over Res 1000 ohms gives 5.
    const auto g = dividir(r.rlac, divisor / 1000);
    if (!g) return std::nullopt;
    r.ganancia = *g;
    r.text11 = plat::Cuatro(r.ganancia);
    return r;
}

std::optional<ResultadoText13> EnterText13(const QString& text13, double rlK, double qic, double vg) {
    ResultadoText13 r;
    const Acotado a = Acotar(limites::kText13Enter, text13);
    r.text13 = a.texto;
    r.eopp = a.valor;
    r.erl = rlK * qic;
    if (!std::isfinite(r.erl)) return std::nullopt;
    // The peak ERL must cover half of Eopp; otherwise only rlBaja is returned and Text14 is left
    // alone.
    if (r.erl < r.eopp / 2) {
        r.rlBaja = true;
        return r;
    }
    // Ein is the RMS input for that swing: Eopp 1 V and gain 5 give 0.5 x 0.707 / 5 = 0.0707.
    const auto ein = dividir((r.eopp / 2) * 0.707, vg);
    if (!ein) return std::nullopt;
    r.text14 = plat::Cuatro(*ein);
    return r;
}

std::optional<ResultadoText14> EnterText14(const QString& text14, double eopp, double vg) {
    ResultadoText14 r;
    double v = plat::Val(text14);
    // An empty or near-zero box falls back to half of Eopp times 0.707.
    if (v < 1e-06) v = (eopp / 2) * 0.707;
    if (!std::isfinite(v)) return std::nullopt;
    r.text14 = plat::Texto(v);
    r.ein = plat::Val(r.text14);
    // Inverse of EnterText13, but 1.41 x 0.707 is not exactly 1: Ein 0.0707 with gain 5 gives
    // 0.99687, not 1.
    const double eoppNuevo = r.ein * 1.41 * 2 * vg;
    if (!std::isfinite(eoppNuevo)) return std::nullopt;
    r.text13 = plat::Cuatro(eoppNuevo);
    return r;
}

// ---------------------------------------------------------------------------
QString PropuestaFuente(double eres, double erl, double eopp) {
    // Proposed supply = Eres + ERL + Eopp + 1 V; a non-finite sum proposes 0.
    const double p = eres + erl + eopp + 1;
    return plat::Texto(std::isfinite(p) ? p : 0);
}

namespace {
QString textoEq(double eq) { return QStringLiteral(" Eq=  ") + plat::Cuatro(eq) + QStringLiteral(" Volts"); }
} // namespace

std::optional<ResultadoText16> EnterText16Base(const QString& text16, double qic, double res, double rlK,
                                               double text5) {
    ResultadoText16 r;
    const Acotado a = Acotar(limites::kText16Enter, text16);
    r.text16 = a.texto;
    // Eq is what remains of the supply after the Res and RL drops, both in volts: Es 20, QIc 2,
    // Res 1000, RL 2 k gives 20 - (2 + 4) = 14.
    r.eq = a.valor - (qic / 1000 * res + rlK * qic);
    if (!std::isfinite(r.eq)) return std::nullopt;
    // Under 3 V only the low-Eq text is set; Ec max is not checked.
    if (r.eq < 3) {
        r.resultado = ResultadoFuente::EqBaja;
        r.statu25 = textos::t16::kEqBaja();
        return r;
    }
    r.statu25 = textoEq(r.eq);
    r.ecMax = plat::CIntPar(text5);
    // Above Ec max the Eq text is still written, unlike the emitter-biased path.
    if (r.eq > r.ecMax) r.resultado = ResultadoFuente::SuperaEcMax;
    return r;
}

std::optional<ResultadoText16> EnterText16Emisor(const QString& text16, double qic, double rlK, double text5) {
    ResultadoText16 r;
    r.text16 = text16;
    // No clamp here and no Res drop; only the RL drop is taken off the typed supply.
    r.eq = plat::Val(text16) - rlK * qic;
    if (!std::isfinite(r.eq)) return std::nullopt;
    if (r.eq < 3) {
        r.resultado = ResultadoFuente::EqBaja;
        r.statu25 = textos::t16::kEqBaja();
        return r;
    }
    r.ecMax = plat::CIntPar(text5);
    if (r.eq > r.ecMax) {
        r.resultado = ResultadoFuente::SuperaEcMax;
        return r;
    }
    r.statu25 = textoEq(r.eq);
    return r;
}

std::optional<ResultadoEscText16> EscText16Base(double qic, double res, double rlK) {
    ResultadoEscText16 r;
    // The Escape supply is fixed at 25 V, matching ValorEsc for Text16; here Eq only has to reach
    // 1 V, not 3.
    r.eq = 25 - (qic * res / 1000 + rlK * qic);
    if (!std::isfinite(r.eq)) return std::nullopt;
    r.suficiente = r.eq >= 1;
    r.statu25 = r.suficiente ? textoEq(r.eq)
                             : textos::t16::kEqBajaEsc();
    return r;
}

std::optional<QString> SalirText16(double res, double s) {
    // Proposed Rb2 = Res x S, rounded to four places and shown in kohm: Res 1000 and S 10 give 10
    // K. The finiteness test is on the unrounded product.
    const double propuesta = plat::Redondear4(res * s);
    if (!std::isfinite(res * s)) return std::nullopt;
    return QStringLiteral(" Rb2= ") + plat::Cuatro(propuesta / 1000) + QStringLiteral(" K ") +
           QStringLiteral("        comercial...");
}

// Same 40 % rule as EnterText15Base but without CIntPar on icMax.
bool QIcSuperaLimite(double qic, double icMax) { return qic > icMax * 40 / 100; }

// ---------------------------------------------------------------------------
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d) {
    ResultadoDivisor r;
    const Acotado a = Acotar(limites::kText18Salir, d.text18);
    r.text18 = a.texto;
    r.rb2 = plat::Val(r.text18);
    const double rb2 = r.rb2;

    if (d.picture1) {
        const auto re = dividir(25, d.qic);
        if (!re) return std::nullopt;
        // x is Beta x R'e (picture1) or Beta x Res, in ohms; Rin = Rb2 || x in kohm: Beta 100 and
        // Res 1000 give 100 k, and with Rb2 10 k Rin = 9.09 k.
        r.x = d.beta * *re;
    } else {
        r.x = d.res * d.beta;
    }
    const auto rin = paralelo(rb2, r.x / 1000);
    if (!rin || !std::isfinite(r.x)) return std::nullopt;
    r.rin = *rin;
    r.statu23 = QStringLiteral("B x Res=") + plat::Cuatro(r.x / 1000) + QStringLiteral(" K") + QChar(10) +
                QStringLiteral("Rin=") + plat::TextoEntero(r.rin) + QStringLiteral(" K");

    // With picture10 and not picture1 there is no Rb1: the Rb1, Zin and bootstrap computations are
    // skipped and only the no-Rb1 text is set.
    r.sinRb1 = d.picture10 && !d.picture1;
    if (r.sinRb1) {
        r.statu24 = textos::t18::kSinRb1();
    } else {
        // VB is the Res drop plus Vbe and ERb1 the rest of the supply; Rb1 = ERb1 x Rin / VB: Es
        // 20, QIc 2, Res 1000, Vbe 0.6 give VB 2.6, ERb1 17.4 and Rb1 = 17.4 x 9.09 / 2.6 = 60.8
        // k.
        const double caidaRes = d.qic * d.res / 1000;
        r.erb1 = d.es - caidaRes - d.vbe;
        r.vb = caidaRes + d.vbe;
        const auto rb1 = dividir(r.erb1 * r.rin, r.vb);
        if (!rb1 || !disenos::todosFinitos({r.erb1, r.vb})) return std::nullopt;
        r.rb1 = *rb1;
        r.statu24 = QStringLiteral(" Preset  Rb1= ") + plat::Cuatro(r.rb1) + QStringLiteral(" K") +
                    textos::t18::kValorComercial();
        r.statu30 = plat::Texto(r.erb1) + QStringLiteral(" Volts");

        // Input impedance.
        std::optional<double> zin;
        // Both branches put Rb1, Rb2 and Beta x (R'e or Res) in parallel, in kohm; statu31 shows
        // it times 1000 as ohms.
        if (d.picture1) {
            const auto base = paralelo(r.rb1, rb2);
            if (base) zin = paralelo(*base, r.x / 1000);
        } else {
            zin = paralelo(r.rb1, r.rin);
        }
        if (!zin) return std::nullopt;
        r.zin = *zin;

        // Bootstrapped input impedances, every term in kohm:
        //   Zc1  = Rb1 || (Beta x (Res + Res x (Rb2 / 2) / (Rb2 / 2)))   (with Cbp1)
        //   Zc12 = Beta x (Res || ((Rb1 / 2) || (Rb2 / 2)))            (with Cbp1 and Cbp2)
        const double resK = d.res / 1000;
        const double mitad2 = rb2 / 2;
        const double mitad1 = r.rb1 / 2;
        const auto cociente = dividir(resK * mitad2, mitad2);
        const auto zc1 = cociente ? paralelo(r.rb1, d.beta * (resK + *cociente)) : std::nullopt;
        const auto mitades = paralelo(mitad1, mitad2);
        const auto conRes = mitades ? paralelo(resK, *mitades) : std::nullopt;
        if (!zc1 || !conRes || !std::isfinite(d.beta * *conRes)) return std::nullopt;
        r.zc1 = *zc1;
        r.zc12 = d.beta * *conRes;

        r.statu31 = QStringLiteral(" Zin= ") + plat::TextoEntero(r.zin * 1000) + QStringLiteral("  ohms");
        r.statu61 = QStringLiteral("Zin (Cbp1)= ") + plat::TextoEntero(r.zc1) + QStringLiteral("  K ") + QChar(10) +
                    QStringLiteral("Zin (Cbp1 y Cbp2)= ") + plat::TextoEntero(r.zc12) + QStringLiteral(" K");

        // Each capacitor has a reactance of a tenth of its impedance at Fo: Fo 100 and Zin 6 give
        // 10^6 / 376.8 = 2653.9, shown divided by 1000.
        const auto cin = dividir(1000000, d.fo * 6.28 * 0.1 * r.zin);
        const auto cout = dividir(1000000, d.fo * 6.28 * 0.1 * d.rlwK);
        const auto c12 = dividir(1000000, d.fo * 6.28 * 0.1 * r.zc12);
        if (!cin || !cout || !c12) return std::nullopt;
        r.cin = *cin;
        r.cout = *cout;
        r.c12 = *c12;
    }

    // Cbp1 depends only on Fo and Rb2, so it is computed with or without Rb1.
    const auto cbp1 = Cbp1(d.fo, rb2);
    if (!cbp1) return std::nullopt;
    r.cbp1 = *cbp1;
    r.statu71 = QStringLiteral("Cbp1=") + plat::Cuatro(r.cbp1);
    r.statu32 = plat::Cuatro(r.cin / 1000) + QStringLiteral(" mf");
    r.statu33 = plat::Cuatro(r.cout / 1000) + QStringLiteral(" mf");
    r.statu62 = plat::TextoEntero(r.c12) + QStringLiteral(" nf");
    // Rb2 is in kohm, so Res is converted to kohm for this test.
    r.rb2MenorQueRes = rb2 < d.res / 1000;
    // Rb1 goes through text and back so Text19 shows the value as it would be parsed.
    r.text19 = plat::Texto(plat::Val(plat::Texto(r.rb1)));
    return r;
}

// ---------------------------------------------------------------------------
std::optional<FocoT19> FocoText19(double text18, double text15) {
    FocoT19 r;
    // S = Rb2 in ohms over the shown Res: 10 k and 1000 ohms give 10.
    r.rb2 = plat::Redondear4(text18);
    r.res_ = plat::Texto(text15);
    const auto s = dividir(r.rb2 * 1000, plat::Val(r.res_));
    if (!s) return std::nullopt;
    r.s = *s;
    r.text10 = plat::TextoEntero(r.s);
    return r;
}

// Tests run in order and the first match wins; Desacoplado ignores picture6 and picture11.
CasoPreset CasoDelPreset(const Variante& v) {
    if (!v.picture6 && v.picture10 && !v.picture1) return CasoPreset::SinRb1;
    if (!v.picture10 && v.picture1) return CasoPreset::Desacoplado;
    if (!v.picture10 && !v.picture11 && !v.picture1 && !v.picture6) return CasoPreset::Base;
    return CasoPreset::Otro;
}

std::optional<ResultadoEnterText19> EnterText19(const DatosPreset& d, const Variante& v) {
    ResultadoEnterText19 r;
    const Acotado a = Acotar(limites::kText19, d.text19);
    r.text19 = a.texto;
    r.ofrecerBootstrapping = !v.picture10 && !v.picture1;
    r.caso = CasoDelPreset(v);
    if (r.caso == CasoPreset::SinRb1 || r.caso == CasoPreset::Desacoplado) {
        // R'e = 0.025 / QIc in amperes (25 / QIc ohms) and Ce's reactance equals R'e at Fo, with
        // no 0.1 factor: QIc 2 and Fo 100 give 10^6 / (100 x 6.28 x 12.5), about 127.
        const auto re = dividir(0.025, d.qic / 1000);
        const auto ce = re ? dividir(1000000, d.fo * 6.28 * *re) : std::nullopt;
        if (!ce) return std::nullopt;
        r.ce = *ce;
        r.text20 = plat::TextoEntero(r.ce) + QStringLiteral(" microF");
    }
    if (r.caso == CasoPreset::SinRb1) {
        // Without Rb1, Zin is Rb2 in ohms parallel to Beta x 25 / QIc ohms.
        const auto rbeta = dividir(d.beta * 25, d.qic);
        const auto zin = rbeta ? paralelo(d.rb2 * 1000, *rbeta) : std::nullopt;
        if (!zin) return std::nullopt;
        r.zin = *zin;
        const auto cin = dividir(1000000, d.fo * 6.28 * 0.1 * r.zin);
        const auto cout = dividir(1000000, d.fo * 6.28 * 0.1 * d.rlwK);
        if (!cin || !cout) return std::nullopt;
        r.cin = *cin;
        r.cout = *cout;
        r.statu31 = QStringLiteral(" Zin= ") + plat::TextoEntero(r.zin) + QStringLiteral("  ohms");
        r.statu32 = plat::Cuatro(r.cin) + QStringLiteral(" mf");
        r.statu33 = plat::Cuatro(r.cout / 1000) + QStringLiteral(" mf");
    }
    return r;
}

bool IcDentroDeTolerancia(double ic, double qic) {
    // Bounds are inclusive: QIc 10 accepts Ic from 9 to 11.
    return !(ic < qic - 10.0 / 100 * qic || ic > qic + 10.0 / 100 * qic);
}

// Checks a chosen Rb1: the base current is what Rb1 carries minus what Rb2 takes at Eres + 0.6 V,
// and Ic = Beta x IB in mA; Beta 100 with IB 0.02 mA gives 2 mA.
std::optional<ResultadoPreset> ComprobarPreset(const DatosPreset& d) {
    ResultadoPreset r;
    const Acotado a = Acotar(limites::kText19, d.text19);
    r.text19 = a.texto;
    const double rb1 = a.valor;
    r.eres = d.qic / 1000 * d.res;
    r.rl = d.rlK;
    const double eq = d.es - (r.eres + d.qic * r.rl);
    // Adding back the RL drop leaves Es - Eres - 0.6 across Rb1.
    const double erb1 = (eq + d.qic * r.rl) - 0.6;
    const auto irb1 = dividir(erb1, rb1 * 1000);
    const auto irb2 = dividir(r.eres + 0.6, d.rb2 * 1000);
    if (!irb1 || !irb2) return std::nullopt;
    const double ib = *irb1 - *irb2;
    r.ic = d.beta * ib * 1000;
    if (!disenos::todosFinitos({r.eres, eq, r.ic})) return std::nullopt;
    r.label24 = TextoLabel24(r.ic);
    r.fueraDeTolerancia = !IcDentroDeTolerancia(r.ic, d.qic);
    return r;
}

QString TextoLabel24(double ic) { return plat::Cuatro(ic) + QStringLiteral(" mA"); }

QString TextoEbias(double qic, double res) {
    // Ebias is CIntPar of the Res drop in volts.
    const double ebias = plat::CIntPar(qic * res / 1000);
    return QStringLiteral("- Ebias =") + plat::Texto(ebias) + QStringLiteral(" Volts");
}

std::optional<double> Cbp2(double fo, double rb1K) {
    // Like Cbp1 but against half of Rb1: reactance a tenth of Rb1 / 2 at Fo, scaled by 10^6.
    const auto c = dividir(1, 6.28 * fo * 0.1 * (rb1K * 1000) / 2);
    if (!c || !std::isfinite(*c * 1000000)) return std::nullopt;
    return *c * 1000000;
}

// Fo 100 and Rb2 10 k give 10^6 / 314000 = 3.18.
std::optional<double> Cbp1(double fo, double rb2K) { return dividir(1000000, rb2K * 1000 * fo * 6.28 * 0.1 / 2); }

std::optional<QString> TextoCbp2(double fo, double rb1K) {
    const auto c = Cbp2(fo, rb1K);
    if (!c) return std::nullopt;
    // The value goes on its own line under the label.
    return QStringLiteral("Cbp2=") + QChar(10) + plat::Cuatro(*c);
}

} // namespace form2
