/*
 * Renders the program's icons and splash picture at run time. A tile's flat colour comes from
 * colorDe, its glyph from glifo on a 12 x 12 Lienzo sheet wrapped in a Dibujo by dibujoIcono, and
 * pintarIcono combines the two inside a centred square. pixmapIcono and iconoVentana build on
 * pintarIcono, so every icon size passes through the same path: pintarIcono, then colorDe and
 * dibujoIcono, then glifo. pintarPortada paints the side panel's splash independently, reusing the
 * common-emitter Dibujo as a translucent backdrop.
 */
#include "schematic/iconos.h"

#include "schematic/circuitos.h"
#include "schematic/lienzo.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace esquema {

namespace {

using P = QPointF;

// Tile colour by circuit family.
QColor colorDe(Icono i) {
    // Every enumerator has a case here, so the gray fallback after the switch is reached only when
    // an Icono holds a value outside the listed ones.
    switch (i) {
    case Icono::DiferencialSimple:
    case Icono::DiferencialCompuesto:
    case Icono::FuenteCorriente: return QColor(40, 110, 170);   // differential family: blue
    case Icono::BaseComun:
    case Icono::InversorFase:
    case Icono::ColectorComun: return QColor(40, 140, 100);     // small-signal stages: green
    case Icono::ClaseADarlington:
    case Icono::ClaseA:
    case Icono::ClaseB:
    case Icono::ClaseBDarlington: return QColor(175, 80, 40);   // power stages: rust
    case Icono::EmisorComun:
    case Icono::RealimentacionTension: return QColor(120, 70, 160); // common emitter: violet
    case Icono::Importar: return QColor(90, 90, 90);
    case Icono::Editor: return QColor(200, 160, 40);
    case Icono::Programa:
    case Icono::Galeria: return QColor(20, 40, 110);
    case Icono::Electrolitico: return QColor(250, 250, 250);
    }
    return Qt::gray;
}

// The glyph of an icon on a 12 x 12 sheet, in thick lines.
void glifo(Lienzo& l, Icono i) {
    // Coordinates are in sheet units on the 12 x 12 square; dibujoIcono adds a half-unit margin
    // around it. Most glyphs use Lienzo's schematic symbols, whose returned pins are wired to.
    switch (i) {
    case Icono::DiferencialSimple: {
        auto a = l.npn(P(0.5, 5), {});
        auto b = l.npn(P(11.5, 5), {}, Espejo);
        l.cable({a.emisor, P(3.5, 9.5), P(8.5, 9.5), b.emisor});
        l.cable({P(6, 9.5), P(6, 11.5)});
        l.nodo(P(6, 9.5));
        break;
    }
    case Icono::DiferencialCompuesto: {
        auto a = l.npn(P(0.5, 4), {});
        auto b = l.npn(P(11.5, 4), {}, Espejo);
        l.cable({a.emisor, P(3.5, 8), P(8.5, 8), b.emisor});
        l.corriente(P(6, 8), P(6, 11.8));
        l.nodo(P(6, 8));
        break;
    }
    case Icono::BaseComun: {
        auto q = l.npn(P(3, 5.5), {});
        l.cable({P(3, 5.5), P(3, 8.5)});
        l.masa(P(3, 8.5));
        l.cable({q.colector, P(6, 1)});
        l.cable({q.emisor, P(6, 10), P(10, 10)});
        break;
    }
    case Icono::FuenteCorriente:
        l.corriente(P(6, 0.5), P(6, 11.5));
        break;
    case Icono::InversorFase: {
        auto q = l.npn(P(1.5, 6), {});
        l.cable({q.colector, P(4.5, 1.5)});
        l.cable({P(4.5, 2.5), P(10, 2.5)});
        l.cable({q.emisor, P(4.5, 10.5)});
        l.cable({P(4.5, 9.5), P(10, 9.5)});
        l.nodo(P(4.5, 2.5));
        l.nodo(P(4.5, 9.5));
        l.nodo(P(10, 2.5));
        l.nodo(P(10, 9.5));
        break;
    }
    case Icono::ColectorComun: {
        auto q = l.npn(P(1.5, 4.5), {});
        l.cable({q.colector, P(4.5, 0.5)});
        l.cable({q.emisor, P(4.5, 8.5)});
        l.resistor(P(4.5, 8.5), P(4.5, 12));
        l.cable({P(4.5, 8.5), P(10.5, 8.5)});
        l.nodo(P(4.5, 8.5));
        l.nodo(P(10.5, 8.5));
        break;
    }
    case Icono::ClaseADarlington: {
        auto a = l.npn(P(0, 3.5), {});
        auto b = l.npn(P(3, 7.5), {});
        l.cable({a.emisor, b.base});
        l.cable({b.emisor, P(6, 11.5), P(8, 11.5)});
        l.altavoz(P(8, 9.5), {});
        break;
    }
    case Icono::ClaseA: {
        auto q = l.npn(P(0.5, 5), {});
        l.cable({q.colector, P(3.5, 0.5)});
        l.cable({q.emisor, P(3.5, 9), P(7, 9)});
        l.altavoz(P(7, 7), {});
        break;
    }
    case Icono::ClaseB:
    case Icono::ClaseBDarlington: {
        auto a = l.npn(P(1, 3), {});
        l.pnp(P(1, 9), {}, Invertido);
        l.cable({a.emisor, P(7.5, 6)});
        l.nodo(a.emisor);
        l.altavoz(P(7.5, 5), {});
        // The Darlington variant is the class B glyph plus two dots just left of the transistors'
        // bases at y 3 and y 9.
        if (i == Icono::ClaseBDarlington) {
            l.nodo(P(0.4, 3));
            l.nodo(P(0.4, 9));
        }
        break;
    }
    case Icono::EmisorComun: {
        auto q = l.npn(P(1.5, 5), {});
        l.cable({q.colector, P(4.5, 0.5)});
        l.resistor(q.emisor, P(4.5, 11.5));
        l.cable({P(4.5, 1.5), P(10, 1.5)});
        l.nodo(P(4.5, 1.5));
        break;
    }
    case Icono::RealimentacionTension: {
        auto q = l.npn(P(2.5, 6.5), {});
        l.cable({q.colector, P(5.5, 2)});
        l.resistor(P(5.5, 2), P(1, 2));
        l.cable({P(1, 2), P(1, 6.5), q.base});
        l.cable({q.emisor, P(5.5, 11.5)});
        break;
    }
    case Icono::Importar: {
        // Shapes that are not schematic symbols are drawn with the Lienzo's painter directly. The
        // pen width is taken from l.grosor() so it matches the thickness dibujoIcono chose.
        QPainter& p = l.painter();
        p.setPen(QPen(Qt::white, l.grosor(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRect(QRectF(4, 5, 7, 6));
        p.drawLine(P(0.5, 2), P(7, 8));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << P(7.8, 8.8) << P(4.2, 8.2) << P(7.2, 5.2));
        break;
    }
    case Icono::Editor: {
        QPainter& p = l.painter();
        p.setPen(QPen(Qt::white, l.grosor() * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRect(QRectF(2, 0.5, 8, 11));
        for (double y : {3.0, 5.0, 7.0, 9.0}) p.drawLine(P(3.5, y), P(8.5, y));
        break;
    }
    case Icono::Programa: {
        auto q = l.npn(P(2, 6), {});
        l.cable({q.colector, P(5, 1)});
        l.cable({q.emisor, P(5, 11)});
        l.cable({P(5, 3), P(9, 3)});
        l.nodo(P(5, 3));
        l.texto(P(9.5, 8), QStringLiteral("V"), Qt::AlignHCenter | Qt::AlignVCenter, 1.0);
        break;
    }
    case Icono::Galeria: {
        QPainter& p = l.painter();
        p.setPen(QPen(Qt::white, l.grosor() * 0.7));
        p.setBrush(QColor(255, 255, 255, 50));
        for (double x : {1.0, 6.5})
            for (double y : {1.0, 6.5}) p.drawRect(QRectF(x, y, 4.5, 4.5));
        auto q = l.npn(P(1.6, 3.25), {});
        Q_UNUSED(q);
        break;
    }
    case Icono::Electrolitico:
        l.cable({P(6, 3.6), P(6, 5.6)});
        l.electrolitico(P(6, 5.6), P(6, 6.4));
        l.cable({P(6, 6.4), P(6, 8.4)});
        break;
    }
}

} // namespace

// Indices 0..11 cast straight onto the first twelve enumerators, so the enum's order must match
// the strip. 13 is the launcher, and any other value, 12 included, falls back to Editor.
Icono iconoDeBoton(int indice) {
    if (indice == 13) return Icono::Importar;
    if (indice < 0 || indice > 11) return Icono::Editor;
    return static_cast<Icono>(indice);
}

void pintarIcono(QPainter& p, Icono i, const QRectF& r) {
    // The icon is always a square of the shorter side, centred. For a 60 x 40 rect, lado is 40 and
    // the square spans x from centre - 20 to centre + 20.
    const double lado = std::min(r.width(), r.height());
    const QRectF cuadro(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    // save/restore hands the caller's painter back with its pen, brush and render hints unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor base = colorDe(i);
    const bool claro = i == Icono::Electrolitico;
    // The electrolytic symbol gets no tile and is painted straight onto whatever lies under it,
    // which is why its ink is dark.
    if (!claro) {
        QLinearGradient g(cuadro.topLeft(), cuadro.bottomRight());
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(1, base.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The half-pixel inset keeps the antialiased edge inside the square, and the corner radius
        // is 16% of the side.
        p.drawRoundedRect(cuadro.adjusted(0.5, 0.5, -0.5, -0.5), lado * 0.16, lado * 0.16);
    }
    // The glyph is inset 8% on every side, leaving the tile's rim clear.
    pintar(p, dibujoIcono(i, lado), cuadro.adjusted(lado * 0.08, lado * 0.08, -lado * 0.08, -lado * 0.08));
    p.restore();
}

Dibujo dibujoIcono(Icono i, double lado) {
    // The glyph on a 12 x 12 sheet with a small margin; thicker lines at small sizes.
    const bool claro = i == Icono::Electrolitico;
    // A 13 x 13 sheet with origin -0.5 leaves half a unit of margin around the 12 x 12 glyph.
    // Lines are 0.75 thick below 40 px and 0.45 at 40 px or more, so a 16 px icon gets the heavier
    // stroke.
    Dibujo d{QSizeF(13, 13), [i, lado, claro](Lienzo& l) {
        l.setColor(claro ? QColor(20, 20, 20) : Qt::white);
        l.setColorTexto(claro ? QColor(20, 20, 20) : Qt::white);
        l.setGrosor(claro ? 0.22 : (lado < 40 ? 0.75 : 0.45));
        l.setTamanoTexto(6);
        glifo(l, i);
    }, QPointF(-0.5, -0.5)};
    // The capacitor glyph spans x 6 and y 3.6 to 8.4. A 5 x 5 sheet from (3.5, 3.5) covers 3.5 to
    // 8.5, so the symbol fills the icon.
    if (claro) {
        // The capacitor symbol alone, large.
        d.tamano = QSizeF(5, 5);
        d.origen = QPointF(3.5, 3.5);
    }
    return d;
}

QPixmap pixmapIcono(Icono i, int lado) {
    QPixmap px(lado, lado);
    // The transparent fill lets the tile's rounded corners show whatever lies behind the icon.
    px.fill(Qt::transparent);
    QPainter p(&px);
    pintarIcono(p, i, QRectF(0, 0, lado, lado));
    // The painter is ended before the pixmap is returned, so all painting on it has finished.
    p.end();
    return px;
}

QIcon iconoVentana(Icono i) {
    QIcon ic;
    // Each size is rendered separately rather than scaled. The 16, 24 and 32 px images therefore
    // get the heavier lines, and 48 and 64 px the thinner ones.
    for (int lado : {16, 24, 32, 48, 64}) ic.addPixmap(pixmapIcono(i, lado));
    return ic;
}

void pintarPortada(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Deep blue with a light source at the upper left.
    QRadialGradient g(r.topLeft() + QPointF(r.width() * 0.25, r.height() * 0.2), std::max(r.width(), r.height()));
    g.setColorAt(0, QColor(34, 52, 130));
    g.setColorAt(0.6, QColor(14, 22, 70));
    g.setColorAt(1, QColor(6, 10, 36));
    p.fillRect(r, g);
    // A faint drawing grid.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // The lines come every 24 px with alpha 14, barely visible over the blue.
    const double paso = 24;
    for (double x = r.left(); x < r.right(); x += paso) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top(); y < r.bottom(); y += paso) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // A ghost of the common-emitter stage at the right.
    const Dibujo etapa = emisorComun();
    // The lambda captures etapa by reference, which stays valid because pintar runs before etapa
    // leaves scope. The translucent colours are set before the stage's own drawing runs.
    Dibujo fantasma{etapa.tamano, [&etapa](Lienzo& l) {
        l.setColor(QColor(160, 190, 255, 60));
        l.setColorTexto(QColor(160, 190, 255, 70));
        etapa.dibujar(l);
    }, etapa.origen};
    // The ghost's box is 80% of the height tall and 1.3 times that wide. For a 500 x 300 rect,
    // alto is 240, and the box starts 336 px left of the right edge, 312 px wide, ending 24 px
    // short of it.
    const double alto = r.height() * 0.8;
    pintar(p, fantasma, QRectF(r.right() - alto * 1.4, r.top() + r.height() * 0.12, alto * 1.3, alto),
           Qt::AlignRight | Qt::AlignVCenter);
    // The program's title at the lower right.
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setItalic(true);
    // The title's size is 7% of the height but never under 12 px; a 300 px tall panel gives 21 px.
    f.setPixelSize(std::max(12, static_cast<int>(r.height() * 0.07)));
    p.setFont(f);
    p.setPen(QColor(200, 215, 255, 150));
    // The title is kept 3% of the width in from the right edge and 3% of the height up from the
    // bottom.
    p.drawText(r.adjusted(0, 0, -r.width() * 0.03, -r.height() * 0.03), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Velmora"));
    p.restore();
}

} // namespace esquema
