/*
 * Draws the program's vector pictures with QPainter: a butterfly with open or closed wings, a
 * desktop computer, an oscilloscope screen with a clean or clipped sine trace, a bench with a
 * signal generator, oscilloscope and transistor, and cards of transistor and regulator pin-outs.
 * Each drawing function lays out its shapes as fractions of the rectangle it receives and wraps
 * its work in save and restore. This keeps the caller's painter unchanged and lets drawings nest,
 * as the bench draws an oscilloscope into its own screen. Pintura is a widget that hands its paint
 * event to a stored function, and mariposa renders the butterfly onto a transparent square pixmap.
 */
#include "windows/dibujos.h"

#include <QPaintEvent>
#include <QPainterPath>
#include <cmath>

namespace ventanas {

// An empty pintor is allowed; paintEvent then draws nothing.
Pintura::Pintura(Pintor pintor, QWidget* padre) : QWidget(padre), pintor_(std::move(pintor)) {}

void Pintura::setPintor(Pintor p) {
    pintor_ = std::move(p);
    // update schedules a repaint, so the new painter shows without waiting for another paint
    // event.
    update();
}

void Pintura::paintEvent(QPaintEvent*) {
    if (!pintor_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter function gets the whole widget rectangle in pixels and does all scaling to that
    // size itself.
    pintor_(p, QRectF(rect()));
}

// ---------------------------------------------------------------- butterfly

void pintarMariposa(QPainter& p, const QRectF& r, bool alasAbiertas) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    // The butterfly is drawn in a 100-unit box centred on the origin: for a 200 by 120 rectangle s
    // is 1.2, so the drawing spans 120 pixels and stays square within the shorter side.
    const double s = std::min(r.width(), r.height()) / 100.0;
    p.scale(s, s);
    const QColor borde(60, 30, 10);
    p.setPen(QPen(borde, 1.5));
    // Gradient end points are in the scaled coordinates, so the colours stretch with the wings.
    QLinearGradient alaSup(QPointF(0, -45), QPointF(0, 5));
    alaSup.setColorAt(0, QColor(255, 150, 20));
    alaSup.setColorAt(1, QColor(230, 90, 10));
    QLinearGradient alaInf(QPointF(0, 0), QPointF(0, 40));
    alaInf.setColorAt(0, QColor(240, 120, 20));
    alaInf.setColorAt(1, QColor(200, 60, 20));
    // The same wing paths are drawn twice, the left side mirrored by scaling x by -1.
    for (int lado : {-1, 1}) {
        p.save();
        // Closed wings are seen edge-on: narrow and raised over the body.
        if (!alasAbiertas) p.scale(0.28, 1.0);
        // Both the squeeze and the mirror scale only x, so their order does not change the result.
        p.scale(lado, 1);
        QPainterPath sup;
        // Both wing paths start and end near x 3, so the body drawn after the loop covers the wing
        // roots.
        sup.moveTo(3, -4);
        sup.cubicTo(15, -48, 48, -46, 46, -22);
        sup.cubicTo(44, -6, 20, -2, 3, 0);
        p.setBrush(alaSup);
        p.drawPath(sup);
        QPainterPath inf;
        inf.moveTo(3, 1);
        inf.cubicTo(30, 2, 40, 22, 28, 36);
        inf.cubicTo(18, 44, 6, 28, 3, 8);
        p.setBrush(alaInf);
        p.drawPath(inf);
        // Spots and the dark wing edge.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 20, 10), 3));
        // The upper wing outline is drawn again with no brush and a 3-wide pen, giving the dark
        // edge over the fill.
        p.drawPath(sup);
        p.setPen(QPen(borde, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(38, -28), 3, 3);
        p.drawEllipse(QPointF(30, -35), 2.2, 2.2);
        p.setBrush(QColor(40, 20, 10));
        p.drawEllipse(QPointF(22, -20), 4, 4);
        p.drawEllipse(QPointF(22, 22), 3, 3);
        // Undoes the squeeze and mirror before the other side is drawn.
        p.restore();
    }
    // Body, head and antennae.
    p.setPen(QPen(borde, 1));
    p.setBrush(QColor(50, 30, 20));
    // Body and head come after both wings so they lie on top of them.
    p.drawEllipse(QPointF(0, 4), 3.5, 22);
    p.drawEllipse(QPointF(0, -20), 4.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 30, 20), 1.4));
    QPainterPath antenas;
    antenas.moveTo(-1, -23);
    antenas.quadTo(-6, -36, -12, -42);
    antenas.moveTo(1, -23);
    antenas.quadTo(6, -36, 12, -42);
    p.drawPath(antenas);
    p.setBrush(QColor(50, 30, 20));
    p.drawEllipse(QPointF(-12, -42), 1.8, 1.8);
    p.drawEllipse(QPointF(12, -42), 1.8, 1.8);
    // Matches the save at the start, undoing the translation and scale for the caller.
    p.restore();
}

