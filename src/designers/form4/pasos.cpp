/*
 * Runs form4's design steps for four events on a control: focus entering, Enter, focus leaving,
 * and a click. Each entry point switches on the control and calls a helper, which reads the boxes
 * through Superficie, works out values into the shared Valores, writes results to the drawing's
 * labels and moves the focus to the next box. Enter walks the chain Text1, Text3, Text4, Text8,
 * Text9, Text13, Text11, Text14, Text10, Text2, Text12, Text5, Text6, Text7, Text18, Text20,
 * Text15, Text16, Text17 and ends on Picture2. Values that a leaving step stores in Valores, such
 * as RL or Rb2, are later shown by entering steps. The file also builds the analysis and
 * comparison texts and picks where Label19 goes.
 */
#include "designers/form4/pasos.h"

#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/numeros.h"

#include <cmath>

namespace form4 {

namespace {

using C = Control;

// Line break used inside the multi-line label captions.
const QString LF = QStringLiteral("\n");

// A value the step cannot work out: the message, and the focus goes to the
// box that must change (enabled and shown first so that it can take it).
void falla(Superficie& s, C culpable) { disenos::falla(s, mensajes::NoCalculable, culpable, true); }

// Writes the control's hint from the table into the instruction line, Label33.
void ponerPista(Superficie& s, C c) { disenos::ponerPista(s, tabla(), c, C::Label33); }

// Shows the control before writing to it, so a hidden label becomes visible with its new caption.
void mostrarTexto(Superficie& s, C c, const QString& t) {
    s.mostrar(c, true);
    s.ponerTexto(c, t);
}

// The next box of the chain: enabled, shown and given the focus.
void siguiente(Superficie& s, C c) { disenos::siguiente(s, c, true); }

// Applies a box's fixed clamp, writes the box as the clamp says and gives
// the accepted value to its working value.
void recortarCaja(Superficie& s, Valores& v, C c) { v.*destino(*caja(c)) = disenos::recortarCaja(s, tabla(), c).valor; }

// ---------------------------------------------------------------- entering

void entrarText1(Superficie& s) {
    // At the start every later box is locked. Each one is unlocked again only when siguiente
    // reaches it, or, for Text12, Text5, Text6 and Text7, when Enter is pressed on Text2.
    for (C c : {C::Text3, C::Text4, C::Text8, C::Text9, C::Text13, C::Text11, C::Text14, C::Text10, C::Text12,
                C::Text5, C::Text6, C::Text7})
        s.habilitar(c, false);
    // The leading line breaks push each component name down inside its label on the drawing.
    mostrarTexto(s, C::Label20, LF + LF + QStringLiteral("                Res"));
    mostrarTexto(s, C::Label21, LF + LF + QStringLiteral("                   Rb2"));
    mostrarTexto(s, C::Label24, LF + LF + QStringLiteral("                             Rb1"));
    mostrarTexto(s, C::Label19, LF + LF + QStringLiteral("  RL"));
    mostrarTexto(s, C::Label23, LF + QStringLiteral("    Q1"));
    mostrarTexto(s, C::Label30, LF + QStringLiteral("       RLw"));
    s.letraIndicaciones(8);
    ponerPista(s, C::Text1);
}

// Hides the RL and resistor boxes, then works out the minimum source from Eopp. If that fails, the
// blame goes to the Eopp box, Text13. The minimum is also preloaded into Text20 as a proposal.
void entrarText20(Valores& v, Superficie& s) {
    ponerPista(s, C::Text20);
    for (C c : {C::Label10, C::Text15, C::Text16}) s.mostrar(c, false);
    if (!entrarFuente(v, s.valor(C::Text13))) return falla(s, C::Text13);
    const QString es = plat::Cuatro(v.EsMin);
    mostrarTexto(s, C::Label19, notas::FuenteMinima() + LF + es + notas::VoltsFuente() + LF + notas::TensionDisponible());
    s.ponerTexto(C::Text20, es);
}

// The stability factor worked out from Res and Rb2 replaces the S box. While the sheet is open,
// Label33 shows the sheet's own Rb1 hint instead of the box hint.
void entrarText17(Valores& v, Superficie& s) {
    auto sf = entrarRb1(v, s.valor(C::Text18), s.valor(C::Text16));
    if (!sf) return falla(s, C::Text16);
    s.ponerTexto(C::Text10, plat::Texto(*sf));
    s.mostrar(C::Label33, true);
    s.letraIndicaciones(8);
    if (s.hojaVisible())
        s.ponerTexto(C::Label33, notas::PistaRb1Hoja());
    else
        ponerPista(s, C::Text17);
}

// ---------------------------------------------------------------- Enter

void aceptarText5(Valores& v, Superficie& s) {
    // The value is read before the clamp rewrites the box. v.EcMax therefore keeps the unclamped
    // figure.
    const double tecleado = s.valor(C::Text5);
    disenos::escribirRecorte(s, C::Text5, tabla().recortar(C::Text5, tecleado));
    v.EcMax = tecleado;
    // Eq is worked out again from Eopp so that the check below compares against the present
    // peak-to-peak output.
    v.Eq = eqDeEopp(v.Eopp);
    // The check uses the value as typed, also when the box now shows 30.
    if (ecMaxSuperada(v.Eq, tecleado)) {
        s.mensaje(mensajes::EcMaxSuperada);
        s.foco(C::Text5);
        return;
    }
    siguiente(s, C::Text6);
}

// The maximum Ic is checked against the quiescent current in Text8; while it is exceeded, the
// focus stays on Text6.
void aceptarText6(Valores& v, Superficie& s) {
    v.IcMax = s.valor(C::Text6);
    v.QIc = s.valor(C::Text8);
    if (icMaxSuperada(v.QIc, v.IcMax)) {
        s.mensaje(mensajes::IcMaxSuperada);
        s.foco(C::Text6);
        return;
    }
    siguiente(s, C::Text7);
}

// Both Res and the quiescent current it implies are written back before the chain goes on to the
// source box.
void aceptarText18(Valores& v, Superficie& s) {
    auto r = aceptarRes(v, s.valor(C::Text18));
    if (!r) return falla(s, C::Text18);
    s.ponerTexto(C::Text18, plat::Texto(r->Res));
    s.ponerTexto(C::Text8, plat::Texto(r->QIcN));
    siguiente(s, C::Text20);
}

// The result's case decides the path. NoCalculable blames Text20. Insuficiente keeps the focus on
// Text20. CorrienteBaja asks a question: yes sends the student back to Text8, and no either
// refuses (noInsista) or shows a commercial RL and moves on. Normal shows RL in whole kohm.
void aceptarText20(Valores& v, Superficie& s) {
    const AceptarFuente r = aceptarFuente(v, s.valor(C::Text20), s.valor(C::Text13), s.valor(C::Text8));
    if (r.caso == CasoFuente::NoCalculable) return falla(s, C::Text20);
    if (r.reescribir) s.ponerTexto(C::Text20, plat::Texto(v.Es));
    switch (r.caso) {
    case CasoFuente::Insuficiente:
        s.mensaje(mensajes::FuenteInsuficiente);
        s.foco(C::Text20);
        return;
    case CasoFuente::CorrienteBaja:
        if (s.mensaje(mensajes::CorrienteBaja) == plat::vbYes) {
            s.mostrar(C::Label19, true);
            siguiente(s, C::Text8);
            return;
        }
        if (noInsista(v.RL)) {
            s.mensaje(mensajes::NoInsista);
            s.foco(C::Text20);
            return;
        }
        mostrarTexto(s, C::Label19, QStringLiteral("= ") + plat::Cuatro(v.RL) + notas::RLComercial());
        siguiente(s, C::Text15);
        return;
    case CasoFuente::Normal:
        s.mostrar(C::Label10, true);
        mostrarTexto(s, C::Label19, QStringLiteral("RL = ") + plat::TextoEntero(v.RL) + QStringLiteral("  Kohm"));
        siguiente(s, C::Text15);
        return;
    // Already handled before the switch; listed so that the switch names every case.
    case CasoFuente::NoCalculable: return;
    }
}

// Text17 is enabled and focused before the calculation. On failure, falla then takes the focus
// back to Text16.
void aceptarText16(Valores& v, Superficie& s) {
    siguiente(s, C::Text17);
    s.mostrar(C::Label21, true);
    auto rb2 = aceptarRb2(v, s.valor(C::Text16));
    if (!rb2) return falla(s, C::Text16);
    s.ponerTexto(C::Label21, QStringLiteral("      Rb2 = ") + plat::Texto(*rb2) + QStringLiteral(" K"));
    s.mostrar(C::Label24, true);
}

// The final step writes Rb1, Zin and the coupling capacitors, then hands the focus to Picture2 for
// the analysis. Zin goes both to the visible Label30 and to the hidden Label25, the comparison's
// copy. Label26 and Label28 both get the input capacitor value.
void aceptarText17(Valores& v, Superficie& s) {
    auto r = aceptarRb1(v, s.valor(C::Text17), s.valor(C::Text16), s.valor(C::Text12), s.valor(C::Text9));
    if (!r) return falla(s, C::Text17);
    if (r->reemplazado) s.ponerTexto(C::Text17, plat::Texto(r->Rb1));
    mostrarTexto(s, C::Label24, QStringLiteral("Rb1 = ") + plat::Cuatro(r->Rb1) + QStringLiteral(" Kohm"));
    s.mostrar(C::Picture2, true);
    s.foco(C::Picture2);
    s.mostrar(C::Label33, true);
    s.letraIndicaciones(8);
    s.ponerTexto(C::Label33, notas::PistaAnalisis());
    s.mostrar(C::Text17, true);
    const QString zin = QStringLiteral("Zin=") + plat::TextoEntero(r->Zin) + QStringLiteral(" Ohm");
    s.mostrar(C::Label25, false);
    mostrarTexto(s, C::Label30, zin);
    s.ponerTexto(C::Label25, zin);
    const QString cin = plat::Cuatro(r->CinMicro) + QStringLiteral(" mF");
    s.ponerTexto(C::Label26, cin);
    s.ponerTexto(C::Label27, plat::Cuatro(r->CoutMicro) + QStringLiteral(" mF"));
    s.ponerTexto(C::Label28, cin);
    s.mostrar(C::Label33, false);
}

// ---------------------------------------------------------------- leaving

void salirText7(Valores& v, Superficie& s) {
    // Clamps the Si/Ge box first, so that estabilidad works from the accepted value. A failure
    // blames the quiescent current box. v.Res is in ohms and is divided by 1000 for kohm: 2200
    // becomes 2.2.
    recortarCaja(s, v, C::Text7);
    if (!estabilidad(v)) return falla(s, C::Text8);
    const QString res = plat::Cuatro(v.Res / 1000);
    mostrarTexto(s, C::Label32, QStringLiteral("Res= ") + res + QStringLiteral(" KOhm") + LF +
                                    notas::ValorComercialRes());
    s.ponerTexto(C::Text18, res);
    s.mostrar(C::Text18, true);
    mostrarTexto(s, C::Label20,
                 notas::Estabilidad() + LF + QStringLiteral("Eres = ") + plat::Cuatro(v.ERes) + QStringLiteral(" V"));
}

// Besides the clamped Ein, the result may carry an Eopp that then replaces Text13.
void salirText14(Valores& v, Superficie& s) {
    auto r = salirEin(v, s.valor(C::Text14));
    if (!r) return falla(s, C::Text14);
    s.ponerTexto(C::Text14, plat::Texto(r->Ein));
    if (r->Eopp) s.ponerTexto(C::Text13, plat::Texto(*r->Eopp));
}

// Shows Text20 before the calculation, then reports r'e on Label32 and appends the unit to the Res
// box.
void salirText18(Valores& v, Superficie& s) {
    s.mostrar(C::Text20, true);
    auto re = salirRes(v);
    if (!re) return falla(s, C::Text8);
    s.ponerTexto(C::Label32, QStringLiteral("r'e = ") + plat::Cuatro(*re) + QStringLiteral(" Ohms"));
    s.ponerTexto(C::Text18, plat::Texto(s.valor(C::Text18)) + QStringLiteral(" K"));
}

// The result captions are shown up front. If the ERl question is answered with anything but yes,
// the step goes to the Vg box and skips the results. A yes only changes the ERl caption's spacing.
// The results use the Res and S boxes.
void salirText15(Valores& v, Superficie& s) {
    for (C c : {C::Text16, C::Label22, C::Label23}) s.mostrar(c, true);
    auto r = salirRL(v, s.valor(C::Text15), s.valor(C::Text13), s.valor(C::Text8));
    if (!r) return falla(s, C::Text15);
    s.ponerTexto(C::Text15, plat::Texto(r->RL));
    bool siAlaPregunta = false;
    if (r->pregunta) {
        if (s.mensaje(mensajes::ErlMenor) != plat::vbYes) {
            siguiente(s, C::Text11);
            return;
        }
        siAlaPregunta = true;
    }
    auto q = resultadosRL(v, s.valor(C::Text18), s.valor(C::Text10));
    if (!q) return falla(s, C::Text15);
    s.ponerTexto(C::Label22, QString::fromLatin1(siAlaPregunta ? "ERl= " : "ERl = ") + plat::Cuatro(v.ERL) +
                                 QStringLiteral(" V"));
    s.ponerTexto(C::Label23, QStringLiteral("Eq =") + plat::Cuatro(v.Eq) + QStringLiteral(" V"));
    s.ponerTexto(C::Text20, plat::Texto(q->EsNecesaria));
    s.ponerTexto(C::Label19, QStringLiteral("RL = ") + plat::Cuatro(q->RLmostrada) + QStringLiteral(" Kohm"));
    s.ponerTexto(C::Text11, plat::Texto(q->Vg));
    s.ponerTexto(C::Label10, QStringLiteral("RLac = ") + plat::Cuatro(q->RLac) + QStringLiteral(" Kohms"));
    mostrarTexto(s, C::Label21,
                 QStringLiteral("Rb2 =") + plat::Texto(q->Rb2) + QStringLiteral(" Kohm") + LF +
                     notas::ValorComercialRb2());
}

// A replaced Rb2 rewrites both its caption and its box. Rb1 comes in ohms and is shown in kohm, so
// 47000 becomes 47, and that figure is also preloaded into Text17.
void salirText16(Valores& v, Superficie& s) {
    auto r = salirRb2(v, s.valor(C::Text16), s.valor(C::Text18), s.valor(C::Text2), s.valor(C::Text7));
    if (!r) return falla(s, C::Text16);
    if (r->reemplazado) {
        s.ponerTexto(C::Label21, QStringLiteral("Rb2 =") + plat::Cuatro(r->Rb2) + QStringLiteral(" Kohm"));
        s.ponerTexto(C::Text16, plat::Texto(r->Rb2));
    }
    const QString rb1 = plat::Cuatro(r->Rb1 / 1000);
    s.ponerTexto(C::Label24, QStringLiteral("Rb1 = ") + rb1 + QStringLiteral(" Kohm") + LF + notas::PresetRb1());
    s.ponerTexto(C::Text17, rb1);
}

// The collector current obtained with this Rb1 is always shown. When it falls outside range, the
// step warns and keeps the focus on Text17.
void salirText17(Valores& v, Superficie& s) {
    auto r = salirRb1(v, s.valor(C::Text20), s.valor(C::Text17), s.valor(C::Text16), s.valor(C::Text18),
                      s.valor(C::Text8), s.valor(C::Text2));
    if (!r) return falla(s, C::Text17);
    if (r->reemplazado) s.ponerTexto(C::Text17, plat::Texto(r->Rb1));
    mostrarTexto(s, C::Label2, plat::Cuatro(r->obtenida.Ic) + QStringLiteral(" mA"));
    if (r->fuera) {
        s.mensaje(mensajes::AjusteRb1);
        s.foco(C::Text17);
    }
}

} // namespace

void entrar(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1: return entrarText1(s);
    // v.T is read back from the box, so it holds the temperature as the shown text parses.
    case C::Text3:
        ponerPista(s, c);
        s.ponerTexto(C::Text3, textoTemperatura(s.temperaturaAmbiente()));
        v.T = s.valor(C::Text3);
        return;
    case C::Text14:
        ponerPista(s, c);
        // Without a gain (only a click can leave the Vg box at 0) the box
        // keeps its text; its click says what is missing.
        if (auto ein = entrarEin(v, s.valor(C::Text11), s.valor(C::Text13))) s.ponerTexto(C::Text14, plat::Texto(*ein));
        return;
    // Once the resistor stage begins, every earlier input box is locked.
    case C::Text18:
        ponerPista(s, c);
        for (C x : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text1, C::Text3, C::Text4, C::Text8, C::Text9,
                    C::Text13, C::Text11, C::Text14, C::Text10, C::Text2})
            s.habilitar(x, false);
        return;
    case C::Text20: return entrarText20(v, s);
    case C::Text15:
        ponerPista(s, c);
        s.ponerTexto(C::Text15, plat::Cuatro(v.RL));
        return;
    case C::Text16:
        for (C x : {C::Text15, C::Text20, C::Text18}) s.habilitar(x, false);
        ponerPista(s, c);
        s.ponerTexto(C::Text16, plat::Texto(v.Rb2));
        return;
    case C::Text17: return entrarText17(v, s);
    // Any other box only gets its hint; controls that are not boxes get nothing.
    default:
        if (caja(c)) ponerPista(s, c);
        return;
    }
}

