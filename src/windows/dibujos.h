#pragma once
// The pictures of the auxiliary windows, drawn at run time: the butterfly
// and its wings, the computer of the launcher, the oscilloscope traces of
// the analysis sheet, the instrument of the about window, the transistor
// pin-out charts, and the circuit drawings (through the schematic module).
#include "schematic/lienzo.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <functional>

namespace ventanas {

// A picture control that paints itself with a function, scaled to its size.
class Pintura : public QWidget {
    Q_OBJECT
public:
    using Pintor = std::function<void(QPainter&, const QRectF&)>;
    explicit Pintura(Pintor pintor, QWidget* padre = nullptr);
    void setPintor(Pintor p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Pintor pintor_;
};

// Butterfly with open or closed wings, drawn into r.
void pintarMariposa(QPainter& p, const QRectF& r, bool alasAbiertas);
QPixmap mariposa(int lado, bool alasAbiertas);

// A desktop computer (the launcher's drop target).
void pintarComputadora(QPainter& p, const QRectF& r);

// Kinds of trace on the oscilloscope screen of the analysis sheet.
enum class Traza { Limpia, RecortePositivo, RecorteNegativo, RecorteAmbos };
// An oscilloscope screen with a grid, a sine trace clipped as asked, and an
// optional caption written on the screen.
void pintarOsciloscopio(QPainter& p, const QRectF& r, Traza traza, const QString& leyenda = QString());

// The measuring instrument of the about window: a signal generator feeding a
// transistor stage and an oscilloscope.
void pintarInstrumento(QPainter& p, const QRectF& r);

// Pin-out charts.
void pintarBajaPotencia(QPainter& p, const QRectF& r);
void pintarAltaPotencia(QPainter& p, const QRectF& r);

// Circuit drawings.
esquema::Dibujo dibujoBootstrap();          // common-emitter stage with bootstrapped base divider
esquema::Dibujo dibujoRealimSimple();       // collector-to-base feedback stage
esquema::Dibujo dibujoRealimEstable();      // stabilised voltage-feedback stage
esquema::Dibujo dibujoEtapaSalida();        // class B Darlington output stage with provisional diodes

} // namespace ventanas
