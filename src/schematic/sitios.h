#pragma once
// A place on a designer window's drawing where the window lays one of its
// controls (a box, a result label, a picture). A control that the steps move
// has one place per position, each with its own name.
#include <QRectF>

namespace esquema {

struct Sitio {
    const char* control;  // the control laid there ("Text15", "Label19")
    const char* nombre;   // the place's name ("Label19Fuente")
    QRectF r;             // in the drawing's grid
    bool enInstrumento = false;  // a box on a meter's display: it lies on the meter it shows
};

} // namespace esquema