// Non-box controls are ignored. An empty box gives a message and stops the chain there.
void aceptar(Control c, Valores& v, Superficie& s) {
    if (!caja(c)) return;
    if (disenos::vacioAlAceptar(s, c, mensajes::CifraVacia)) return;
    switch (c) {
    case C::Text1: return siguiente(s, C::Text3);
    case C::Text3: return siguiente(s, C::Text4);
    case C::Text4: return siguiente(s, C::Text8);
    case C::Text8: return siguiente(s, C::Text9);
    // Echoes the load value onto the drawing in kohm before moving on.
    case C::Text9:
        mostrarTexto(s, C::Label31, s.texto(C::Text9) + LF + QStringLiteral("K"));
        return siguiente(s, C::Text13);
    case C::Text13: return siguiente(s, C::Text11);
    case C::Text11: return siguiente(s, C::Text14);
    case C::Text14: return siguiente(s, C::Text10);
    case C::Text10: return siguiente(s, C::Text2);
    case C::Text2:
        for (C x : {C::Text12, C::Text5, C::Text6, C::Text7}) s.habilitar(x, true);
        return siguiente(s, C::Text12);
    case C::Text12: return siguiente(s, C::Text5);
    case C::Text5: return aceptarText5(v, s);
    case C::Text6: return aceptarText6(v, s);
    case C::Text7: return siguiente(s, C::Text18);
    case C::Text18: return aceptarText18(v, s);
    case C::Text20: return aceptarText20(v, s);
    // Text15's results are worked out on leaving, so Enter only moves on and shows the Rb2
    // caption.
    case C::Text15:
        siguiente(s, C::Text16);
        s.mostrar(C::Label21, true);
        return;
    case C::Text16: return aceptarText16(v, s);
    case C::Text17: return aceptarText17(v, s);
    default: return;
    }
}

