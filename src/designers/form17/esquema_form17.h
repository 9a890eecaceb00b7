#pragma once
// The schematic of the emitter follower drawn on the common-collector
// designer window, and the places (in its grid) where the window puts its
// late boxes and result labels: the drawing leaves those places free.
//
// The sheet is 60 x 47 grid units and the window shows it at Left 3660,
// Top 480, 7200 x 5640 twips, so one unit is exactly 120 twips.
#include "schematic/lienzo.h"

#include <QRectF>

namespace disenos::esquema17 {

// Where the drawing sits on the window.
inline const esquema::Colocacion kColocacion{3660, 480, 120, QSizeF(60, 47)};

esquema::Dibujo dibujo();

// Grid rectangles kept free for the boxes and labels on the schematic.
namespace sitio {
inline const QRectF Text20{50.5, 1.5, 9.0, 3.0};   // Es, at the end of the supply rail
inline const QRectF Text17{27.5, 8.0, 6.625, 3.0};   // Rb1, right of the preset, leaving room for "A"
inline const QRectF Label24{4.67, 9.0, 19.8, 5.0};   // Rb1 (Enter in Rb1 lifts it to Top 1320)
inline const QRectF Label22{4.67, 14.2, 19.8, 2.2};  // ERb1
inline const QRectF Label32{34.2, 10.0, 2.0, 2.0};   // "  A", beside the ammeter, clear of its ring
inline const QRectF Text18{40.0, 9.5, 8.5, 3.0};   // collector current obtained
inline const QRectF Label23{40.0, 16.2, 14.0, 4.2};  // T1, later Eq
inline const QRectF Label26{10.0, 23.6, 11.0, 2.2};  // C1 under the input capacitor
inline const QRectF Label25{8.0, 25.9, 14.0, 2.2};   // Zin
inline const QRectF Label21{8.0, 28.3, 16.5, 5.0};   // Rb2 (leaving Rb2 lowers it to Top 4560)
inline const QRectF Text16{27.5, 30.0, 7.5, 3.0};  // Rb2, right of its resistor
inline const QRectF Label28{42.0, 24.4, 11.0, 2.2};  // C3 above the output capacitor, clear of its plates
inline const QRectF Label30{48.6, 29.4, 7.8, 4.2};   // RLw beside the load
inline const QRectF Text15{40.0, 30.8, 7.5, 3.0};  // Res, right of the emitter resistor
inline const QRectF Label20{40.0, 34.4, 16.2, 2.2};  // Res, later ERes
} // namespace sitio

} // namespace disenos::esquema17
