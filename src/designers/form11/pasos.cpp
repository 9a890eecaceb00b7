/*
 * The step runners of the class B Darlington designer. entrar, aceptar, salir and clic send each
 * box's event to a local step, which reads boxes through Superficie, computes with calculos.h and
 * writes results into Estado's Valores and onto labels, the analysis sheet or the results panel.
 * Values travel through Estado::v and also through the boxes' own texts, so a step relies on the
 * earlier steps having run; for example, salirText5 uses the ERl stored by the supply step. When a
 * computation returns no value, the step calls reiniciar. volver and activar set the window up
 * again after the results panel.
 */
#include "designers/form11/pasos.h"

#include "designers/claseb/reinicio.h"
#include "designers/form11/textos.h"
#include "platform/estilos.h"
#include "platform/numeros.h"

namespace form11 {

namespace {

using C = Control;
namespace cb = claseb;
using cb::lf;

// Short local names for the platform's number formats, used for the values the steps write into
// boxes and labels.
QString cuatro(double x) { return plat::Cuatro(x); }
QString entero(double x) { return plat::TextoEntero(x); }
QString pleno(double x) { return plat::Texto(x); }

// A box whose value below 1 is replaced (bajoUno, bajoUnoCalculado): the box
// shows the value taken in full form, and the step gets it.
double tomar(Superficie& s, C c, Recorte (*regla)(double, double), double reemplazo) {
    // The rule sees both the box's value and the replacement and picks the value that counts;
    // writing it back keeps the box and the caller's result equal even when the entry was
    // replaced.
    const double x = regla(s.valor(c), reemplazo).valor;
    s.ponerTexto(c, pleno(x));
    return x;
}

// ---------------------------------------------------------------- steps 1-4

void entrarText1(const Estado& e, Superficie& s) {
    s.blanco(C::Text1);
    s.mostrar(C::Label8, false);
    s.ponerTexto(C::Label1, claseb::textos::Paso1());
    // An empty Po box gets 4 as its proposal; a value already in the box is kept.
    if (s.texto(C::Text1).isEmpty()) s.ponerTexto(C::Text1, QStringLiteral("4"));
    if (!s.visible(C::Image3)) return;
    // A design read from a file shows the substitute for Rd and the diodes.
    s.ponerTexto(C::Label1, textos::Sustituto());
    // Cin is multiplied by 1 000 000, the scale at which the other Cin labels print it as microF.
    s.ponerTexto(C::Label9, QStringLiteral("C= ") + entero(e.v.Cin * 1000000));
    s.mostrar(C::Label27, true);
    s.colocar(C::Label27, 8460, 2620, 1000, 735);
    s.ponerTexto(C::Label27, textos::CriteriosArmado());
}

// Leaving Po hides or locks the later steps' boxes, labels and pictures and puts the plain
// schematic back, so values from an earlier pass are not left shown.
void salirText1(Superficie& s) {
    s.gris(C::Text1);
    s.mostrar(C::Image3, false);
    s.mostrar(C::Label9, false);
    s.mostrar(C::Image1, true);
    s.habilitar(C::image2, false);
    s.mostrar(C::Image4, false);
    s.mostrar(C::Text7, false);
    s.mostrar(C::Text9, false);
    s.habilitar(C::Text4, false);
    s.mostrar(C::Text8, false);
    s.mostrar(C::Label26, false);
    s.mostrar(C::Label27, false);
}

void salirText2(Estado& e, Superficie& s) {
    s.gris(C::Text2);
    // The supply box is opened and its focus move requested before Po and RLw are read, so this
    // happens even when salida fails.
    s.mostrar(C::Text10, true);
    s.habilitar(C::Text10, true);
    s.volver(C::Text10);
    Valores& v = e.v;
    v.Po = tomar(s, C::Text1, bajoUno, kPoDefecto);
    v.RLw = tomar(s, C::Text2, bajoUno, kRLwDefecto);
    const auto o = salida(v.Po, v.RLw);
    // When salida gives no value, the design restarts; Eopp and the least supplies then keep their
    // earlier values.
    if (!o) return reiniciar(s);
    v.Eopp = o->Eopp;
    v.EqMinima = o->EqMinima;
    v.EsMinima = o->EsMinima;
    s.mostrar(C::Label2, true);
    s.ponerTexto(C::Label2, cb::fuenteMinima(v.EsMinima));
}

void entrarText10(const Estado& e, Superficie& s) {
    s.blanco(C::Text10);
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Text10, cuatro(e.v.EsMinima));
    s.ponerTexto(C::Label1, textos::Paso3());
}

// Es, Eq and ERl from a supply value (the box's text at Enter, the clamped
// value when it is left).
void tomarFuente(Estado& e, double es) {
    cb::tomarFuente(e.v, fuente(es));
}

void aceptarText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    tomarFuente(e, s.valor(C::Text10));
    // Both checks are evaluated before fuenteAceptada is called. A false result ends the step
    // before the Eq check, so Label3 is only rewritten for an accepted supply.
    if (!cb::fuenteAceptada(s, fuenteInsuficiente(v.Es, v.EsMinima), erlInsuficiente(v.ERl, v.Eopp))) return;
    // An Eq that cabeEnCuatro rejects restarts the design instead of being written to Label3.
    if (!cabeEnCuatro(v.Eq)) return reiniciar(s);
    s.ponerTexto(C::Label3, cb::textoEq(v.Eq));
}