void salir(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1:
        recortarCaja(s, v, c);
        // The fixed ambient temperature is set here, and entering Text3 next writes it into that
        // box.
        s.ponerTemperaturaAmbiente(kTemperaturaAlSalirText1);
        return;
    case C::Text3:
    case C::Text4:
    case C::Text8:
    case C::Text9:
    case C::Text13:
    case C::Text11:
    case C::Text10:
    case C::Text2:
    case C::Text12:
    case C::Text6: return recortarCaja(s, v, c);
    case C::Text7: return salirText7(v, s);
    case C::Text14: return salirText14(v, s);
    case C::Text18: return salirText18(v, s);
    case C::Text15: return salirText15(v, s);
    case C::Text16: return salirText16(v, s);
    case C::Text17: return salirText17(v, s);
    default: return;
    }
}

// A box with a fixed click value is reset to it. A few others restore or explain their value, and
// every other control is ignored.
void clic(Control c, Valores& v, Superficie& s) {
    const std::optional<Caja> k = caja(c);
    if (!k) return;
    if (auto fijo = valorAlClic(*k)) {
        // Put back: the box shows the value, its working value takes the box.
        s.ponerTexto(c, plat::Texto(*fijo));
        v.*destino(*k) = s.valor(c);
        return;
    }
    switch (c) {
    case C::Text13:
        s.ponerTexto(c, plat::Texto(v.Eopp));
        // Reading the box back keeps v.Eopp equal to the value as formatted in the box.
        v.Eopp = s.valor(c);
        return;
    case C::Text14:
        // Works from the Vg and Eopp texts. Without an Ein, the step says what is missing and
        // sends the focus to Vg.
        if (auto ein = einAlClic(v, s.texto(C::Text11), s.texto(C::Text13))) {
            s.ponerTexto(c, plat::Texto(*ein));
        } else {
            s.mensaje(mensajes::ClicEin);
            s.foco(C::Text11);
        }
        return;
    case C::Text18: s.ponerTexto(c, plat::Texto(v.Res / 1000)); return;
    case C::Text20:
        for (C x : {C::Text17, C::Text16, C::Text15, C::Label10}) s.mostrar(x, false);
        return;
    default: return;
    }
}

