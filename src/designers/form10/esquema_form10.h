#pragma once
// The schematic of the class B push-pull stage drawn on its designer window
// (the picture Image1), and the places in its grid where the window lays its
// boxes and labels: the drawing leaves those places free.
//
// The sheet is Image1 itself: Left 1110, Top 750, 8295 x 5775 twips, 120
// twips a grid unit (69.125 x 48.125 units). Each place below is the
// control's rectangle as the window puts it (twips, window coordinates),
// turned into the grid; kColocacion.enTwips() gives the twips back. A label
// that a step moves has one place for each of its positions on the sheet.
// The controls that stand outside the picture (the icons, Label2 at the top
// right and at the bottom left, the results panel that covers the whole
// window) have no place here; the explanation label Label7, shown while the
// mouse is over a box, and the instruction line Label1 are kept free.
#include "schematic/etapas_potencia.h"

#include <vector>

namespace disenos::esquemaform10 {

inline const esquema::Colocacion kColocacion{1110, 750, 120, QSizeF(69.125, 48.125)};

// The one picture of the window (it has no variants).
esquema::Dibujo dibujo();

namespace sitio {
using esquema::enRejilla;
// The frame of the first two boxes in the top left corner (SSPanel1, with
// Shape2, Label28 and the boxes Text1, Text2, later Text11, Text12).
inline const QRectF SSPanel1 = enRejilla(kColocacion, 210, 150, 2565, 1395);
inline const QRectF Label1 = enRejilla(kColocacion, 180, 1590, 3495, 2745);   // instruction line
inline const QRectF Label7 = enRejilla(kColocacion, 6990, 1440, 2535, 1575);  // explanation of the box under the mouse
inline const QRectF Text10 = enRejilla(kColocacion, 8880, 960, 495, 360);     // Es, at the end of the supply rail
inline const QRectF Text3 = enRejilla(kColocacion, 4320, 1080, 495, 360);     // RLb, left of it
inline const QRectF Label4 = enRejilla(kColocacion, 5100, 1080, 1650, 615);   // ERl and RL(total), right of RLb
inline const QRectF Text4 = enRejilla(kColocacion, 5280, 1920, 495, 360);     // RLa, right of it
inline const QRectF Label12 = enRejilla(kColocacion, 3630, 2160, 615, 615);   // " Cba", later Cbp, left of Cba
inline const QRectF Label8Inicio = enRejilla(kColocacion, 3360, 1305, 1500, 255);  // the bootstrap tag, above Cba, left of RLb
inline const QRectF Label8 = enRejilla(kColocacion, 3000, 2715, 1335, 690);   // Rb1(total) and ERb1, under the preset proposal
inline const QRectF Label8Formulas = enRejilla(kColocacion, 600, 2640, 3000, 735);  // the RLb step's formulas
inline const QRectF Label8Cbp = enRejilla(kColocacion, 2640, 3100, 1335, 375);      // Cbp at the Rs step
inline const QRectF Label6 = enRejilla(kColocacion, 5805, 3030, 900, 255);    // Ed, right of D1
inline const QRectF Text6 = enRejilla(kColocacion, 3690, 3360, 495, 360);     // Rb1a (first the Rb1 button), over it
inline const QRectF Label14 = enRejilla(kColocacion, 6240, 3240, 495, 375);   // "0.47 ohm 2W", upper emitter resistor
inline const QRectF Label15 = enRejilla(kColocacion, 6240, 3960, 495, 375);   // "0.47 ohm 2W", lower emitter resistor
inline const QRectF Label13 = enRejilla(kColocacion, 5640, 4080, 495, 615);   // Rd, right of the preset
inline const QRectF Label5 = enRejilla(kColocacion, 4425, 4020, 930, 390);    // Erd and "Ibias :", left of Rd
inline const QRectF Text5 = enRejilla(kColocacion, 4440, 4680, 750, 360);     // Ibias, under it
inline const QRectF Label11 = enRejilla(kColocacion, 2640, 4200, 615, 255);   // "  Cbb", then "Rb1b"
inline const QRectF Text7 = enRejilla(kColocacion, 2640, 4440, 495, 360);     // Rb1b, left of the preset
inline const QRectF Label9 = enRejilla(kColocacion, 3510, 4800, 1095, 615);   // IRb1 and Ib
inline const QRectF Label9Rb2 = enRejilla(kColocacion, 3480, 4800, 1095, 615);  // the same after the Rb2 step
inline const QRectF Label9Cin = enRejilla(kColocacion, 2200, 4800, 1095, 375);  // Cin at the Rs step, above Cin
inline const QRectF Text9 = enRejilla(kColocacion, 1560, 5070, 495, 360);     // Rs, above it
inline const QRectF Label3 = enRejilla(kColocacion, 5280, 5280, 855, 375);    // Eq (red), right of Q1
inline const QRectF Label10 = enRejilla(kColocacion, 3600, 5640, 1215, 615);  // IRb2 and Rb2
inline const QRectF Label10Rb2 = enRejilla(kColocacion, 3600, 5680, 1215, 615);  // the same after the Rb2 step
inline const QRectF Label10Coo = enRejilla(kColocacion, 7050, 4620, 2400, 615);  // Coo at the Rs step, under Coo
inline const QRectF Text8 = enRejilla(kColocacion, 2760, 5880, 495, 360);     // Rb2, left of it
inline const QRectF Shape1 = enRejilla(kColocacion, 6500, 5640, 735, 615);    // the ring round Text13, the peak current
} // namespace sitio

// Every place above, in order.
std::vector<esquema::Sitio> sitios();

} // namespace disenos::esquemaform10
