/*
 * Runs the class B push-pull design one control event at a time: entrar, aceptar, salir, clic and
 * sobre switch on the control to per-box steps that read boxes through Superficie, clamp them by
 * the row table, compute with the calculos functions and write labels or the results panel. All
 * working values live in Estado::v, so the steps need the window's order: later steps read what
 * earlier ones stored, such as RL from the Ibias step, Rb1 from the divider and Zin, Rs and Vin
 * from the main computation. Most computations that give no result send the design back to Po
 * through reiniciar.
 */
#include "designers/form10/pasos.h"

#include "designers/claseb/reinicio.h"
#include "designers/form10/textos.h"
#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

namespace form10 {

namespace {

using C = Control;
namespace cb = claseb;
using cb::lf;

QString cuatro(double x) { return plat::Cuatro(x); }
QString entero(double x) { return plat::TextoEntero(x); }

// A box's clamp (its row's) on the value it holds: the box shows the value
// taken, which the step returns. `reemplazo`: the one the design gives a
// clamp whose replacement is worked out.
double recortarCaja(Superficie& s, C c, double reemplazo = 0) {
    return disenos::recortarCaja(s, tabla(), c, reemplazo).valor;
}
// The value a box's clamp takes, the box left as it is.
double recortado(const Superficie& s, C c) { return tabla().recortar(c, s.valor(c)).valor; }

// ---------------------------------------------------------------- steps 1-3

void entrarText1(Superficie& s) {
    s.blanco(C::Text1);
    s.mostrar(C::Label8, true);
    // The bootstrap tag is written only while the Rs box is hidden; once Text9 shows, Label8 keeps
    // the text a later step left there.
    if (!s.visible(C::Text9)) s.ponerTexto(C::Label8, QStringLiteral("Capacitor Boots..."));
    s.ponerTexto(C::Label1, claseb::textos::Paso1());
    // An empty Po box starts with 4; a value already typed is kept.
    if (s.texto(C::Text1).isEmpty()) s.ponerTexto(C::Text1, QStringLiteral("4"));
}

void salirText1(Superficie& s) {
    s.gris(C::Text1);
    // Leaving Po hides the Rb1b, Rs and Rb2 boxes and their labels and locks RLa, so a second pass
    // starts from the early steps.
    for (C c : {C::Text7, C::Text9, C::Text8}) s.mostrar(c, false);
    s.habilitar(C::Text4, false);
    for (C c : {C::Label14, C::Label15, C::Label8}) s.mostrar(c, false);
}

// Eopp and the least Eq and supply from the power and load; false when they
// cannot be shown.
bool tomarSalida(Valores& v) {
    const auto o = salida(v.Po, v.RLw);
    if (!o) return false;
    v.Eopp = o->Eopp;
    v.EqMin = o->EqMin;
    v.EfMin = o->EfMin;
    return true;
}

void salirText2(Estado& e, Superficie& s) {
    s.gris(C::Text2);
    // The supply box opens and takes the focus before the computation; if the output cannot be
    // worked out, reiniciar hides it again and moves the focus back to Po.
    s.mostrar(C::Text10, true);
    s.habilitar(C::Text10, true);
    s.foco(C::Text10);
    Valores& v = e.v;
    // Both inputs are taken as their clamps leave them, so tomarSalida works on the values the
    // boxes now show.
    v.Po = recortarCaja(s, C::Text1);
    v.RLw = recortarCaja(s, C::Text2);
    if (!tomarSalida(v)) return reiniciar(s);
    s.mostrar(C::Label2, true);
    s.ponerTexto(C::Label2, cb::fuenteMinima(v.EfMin));
}

// Es, Eq and ERl from the supply box's whole text; false when they cannot
// be shown (the design restarts).
bool tomarFuente(Estado& e, Superficie& s, double es) {
    const auto f = fuente(es);
    if (!f) {
        reiniciar(s);
        return false;
    }
    cb::tomarFuente(e.v, *f);
    return true;
}

void aceptarText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Enter works the supply out from the box's value as typed; salirText10 works it out again
    // from the clamped value.
    if (!tomarFuente(e, s, s.valor(C::Text10))) return;
    // When cb::fuenteAceptada rejects the supply or the load voltage, Label3 keeps its old text.
    if (!cb::fuenteAceptada(s, fuenteInsuficiente(v.Es, v.EfMin), cargaInsuficiente(v.ERl, v.Eopp))) return;
    s.ponerTexto(C::Label3, cb::textoEq(v.Eq));
}

void salirText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    const double es = recortarCaja(s, C::Text10);
    if (!tomarFuente(e, s, es)) return;
    // Label3 is refreshed only when it already holds an Eq= line, keeping that line in step with
    // the clamped supply.
    if (s.texto(C::Label3).startsWith(QStringLiteral("Eq="))) s.ponerTexto(C::Label3, cb::textoEq(v.Eq));
    // At most one shortfall is reported: a short Eq shows the Negativo picture with the least Eq,
    // a short ERl the Positivo picture with the least ERl; Ninguno shows no analysis.
    switch (analisisDriver(v.Es, v.ERl, v.Eopp, v.EfMin)) {
    case CasoDriver::EqInsuficiente:
        s.analisis(cb::textos::CaptionAnalisis(), Recorte::Negativo,
                   cb::analisisEq(v.Eopp, textos::AnalisisA2, eqMinimaDriver(v.Eopp), cb::textos::AnalisisB3));
        break;
    case CasoDriver::ERlInsuficiente:
        // Case B shows the caption of case A (the window may still carry
        // another designer's).
        s.analisis(cb::textos::CaptionAnalisis(), Recorte::Positivo, cb::analisisCarga(v.Eopp, erlMinimaDriver(v.Eopp)));
        break;
    case CasoDriver::Ninguno: break;
    }
    // The step-4 texts follow in every case, after any analysis window.
    cb::pasoCuatro(s, avisoColectorEmisor(v.Eq), v.ERl, textos::Paso4, "0.6 V", "Ed : 0.6 V");
}

