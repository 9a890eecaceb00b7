/*
 * Shows one Dibujo scaled into the widget, over an optional background fill; its symbol list is
 * built on first request and dropped whenever the drawing changes.
 */
#include "schematic/esquema.h"

#include <QPaintEvent>
#include <QPainter>

namespace esquema {

Esquema::Esquema(QWidget* padre) : QWidget(padre) {}

Esquema::Esquema(Dibujo d, QWidget* padre) : QWidget(padre), dibujo_(std::move(d)) {}

void Esquema::setDibujo(Dibujo d) {
    dibujo_ = std::move(d);
    // Dropping the cached symbols makes the next piezas() call rebuild them from the new drawing.
    piezas_.reset();
    update();
}

void Esquema::setFondo(const QColor& c) {
    fondo_ = c;
    update();
}

QTransform Esquema::transformacion() const { return ajuste(dibujo_, QRectF(rect())); }

const std::vector<Pieza>& Esquema::piezas() const {
    if (!piezas_) piezas_ = esquema::piezas(dibujo_);
    return *piezas_;
}

QSize Esquema::sizeHint() const {
    if (dibujo_.tamano.isEmpty()) return QSize(320, 240);
    // Ten pixels per grid unit: a 64 × 48 sheet asks for 640 × 480.
    return (dibujo_.tamano * 10).toSize();
}

void Esquema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (fondo_.alpha() > 0) p.fillRect(rect(), fondo_);
    pintar(p, dibujo_, QRectF(rect()));
}

} // namespace esquema