void salirText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    const double es = tomar(s, C::Text10, bajoUno, kEsDefecto);
    tomarFuente(e, es);
    // The leave step uses the clamped supply, not the text as typed. analisisDriver picks which
    // analysis sheet is shown, if any.
    switch (analisisDriver(v.Es, v.EsMinima, v.ERl, v.Eopp)) {
    case AnalisisDriver::TensionEq:
        s.analisis(cb::textos::CaptionAnalisis(), Lamina::Image4,
                   cb::analisisEq(v.Eopp, textos::AnalisisA2, 0.66 * v.Eopp, textos::AnalisisA3));
        break;
    case AnalisisDriver::TensionRL:
        // The same caption as the other case: the sheet may still carry
        // another designer's.
        s.analisis(cb::textos::CaptionAnalisis(), Lamina::Image3, cb::analisisCarga(v.Eopp, v.Eopp / 2));
        break;
    case AnalisisDriver::Ninguno: break;
    }
    // Step 4 runs in every case, Ninguno too. It is given eqExcesiva's result, ERl, and the 0.3 V
    // and 0.6 V-per-diode texts.
    cb::pasoCuatro(s, eqExcesiva(v.Eq), v.ERl, textos::Paso4, "0.3 V", "Ed : 0.6 V c/u");
}

// ---------------------------------------------------------------- steps 5-7

void salirText5(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text5);
    v.Ibias = tomar(s, C::Text5, bajoUno, kIbiasDefecto);
    // polarizacion needs the ERl stored by the supply step. If it gives no value, the design
    // restarts and RL, Res and Rd keep their earlier values.
    const auto p = polarizacion(v.ERl, v.Ibias);
    if (!p) return reiniciar(s);
    v.RL = p->RL;
    v.Res = p->Res;
    v.Rd = p->Rd;
    s.mostrar(C::Label14, true);
    s.mostrar(C::Label13, true);
    s.ponerTexto(C::Label13, QStringLiteral("Res = ") + entero(v.Res) + QStringLiteral(" Ohms"));
    s.ponerTexto(C::Label14, QStringLiteral("Rd = ") + entero(v.Rd) + QStringLiteral(" Ohms"));
    cb::pasoCinco(s, cb::textoCarga(v.ERl, v.RL), textos::Paso5);
}

void clicText6(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // The capacitor across Rb1a is shown before the divisor is computed.
    s.mostrar(C::Image4, true);
    const auto d = divisorBase(v.RL, v.Ibias, v.Res, v.Eq);
    if (!d) return reiniciar(s);
    // The shared divisor values are stored through claseb. ERes is this designer's own; it is
    // copied here and is later read by ex() at the Vce(sat) Enter.
    cb::tomarDivisor(v, *d);
    v.ERes = d->ERes;
    s.panel(Panel::Rb1, cb::hojaDivisor(textos::PanelRb1, 2, QStringLiteral("  Kohms  ( S=10)"), v));
}

// Rb1a from its box; below 1, the recommended preset.
void tomarRb1a(const Estado& e, Superficie& s) {
    // The result is only written back to the box, not stored in Valores; entrarText8 later reads
    // the box to compute Cba.
    tomar(s, C::Text6, bajoUnoCalculado, presetRecomendado(e.v.Rb1));
}

