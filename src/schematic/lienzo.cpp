/*
 * Draws schematic symbols with a QPainter in grid units and keeps a record of every piece it
 * draws: its type, label, rectangles, pins and core path, plus the wires and junction dots. Each
 * symbol method paints first, then anotar pushes a Pieza and conectar fills in that same last
 * Pieza's pins and core, so the two calls must stay in that order. A Dibujo pairs a drawing
 * function with its measured size and origin: medir runs the function on a scratch image to find
 * its bounds, and ajuste and pintar scale it into a target rectangle. revisarConexiones replays
 * the record to report loose pins and wires, missing or needless junction dots and wires crossing
 * symbol bodies. Colocacion turns grid coordinates into twips.
 */
#include "schematic/lienzo.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace esquema {

namespace {

constexpr double kPixelesFuente = 100;  // texts are laid out at this size and scaled down
constexpr double kSeparacion = 0.35;    // gap between a body and its label

// Each call builds a new font at kPixelesFuente pixels; the style hint lets Qt fall back to a
// sans-serif family when the named one is not installed.
QFont fuenteBase() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(kPixelesFuente));
    return f;
}

// Linear interpolation: t = 0 gives a, t = 1 gives b, 0.5 the midpoint.
QPointF unir(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A resistor's body: a zig-zag of six half-waves along the local x axis.
QPolygonF zigzag(double l) {
    // With l = 3 the peaks fall at x = -1.25, -0.75, ..., 1.25, alternating y = -0.55 and +0.55,
    // between end points at x = -1.5 and 1.5; the 1.1 total height fits the 1.2 body width the
    // resistor passes.
    QPolygonF z;
    const int n = 6;
    z << QPointF(-l / 2, 0);
    for (int i = 0; i < n; ++i) z << QPointF(-l / 2 + l * (i + 0.5) / n, (i % 2 == 0) ? -0.55 : 0.55);
    z << QPointF(l / 2, 0);
    return z;
}

} // namespace

