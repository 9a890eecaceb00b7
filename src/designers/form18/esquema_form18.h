#pragma once
// The schematic of the stabilised voltage-feedback stage drawn on its
// designer window, and the places (in its grid) where the window puts its
// late boxes and result labels: the drawing leaves those places free.
//
// The sheet is the one the simple voltage-feedback designer shows too (see
// schematic/realimentacion.h): 80 x 47 units at Left 3120, Top 600 twips,
// 120 twips a unit. The window shows one of four drawings: the input network
// plain or decoupled (Rb1 split, its middle to ground through Cdp: what
// Picture4 shows), each without or with the preset marks (Rb1 drawn as a
// preset: what Shape2 and Line1 to Line3 show from the generator step on).
#include "schematic/realimentacion.h"

#include <QRectF>
#include <vector>

namespace disenos::esquema18 {

inline const esquema::Colocacion& kColocacion = esquema::realimentada::kColocacion;

esquema::Dibujo dibujo(bool desacoplado, bool preset);

// Grid rectangles kept free for the boxes and labels on the schematic: the
// ones both voltage-feedback windows share, and this window's own.
namespace sitio {
using namespace esquema::realimentada::sitio;
inline const QRectF Label28{3.0, 2.0, 13.1, 4.1};    // icon name (Left 3480, Top 840, 1572 x 492 twips)
inline const QRectF Text18{31.0, 33.3, 9.5, 3.0};    // Rb2, under its heading Label32
// This window's RL box shows the calculated RL in full, below 0.1 K with
// eighteen characters ("0.0526315789473684"): wider than the simple
// designer's.
inline const QRectF Text17{44.0, 7.7, 17.5, 3.0};    // RL
inline const QRectF Label26{44.0, 22.7, 8.0, 2.0};   // collector current obtained, under Eq
inline const QRectF Label27{20.0, 39.0, 32.0, 4.0};  // advice on Rb2 (two lines)
inline const QRectF Label29{20.0, 43.3, 32.0, 2.0};  // warning on the collector current
} // namespace sitio

// Every place of this window, in order.
std::vector<esquema::realimentada::Sitio> sitios();

} // namespace disenos::esquema18