QPixmap mariposa(int lado, bool alasAbiertas) {
    QPixmap px(lado, lado);
    // Starts transparent, so only the butterfly shows when the pixmap is laid over another
    // picture.
    px.fill(Qt::transparent);
    QPainter p(&px);
    pintarMariposa(p, QRectF(0, 0, lado, lado), alasAbiertas);
    return px;
}

// ---------------------------------------------------------------- computer

void pintarComputadora(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The whole rectangle is filled first, so the computer sits on an opaque teal background.
    p.fillRect(r, QColor(0, 128, 128));
    const double w = r.width(), h = r.height();
    const QColor gris(215, 212, 200), sombra(130, 128, 120);
    p.setPen(QPen(sombra, 1.5));
    // Tower at the right.
    QRectF torre(r.left() + w * 0.72, r.top() + h * 0.18, w * 0.22, h * 0.66);
    p.setBrush(gris);
    p.drawRoundedRect(torre, 4, 4);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(torre.left() + torre.width() * 0.15, torre.top() + torre.height() * 0.12,
                      torre.width() * 0.7, torre.height() * 0.07));
    p.drawRect(QRectF(torre.left() + torre.width() * 0.15, torre.top() + torre.height() * 0.25,
                      torre.width() * 0.7, torre.height() * 0.05));
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QPointF(torre.center().x(), torre.bottom() - torre.height() * 0.12), 3, 3);
    // Monitor.
    QRectF monitor(r.left() + w * 0.08, r.top() + h * 0.08, w * 0.58, h * 0.56);
    p.setBrush(gris);
    p.drawRoundedRect(monitor, 6, 6);
    // The screen is the monitor inset 7% on each side, 8% at the top and 14% at the bottom,
    // leaving a wider lower bezel.
    QRectF pantalla = monitor.adjusted(monitor.width() * 0.07, monitor.height() * 0.08, -monitor.width() * 0.07,
                                       -monitor.height() * 0.14);
    QLinearGradient brillo(pantalla.topLeft(), pantalla.bottomRight());
    brillo.setColorAt(0, QColor(40, 70, 140));
    brillo.setColorAt(1, QColor(10, 20, 60));
    p.setBrush(brillo);
    p.drawRect(pantalla);
    p.setPen(QPen(QColor(200, 220, 255, 160), 1));
    // Four text lines at 1/6 to 4/6 of the screen height; their length follows i % 3, so they
    // reach 45%, 55%, 35% and 45% of the width.
    for (int i = 1; i <= 4; ++i) {
        const double y = pantalla.top() + pantalla.height() * i / 6.0;
        p.drawLine(QPointF(pantalla.left() + 8, y), QPointF(pantalla.left() + pantalla.width() * (0.35 + 0.1 * (i % 3)), y));
    }
    // Stand and keyboard.
    p.setPen(QPen(sombra, 1.5));
    p.setBrush(gris);
    // The stand is centred under the monitor and hangs from its bottom edge.
    p.drawRect(QRectF(monitor.center().x() - w * 0.06, monitor.bottom(), w * 0.12, h * 0.06));
    QRectF teclado(r.left() + w * 0.05, r.top() + h * 0.76, w * 0.62, h * 0.12);
    p.drawRoundedRect(teclado, 3, 3);
    p.setPen(QPen(sombra, 1));
    // A 3 by 14 key grid: each key takes its share of the keyboard after 8 pixels of margin, less
    // 2 for the gap between keys.
    for (int fila = 0; fila < 3; ++fila)
        for (int c = 0; c < 14; ++c)
            p.drawRect(QRectF(teclado.left() + 4 + c * (teclado.width() - 8) / 14.0,
                              teclado.top() + 3 + fila * (teclado.height() - 6) / 3.0,
                              (teclado.width() - 8) / 14.0 - 2, (teclado.height() - 6) / 3.0 - 2));
    p.restore();
}