// Without both powers there is no text. The powers arrive already in microwatts.
std::optional<QString> hojaAnalisis(const Analisis& a) {
    if (!a.PoutMicro || !a.PgenBCMicro) return std::nullopt;
    namespace h = hoja;
    return h::Potencia() + LF + h::EoRLw() + LF + QStringLiteral("           ") + plat::Cuatro(*a.PoutMicro) +
           QStringLiteral(" microW") + LF + h::Generador() + LF + h::EinZin() + plat::Cuatro(*a.PgenBCMicro) +
           QStringLiteral(" microW") + LF + h::Adaptador();
}

// The first text is the common-base side and the second the bypassed emitter. Each is built only
// when its figures fit. Pout of 0.00012 W prints as 120 microW.
std::pair<std::optional<QString>, std::optional<QString>> hojaComparacion(const Valores& v, const Comparacion& c) {
    namespace h = hoja;
    const QString microW = QStringLiteral(" microW");
    std::pair<std::optional<QString>, std::optional<QString>> r;
    if (v.Pout == 0 && v.PgenBC == 0) return r;  // no analysis worked out yet
    const QString pout = h::B3() + plat::Cuatro(v.Pout * 1e6) + microW;
    if (cabeEnCuatro(v.PgenBC * 1e6) && cabeEnCuatro(v.Pout * 1e6) && std::isfinite(v.re))
        r.first = h::B1() + LF + h::B2() + LF + pout + LF + h::B4() + LF + h::B5() + plat::Cuatro(v.PgenBC * 1e6) +
                  h::B5fin() + LF + h::B6() + LF + h::B7() + plat::TextoEntero(v.re) + h::B7fin();
    if (c.PgenECMicro && c.ZinEC && cabeEnCuatro(v.Pout * 1e6))
        r.second = h::E1() + LF + h::E2() + LF + pout + LF + h::B4() + LF + QStringLiteral("Ein^2 / Zin =") +
                   plat::Cuatro(*c.PgenECMicro) + microW + LF + h::E6() + LF + h::E7() + plat::TextoEntero(*c.ZinEC) +
                   QStringLiteral(" Ohms");
    return r;
}

// Label19 goes to its source place only while it shows the minimum-source note that entrarText20
// writes, in either language.
std::optional<disenos::Lugar> lugar::label19(const QString& texto) {
    if (texto.startsWith(notas::FuenteMinima.es) || texto.startsWith(notas::FuenteMinima.en)) return Label19Fuente;
    return Label19;
}

} // namespace form4