// ---------------------------------------------------------------- steps 4-6

void salirText5(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text5);
    v.Ibias = recortarCaja(s, C::Text5);
    const auto d = driver(v.ERl, v.Ibias);
    // A driver that cannot be worked out restarts through claseb's reiniciarDiseno, not through
    // this file's reiniciar.
    if (!d) return claseb::reiniciarDiseno(s);
    v.RL = d->RL;
    v.RdCientos = d->RdCientos;
    cb::pasoCinco(s, cb::textoCarga(v.ERl, v.RL, " Volt"), textos::Paso5);
    s.mostrar(C::Label13, true);
    s.ponerTexto(C::Label13, QStringLiteral("Rd= ") + cuatro(d->Rd) + lf + QStringLiteral("Ohms"));
}

// Covers the window with the results panel.
void abrirPanel(Superficie& s, const QString& texto) {
    // Placed at 0,0 with the full client size, 9555 by 6855 twips, the panel hides every box and
    // label beneath it.
    s.colocar(C::SSPanel2, 0, 0, kAnchoVentana, kAltoVentana);
    s.mostrar(C::SSPanel2, true);
    s.mostrar(C::Command1, true);
    s.ponerTexto(C::SSPanel2, texto);
}

void clicText6(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // The divider needs RL and Ibias from the Ibias step and Eq from the supply step.
    const auto d = divisorRb1(v.RL, v.Eq, v.Ibias);
    if (!d) return reiniciar(s);
    cb::tomarDivisor(v, *d);
    s.mostrar(C::Label8, true);
    // Every box is hidden while the panel is open; cerrarPanel shows them again and chooses the
    // next box from which boxes are enabled.
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6}) s.mostrar(c, false);
    s.habilitar(C::Text6, false);
    for (C c : {C::Text7, C::Text8, C::Text9, C::Text10}) s.mostrar(c, false);
    abrirPanel(s, cb::hojaDivisor(textos::PanelRb1, 4, textos::PanelRb1Sufijo5(), v));
}

