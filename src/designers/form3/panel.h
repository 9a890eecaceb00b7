#pragma once
// Simple differential-pair designer: the analysis panel played on the
// window's controls. Each runner is one event of the panel (an icon click, a
// key, a drop, a click or a mouse move over a measuring point or a test
// button) and writes the controls in the order the window does it, through
// the same Superficie as the design steps; the decisions come from the
// tables of analisis.h, the words from textos_analisis.h.
//
// What each action leaves behind follows the window's history, not only the
// state: closing hides the panel's own controls and clears the signals but
// leaves the phase pictures, the "Sal 3" point and a box the generator hid
// (Text16); a click on the formula balloon hides only the instrument, the
// keys, the display and the options.
#include "designers/form3/analisis.h"
#include "designers/form3/pasos.h"

namespace form3 {

// Image30_Click / Image33_Click: opens the generator over the design
// picture, the multimeter over the finished circuit.
void abrirAnalisis(Panel& p, Superficie& s);
// Closes the panel (loading, a click on the window, on the design picture
// or on a box, a double click on the icon). `mantenerText8`: the click is on
// the Ebias box itself while it takes its value, which stays open for it.
void cerrarAnalisis(Panel& p, Superficie& s, bool mantenerText8 = false);
// A click on the formula balloon Label34.
void clicGlobo(Panel& p, Superficie& s);
// The function keys c1 (V), C3 (Z), c4 (A), c5 (W).
void pulsarTecla(Panel& p, Superficie& s, Funcion f);
// The options Option1 (AC) and Option2 (DC): read at the next reading.
void elegirAcoplamiento(Panel& p, Acoplamiento a);
// A drop on Image12 (input 1), Image11 (input 2) or Image26 (Out 2, as
// input 2); a drop on anything else changes nothing.
void soltarSenal(Panel& p, Superficie& s, Control destino, Arrastre a);
// A click on a measuring point (Image4 to Image12, Image22, Image24, Image26).
void medir(Panel& p, Superficie& s, Control punto, const Valores& v);
// c6 (SMC) and c7 (CMRR): click and mouse over; the mouse over the emitter.
void probarModoComun(Panel& p, Superficie& s, PruebaModoComun boton);
void pasarSobrePrueba(const Panel& p, Superficie& s, PruebaModoComun boton);
void pasarSobreEmisor(const Panel& p, Superficie& s);
// The mouse over the generator or multimeter icon: its caption in Label36.
void pasarSobreIcono(const Panel& p, Superficie& s, Control icono);
// The mouse over the instrument: the circuit's explanation.
void pasarSobreInstrumento(Superficie& s);
// A design step moves the focus to `c`: when the generator hid that box,
// the panel closes first, as a click on a box closes it.
void antesDeEnfocar(Panel& p, Superficie& s, Control c);
// A design file was read whole: the finished circuit without the icons.
void alAbrirDiseno(Panel& p, Superficie& s);

} // namespace form3
