/*
 * Runs the window's per-box events for the stabilised voltage-feedback designer. Each runner reads
 * the boxes it needs through Superficie and hands the numbers to a calculos.h function that takes
 * the shared Valores. It then writes the results back as captions, box texts, visibility and
 * focus. The Enter chain goes from Fo through the transistor limits, QIc, RLw, Eopp, Vg, Ein, S
 * and Beta to RL, then the supply question, Es, Rb1, Rb2 and Rg, which ends in the analysis sheet.
 * A step that cannot compute shows the not-computable message and sends the focus back, and
 * restaurar rebuilds Valores from the boxes of a reopened design.
 */
#include "designers/form18/pasos.h"

#include "designers/form18/textos.h"
#include "designers/framework/paso.h"
#include "designers/realimentacion/pasos.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"

namespace form18 {

using C = Control;
namespace av = realimentacion::mensajes;

// Maps a calculos.h input box to the window control of the same name, one case per listed Caja
// value. Only a value outside these cases reaches the fallback Text2, the Beta box.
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
    case Caja::Text18: return C::Text18;
    case Caja::Text19: return C::Text19;
    }
    return C::Text2;
}

// ---------------------------------------------------------------- helpers

namespace {

// Every hint of this designer is written as the caption of Label33, using the text t() yields.
void indicar(Superficie& s, const Texto& t) { s.ponerTexto(C::Label33, t()); }

// A step that cannot compute with the values given.
void noCalculable(Superficie& s, Control corregir) { disenos::falla(s, av::NoCalculable, corregir, true); }

using disenos::escribirRecorte;

// Leaving a box whose only rule is its clamp.
void recortarCaja(Superficie& s, Caja caja) {
    // The clamp is the calculos.h rule for that box, applied to the number read. The result goes
    // to escribirRecorte for the same control.
    const Control c = control(caja);
    escribirRecorte(s, c, recortar(caja, s.valor(c)));
}

// ---- step 11: the load line on entering the Beta box ----
void lineaDeCarga(Valores& v, Superficie& s) {
    // Reads QIc (Text8), Vg (Text11), RLw (Text9) and Eopp (Text13), the same boxes restaurar maps
    // to those fields.
    const LineaCarga l = entrarBeta(v, s.valor(C::Text8), s.valor(C::Text11), s.valor(C::Text9), s.valor(C::Text13));
    // With no computation nothing else is written. The box named in l.corregir receives the
    // not-computable message and the focus.
    if (l.salida == Salida::SinCalculo) {
        noCalculable(s, control(l.corregir));
        return;
    }
    // Each result is optional and written only when present. r'e goes to Label32, which entering
    // the Rb1 box later re-captions for Rb2.
    if (l.re) s.ponerTexto(C::Label32, textoRe(*l.re));
    if (l.Rlac) {
        s.mostrar(C::statu18, true);
        s.ponerTexto(C::statu18, textoRlacLinea(*l.Rlac));
    }
    // The proposed RL and ERl are written before the ErlBaja check below, so a too-low ERl still
    // leaves them on screen.
    if (l.RL) {
        s.habilitar(C::Text17, true);
        s.ponerTexto(C::Label10, QString::fromUtf8(rotulos::Label10RL));
        s.ponerTexto(C::Text17, plat::Texto(*l.RL));
        s.mostrar(C::Label22, true);
        s.ponerTexto(C::Label22, textoErlLinea(*l.ERl));
    } else {
        // No RL to propose: the box and the ERl label show none, rather than
        // one left over from an earlier pass.
        s.habilitar(C::Text17, true);
        s.ponerTexto(C::Text17, QString());
        s.ponerTexto(C::Label22, QStringLiteral("Erl"));
    }
    // A too-low ERl shows the same message as leaving RL with no RL possible, and sends the
    // student back to QIc. Eq and Es then keep whatever they held before.
    if (l.salida == Salida::ErlBaja) {
        s.mensaje(mensajes::ErlBaja);
        disenos::siguiente(s, C::Text8, true);
        return;
    }
    // Only a load line that passes writes Eq into Label23 and the proposed supply Es into Text16.
    s.mostrar(C::Label23, true);
    s.ponerTexto(C::Label23, textoEqLinea(l.Eq));
    s.ponerTexto(C::Text16, plat::Cuatro(l.Es));
}

// ---- step 12: leaving the RL box ----
void bandaRL(Valores& v, Superficie& s) {
    // The typed RL is read once, before salirRL. It is reused below to refill the box when the
    // student refuses to move on.
    const double tecleada = s.valor(C::Text17);
    // salirRL judges the typed RL against QIc, Vg and RLw. Inside the band nothing happens; with
    // no RL possible the student returns to QIc; outside the band the student is asked.
    switch (salirRL(v, tecleada, s.valor(C::Text8), s.valor(C::Text11), s.valor(C::Text9))) {
    case Banda::Dentro: return;
    case Banda::SinRL:
        s.mensaje(mensajes::ErlBaja);
        disenos::siguiente(s, C::Text8, true);
        return;
    case Banda::Fuera: break;
    }
    // A yes moves on to the supply box with its hint. Any other answer keeps the student in the RL
    // box with the typed number written back.
    if (s.mensaje(av::BandaRL) == plat::vbYes) {
        // The supply box is enabled too: a reopened design leaves it disabled.
        disenos::siguiente(s, C::Text16, true);
        indicar(s, realimentacion::pistas::Fuente);
    } else {
        s.habilitar(C::Text17, true);
        s.foco(C::Text17);
        s.ponerTexto(C::Text17, plat::Texto(tecleada));
    }
}

void ocultarPregunta(Superficie& s) {
    // Hides the supply question that aceptar shows on Enter in the RL box. Both of its buttons
    // call this first.
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5, C::Shape6}) s.mostrar(c, false);
}