// Rb1a taken from its box (below 1: three quarters of Rb1).
void tomarRb1a(Estado& e, Superficie& s) { recortarCaja(s, C::Text6, reemplazoRb1a(e.v.Rb1)); }

void salirText6(Estado& e, Superficie& s) {
    s.gris(C::Text6);
    // The clamp is handed to cb::salirRb1a as a callback.
    cb::salirRb1a(s, [&] { tomarRb1a(e, s); });
}

// Shared by the Rb1b entering step and the Rb2 leaving step: Rb1 in kilohms and its voltage, each
// on a line of its own.
QString textoRb1Total(const Valores& v) {
    return QStringLiteral("Rb1(total) = ") + lf + cuatro(v.Rb1) + QStringLiteral(" Kohms") + lf +
           QStringLiteral("ERb1 = ") + cuatro(v.ERb1) + QStringLiteral(" V");
}

void entrarText7(Estado& e, Superficie& s) {
    s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
    s.ponerTexto(C::Label1, textos::Pulse6());
    s.blanco(C::Text7);
    // The box starts out holding its own name as text.
    s.ponerTexto(C::Text7, QStringLiteral("Rb1b"));
    s.mostrar(C::Label8, true);
    s.ponerTexto(C::Label8, textoRb1Total(e.v));
    s.habilitar(C::Text8, false);
}

void aceptarText7(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // The suggestion is kept in Estado::v as well as passed to cb::aceptarPreset, whose callback
    // clamps Rb1b with the replacement worked out from Rb1.
    v.Rb1aSugerida = rb1aSugerida(v.Rb1);
    cb::aceptarPreset(s, textos::Rb1a1, v.Rb1aSugerida, textos::Rb1a2,
                      [&] { recortarCaja(s, C::Text7, reemplazoRb1b(v.Rb1)); }, QStringLiteral("12"));
}

// ---------------------------------------------------------------- steps 7-9

void entrarText8(Estado& e, Superficie& s) {
    s.blanco(C::Text8);
    // The hint line ends with the Rb2 value the divider computed, in ohms.
    s.ponerTexto(C::Label1, textos::Rb2Pista() + cuatro(e.v.Rb2) + QStringLiteral(" Ohm"));
    s.habilitar(C::Text6, false);
    s.habilitar(C::Text7, false);
}

void salirText8(Estado& e, Superficie& s) {
    const Valores& v = e.v;
    cb::salirRb2(s, [&] { recortarCaja(s, C::Text8, reemplazoRb2(v.Rb2)); });
    // When the Rb1b box is still enabled after cb::salirRb2, the step stops there and the current
    // and value labels are left as they are.
    if (s.habilitado(C::Text7)) return;
    for (C c : {C::Text7, C::Text4, C::Text3, C::Label8, C::Label9}) s.mostrar(c, true);
    s.mostrar(C::Label10, true);
    s.ponerTexto(C::Label8, textoRb1Total(v));
    // IRb1 and Ib are held in amperes and shown as whole microamperes: an IRb1 of 0.000125 A shows
    // as 125.
    s.ponerTexto(C::Label9, QStringLiteral("IRb1 = ") + entero(v.IRb1 * 1000000) + QStringLiteral(" microÄ") + lf +
                                QStringLiteral("Ib =  ") + entero(v.Ib * 1000000) + QStringLiteral("microA"));
    s.ponerTexto(C::Label10, QStringLiteral("IRb2 = ") + lf + entero(v.IRb2) + QStringLiteral(" microA") + lf +
                                 QStringLiteral("Rb2 = ") + cuatro(v.Rb2 / 1000) + QStringLiteral(" K"));
}

void entrarText3(Superficie& s) {
    cb::entrarRLb(s);
    // Label8 then holds the bootstrap formulas, which lugar::label8 knows by their whole text in
    // either language.
    s.ponerTexto(C::Label8, textos::Bootstrap());
}

