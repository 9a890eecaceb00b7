#pragma once
// The stages the four power-amplifier designer windows share: the
// complementary push-pull output (single transistors or Darlington pairs),
// the Darlington pair itself, the loudspeaker load, and the driver's
// bootstrapped collector load.
//
// Each window places the stage where its boxes and labels want it: the
// structs below carry the geometry in grid units, the functions draw the
// stage with the one hand of the Lienzo and return the points the caller
// wires to. The transistors carry no text on the sheet (the windows lay their
// own tags, or the caller writes them where there is room); they are named
// all the same with Lienzo::nombrar, so tests find them: the upper and lower
// output transistors are named by the caller's strings.
#include "schematic/lienzo.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace esquema {

// ---- the Darlington pair ---------------------------------------------------

// Two transistors of one kind: the first (the pair's input) at its base pin,
// its emitter wired down (up, inverted) three units and across to the base of
// the second, whose collector joins the first's. With Normal orientation the
// first sits up and left, the second 5 units right and 6 units down; with
// Invertido the pair is mirrored top to bottom.
struct PinesDarlington {
    QPointF base;      // the pair's base: the first transistor's base pin
    QPointF colector;  // the second transistor's collector (the first's is wired to the caller)
    QPointF colectorPrimero;
    QPointF emisor;    // the second transistor's emitter
    QPointF union_;    // first emitter = second base, the point a base-emitter resistor hangs from
};

PinesDarlington parDarlington(Lienzo& l, QPointF base, bool npn, unsigned orientacion, const QString& primero,
                              const QString& segundo);

// ---- the complementary push-pull output -----------------------------------

// The output column x holds the collectors and emitters of the output
// transistors and the two emitter resistors, which meet at the midpoint
// (x, yMedio): the stage's output. The upper transistor (NPN) has its base at
// yBaseArriba, its collector wired up to the rail at yRiel; the lower one
// (PNP, drawn inverted) has its base at yBaseAbajo and its collector to ground
// at yMasa. With Darlington pairs each half is a pair (NPN over, PNP under)
// whose first transistor's base is 5 units further left and whose union
// hangs a resistor (resistorUnion) down (up) to the midpoint's line.
struct SalidaPushPull {
    double x = 40;
    double yRiel = 2;
    double yBaseArriba = 14;
    double yMedio = 22;
    double yBaseAbajo = 30;
    double yMasa = 38;
    bool darlington = false;
    // Names for the tests (not written on the sheet).
    QString arriba = QStringLiteral("Q2");
    QString abajo = QStringLiteral("Q3");
    QString arribaSalida = QStringLiteral("Q4");  // Darlington: the pairs' output transistors
    QString abajoSalida = QStringLiteral("Q5");
    QString reArriba = QStringLiteral("Re2");      // the emitter resistors
    QString reAbajo = QStringLiteral("Re3");
    QString unionArriba = QStringLiteral("Re1a");  // Darlington: base-emitter resistors of the output transistors
    QString unionAbajo = QStringLiteral("Re1b");
};

struct NodosPushPull {
    QPointF baseArriba;  // the base pins the bias chain feeds
    QPointF baseAbajo;
    QPointF medio;       // the midpoint (a junction dot is drawn there)
    // Where the upper collectors reach the rail's line (one, or two for a
    // Darlington pair): the caller draws the rail and the dots on it.
    std::vector<QPointF> enRiel;
};

NodosPushPull salidaPushPull(Lienzo& l, const SalidaPushPull& s);

// ---- the loudspeaker -------------------------------------------------------

// A loudspeaker whose upper terminal is a, its lower terminal wired down to
// ground at yMasa. Its name is written at the cone's right unless empty.
void altavozAMasa(Lienzo& l, QPointF a, double yMasa, const QString& nombre = QStringLiteral("RLw"));

// The output coupled to the loudspeaker: from the node `desde` (no dot: the
// caller's) the electrolytic coupling capacitor (positive plate towards the
// stage) between xCo and xCo + largo on the node's line, and the loudspeaker
// at xAltavoz to ground at yMasa. The capacitor's name goes above it unless
// empty; a window that captions it itself names it with Lienzo::nombrar.
void salidaAltavoz(Lienzo& l, QPointF desde, double xCo, double largo, double xAltavoz, double yMasa,
                   const QString& co = QStringLiteral("Coo"));