// ---- step 13: leaving the supply box ----
void salirDeFuente(Valores& v, Superficie& s) {
    // Inputs are Es (Text16), RL (Text17), Beta (Text2), Vbe (Text7) and S (Text10).
    const SalidaFuente f =
        salirFuente(v, s.valor(C::Text16), s.valor(C::Text17), s.valor(C::Text2), s.valor(C::Text7), s.valor(C::Text10));
    if (f.sinCalculo) {
        noCalculable(s, C::Text16);
        return;
    }
    // A supply that is too low keeps the student in the supply box. It is shown and enabled before
    // the focus request, since a hidden or disabled box cannot take the focus.
    if (f.bajo) {
        s.mensaje(mensajes::FuenteBaja);
        s.mostrar(C::Text16, true);
        s.habilitar(C::Text16, true);
        s.foco(C::Text16);
        indicar(s, realimentacion::pistas::Fuente);
        return;
    }
    // On success the new ERl and Eq replace the load-line ones. The proposed Rb1 goes into its box
    // and the Rb1 hint is shown.
    s.ponerTexto(C::Label22, textoErl(f.ERl));
    s.ponerTexto(C::Label23, textoEq(f.Eq));
    s.ponerTexto(C::Text19, plat::Cuatro(f.Rb1));
    indicar(s, realimentacion::pistas::Rb1Fuente);
}

// ---- step 14: the bias network on leaving the Rb1 box ----
void redDePolarizacion(Valores& v, Superficie& s) {
    // Rb1 is gathered into CajasRb1 with S, RL, Vbe, Beta, RLw and Fo, each read from its box.
    CajasRb1 c;
    c.rb1 = s.valor(C::Text19);
    c.s = s.valor(C::Text10);
    c.rl = s.valor(C::Text17);
    c.vbe = s.valor(C::Text7);
    c.beta = s.valor(C::Text2);
    c.rlw = s.valor(C::Text9);
    c.fo = s.valor(C::Text12);
    const Paso14 p = salirRb1(v, c);
    // The clamped Rb1 is written back first, so it shows even when the step below cannot compute.
    escribirRecorte(s, C::Text19, p.rb1);
    if (!p.calculado) {
        // When salirRb1 names no box, the focus goes to the Beta box, Text2.
        noCalculable(s, control(p.corregir.value_or(Caja::Text2)));
        return;
    }
    // Without a current through Rb2 there is no Rb2 to propose: the box is
    // left empty and the Rb2 step sends the student to the supply.
    s.ponerTexto(C::Text18, p.Rb2 ? plat::Cuatro(*p.Rb2) : QString());
    // The input-network values appear only when salirRb1 returns them: Vg as a whole number in
    // Text11, and RLac, Zin, Cin and Cco in their labels.
    if (p.entrada) {
        const EntradaRb1& e = *p.entrada;
        s.ponerTexto(C::Text11, plat::TextoEntero(e.Vg));
        s.ponerTexto(C::statu18, textoRlacOhms(e.Rlac));
        s.mostrar(C::Label21, true);
        s.ponerTexto(C::Label21, textoZinCuatro(e.Zin));
        s.ponerTexto(C::statu32, textoCin(e.Cin));
        s.mostrar(C::statu33, true);
        s.ponerTexto(C::statu33, textoCco(e.Cco));
    }
    // A box to correct can come together with computed results. These are written first, and only
    // then does the message move the focus.
    if (p.corregir) noCalculable(s, control(*p.corregir));
}

