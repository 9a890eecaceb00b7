#pragma once
// Schematic drawing: one hand for every circuit picture of the program.
//
// A drawing is written in grid units (one unit is the spacing of a drawing
// grid; a 640 x 480 picture is about 64 x 48 units). Symbols have their pins
// on whole units, so wires meet them exactly:
//
//     void miEtapa(esquema::Lienzo& l) {
//         using P = QPointF;
//         l.fuente(P(20, 2), "+Vcc");
//         l.resistor(P(20, 2), P(20, 10), "RL");          // vertical, label at the right
//         auto q = l.npn(P(14, 13), "Q1");                 // pins: base (14,13), C (17,10), E (17,16)
//         l.cable({P(17, 10), P(20, 10)});
//         l.resistor(q.emisor, P(17, 22), "Re");
//         l.masa(P(17, 22));
//         l.nodo(P(20, 10));
//         l.texto(P(2, 2), "Vin");
//     }
//     esquema::Dibujo d{QSizeF(30, 26), miEtapa};
//     auto* vista = new esquema::Esquema(d, parent);       // widget that scales it into its rect
//     QPixmap img = esquema::imagen(d, QSize(640, 480));   // or a picture of any size
//     QPointF dondeVaLaCaja = vista->aWidget(QPointF(22, 6)); // place a box next to RL
//
// Two-terminal symbols (resistor, preset, capacitor, electrolitico, diodo)
// take their two pins; the body sits half-way and leads run to the pins, so
// the pins may be any distance apart (at least 3 units for a readable body).
// Every symbol is recorded with its label and bounds (piezas()), which lets a
// window put its input boxes next to a component and lets tests check that
// nothing lies outside the sheet.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <functional>
#include <initializer_list>
#include <vector>

namespace esquema {

// Where a label goes relative to a symbol's body.
enum class Lado { Auto, Izquierda, Derecha, Arriba, Abajo };

// Transistor orientation flags. Normal: base at the left, collector up,
// emitter down. Espejo puts the base at the right; Invertido puts the
// emitter up (a PNP on the high side, the lower half of a push-pull pair).
enum Orientacion : unsigned { Normal = 0u, Espejo = 1u, Invertido = 2u };

struct PinesTransistor {
    QPointF base, colector, emisor;
};

struct PinesAltavoz {
    QPointF a, b;  // the two terminals, a above b
};

// One drawn symbol: its kind ("R", "P", "C", "CE", "D", "I", "Q", "GND", "V", "LS", "T",
// "TXT", and "W"/"N" for wires and junctions),
// its label and the rectangle it covers (in grid units, label included).
struct Pieza {
    QString tipo;
    QString etiqueta;
    QRectF limites;  // everything: symbol, leads and label
    QRectF cuerpo;   // the symbol with its leads, without the label
    QRectF rotulo;   // the label alone (empty when there is none)
};

class Lienzo {
public:
    // The painter must already map grid units to its device (see pintar()).
    explicit Lienzo(QPainter& p);

    QPainter& painter() { return p_; }

    // Line colour (default black) and text colour (default dark blue).
    void setColor(const QColor& c);
    void setColorTexto(const QColor& c);
    // Text height in grid units (default 1.1).
    void setTamanoTexto(double unidades) { tamTexto_ = unidades; }
    // Line width in grid units (default 0.13; icons drawn on a small sheet want more).
    void setGrosor(double unidades) { grosor_ = unidades; }
    double grosor() const { return grosor_; }

    // Wires and junctions.
    void cable(std::initializer_list<QPointF> puntos);
    void cable(const std::vector<QPointF>& puntos);
    void nodo(QPointF p);
    // Free text; the alignment says which corner/edge of the text sits at p.
    // A text may hold line feeds. Returns the rectangle it covers.
    QRectF texto(QPointF p, const QString& s, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter,
                 double escala = 1.0);