// ---- the driver's bootstrapped collector load ------------------------------

// The driver's collector load split in two, RLb from the rail down to the
// bootstrap point X and RLa from X down to the collector line, with the
// bootstrap capacitor from X: a wire leaves X towards the capacitor's column
// and the capacitor (positive plate up) runs down it from X's height to
// yCondensador. The caller wires the capacitor's lower end to the output.
struct CargaBootstrap {
    double x = 30;           // column of RLb and RLa
    double yRiel = 2;        // top of RLb
    double yPunto = 9;       // X, between RLb and RLa
    double yFin = 16;        // bottom of RLa
    double xCondensador = 26;
    double yCondensador = 15;  // the capacitor's lower pin
    QString rlb = QStringLiteral("RLb");
    QString rla = QStringLiteral("RLa");
    QString condensador = QStringLiteral("Cba");
};

struct NodosBootstrap {
    QPointF punto;        // X (its dot is drawn)
    QPointF fin;          // RLa's lower pin
    QPointF condensador;  // the capacitor's lower pin
};

NodosBootstrap cargaBootstrap(Lienzo& l, const CargaBootstrap& c);

// ---- the class A driver with its base network and input ------------------

// The class A windows' driver Q1 (emitter to ground) with everything on its
// base: the input from the signal generator through Rs and Ccin, the feedback
// resistor Rb1 from the output line in two parts (the preset Rb1b on the
// output's side, Rb1a on the base's) with Cbp from their junction to ground,
// and Rb2 from the base to ground. Both class A windows lay their boxes at the
// same places around it, so the columns are fixed: the generator at x 3, Rs
// from 3 to 10, Ccin from 15 to 22 on the input line; the base column at x
// 29.25 runs from the input line past the base pin down to the Rb1 line, Rb2
// hangs at x 29.7, Rb1a runs from 30.5 to 37.5, Cbp stands at 37.5 and Rb1b
// from 37.5 to 50.5; the Rb1 line goes on to the output line at xSalida.
struct EntradaClaseA {
    double yBase = 25;      // the driver's base; its base pin is at x 29.25
    double yEntrada = 23.5; // the line of Rs and Ccin
    double yRb1 = 36.4;     // the line of Rb1b and Rb1a
    double xSalida = 55.75; // the output line (the caller draws it; the dot where Rb1 meets it is drawn here)
};

// Draws the stage and returns the driver's pins (its collector is the caller's).
PinesTransistor entradaClaseA(Lienzo& l, const EntradaClaseA& e);

// The load of the class A windows on the output line at x, from `arriba`
// down to ground at yMasa: the resistor RLw (its name at the left), or the
// loudspeaker in its place (named at the left). For the choice, the
// loudspeaker is also drawn at `ofrecido`, not connected, beside the resistor.
enum class CargaClaseA { Resistor, Eleccion, Altavoz };
void cargaClaseA(Lienzo& l, QPointF arriba, double yMasa, CargaClaseA c, QPointF ofrecido = {});

// ---- the windows' places ----------------------------------------------------

namespace potencia {

// A place on a window's sheet kept free for one of its controls. A reading
// that the window lays in a lead (a current shown in a collector lead, as an
// ammeter would be) lies over that lead's wire: sobreCable, and only the
// wire runs under it.
struct Sitio {
    const char* control;
    QRectF rect;
    bool sobreCable = false;
};

// A control's rectangle in window twips (left, top, width, height, as the
// window places it) in the grid of a drawing placed by c, cut to the sheet
// (a control that reaches over the sheet's edge keeps free only its part on it).
inline QRectF enRejilla(const Colocacion& c, int left, int top, int ancho, int alto) {
    const double u = c.twipsPorUnidad;
    const QRectF r((left - c.left) / u, (top - c.top) / u, ancho / u, alto / u);
    return r.intersected(QRectF(QPointF(0, 0), c.hoja));
}

} // namespace potencia

} // namespace esquema