void salirText3(Estado& e, Superficie& s) {
    s.gris(C::Text3);
    recortarCaja(s, C::Text3, reemplazoRLb(e.v.RL));
}

void entrarText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Entering RLa drops the earlier check, so leaving runs the load checks again unless Enter ran
    // them on the same texts.
    e.cargaComprobada = false;
    s.blanco(C::Text4);
    v.RLb = s.valor(C::Text3);
    // RLb is read from its box as it stands to give the hint its RLa, worked out from RL.
    const double rla = rlaCalculada(v.RL, v.RLb);
    s.habilitar(C::Text6, false);
    s.habilitar(C::Text7, false);
    s.ponerTexto(C::Label1, textos::RLa1() + plat::Texto(rla) + textos::RLa2());
    s.ponerTexto(C::Label7, textos::Label7RLa());
}

// The load checks on the two boxes as they stand.
void comprobar(Estado& e, Superficie& s) {
    e.v.RLb = s.valor(C::Text3);
    const Carga c = comprobarCarga(e.v.RL, s.texto(C::Text3), s.texto(C::Text4));
    // comprobarCarga may rewrite either box; the texts it returns are written back and remembered,
    // so salirText4 can tell that nothing changed since.
    s.ponerTexto(C::Text3, c.RLb);
    s.ponerTexto(C::Text4, c.RLa);
    if (c.sinBootstrap) s.mensaje(mensajes::SinBootstrap);
    e.cargaComprobada = true;
    e.cargaRLb = c.RLb;
    e.cargaRLa = c.RLa;
}

void principalText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    EntradaPrincipal in;
    // The resistances and the supply come from the boxes as they stand; RLw, RL and Eopp come from
    // earlier steps.
    in.Rb2 = s.valor(C::Text8);
    in.Rb1b = s.valor(C::Text7);
    in.Rb1a = s.valor(C::Text6);
    in.fuente = s.valor(C::Text10);
    in.RLb = s.valor(C::Text3);
    in.RLa = s.valor(C::Text4);
    in.RLw = v.RLw;
    in.RL = v.RL;
    in.Eopp = v.Eopp;
    const auto p = principal(in);
    if (!p) return reiniciar(s);
    v.Ibias = p->Ibias;
    v.ReT1 = p->ReT1;
    v.Zin = p->Zin;
    v.Rs = p->Rs;
    v.Cin = p->Cin;
    v.Coo = p->Coo;
    v.Cbb = p->Cbb;
    v.Cba = p->Cba;
    v.RLac = p->RLac;
    v.Vg = p->Vg;
    v.Vin = p->Vin;
    // The computed Ibias replaces the one typed and is written back to the Ibias box.
    s.ponerTexto(C::Text5, cuatro(v.Ibias));
    s.ponerTexto(C::Label4, cb::textoCarga(v.ERl, p->RLtotal));
    s.habilitar(C::Text8, false);
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Text10})
        s.mostrar(c, false);
    // The panel text is PanelPrincipal filled in by cb::hoja with the five results, with one line
    // break before it and two after.
    abrirPanel(s, lf +
                      cb::hoja(textos::PanelPrincipal, {{3, cuatro(v.Zin) + QStringLiteral(" Ohms")},
                                                        {5, entero(p->RsEntero) + QStringLiteral(" ohms")},
                                                        {7, entero(p->ZEntero) + QStringLiteral(" Ohms")},
                                                        {11, entero(p->VgEntero) + QStringLiteral("  veces")},
                                                        {13, cuatro(v.Vin) + QStringLiteral(" Volts")}}) +
                      lf + lf);
}

void aceptarText4(Estado& e, Superficie& s) {
    // The load checks run first, so the main computation reads the boxes as comprobar left them.
    comprobar(e, s);
    principalText4(e, s);
}

