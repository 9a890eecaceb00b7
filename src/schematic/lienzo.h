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
//
// Connections. The Lienzo also records every symbol's pins, every wire (its
// ends and bends) and every junction dot, and revisarConexiones() reports
// what is not connected: a pin or a wire end touching nothing, a wire end or
// pin landing on another wire (or three ends meeting) without a junction dot,
// a dot joining fewer than three branches, and a wire running through a
// symbol. A point left open on purpose (a probe point, an end where the
// window puts a box) is declared with libre(). Every drawing of the program
// has a test that runs this check (tests/schematic/conexiones_test.cpp).
//
// A designer window's drawing. The designer draws its stage in its own
// esquema_<form>.cpp as a Dibujo on a fixed sheet, and names the grid
// rectangles (its "sitios") where the window lays its boxes and labels; the
// drawing keeps those rectangles free. A Colocacion says where the sheet sits
// on the window (its twips origin and twips per grid unit), turns each sitio
// into twips for the box, and places the drawing's widget itself:
//
//     inline const esquema::Colocacion kColocacion{3120, 480, 120, QSizeF(60, 47)};
//     plat::moverTw(imagen, kColocacion.rectangulo());   // the Esquema widget
//     plat::moverTw(caja, kColocacion.enTwips(sitio::Text15));
//
// Parts the window shows only in some states (a bypass capacitor, an added
// network) are drawn with the module too, on the same grid, so that every
// state is one Dibujo the check can read. Add the drawing, in each of the
// states the window can show, to the table of conexiones_test.cpp.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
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

// One drawn symbol: its kind ("R", "P", "POT", "C", "CE", "D", "I", "G" (generator),
// "A" (ammeter), "VM" (voltmeter), "Q", "GND", "V", "LS", "T", "TXT", and "W"/"N" for wires and junctions),
// its label and the rectangle it covers (in grid units, label included).
struct Pieza {
    QString tipo;
    QString etiqueta;
    QRectF limites;  // everything: symbol, leads and label
    QRectF cuerpo;   // the symbol with its leads, without the label
    QRectF rotulo;   // the label alone (empty when there is none)
    std::vector<QPointF> pines;  // where wires connect to it
    QPainterPath nucleo;         // the part no wire may cross (empty for wires, dots, texts)
};

// One wire as drawn: its points in order (the first and last are its ends).
using Trazo = std::vector<QPointF>;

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
    // A potentiometer: a resistor between a and b with its wiper, an arrow
    // onto the middle of the body from the returned third pin, 2 units off the
    // axis (at the right of a vertical one, below a horizontal one; on the
    // other side with otroLado).
    QPointF potenciometro(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto,
                          bool otroLado = false);
    void capacitor(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Electrolytic capacitor: the positive (straight) plate faces a.
    void electrolitico(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Diode: anode a, cathode b (the triangle points towards b).
    void diodo(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Constant-current source: a circle whose arrow points from a to b.
    void corriente(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Signal generator: a circle between a and b (its diameter is their
    // distance, up to 4 units) with one period of a sine, always level.
    void generador(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto);
    // Ammeter in a lead: an empty circle of diameter 2.6 half-way between a
    // and b (the window may lay its letter or reading beside it). A diameter
    // of 6 or more leaves room for the reading inside the circle, over an "A".
    void amperimetro(QPointF a, QPointF b, const QString& etiqueta = {}, Lado lado = Lado::Auto,
                     double diametro = 2.6);
    // Voltmeter between the measured points a and b (a above or left of b):
    // an upright case with an inner face, a "V" and a white display of the
    // given size, the leads running from a and b to the case along their
    // axis. Returns the display, where the window lays the box with the
    // reading.
    QRectF voltimetro(QPointF a, QPointF b, QSizeF visor = QSizeF(7, 2.6), const QString& etiqueta = {},
                      Lado lado = Lado::Auto);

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

    // A point left open on purpose: a pin or wire end there needs nothing
    // else (a probe point, an end where the window lays a box). Draws nothing.
    void libre(QPointF p) { libres_.push_back(p); }

    // Names the symbol drawn last without writing the name on the sheet: for a
    // symbol whose caption is a control the window lays beside it.
    void nombrar(const QString& nombre);

    const std::vector<Pieza>& piezas() const { return piezas_; }
    const std::vector<Trazo>& trazos() const { return trazos_; }
    const std::vector<QPointF>& nodos() const { return nodos_; }
    const std::vector<QPointF>& libres() const { return libres_; }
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
    // Gives the last recorded symbol its pins and the part no wire may cross.
    void conectar(std::vector<QPointF> pines, const QPainterPath& nucleo = {});
    QPen lapiz() const;

    QPainter& p_;
    QColor color_{Qt::black};
    QColor colorTexto_{0, 0, 128};
    double tamTexto_ = 1.1;
    double grosor_ = 0.13;
    std::vector<Pieza> piezas_;
    std::vector<Trazo> trazos_;
    std::vector<QPointF> nodos_;
    std::vector<QPointF> libres_;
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

// The symbols a drawing records (in grid units), drawn once on a scratch image.
std::vector<Pieza> piezas(const Dibujo& d);

// ---- the connection check -------------------------------------------------

// Two points closer than this (grid units) are the same point.
constexpr double kToleranciaConexion = 0.05;

struct Falta {
    enum class Tipo {
        PinSuelto,     // a symbol's pin touches no wire, pin or dot
        CableSuelto,   // a wire end touches nothing
        SinNodo,       // a wire end or pin lands on another wire, or three ends meet, without a dot
        NodoDeMenos,   // a dot joins fewer than three branches (a warning)
        CruzaSimbolo,  // a wire runs through a symbol
    };
    Tipo tipo;
    QPointF punto;
    QString detalle;  // which symbol or wire, for a test's message
    bool esAviso() const { return tipo == Tipo::NodoDeMenos; }
};

// Everything not connected in what a Lienzo has drawn.
std::vector<Falta> revisarConexiones(const Lienzo& l, double tolerancia = kToleranciaConexion);
// The same for a drawing (drawn once on a scratch image).
std::vector<Falta> revisarConexiones(const Dibujo& d, double tolerancia = kToleranciaConexion);
// One line per fault, for a test's message.
QString describir(const std::vector<Falta>& faltas);

// ---- a drawing laid on a designer window ----------------------------------

// Where a fixed-sheet drawing sits on a window: its top-left grid corner at
// (left, top) twips, one grid unit being twipsPorUnidad twips.
struct Colocacion {
    int left = 0;
    int top = 0;
    int twipsPorUnidad = 120;
    QSizeF hoja;  // the sheet in grid units

    // A grid point or rectangle in the window's twips (rounded to whole twips).
    QPoint enTwips(QPointF grid) const;
    QRect enTwips(const QRectF& grid) const;
    // The drawing's own rectangle on the window (the whole sheet).
    QRect rectangulo() const { return enTwips(QRectF(QPointF(0, 0), hoja)); }
    // The drawing to show at that rectangle (sheet from the grid origin).
    Dibujo dibujo(std::function<void(Lienzo&)> f) const { return Dibujo{hoja, std::move(f)}; }
};

} // namespace esquema