Lienzo::Lienzo(QPainter& p) : p_(p) {
    // These hints are set on the caller's painter and stay on it after this Lienzo is gone.
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void Lienzo::setColor(const QColor& c) { color_ = c; }
void Lienzo::setColorTexto(const QColor& c) { colorTexto_ = c; }

// Built fresh from the current colour and grosor_ on each call, so a setColor takes effect on the
// next symbol drawn; round caps and joins make wire ends and bends meet without notches.
QPen Lienzo::lapiz() const {
    QPen pen(color_, grosor_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Writes into piezas_.back(), so it must follow the anotar of the same symbol; calling it before
// any piece is recorded is undefined for std::vector.
void Lienzo::conectar(std::vector<QPointF> pines, const QPainterPath& nucleo) {
    piezas_.back().pines = std::move(pines);
    piezas_.back().nucleo = nucleo;
}

void Lienzo::anotar(const QString& tipo, const QString& etiqueta, const QRectF& cuerpo, const QRectF& rotulo) {
    // With no label rectangle the body alone is used; with a null body (free text) the label
    // alone; otherwise their union. Pins and core start empty until conectar fills them.
    const QRectF todo = rotulo.isEmpty() ? cuerpo : (cuerpo.isNull() ? rotulo : cuerpo.united(rotulo));
    piezas_.push_back(Pieza{tipo, etiqueta, todo, cuerpo, rotulo, {}, {}});
}

QRectF Lienzo::rotular(QPointF p, const QString& s, Qt::Alignment alineacion) {
    // A symbol's label: drawn like a free text but recorded with its symbol.
    const QRectF r = texto(p, s, alineacion);
    // texto recorded the string as a free "TXT" piece; removing it leaves the caller to include
    // the returned rectangle in its own symbol's record. An empty string is returned early by
    // texto without recording, so nothing is popped then.
    if (!s.isEmpty()) piezas_.pop_back();
    return r;
}

void Lienzo::nombrar(const QString& nombre) {
    // Renames the most recent piece; does nothing when none is recorded yet.
    if (!piezas_.empty()) piezas_.back().etiqueta = nombre;
}

// Linear search returning the first match, so with repeated labels only the earliest is found. The
// pointer goes into piezas_ and is invalidated by any later push_back.
const Pieza* Lienzo::pieza(const QString& etiqueta) const {
    for (const auto& pz : piezas_)
        if (pz.etiqueta == etiqueta) return &pz;
    return nullptr;
}

QRectF Lienzo::limites() const {
    QRectF r;
    // A null rectangle stands for nothing seen yet, so the first piece's bounds are taken as they
    // are; with no pieces the result stays null, which medir replaces.
    for (const auto& pz : piezas_) r = r.isNull() ? pz.limites : r.united(pz.limites);
    return r;
}

// ---- wires and text -------------------------------------------------------

void Lienzo::cable(std::initializer_list<QPointF> puntos) { cable(std::vector<QPointF>(puntos)); }

void Lienzo::cable(const std::vector<QPointF>& puntos) {
    // A wire of fewer than two points is neither drawn nor recorded.
    if (puntos.size() < 2) return;
    p_.save();
    p_.setPen(lapiz());
    p_.setBrush(Qt::NoBrush);
    QPolygonF poli;
    for (const auto& q : puntos) poli << q;
    p_.drawPolyline(poli);
    p_.restore();
    // Each segment becomes its own "W" piece, padded by half the pen width; with grosor_ at 0.2, a
    // segment (0,0)-(4,0) records (-0.1,-0.1) to (4.1,0.1). The whole polyline also goes to
    // trazos_ for the connection check.
    const double m = grosor_ / 2;
    for (size_t i = 1; i < puntos.size(); ++i)
        anotar(QStringLiteral("W"), {}, QRectF(puntos[i - 1], puntos[i]).normalized().adjusted(-m, -m, m, m));
    trazos_.push_back(puntos);
}

void Lienzo::nodo(QPointF p) {
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(color_);
    p_.drawEllipse(p, 0.28, 0.28);
    p_.restore();
    // The recorded square matches the dot's 0.28 radius; nodos_ is what revisarConexiones uses to
    // decide where a junction is marked.
    anotar(QStringLiteral("N"), {}, QRectF(p.x() - 0.28, p.y() - 0.28, 0.56, 0.56));
    nodos_.push_back(p);
}

QRectF Lienzo::texto(QPointF p, const QString& s, Qt::Alignment alineacion, double escala) {
    // An empty string draws nothing and records nothing, returning a zero-size rectangle at the
    // anchor.
    if (s.isEmpty()) return QRectF(p, QSizeF(0, 0));
    const QFont f = fuenteBase();
    const QFontMetricsF fm(f);
    const QStringList lineas = s.split(QLatin1Char('\n'));
    double ancho = 0;
    for (const auto& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
    // Height is one font line per '\n'-separated line; width is the widest line.
    const double alto = fm.height() * lineas.size();
    // Size in grid units.
    const double k = tamTexto_ * escala / fm.height();
    const double w = ancho * k;
    const double h = alto * k;
    double x = p.x();
    double y = p.y();
    // p is the anchor named by the alignment: with AlignHCenter it is the middle of the text, with
    // AlignRight its right edge, otherwise its left edge; vertically likewise.
    if (alineacion & Qt::AlignHCenter) x -= w / 2;
    else if (alineacion & Qt::AlignRight) x -= w;
    if (alineacion & Qt::AlignVCenter) y -= h / 2;
    else if (alineacion & Qt::AlignBottom) y -= h;
    const QRectF r(x, y, w, h);
    p_.save();
    p_.translate(x, y);
    p_.scale(k, k);
    p_.setFont(f);
    p_.setPen(colorTexto_);
    // The block's own alignment also aligns each line inside it, so centred multi-line text has
    // every line centred.
    int flags = Qt::AlignTop;
    if (alineacion & Qt::AlignHCenter) flags |= Qt::AlignHCenter;
    else if (alineacion & Qt::AlignRight) flags |= Qt::AlignRight;
    else flags |= Qt::AlignLeft;
    p_.drawText(QRectF(0, 0, ancho + 1, alto + 1), flags, s);
    p_.restore();
    anotar(QStringLiteral("TXT"), s, QRectF(), r);
    return r;
}

QRectF Lienzo::etiquetaJunto(const QRectF& cuerpo, const QString& etiqueta, Lado lado, bool vertical) {
    if (etiqueta.isEmpty()) return {};
    // Auto puts a vertical symbol's label to its right and a horizontal one's above. Sideways
    // labels sit kSeparacion away, labels above or below half that.
    if (lado == Lado::Auto) lado = vertical ? Lado::Derecha : Lado::Arriba;
    switch (lado) {
    case Lado::Derecha:
        return rotular(QPointF(cuerpo.right() + kSeparacion, cuerpo.center().y()), etiqueta,
                       Qt::AlignLeft | Qt::AlignVCenter);
    case Lado::Izquierda:
        return rotular(QPointF(cuerpo.left() - kSeparacion, cuerpo.center().y()), etiqueta,
                       Qt::AlignRight | Qt::AlignVCenter);
    case Lado::Arriba:
        return rotular(QPointF(cuerpo.center().x(), cuerpo.top() - kSeparacion * 0.5), etiqueta,
                       Qt::AlignHCenter | Qt::AlignBottom);
    case Lado::Abajo:
    // Auto has already been replaced above; it is listed so the switch covers every value and
    // falls through to the label below.
    case Lado::Auto:
        break;
    }
    return rotular(QPointF(cuerpo.center().x(), cuerpo.bottom() + kSeparacion * 0.5), etiqueta,
                   Qt::AlignHCenter | Qt::AlignTop);
}

// ---- two-terminal symbols -------------------------------------------------

void Lienzo::dosTerminales(const QString& tipo, QPointF a, QPointF b, double largoCuerpo, const QString& etiqueta,
                           Lado lado, const std::function<void(double largo)>& cuerpo, double anchoCuerpo) {
    const QLineF eje(a, b);
    const double largo = eje.length();
    if (largo <= 0) return;
    // The body never exceeds the distance between the ends. With a = (0,0), b = (10,0) and a body
    // of 3, ini is (3.5,0) and fin (6.5,0), and the leads run from 0 to 3.5 and from 6.5 to 10.
    const double lc = std::min(largoCuerpo, largo);
    const QPointF m = unir(a, b, 0.5);
    const QPointF ini = unir(a, b, 0.5 - lc / (2 * largo));
    const QPointF fin = unir(a, b, 0.5 + lc / (2 * largo));
    p_.save();
    p_.setPen(lapiz());
    p_.setBrush(Qt::NoBrush);
    p_.drawLine(a, ini);
    p_.drawLine(fin, b);
    QTransform local;
    local.translate(m.x(), m.y());
    // QLineF::angle counts degrees counter-clockwise with y up, while painter y grows downward,
    // hence the minus sign: the local x axis then runs from a to b and the body callback draws
    // centred on the origin.
    local.rotate(-eje.angle());
    p_.setTransform(local, true);
    cuerpo(lc);
    p_.restore();
    const QRectF cuerpoLocal(-lc / 2, -anchoCuerpo / 2, lc, anchoCuerpo);
    // The world body rectangle is the bounding box of the rotated local one, so a slanted symbol
    // gets a larger box than its body.
    const QRectF cuerpoMundo = local.mapRect(cuerpoLocal);
    // A symbol counts as vertical only when its height exceeds its width; at exactly 45 degrees it
    // is horizontal.
    const bool vertical = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const QRectF rotulo = etiquetaJunto(cuerpoMundo, etiqueta, lado, vertical);
    const double g = grosor_ / 2;
    anotar(tipo, etiqueta, cuerpoMundo.united(QRectF(a, b).normalized().adjusted(-g, -g, g, g)), rotulo);
    QPainterPath nucleo;
    // The core is the rotated body polygon itself, not its box, so revisarConexiones tests wires
    // against the true slanted outline.
    nucleo.addPolygon(local.map(QPolygonF(cuerpoLocal)));
    nucleo.closeSubpath();
    conectar({a, b}, nucleo);
}

void Lienzo::resistor(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // Width 1.2 covers the zig-zag's peaks at plus and minus 0.55.
    dosTerminales(QStringLiteral("R"), a, b, 3.0, etiqueta, lado, [this](double l) {
        p_.drawPolyline(zigzag(l));
    }, 1.2);
}

void Lienzo::preset(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    dosTerminales(QStringLiteral("P"), a, b, 3.0, etiqueta, lado, [this](double l) {
        p_.drawPolyline(zigzag(l));
        // The adjusting arrow across the body.
        const QPointF desde(-l * 0.38, 1.1);
        const QPointF hasta(l * 0.38, -1.1);
        p_.drawLine(desde, hasta);
        // d points from the tip back along the shaft, so the head's two base corners sit 0.7
        // behind the tip and 0.3 to each side of it.
        const QLineF flecha(hasta, desde);
        const QLineF u = flecha.unitVector();
        const QPointF d(u.dx(), u.dy());
        const QPointF nrm(-d.y(), d.x());
        QPolygonF punta;
        punta << hasta << hasta + d * 0.7 + nrm * 0.3 << hasta + d * 0.7 - nrm * 0.3;
        // The fill stays inside the callback because dosTerminales restores the painter after it.
        p_.setBrush(color_);
        p_.drawPolygon(punta);
    }, 2.4);
}

QPointF Lienzo::potenciometro(QPointF a, QPointF b, const QString& etiqueta, Lado lado, bool otroLado) {
    const QLineF eje(a, b);
    // A zero-length potentiometer draws and records nothing and returns a as the wiper point.
    if (eje.length() <= 0) return a;
    const QLineF u = eje.unitVector();
    QPointF n(-u.dy(), u.dx());
    // The normal is made to point right or down: leads from (0,0) to (10,0) give n = (0,1), wiper
    // below; leads from (0,0) to (0,10) give (-1,0), flipped to (1,0), wiper on the right.
    // otroLado then swaps sides.
    if (n.x() + n.y() < 0) n = -n;
    if (otroLado) n = -n;
    // The label goes on the side away from the wiper.
    if (lado == Lado::Auto) {
        const bool vertical = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
        // In those two cases the label goes Arriba and Izquierda respectively, opposite the wiper.
        lado = vertical ? (n.x() > 0 ? Lado::Izquierda : Lado::Derecha) : (n.y() > 0 ? Lado::Arriba : Lado::Abajo);
    }
    dosTerminales(QStringLiteral("POT"), a, b, 3.0, etiqueta, lado, [this](double l) {
        p_.drawPolyline(zigzag(l));
    }, 1.2);
    const QPointF medio = unir(a, b, 0.5);
    // The wiper's pin lies 2 units from the axis; its arrowhead tip stops 0.65 from the axis, just
    // past the zig-zag's 0.55 peaks, with its base 0.7 farther out.
    const QPointF cursor = medio + n * 2.0;
    const QPointF punta = medio + n * 0.65;
    p_.save();
    p_.setPen(lapiz());
    p_.drawLine(cursor, punta + n * 0.5);
    QPolygonF flecha;
    const QPointF t(-n.y(), n.x());
    flecha << punta << punta + n * 0.7 + t * 0.35 << punta + n * 0.7 - t * 0.35;
    p_.setBrush(color_);
    p_.drawPolygon(flecha);
    p_.restore();
    // dosTerminales just recorded the POT piece, so it is extended in place: the wiper becomes pin
    // 3, and the body and bounds grow to cover the wiper.
    Pieza& pz = piezas_.back();
    pz.pines.push_back(cursor);
    const double g = grosor_ / 2;
    pz.cuerpo = pz.cuerpo.united(QRectF(cursor, punta).normalized().adjusted(-0.4, -0.4, 0.4, 0.4)).adjusted(-g, -g, g, g);
    pz.limites = pz.limites.united(pz.cuerpo);
    return cursor;
}

void Lienzo::capacitor(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // Two plates 0.5 apart and 1.8 tall; the 1.8 body width matches their height.
    dosTerminales(QStringLiteral("C"), a, b, 0.5, etiqueta, lado, [this](double l) {
        p_.drawLine(QPointF(-l / 2, -0.9), QPointF(-l / 2, 0.9));
        p_.drawLine(QPointF(l / 2, -0.9), QPointF(l / 2, 0.9));
    }, 1.8);
}

void Lienzo::electrolitico(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // Local x runs from a to b, so the straight positive plate and its plus sign are on the a
    // side: a is the positive terminal.
    dosTerminales(QStringLiteral("CE"), a, b, 0.6, etiqueta, lado, [this](double l) {
        // Positive plate straight, negative plate curved.
        p_.drawLine(QPointF(-l / 2, -0.9), QPointF(-l / 2, 0.9));
        QPainterPath arco;
        arco.moveTo(l / 2 + 0.35, -0.9);
        // The curved plate bulges back toward the positive one, its ends 0.35 beyond l/2.
        arco.quadTo(QPointF(l / 2 - 0.15, 0), QPointF(l / 2 + 0.35, 0.9));
        p_.drawPath(arco);
        // The plus sign beside the positive plate.
        const QPointF c(-l / 2 - 0.55, -0.85);
        QPen fino = lapiz();
        fino.setWidthF(grosor_ * 0.8);
        p_.setPen(fino);
        p_.drawLine(c + QPointF(-0.25, 0), c + QPointF(0.25, 0));
        p_.drawLine(c + QPointF(0, -0.25), c + QPointF(0, 0.25));
    }, 2.2);
}

void Lienzo::diodo(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // The triangle points from a toward b with the bar at the b end, so b is the cathode.
    dosTerminales(QStringLiteral("D"), a, b, 1.2, etiqueta, lado, [this](double l) {
        QPolygonF t;
        t << QPointF(-l / 2, -0.65) << QPointF(l / 2, 0) << QPointF(-l / 2, 0.65);
        p_.setBrush(color_);
        p_.drawPolygon(t);
        p_.drawLine(QPointF(l / 2, -0.65), QPointF(l / 2, 0.65));
    }, 1.3);
}

void Lienzo::corriente(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // The arrow inside the circle points along local x, that is from a toward b.
    dosTerminales(QStringLiteral("I"), a, b, 2.0, etiqueta, lado, [this](double l) {
        const double r = l / 2;
        p_.drawEllipse(QPointF(0, 0), r, r);
        p_.drawLine(QPointF(-r * 0.6, 0), QPointF(r * 0.35, 0));
        QPolygonF punta;
        punta << QPointF(r * 0.65, 0) << QPointF(r * 0.15, -0.3) << QPointF(r * 0.15, 0.3);
        p_.setBrush(color_);
        p_.drawPolygon(punta);
    }, 2.0);
}

void Lienzo::generador(QPointF a, QPointF b, const QString& etiqueta, Lado lado) {
    // The lead angle is captured so the callback can undo the local rotation.
    const double angulo = QLineF(a, b).angle();
    dosTerminales(QStringLiteral("G"), a, b, 4.0, etiqueta, lado, [this, angulo](double l) {
        const double r = l / 2;
        p_.drawEllipse(QPointF(0, 0), r, r);
        // The sine stays level whichever way the leads run.
        p_.rotate(angulo);
        QPainterPath onda;
        // With l = 4, r = 2: the wave is 2.4 wide and 0.9 high, drawn in 24 straight steps over
        // one period, its first half upward since y grows downward.
        const double ancho = r * 1.2, alto = r * 0.45;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            const QPointF q(-ancho / 2 + ancho * t, -alto * std::sin(t * 2 * M_PI));
            if (i == 0) onda.moveTo(q);
            else onda.lineTo(q);
        }
        p_.drawPath(onda);
    }, 4.0);
}

void Lienzo::amperimetro(QPointF a, QPointF b, const QString& etiqueta, Lado lado, double diametro) {
    dosTerminales(QStringLiteral("A"), a, b, diametro, etiqueta, lado, [this](double l) {
        p_.setBrush(Qt::white);
        p_.drawEllipse(QPointF(0, 0), l / 2, l / 2);
    }, diametro);
    // A circle wide enough for its reading carries its "A" under it.
    if (diametro >= 6) {
        const QColor tinta = colorTexto_;
        colorTexto_ = color_;
        rotular(unir(a, b, 0.5) + QPointF(0, diametro * 0.34), QStringLiteral("A"), Qt::AlignCenter);
        colorTexto_ = tinta;
    }
}

QRectF Lienzo::voltimetro(QPointF a, QPointF b, QSizeF visor, const QString& etiqueta, Lado lado) {
    constexpr double kMargen = 0.5;  // display to face, face to case
    constexpr double kMarca = 1.3;   // the face's row under the display, for the "V"
    // Each side holds two margins (case to face, face to display), and the height also holds the
    // "V" row: a 6 by 2 display gives an 8 by 5.3 case centred between a and b.
    const QSizeF caja(visor.width() + 4 * kMargen, visor.height() + 4 * kMargen + kMarca);
    const QPointF m = unir(a, b, 0.5);
    const QRectF cuerpo(m.x() - caja.width() / 2, m.y() - caja.height() / 2, caja.width(), caja.height());
    const QRectF cara = cuerpo.adjusted(kMargen, kMargen, -kMargen, -kMargen);
    const QRectF pantalla(cara.left() + kMargen, cara.top() + kMargen, visor.width(), visor.height());
    // Unlike dosTerminales, 45 degrees counts as vertical here. The leads run straight from a and
    // b to the case's top and bottom (or left and right) edges, and the case is never rotated.
    const bool vertical = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
    p_.save();
    p_.setPen(lapiz());
    if (vertical) {
        p_.drawLine(a, QPointF(a.x(), cuerpo.top()));
        p_.drawLine(QPointF(b.x(), cuerpo.bottom()), b);
    } else {
        p_.drawLine(a, QPointF(cuerpo.left(), a.y()));
        p_.drawLine(QPointF(cuerpo.right(), b.y()), b);
    }
    p_.setBrush(QColor(128, 128, 128));
    p_.drawRoundedRect(cuerpo, 0.5, 0.5);
    QPen fino = lapiz();
    fino.setWidthF(grosor_ * 0.8);
    p_.setPen(fino);
    p_.setBrush(QColor(232, 232, 232));
    p_.drawRect(cara);
    p_.setBrush(Qt::white);
    p_.drawRect(pantalla);
    p_.restore();
    // The "V" under the display: a mark of the symbol, not a label of it.
    const QColor tinta = colorTexto_;
    colorTexto_ = color_;
    rotular(QPointF(cara.center().x(), cara.bottom() - kMarca / 2), QStringLiteral("V"),
            Qt::AlignHCenter | Qt::AlignVCenter);
    colorTexto_ = tinta;
    // Passing vertical = false makes an Auto label go above the case.
    const QRectF rotulo = etiquetaJunto(cuerpo, etiqueta, lado, false);
    const double g = grosor_ / 2;
    anotar(QStringLiteral("VM"), etiqueta, cuerpo.united(QRectF(a, b).normalized().adjusted(-g, -g, g, g)), rotulo);
    QPainterPath nucleo;
    nucleo.addRect(cuerpo);
    conectar({a, b}, nucleo);
    // The display rectangle in grid units is returned so the caller can lay the reading inside it.
    return pantalla;
}

// ---- transistors ----------------------------------------------------------

PinesTransistor Lienzo::transistor(bool esNpn, QPointF base, const QString& etiqueta, unsigned orientacion) {
    // Espejo mirrors the symbol left to right and Invertido top to bottom, both around the base
    // point, so the collector and emitter pins swap sides with them.
    const double sx = (orientacion & Espejo) ? -1.0 : 1.0;
    const double sy = (orientacion & Invertido) ? -1.0 : 1.0;
    auto P = [&](double x, double y) { return QPointF(base.x() + sx * x, base.y() + sy * y); };
    p_.save();
    p_.setPen(lapiz());
    p_.setBrush(Qt::NoBrush);
    // Envelope.
    QPen fino = lapiz();
    fino.setWidthF(grosor_ * 0.8);
    p_.setPen(fino);
    p_.drawEllipse(P(2.1, 0), 1.75, 1.75);
    p_.setPen(lapiz());
    // Base lead and bar.
    p_.drawLine(P(0, 0), P(1.3, 0));
    QPen barra = lapiz();
    barra.setWidthF(grosor_ * 2.2);
    barra.setCapStyle(Qt::FlatCap);
    p_.setPen(barra);
    p_.drawLine(P(1.3, -1.05), P(1.3, 1.05));
    p_.setPen(lapiz());
    // Collector and emitter.
    p_.drawPolyline(QPolygonF() << P(1.3, -0.5) << P(3, -1.5) << P(3, -3));
    p_.drawPolyline(QPolygonF() << P(1.3, 0.5) << P(3, 1.5) << P(3, 3));
    // Emitter arrow: out of the bar for NPN, into it for PNP.
    const QPointF e0 = P(1.3, 0.5);
    const QPointF e1 = P(3, 1.5);
    // NPN: the tip sits 0.9 along the emitter leg, pointing away from the bar; PNP: the tip sits
    // 0.3 along it, pointing back toward the bar.
    const QPointF punta = esNpn ? unir(e0, e1, 0.9) : unir(e0, e1, 0.3);
    const QLineF dir = esNpn ? QLineF(e0, e1).unitVector() : QLineF(e1, e0).unitVector();
    const QPointF d(dir.dx(), dir.dy());
    const QPointF n(-d.y(), d.x());
    QPolygonF flecha;
    flecha << punta << punta - d * 0.75 + n * 0.35 << punta - d * 0.75 - n * 0.35;
    p_.setBrush(color_);
    p_.setPen(fino);
    p_.drawPolygon(flecha);
    p_.restore();

    PinesTransistor pines{base, P(3, -3), P(3, 3)};
    // Bounds span the leads and the envelope, (0,-3) to (3.85,3) before mirroring, padded by a
    // full pen width.
    const QRectF r = QRectF(P(0, -3), P(3.85, 3)).normalized().adjusted(-grosor_, -grosor_, grosor_, grosor_);
    const QRectF t = rotular(P(4.2, 0), etiqueta, (sx > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // For an empty label rotular returns a zero-size rectangle at the label anchor, so it is not
    // passed on and cannot stretch the bounds to that point.
    anotar(QStringLiteral("Q"), etiqueta, r, etiqueta.isEmpty() ? QRectF() : t);
    QPainterPath envoltura;
    envoltura.addEllipse(P(2.1, 0), 1.75, 1.75);
    // The envelope circle is the core, so any wire crossing the circle is flagged, leads included.
    conectar({pines.base, pines.colector, pines.emisor}, envoltura);
    return pines;
}

PinesTransistor Lienzo::npn(QPointF base, const QString& etiqueta, unsigned orientacion) {
    return transistor(true, base, etiqueta, orientacion);
}

PinesTransistor Lienzo::pnp(QPointF base, const QString& etiqueta, unsigned orientacion) {
    return transistor(false, base, etiqueta, orientacion);
}

// ---- ground, supplies, loudspeaker, terminals -----------------------------

void Lienzo::masa(QPointF p) {
    p_.save();
    p_.setPen(lapiz());
    p_.drawLine(p, p + QPointF(0, 0.6));
    p_.drawLine(p + QPointF(-1.0, 0.6), p + QPointF(1.0, 0.6));
    p_.drawLine(p + QPointF(-0.62, 0.95), p + QPointF(0.62, 0.95));
    p_.drawLine(p + QPointF(-0.25, 1.3), p + QPointF(0.25, 1.3));
    p_.restore();
    // The symbol has one pin at p; the core starts 0.5 below it, so a wire ending on the pin from
    // above never enters it.
    anotar(QStringLiteral("GND"), {}, QRectF(p.x() - 1.1, p.y() - 0.1, 2.2, 1.5));
    QPainterPath barras;
    barras.addRect(QRectF(p.x() - 1.0, p.y() + 0.5, 2.0, 0.9));
    conectar({p}, barras);
}

void Lienzo::fuente(QPointF p, const QString& etiqueta, bool arriba) {
    p_.save();
    p_.setPen(lapiz());
    p_.drawLine(p + QPointF(-0.9, 0), p + QPointF(0.9, 0));
    p_.restore();
    const QRectF r(p.x() - 1.0, p.y() - 0.1, 2.0, 0.2);
    const QRectF t = arriba ? rotular(p + QPointF(0, -0.25), etiqueta, Qt::AlignHCenter | Qt::AlignBottom)
                            : rotular(p + QPointF(0, 0.25), etiqueta, Qt::AlignHCenter | Qt::AlignTop);
    anotar(QStringLiteral("V"), etiqueta, r, etiqueta.isEmpty() ? QRectF() : t);
    // A single pin and no core path are passed, so wires may cross the bar without being flagged.
    conectar({p});
}

PinesAltavoz Lienzo::altavoz(QPointF a, const QString& etiqueta, bool espejo) {
    const double sx = espejo ? -1.0 : 1.0;
    // espejo mirrors only x; the two leads stay at a and 2 units below it.
    auto P = [&](double x, double y) { return QPointF(a.x() + sx * x, a.y() + y); };
    p_.save();
    p_.setPen(lapiz());
    p_.setBrush(Qt::NoBrush);
    p_.drawLine(P(0, 0), P(0.8, 0));
    p_.drawLine(P(0, 2), P(0.8, 2));
    p_.drawPolygon(QPolygonF() << P(0.8, -0.4) << P(1.6, -0.4) << P(1.6, 2.4) << P(0.8, 2.4));
    p_.drawPolygon(QPolygonF() << P(1.6, -0.4) << P(2.9, -1.5) << P(2.9, 3.5) << P(1.6, 2.4));
    p_.restore();
    const QRectF r = QRectF(P(0, -1.5), P(3.0, 3.5)).normalized();
    const QRectF t = rotular(P(3.3, 1), etiqueta, (espejo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    anotar(QStringLiteral("LS"), etiqueta, r, etiqueta.isEmpty() ? QRectF() : t);
    QPainterPath cono;
    cono.addRect(QRectF(P(0.8, -1.5), P(2.9, 3.5)).normalized());
    // The core covers the magnet and cone but not the 0.8 leads, so wires reach the pins without
    // being flagged.
    conectar({a, P(0, 2)}, cono);
    return PinesAltavoz{a, P(0, 2)};
}

void Lienzo::terminal(QPointF p, const QString& etiqueta, Lado lado) {
    p_.save();
    QPen pen = lapiz();
    p_.setPen(pen);
    p_.setBrush(Qt::white);
    p_.drawEllipse(p, 0.32, 0.32);
    p_.restore();
    const QRectF r(p.x() - 0.4, p.y() - 0.4, 0.8, 0.8);
    // An Auto label goes to the left of the terminal.
    const QRectF t = etiquetaJunto(r, etiqueta, lado == Lado::Auto ? Lado::Izquierda : lado, false);
    anotar(QStringLiteral("T"), etiqueta, r, t);
    conectar({p});
}

// ---- fitting a drawing into a rectangle -----------------------------------

QTransform ajuste(QSizeF tamano, const QRectF& destino, Qt::Alignment alineacion) {
    QTransform t;
    // A zero or negative size, or an empty target, gives the identity transform.
    if (tamano.width() <= 0 || tamano.height() <= 0 || destino.isEmpty()) return t;
    // The scale is uniform, limited by the tighter side: a 10 by 5 drawing in a 200 by 200 target
    // gets s = 20 and fills 200 by 100. Centred, the 100 units of free height split into 50 above
    // and below; AlignTop or AlignBottom put all of it on one side.
    const double s = std::min(destino.width() / tamano.width(), destino.height() / tamano.height());
    const double libreX = destino.width() - tamano.width() * s;
    const double libreY = destino.height() - tamano.height() * s;
    double dx = destino.left() + libreX / 2;
    double dy = destino.top() + libreY / 2;
    if (alineacion & Qt::AlignLeft) dx = destino.left();
    else if (alineacion & Qt::AlignRight) dx = destino.left() + libreX;
    if (alineacion & Qt::AlignTop) dy = destino.top();
    else if (alineacion & Qt::AlignBottom) dy = destino.top() + libreY;
    t.translate(dx, dy);
    t.scale(s, s);
    return t;
}

QTransform ajuste(const Dibujo& d, const QRectF& destino, Qt::Alignment alineacion) {
    QTransform t = ajuste(d.tamano, destino, alineacion);
    // The origin shift applies before the scaling, so the drawing's top-left (which medir may
    // leave negative) lands on the target's corner.
    t.translate(-d.origen.x(), -d.origen.y());
    return t;
}

Dibujo medir(std::function<void(Lienzo&)> f, double margen, double extraAbajo, double extraArriba) {
    QImage prueba(8, 8, QImage::Format_ARGB32_Premultiplied);
    QRectF r;
    {
        QPainter p(&prueba);
        Lienzo l(p);
        if (f) f(l);
        r = l.limites();
    }
    // A drawing that recorded nothing is given a 1 by 1 size so ajuste still gets a positive size.
    if (r.isNull()) r = QRectF(0, 0, 1, 1);
    // margen pads every side; extraArriba adds to the top only and extraAbajo to the bottom only.
    r.adjust(-margen, -margen - extraArriba, margen, margen + extraAbajo);
    return Dibujo{r.size(), std::move(f), r.topLeft()};
}

QTransform pintar(QPainter& p, const Dibujo& d, const QRectF& destino, Qt::Alignment alineacion) {
    const QTransform t = ajuste(d, destino, alineacion);
    p.save();
    // Composed with the painter's current transform, so a caller may already have moved or scaled
    // it.
    p.setTransform(t, true);
    if (d.dibujar) {
        // A fresh Lienzo per paint: what it records is discarded, and only the returned transform
        // survives for mapping grid points, such as voltimetro's display, to the device.
        Lienzo l(p);
        d.dibujar(l);
    }
    p.restore();
    return t;
}

QImage imagen(const Dibujo& d, QSize tamano, const QColor& fondo) {
    QImage img(tamano, QImage::Format_ARGB32_Premultiplied);
    // Filled first so the transparent parts of the drawing show the background; the drawing is
    // fitted centred into the whole image.
    img.fill(fondo);
    QPainter p(&img);
    pintar(p, d, QRectF(QPointF(0, 0), QSizeF(tamano)));
    p.end();
    return img;
}

// ---- the connection check -------------------------------------------------

namespace {

double distancia(QPointF a, QPointF b) { return QLineF(a, b).length(); }

// Distance from p to the segment ab, and whether its foot lies strictly
// inside the segment (farther than tol from both ends).
bool sobreTramoInterior(QPointF p, QPointF a, QPointF b, double tol) {
    const QPointF d = b - a;
    const double largo2 = QPointF::dotProduct(d, d);
    if (largo2 <= 0) return false;
    // t is the foot's position along ab, 0 at a and 1 at b. For a = (0,0), b = (10,0), tol = 0.1:
    // p = (5,0.05) is on the interior, while p = (0.05,0) is rejected because its foot is within
    // tol of a.
    const double t = QPointF::dotProduct(p - a, d) / largo2;
    const double largo = std::sqrt(largo2);
    // Feet near an end are left out because ends and bends are counted separately, so no point is
    // counted twice.
    if (t * largo <= tol || (1 - t) * largo <= tol) return false;
    return distancia(p, a + d * t) <= tol;
}

QString punto(QPointF p) {
    // Four significant digits keep the messages short.
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 4).arg(p.y(), 0, 'g', 4);
}

QString nombre(const Pieza& pz) {
    return pz.etiqueta.isEmpty() ? pz.tipo : pz.tipo + QLatin1Char(' ') + pz.etiqueta;
}

} // namespace

std::vector<Falta> revisarConexiones(const Lienzo& l, double tol) {
    std::vector<Falta> faltas;
    // Every end: the pins of the symbols and the two ends of every wire.
    struct Extremo {
        QPointF p;
        QString quien;
        bool esPin;
    };
    std::vector<Extremo> extremos;
    for (const auto& pz : l.piezas())
        for (size_t i = 0; i < pz.pines.size(); ++i)
            extremos.push_back({pz.pines[i], QStringLiteral("pin %1 of %2").arg(i + 1).arg(nombre(pz)), true});
    for (const auto& t : l.trazos()) {
        if (t.size() < 2) continue;
        // Both ends share the same description naming the wire by its first and last points.
        extremos.push_back({t.front(), QStringLiteral("wire %1-%2").arg(punto(t.front()), punto(t.back())), false});
        extremos.push_back({t.back(), QStringLiteral("wire %1-%2").arg(punto(t.front()), punto(t.back())), false});
    }
    auto cerca = [tol](QPointF a, QPointF b) { return distancia(a, b) <= tol; };
    auto hayEn = [&](const std::vector<QPointF>& v, QPointF p) {
        return std::any_of(v.begin(), v.end(), [&](QPointF q) { return cerca(p, q); });
    };
    // The branches meeting at p: one per end there, two per wire running
    // through it (in a segment or at a bend).
    auto ramas = [&](QPointF p) {
        int n = 0;
        for (const auto& e : extremos)
            if (cerca(e.p, p)) ++n;
        for (const auto& t : l.trazos()) {
            for (size_t i = 1; i + 1 < t.size(); ++i)
                if (cerca(t[i], p)) n += 2;
            for (size_t i = 1; i < t.size(); ++i)
                if (sobreTramoInterior(p, t[i - 1], t[i], tol)) n += 2;
        }
        return n;
    };
    std::vector<QPointF> sinNodo;  // each place reported once
    for (const auto& e : extremos) {
        const int n = ramas(e.p);
        const bool nodo = hayEn(l.nodos(), e.p);
        // Loose: fewer than two branches, no dot, and not in l.libres(). Every end at such a spot
        // is reported, each with its own description.
        if (n < 2 && !nodo && !hayEn(l.libres(), e.p))
            faltas.push_back({e.esPin ? Falta::Tipo::PinSuelto : Falta::Tipo::CableSuelto, e.p,
                              e.quien + QStringLiteral(" at ") + punto(e.p) + QStringLiteral(" touches nothing")});
        // Three or more branches need a dot; sinNodo keeps one report per spot even when several
        // ends meet there.
        if (n >= 3 && !nodo && !hayEn(sinNodo, e.p)) {
            sinNodo.push_back(e.p);
            faltas.push_back({Falta::Tipo::SinNodo, e.p,
                              QStringLiteral("%1 branches meet at %2 (%3) without a junction dot")
                                  .arg(n)
                                  .arg(punto(e.p), e.quien)});
        }
    }
    for (const QPointF& n : l.nodos()) {
        const int r = ramas(n);
        // A dot joining fewer than three branches, for instance on a plain bend, is reported too.
        if (r < 3)
            faltas.push_back({Falta::Tipo::NodoDeMenos, n,
                              QStringLiteral("the dot at %1 joins %2 branches").arg(punto(n)).arg(r)});
    }
    // Wires through symbols: a thin band along each segment against each
    // symbol's core, shrunk by the tolerance so that a wire may touch it.
    std::vector<std::pair<const Pieza*, QPainterPath>> nucleos;
    for (const auto& pz : l.piezas()) {
        // Pieces with no core (wires, dots, text, supply bars) cannot be crossed.
        if (pz.nucleo.isEmpty()) continue;
        QPainterPathStroker borde;
        borde.setWidth(2 * tol);
        // Subtracting a stroke of width 2 * tol around the outline pulls the core in by tol, so a
        // wire running up to a symbol's edge within the tolerance does not count as crossing it.
        nucleos.emplace_back(&pz, pz.nucleo.subtracted(borde.createStroke(pz.nucleo)));
    }
    for (const auto& t : l.trazos())
        for (size_t i = 1; i < t.size(); ++i) {
            const QLineF s(t[i - 1], t[i]);
            if (s.length() <= 0) continue;
            const QLineF u = s.unitVector();
            const QPointF d(u.dx(), u.dy());
            // The band is 0.02 wide, one hundredth of a unit either side of the segment, so it has
            // an area to intersect with.
            const QPointF nrm(-d.y() * 0.01, d.x() * 0.01);
            QPainterPath banda;
            banda.addPolygon(QPolygonF() << s.p1() + nrm << s.p2() + nrm << s.p2() - nrm << s.p1() - nrm);
            banda.closeSubpath();
            for (const auto& [pz, nucleo] : nucleos)
                if (nucleo.intersects(banda))
                    faltas.push_back({Falta::Tipo::CruzaSimbolo, s.center(),
                                      QStringLiteral("wire %1-%2 runs through %3")
                                          .arg(punto(s.p1()), punto(s.p2()), nombre(*pz))});
        }
    return faltas;
}

std::vector<Pieza> piezas(const Dibujo& d) {
    QImage prueba(8, 8, QImage::Format_ARGB32_Premultiplied);
    // The image is declared before the painter and the painter before the Lienzo, so they are
    // destroyed in reverse order and the painter ends before its image. The record is returned by
    // copy.
    QPainter p(&prueba);
    Lienzo l(p);
    if (d.dibujar) d.dibujar(l);
    return l.piezas();
}

std::vector<Falta> revisarConexiones(const Dibujo& d, double tolerancia) {
    QImage prueba(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&prueba);
    Lienzo l(p);
    if (d.dibujar) d.dibujar(l);
    // Same replay as piezas, then the check on the resulting Lienzo.
    return revisarConexiones(l, tolerancia);
}

QString describir(const std::vector<Falta>& faltas) {
    QStringList lineas;
    for (const auto& f : faltas) lineas << f.detalle;
    // One line per fault in the order found; no faults give an empty string.
    return lineas.join(QLatin1Char('\n'));
}

// ---- a drawing laid on a designer window ----------------------------------

QPoint Colocacion::enTwips(QPointF grid) const {
    // Each coordinate is scaled, rounded to the nearest twip (halves away from zero) and offset by
    // left and top: with twipsPorUnidad = 15, grid (2.5, 1) becomes (left + 38, top + 15).
    return QPoint(left + int(std::lround(grid.x() * twipsPorUnidad)),
                  top + int(std::lround(grid.y() * twipsPorUnidad)));
}

QRect Colocacion::enTwips(const QRectF& grid) const {
    auto tw = [this](double u) { return int(std::lround(u * twipsPorUnidad)); };
    // Width and height are rounded separately from the left and top, so the right or bottom edge
    // can be one twip off from rounding that edge's own coordinate.
    return QRect(left + tw(grid.left()), top + tw(grid.top()), tw(grid.width()), tw(grid.height()));
}

} // namespace esquema