void salirText4(Estado& e, Superficie& s) {
    s.gris(C::Text4);
    // Enter already checked these exact texts, so the check is skipped and its no-bootstrap
    // message is not shown twice.
    if (e.cargaComprobada && e.cargaRLb == s.texto(C::Text3) && e.cargaRLa == s.texto(C::Text4)) {
        s.mostrar(C::Label8, true);
        return;
    }
    comprobar(e, s);
    s.mostrar(C::Label8, true);
}

// ---------------------------------------------------------------- steps 10-12

} // namespace

namespace {

void textosRs(Estado& e, Superficie& s, bool clic) {
    const Valores& v = e.v;
    s.mostrar(C::Label8, true);
    s.mostrar(C::Text1, true);
    s.mostrar(C::Text2, true);
    s.habilitar(C::Text3, false);
    s.habilitar(C::Text4, false);
    s.mostrar(C::Label9, true);
    s.mostrar(C::Label10, true);
    // A click on the Rs box in Spanish shows Rs in kilohms through cuatro; entering the box, or
    // English, shows it as a whole number.
    const QString rs = clic && !plat::IdiomaIngles ? cuatro(v.Rs / 1000) : entero(v.Rs / 1000);
    s.ponerTexto(C::Label1, textos::Rs1() + rs + textos::Rs2());
    // Capacitances are held in farads and shown as whole microfarads: 0.00047 F shows as 470.
    s.ponerTexto(C::Label10, QStringLiteral("Coo = ") + entero(v.Coo * 1000000) + QStringLiteral(" microFaradios, ") +
                                 lf + QStringLiteral("( fo = 200 c/s )."));
    s.ponerTexto(C::Label9, QStringLiteral("Cin = ") + entero(v.Cin * 1000000) + QStringLiteral(" microFaradios"));
    s.ponerTexto(C::Label8, QStringLiteral("Cbp = ") + cuatro(v.Cbb * 1000000) + QStringLiteral(" microFaradios"));
    s.mostrar(C::Label2, true);
    // Rs and Zin are added in ohms and the sum is shown in K.
    s.ponerTexto(C::Label2, QStringLiteral("Z = ") + entero((v.Rs + v.Zin) / 1000) + QStringLiteral(" K"));
    s.ponerTexto(C::Label12, QStringLiteral("Cbp = ") + entero(v.Cba * 1000000) + QStringLiteral(" microF"));
    // Placed once it holds its new text (a label grows to the text it holds
    // and never shrinks): Cba's value on one line above it, ending left of
    // RLb.
    s.colocar(C::Label12, 3465, 1470, 1365, 255);
    s.mostrar(C::Label14, true);
    s.mostrar(C::Label15, true);
}

void salirText9(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text9);
    s.mostrar(C::Label2, true);
    // The Rs given is clamped with a replacement worked out from the computed Rs, and that value
    // feeds entradaConRs.
    v.RsComercial = recortarCaja(s, C::Text9, reemplazoRs(v.Rs));
    const auto r = entradaConRs(v.RsComercial, v.Zin, v.Vin);
    if (!r) return reiniciar(s);
    v.RelacionRs = r->RelacionRs;
    v.Ein = r->Ein;
    s.ponerTexto(C::Label2, QStringLiteral("Z = ") + cuatro(r->Z) + QStringLiteral(" K") + lf +
                                QStringLiteral("Ein = ") + cuatro(v.Ein) + QStringLiteral("  Volts p-p"));
    s.ponerTexto(C::Label28, textos::Label28Rs());
}