// ---- step 16: entering the generator box ----
void entrarGenerador(Valores& v, Superficie& s) {
    // Entering the generator box locks the RL and supply boxes. Label25 is the Rg caption.
    s.habilitar(C::Text17, false);
    s.habilitar(C::Text16, false);
    s.mostrar(C::Label25, true);
    // Reads Ec max (Text5), Rb2 (Text18), Beta (Text2), Vbe (Text7) and QIc (Text8).
    const EntradaRg e = entrarRg(v, s.valor(C::Text5), s.valor(C::Text18), s.valor(C::Text2), s.valor(C::Text7),
                                 s.valor(C::Text8));
    for (C c : {C::Shape2, C::Line1, C::Line2, C::Line3, C::Label26, C::Label27}) s.mostrar(c, true);
    s.ponerTexto(C::Label27, rotulos::Label27());
    if (e.QIcObtenida) s.ponerTexto(C::Label26, textoQIcObtenida(*e.QIcObtenida));
    // This check comes before the missing-QIc case. An Eq above Ec max replaces the S box's number
    // with DudaS and sends the student to the Ec max box.
    if (e.eqExcesiva) {
        s.mensaje(mensajes::EqSuperaEcMax);
        s.ponerTexto(C::Text10, QString::fromLatin1(rotulos::DudaS));
        disenos::siguiente(s, C::Text5, true);
        return;
    }
    // No obtained QIc means the Rb2 box is the one to correct.
    if (!e.QIcObtenida) {
        noCalculable(s, C::Text18);
        return;
    }
    s.mostrar(C::image2, true);
    s.mostrar(C::statu18, false);
    indicar(s, realimentacion::pistas::Generador);
    // Label29's visibility follows the tolerance flag on each pass, so a warning from an earlier
    // pass is hidden once QIc is within tolerance.
    s.mostrar(C::Label29, e.fueraDeTolerancia);
    if (e.fueraDeTolerancia) s.ponerTexto(C::Label29, rotulos::Label29());
}

// ---- step 16: Enter in the generator box ----
void analisis(Valores& v, Superficie& s) {
    // The Rg box is clamped and written back before the outcome is checked, so the clamp shows
    // even on failure.
    const Analisis a = analizar(v, s.valor(C::Text15));
    escribirRecorte(s, C::Text15, a.rg);
    if (a.salida != Salida::Ok) {
        noCalculable(s, control(a.corregir));
        return;
    }
    // hojaCorta picks the short sheet, with Po alone through textoMicroEntero. Otherwise the long
    // sheet gets Po, Pg and Pin through textoMicro and the note that Zin is smaller than the
    // generator's.
    const QString texto = a.hojaCorta ? realimentacion::hoja::corta(textoMicroEntero(a.Po))
                                      : realimentacion::hoja::larga(textoMicro(a.Po), textoMicro(a.Pg),
                                                                    textoMicro(a.Pin), rotulos::MenorZin);
    s.hojaAnalisis(texto, a.hojaCorta);
}

// The plain input network is drawn again and its button offered.
void redSimple(Superficie& s) {
    s.mostrar(C::Text15, false);
    s.mostrar(C::Image8, true);
    s.mostrar(C::image2, false);
    s.mostrar(C::stas, false);
    s.mostrar(C::Picture4, false);
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(Control caja, Valores& v, Superficie& s) {
    // The table's hint for the box, when it has one, is shown before the box's own entering step.
    if (const auto p = tabla().pista(caja)) indicar(s, *p);
    switch (caja) {
    case C::Text14:
        // Entering Ein fills it from Vg and Eopp only when entrarEin returns a text; otherwise the
        // box keeps what it holds.
        if (const auto t = entrarEin(v, s.valor(C::Text11), s.valor(C::Text13))) s.ponerTexto(C::Text14, *t);
        break;
    case C::Text2: lineaDeCarga(v, s); break;
    case C::Text17:
        // Entering RL locks every input box before it in the chain, so the design ahead of RL can
        // no longer change.
        for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Text13, C::Text14, C::Text11,
                    C::Text10, C::Text2})
            s.habilitar(c, false);
        break;
    case C::Text19:
        redSimple(s);
        s.mostrar(C::Label32, true);
        s.ponerTexto(C::Label32, QString::fromLatin1(rotulos::Label32Rb2));
        break;
    case C::Text18:
        // v.Rb2 is the value stored by earlier steps or by restaurar. When it shows the supply
        // cannot drive Rb2, the supply box is reopened and takes the focus.
        if (fuenteInsuficiente(v.Rb2)) {
            s.mensaje(mensajes::FuenteInsuficiente);
            s.habilitar(C::Text16, true);
            s.foco(C::Text16);
        }
        break;
    case C::Text15: entrarGenerador(v, s); break;
    default: break;
    }
}

