/*
 * Step runners of the simple voltage-feedback design, played on any Superficie. entrar, aceptar
 * and salir dispatch each box's focus-in, Enter and focus-out to a per-box function. That function
 * reads the box values, computes through pasos.h over the shared Valores, and writes texts,
 * visibility and focus back. Enter walks the eleven data boxes to the RL box and shows the supply
 * question there. Command1 leads to cambiar and the Es box, Command2 to continuarClick and the Rb1
 * box, and Enter on Text15 ends with the analysis sheet. Entering any data box clears the results
 * shown on the drawing. A step that cannot compute sends the student back to the box it names
 * through corregir.
 */
#include "designers/form8/pasos.h"

#include "designers/form8/textos.h"
#include "designers/framework/paso.h"
#include "designers/realimentacion/pasos.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"


namespace form8 {

using C = Control;

namespace {


// The student is sent back to a box whose value makes a step impossible;
// the box may have been disabled by a later step, so it is enabled first.
void corregir(Superficie& s, Caja caja) { disenos::siguiente(s, control(caja), false); }

// The eleven boxes of the transistor and signal data.
constexpr C kDatos[] = {C::Text12, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9,
                        C::Text13, C::Text14, C::Text11, C::Text10, C::Text2};

// ---- entering ----

void entrarDato(C caja, Valores& v, Superficie& s) {
    // Text14 gets no hint here because its hint is filled in separately.
    if (auto p = tabla().pista(caja)) s.ponerTexto(C::Label33, (*p)());
    if (caja == C::Text14) {
        // The Ein box is refilled from Vg (Text11) and Eopp (Text13) only when entrarEin returns a
        // value. Otherwise the box keeps its text.
        if (auto ein = entrarEin(v, s.valor(C::Text11), s.valor(C::Text13))) s.ponerTexto(C::Text14, plat::Cuatro(*ein));
    }
    // Any change to a data box makes the computed Es, RL, Rb1 and capacitor values stale, so they
    // are reset.
    LimpiarResultados(s);
}

// The load line, when the Beta box receives the focus.
void entrarText2(Valores& v, Superficie& s) {
    s.ponerTexto(C::Label33, notas::Beta());
    const LineaCarga l = entrarBeta(v, s.valor(C::Text8), s.valor(C::Text11), s.valor(C::Text9), s.valor(C::Text13));
    // When the load line cannot be computed, nothing below is written.
    if (l.salida == Salida::SinCalculo) return corregir(s, l.corregir);
    s.ponerTexto(C::Label32, textoRe(l.re));
    s.mostrar(C::statu18, true);
    s.ponerTexto(C::statu18, textoRlacBeta(l.Rlac));
    s.habilitar(C::Text17, true);
    s.ponerTexto(C::Label10, QString::fromUtf8(rotulos::Label10));
    s.ponerTexto(C::Text17, plat::Cuatro(l.RL));
    s.mostrar(C::Label22, true);
    s.ponerTexto(C::Label22, textoErl(l.ERl));
    // Under ErlBaja the RL and ERl already written stay visible, but Eq and Es are left unset and
    // the focus goes back to the Q box.
    if (l.salida == Salida::ErlBaja) {
        s.mensaje(mensajes::ErlBaja);
        s.foco(C::Text8);
        return;
    }
    s.ponerTexto(C::Label23, textoEqBeta(l.Eq));
    s.ponerTexto(C::Text16, plat::Cuatro(l.Es));
}

void entrarText17(Superficie& s) {
    s.ponerTexto(C::Label33, notas::RL());
    // Entering the RL box locks all eleven data boxes. Only the warning in entrarText15 reopens
    // RL, Es and Rb1.
    for (C c : kDatos) s.habilitar(c, false);
}

void entrarText19(Superficie& s) {
    s.mostrar(C::Text15, false);
    s.mostrar(C::Image8, true);
    // Hiding Picture4 also redraws the simple schematic, so each return to the Rb1 box restarts
    // from the simple variant.
    for (C c : {C::image2, C::stas, C::Picture4}) s.mostrar(c, false);
}

// RL and Es are locked while the generator value is entered.
void entrarText15(Valores& v, Superficie& s) {
    s.habilitar(C::Text17, false);
    s.habilitar(C::Text16, false);
    s.mostrar(C::Label25, true);
    const EntradaRg e = entrarRg(v, s.valor(C::Text19), s.valor(C::Text17));
    s.ponerTexto(C::Text10, e.textoS);
    // With the warning, S shows the fixed text instead of its value, and RL, Es and Rb1 are
    // reopened with the focus on Es.
    if (e.aviso) {
        s.mensaje(mensajes::EqSuperaErl);
        s.ponerTexto(C::Text10, QString::fromUtf8(rotulos::SinS));
        for (C c : {C::Text16, C::Text17, C::Text19}) s.habilitar(c, true);
        s.foco(C::Text16);
        s.mostrar(C::statu18, true);
        s.rojo(C::statu18);
        s.ponerTexto(C::statu18, QString::fromUtf8(rotulos::AvisoFuente));
    } else if (!e.sCalculado) {
        // No RL to divide the preset by: back to the RL box.
        corregir(s, Caja::Text17);
    }
    // Both branches fall through to here, so the report icon and Label25 appear even after a
    // warning or a correction.
    s.mostrar(C::Image8, true);
    s.mostrar(C::Image7, true);
    s.mostrar(C::statu18, true);
    s.ponerTexto(C::Label25, rotulos::Label25());
    s.ponerTexto(C::Label33, notas::Rg());
}

// ---- Enter ----

void aceptarText5(Valores& v, Superficie& s) {
    // The focus moves on only when aceptarEcMax accepts the value.
    if (realimentacion::aceptarEcMax(v, s)) s.foco(C::Text6);
}

// The supply question; the focus stays in the RL box.
void aceptarText17(Superficie& s) {
    // Nothing moves the focus here, and the question stays until Command1 or Command2 hides it.
    s.mostrar(C::Frame1, true);
    s.fondoVentana(C::Frame1);
    s.mostrar(C::Command1, true);
    s.mostrar(C::Command2, true);
    s.ponerTexto(C::Frame1, rotulos::Frame1());
    s.ponerTexto(C::Command1, rotulos::Command1());
    s.ponerTexto(C::Command2, rotulos::Command2());
    s.mostrar(C::Shape5, true);
    s.mostrar(C::Shape2, true);
    s.fondoVentana(C::Shape5);
}

void aceptarText15(Valores& v, Superficie& s) {
    const Analisis a = analizar(v, s.valor(C::Text15));
    // The Rg text is written before the outcome is checked, so the box shows it even when the
    // analysis fails.
    s.ponerTexto(C::Text15, a.textoRg);
    if (a.salida == Salida::SinCalculo) return corregir(s, a.corregir);
    s.hojaAnalisis(a.hojaA, hojaAnalisis(a));
}

// ---- leaving ----

void recortarCaja(C c, Caja caja, Superficie& s) { disenos::escribirRecorte(s, c, recortar(caja, s.valor(c))); }

void salirText14(Valores& v, Superficie& s) {
    const auto r = salirEin(v, s.valor(C::Text14));
    // With no result, both boxes keep what the student typed.
    if (!r) return;
    // Eopp is always rewritten, but Ein only when the result carries a text.
    if (r->textoEin) s.ponerTexto(C::Text14, *r->textoEin);
    s.ponerTexto(C::Text13, r->textoEopp);
}

void salirText17(Valores& v, Superficie& s) {
    const double rl = s.valor(C::Text17);
    // Only an RL outside its band asks anything. Every other outcome leaves the boxes alone.
    if (salirRL(v, rl, s.valor(C::Text8), s.valor(C::Text11), s.valor(C::Text9)) != Salida::FueraDeBanda) return;
    if (s.mensaje(mensajes::BandaRL) == plat::vbYes) {
        s.mostrar(C::Text16, true);
        s.habilitar(C::Text16, true);
        s.foco(C::Text16);
        s.ponerTexto(C::Label33, notas::FuenteMayor());
    } else {
        s.habilitar(C::Text17, true);
        s.foco(C::Text17);
        s.ponerTexto(C::Text17, plat::Texto(rl));
    }
}

void salirText16(Valores& v, Superficie& s) {
    const SalidaFuente r = salirFuente(v, s.valor(C::Text16), s.valor(C::Text9), s.valor(C::Text2), s.valor(C::Text7));
    // A supply that is too low is replaced by the text salirFuente returns. The result texts are
    // still written if a calculation came with it.
    if (r.bajo) {
        s.ponerTexto(C::Label33, notas::FuenteMayor());
        s.ponerTexto(C::Text16, r.textoEs);
    }
    if (!r.calculo) return;
    const Fuente& f = *r.calculo;
    s.ponerTexto(C::Text17, plat::Cuatro(f.RL));
    s.ponerTexto(C::Label22, textoErl(f.ERl));
    s.ponerTexto(C::statu18, textoRlacOhms(f.Rlac));
    // Rb1 comes in ohms and the box shows kohm, so 47000 ohms goes in as 47.
    s.ponerTexto(C::Text19, plat::Cuatro(f.Rb1 / 1000));
    s.ponerTexto(C::Label33, notas::Rb1());
}

void salirText19(Valores& v, Superficie& s) {
    const Preset p = salirPreset(v, s.valor(C::Text19), s.valor(C::Text17), s.valor(C::Text9), s.valor(C::Text12));
    // An out-of-band preset only keeps the focus on Text19. The other boxes are not touched.
    if (p.salida == Salida::FueraDeBanda) {
        s.mensaje(mensajes::BandaPreset);
        s.foco(C::Text19);
        return;
    }
    if (p.salida == Salida::SinCalculo) return corregir(s, p.corregir);
    // Vg is written back whole, replacing what the student typed.
    s.ponerTexto(C::Text11, plat::TextoEntero(p.Vg));
    s.ponerTexto(C::statu18, textoRlacOhms(p.Rlac));
    s.mostrar(C::Label21, true);
    s.ponerTexto(C::Label21, textoZinEntero(p.Zin));
    s.ponerTexto(C::statu32, textoCin(p.Cin));
    s.mostrar(C::statu33, true);
    s.ponerTexto(C::statu33, textoCco(p.Cco));
}

} // namespace

// The Caja cases match the Control names one for one. The Text12 fallback is reached only by a
// value outside them.
Control control(Caja c) {
    switch (c) {
    case Caja::Text2: return C::Text2;
    case Caja::Text5: return C::Text5;
    case Caja::Text6: return C::Text6;
    case Caja::Text7: return C::Text7;
    case Caja::Text8: return C::Text8;
    case Caja::Text9: return C::Text9;
    case Caja::Text10: return C::Text10;
    case Caja::Text11: return C::Text11;
    case Caja::Text12: return C::Text12;
    case Caja::Text13: return C::Text13;
    case Caja::Text14: return C::Text14;
    case Caja::Text15: return C::Text15;
    case Caja::Text16: return C::Text16;
    case Caja::Text17: return C::Text17;
    case Caja::Text19: return C::Text19;
    }
    return C::Text12;
}

const Mensaje& mensajeVacio(Control caja) {
    // Text16 and Text15 take the value message and every other box takes the figure message.
    return caja == C::Text16 || caja == C::Text15 ? mensajes::ValorVacio : mensajes::CifraVacia;
}

// Text16 and Label23 go back to their captions ("Es", "Eq") rather than to empty text. Hiding
// Picture4 through the view also restores the simple drawing.
void LimpiarResultados(Superficie& s) {
    s.ponerTexto(C::Text16, QStringLiteral("Es"));
    s.mostrar(C::statu18, false);
    s.mostrar(C::Label22, false);
    s.ponerTexto(C::Text19, QString());
    for (C c : {C::statu33, C::stas, C::Picture4}) s.mostrar(c, false);
    s.ponerTexto(C::Label23, QStringLiteral("Eq"));
    s.ponerTexto(C::Text17, QString());
}

// Text16 has no entering step beyond the marker set by the window.
void entrar(Control caja, Valores& v, Superficie& s) {
    switch (caja) {
    case C::Text12:
    case C::Text5:
    case C::Text6:
    case C::Text7:
    case C::Text8:
    case C::Text9:
    case C::Text13:
    case C::Text11:
    case C::Text14:
    case C::Text10: return entrarDato(caja, v, s);
    case C::Text2: return entrarText2(v, s);
    case C::Text17: return entrarText17(s);
    case C::Text19: return entrarText19(s);
    case C::Text15: return entrarText15(v, s);
    default: return;  // Text16: its marker only
    }
}

// The chain runs Text12, 5, 6, 7, 8, 9, 13, 11, 14, 10, 2, 17, which is the window's box order.
void aceptar(Control caja, Valores& v, Superficie& s) {
    // Where Enter moves on, enabling the next box first.
    switch (caja) {
    case C::Text12: return disenos::pasar(s, {}, C::Text5);
    case C::Text5: return aceptarText5(v, s);
    case C::Text6: return disenos::pasar(s, {}, C::Text7);
    // Text7 opens both Q boxes at once. Text8 then opens nothing more.
    case C::Text7: return disenos::pasar(s, {C::Text8, C::Text9}, C::Text8);
    case C::Text8: return disenos::pasar(s, {}, C::Text9);
    case C::Text9: return disenos::pasar(s, {C::Text13}, C::Text13);
    case C::Text13: return disenos::pasar(s, {C::Text11}, C::Text11);
    case C::Text11: return disenos::pasar(s, {C::Text14}, C::Text14);
    case C::Text14: return disenos::pasar(s, {C::Text10}, C::Text10);
    case C::Text10: return disenos::pasar(s, {C::Text2}, C::Text2);
    case C::Text2: return disenos::pasar(s, {}, C::Text17);
    case C::Text17: return aceptarText17(s);
    case C::Text16: return disenos::pasar(s, {C::Text19}, C::Text19);
    case C::Text19:
        // Text15 is shown first because entering Text19 hid it.
        s.mostrar(C::Text15, true);
        return disenos::pasar(s, {C::Text15}, C::Text15);
    case C::Text15: return aceptarText15(v, s);
    default: return;
    }
}

void salir(Control caja, Valores& v, Superficie& s) {
    switch (caja) {
    case C::Text12: return recortarCaja(caja, Caja::Text12, s);
    case C::Text6: return recortarCaja(caja, Caja::Text6, s);
    case C::Text7: return recortarCaja(caja, Caja::Text7, s);
    case C::Text2: return recortarCaja(caja, Caja::Text2, s);
    case C::Text8: return realimentacion::salirCajaQIc(v, s);
    case C::Text9:
        // Label24 reads the box after the clipped value is written, so it follows what the box now
        // holds.
        disenos::escribirRecorte(s, C::Text9, salirRLw(v, s.valor(C::Text9)));
        return s.ponerTexto(C::Label24, textoRLw(s.valor(C::Text9)));
    case C::Text13: return disenos::escribirRecorte(s, caja, salirEopp(v, s.valor(caja)));
    case C::Text11: return disenos::escribirRecorte(s, caja, salirVg(v, s.valor(caja)));
    case C::Text10: return disenos::escribirRecorte(s, caja, salirS(v, s.valor(caja)));
    case C::Text14: return salirText14(v, s);
    case C::Text17: return salirText17(v, s);
    case C::Text16: return salirText16(v, s);
    case C::Text19: return salirText19(v, s);
    // Text5's value is handled on Enter by aceptarText5.
    default: return;  // Text5 and Text15 keep their text
    }
}

// Command1 closes the supply question and hands the student to the Es box to raise the supply.
void cambiar(Superficie& s) {
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5, C::Shape2}) s.mostrar(c, false);
    s.mostrar(C::Text16, true);
    s.habilitar(C::Text16, true);
    s.foco(C::Text16);
    s.ponerTexto(C::Label33, notas::FuenteMayor());
}