    // Two-terminal symbols between pins a and b.
    void resistor(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // A resistor with the adjusting arrow across it (a preset).
    void preset(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    void capacitor(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Electrolytic capacitor: the positive (straight) plate faces a.
    void electrolitico(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Diode: anode a, cathode b (the triangle points towards b).
    void diodo(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Constant-current source: a circle whose arrow points from a to b.
    void corriente(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);

    // Transistors at their base pin: collector and emitter 3 units across and
    // 3 units up/down (see Orientacion). The label goes beside the body.
    PinesTransistor npn(QPointF base, const QString& etiqueta = {}, unsigned orientacion = Normal);
    PinesTransistor pnp(QPointF base, const QString& etiqueta = {}, unsigned orientacion = Normal);

    // Ground below p.
    void masa(QPointF p);
    // Supply rail: a short bar across p and its label ("+Vcc", "-Ebias"),
    // above the bar with arriba (the wire comes from below), else below it.
    void fuente(QPointF p, const QString& etiqueta, bool arriba = true);
    // Loudspeaker whose upper terminal is a; the other terminal is 2 units below.
    // The cone opens to the right (to the left with espejo).
    PinesAltavoz altavoz(QPointF a, const QString& etiqueta = {}, bool espejo = false);
    // Input/output terminal: a small open circle and its label.
    void terminal(QPointF p, const QString& etiqueta = {}, Lado lado = Lado::Izquierda);

    const std::vector<Pieza>& piezas() const { return piezas_; }
    // The first symbol carrying this label, or nullptr.
    const Pieza* pieza(const QString& etiqueta) const;
    // Everything drawn so far.
    QRectF limites() const;

private:
    void dosTerminales(const QString& tipo, QPointF a, QPointF b, double largoCuerpo, const QString& etiqueta,
                       Lado lado, const std::function<void(double largo)>& cuerpo, double anchoCuerpo);
    PinesTransistor transistor(bool esNpn, QPointF base, const QString& etiqueta, unsigned orientacion);
    // Draws a label beside a body; returns the label's rectangle (empty without label).
    QRectF etiquetaJunto(const QRectF& cuerpo, const QString& etiqueta, Lado lado, bool vertical);
    QRectF rotular(QPointF p, const QString& s, Qt::Alignment alineacion);
    void anotar(const QString& tipo, const QString& etiqueta, const QRectF& cuerpo, const QRectF& rotulo = {});
    QPen lapiz() const;

    QPainter& p_;
    QColor color_{Qt::black};
    QColor colorTexto_{0, 0, 128};
    double tamTexto_ = 1.1;
    double grosor_ = 0.13;
    std::vector<Pieza> piezas_;
};

// A drawing: its sheet (size in grid units and the grid point at the
// sheet's top-left corner) and the function that draws it.
struct Dibujo {
    QSizeF tamano;
    std::function<void(Lienzo&)> dibujar;
    QPointF origen{0, 0};
};

// A drawing whose sheet is measured from what it draws, plus a margin all
// round (and extra room below, for captions laid over the picture).
Dibujo medir(std::function<void(Lienzo&)> f, double margen = 1.5, double extraAbajo = 0, double extraArriba = 0);

// The transform that fits a sheet into destino, keeping its proportions;
// the alignment says where the sheet sits when the proportions differ.
QTransform ajuste(QSizeF tamano, const QRectF& destino, Qt::Alignment alineacion = Qt::AlignCenter);
QTransform ajuste(const Dibujo& d, const QRectF& destino, Qt::Alignment alineacion = Qt::AlignCenter);

// Paints a drawing scaled into destino (keeping proportions). The
// painter's state is restored afterwards. Returns the transform used.
QTransform pintar(QPainter& p, const Dibujo& d, const QRectF& destino, Qt::Alignment alineacion = Qt::AlignCenter);

// A picture of the drawing of the given size in pixels, on a background
// (white by default; Qt::transparent for none).
QImage imagen(const Dibujo& d, QSize tamano, const QColor& fondo = Qt::white);

} // namespace esquema