void aceptar(Control caja, Valores& v, Superficie& s) {
    // An empty box stops here with the message and keeps the focus, before any per-box action
    // runs.
    if (disenos::vacioAlAceptar(s, caja, av::CifraVaciaValor)) return;
    switch (caja) {
    // Each Enter hands on to the next box of the chain: Fo, Ec max, Ic max, Vbe, QIc, RLw, Eopp,
    // Vg, Ein, S, Beta, then RL.
    case C::Text12: disenos::pasar(s, {C::Text5}, C::Text5); break;
    case C::Text5:
        // Ec max moves on only when aceptarEcMax accepts the value.
        if (realimentacion::aceptarEcMax(v, s)) disenos::pasar(s, {C::Text6}, C::Text6);
        break;
    case C::Text6: disenos::pasar(s, {C::Text7}, C::Text7); break;
    // Vbe passes both QIc and RLw at once, so Enter in QIc only needs to move the focus to RLw.
    case C::Text7: disenos::pasar(s, {C::Text8, C::Text9}, C::Text8); break;
    case C::Text8: s.foco(C::Text9); break;
    case C::Text9: disenos::pasar(s, {C::Text13}, C::Text13); break;
    case C::Text13: disenos::pasar(s, {C::Text11}, C::Text11); break;
    case C::Text11: disenos::pasar(s, {C::Text14}, C::Text14); break;
    case C::Text14: disenos::pasar(s, {C::Text10}, C::Text10); break;
    case C::Text10: disenos::pasar(s, {C::Text2}, C::Text2); break;
    // Beta only moves the focus. Entering RL then locks the earlier boxes.
    case C::Text2: s.foco(C::Text17); break;
    case C::Text17:
        // The supply question; the focus stays in the RL box.
        s.mostrar(C::Frame1, true);
        s.mostrar(C::Command1, true);
        s.mostrar(C::Command2, true);
        s.ponerTexto(C::Frame1, realimentacion::pregunta::Frame1());
        s.ponerTexto(C::Command1, realimentacion::pregunta::Command1());
        s.ponerTexto(C::Command2, realimentacion::pregunta::Command2());
        s.mostrar(C::Shape5, true);
        s.mostrar(C::Shape6, true);
        break;
    // After the supply come Rb1, then the hidden Rb2 and Rg boxes, each shown before the focus
    // reaches it. Enter in Rg runs the analysis.
    case C::Text16: disenos::pasar(s, {C::Text19}, C::Text19); break;
    case C::Text19:
        s.mostrar(C::Text18, true);
        disenos::pasar(s, {C::Text18}, C::Text18);
        break;
    case C::Text18:
        s.mostrar(C::Text15, true);
        disenos::pasar(s, {C::Text15}, C::Text15);
        break;
    case C::Text15: analisis(v, s); break;
    default: break;
    }
}

// Leaving a box applies its clamp and, for the later boxes, its computation. Controls not listed
// here do nothing on leaving.
void salir(Control caja, Valores& v, Superficie& s) {
    switch (caja) {
    case C::Text12: recortarCaja(s, Caja::Text12); break;
    case C::Text6: recortarCaja(s, Caja::Text6); break;
    case C::Text7: recortarCaja(s, Caja::Text7); break;
    case C::Text8: realimentacion::salirCajaQIc(v, s); break;
    case C::Text9: {
        const double leido = s.valor(C::Text9);
        // Label24 shows RLw as it was read, before the clamp rewrites the box.
        s.ponerTexto(C::Label24, textoRLw(leido));
        escribirRecorte(s, C::Text9, salirRLw(v, leido));
        break;
    }
    case C::Text13: escribirRecorte(s, C::Text13, salirEopp(v, s.valor(C::Text13))); break;
    case C::Text11: escribirRecorte(s, C::Text11, salirVg(v, s.valor(C::Text11))); break;
    case C::Text14:
        // Only an Ein that salirEin reports as recalculated rewrites both Ein and Eopp.
        if (const auto e = salirEin(v, s.valor(C::Text14)); e && e->recalculado) {
            s.ponerTexto(C::Text14, e->textoEin);
            s.ponerTexto(C::Text13, e->textoEopp);
        }
        break;
    case C::Text10: escribirRecorte(s, C::Text10, salirS(v, s.valor(C::Text10))); break;
    case C::Text2: recortarCaja(s, Caja::Text2); break;
    case C::Text17: bandaRL(v, s); break;
    case C::Text16: salirDeFuente(v, s); break;
    case C::Text19: redDePolarizacion(v, s); break;
    case C::Text18: recortarCaja(s, Caja::Text18); break;
    default: break;
    }
}