void salirText6(const Estado& e, Superficie& s) {
    s.gris(C::Text6);
    s.habilitar(C::SSCommand3, false);
    s.habilitar(C::SSCommand1, false);
    // The Rb1b preset buttons are locked first; the Rb1a value is taken inside salirRb1a through
    // the callback.
    cb::salirRb1a(s, [&] { tomarRb1a(e, s); });
}

// The step-8 display of the Rb1 computation: instruction line (its last
// line as given) and the three result labels in place.
void paso8(const Valores& v, Superficie& s, const Texto& ultima) {
    // The instruction line ends with the last line that ultima returns, so entrarText7 and activar
    // each supply their own closing text.
    s.ponerTexto(C::Label1, textos::Paso8() + entero(presetRecomendado(v.Rb1)) + QStringLiteral(" Kohms ") + lf +
                                ultima());
    s.mostrar(C::Label8, true);
    s.mostrar(C::Label9, true);
    s.mostrar(C::Label10, true);
    s.ponerTexto(C::Label8, QStringLiteral("Rb1(total) =") + lf + cuatro(v.Rb1) + QStringLiteral(" Kohms") + lf +
                                QStringLiteral("ERb1 = ") + cuatro(v.ERb1) + QStringLiteral(" V"));
    s.ponerTexto(C::Label9, QStringLiteral("IRb1=") + entero(v.IRb1 * 1000000) + QStringLiteral(" microÄ") + lf +
                                QStringLiteral("Ib =") + entero(v.Ib * 1000000) + QStringLiteral("microA"));
    // Rb2 is kept in ohms and shown divided by 1000: 4700 is shown as 4.7 Kohms.
    s.ponerTexto(C::Label10, QStringLiteral("IRb2 =") + entero(v.IRb2) + QStringLiteral(" microA") + lf +
                                 QStringLiteral(" Rb2=") + cuatro(v.Rb2 / 1000) + QStringLiteral(" Kohms"));
}

// ---------------------------------------------------------------- step 8, Rb2, RLb

void entrarText7(const Estado& e, Superficie& s) {
    const Valores& v = e.v;
    // Rb1a's box is locked once its leave step has run; only then are the preset step's boxes
    // shown and step 8 written.
    if (!s.habilitado(C::Text6)) {
        for (C c : {C::Text7, C::Text4, C::Text3}) s.mostrar(c, true);
        paso8(v, s, textos::Paso8Foco);
    }
    // The preset proposal is written every time the box is entered and replaces whatever the box
    // held.
    s.ponerTexto(C::Text7, entero(presetRecomendado(v.Rb1)));
    s.habilitar(C::Text8, false);
}

void clicText7(const Estado& e, Superficie& s) {
    const double p = presetRecomendado(e.v.Rb1);
    s.habilitar(C::SSCommand3, true);
    s.habilitar(C::SSCommand1, true);
    cb::clicPreset(s, textos::Preset1, p, textos::Preset2, cuatro(p));
}

void aceptarText7(const Estado& e, Superficie& s) {
    const double p = presetRecomendado(e.v.Rb1);
    // p is computed once; the callback takes it by reference and uses it as the replacement for a
    // Rb1b value below 1.
    cb::aceptarPreset(
        s, textos::Rb1a1, p, textos::Rb1a2,
        [&] { tomar(s, C::Text7, bajoUnoCalculado, p); }, cuatro(p));
}

void entrarText8(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.blanco(C::Text8);
    s.habilitar(C::SSCommand3, true);
    s.habilitar(C::SSCommand1, true);
    // Rb2's proposal is shown in Kohms, the unit the box is read in later.
    s.ponerTexto(C::Text8, cuatro(v.Rb2 / 1000));
    // Cba is worked out from Rb1a's box text. When cba gives no value, Cba and Label26 keep what
    // they held.
    if (const auto c = cba(s.valor(C::Text6))) {
        v.Cba = *c;
        s.mostrar(C::Label26, true);
        s.ponerTexto(C::Label26, QStringLiteral("Cba= ") + cuatro(v.Cba) + QStringLiteral(" mF"));
    }
    s.ponerTexto(C::Label1, textos::Rb2Pista());
    // volver tests these locks, among others, to see that the Rb2 step was reached.
    s.habilitar(C::Text6, false);
    s.habilitar(C::Text7, false);
}

void salirText8(const Estado& e, Superficie& s) {
    cb::salirRb2(s, [&] { tomar(s, C::Text8, bajoUnoCalculado, e.v.Rb2 / 1000); });
}

