#pragma once
// The schematic of the common-emitter stage with current feedback, and the
// places (in its grid) where the window puts its boxes and result labels:
// the drawing leaves those places free.
//
// The sheet is 65 x 46 grid units at Left 3540, Top 1055 twips, 117 twips
// (7.8 pixels) a unit: between the data column (which ends at 3420) and the
// icons (from 11160), under the instruction line.
#include "schematic/lienzo.h"

#include <QRectF>

namespace disenos::form2 {

// Where the drawing sits on the window.
inline const esquema::Colocacion kColocacion{3540, 1055, 117, QSizeF(65, 46)};

// What the window lays over the drawing in some states, drawn on the same grid.
struct Estado {
    bool desacople = false;  // the emitter bypass capacitor (image2) is showing
    // Bootstrapping: Rb1 and Rb2 each in two halves, Cbp2 from the junction
    // of Rb1's halves and Cbp1 from the junction of Rb2's halves to the
    // emitter (the window lays this whole drawing over the plain one).
    bool bootstrap = false;
};

// The drawing as the window shows it in a state (the widget under the boxes
// holds the plain one; the others add what the window's overlays draw).
esquema::Dibujo dibujo(Estado e = {});
// The emitter bypass capacitor from the emitter node to ground, drawn by the
// window at sitio::image2 over the plain drawing.
void capacitorDesacople(esquema::Lienzo& l);

// Grid rectangles kept free for the boxes and labels on the schematic (one
// unit is 7.8 pixels; a line of text takes 1.8 units).
namespace sitio {
inline const QRectF Text16{47.8, 0.6, 17.2, 2.6};   // Es, over the rail's end, wide enough for a proposal in full
inline const QRectF statu21{49.5, 3.4, 8.0, 2.8};   // the supply balloon
inline const QRectF sta4{11.5, 7.2, 10.8, 1.8};     // "Rb1 (Kohm)"
inline const QRectF Text19{5.6, 9.2, 16.6, 2.6};    // Rb1, wide enough for a plain number
inline const QRectF statu30{11.0, 12.2, 11.4, 1.8}; // ERb1
inline const QRectF Label20{20.4, 14.2, 2.0, 2.0};  // the empty label by Rb1
inline const QRectF sta2{37.6, 5.2, 10.0, 1.8};     // "RL (Kohm)"
inline const QRectF Text17{36.6, 7.2, 17.2, 2.6};   // RL, wide enough for a proposal in full
inline const QRectF statu19{37.6, 10.0, 8.4, 2.8};  // the RL proposal balloon, under its box
inline const QRectF ER{37.6, 10.0, 12.0, 1.8};      // voltage across RL
inline const QRectF Label24{37.6, 12.0, 12.0, 1.8}; // collector current with the preset
inline const QRectF statu33{48.2, 14.0, 9.4, 1.8};  // Cout, above it right of its "+" mark
inline const QRectF statu25{37.4, 19.6, 17.6, 3.6}; // Eq, or the low-voltage warning (two lines)
inline const QRectF statu17{37.4, 23.4, 13.8, 1.8}; // R'e
inline const QRectF statu18{41.6, 34.2, 23.0, 3.6}; // Rlac, its name, value and unit on one line, beside the bypass capacitor, under the load's ground
inline const QRectF statu35{57.0, 22.0, 8.0, 1.8};  // Rlw
inline const QRectF Label10{0.1, 21.1, 2.4, 1.8};   // "Ein", left of the input terminal (the start balloon stands above)
inline const QRectF statu32{6.5, 18.6, 10.0, 1.8};  // Cin
inline const QRectF statu23{0.3, 24.4, 13.0, 3.6};  // Rint, B x Res, clear of the Cin tag
inline const QRectF sta3{11.5, 28.0, 10.8, 1.8};    // "Rb2 (Kohm)"
inline const QRectF Text18{13.5, 29.8, 8.0, 2.6};   // Rb2
inline const QRectF statu22{9.0, 32.5, 13.4, 3.8};  // Rb2 proposal (two lines)
inline const QRectF statu31{0.3, 36.4, 14.5, 1.8};  // Zin
inline const QRectF statu24{0.3, 38.3, 22.5, 7.4};  // Rb1, or how to adjust the preset (up to four lines)
inline const QRectF sta1{25.0, 31.0, 10.2, 1.8};    // "Res  (ohms)", between the two resistors' bodies
inline const QRectF Text15{26.6, 33.0, 8.0, 2.6};   // Res
inline const QRectF res{24.7, 35.8, 9.7, 1.8};      // computed emitter resistor
inline const QRectF VRes{24.7, 37.8, 9.7, 1.8};     // voltage across Res
inline const QRectF image2{34.5, 26.5, 7.0, 14.6};  // the bypass capacitor with the emitter's dot
inline const QRectF Text20{40.4, 30.0, 14.4, 1.8};  // its value
inline const QRectF Text21{26.0, 42.2, 14.6, 2.6};  // -Es
inline const QRectF Label19{41.6, 41.6, 22.0, 3.6}; // its caption
// With the bootstrapping capacitors (the labels they replace are hidden).
inline const QRectF statu61{0.3, 24.4, 20.5, 3.6};  // the bootstrapped input impedances
inline const QRectF statu62{6.5, 18.6, 10.0, 1.8};  // C12, in place of Cin
inline const QRectF statu72{28.4, 15.2, 6.0, 3.6};  // Cbp2, beside it under its "+" mark
inline const QRectF statu71{10.6, 32.5, 12.7, 1.8}; // Cbp1, beside the junction of Rb2's halves
} // namespace sitio

} // namespace disenos::form2