void clic(Control caja, Valores&, Superficie& s) {
    // Only a click on Rb1 does anything here: it redraws the plain input network.
    if (caja == C::Text19) redSimple(s);
}

// Cambiar answers the supply question by going to the supply box with its hint.
void cambiar(Valores&, Superficie& s) {
    ocultarPregunta(s);
    disenos::siguiente(s, C::Text16, true);
    indicar(s, realimentacion::pistas::Fuente);
}

void continuar(Valores& v, Superficie& s) {
    ocultarPregunta(s);
    s.habilitar(C::Text19, true);
    // Continuar keeps the supply already in Text16 and computes Eq and Rb1 from it together with
    // RL, Beta, Vbe and S.
    const auto p =
        continuar(v, s.valor(C::Text16), s.valor(C::Text17), s.valor(C::Text2), s.valor(C::Text7), s.valor(C::Text10));
    if (!p) {
        // A failed computation sends the student back to the RL box.
        noCalculable(s, C::Text17);
        return;
    }
    s.ponerTexto(C::Label23, textoEq(p->Eq));
    s.ponerTexto(C::Text19, plat::Cuatro(p->Rb1));
    indicar(s, realimentacion::pistas::Rb1);
    s.foco(C::Text19);
}

// Reads Rb1, Beta, Vg, Rb2 and Fo. Cdp is dereferenced only for the decoupled choice.
void variante(bool desacoplado, Valores& v, Superficie& s) {
    CajasVariante c;
    c.rb1 = s.valor(C::Text19);
    c.beta = s.valor(C::Text2);
    c.vg = s.valor(C::Text11);
    c.rb2 = s.valor(C::Text18);
    c.fo = s.valor(C::Text12);
    const auto r = form18::variante(v, desacoplado, c);
    if (!r) return;  // a zero divisor: the click changes nothing
    // The drawings swap: image2 and Image8 take opposite visibility, and Picture4 and the Cdp
    // label show only for the decoupled choice. Zin is written as a whole number in both cases.
    s.mostrar(C::Image8, desacoplado);
    s.mostrar(C::image2, !desacoplado);
    s.mostrar(C::Picture4, desacoplado);
    if (desacoplado) {
        s.mostrar(C::stas, true);
        s.ponerTexto(C::stas, textoCdp(*r->Cdp));
    } else {
        s.mostrar(C::stas, false);
    }
    s.mostrar(C::Label21, true);
    s.ponerTexto(C::Label21, textoZinEntero(r->Zin));
    s.ponerTexto(C::statu32, textoCin(r->Cin));
    s.mostrar(C::statu33, true);
    s.ponerTexto(C::statu33, textoCco(r->Cco));
}

void restaurar(Valores& v, const Superficie& s) {
    using V = Valores;
    // Every field starts from its default, so nothing of the previous design survives the reload.
    v = Valores{};
    // Twelve fields are read straight from their boxes, the same boxes the steps store them from.
    disenos::leerDeCajas(v, s, {{&V::QIc, C::Text8}, {&V::RLw, C::Text9}, {&V::Eopp, C::Text13}, {&V::Vg, C::Text11},
                                {&V::Ein, C::Text14}, {&V::S, C::Text10}, {&V::Beta, C::Text2}, {&V::Vbe, C::Text7},
                                {&V::Fo, C::Text12}, {&V::RL, C::Text17}, {&V::Es, C::Text16}, {&V::Rg, C::Text15}});
    // Rb2 goes through plat::Redondear4 instead of being read as it stands.
    v.Rb2 = plat::Redondear4(s.valor(C::Text18));
    // r'e is recomputed from QIc and kept only when reDinamica gives a value that cabeEnCuatro
    // accepts. Otherwise it stays at its default.
    if (const auto re = reDinamica(v.QIc); re && cabeEnCuatro(*re)) v.re = *re;
}

} // namespace form18
