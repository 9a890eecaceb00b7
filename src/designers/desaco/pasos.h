#pragma once
// Fully bypassed common-emitter designer: the step runners. The stage is the
// current-feedback designer's (form2) with its emitter resistor bypassed, so
// the window has the same controls (form2::Control) and the same step
// surface (form2::Superficie); most steps are form2's own runners, played
// with the variant this window always has (the bypass offer shown, the
// capacitor drawn, no emitter polarisation). Here live the steps that
// differ: the bypass offer's first box, the standard-Res step, the gain
// step, the frequency box's focus, the supply, the Esc defaults, the S and
// Rb1 clamps and the base divider with its preset check.
//
//   box     entrar  aceptar  escapar  salir (empty test -> focus; clamp)
//   Text1     x       x(A)              x (-; row), T amb = 75
//   Text3     x       x(B)              (-; row)
//   Text4     x       x(B)     2.5      x (-; row)
//   Text8     x       x                 x (ruling: empty or 0 is 1 mA)
//   Text15    x       x                 (-; row)
//   Text9     x       x        10       x (-; row)
//   Text10    x       x        10       (B -> Text9; row 1..10)
//   Text11    x       x        5        x (C -> Text10; row)
//   Text17    x       x(B)              x (-; row)
//   Text12    x       x        20       (B -> Text11; row)
//   Text13    x       x        1        (C -> Text12)
//   Text14    x       x                 (B -> Text13; row)
//   Text16    x       x(B)              x (B -> Text16)
//   Text2     x       x(B)     80       x (-; row)
//   Text5             x
//   Text6     x       x        100      (B, focus stays)
//   Text7     x       x(B)     0.6      (-; row)
//   Text18    x       x(B)              x (-; row); S empty -> Text10 enabled
//   Text19    x       x                 x (-; row 0.1); the current check
// The bypass offer: clic(Picture6) / clic(Picture1) and their leave steps
// salir(Picture6) / salir(Picture1).
#include "designers/desaco/calculos.h"
#include "designers/form2/pasos.h"

namespace desaco {

using Control = form2::Control;
using Superficie = form2::Superficie;

// The design in progress: the working values shared with form2's runners
// (ERes is TensionEstabilidad, RLw CargaOhmios), and the current the chosen
// Rb1 gives (empty until the Rb1 box is first left).
struct Estado {
    form2::Valores v = inicial();
    std::optional<double> corrienteObtenida;

    // As the window opens: the bypass offer shown, the capacitor drawn.
    static form2::Valores inicial() {
        form2::Valores v;
        v.variante = form2::Variante{};
        v.variante.picture6 = true;
        v.variante.capacitor = true;
        return v;
    }
};

// Whether Esc has a step in a box (the others let the key through and only
// mark the design changed).
bool tieneEsc(Control caja);

void entrar(Control c, Estado& e, Superficie& s);
void aceptar(Control c, Estado& e, Superficie& s);
// Esc: the box's default written into it, then its Esc step.
void escapar(Control c, Estado& e, Superficie& s);
void salir(Control c, Estado& e, Superficie& s);
void clic(Control c, Estado& e, Superficie& s);
void pasarRaton(Control c, Estado& e, Superficie& s);

} // namespace desaco