void aceptarText12(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Vce(sat) and Ic(max) are read from their boxes at this Enter; Eq and RLw come from earlier
    // steps.
    v.VceSat = s.valor(C::Text12);
    v.IcMax = s.valor(C::Text11);
    const auto p = picoColector(v.Eq, v.RLw, v.VceSat, v.IcMax);
    if (!p) return reiniciar(s);
    v.Res = p->Res;
    v.ERes = p->ERes;
    v.Ex = p->Ex;
    v.QIcPico = p->QIcPico;
    cb::mostrarPico(s, v.QIcPico, textos::Pico2);
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Estado& e, Superficie& s) {
    // Each case prepares one box; controls with no entering step fall to default and do nothing.
    switch (c) {
    case C::Text1: return entrarText1(s);
    case C::Text2: return cb::entrarCarga(s);
    case C::Text10:
        s.blanco(C::Text10);
        s.mostrar(C::Label1, true);
        s.ponerTexto(C::Label1, textos::Paso3());
        return;
    case C::Text5:
        s.blanco(C::Text5);
        // The Ibias box starts with 6 mA as text.
        s.ponerTexto(C::Text5, QStringLiteral("6 mA"));
        return;
    case C::Text6:
        s.blanco(C::Text6);
        s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
        // Label8 is shown again only once the Rb1b box is visible.
        if (s.visible(C::Text7)) s.mostrar(C::Label8, true);
        return;
    case C::Text7: return entrarText7(e, s);
    case C::Text8: return entrarText8(e, s);
    case C::Text3: return entrarText3(s);
    case C::Text4: return entrarText4(e, s);
    case C::Text9:
        s.blanco(C::Text9);
        return textosRs(e, s, false);
    case C::Text11:
        cb::entrarIcMax(s, true);
        s.mostrar(C::Label2, true);
        return;
    case C::Text12: return cb::entrarVceSat(s, true);
    default: return;
    }
}

void aceptar(C c, Estado& e, Superficie& s) {
    // Controls that are not boxes are ignored, and when cb::aceptarComun returns true the box's
    // own Enter action does not run.
    if (!cb::esCaja(c) || cb::aceptarComun(c, s)) return;
    switch (c) {
    case C::Text10: return aceptarText10(e, s);
    case C::Text6: return cb::aceptarRb1a(s, [&] { tomarRb1a(e, s); });
    case C::Text7: return aceptarText7(e, s);
    // The Rb2 Enter step is given the RLb the design recommends for RL.
    case C::Text8: return cb::aceptarRb2(s, rlbRecomendada(e.v.RL));
    case C::Text4: return aceptarText4(e, s);
    case C::Text11:
        // The box is locked as the focus leaves it: locked while it still
        // holds the focus, the window would hand the focus on by itself and
        // the Vce(sat) box's entering step would never run.
        e.bloquearIcMax = true;
        s.foco(C::Text12);
        return;
    case C::Text12: return aceptarText12(e, s);
    default: return;
    }
}

void salir(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: return salirText1(s);
    case C::Text2: return salirText2(e, s);
    case C::Text10: return salirText10(e, s);
    case C::Text5: return salirText5(e, s);
    case C::Text6: return salirText6(e, s);
    case C::Text7: s.habilitar(C::Text7, false); return;
    case C::Text11:
        // The flag from Enter is used once: the box is locked only when Enter was pressed in it,
        // and the flag is cleared either way so a later plain leave does not lock it.
        if (e.bloquearIcMax) s.habilitar(C::Text11, false);
        e.bloquearIcMax = false;
        return;
    case C::Text8: return salirText8(e, s);
    case C::Text3: return salirText3(e, s);
    case C::Text4: return salirText4(e, s);
    case C::Text9: return salirText9(e, s);
    default: return;
    }
}

void clic(C c, Estado& e, Superficie& s) {
    // The actions shared with the other class B designer come first; when cb::clicComun returns
    // true, none of the cases below runs.
    if (cb::clicComun(c, s)) return;
    switch (c) {
    case C::Text6: return clicText6(e, s);
    case C::Text7:
        return cb::clicPreset(s, textos::Preset1, presetRb1b(e.v.Rb1), textos::Preset2, QStringLiteral("10"));
    case C::Text9: return textosRs(e, s, true);
    default: return;
    }
}

