/*
 * Implements the step runners. entrar, aceptar, salir and clic pass each box's event to a helper.
 * The helper runs the matching calculation on Estado::v, then writes texts, visibility,
 * enablement, focus and the instruction line through Superficie. Two marks in Estado carry state
 * from one event to the next. quedarse is set when a leave step keeps the focus, and it makes the
 * next entrar on that box do nothing. sinEntrar is set when an entering step failed, and it makes
 * salir and clic on that box do nothing until the box is entered again. Failures go through falla,
 * which shows the message and moves the focus to the box named by Resultado::corregir.
 */
#include "designers/form12/pasos.h"

#include "designers/form12/textos.h"
#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/numeros.h"

namespace form12 {

namespace {

using C = Control;

// Two number formats. The steps write proposals and defaults with cuatro, and the student's
// accepted values mostly with completo.
QString cuatro(double x) { return plat::Cuatro(x); }
QString completo(double x) { return plat::Texto(x); }

// SSPanel1 is the instruction line. Every prompt and explanation goes there.
void panel(Superficie& s, const QString& t) { s.ponerTexto(C::SSPanel1, t); }

// Translates the calculation side's Caja, found in Resultado::corregir, into the window's Control
// so that falla can focus that box.
C caja(Caja c) {
    switch (c) {
    case Caja::Text1: return C::Text1;
    case Caja::Text2: return C::Text2;
    case Caja::Text3: return C::Text3;
    case Caja::Text4: return C::Text4;
    case Caja::Text5: return C::Text5;
    case Caja::Text6: return C::Text6;
    case Caja::Text7: return C::Text7;
    case Caja::Text8: return C::Text8;
    case Caja::Text9: return C::Text9;
    case Caja::Text10: return C::Text10;
    }
    // Reached only for a Caja value outside its enumerators. The design then restarts at the QIc
    // box.
    return C::Text1;
}

// A leave step sends the focus back to its own box: the box keeps it, and
// its entering step does not run again (it would overwrite what the leave
// step just wrote there).
void quedarse(Estado& e, Superficie& s, C propia) {
    // Set before the focus moves, so the entrar that brings the box back finds the mark, clears it
    // and returns early.
    e.quedarse = propia;
    s.foco(propia);
}

// A value the step needs is not set yet: the message, and the student goes
// to the box that sets it (enabled and shown first, so that it can take the
// focus). `propia` is the box whose step failed.
void falla(Estado& e, Superficie& s, C propia, Caja corregir) {
    // The message comes first, then the target box is made enabled and visible, because a disabled
    // or hidden box cannot take focus.
    s.mensaje(mensajes::NoCalculable);
    const C destino = caja(corregir);
    s.habilitar(destino, true);
    s.mostrar(destino, true);
    // When the failing box is its own fix, for example Text9 failing with corregir naming Text9,
    // the box is marked so that its entering step does not overwrite the text.
    if (destino == propia) quedarse(e, s, propia);
    else s.foco(destino);
}

// The boxes of steps 4 to 8, locked or opened together.
constexpr C kTardias[] = {C::Text4, C::Text5, C::Text6, C::Text9, C::Text7};

// The clic steps of the earlier boxes call this to restore the name labels in the resistor boxes.
// entrarText1 writes its own variant instead.
void placeholders(Superficie& s) {
    s.ponerTexto(C::Text4, QStringLiteral("Res"));
    s.ponerTexto(C::Text6, QStringLiteral("Rb1"));
    s.ponerTexto(C::Text7, QStringLiteral("Rb2"));
}

// Enter in a filled box: the next box shown, enabled and asked for.
void siguiente(Superficie& s, C c) { disenos::siguiente(s, c, true); }

// ---------------------------------------------------------------- steps 1-3

void entrarText1(Superficie& s) {
    // Entering QIc restarts the chain. The boxes of steps 4 to 8 and the analysis box are locked
    // and hidden, so the student has to come back through the Enter chain.
    for (C c : kTardias) s.habilitar(c, false);
    s.ponerTexto(C::Text1, cuatro(kQIcPredeterminada) + QStringLiteral(" mA"));
    s.ponerTexto(C::Text6, QStringLiteral("Rb1"));
    s.ponerTexto(C::Text7, QStringLiteral("Rb2 "));
    s.mostrar(C::Label7, false);
    s.habilitar(C::Text10, false);
    s.mostrar(C::Text10, false);
    panel(s, textos::Paso1());
}

void salirText1(Estado& e, Superficie& s) {
    // The box is rewritten from the stored QIc whatever the outcome. Criterio only warns, and the
    // Eb voltmeter layer is revealed in every case.
    const Resultado r = salirQIc(e.v, s.valor(C::Text1));
    s.ponerTexto(C::Text1, completo(e.v.QIc) + QStringLiteral(" mA"));
    if (r.salida == Salida::Criterio) s.mensaje(mensajes::Criterio);
    s.mostrarCapas(capa::Paso1);
}

// Much like entering, but it also hides the Label1 to Label4 readings and writes the default
// without its unit.
void clicText1(Superficie& s) {
    for (C c : kTardias) s.habilitar(c, false);
    s.mostrar(C::Text10, false);
    s.habilitar(C::Text10, false);
    for (C c : {C::Label1, C::Label2, C::Label3, C::Label4}) s.mostrar(c, false);
    placeholders(s);
    s.ponerTexto(C::Text1, cuatro(kQIcPredeterminada));
    panel(s, textos::Paso1());
}

void entrarText2(Superficie& s) {
    // Text5 first holds K at 12 points. entrarText6 later drops it to 9 points when the box
    // switches to Ibias with a unit.
    s.letra(C::Text5, 12);
    s.mostrar(C::Text5, true);
    panel(s, textos::Paso2());
}

void salirText2(Estado& e, Superficie& s) {
    // The result is not checked. Eb has no failure or warning path here.
    salirEb(e.v, s.valor(C::Text2));
    s.ponerTexto(C::Text2, completo(e.v.Eb) + QStringLiteral(" V"));
    s.mostrar(C::Text3, true);
    s.mostrarCapas(capa::Paso2);
    s.mostrar(C::Label1, true);
}

void clicText2(Superficie& s) {
    for (C c : {C::Label1, C::Label2, C::Label3, C::Label4}) s.mostrar(c, false);
    s.mostrar(C::Text5, true);
    placeholders(s);
    s.ponerTexto(C::Text2, cuatro(kEbPredeterminada));
    panel(s, textos::Paso2());
}

void salirText3(Estado& e, Superficie& s) {
    // The late boxes are opened before the calculation, so they stay open even if salirEQ fails
    // and falla sends the student back.
    for (C c : kTardias) s.habilitar(c, true);
    const Resultado r = salirEQ(e.v, s.valor(C::Text3));
    if (r.salida == Salida::SinCalculo) return falla(e, s, C::Text3, r.corregir);
    s.ponerTexto(C::Text3, completo(e.v.EQ) + QStringLiteral(" V"));
    s.mostrarCapas(capa::Paso3);
    s.mostrar(C::Label2, true);
}

void clicText3(Superficie& s) {
    for (C c : {C::Label2, C::Label3, C::Label4}) s.mostrar(c, false);
    placeholders(s);
    s.ponerTexto(C::Text3, cuatro(kEbPredeterminada));
    panel(s, textos::Paso3());
}

// ---------------------------------------------------------------- steps 4-6

void textosEbias(Estado& e, Superficie& s) {
    // Shared by the entering and click steps. Both show the proposed Ebias and its explanation
    // with the same number.
    s.ponerTexto(C::Text9, completo(e.v.Ebias));
    panel(s, textos::Ebias({e.v.Ebias}));
}

void entrarText9(Estado& e, Superficie& s) {
    s.mostrar(C::Label3, true);
    s.ponerTexto(C::Text3, completo(e.v.EQ) + QStringLiteral(" V"));
    entrarEbias(e.v);
    textosEbias(e, s);
}

// The EQ box is rewritten too, so that it shows whatever v.EQ holds after salirEbias.
void salirText9(Estado& e, Superficie& s) {
    const Resultado r = salirEbias(e.v, s.valor(C::Text9));
    if (r.salida == Salida::SinCalculo) return falla(e, s, C::Text9, r.corregir);
    s.ponerTexto(C::Text9, completo(e.v.Ebias) + QStringLiteral(" V"));
    s.ponerTexto(C::Text3, completo(e.v.EQ) + QStringLiteral(" V"));
    s.mostrar(C::Label3, true);
}

void clicText9(Estado& e, Superficie& s) {
    s.mostrar(C::Label3, true);
    s.mostrar(C::Label4, false);
    placeholders(s);
    clicEbias(e.v);
    textosEbias(e, s);
}

void entrarText4(Estado& e, Superficie& s) {
    // From step 5 on, QIc, Eb and EQ are locked. This is why activar has to reopen QIc.
    for (C c : {C::Text1, C::Text2, C::Text3}) s.habilitar(c, false);
    entrarRes(e.v);
    s.ponerTexto(C::Text4, cuatro(e.v.Res));
    panel(s, textos::Res({e.v.Res}));
}

void aceptarText4(Superficie& s) {
    siguiente(s, C::Text5);
    // The K box's text (not the resistor's), which its entering step
    // rewrites at once.
    s.ponerTexto(C::Text5, completo(recortarRes(s.valor(C::Text5))));
}

void salirText4(Estado& e, Superficie& s) {
    // On CorrienteBaja the message asks OK or Cancel. OK keeps the focus on Res with the student's
    // value. Any other answer undoes the resistor through cancelarRes and sends the student back
    // to QIc.
    const Resultado r = salirRes(e.v, s.valor(C::Text4));
    if (r.salida == Salida::SinCalculo) return falla(e, s, C::Text4, r.corregir);
    s.ponerTexto(C::Text4, completo(e.v.Res) + QStringLiteral(" K"));
    s.ponerTexto(C::Text1, cuatro(e.v.QIc) + QStringLiteral("mA"));
    if (r.salida != Salida::CorrienteBaja) return;
    if (s.mensaje(mensajes::CorrienteBaja) == plat::vbOK) return quedarse(e, s, C::Text4);
    // Cancel (or the message closed): the design starts again at step 1.
    cancelarRes(e.v);
    s.ponerTexto(C::Text4, cuatro(e.v.Res) + QStringLiteral("Kohms"));
    // QIc was locked by entrarText4, so it has to be enabled before it can take focus.
    s.habilitar(C::Text1, true);
    s.foco(C::Text1);
}

// The explanation shows the default Ibias for the current QIc, not the value in the box.
void panelK(Estado& e, Superficie& s) { panel(s, textos::K({ibiasPredeterminada(e.v.QIc)})); }

// Res regains its unit, and the Ebias box is rewritten from v, before K is proposed with a "K="
// prefix.
void entrarText5(Estado& e, Superficie& s) {
    s.ponerTexto(C::Text4, cuatro(e.v.Res) + QStringLiteral(" K"));
    entrarK(e.v);
    s.ponerTexto(C::Text9, completo(e.v.Ebias));
    s.ponerTexto(C::Text5, QStringLiteral("K=") + cuatro(e.v.K));
    panelK(e, s);
}

void salirText5(Estado& e, Superficie& s) {
    const Resultado r = salirK(e.v, s.valor(C::Text5));
    // reemplazado means salirK stored the default K instead of the typed value, so the box shows
    // that default.
    if (r.reemplazado) s.ponerTexto(C::Text5, cuatro(kKPredeterminado));
    s.mostrar(C::Label4, true);
}

void clicText5(Estado& e, Superficie& s) {
    clicK(e.v);
    s.ponerTexto(C::Text5, cuatro(e.v.K));
    panelK(e, s);
}

// ---------------------------------------------------------------- steps 7-9

void entrarText6(Estado& e, Superficie& s) {
    // sinEntrar is set before falla moves the focus away. The leave event that this focus change
    // causes on Text6 then returns at once in salir instead of running salirText6 on a box that
    // never got its proposal.
    const Resultado r = entrarRb1(e.v);
    if (r.salida == Salida::SinCalculo) {
        e.sinEntrar = C::Text6;
        return falla(e, s, C::Text6, r.corregir);
    }
    s.mostrar(C::Label5, true);
    s.letra(C::Text5, 9);
    s.ponerTexto(C::Text5, cuatro(e.v.Ibias) + QStringLiteral("mA"));
    s.ponerTexto(C::Text6, cuatro(e.v.Rb1));
    panel(s, textos::Rb1({e.v.S, e.v.Rb1}));
}

// A divider outside the pre-calculated Ibias gets its message and keeps the focus on Rb1. Only an
// accepted Rb1 turns Text5 into the Ibias reading, without a unit.
void salirText6(Estado& e, Superficie& s) {
    const Resultado r = salirRb1(e.v, s.valor(C::Text6));
    if (r.salida == Salida::SinCalculo) return falla(e, s, C::Text6, r.corregir);
    if (r.reemplazado) s.ponerTexto(C::Text6, completo(e.v.Rb1));
    switch (r.salida) {
    case Salida::DivisorAlto:
        s.mensaje(mensajes::DivisorAlto);
        return quedarse(e, s, C::Text6);
    case Salida::DivisorBajo:
        s.mensaje(mensajes::DivisorBajo);
        return quedarse(e, s, C::Text6);
    default: break;
    }
    s.ponerTexto(C::Text5, cuatro(e.v.Ibias));
    s.mostrar(C::Label4, true);
}

// Entering or clicking the Rb2 box: Ibias read back from the K / Ibias box.
void textosRb2(Estado& e, Superficie& s, bool clic) {
    // Text5 is read as Ibias here, as entrarText6 or salirText6 left it. A failed click does not
    // set sinEntrar, because a click is not an entry into the box.
    const double text5 = s.valor(C::Text5);
    const Resultado r = clic ? clicRb2(e.v, text5) : entrarRb2(e.v, text5);
    if (r.salida == Salida::SinCalculo) {
        if (!clic) e.sinEntrar = C::Text7;
        return falla(e, s, C::Text7, r.corregir);
    }
    s.ponerTexto(C::Text6, cuatro(e.v.Rb1) + QStringLiteral("  K"));
    s.mostrar(C::Label5, true);
    s.ponerTexto(C::Text7, cuatro(e.v.Rb2));
    panel(s, textos::Rb2({e.v.Rb2}));
}

// Text7 skips siguiente and goes straight to the analysis box, because aceptar never handles
// Text10.
void aceptarText7(Superficie& s) {
    s.ponerTexto(C::Text7, completo(s.valor(C::Text7)));
    s.habilitar(C::Text10, true);
    s.mostrar(C::Text10, true);
    s.foco(C::Text10);
}

void salirText7(Estado& e, Superficie& s) {
    const Resultado r = salirRb2(e.v, s.valor(C::Text7));
    if (r.salida == Salida::SinCalculo) return falla(e, s, C::Text7, r.corregir);
    if (r.reemplazado) s.ponerTexto(C::Text7, cuatro(kRb2Predeterminada));
    switch (r.salida) {
    // A refused Rb2 is replaced by kRb2Rechazada, and the box keeps the focus.
    case Salida::DivisorAlto:
        s.mensaje(mensajes::DivisorAlto);
        s.ponerTexto(C::Text7, cuatro(kRb2Rechazada));
        // The box keeps the focus: the analysis box that Enter asked for
        // must not analyse the value just refused.
        return quedarse(e, s, C::Text7);
    case Salida::DivisorBajo:
        // A divider that is too low sends the student to the Ibias box to change Ibias, with no
        // quedarse mark.
        s.mensaje(mensajes::DivisorBajo);
        s.foco(C::Text5);
        return;
    case Salida::ControlBajo:
        // ControlBajo reuses the low-divider message, but like DivisorAlto it refuses the value
        // and stays on Rb2.
        s.mensaje(mensajes::DivisorBajo);
        s.ponerTexto(C::Text7, cuatro(kRb2Rechazada));
        return quedarse(e, s, C::Text7);
    default: break;
    }
    // After an accepted Rb2, Text5 shows the Ibias that the chosen resistors actually give.
    s.ponerTexto(C::Text5, cuatro(e.v.IbiasReal));
    s.mostrar(C::Label4, true);
}

// The analysis reveals the ERes voltmeter layer and its readings, and then rewrites every earlier
// value with cuatro so that they all show in one format.
void entrarText10(Estado& e, Superficie& s) {
    const Resultado r = entrarAnalisis(e.v);
    if (r.salida == Salida::SinCalculo) {
        e.sinEntrar = C::Text10;
        return falla(e, s, C::Text10, r.corregir);
    }
    s.mostrarCapas(capa::Paso9);
    for (C c : {C::Label7, C::Label6, C::Text8}) s.mostrar(c, true);
    const Valores& v = e.v;
    s.ponerTexto(C::Text8, cuatro(v.ERes) + QStringLiteral("V"));
    s.ponerTexto(C::Text7, cuatro(v.Rb2) + QStringLiteral("  K"));
    s.ponerTexto(C::Text2, cuatro(v.Eb) + QStringLiteral(" v"));
    s.ponerTexto(C::Text1, cuatro(v.QIc) + QStringLiteral("mA"));
    s.ponerTexto(C::Text3, cuatro(v.EQ) + QStringLiteral("V"));
    panel(s, textos::Analisis({v.ERes}));
}

// The restart reopens QIc, Eb and EQ and focuses QIc. Entering QIc then locks the late boxes
// again.
void clicText10(Superficie& s) {
    for (C c : {C::Text1, C::Text2, C::Text3}) s.habilitar(c, true);
    s.foco(C::Text1);
}

// Text8, the ERes reading, is output only and has no steps. Text22, Text23 and the non-box
// controls are excluded as well.
bool esCaja(C c) {
    switch (c) {
    case C::Text1: case C::Text2: case C::Text3: case C::Text4: case C::Text5: case C::Text6: case C::Text7:
    case C::Text9: case C::Text10: return true;
    default: return false;
    }
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Estado& e, Superficie& s) {
    // Entering any box clears a stale quedarse mark. sinEntrar is cleared only when its own box is
    // entered, and it is cleared before the step runs, so a new failure sets it again.
    if (!esCaja(c)) return;
    const bool seQueda = e.quedarse == c;
    e.quedarse.reset();
    if (e.sinEntrar == c) e.sinEntrar.reset();
    if (seQueda) return;
    switch (c) {
    case C::Text1: return entrarText1(s);
    case C::Text2: return entrarText2(s);
    // Text3's entering step only shows the prompt, because EQ needs no proposal.
    case C::Text3: return panel(s, textos::Paso3());
    case C::Text9: return entrarText9(e, s);
    case C::Text4: return entrarText4(e, s);
    case C::Text5: return entrarText5(e, s);
    case C::Text6: return entrarText6(e, s);
    case C::Text7: return textosRb2(e, s, false);
    case C::Text10: return entrarText10(e, s);
    default: return;
    }
}

void aceptar(C c, Estado&, Superficie& s) {
    // Text10 has no Enter action, and an empty box stops at the framework's empty-box message.
    if (!esCaja(c) || c == C::Text10) return;
    if (disenos::vacioAlAceptar(s, c, mensajes::CifraVacia)) return;
    switch (c) {
    case C::Text4: return aceptarText4(s);
    case C::Text7: return aceptarText7(s);
    default: break;
    }
    // Text4 and Text7 have already returned, so the last branch only covers Text6, which maps to
    // Text7.
    const C proxima = c == C::Text1   ? C::Text2
                      : c == C::Text2 ? C::Text3
                      : c == C::Text3 ? C::Text9
                      : c == C::Text9 ? C::Text4
                      : c == C::Text5 ? C::Text6
                                      : C::Text7;
    siguiente(s, proxima);
    // The accepted box is rewritten in full format only after the next box has been asked for.
    s.ponerTexto(c, completo(s.valor(c)));
}

void salir(C c, Estado& e, Superficie& s) {
    // A box whose entering step failed has nothing to check on leaving. Text10 has no leave step.
    if (e.sinEntrar == c) return;
    switch (c) {
    case C::Text1: return salirText1(e, s);
    case C::Text2: return salirText2(e, s);
    case C::Text3: return salirText3(e, s);
    case C::Text9: return salirText9(e, s);
    case C::Text4: return salirText4(e, s);
    case C::Text5: return salirText5(e, s);
    case C::Text6: return salirText6(e, s);
    case C::Text7: return salirText7(e, s);
    default: return;
    }
}

void clic(C c, Estado& e, Superficie& s) {
    if (e.sinEntrar == c) return;
    switch (c) {
    case C::Text1: return clicText1(s);
    case C::Text2: return clicText2(s);
    case C::Text3: return clicText3(s);
    case C::Text9: return clicText9(e, s);
    // Clicking Res hides the Ibias reading and writes the proposal again, with no explanation.
    case C::Text4:
        s.mostrar(C::Label4, false);
        clicRes(e.v);
        s.ponerTexto(C::Text4, cuatro(e.v.Res));
        return;
    case C::Text5: return clicText5(e, s);
    case C::Text6:
        clicRb1(e.v);
        s.ponerTexto(C::Text6, cuatro(e.v.Rb1));
        return;
    case C::Text7: return textosRb2(e, s, true);
    case C::Text10: return clicText10(s);
    default: return;
    }
}

// Every box but QIc is locked on each activation, whatever step the design was in.
void activar(Superficie& s) {
    for (C c : {C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text9, C::Text10})
        s.habilitar(c, false);
    // From step 5 on the QIc box is locked too: with every box locked the
    // design could not go on, so the QIc box, whose entering step starts it
    // again, opens.
    if (!s.habilitado(C::Text1)) s.habilitar(C::Text1, true);
    panel(s, textos::Activacion());
}

// A design file read whole reveals every layer at once, and the instruction line says the circuit
// came from a file.
void abierto(Superficie& s) {
    s.mostrarCapas(capa::Todas);
    panel(s, textos::Archivo());
}

} // namespace form12
