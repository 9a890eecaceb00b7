#pragma once
// The stages the four power-amplifier designer windows share: the
// complementary push-pull output (single transistors or Darlington pairs),
// the Darlington pair itself, the loudspeaker load, the driver's
// bootstrapped collector load, and the class A driver with its base network
// and input and the class A load with its choice.
//
// Each window places the stage where its boxes and labels want it: the
// structs below carry the geometry in grid units, the functions draw the
// stage with the one hand of the Lienzo and return the points the caller
// wires to. The transistors carry no text on the sheet (the windows lay their
// own tags, or the caller writes them where there is room); they are named
// all the same with Lienzo::nombrar, so tests find them: the upper and lower
// output transistors are named by the caller's strings.
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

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
// hangs at x 29.7, Rb1a runs from 30.5 to 38, Cbp stands at 38 and Rb1b
// from 38 to 50.5; the Rb1 line goes on to the output line at xSalida.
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
enum class CargaClaseA {
    Resistor,  // as the window opens, and after the resistor was chosen
    Eleccion,  // the load-type prompt: the loudspeaker offered beside the resistor
    Altavoz,   // the loudspeaker chosen, in the resistor's place
};
void cargaClaseA(Lienzo& l, QPointF arriba, double yMasa, CargaClaseA c, QPointF ofrecido = {});

// ---- a meter laid in a lead ------------------------------------------------

// A vertical lead from `abajo` up to `arriba`. Where a window lays a meter
// in it (a ring with its reading, a box with the current; `medidor`, in
// grid units, not empty) the lead stops at the meter's edges, entering it
// from above and leaving it below: those ends need nothing else.
void cableConMedidor(Lienzo& l, QPointF abajo, QPointF arriba, const QRectF& medidor = {});

// ---- the class A windows' sheet --------------------------------------------

// The simple and the Darlington class A windows show their schematic as the
// picture of Picture1, which fills the window and holds every other control;
// both lay the controls they share at the same twips of Picture1, 120 twips a
// grid unit, the sheet 81.75 x 55 units from Picture1's corner.
namespace ventanaClaseA {

inline const Colocacion kColocacion{0, 0, 120, QSizeF(81.75, 55)};

// The driver's collector column and the output line.
constexpr double kXColector = 32.25;
constexpr double kXSalida = 55.75;
constexpr double kYRiel = 4.5;

// The top of the driver's collector load, under the QIc1 ring.
constexpr double kYCarga = 11;

// The meters the window shows in the collector leads: the ring round the
// QIc1 value on the driver's lead (Shape2 with Label8), the QIc2 box on the
// output transistor's (Text3). Before a step shows them the leads run whole.
struct Medidores {
    bool anillo = false;
    bool caja = false;
};

// What both windows draw alike: the supply rail from the driver's collector
// lead (from kYCarga up to the rail, through the QIc1 ring with `anillo`) to
// the Es terminal, the driver with its base network and input (entradaClaseA
// at its default geometry), and the load at the foot of the output line (from
// y 40 to ground), the loudspeaker offered at `ofrecido` for the choice. The
// caller draws the driver's collector load from (kXColector, kYCarga) down to
// the collector, the output stage, the output line down to (kXSalida, 40) and
// the dots where its collectors meet the rail.
PinesTransistor etapa(Lienzo& l, CargaClaseA c, QPointF ofrecido, bool anillo);

// The resistor picture Image1 of the load choice (the loudspeaker picture
// image2 stands where each window's prompt puts it).
inline const QRectF kImage1 = enRejilla(kColocacion, 6570, 4830, 252, 708);

// The places both windows keep for the same controls, as wide as the simple
// window makes them for their longest texts.
namespace sitio {
// The frame of the stacked boxes (SSPanel1 with its frame and legend, Text1
// and Text10, Text2 and Text11) and the icons along the top edge.
inline const QRectF SSPanel1 = enRejilla(kColocacion, 240, 180, 2565, 1395);
inline const QRectF Iconos = enRejilla(kColocacion, 3270, 30, 2330, 450);
// "Es" (in the simple window also the name of the icon under the mouse)
inline const QRectF Label11 = enRejilla(kColocacion, 5640, 120, 1935, 255);
inline const QRectF Text4 = enRejilla(kColocacion, 7320, 280, 840, 360);      // Es, at the end of the rail
// Criteria and formulas, under the Es terminal and its box, out to the
// window's right edge: each formula on one line.
inline const QRectF Label15 = enRejilla(kColocacion, 6960, 750, 2790, 2130);
inline const QRectF Label16 = enRejilla(kColocacion, 6950, 2880, 2800, 1695); // formulas, each on one line
// The power the circuit delivers along the foot of the picture, each line it
// writes on one line (the simple window has a place of its own).
inline const QRectF Label18 = enRejilla(kColocacion, 90, 5850, 5100, 510);
// The ring round QIc1 in Q1's collector lead, between the rail and the
// collector load, wide enough to hold the value over its "A" clear of it.
inline const QRectF Shape2 = enRejilla(kColocacion, 3375, 600, 990, 660);
inline const QRectF Label8 = enRejilla(kColocacion, 3495, 735, 750, 450);     // QIc1, centred inside it
// "Ccin", later Ccin's value on one line, above the input line between Rs's
// tag and Q1's.
inline const QRectF Label2 = enRejilla(kColocacion, 870, 1800, 2445, 270);
inline const QRectF Label3 = enRejilla(kColocacion, 600, 2136, 492, 252);     // "Rs"
inline const QRectF Text9 = enRejilla(kColocacion, 504, 2448, 840, 285);      // Rs, above it
inline const QRectF Label13 = enRejilla(kColocacion, 1980, 3390, 1440, 300);   // "Zin", under the input line
inline const QRectF Label20 = enRejilla(kColocacion, 90, 3870, 1950, 270);    // Eg, then Ein, under the generator
inline const QRectF Label6 = enRejilla(kColocacion, 3648, 3984, 612, 252);    // "Rb1a", above it
inline const QRectF Label7 = enRejilla(kColocacion, 4920, 3912, 612, 252);    // "Rb1b", above it
inline const QRectF Text12 = enRejilla(kColocacion, 6780, 4200, 2655, 360);   // the load-type prompt
inline const QRectF Label4 = enRejilla(kColocacion, 2325, 4560, 1200, 345);   // "Rb2 (ohms)"
inline const QRectF Text7 = enRejilla(kColocacion, 3600, 4512, 900, 285);     // Rb1a, under it
inline const QRectF Text6 = enRejilla(kColocacion, 4920, 4512, 900, 285);     // Rb1b, under it
inline const QRectF Label5 = enRejilla(kColocacion, 4740, 4800, 1650, 300);   // "Cbp", right of it, clear of its plates and of RLw's tag
inline const QRectF Text8 = enRejilla(kColocacion, 2360, 4920, 900, 285);     // Rb2, left of it
} // namespace sitio

// Those places, in order (with the ring shown, the inside of the ring where
// Label8 stands; the ring itself meets the lead).
std::vector<Sitio> sitios(bool anillo);

} // namespace ventanaClaseA

} // namespace esquema
