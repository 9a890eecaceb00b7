#pragma once
// Partially bypassed common-emitter designer: the step runners. Each plays
// one event of one control in the order the window does it, with the
// formulas of calculos.h and the texts of textos.h, through
// form2::Superficie (the window has the current-feedback designer's
// controls): the window plays them on its widgets, the tests on the
// framework's plain model (tests/support/maqueta.h).
//
// The window registers, for every box of the chain, entrar (GotFocus),
// aceptar (Enter), escapar (Esc; only for the boxes tieneEsc names, the
// others let Esc through), salir (LostFocus), clic (left click) and
// pasarRaton (mouse over); for the variant keys clic and salir (their
// LostFocus), and teclaEn for a key pressed on the raised bootstrapping key.
// A runner does nothing for an event its control has no step for. Every key
// press first passes the framework's key filter and sets modificado.
//
// The circuit variant is a value (Valores::variante, form2::Variante): the
// runners read it through varianteDe (calculos.h) and change the variant
// keys, the bypass capacitor and the negative-supply box through form2::ver,
// which keeps the value and shows or hides the control with it. Nothing
// reads the variant back from the window.
#include "designers/form2/pasos.h"
#include "designers/parcdesac/calculos.h"
#include "designers/parcdesac/textos.h"

namespace parcdesac {

using Superficie = form2::Superficie;

// Whether Esc has a step in a box (the others let the key through and only
// mark the design changed).
bool tieneEsc(Control caja);

void entrar(Control c, Valores& v, Superficie& s);
void aceptar(Control c, Valores& v, Superficie& s);
// Esc: the box's default written into it, then its Esc step.
void escapar(Control c, Valores& v, Superficie& s);
void salir(Control c, Valores& v, Superficie& s);
void clic(Control c, Valores& v, Superficie& s);
void pasarRaton(Control c, Valores& v, Superficie& s);
// Any key pressed while the raised bootstrapping key holds the focus.
void teclaEn(Control c, Valores& v, Superficie& s);

// The variant part of the window's activation: the raised bypass and
// emitter-polarisation offers are hidden (with the pressed emitter face
// under the raised one, which belongs to the offer); a pressed key shown
// alone stays, so a bypassed or emitter-polarised design keeps its formulas
// when the student comes back to the window.
void activar(Valores& v, Superficie& s);

// A design just read from its file: the working values the later steps read
// (ERes from the Voltaje caption, as a new window takes it; ERL from the ER
// caption; the obtained current from Label24), so that a reopened design
// goes on from any box with the values it shows. The variant is not in the
// file and stays as it is.
void restaurar(Valores& v, const Superficie& s);

} // namespace parcdesac