void entrarText3(const Estado& e, Superficie& s) {
    // RLb's proposal is worked out from RL, which salirText5 stored.
    s.ponerTexto(C::Text3, cuatro(rlbRecomendada(e.v.RL)));
    cb::entrarRLb(s);
}

void salirText3(const Estado& e, Superficie& s) {
    s.gris(C::Text3);
    tomar(s, C::Text3, bajoUnoCalculado, rlbRecomendada(e.v.RL));
}

// ---------------------------------------------------------------- RLa, Rs, Ic(max), Vce(sat)

void entrarText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.blanco(C::Text4);
    // RLa is worked out from RL and RLb's box value, since RLb is not stored in Valores. The RLa
    // stored here is also salirText4's replacement.
    v.RLa = rlaCalculada(v.RL, s.valor(C::Text3));
    s.ponerTexto(C::Text4, pleno(v.RLa));
    s.ponerTexto(C::Label1, textos::RLa1() + pleno(v.RLa) + textos::RLa2());
    s.ponerTexto(C::Label7, textos::Label7RLa());
}

void aceptarText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    DatosRed d;
    // The network is built from the boxes' texts as they stand, together with values stored by
    // earlier steps.
    d.rla = s.valor(C::Text4);
    d.rlb = s.valor(C::Text3);
    d.rb2 = s.valor(C::Text8);
    d.rb1b = s.valor(C::Text7);
    d.es = s.valor(C::Text10);
    d.RLw = v.RLw;
    d.Res = v.Res;
    d.Eopp = v.Eopp;
    const RedEntrada r = redEntrada(d);
    // What was worked out before a zero divisor stays, as the boxes show it.
    if (r.Ibias) {
        v.Ibias = *r.Ibias;
        s.ponerTexto(C::Text5, cuatro(v.Ibias));
        s.ponerTexto(C::Label4, QStringLiteral("ERl =  ") + cuatro(v.ERl) + QStringLiteral(" Volts") + lf +
                                    QStringLiteral("RL(total) : ") + cuatro(r.RLtotal) + QStringLiteral(" K"));
    }
    if (r.re) v.re = *r.re;
    if (r.RLac) v.RLac = *r.RLac;
    if (r.Vg) v.Vg = *r.Vg;
    if (r.Rbase) v.Rbase = *r.Rbase;
    // A restart keeps the values copied above.
    if (r.reinicio || !r.Zin) return reiniciar(s);
    v.Zin = *r.Zin;
    // Rs starts equal to Zin; entrarText9 proposes it divided by 1000.
    v.Rs = v.Zin;
    // These flags record which capacitors were not computed, so that entrarText9 leaves their
    // labels unchanged.
    e.sinCin = !r.Cin;
    e.sinCoo = !r.Coo;
    e.sinCbp1 = !r.Cbp1;
    if (r.Cin) v.Cin = *r.Cin;
    if (r.Coo) v.Coo = *r.Coo;
    if (r.Cbp1) v.Cbp1 = *r.Cbp1;
    if (r.Vin) v.Vin = *r.Vin;
    // This lock pattern, with RLa's box open and Rb2's locked, is what volver reads as the Rs case
    // after the panel.
    s.habilitar(C::Text6, true);
    s.habilitar(C::Text7, true);
    s.habilitar(C::Text8, false);
    // Each pair links an index of PanelRed to its value text. Index 7 shows twice Zin: a Zin of
    // 1500 gives 3000 Ohms.
    s.panel(Panel::Red, cb::hoja(textos::PanelRed, {{3, cuatro(v.Zin) + QStringLiteral(" Ohms")},
                                                {5, entero(v.Zin) + QStringLiteral(" ohms")},
                                                {7, entero(v.Zin + v.Zin) + QStringLiteral(" Ohms")},
                                                {11, entero(v.Vg) + textos::Veces()},
                                                {13, cuatro(v.Vin) + textos::VoltsPicoPico()}}));
}

void salirText4(const Estado& e, Superficie& s) {
    s.gris(C::Text4);
    // The replacement is the RLa computed when the box was entered.
    tomar(s, C::Text4, bajoUnoCalculado, e.v.RLa);
}

