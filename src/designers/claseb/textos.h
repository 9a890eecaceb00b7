#pragma once
// The texts the two class B push-pull designers (simple and Darlington)
// share word for word: the supply notices, the driver analysis, the 20 V
// warning, the design restart, the explanations and instruction lines of
// the boxes both have.
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"

namespace claseb {

// What both class B windows carry of the behaviour only some designers share:
// the icon under the mouse named in a caption, the help boxes, the gallery
// hidden on activation.
inline constexpr disenos::Rasgos kRasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
extern const Mensaje FuenteInsuficiente;  // Es below the least supply (OK / Cancel)
extern const Mensaje CargaInsuficiente;   // ERl below half of Eopp (OK / Cancel)
extern const Mensaje ColectorEmisor;      // Eq above 20 V
extern const Mensaje Reinicio;            // the design restarts
} // namespace mensajes

namespace textos {
extern const Texto FuenteMinimaA, FuenteMinimaB;  // around the least supply in the icon label
extern const Texto CaptionAnalisis;               // the analysis window's caption
extern const Texto AnalisisA1;                    // case A (Eq short), before Eopp
extern const Texto AnalisisB1, AnalisisB2, AnalisisB3;  // case B (ERl short), around Eopp and Erl(min)
extern const Texto SobreCarga;                    // mouse over the load box
extern const Texto Paso1, Paso2;                  // the power and load boxes' instruction lines
extern const Texto Sobre4, Sobre5, Sobre7, Sobre8;  // mouse over RLa, Ibias, Rb1b, Rb2
extern const Texto Label7Ibias;                   // leaving the Ibias box
extern const Texto Label7RLa;                     // RLa focus (Label7)
extern const Texto RLb1, RLb2;                    // Enter in Rb2, around 0.25 RL
extern const Texto Rs1, Rs2;                      // Rs focus, around the advised Rs
extern const Texto Pista11, Pista12;              // Ic(max), Vce(sat)
extern const Texto Pico1;                         // before the peak current
} // namespace textos

} // namespace claseb
