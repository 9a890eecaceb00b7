#pragma once
// The schematic of the class A Darlington power stage drawn on its designer
// window, in the states its load choice shows, and the places in its grid
// where the window lays its boxes, labels and icons: the drawing leaves those
// places free.
//
// The circuit: the driver Q1 with the base network, input and load of the
// simple class A stage (the same places for their boxes), its collector load
// split into RLb and RLa, bootstrapped from the output by Cbp1 (its wire
// crosses the driver's collector line without touching it), and the output
// pair Q2 - Q3 as an emitter follower on the load.
//
// As in the simple class A window the schematic is the picture of Picture1,
// which fills the window and holds every other control; the places below
// are in Picture1's twips, 120 twips a grid unit, the sheet 81.75 x 55 units
// from Picture1's corner: the class A sheet of the schematic module
// (esquema::ventanaClaseA), which also holds the places both class A windows
// share. The window is ours to lay out but where its steps place a control:
// the loudspeaker picture image2 at 5680 twips from the left at the load-type
// prompt, beside the resistor picture Image1 (at the simple window's place),
// and at 6140 once chosen, over Image1. The help boxes (right-aligned) cover
// the criteria and formulas panels, not the circuit.
#include "schematic/etapas_potencia.h"

#include <vector>

namespace disenos::esquemaform20 {

inline const esquema::Colocacion& kColocacion = esquema::ventanaClaseA::kColocacion;

using Carga = esquema::CargaClaseA;
using Medidores = esquema::ventanaClaseA::Medidores;

esquema::Dibujo dibujo(Carga c = Carga::Resistor, Medidores m = {});

namespace zona {
using esquema::enRejilla;
inline const QRectF Image1 = esquema::ventanaClaseA::kImage1;
inline const QRectF image2Eleccion = enRejilla(kColocacion, 5680, 4704, 852, 948);
inline const QRectF image2Altavoz = enRejilla(kColocacion, 6140, 4704, 852, 948);
} // namespace zona

// This window's own places: the split collector load, the output pair, the
// load's labels (right of the load) and the icon label along the bottom
// edge. The others are the class A windows' shared places.
namespace sitio {
using esquema::enRejilla;
using namespace esquema::ventanaClaseA::sitio;
// Right of RLb, clear of the QIc1 ring above it.
inline const QRectF Label9 = enRejilla(kColocacion, 4410, 1140, 1380, 255);   // "RL total (ohms)", later RLb
inline const QRectF Text5 = enRejilla(kColocacion, 4410, 1428, 615, 285);     // RL, the whole collector load
inline const QRectF Label10 = enRejilla(kColocacion, 2220, 1620, 1500, 240);  // ERL, left of RLb, under the frame of the first boxes, clear of Ccin's value
// "RLa", later RLa and Cbp1, clear of Cbp1's plus.
inline const QRectF Label22 = enRejilla(kColocacion, 4680, 1770, 1320, 390);
inline const QRectF Label23 = enRejilla(kColocacion, 3360, 2040, 375, 375);   // "Q1"
inline const QRectF Q1 = enRejilla(kColocacion, 4464, 2472, 1236, 330);       // Eq, later EQ1
inline const QRectF Label21 = enRejilla(kColocacion, 4464, 2844, 1110, 288);  // the gain of Q1
inline const QRectF Label19 = enRejilla(kColocacion, 4464, 3180, 1500, 240);  // Zin of the output pair
inline const QRectF Label12 = enRejilla(kColocacion, 6240, 672, 375, 255);    // "QIc3"
inline const QRectF Text3 = enRejilla(kColocacion, 6216, 960, 735, 360);      // QIc2, in Q3's collector lead
inline const QRectF Label24 = enRejilla(kColocacion, 6240, 2100, 375, 375);   // "Q2"
inline const QRectF Label1 = enRejilla(kColocacion, 4464, 3420, 1500, 240);   // EQ3, under Zin
inline const QRectF Label25 = enRejilla(kColocacion, 6240, 3510, 375, 225);   // "Q4", under the output transistor
// Cbp right of the capacitor's foot, under the loudspeaker offered at the
// prompt and under the load's labels of a read design.
inline const QRectF Label5 = enRejilla(kColocacion, 4700, 5850, 1600, 300);
inline const QRectF Label14 = enRejilla(kColocacion, 7110, 5280, 1335, 255);  // RLw, right of the load
inline const QRectF Label17 = enRejilla(kColocacion, 7080, 5580, 1335, 255);  // ERLw, under it
inline const QRectF StatusBar1 = enRejilla(kColocacion, 0, 6270, 9810, 300);  // the icon under the mouse, along the foot
} // namespace sitio

// The places the window keeps in a state of the load choice (at the prompt
// the loudspeaker stands where RLw and ERLw are written after a design file;
// the prompt hides them).
std::vector<esquema::Sitio> sitios(Carga c = Carga::Resistor, Medidores m = {});

} // namespace disenos::esquemaform20
