#pragma once
// The program's small pictures, drawn at run time with the schematic module:
// the circuit icons of the button strip and the gallery, the guide-editor and
// launcher icons, the program and gallery icons, the electrolytic-capacitor
// symbol and the splash background of the side panel.
#include "schematic/lienzo.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace esquema {

enum class Icono {
    DiferencialSimple,     // strip/gallery index 0
    DiferencialCompuesto,  // 1
    BaseComun,             // 2
    FuenteCorriente,       // 3
    InversorFase,          // 4
    ColectorComun,         // 5
    ClaseADarlington,      // 6
    ClaseA,                // 7
    ClaseB,                // 8
    ClaseBDarlington,      // 9
    EmisorComun,           // 10
    RealimentacionTension, // 11
    Importar,              // 13: the drag-and-run launcher
    Editor,                // the guide editor
    Programa,              // the program's window icon
    Galeria,               // the gallery's window icon
    Electrolitico,         // the polarised capacitor symbol of the gallery
};

// The icon of a strip or gallery button by its index (0..11, 13).
Icono iconoDeBoton(int indice);

// Paints an icon filling r (square icons are centred in non-square rects).
void pintarIcono(QPainter& p, Icono i, const QRectF& r);
QPixmap pixmapIcono(Icono i, int lado);
// The glyph of an icon as painted on a square of that many pixels.
Dibujo dibujoIcono(Icono i, double lado);
// A window icon with the usual sizes.
QIcon iconoVentana(Icono i);

// The splash background of the side panel, with the program's title, painted
// over the whole rectangle.
void pintarPortada(QPainter& p, const QRectF& r);

} // namespace esquema
