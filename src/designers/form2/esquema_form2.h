#pragma once
// The schematic of the common-emitter stage with current feedback, and the
// places (in its grid) where the window puts its boxes and result labels:
// the drawing leaves those places free.
#include "schematic/lienzo.h"

#include <QRectF>

namespace disenos::form2 {

// What the window lays over the drawing in some states, drawn on the same grid.
struct Estado {
    bool desacople = false;  // the emitter bypass capacitor (image2) is showing
};

// The drawing as the window shows it in a state (the widget under the boxes
// holds the plain one; the others add what the window's overlays draw).
esquema::Dibujo dibujo(Estado e = {});
// The emitter bypass capacitor from the emitter node to ground, drawn by the
// window at sitio::image2 over the plain drawing.
void capacitorDesacople(esquema::Lienzo& l);

// Grid rectangles kept free for the boxes and labels on the schematic.
namespace sitio {
inline const QRectF Text16{49.5, 0.6, 8.0, 2.6};    // Es, at the supply rail's end
inline const QRectF statu21{49.5, 3.4, 8.0, 2.2};   // the supply balloon
inline const QRectF sta4{11.5, 7.2, 10.8, 1.8};     // "Rb1 (Kohm)"
inline const QRectF Text19{13.5, 9.2, 8.0, 2.6};    // Rb1
inline const QRectF statu30{11.0, 12.0, 11.4, 1.8}; // ERb1
inline const QRectF statu24{11.0, 13.9, 11.4, 2.8}; // Rb1 balloon / no Rb1
inline const QRectF Label20{20.4, 14.2, 2.0, 2.0};  // the empty label by Rb1
inline const QRectF sta2{37.6, 5.2, 10.0, 1.8};     // "RL (Kohm)"
inline const QRectF Text17{37.6, 7.2, 8.0, 2.6};    // RL
inline const QRectF ER{37.6, 10.0, 12.0, 1.8};      // voltage across RL
inline const QRectF Label24{37.6, 12.0, 12.0, 1.8}; // collector current with the preset
inline const QRectF statu25{38.5, 20.2, 14.5, 1.8}; // Eq
inline const QRectF statu17{37.0, 23.2, 4.2, 1.8};  // R'e
inline const QRectF statu33{44.0, 14.2, 9.0, 1.8};  // Cout
inline const QRectF statu35{57.0, 22.0, 8.2, 1.8};  // Rlw
inline const QRectF statu18{57.0, 24.0, 6.8, 1.8};  // Rlac
inline const QRectF statu19{49.0, 25.0, 7.8, 2.0};  // balloon
inline const QRectF Label10{0.5, 19.0, 4.0, 1.8};   // "Ein"
inline const QRectF statu32{6.5, 18.6, 10.0, 1.8};  // Cin
inline const QRectF statu23{0.3, 24.2, 13.0, 3.8};  // Rint, B x Res, ERb1
inline const QRectF statu31{0.0, 35.0, 14.5, 1.8};  // Zin
inline const QRectF sta3{11.5, 27.0, 10.8, 1.8};    // "Rb2 (Kohm)"
inline const QRectF Text18{13.5, 29.0, 8.0, 2.6};   // Rb2
inline const QRectF statu22{9.0, 32.0, 13.4, 2.8};  // Rb2 proposal
inline const QRectF sta1{25.2, 28.2, 9.0, 1.8};     // "Res  (ohms)"
inline const QRectF Text15{25.6, 30.2, 8.0, 2.6};   // Res
inline const QRectF res{25.2, 33.0, 9.0, 1.8};      // computed emitter resistor
inline const QRectF VRes{25.2, 35.0, 9.0, 1.8};     // voltage across Res
inline const QRectF image2{34.5, 26.5, 7.0, 14.6};  // the bypass capacitor with the emitter's dot
inline const QRectF Text20{40.4, 30.0, 14.4, 1.8};  // its value
inline const QRectF Text21{37.6, 42.0, 10.0, 2.6};  // -Es
inline const QRectF Label19{48.2, 41.6, 15.2, 3.6}; // its caption
inline const QRectF Picture3{26.0, 5.0, 7.6, 12.0}; // bootstrap drawing
inline const QRectF statu71{26.0, 17.2, 5.0, 1.8};  // Cbp1
inline const QRectF statu72{44.0, 35.0, 8.0, 3.2};  // Cbp2
inline const QRectF statu61{26.0, 2.2, 8.0, 1.8};   // bootstrap value
inline const QRectF statu62{44.0, 38.6, 8.0, 1.8};  // C12
} // namespace sitio

} // namespace disenos::form2