void entrarText9(const Estado& e, Superficie& s) {
    const Valores& v = e.v;
    s.mostrar(C::Image3, false);
    s.mostrar(C::Label17, false);
    s.blanco(C::Text9);
    s.mostrar(C::Label15, true);
    s.mostrar(C::Label16, true);
    // Rs is proposed in K: an Rs of 1500 ohms gives 1.5.
    s.ponerTexto(C::Text9, cuatro(v.Rs / 1000));
    s.habilitar(C::Text3, false);
    s.habilitar(C::Text4, false);
    s.mostrar(C::Label9, true);
    s.mostrar(C::Label10, true);
    s.ponerTexto(C::Label1, textos::Rs1() + entero(v.Rs / 1000) + textos::Rs2());
    if (!e.sinCoo)
        s.ponerTexto(C::Label10, QStringLiteral("Coo=") + entero(v.Coo * 1000000) + QStringLiteral(" microF") + lf +
                                     QStringLiteral(" (fo = 200 c/s)"));
    if (!e.sinCin) s.ponerTexto(C::Label9, QStringLiteral("Cin = ") + entero(v.Cin * 1000000) + QStringLiteral(" microF"));
    s.mostrar(C::Label2, true);
    // Z is twice Zin, shown in K: a Zin of 1500 gives 3.
    s.ponerTexto(C::Label2, QStringLiteral("Z = ") + cuatro((v.Zin + v.Zin) / 1000) + QStringLiteral(" K"));
    if (!e.sinCbp1)
        s.ponerTexto(C::Label12, QStringLiteral("Cbp1 = ") + cuatro(v.Cbp1 * 1000000) + QStringLiteral(" microF"));
}

void salirText9(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text9);
    s.habilitar(C::image2, true);
    s.mostrar(C::Image3, true);
    s.mostrar(C::Label2, true);
    // Rs below 1 is replaced by the computed Rs in K; the value taken is what ein and the report
    // use.
    v.RsComercial = tomar(s, C::Text9, bajoUnoCalculado, v.Rs / 1000);
    // When ein gives no value, Label2 keeps the "Z =" text written when the box was entered.
    if (const auto g = ein(v.RsComercial, v.Zin, v.Vin)) {
        v.Ein = *g;
        s.ponerTexto(C::Label2, QStringLiteral("Z = ") + cuatro(impedanciaTotal(v.Zin, v.RsComercial)) +
                                    QStringLiteral(" K") + lf + QStringLiteral("Ein = ") + cuatro(einEficaz(v.Ein)) +
                                    QStringLiteral("  Volts (r.ms.)"));
    }
    s.habilitar(C::Text11, true);
    s.mostrar(C::Text11, true);
    // The Ic(max) box takes the focus after the event, so the box the student was moving to gets
    // no event.
    s.volver(C::Text11);
    s.mostrar(C::Text12, true);
}

void aceptarText11(Superficie& s) {
    // The Vce(sat) box takes the focus before this one is locked: a locked
    // box that still held the focus would hand it on by itself.
    s.foco(C::Text12);
    s.habilitar(C::Text11, false);
    s.mostrar(C::Image3, false);
}

void entrarText12(Superficie& s) {
    s.mostrar(C::Label30, true);
    s.habilitar(C::Text9, false);
    cb::entrarVceSat(s, false);
    s.ponerTexto(C::Label30, textos::Label30());
}

void aceptarText12(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Vce(sat) and Ic(max) are read from their boxes as typed, with no replacement for values
    // below 1.
    v.VceSat = s.valor(C::Text12);
    v.IcMax = s.valor(C::Text11);
    v.Ex = ex(v.VceSat, v.ERes);
    const auto p = corrientePico(v.Eq, v.Ex, v.RLw);
    // IPico is only updated when a peak current is worked out; mostrarPico gets the optional
    // either way.
    if (p) v.IPico = *p;
    cb::mostrarPico(s, p, textos::Pico2);
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: return entrarText1(e, s);
    case C::Text2: return cb::entrarCarga(s);
    case C::Text10: return entrarText10(e, s);
    case C::Text5: return s.blanco(C::Text5);
    // Rb1a's box shows "Click" as its prompt; clicking it opens the Rb1 panel through clicText6.
    case C::Text6:
        s.ponerTexto(C::Text6, QStringLiteral("Click"));
        s.blanco(C::Text6);
        s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
        return;
    case C::Text7: return entrarText7(e, s);
    case C::Text8: return entrarText8(e, s);
    case C::Text3: return entrarText3(e, s);
    case C::Text4: return entrarText4(e, s);
    case C::Text9: return entrarText9(e, s);
    case C::Text11: return cb::entrarIcMax(s, false);
    case C::Text12: return entrarText12(s);
    default: return;
    }
}

