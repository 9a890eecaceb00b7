#include "schematic/instrumento.h"

#include "schematic/lienzo.h"

#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace esquema {

namespace {

const QColor kTinta(0, 0, 0);
const QColor kCaja(70, 80, 96);
const QColor kCara(196, 200, 206);
const QColor kEscala(255, 255, 236);
const QColor kAguja(176, 0, 0);
const QColor kOnda(0, 0, 160);
const QColor kIcono(0, 0, 128);  // the icon row's ink

QPointF en(const QRectF& r, double fx, double fy) { return {r.left() + fx * r.width(), r.top() + fy * r.height()}; }
QRectF parte(const QRectF& r, const QRectF& f) {
    return {en(r, f.left(), f.top()), QSizeF(f.width() * r.width(), f.height() * r.height())};
}

} // namespace

void pintarInstrumento(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double g = std::max(1.0, r.width() / 90);
    // The lead: from the cabinet's right side, curling off to the right.
    QPainterPath cable;
    cable.moveTo(en(r, 0.93, 0.62));
    cable.cubicTo(en(r, 1.0, 0.62), en(r, 0.94, 0.85), en(r, 1.0, 0.95));
    p.setPen(QPen(kTinta, 2 * g, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    // The handle on top.
    p.setPen(QPen(kCaja, 2.5 * g, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(en(r, 0.3, 0.0), en(r, 0.64, 0.14)), 0, 180 * 16);
    // The cabinet and its face.
    const QRectF caja(en(r, 0.0, 0.05), en(r, 0.93, 1.0));
    p.setPen(QPen(kTinta, g));
    p.setBrush(kCaja);
    p.drawRoundedRect(caja, 3 * g, 3 * g);
    p.setBrush(kCara);
    p.drawRoundedRect(caja.adjusted(2 * g, 2 * g, -2 * g, -2 * g), 2 * g, 2 * g);
    // The display's window, a little larger than the place of the value.
    p.setPen(Qt::NoPen);
    p.setBrush(kEscala);
    p.drawRect(parte(r, kPantallaInstrumento).adjusted(-g / 2, -g / 2, g / 2, g / 2));
    p.setPen(QPen(kTinta, g));
    // The scale's window with its arcs, ticks, pointer and pivot, the dial
    // right of the middle: the upper left stays free for an exclamation.
    const QRectF escala = parte(r, kEscalaInstrumento);
    p.setBrush(kEscala);
    p.drawRect(escala);
    const QPointF pivote(escala.left() + escala.width() * 0.6, escala.top() + escala.height() * 0.46);
    const double radio = escala.height() * 0.3;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTinta, g * 0.8));
    p.drawArc(QRectF(pivote - QPointF(radio, radio), QSizeF(2 * radio, 2 * radio)), 35 * 16, 110 * 16);
    for (int i = 0; i <= 10; ++i) {
        const double a = (35 + 11 * i) * M_PI / 180;
        const double largo = i % 5 == 0 ? 0.78 : 0.86;
        p.drawLine(pivote + QPointF(radio * std::cos(a), -radio * std::sin(a)),
                   pivote + QPointF(largo * radio * std::cos(a), -largo * radio * std::sin(a)));
    }
    const double a = 118 * M_PI / 180;
    p.setPen(QPen(kAguja, g));
    p.drawLine(pivote, pivote + QPointF(0.95 * radio * std::cos(a), -0.95 * radio * std::sin(a)));
    p.setPen(QPen(kTinta, g * 0.8));
    p.setBrush(kTinta);
    p.drawEllipse(pivote, 1.8 * g, 1.8 * g);
    p.restore();
}

void pintarSeno(QPainter& p, const QRectF& r, bool invertida, bool anillo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double g = std::max(1.0, r.height() / 12);
    const double lado = std::min(r.width(), r.height()) - g;
    const QRectF circulo(r.center() - QPointF(lado / 2, lado / 2), QSizeF(lado, lado));
    if (anillo) {
        p.setPen(QPen(kTinta, g));
        p.setBrush(Qt::white);
        p.drawEllipse(circulo);
    }
    const QRectF onda = anillo ? circulo.adjusted(lado * 0.15, lado * 0.25, -lado * 0.15, -lado * 0.25)
                               : r.adjusted(g, g, -g, -g);
    QPainterPath path;
    for (int i = 0; i <= 32; ++i) {
        const double x = onda.left() + onda.width() * i / 32.0;
        const double y = onda.center().y() - (invertida ? -1 : 1) * onda.height() / 2 * std::sin(i * M_PI / 16);
        if (i == 0) path.moveTo(x, y);
        else path.lineTo(x, y);
    }
    p.setPen(QPen(kOnda, g, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void pintarMasaSenal(QPainter& p, const QRectF& r) {
    // On the schematic module's own grid: a wire down from the top, the
    // capacitor with its positive plate up, and ground.
    const Dibujo d{QSizeF(4, 6), [](Lienzo& l) {
                       l.setGrosor(0.3);  // a small picture: heavier lines
                       l.cable({QPointF(2, 0), QPointF(2, 0.5)});
                       l.electrolitico(QPointF(2, 0.5), QPointF(2, 4));
                       l.masa(QPointF(2, 4));
                   }};
    pintar(p, d, r);
}

namespace {
QPixmap lienzoCursor() {
    QPixmap px(32, 32);
    px.fill(Qt::transparent);
    return px;
}
} // namespace

void pintarIconoGenerador(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIcono, 1.5));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    QPainterPath onda;
    for (int i = 0; i <= 20; ++i) {
        const double x = r.left() + 3 + (r.width() - 6) * i / 20.0;
        const double y = r.center().y() - (r.height() / 3) * std::sin(i * M_PI / 10);
        if (i == 0) onda.moveTo(x, y);
        else onda.lineTo(x, y);
    }
    p.drawPath(onda);
    p.restore();
}

void pintarIconoMultimetro(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kIcono, 1.5));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.drawArc(r.adjusted(4, 4, -4, 4), 30 * 16, 120 * 16);
    p.drawLine(r.center() + QPointF(0, 4), r.center() + QPointF(4, -4));
    p.restore();
}

QCursor cursorSonda() {
    QPixmap px = lienzoCursor();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // The probe: a needle from the tip (top left) into a red grip.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(1, 1), QPointF(10, 10));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 0, 0));
    QPolygonF mango({QPointF(9, 7), QPointF(7, 9), QPointF(19, 21), QPointF(21, 19)});
    p.drawPolygon(mango);
    // The hand holding it: a fist round the grip, the thumb over it.
    p.setBrush(QColor(250, 214, 170));
    p.drawRoundedRect(QRectF(14, 14, 14, 12), 5, 5);
    p.drawEllipse(QRectF(11, 11, 8, 7));
    p.setPen(QPen(QColor(150, 100, 60), 1));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(18 + 3 * i, 17), QPointF(18 + 3 * i, 24));
    p.end();
    return QCursor(px, 1, 1);
}

QCursor cursorInstrumento() { return QCursor(Qt::OpenHandCursor); }

} // namespace esquema