void sobre(C c, const Estado& e, Superficie& s) {
    // cb::sobre gets the row table, the controls that hide the explanation, the icons and Label2
    // as the explanation label.
    const bool caja = cb::sobre(c, s, tabla(), {C::Image1, C::Label1, C::Cantidad_},
                                {C::Image5, C::Image3, C::Image4, C::SSCommand1, C::SSCommand3, C::Image34, C::Image35},
                                C::Label2);
    // When cb::sobre returns true for the supply box, Label2 shows the least supply instead.
    if (caja && c == C::Text10) s.ponerTexto(C::Label2, cb::fuenteMinima(e.v.EfMin));
}

void cerrarPanel(Superficie& s) {
    s.mostrar(C::SSPanel2, false);
    for (C c : {C::Text1, C::Text2, C::Text10, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9})
        s.mostrar(c, true);
    s.mostrar(C::Label8, false);
    for (C c : {C::Text1, C::Text10, C::Text2, C::Text6}) s.habilitar(c, false);
    s.blanco(C::Text7);
    // The next box is picked from which boxes are enabled: RLb and RLa enabled with Rb1a and Rb1b
    // locked moves on to Rs; RLb and RLa both locked moves on to Rb1b with Rs locked; otherwise
    // the focus goes to Rs only when it is enabled and Rb2 is locked.
    if (s.habilitado(C::Text3) && s.habilitado(C::Text4) && !s.habilitado(C::Text6) && !s.habilitado(C::Text7)) {
        s.habilitar(C::Text8, true);
        s.gris(C::Text7);
        s.habilitar(C::Text9, true);
        s.foco(C::Text9);
    } else if (!s.habilitado(C::Text3) && !s.habilitado(C::Text4)) {
        s.habilitar(C::Text7, true);
        s.gris(C::Text7);
        s.habilitar(C::Text9, false);
        s.mostrar(C::Text9, true);
        s.foco(C::Text7);
    } else if (s.habilitado(C::Text9) && !s.habilitado(C::Text8)) {
        s.foco(C::Text9);
    }
    s.mostrar(C::Command1, false);
}

void reiniciar(Superficie& s) {
    // The message comes first; then every box after Po is hidden, and most of them are locked, so
    // the design can only resume from Po.
    s.mensaje(mensajes::Reinicio);
    s.habilitar(C::Text1, true);
    for (C c : {C::Text3, C::Text4, C::Text9, C::Text10, C::Text8}) {
        s.mostrar(c, false);
        s.habilitar(c, false);
    }
    s.mostrar(C::Text6, false);
    // Rb1a's text is emptied, so no old value carries into the next pass.
    s.ponerTexto(C::Text6, QString());
    s.mostrar(C::Text7, false);
    s.mostrar(C::Text5, false);
    s.habilitar(C::Text5, false);
    s.mostrar(C::Command1, false);
    s.foco(C::Text1);
}

void restaurar(Estado& e, const Superficie& s) {
    // Starting from a fresh Estado also clears the load-check and Ic(max) flags.
    e = Estado{};
    Valores& v = e.v;
    v.Po = recortado(s, C::Text1);
    v.RLw = recortado(s, C::Text2);
    // A failed tomarSalida writes nothing, leaving Eopp and the minima at 0.
    tomarSalida(v);
    // The supply values are taken only when fuente gives a result for the clamped supply box.
    if (const auto f = fuente(recortado(s, C::Text10))) cb::tomarFuente(v, *f);
}

namespace lugar {

std::optional<Lugar> label8(const QString& texto) {
    static constexpr disenos::InicioLugar kInicios[] = {
        {"Capacitor Boots", Label8Inicio}, {"Rb1(total)", Label8Rb1}, {"Cbp", Label8Cbb}};
    // The bootstrap formulas are matched by their exact text in either language; every other text
    // goes to porInicio, which matches by its start, so a text starting with Rb1(total) gets
    // Label8Rb1.
    if (texto == textos::Bootstrap.es || texto == textos::Bootstrap.en) return Label8Formulas;
    return disenos::porInicio<kInicios>(texto);
}

} // namespace lugar

} // namespace form10
