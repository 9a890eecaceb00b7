#pragma once
// The two pictures of the compound differential-pair designer window and the
// places on them where the window lays its boxes, labels, panels and icons:
// the drawings leave those places free.
//
// Both pictures fill the window's width: Image1 (the full circuit) and
// image2 (the mirror view) share one grid of 120 twips per unit whose origin
// is window twips (-120, 0); the sheet is 85.5 x 52.125 units from that
// origin (the window's right edge), shown from the window's left edge (grid
// 1.0) on. The circuit ends at the output terminal (81); the strip right of
// it widens the formulas panel and the data panel for their lines.
//
//   - dibujoCompleto(): the input pair Q1-Q2 with RL1 on each collector and
//     the constant-current source in the tail (to -Ebias), Ein coupled by C1
//     into Q1's base with its base resistor to ground, Q2's base grounded;
//     the second pair Q3-Q4, driven from the collectors of Q1 and Q2, with
//     RL2 on each collector and Res in the tail; the follower Q5 on Q4's
//     collector with Res1 and the load RLw at its emitter.
//   - dibujoEspejo(): the same circuit drawn as one half: Ein straight into
//     Q1's base, Q1 driving Q4, Q4 driving Q5 (no Q2, Q3, C1 or base
//     resistor: their labels are hidden in this view).
//
// The drawings carry no names of parts: the window's own labels name them
// (Label16 "Q1", Label2 "RL1", Label12 "Res1", Text7 "Res" ...), and they and
// the three current markers stand where the sites below say. Where the
// mirror button moves a label, the two places are sitio::X and sitio::espejo::X.
// A current marker (Shape1 to Shape3, a circle with its number) sits on a
// lead of its transistor; nothing else of the drawing lies under a site. The
// sites are sized for labels in an 8-point font (about 0.8 unit a character,
// 1.8 units a line); the folding panels wrap their text.
#include "schematic/lienzo.h"

#include <QRectF>