// ---------------------------------------------------------------- oscilloscope

void pintarOsciloscopio(QPainter& p, const QRectF& r, Traza traza, const QString& leyenda) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(40, 40, 45));
    // The screen is inset by 6% of the rectangle on every side.
    const QRectF pantalla = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
    p.fillRect(pantalla, QColor(10, 40, 20));
    p.setPen(QPen(QColor(60, 130, 80), 1));
    // A 10 by 8 graticule: 11 vertical and 9 horizontal lines, edges included.
    for (int i = 0; i <= 10; ++i) {
        const double x = pantalla.left() + pantalla.width() * i / 10.0;
        p.drawLine(QPointF(x, pantalla.top()), QPointF(x, pantalla.bottom()));
    }
    for (int i = 0; i <= 8; ++i) {
        const double y = pantalla.top() + pantalla.height() * i / 8.0;
        p.drawLine(QPointF(pantalla.left(), y), QPointF(pantalla.right(), y));
    }
    const double medio = pantalla.center().y();
    // The amplitude is 38% of the screen height and the clip level 55% of that, about 21% of the
    // height, so a clipped trace is flattened well before its peaks.
    const double amplitud = pantalla.height() * 0.38;
    const double tope = amplitud * 0.55;
    QPainterPath onda;
    const int pasos = 400;
    for (int i = 0; i <= pasos; ++i) {
        const double t = double(i) / pasos;
        // t runs from 0 to 1 over 401 points, giving two full cycles across the screen.
        double v = std::sin(t * 2 * M_PI * 2.0) * amplitud;
        // Only the chosen half or halves are limited; Traza::Limpia passes v through unchanged.
        if ((traza == Traza::RecortePositivo || traza == Traza::RecorteAmbos) && v > tope) v = tope;
        if ((traza == Traza::RecorteNegativo || traza == Traza::RecorteAmbos) && v < -tope) v = -tope;
        // Screen y grows downwards, so subtracting v draws positive values above the centre line.
        const QPointF pt(pantalla.left() + t * pantalla.width(), medio - v);
        if (i == 0) onda.moveTo(pt);
        else onda.lineTo(pt);
    }
    p.setPen(QPen(QColor(120, 255, 140), 2.2));
    p.drawPath(onda);
    if (!leyenda.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        // The legend is a tenth of the screen height tall, but never under 10 pixels.
        f.setPixelSize(std::max(10, int(pantalla.height() / 10)));
        p.setFont(f);
        p.setPen(QColor(255, 230, 80));
        p.drawText(pantalla.adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignBottom, leyenda);
    }
    p.restore();
}

// ---------------------------------------------------------------- instrument

