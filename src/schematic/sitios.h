#pragma once
// A place on a designer window's drawing where the window lays one of its
// controls (a box, a result label, a picture). A control that the steps move
// has one place per position, each with its own name.
#include "schematic/lienzo.h"

#include <QRectF>

namespace esquema {

struct Sitio {
    const char* control;  // the control laid there ("Text15", "Label19")
    const char* nombre;   // the place's name ("Label19Fuente")
    QRectF r;             // in the drawing's grid
    bool enInstrumento = false;  // a box on a meter's display: it lies on the meter it shows
    bool sobreCable = false;     // a reading laid in a lead, as an ammeter would be: only the lead's wire runs under it
};

// A control's rectangle in window twips (left, top, width, height, as the
// window places it) in the grid of a drawing placed by c, cut to the sheet (a
// control that reaches over the sheet's edge keeps free only its part on it).
inline QRectF enRejilla(const Colocacion& c, int left, int top, int ancho, int alto) {
    const double u = c.twipsPorUnidad;
    const QRectF r((left - c.left) / u, (top - c.top) / u, ancho / u, alto / u);
    return r.intersected(QRectF(QPointF(0, 0), c.hoja));
}

} // namespace esquema
