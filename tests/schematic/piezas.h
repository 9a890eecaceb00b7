#pragma once
// The symbols a drawing records, drawn once on a scratch image.
#include "schematic/lienzo.h"

#include <QImage>
#include <QPainter>
#include <vector>

namespace prueba {

inline std::vector<esquema::Pieza> piezas(const esquema::Dibujo& d) {
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    esquema::Lienzo l(p);
    if (d.dibujar) d.dibujar(l);
    return l.piezas();
}

} // namespace prueba
