#pragma once
// The schematic of the simple voltage-feedback stage drawn on its designer
// window, and the places (in its grid) where the window puts its late boxes
// and result labels: the drawing leaves those places free.
//
// The sheet is the one the stabilised voltage-feedback designer shows too
// (see schematic/realimentacion.h): 80 x 47 units at Left 3120, Top 600
// twips, 120 twips a unit. Rb1 is the preset the student sets; the window
// shows the simple variant (Rb1 whole) or the decoupled one (Rb1 in halves,
// the preset between Cdp and the collector: what Picture4 shows).
#include "schematic/realimentacion.h"

#include <vector>

namespace disenos::esquema8 {

inline const esquema::Colocacion& kColocacion = esquema::realimentada::kColocacion;

esquema::Dibujo dibujo(bool desacoplado);

// Grid rectangles kept free for the boxes and labels on the schematic (the
// same places as the stabilised designer's; Label32 holds r'e here).
namespace sitio {
using namespace esquema::realimentada::sitio;
} // namespace sitio

// Every place of this window, in order.
std::vector<esquema::realimentada::Sitio> sitios();

} // namespace disenos::esquema8
