#pragma once
// The phase splitter drawn on its designer window, and the places (in the
// drawing's grid) where the window lays its late boxes and result labels:
// the drawing leaves those places free.
//
// One transistor: the generator with its resistance Rg feeds the base
// through C1; the base is biased by the preset Rb1 from the supply and Rb2 to
// ground; RL and Res, equal, give two outputs of opposite phase, through C2
// from the collector and C3 from the emitter, each into a load RLw; the
// milliammeter "A" sits in the collector lead under RL.
//
// The drawing names only Rg and the supply; the window's labels name the
// rest (the tags "Res" and "Rb2", the captions C1 to C3, "  A").
//
// The sheet is 72 x 47 grid units, shown at Left 3120, Top 480 twips, one
// unit being 120 twips (kColocacion turns a grid rectangle into twips).
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

#include <QRectF>
#include <vector>

namespace disenos::esquema9 {

inline const esquema::Colocacion kColocacion{3120, 480, 120, QSizeF(72, 47)};

esquema::Dibujo dibujo();

// Grid rectangles for the boxes and labels the window lays on the drawing.
// Where a control moves, each of its places has its own rectangle.
namespace sitio {
inline const QRectF Text20{26.8, 0.0, 7.5, 3.0};  // Es
// Label19, the minimum supply and then RL, right of RL. Its three text
// lines take the top of the 1900 x 1900 twips the supply box's focus gives
// it; the rest of that square may lie over the drawing (keep the label
// transparent and its text at the top).
inline const QRectF Label19{38.0, 1.0, 15.833, 6.5};          // design place and supply focus: Left 7680 Top 600
inline const QRectF Label19Salida{38.0, 3.5, 16.125, 4.125};  // leaving the supply: Left 7680 Top 900, 1935 x 495
// Collector side.
inline const QRectF Text15{28.6, 6.5, 6.6, 3.0};   // RL (also Res), left of RL
inline const QRectF Voltaje{29.0, 9.8, 6.2, 2.0};    // ERL, the number alone
inline const QRectF Label32{31.8, 14.0, 2.7, 2.0};   // "  A", left of the milliammeter
inline const QRectF Text18{37.8, 13.5, 8.5, 3.0};    // the collector current it reads
inline const QRectF Label22{38.0, 17.5, 15.0, 2.0};  // ERl
inline const QRectF Label27{41.0, 22.2, 10.5, 2.0};  // C2, under the collector output's capacitor
inline const QRectF Label23{38.5, 24.5, 14.5, 2.0};  // Eq
inline const QRectF Label30{57.5, 23.0, 6.5, 4.2};   // RLw on the collector output's load
// Emitter side.
inline const QRectF Label28{41.0, 33.3, 10.5, 2.0};  // C3, under the emitter output's capacitor
inline const QRectF Label31{57.5, 34.0, 6.5, 4.2};   // RLw on the emitter output's load
inline const QRectF Label20{37.3, 35.8, 15.5, 4.2};  // tag "Res", later Res
// Input and base divider.
inline const QRectF Label24{2.0, 9.0, 19.5, 6.0};     // Rb1 and its advice, left of the preset
inline const QRectF Label24Rb1{2.0, 7.0, 19.5, 2.0};  // Rb1 accepted: Top 1320
inline const QRectF Text17{24.5, 13.0, 6.9, 3.0};   // Rb1, right of the preset
inline const QRectF Label26{8.5, 21.8, 10.0, 2.0};    // C1, over the input capacitor
inline const QRectF Label25{8.0, 26.8, 11.5, 2.0};    // Zin, under it
inline const QRectF Text16{24.5, 32.5, 7.5, 3.0};   // Rb2, right of it
inline const QRectF Label21{8.0, 31.0, 13.8, 10.0};   // tag "Rb2", Rb2 and its advice; Top 4200
inline const QRectF Label21Rb2{8.0, 34.0, 13.8, 10.0};  // Rb2 accepted: Top 4560
// The low collector-emitter voltage panel with its two buttons.
inline const QRectF Frame1{38.0, 42.0, 33.5, 5.0};
} // namespace sitio

// The places the window uses.
std::vector<esquema::Sitio> sitios();

} // namespace disenos::esquema9