void pintarInstrumento(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    // Signal generator at the left.
    QRectF gen(r.left() + w * 0.02, r.top() + h * 0.45, w * 0.34, h * 0.42);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(gen, 5, 5);
    QRectF visor(gen.left() + gen.width() * 0.1, gen.top() + gen.height() * 0.12, gen.width() * 0.5, gen.height() * 0.35);
    p.setBrush(QColor(20, 30, 20));
    p.drawRect(visor);
    QPainterPath seno;
    // 61 points trace two sine cycles (t times 4π) across the generator's display, inset 4 pixels
    // at each side.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const QPointF pt(visor.left() + 4 + t * (visor.width() - 8),
                         visor.center().y() - std::sin(t * 4 * M_PI) * visor.height() * 0.3);
        if (i == 0) seno.moveTo(pt);
        else seno.lineTo(pt);
    }
    p.setPen(QPen(QColor(120, 255, 140), 1.5));
    p.drawPath(seno);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(gen.left() + gen.width() * 0.8, gen.top() + gen.height() * 0.3), gen.height() * 0.13,
                  gen.height() * 0.13);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(gen.left() + gen.width() * 0.3, gen.bottom() - gen.height() * 0.2), 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(gen.left() + gen.width() * 0.5, gen.bottom() - gen.height() * 0.2), 4, 4);
    // Oscilloscope at the right.
    QRectF osc(r.left() + w * 0.52, r.top() + h * 0.05, w * 0.46, h * 0.82);
    p.setBrush(QColor(180, 185, 195));
    p.drawRoundedRect(osc, 6, 6);
    QRectF pantalla(osc.left() + osc.width() * 0.08, osc.top() + osc.height() * 0.08, osc.width() * 0.6,
                    osc.height() * 0.6);
    // The oscilloscope screen is drawn by pintarOsciloscopio into this rectangle, with its own
    // background; its save and restore keep this function's painter state.
    pintarOsciloscopio(p, pantalla, Traza::Limpia);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(60, 60, 60));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(osc.left() + osc.width() * 0.84, osc.top() + osc.height() * (0.2 + 0.22 * i)),
                      osc.width() * 0.06, osc.width() * 0.06);
    // Probe leads between them.
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    // The lead starts at the generator's red terminal and sags to the bottom of r before rising to
    // the oscilloscope.
    cable.moveTo(gen.left() + gen.width() * 0.3, gen.bottom() - gen.height() * 0.2);
    cable.cubicTo(QPointF(gen.center().x(), r.bottom()), QPointF(osc.left() - w * 0.05, r.bottom()),
                  QPointF(osc.left() + osc.width() * 0.3, osc.bottom()));
    p.drawPath(cable);
    // A small transistor between the instruments.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(30, 30, 30));
    const QPointF c(r.left() + w * 0.44, r.top() + h * 0.3);
    QPainterPath cuerpo;
    // The transistor body has straight sides and a flat bottom; arcTo from 180 sweeping -180
    // degrees runs clockwise over the top, making a rounded back.
    cuerpo.moveTo(c + QPointF(-w * 0.035, h * 0.06));
    cuerpo.lineTo(c + QPointF(-w * 0.035, -h * 0.02));
    cuerpo.arcTo(QRectF(c.x() - w * 0.035, c.y() - h * 0.08, w * 0.07, h * 0.12), 180, -180);
    cuerpo.lineTo(c + QPointF(w * 0.035, h * 0.06));
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    p.setPen(QPen(QColor(150, 150, 150), 2));
    // Three leads at -2%, 0 and +2% of the width hang below the body.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(i * w * 0.02, h * 0.06), c + QPointF(i * w * 0.02, h * 0.16));
    p.restore();
}

// ---------------------------------------------------------------- pin-outs

namespace {

// Changes the size and weight of the painter's current font, so later text keeps them until it is
// set again.
void textoCentrado(QPainter& p, const QRectF& r, const QString& s, int pixeles, bool negrita = false) {
    QFont f = p.font();
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, s);
}

// The three leads leave the body, open out and carry their number and name.
void patasAbiertas(QPainter& p, const QRectF& r, const QRectF& cuerpo, const QStringList& patas, double grosor) {
    const double w = r.width(), h = r.height();
    // Label size follows the smaller of 8.5% of the height and 13% of the width, never under 8
    // pixels.
    const double pixeles = std::max(8.0, std::min(h * 0.085, w * 0.13));
    p.setPen(QPen(QColor(120, 120, 120), grosor));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Leads leave the body at 20%, 50% and 80% of its width and end at 1/6, 3/6 and 5/6 of r,
        // so they fan out to evenly spaced label columns.
        const double x0 = cuerpo.left() + cuerpo.width() * (0.2 + 0.3 * i);
        const double x1 = r.left() + w * (1 + 2 * i) / 6.0;
        // The bend sits 40% of the way from the body's bottom down to 70% of r's height.
        const double codo = cuerpo.bottom() + (h * 0.7 - (cuerpo.bottom() - r.top())) * 0.4;
        p.drawPolyline(QPolygonF() << QPointF(x0, cuerpo.bottom()) << QPointF(x0, codo)
                                   << QPointF(x1, r.top() + h * 0.66) << QPointF(x1, r.top() + h * 0.72));
    }
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        const double x1 = r.left() + w * (1 + 2 * i) / 6.0;
        // Each label column is a third of r wide, centred on its lead; the number goes above the
        // name.
        textoCentrado(p, QRectF(x1 - w / 6, r.top() + h * 0.73, w / 3, h * 0.12), QString::number(i + 1),
                      int(pixeles));
        // patas.value gives an empty name when fewer than three names are listed.
        textoCentrado(p, QRectF(x1 - w / 6, r.top() + h * 0.85, w / 3, h * 0.14), patas.value(i), int(pixeles),
                      true);
    }
}