void aceptar(C c, Estado& e, Superficie& s) {
    if (!cb::esCaja(c)) return;
    // The supply follows the box's text at Enter, an empty one too.
    if (c == C::Text10 && s.texto(c).isEmpty()) tomarFuente(e, 0);
    // When the common handling takes the event, this box's own Enter step does not run.
    if (cb::aceptarComun(c, s)) return;
    switch (c) {
    case C::Text10: return aceptarText10(e, s);
    case C::Text6: return cb::aceptarRb1a(s, [&] { tomarRb1a(e, s); });
    case C::Text7: return aceptarText7(e, s);
    case C::Text8: return cb::aceptarRb2(s, rlbRecomendada(e.v.RL));
    case C::Text4: return aceptarText4(e, s);
    case C::Text11: return aceptarText11(s);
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
    // Leaving Rb1b only locks its box; the RLa Enter or reiniciar opens it again.
    case C::Text7: return s.habilitar(C::Text7, false);
    case C::Text8: return salirText8(e, s);
    case C::Text3: return salirText3(e, s);
    case C::Text4: return salirText4(e, s);
    case C::Text9: return salirText9(e, s);
    default: return;
    }
}

void clic(C c, Estado& e, Superficie& s) {
    // Clicks on the shared controls are handled by claseb first; only Rb1a and Rb1b have clicks of
    // their own here.
    if (cb::clicComun(c, s)) return;
    switch (c) {
    case C::Text6: return clicText6(e, s);
    case C::Text7: return clicText7(e, s);
    default: return;
    }
}

void sobre(C c, Superficie& s) {
    // Hover is handled entirely by claseb's sobre, using this designer's table, control range,
    // icon list and icon label.
    cb::sobre(c, s, tabla(), {C::Image1, C::Cantidad_},
              {C::Image35, C::Image34, C::Image7, C::Image6, C::SSCommand1, C::SSCommand3}, C::Label29);
}

void activar(const Estado& e, Superficie& s) {
    // Nothing happens while Rb1a's box is still open. Once it is locked, activation shows the
    // preset step again with Paso8Activar's last line.
    if (s.habilitado(C::Text6)) return;
    for (C c : {C::Image5, C::Text7, C::Text4, C::Text3}) s.mostrar(c, true);
    paso8(e.v, s, textos::Paso8Activar);
}

void volver(const Estado& e, Superficie& s) {
    s.mostrar(C::Image3, false);
    s.mostrar(C::Label8, true);
    for (C c : {C::Text5, C::Text1, C::Text10, C::Text2, C::Text6}) s.habilitar(c, false);
    s.mostrar(C::Text7, true);
    s.blanco(C::Text7);
    // The lock pattern shows where the panel was opened from. With RLb, RLa, Rb1b and Rb1a all
    // locked, the Rb2 step comes next; otherwise, with Rb2 locked and RLa open, the Rs step comes
    // next.
    const bool rb2 = !s.habilitado(C::Text3) && !s.habilitado(C::Text4) && !s.habilitado(C::Text7)
                     && !s.habilitado(C::Text6);
    const bool rs = !rb2 && !s.habilitado(C::Text8) && s.habilitado(C::Text4);
    if (!rb2 && !rs) {
        // Back from the Rb1 panel: the preset's step is the one running, and
        // its box takes the focus the locked Rb1 box held; the window's
        // activation then presents the step.
        s.foco(C::Text7);
    }
    // The window is the active one again.
    activar(e, s);
    // The focus moves only after activar has written step 8, so the Rb2 or Rs box's entering step
    // writes its proposal last.
    if (rb2) {
        s.gris(C::Text7);
        s.habilitar(C::Text8, true);
        s.mostrar(C::Text8, true);
        s.foco(C::Text8);
    } else if (rs) {
        s.habilitar(C::Text7, false);
        s.gris(C::Text7);
        s.habilitar(C::Text9, true);
        s.mostrar(C::Text9, true);
        s.foco(C::Text9);
    }
}

void reiniciar(Superficie& s) {
    claseb::reiniciarDiseno(s);
    // The preset box as the window opens: locked by its own leave step (and
    // unlocked only by the RLa step's Enter), it would keep the next pass of
    // the chain from ever reaching it again.
    s.habilitar(C::Text7, true);
}

} // namespace form11
