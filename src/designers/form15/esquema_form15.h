#pragma once
// The schematic of the simple class A power stage drawn on its designer
// window, in the states its load choice shows, and the places in its grid
// where the window lays its boxes, labels and icons: the drawing leaves those
// places free.
//
// The schematic is the picture of Picture1, the box that fills the window
// (Left 30, Top 0, 9810 x 6570 twips) and holds every other control; the
// places below are in Picture1's twips, as the window gives them, 120 twips a
// grid unit: the sheet is 81.75 x 55 units from Picture1's corner, the class
// A sheet of the schematic module (esquema::ventanaClaseA), which also holds the
// places this window shares with the Darlington class A window.
//
// The load is the resistor picture Image1 on the emitter line, or the
// loudspeaker picture image2: at the load-type prompt the loudspeaker stands
// beside the resistor (Left 7280) for the student to choose; once chosen it
// takes the resistor's place (Left 6240) and the resistor is hidden. The
// window shows the drawing of its state; the zones are the pictures' own
// rectangles, where the window answers the clicks.
//
// The two quiescent currents are shown in the collector leads, as an ammeter
// would read them: the QIc2 box Text3 and the QIc1 label Label8 inside its
// ring Shape2; once they show, the leads stop at their edges.
#include "schematic/etapas_potencia.h"

#include <vector>

namespace disenos::esquemaform15 {

inline const esquema::Colocacion& kColocacion = esquema::ventanaClaseA::kColocacion;

using Carga = esquema::CargaClaseA;
using Medidores = esquema::ventanaClaseA::Medidores;

esquema::Dibujo dibujo(Carga c = Carga::Resistor, Medidores m = {});

namespace zona {
using esquema::enRejilla;
inline const QRectF Image1 = esquema::ventanaClaseA::kImage1;
inline const QRectF image2Eleccion = enRejilla(kColocacion, 7280, 4704, 852, 948);
inline const QRectF image2Altavoz = enRejilla(kColocacion, 6240, 4704, 852, 948);
} // namespace zona

namespace sitio {
using esquema::enRejilla;
using namespace esquema::ventanaClaseA::sitio;
inline const QRectF Label12 = enRejilla(kColocacion, 6120, 720, 375, 255);   // "QIc2"
inline const QRectF Text3 = enRejilla(kColocacion, 5910, 960, 840, 360);     // QIc2, on Q2's collector lead
// RL's tag, box and voltage right of RL, clear of the QIc1 ring above it.
inline const QRectF Label9 = enRejilla(kColocacion, 4410, 1080, 855, 255);   // "RL (ohms)"
inline const QRectF Text5 = enRejilla(kColocacion, 4410, 1320, 840, 285);    // RL, right of it
inline const QRectF Label23 = enRejilla(kColocacion, 6090, 1560, 405, 375);  // "Q2", right of its collector lead
inline const QRectF Label10 = enRejilla(kColocacion, 4410, 1680, 1440, 255); // ERL
inline const QRectF Label22 = enRejilla(kColocacion, 3540, 2040, 240, 375);  // "Q1", left of its collector lead
inline const QRectF Label1 = enRejilla(kColocacion, 6360, 2112, 1600, 492);  // "Q2", then EQ2
inline const QRectF Q1 = enRejilla(kColocacion, 4020, 2490, 1875, 330);      // Eq, later EQ1, right of Q1's collector
inline const QRectF Label21 = enRejilla(kColocacion, 4080, 3270, 1400, 255); // the gain of Q1, on one line under Zin of Q2
inline const QRectF Label19 = enRejilla(kColocacion, 5040, 2760, 1335, 765); // Zin of Q2
inline const QRectF Label14 = enRejilla(kColocacion, 7110, 4560, 1455, 255); // RLw, right of the load
// The power the circuit delivers, on one line along the foot of the picture
// right of the help boxes' place.
inline const QRectF Label18 = enRejilla(kColocacion, 3720, 5850, 4950, 300);
// ERLw, under the loudspeaker offered at the prompt (the power box's step
// shows it again when the student goes back there from the prompt)
inline const QRectF Label17 = enRejilla(kColocacion, 7080, 5520, 1500, 255);
} // namespace sitio

// The places the window keeps in a state of the load choice: the class A
// windows' shared places and its own (at the prompt the loudspeaker stands
// where RLw and ERLw are written; the prompt hides them).
std::vector<esquema::Sitio> sitios(Carga c = Carga::Resistor, Medidores m = {});

} // namespace disenos::esquemaform15