// A TO-92 package seen from the front (flat face), its three leads numbered
// and named.
void to92(QPainter& p, const QRectF& r, const QStringList& patas) {
    const double w = r.width(), h = r.height();
    // The body takes the middle 40% of the width and the top 45% of the height; the rest holds the
    // leads and labels.
    QRectF cuerpo(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.45);
    QPainterPath c;
    c.moveTo(cuerpo.bottomLeft());
    c.lineTo(cuerpo.left(), cuerpo.top() + cuerpo.height() * 0.35);
    // The arc's ellipse is 70% of the body's height, so the rounded back meets the straight sides
    // at 35%.
    c.arcTo(QRectF(cuerpo.left(), cuerpo.top(), cuerpo.width(), cuerpo.height() * 0.7), 180, -180);
    c.lineTo(cuerpo.bottomRight());
    c.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(35, 35, 35));
    p.drawPath(c);
    patasAbiertas(p, r, cuerpo, patas, 2);
}

// A TO-220 (or the larger TO-218) package seen from the front, with its
// metal tab and hole above the body.
void to220(QPainter& p, const QRectF& r, const QStringList& patas, bool grande) {
    const double w = r.width(), h = r.height();
    // The TO-218 is drawn wider, 56% of r against 46%.
    const double ancho = w * (grande ? 0.56 : 0.46);
    QRectF aleta(r.center().x() - ancho / 2, r.top(), ancho, h * 0.22);
    QRectF cuerpo(aleta.left(), aleta.bottom(), ancho, h * 0.32);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(aleta);
    p.setBrush(Qt::white);
    // The hole's radius is a quarter of the tab height.
    p.drawEllipse(QPointF(aleta.center().x(), aleta.center().y()), aleta.height() * 0.25, aleta.height() * 0.25);
    p.setBrush(QColor(35, 35, 35));
    p.drawRect(cuerpo);
    patasAbiertas(p, r, cuerpo, patas, 2.5);
}

struct Tarjeta {
    QString titulo;    // part designations
    QString paquete;   // package
    QStringList patas;
    int tipo;          // 0 TO-92, 1 TO-220, 2 TO-218
    QString nota;
};