void continuarClick(Valores& v, Superficie& s) {
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5, C::Shape2}) s.mostrar(c, false);
    // The Rb1 box is opened and focused whether or not continuar returns a result. Without one,
    // ERl, Eq and Rb1 keep their earlier texts.
    s.habilitar(C::Text19, true);
    const auto r =
        continuar(v, s.valor(C::Text8), s.valor(C::Text16), s.valor(C::Text17), s.valor(C::Text2), s.valor(C::Text7));
    if (r) {
        s.ponerTexto(C::Label22, textoErlContinuar(r->ERl));
        s.ponerTexto(C::Label23, textoEqContinuar(r->Eq));
        s.ponerTexto(C::Text19, plat::Cuatro(r->Rb1 / 1000));
    }
    s.ponerTexto(C::Label33, notas::Continuar());
    s.foco(C::Text19);
}

void varianteClick(bool desacoplado, Valores& v, Superficie& s) {
    s.mostrar(C::Image8, !desacoplado);
    s.mostrar(C::image2, desacoplado);
    s.mostrar(C::Picture4, desacoplado);
    // stas is hidden only for the simple variant. For the decoupled one it is shown again below.
    if (!desacoplado) s.mostrar(C::stas, false);
    // Each capacitor and Zin text is rewritten only when variante returns that value. Otherwise
    // the previous text stays visible.
    const Variante r = variante(v, desacoplado, s.valor(C::Text12));
    s.mostrar(C::Label21, true);
    if (desacoplado) {
        s.mostrar(C::stas, true);
        if (r.Cdp) s.ponerTexto(C::stas, textoCdp(*r.Cdp));
    }
    if (r.Zin) s.ponerTexto(C::Label21, textoZinEntero(*r.Zin));
    if (r.Cin) s.ponerTexto(C::statu32, textoCin(*r.Cin));
    s.mostrar(C::statu33, true);
    if (r.Cco) s.ponerTexto(C::statu33, textoCco(*r.Cco));
}

} // namespace form8
