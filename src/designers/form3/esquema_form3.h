#pragma once
// The two pictures of the simple differential-pair designer window, and the
// places on them where the window lays its boxes, result labels and the
// analysis panel's input pictures: the drawings leave those places free.
//
// Both pictures are drawn on one grid of 120 twips per unit whose origin is
// the design picture's top-left corner, window twips (2700, 0):
//
//   - Image1, the design picture: the long-tailed pair with a load RL on each
//     collector from +Es, Res from the joined emitters to -Ebias, Rb2 from
//     each base to ground, the inputs Ent 1 and Ent 2 at the bases (two
//     terminals each, signal and ground), the outputs Sal 1 and Sal 2 at the
//     collectors and Sal 3 between them. Window rectangle 2700, 0,
//     6615 x 6255 (the sheet 55.125 x 52.125 units from the grid origin).
//   - image2, the finished circuit: the same pair with the coupling
//     capacitors (Cci into the left base from Ent 1, Cci holding the right
//     base at signal ground, Cco from the right collector to the output) and
//     the load RLw. Window rectangle 3360, 120, 6012 x 6252, which is the grid
//     rectangle (5.5, 1) 50.1 x 52.1: dibujoCircuito() carries that origin, so
//     every site below holds for both pictures.
//
// The analysis panel's measuring points (punto::) lie over the named
// terminals of both pictures; the instrument opens over zonaInstrumento,
// which the drawings keep empty. The boxes and the labels that answer the
// mouse (Label22, Label30) lie clear of the measuring points; plain labels
// may lie under a point's transparent rectangle.
//
// The sites are sized for labels in an 8-point font (about 0.8 unit a
// character, 1.8 units a line); Label28 and Label38 to Label40 wrap, the
// capacitors' sites wide enough to hold a value and its unit on one line.
#include "schematic/lienzo.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace disenos::esquema3 {

// Design picture and finished circuit, in the grid above.
esquema::Dibujo dibujoDiseno();
esquema::Dibujo dibujoCircuito();

// Where the pictures sit on the window. Every site below is turned into
// twips with kColocacion; kColocacionCircuito only places image2's widget
// (its sheet starts at grid (5.5, 1) of the same grid).
inline const esquema::Colocacion kColocacion{2700, 0, 120, QSizeF(55.125, 52.125)};
inline const esquema::Colocacion kColocacionCircuito{3360, 120, 120, QSizeF(50.1, 52.1)};
inline const QPointF kOrigenCircuito{5.5, 1.0};

// Grid rectangles kept free for the window's boxes and labels.
namespace sitio {
// Over both pictures.
inline const QRectF Text18{32.0, 4.3, 7.0, 2.4};    // Es, beside +Es
inline const QRectF Label31{32.0, 6.9, 23.0, 1.8};  // Es (min)
inline const QRectF Label30{39.2, 8.9, 15.8, 5.1};  // right RL: proposal, then Rl and ERl
inline const QRectF Text17{39.2, 16.3, 7.0, 2.4};   // RL, beside the right load
inline const QRectF Label29{20.3, 12.5, 15.5, 4.3}; // left RL, at its right between the loads (clear of the
                                                    // instrument): Rlac, then RL and ERl
inline const QRectF Label32{19.3, 28.3, 17.4, 1.8}; // EQ1, between the transistors
inline const QRectF Label35{19.3, 30.2, 17.4, 1.8}; // EQ2, under EQ1
inline const QRectF Label22{30.8, 38.5, 11.4, 1.8}; // r'e, under the emitters
inline const QRectF Text16{31.6, 41.6, 7.0, 2.4};   // Res, right of the tail resistor
inline const QRectF Label28{14.8, 39.4, 11.8, 6.8}; // Res proposal, then Res and ERes (clear of Rb2's ground)
inline const QRectF Text8{18.8, 48.5, 7.0, 2.4};    // Ebias, beside -Ebias
inline const QRectF Label33{40.5, 42.8, 8.0, 3.4};  // Rb2, under the right base resistor
// Over the design picture only.
inline const QRectF Label42{4.8, 24.2, 4.6, 1.8};   // "Out 1", by Sal 1
inline const QRectF Label43{47.6, 24.3, 4.6, 1.8};  // "Out 2", under Sal 2 (Left 9040 when the design completes)
inline const QRectF Label44{30.0, 18.0, 4.6, 1.8};  // "Out 3", over Sal 3
inline const QRectF Image16{5.7, 32.2, 2.8, 3.6};   // signal at Ent 1 (also Image20, Image19)
inline const QRectF Image18{51.3, 32.2, 3.2, 3.6};  // signal at Ent 2 (also Image21, Image17)
// Over the finished circuit only.
inline const QRectF Label43Circuito{52.833, 24.3, 4.6, 1.8}; // "Out 2" at Left 9040, by the output
inline const QRectF Label38{0.5, 25.6, 17.3, 2.0};  // Cci into the left base, over it
inline const QRectF Label40{40.3, 46.6, 15.2, 1.8}; // Cci holding the right base at signal ground, under
                                                    // Rb2 (beside it the value and unit take two lines)
inline const QRectF Label39{39.2, 19.6, 16.0, 1.8}; // Cco over the output capacitor
} // namespace sitio

// Where the instrument of the analysis panel opens (with its function keys,
// signals and the common-mode buttons c6 and c7): nothing is drawn there.
inline const QRectF zonaInstrumento{0.5, 3.5, 11.0, 16.0};

// The measuring points of the analysis panel (window twips, left, top,
// width, height, as the window places them): transparent, laid over the
// parts they are named after in both pictures.
namespace punto {
inline const QRect Image12{3360, 3600, 624, 1344};  // Ent 1 (both pictures)
inline const QRect Image11{8640, 3480, 852, 1572};  // Ent 2; the load RLw in the finished circuit
inline const QRect Image9{4200, 3600, 492, 852};    // left base and its Rb2
inline const QRect Image10{7440, 3720, 492, 852};   // right base line
inline const QRect Image5{5880, 5280, 492, 852};    // -Ebias at the foot of Res
inline const QRect Image6{5760, 360, 732, 732};     // +Es
inline const QRect Image7{5160, 1200, 1812, 372};   // the rail feeding both loads
inline const QRect Image22{2760, 2520, 492, 852};   // Sal 1
inline const QRect Image26{8400, 1680, 1092, 1212}; // Sal 2; Cco and the output in the finished circuit
inline const QRect Image4{4800, 2400, 2532, 1212};  // both collectors and Sal 3
inline const QRect Image24{6360, 2520, 612, 372};   // Sal 3
inline const QRect Image8{4800, 3720, 2532, 852};   // both emitters and their joint above Res
} // namespace punto

} // namespace disenos::esquema3