void pintarTarjetas(QPainter& p, const QRectF& r, const QString& encabezado, const std::vector<Tarjeta>& tarjetas,
                    int columnas) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(250, 250, 245));
    p.setPen(QColor(0, 0, 110));
    const double cabeza = r.height() * 0.07;
    textoCentrado(p, QRectF(r.left(), r.top(), r.width(), cabeza), encabezado, int(cabeza * 0.5), true);
    // Rows round up: 8 cards in 4 columns make 2 rows, and 7 cards also make 2.
    const int filas = int((tarjetas.size() + columnas - 1) / columnas);
    const double cw = r.width() / columnas, ch = (r.height() - cabeza) / filas;
    for (size_t i = 0; i < tarjetas.size(); ++i) {
        const auto& t = tarjetas[i];
        // Cards fill row by row: index 5 with 4 columns lands in column 1 of row 1.
        const QRectF celda(r.left() + cw * (i % columnas), r.top() + cabeza + ch * (i / columnas), cw, ch);
        const QRectF marco = celda.adjusted(6, 6, -6, -6);
        p.setPen(QPen(QColor(150, 150, 170), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(marco, 6, 6);
        p.setPen(QColor(0, 0, 110));
        textoCentrado(p, QRectF(marco.left() + 4, marco.top() + 2, marco.width() - 8, marco.height() * 0.2), t.titulo,
                      int(std::max(9.0, std::min(marco.height() * 0.065, marco.width() * 0.095))), true);
        p.setPen(QColor(90, 90, 90));
        textoCentrado(p, QRectF(marco.left() + 4, marco.top() + marco.height() * 0.2, marco.width() - 8, marco.height() * 0.08),
                      t.paquete + (t.nota.isEmpty() ? QString() : QStringLiteral("  ") + t.nota),
                      int(std::max(8.0, std::min(marco.height() * 0.05, marco.width() * 0.075))));
        const QRectF dibujo(marco.left() + marco.width() * 0.1, marco.top() + marco.height() * 0.3, marco.width() * 0.8,
                            marco.height() * 0.68);
        // tipo 0 draws a TO-92; any other value draws a TO-220 outline, and 2 makes its body the
        // larger TO-218 width.
        if (t.tipo == 0) to92(p, dibujo, t.patas);
        else to220(p, dibujo, t.patas, t.tipo == 2);
    }
    p.restore();
}

} // namespace

void pintarBajaPotencia(QPainter& p, const QRectF& r) {
    // Names are given in lead order 1 to 3; the BC639 card lists its own order.
    const QStringList cbe = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("E")};
    pintarTarjetas(p, r, QStringLiteral("TO-92"),
                   {
                       {QStringLiteral("BC546  BC546B"), QStringLiteral("TO-92 NPN"), cbe, 0, {}},
                       {QStringLiteral("BC547A  BC547B  BC547C"), QStringLiteral("TO-92 NPN"), cbe, 0, {}},
                       {QStringLiteral("BC548B  BC548C"), QStringLiteral("TO-92 NPN"), cbe, 0, {}},
                       {QStringLiteral("BC337"), QStringLiteral("TO-92 NPN"), cbe, 0, {}},
                       {QStringLiteral("BC557"), QStringLiteral("TO-92 PNP"), cbe, 0, {}},
                       {QStringLiteral("BC327"), QStringLiteral("TO-92 PNP"), cbe, 0, {}},
                       {QStringLiteral("BC517"), QStringLiteral("TO-92 NPN Darlington"), cbe, 0, {}},
                       {QStringLiteral("BC639"), QStringLiteral("TO-92 NPN"),
                        {QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("B")}, 0, {}},
                   },
                   4);
}

void pintarAltaPotencia(QPainter& p, const QRectF& r) {
    const QStringList bce = {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E")};
    // This note goes after the package name on the three regulator cards only.
    const QString aleta = QStringLiteral("(aleta = 2)");
    pintarTarjetas(p, r, QStringLiteral("TO-220  /  TO-218"),
                   {
                       {QStringLiteral("LM 317 T"), QStringLiteral("TO-220"),
                        {QStringLiteral("Adj"), QStringLiteral("Out"), QStringLiteral("In")}, 1, aleta},
                       {QStringLiteral("LM 78XX"), QStringLiteral("TO-220"),
                        {QStringLiteral("In"), QStringLiteral("Gnd"), QStringLiteral("Out")}, 1, aleta},
                       {QStringLiteral("LM 79XX"), QStringLiteral("TO-220"),
                        {QStringLiteral("Gnd"), QStringLiteral("In"), QStringLiteral("Out")}, 1, aleta},
                       {QStringLiteral("TIP120  TIP121  TIP122"), QStringLiteral("TO-220 NPN Darlington"), bce, 1, {}},
                       {QStringLiteral("TIP125  TIP126  TIP127"), QStringLiteral("TO-220 PNP Darlington"), bce, 1, {}},
                       {QStringLiteral("TIP140  TIP141  TIP142"), QStringLiteral("TO-218 NPN Darlington"), bce, 2, {}},
                       {QStringLiteral("TIP145  TIP146  TIP147"), QStringLiteral("TO-218 PNP Darlington"), bce, 2, {}},
                   },
                   4);
}

} // namespace ventanas