namespace disenos::esquema13 {

esquema::Dibujo dibujoCompleto();
esquema::Dibujo dibujoEspejo();

// The grid on the window: every site below is turned into twips with
// kColocacion (the sheet from the grid's origin).
inline const esquema::Colocacion kColocacion{-120, 0, 120, QSizeF(85.5, 52.125)};
// The pictures' widgets begin at the window's left edge, grid 1.0: the
// strip of the sheet left of it holds nothing, and a widget there would
// stand partly outside the window. dibujoCompleto() and dibujoEspejo()
// carry that origin.
inline const QPointF kOrigenVisible{1.0, 0.0};
inline const esquema::Colocacion kLugar{0, 0, 120, QSizeF(84.5, 52.125)};
// The window's client area on the grid (Form13::kAnchoTw x kAltoTw): the
// pictures and, under them, the band that takes the folding panels' long
// texts.
inline const QRectF kVentana{1.0, 0.0, 84.5, 72.5};

// Grid rectangles kept free for the window's controls.
namespace sitio {
// Along the top: the icons, the bar beside them, the instruction line, the
// mirror button and the formulas panel. The window's left edge is at 1.0 on
// the grid: the first icon starts just inside it.
inline const QRectF Image3{1.25, 0.4, 3.125, 3.125};  // clone (Image4 at the same place)
inline const QRectF Image5{4.85, 0.4, 3.125, 3.125};  // calculator
inline const QRectF Image6{8.45, 0.4, 3.125, 3.125};  // lab guide
inline const QRectF Image7{12.05, 0.4, 3.125, 3.125}; // report
inline const QRectF Image35{15.65, 0.4, 3.125, 3.125}; // help on (Image34 at the same place)
inline const QRectF Label28{19.4, 0.3, 0.3, 3.4};     // the thin bar beside the icons
inline const QRectF Label25{20.2, 0.3, 35.8, 3.4};    // instruction line (two lines)
inline const QRectF SSCommand1{56.6, 0.6, 10.0, 2.6}; // mirror view
// "Formulas" (1935 twips high unfolded), to the window's edge: each formula
// line on one line of it.
inline const QRectF Label29{67.2, 0.3, 18.2, 16.125};
// A box or label along the window's left edge starts 30 twips inside it,
// at 1.25.
// The one place of Text1 to Text5 and Text8 to Text10.
inline const QRectF Text1{1.25, 4.6, 7.5, 2.4};
// Supply.
inline const QRectF Label1{58.5, 4.6, 8.5, 1.8};  // Es
// First pair.
inline const QRectF Label2{12.5, 9.2, 8.8, 1.8};   // RL1 of Q1 (Left 1380; 1580 in the mirror view)
inline const QRectF Label3{12.5, 11.1, 9.0, 1.8};  // ERL1 of Q1
inline const QRectF Label10{52.2, 9.2, 9.0, 1.8};  // RL1 of Q2, clear of its resistor
inline const QRectF Label11{52.2, 11.1, 9.0, 1.8}; // ERL1 of Q2
inline const QRectF Label16{12.2, 24.2, 9.6, 1.8}; // Q1, later EQ1
inline const QRectF Label13{42.0, 24.2, 8.6, 1.8};  // Q2, later EQ2 (Left 4920; right-aligned, by Q2's collector)
inline const QRectF Shape1{15.0, 31.75, 5.0, 4.5};  // current marker of Q1-Q2, on Q1's emitter wire
inline const QRectF Label4{15.583, 32.333, 3.833, 3.333};
inline const QRectF Label18{22.2, 42.0, 26.4, 1.8}; // link to the constant-current source, under -Ebias
// Input.
inline const QRectF Label35{7.0, 36.4, 14.5, 1.8};  // C1
inline const QRectF Label19{13.2, 38.6, 14.5, 1.8}; // Ein
inline const QRectF Label22{7.7, 41.4, 10.7, 1.8};  // the base resistor (Rb2, then Rb1), clear of it
inline const QRectF Label20{1.25, 46.5, 20.95, 5.4}; // Zin and the generator's resistance (three lines), up to Label6
// Second pair.
inline const QRectF Label5{22.9, 6.3, 6.9, 1.8};    // RL2 of Q3, above the rail: its value would run into Q4's RL2
inline const QRectF Text6{23.2, 11.2, 7.0, 2.4};    // RL2, between the two RL2
inline const QRectF Label8{32.2, 9.2, 9.8, 1.8};    // RL2 of Q4, clear of its resistor
inline const QRectF Label9{32.2, 11.1, 9.8, 1.8};   // ERL2
inline const QRectF Label15{11.0, 13.6, 11.4, 1.8}; // Q3, later EQ3 (between the collectors of Q1 and Q3)
inline const QRectF Label14{32.0, 13.6, 9.2, 1.8};  // Q4, later EQ4 (Left 3720)
inline const QRectF Label32{34.3, 16.9, 7.0, 1.8};  // Zin1 of Q3-Q4, over Q4's base wire
inline const QRectF Shape2{28.5, 22.5, 5.0, 3.5};   // current marker of Q3-Q4, on Q4's emitter lead
inline const QRectF Label31{28.917, 22.917, 4.167, 2.667};
inline const QRectF Label7{17.0, 27.0, 8.8, 3.6};   // QIc of Q3-Q4 (two lines)
inline const QRectF Text7{27.85, 28.0, 6.0, 2.4};    // Res, beside the tail resistor
// Output stage.
inline const QRectF Label30{51.6, 16.4, 10.4, 1.8}; // Zin of Q5 (clear of the mirror view's Q5 too)
inline const QRectF Label21{66.8, 18.2, 11.2, 1.8}; // Q5, later EQ5, under the formulas panel at its tallest,
                                                    // clear of Q5's emitter lead
inline const QRectF Shape3{63.5, 20.417, 5.0, 3.5}; // current marker of Q5 (7500, 2450), on its emitter lead
inline const QRectF Label33{63.917, 20.833, 4.167, 2.667};
inline const QRectF Label24{68.7, 22.333, 11.8, 1.6}; // RLw (Top 2680)
inline const QRectF Label12{67.5, 25.417, 10.2, 3.4}; // Res1 and its voltage, between Res1 and the load
inline const QRectF Label17{68.6, 20.1, 13.0, 1.8}; // voltage across Res1 on one line, under EQ5 and right of
                                                    // Q5's marker in either view (four decimals fit)
inline const QRectF Text11{70.5, 30.4, 7.0, 2.4};   // RLw, beside the load
inline const QRectF Label23{68.0, 34.3, 16.5, 3.6}; // Eopp and Eo (two lines), right of the data panel
// Bottom: the two folding panels and the explanation label; "Datos" open
// ends where the band under the drawing begins.
inline const QRectF Label26{49.0, 36.6, 18.6, 15.375}; // "Datos" (1845 twips high at first), each line on one
inline const QRectF Label27{49.0, 52.3, 36.4, 11.125}; // "Consideraciones" (1335 twips high at first), under "Datos"
                                                      // as wide as it and Eopp's label together
inline const QRectF Label6{22.2, 44.3, 26.4, 8.4};     // explanation and icon names (red)
inline const QRectF Label34{22.2, 53.0, 26.4, 5.0};    // the current tooltip, in the band under the explanation

// The places the mirror view moves labels to.
namespace espejo {
inline const QRectF Label2{14.167, 9.2, 8.8, 1.8};
inline const QRectF Label3{14.167, 11.1, 9.0, 1.8};
inline const QRectF Shape1{16.75, 31.75, 5.0, 4.5};
inline const QRectF Label4{16.75, 32.333, 3.833, 3.333};
inline const QRectF Shape3{61.0, 22.0, 5.0, 3.5};
inline const QRectF Label33{61.583, 22.833, 4.167, 2.667};
inline const QRectF Label12{66.833, 26.667, 10.2, 3.4};
inline const QRectF Label24{68.7, 24.0, 11.8, 1.6};
} // namespace espejo
} // namespace sitio

} // namespace disenos::esquema13
