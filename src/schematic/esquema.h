#pragma once
// A widget that shows a schematic drawing scaled into its own rectangle,
// keeping proportions. Windows that lay input boxes over a drawing use
// aWidget() to turn grid units into widget pixels.
#include "schematic/lienzo.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace esquema {

class Esquema : public QWidget {
    Q_OBJECT
public:
    explicit Esquema(QWidget* padre = nullptr);
    Esquema(Dibujo d, QWidget* padre = nullptr);

    void setDibujo(Dibujo d);
    const Dibujo& dibujo() const { return dibujo_; }

    // Background painted behind the drawing (transparent by default: the
    // parent's background shows through).
    void setFondo(const QColor& c);

    // Grid units to widget pixels, for the current size of the widget.
    QTransform transformacion() const;
    QPointF aWidget(QPointF grid) const { return transformacion().map(grid); }
    QRectF aWidget(const QRectF& grid) const { return transformacion().mapRect(grid); }

    // The symbols of the drawing shown (esquema::piezas), drawn once per
    // drawing and kept until the next setDibujo.
    const std::vector<Pieza>& piezas() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Dibujo dibujo_;
    QColor fondo_{Qt::transparent};
    mutable std::optional<std::vector<Pieza>> piezas_;
};

} // namespace esquema
