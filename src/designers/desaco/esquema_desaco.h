#pragma once
// The schematic of the fully bypassed common-emitter stage drawn on the
// designer window, and the places (in its grid) where the window puts its
// boxes and result labels: the drawing leaves those places free.
//
// The sheet is 46.625 x 45.125 grid units and the window shows it at Left
// 3540, Top 480, 5595 x 5415 twips, so one unit is exactly 120 twips. The
// five boxes on the picture, the bypass-capacitor picture and the toolbar
// controls that reach over its edges stand where the window puts them; the
// captions and result labels are placed beside the parts they name.
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

#include <QRectF>
#include <vector>

namespace disenos::esquemadesaco {

// The window's two pictures: the emitter bypassed by Ce (the capacitor
// picture image2 visible, as the window opens) or the emitter resistor alone
// (image2 hidden by the bypass key).
esquema::Dibujo dibujo(bool capacitor = true);

// Where the drawing sits on the window: the picture Image1 at Left 3540,
// Top 480, 5595 x 5415 twips.
inline const esquema::Colocacion kColocacion{3540, 480, 120, QSizeF(46.625, 45.125)};

// Grid rectangles kept free for the boxes and labels on the schematic, each
// as large as the longest text its control shows in the program's font
// (labels taller than two units wrap their words, the others keep their runs
// of blanks on one line).
namespace sitio {
// Controls of the window that reach over the picture.
inline const QRectF STA70{0.0, 0.0, 38.625, 3.125};           // instruction line, over the top edge
inline const QRectF SSCommand3{44.667, 11.417, 1.958, 3.875}; // report icon, its left part
inline const QRectF SSCommand1{44.5, 17.0, 2.125, 3.875};     // guide icon, its left part
// The boxes.
// Es and RL take a proposal in the full form (fifteen digits): their boxes
// stand one over the other right of the collector resistor, under the
// supply rail's end, as wide as the sheet leaves.
inline const QRectF Text16{32.1, 5.0, 14.5, 3.0};  // Es, under the rail's end
inline const QRectF Text17{32.1, 8.3, 14.5, 3.0};  // RL, beside the collector resistor
inline const QRectF Text19{9.5, 7.0, 5.125, 3.0};   // Rb1, left of the preset
inline const QRectF Text18{9.5, 34.0, 5.125, 3.0};  // Rb2, left of its resistor
inline const QRectF Text15{23.5, 34.0, 6.125, 3.0}; // Res, left of the emitter resistor
// Captions and results: the supply and the collector side.
inline const QRectF statu21{39.2, 3.1, 4.0, 1.8};   // "Es", right of the rail's end
inline const QRectF sta2{24.5, 5.2, 5.0, 1.75};     // "RL "
inline const QRectF statu19{24.4, 7.5, 6.4, 2.6};   // RL in whole kohms, beside the resistor
inline const QRectF Label24{32.3, 11.9, 12.2, 1.8}; // collector current obtained
inline const QRectF ER{31.8, 13.9, 12.7, 1.8};      // voltage across RL
inline const QRectF statu33{33.0, 16.4, 11.0, 1.8}; // Cout, above it
inline const QRectF statu25{32.6, 22.0, 9.7, 7.0};  // Eq or its warning, beside the transistor
inline const QRectF statu35{32.6, 29.05, 9.7, 1.8}; // RLw
// The divider and the input.
inline const QRectF sta4{9.5, 5.2, 5.0, 1.75};      // "Rb1"
inline const QRectF statu24{0.2, 10.3, 15.5, 8.8};  // the preset for Rb1, then how to set it
inline const QRectF statu30{0.2, 19.4, 16.5, 3.5};  // voltage across Rb1
inline const QRectF statu32{0.2, 26.5, 11.0, 1.8};  // Cin, under it
inline const QRectF statu23{17.3, 13.3, 13.5, 7.1}; // B x Res and Rin, right of the divider
inline const QRectF statu31{0.2, 28.4, 16.0, 1.8};  // Zin
inline const QRectF sta3{5.5, 34.6, 3.8, 1.8};      // "Rb2", left of its box
// The emitter.
inline const QRectF statu17{18.5, 27.3, 12.0, 3.5}; // r'e, left of the emitter
inline const QRectF sta1{20.5, 32.1, 10.0, 1.8};    // "Res  (ohms)"
inline const QRectF Text20{36.8, 35.0, 9.7, 1.8};   // the bypass capacitor's value, right of it
// The strip under the grounds.
inline const QRectF statu22{0.2, 39.6, 15.1, 3.5};  // Rb2 proposal
inline const QRectF res{15.5, 39.6, 15.5, 1.8};     // computed emitter resistor
inline const QRectF VRes{15.5, 41.5, 15.5, 3.5};    // voltage across it
inline const QRectF statu18{31.1, 39.6, 15.5, 5.3}; // Rlac
} // namespace sitio

// The places above, in order.
std::vector<esquema::Sitio> sitios();

// Where the picture of the bypass capacitor lies (the window's image2, which
// answers the mouse there); Text20 lies over it.
namespace zona {
inline const QRectF image2{31.5, 30.0, 8.125, 11.125};
} // namespace zona

} // namespace disenos::esquemadesaco
