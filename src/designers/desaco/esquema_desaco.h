#pragma once
// The schematic of the fully bypassed common-emitter stage drawn on the
// designer window, and the places (in its grid) where the window puts its
// boxes and result labels: the drawing leaves those places free.
//
// The sheet is 52 x 45.125 grid units and the window shows it at Left 3180,
// Top 480, 6240 x 5415 twips, so one unit is exactly 120 twips: from just
// right of the data column, so that the captions left of the divider hold a
// value with its name and unit on one line, to the toolbar's column. The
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

// Where the drawing sits on the window: the picture Image1 at Left 3180,
// Top 480, 6240 x 5415 twips.
inline const esquema::Colocacion kColocacion{3180, 480, 120, QSizeF(52.0, 45.125)};

// Grid rectangles kept free for the boxes and labels on the schematic, each
// as large as the longest text its control shows in the program's font
// (labels taller than two units wrap their words, the others keep their runs
// of blanks on one line).
namespace sitio {
// Controls of the window that reach over the picture.
inline const QRectF STA70{0.5, 0.0, 41.125, 3.125};           // instruction line, over the top edge
// The toolbar's column, its left part: report, clone, guide, calculator, help.
inline const QRectF SSCommand3{51.5, 12.25, 0.5, 3.125};
inline const QRectF Image5{51.5, 15.75, 0.5, 3.125};
inline const QRectF SSCommand1{51.5, 19.25, 0.5, 3.125};
inline const QRectF Image3{51.5, 22.75, 0.5, 3.125};
inline const QRectF Image35{51.5, 26.25, 0.5, 3.125};
// The boxes.
// Es and RL take a proposal in the full form (fifteen digits): their boxes
// stand one over the other right of the collector resistor, under the
// supply rail's end, reaching over the toolbar's column.
inline const QRectF Text16{35.1, 5.0, 16.9, 3.0};  // Es, under the rail's end
inline const QRectF Text17{35.1, 8.3, 16.9, 3.0};  // RL, beside the collector resistor
inline const QRectF Text19{12.5, 7.0, 5.125, 3.0};  // Rb1, left of the preset
inline const QRectF Text18{12.5, 34.0, 5.125, 3.0}; // Rb2, left of its resistor
inline const QRectF Text15{26.5, 34.0, 6.125, 3.0}; // Res, left of the emitter resistor
// Captions and results: the supply and the collector side.
inline const QRectF statu21{42.2, 1.9, 4.0, 2.5};   // "Es" (a balloon), right of the rail's end, clear of its box
inline const QRectF sta2{27.5, 5.2, 5.0, 1.75};     // "RL "
inline const QRectF statu19{27.4, 7.5, 6.4, 2.6};   // RL in whole kohms, beside the resistor
inline const QRectF Label24{35.3, 11.9, 12.2, 1.8}; // collector current obtained
inline const QRectF ER{35.3, 13.9, 12.7, 1.8};      // voltage across RL, clear of the collector line
inline const QRectF statu33{36.0, 16.4, 11.0, 1.8}; // Cout, above it
inline const QRectF statu35{36.4, 22.0, 8.8, 1.8};  // RLw, left of the load it names
// Eq on one line (its warning on up to three) between the load's ground and
// the emitter line.
inline const QRectF statu25{35.6, 26.9, 14.0, 5.3};
// The divider and the input.
inline const QRectF sta4{12.5, 5.2, 5.0, 1.75};     // "Rb1"
// The preset for Rb1, then how to set it: its first line holds "Rb1=" with
// the value and its unit.
inline const QRectF statu24{0.2, 10.3, 18.4, 8.8};
inline const QRectF statu30{0.2, 19.4, 19.5, 3.5};  // voltage across Rb1
inline const QRectF statu32{3.2, 26.5, 11.0, 1.8};  // Cin, under it
inline const QRectF statu23{21.0, 13.3, 12.8, 7.1}; // B x Res and Rin, right of the divider, clear of its wire
inline const QRectF statu31{3.2, 28.4, 16.0, 1.8};  // Zin
inline const QRectF sta3{12.5, 32.1, 5.0, 1.75};    // "Rb2", over its box
// The emitter.
inline const QRectF statu17{21.6, 27.3, 12.4, 3.5}; // r'e, left of the emitter
inline const QRectF sta1{23.5, 32.1, 10.0, 1.8};    // "Res  (ohms)"
inline const QRectF Text20{40.3, 35.0, 9.7, 1.8};   // the bypass capacitor's value, right of it clear of its plates
// The strip under the grounds; Rlac's first caption holds its name, its
// value and its unit on one line.
inline const QRectF statu22{0.2, 39.6, 15.0, 3.5};  // Rb2 proposal
inline const QRectF res{15.3, 39.6, 15.0, 1.8};     // computed emitter resistor
inline const QRectF VRes{15.3, 41.5, 15.0, 3.5};    // voltage across it
inline const QRectF statu18{30.4, 39.6, 19.2, 5.3}; // Rlac
} // namespace sitio

// The places above, in order.
std::vector<esquema::Sitio> sitios();

// Where the picture of the bypass capacitor lies (the window's image2, which
// answers the mouse there); Text20 lies over it.
namespace zona {
inline const QRectF image2{34.5, 30.0, 8.125, 11.125};
} // namespace zona

} // namespace disenos::esquemadesaco
