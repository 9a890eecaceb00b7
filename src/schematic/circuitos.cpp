/*
 * Draws the fourteen circuit diagrams onto a Lienzo using fixed grid coordinates. Each dib
 * function places parts and wires one by one, and shared pieces come from local helpers: input
 * coupling, output with a load, loudspeaker output, supply stub, base divider, and the class A and
 * class B drivers. Each public function hands its dib function to medir to get a Dibujo. dibujo
 * picks a diagram by its Circuito value, and each dibujar function paints a fresh Dibujo into a
 * rectangle through pintar.
 */
#include "schematic/circuitos.h"

#include "schematic/par_diferencial.h"

namespace esquema {

namespace {

using P = QPointF;

// Input terminal at x0 coupled through Ci to the node at (xNodo, y).
void entrada(Lienzo& l, double x0, double y, double xNodo, const QString& ci = QStringLiteral("Ci"),
             const QString& nombre = QStringLiteral("Vin")) {
    // Example with x0 = 4 and xNodo = 16: terminal at 4, a wire to 5.5, Ci from 5.5 to 10.5, then
    // a wire to 16. For the wire to run forward, xNodo must lie at least 6.5 right of x0.
    l.terminal(P(x0, y), nombre);
    l.cable({P(x0, y), P(x0 + 1.5, y)});
    l.capacitor(P(x0 + 1.5, y), P(x0 + 6.5, y), ci);
    l.cable({P(x0 + 6.5, y), P(xNodo, y)});
}

// Output from the node (x0, y) through Co to the load RLw (to ground) and
// the output terminal.
void salidaConCarga(Lienzo& l, double x0, double y, const QString& co = QStringLiteral("Co"),
                    const QString& nombre = QStringLiteral("Vout"), double largoCarga = 10) {
    // Example from (25, 15): Co spans 29 to 34, the load junction sits at 38 with RLw running down
    // largoCarga units to ground, and the output terminal ends at 42.
    l.nodo(P(x0, y));
    l.cable({P(x0, y), P(x0 + 4, y)});
    l.capacitor(P(x0 + 4, y), P(x0 + 9, y), co);
    l.cable({P(x0 + 9, y), P(x0 + 17, y)});
    l.nodo(P(x0 + 13, y));
    l.resistor(P(x0 + 13, y), P(x0 + 13, y + largoCarga), QStringLiteral("RLw"));
    l.masa(P(x0 + 13, y + largoCarga));
    l.terminal(P(x0 + 17, y), nombre, Lado::Derecha);
}

// Output from the node (x0, y) through the electrolytic Co to the loudspeaker.
void salidaAltavoz(Lienzo& l, double x0, double y) {
    l.nodo(P(x0, y));
    l.cable({P(x0, y), P(x0 + 3, y)});
    l.electrolitico(P(x0 + 3, y), P(x0 + 9, y), QStringLiteral("Co"));
    l.cable({P(x0 + 9, y), P(x0 + 12, y)});
    // The loudspeaker begins 12 units right of the node, and its returned point b gets a two-unit
    // wire down to ground.
    const auto ls = l.altavoz(P(x0 + 12, y), QStringLiteral("RLw"));
    l.cable({ls.b, ls.b + P(0, 2)});
    l.masa(ls.b + P(0, 2));
}

// Supply stub: the rail at (x, y) and the "+Es" bar two units above.
void alimentacion(Lienzo& l, double x, double y, bool nodo = true, const QString& texto = QStringLiteral("+Es")) {
    // nodo is false when the rail ends at x, as in etapaEmisorComun where the rail runs from 16 to
    // 30 and the stub stands at 30: a junction dot belongs only where the stub meets the rail
    // between its ends.
    l.cable({P(x, y), P(x, y - 2)});
    if (nodo) l.nodo(P(x, y));
    l.fuente(P(x, y - 2), texto);
}

// How the common-emitter stage's emitter resistor is bypassed: not at all, only its lower part, or
// all of it.
enum class Emisor { SinDesacoplar, Parcial, Total };

// The base divider at x: Rb1 from the rail (yRiel) down to the base node
// (yBase), Rb2 from there to ground (yMasa), the input coupled into the node
// from x0, and the transistor's base wired to it.
template <class Transistor>
void divisorBase(Lienzo& l, double x, double yRiel, double yBase, double yMasa, double x0, const Transistor& q) {
    // Rb1 and Rb2 are labelled on the left of the x column, and the base node at yBase is marked
    // with a dot. The input coupling arrives from x0 on the same row, so x needs the 6.5 units of
    // room that entrada takes.
    l.resistor(P(x, yRiel), P(x, yBase), QStringLiteral("Rb1"), Lado::Izquierda);
    l.resistor(P(x, yBase), P(x, yMasa), QStringLiteral("Rb2"), Lado::Izquierda);
    l.masa(P(x, yMasa));
    l.nodo(P(x, yBase));
    entrada(l, x0, yBase, x);
    l.cable({P(x, yBase), q.base});
}

// The common-emitter stage with current feedback (base divider), with its
// emitter resistor left alone, partly or fully bypassed.
void etapaEmisorComun(Lienzo& l, Emisor emisor) {
    // The rail runs from 16 to 30 at y = 6 with the supply stub at its right end, which is why
    // alimentacion gets no dot there; the dot at 25 marks where RL leaves the rail.
    l.cable({P(16, 6), P(30, 6)});
    alimentacion(l, 30, 6, false);
    l.nodo(P(25, 6));
    const auto q = l.npn(P(22, 20), QStringLiteral("T1"));
    divisorBase(l, 16, 6, 20, 34, 4, q);
    l.resistor(P(25, 6), P(25, 15), QStringLiteral("RL"));
    l.cable({P(25, 15), q.colector});
    salidaConCarga(l, 25, 15);
    // Every case brings the emitter down the x = 25 column. For Total, Res and Ce stand side by
    // side in columns 25 and 30, joined at y = 25 and y = 34. For Parcial, only Res2 (30 to 38)
    // has Ce across it, while Res1 (24 to 30) stays unbypassed.
    switch (emisor) {
    case Emisor::SinDesacoplar:
        l.cable({q.emisor, P(25, 25)});
        l.resistor(P(25, 25), P(25, 34), QStringLiteral("Res"));
        l.masa(P(25, 34));
        break;
    case Emisor::Total:
        l.cable({q.emisor, P(25, 25), P(30, 25)});
        l.nodo(P(25, 25));
        l.resistor(P(25, 25), P(25, 34), QStringLiteral("Res"), Lado::Izquierda);
        l.electrolitico(P(30, 25), P(30, 34), QStringLiteral("Ce"));
        l.cable({P(25, 34), P(30, 34)});
        l.nodo(P(25, 34));
        l.masa(P(25, 34));
        break;
    case Emisor::Parcial:
        l.cable({q.emisor, P(25, 24)});
        l.resistor(P(25, 24), P(25, 30), QStringLiteral("Res1"));
        l.cable({P(25, 30), P(30, 30)});
        l.nodo(P(25, 30));
        l.resistor(P(25, 30), P(25, 38), QStringLiteral("Res2"), Lado::Izquierda);
        l.electrolitico(P(30, 30), P(30, 38), QStringLiteral("Ce"));
        l.cable({P(25, 38), P(30, 38)});
        l.nodo(P(25, 38));
        l.masa(P(25, 38));
        break;
    }
}

void dibEmisorComun(Lienzo& l) { etapaEmisorComun(l, Emisor::SinDesacoplar); }
void dibEmisorComunParcial(Lienzo& l) { etapaEmisorComun(l, Emisor::Parcial); }
void dibEmisorComunDesacoplado(Lienzo& l) { etapaEmisorComun(l, Emisor::Total); }

// Voltage feedback: Rb1 from the collector to the base; Rb2 (base to
// ground) is the stabilised design's addition.
void dibRealimentacionTension(Lienzo& l) {
    // The collector node at (25, 12) feeds Rb1 leftwards from 21 to 13, and the wire then drops
    // down column 13 to the base row at y = 20. There the input coupling and Rb2 (on its own dot
    // at x = 16) meet the base.
    l.fuente(P(25, 5), QStringLiteral("+Es"));
    const auto q = l.npn(P(22, 20), QStringLiteral("T1"));
    l.resistor(P(25, 5), P(25, 12), QStringLiteral("RL"));
    l.cable({P(25, 12), q.colector});
    l.nodo(P(25, 12));
    l.cable({P(25, 12), P(21, 12)});
    l.resistor(P(21, 12), P(13, 12), QStringLiteral("Rb1"));
    l.cable({P(13, 12), P(13, 20)});
    l.nodo(P(16, 20));
    l.cable({P(13, 20), q.base});
    l.resistor(P(16, 20), P(16, 32), QStringLiteral("Rb2"), Lado::Izquierda);
    l.masa(P(16, 32));
    entrada(l, 1, 20, 13);
    l.nodo(P(13, 20));
    l.cable({q.emisor, P(25, 25)});
    l.resistor(P(25, 25), P(25, 32), QStringLiteral("Res"));
    l.masa(P(25, 32));
    salidaConCarga(l, 25, 15);
}

// Unlike the common-emitter stage, the collector goes straight to the rail, and the output is
// taken from the emitter node at (25, 25) instead of the collector.
void dibColectorComun(Lienzo& l) {
    l.cable({P(16, 6), P(25, 6)});
    alimentacion(l, 21, 6);
    const auto q = l.npn(P(22, 20), QStringLiteral("T1"));
    divisorBase(l, 16, 6, 20, 34, 4, q);
    l.cable({q.colector, P(25, 6)});
    l.cable({q.emisor, P(25, 25)});
    l.resistor(P(25, 25), P(25, 36), QStringLiteral("Res"), Lado::Izquierda);
    l.masa(P(25, 36));
    salidaConCarga(l, 25, 25);
}

void dibInversorFase(Lienzo& l) {
    l.cable({P(16, 6), P(25, 6)});
    alimentacion(l, 21, 6);
    const auto q = l.npn(P(22, 22), QStringLiteral("Q1"));
    divisorBase(l, 16, 6, 22, 38, 4, q);
    l.resistor(P(25, 6), P(25, 15), QStringLiteral("RL"));
    l.cable({P(25, 15), q.colector});
    l.cable({q.emisor, P(25, 29)});
    l.resistor(P(25, 29), P(25, 38), QStringLiteral("Res"));
    l.masa(P(25, 38));
    // The two loads are kept short (7 and 8 units): Vo1's load ends at y = 24, above Vo2's row at
    // y = 28, so the two outputs do not cross; Vo2's load ends at 36.
    salidaConCarga(l, 25, 17, QStringLiteral("Co1"), QStringLiteral("Vo1"), 7);
    salidaConCarga(l, 25, 28, QStringLiteral("Co2"), QStringLiteral("Vo2"), 8);
}

void dibDiferencialSimple(Lienzo& l) {
    l.cable({P(17, 6), P(33, 6)});
    alimentacion(l, 25, 6);
    // The shared parDiferencial lays out the pair. The returned collector taps sit on the y = 16
    // row given by tomaColector, and the bases sit on the y = 22 row of baseIzquierda, which is
    // where Vo1/Vo2 and V1/V2 are wired out to the sides.
    const auto p = parDiferencial(l, {.baseIzquierda = P(14, 22),
                                      .baseDerechaX = 36,
                                      .riel = 6,
                                      .tomaColector = 16,
                                      .emisores = 28,
                                      .pie = 37,
                                      .cargaIzquierda = QStringLiteral("RL1"),
                                      .cargaDerecha = QStringLiteral("RL2"),
                                      .transistorIzquierdo = QStringLiteral("Q1"),
                                      .transistorDerecho = QStringLiteral("Q2"),
                                      .nombreCola = QStringLiteral("Res"),
                                      .ladoCargaIzquierda = Lado::Izquierda});
    // Every negative supply in this file (-Ebias, -Es and the unnamed one of the compound pair) is
    // drawn with false as the third argument; the positive ones leave it out.
    l.fuente(p.pie, QStringLiteral("-Ebias"), false);
    l.nodo(p.tomaIzquierda);
    l.nodo(p.tomaDerecha);
    l.cable({p.tomaIzquierda, P(9, 16)});
    l.terminal(P(9, 16), QStringLiteral("Vo1"));
    l.cable({p.tomaDerecha, P(41, 16)});
    l.terminal(P(41, 16), QStringLiteral("Vo2"), Lado::Derecha);
    l.cable({P(6, 22), p.izquierdo.base});
    l.terminal(P(6, 22), QStringLiteral("V1"));
    l.cable({p.derecho.base, P(44, 22)});
    l.terminal(P(44, 22), QStringLiteral("V2"), Lado::Derecha);
}

void dibFuenteCorriente(Lienzo& l) {
    // Rb1 from ground to the base, D1 and Rb2 from the base to -Ebias.
    l.cable({P(14, 6), P(10, 6)});
    l.masa(P(10, 6));
    l.resistor(P(14, 6), P(14, 20), QStringLiteral("Rb1"), Lado::Izquierda);
    l.nodo(P(14, 20));
    l.diodo(P(14, 20), P(14, 27), QStringLiteral("D1"), Lado::Izquierda);
    l.resistor(P(14, 27), P(14, 36), QStringLiteral("Rb2"), Lado::Izquierda);
    const auto q = l.npn(P(20, 20), QStringLiteral("Q1"));
    l.cable({P(14, 20), q.base});
    l.cable({q.colector, P(23, 9)});
    l.terminal(P(23, 9), QStringLiteral("Io"), Lado::Arriba);
    l.cable({q.emisor, P(23, 25)});
    l.resistor(P(23, 25), P(23, 36), QStringLiteral("Res"));
    // The bottom wire at y = 38 joins Rb2's foot (x = 14) and Res's foot (x = 23). A tap at x = 19
    // drops two units to -Ebias.
    l.cable({P(14, 36), P(14, 38), P(23, 38), P(23, 36)});
    l.nodo(P(19, 38));
    l.cable({P(19, 38), P(19, 40)});
    l.fuente(P(19, 40), QStringLiteral("-Ebias"), false);
}

// The point where the compound pair's negative supply is drawn, with no text. puntoEbiasCompuesto
// returns this same constant, so the two stay in step if it moves.
const QPointF kEbiasCompuesto(28, 42);

void dibDiferencialCompuesto(Lienzo& l) {
    // The rail at y = 8 spans from 9 to 53 and carries every collector load. Q5's collector
    // rejoins it at 53 through (54, 8).
    l.cable({P(9, 8), P(53, 8)});
    alimentacion(l, 30, 8);
    // First pair, fed by the constant-current source.
    const auto p = parDiferencial(l, {.baseIzquierda = P(6, 26),
                                      .baseDerechaX = 24,
                                      .riel = 8,
                                      .tomaColector = 17,
                                      .emisores = 31,
                                      .pie = 38,
                                      .cola = Cola::Corriente,
                                      .cargaIzquierda = QStringLiteral("RL1"),
                                      .cargaDerecha = QStringLiteral("RL2"),
                                      .transistorIzquierdo = QStringLiteral("Q1"),
                                      .transistorDerecho = QStringLiteral("Q2"),
                                      .nombreCola = QStringLiteral("Io"),
                                      .ladoCargaIzquierda = Lado::Izquierda,
                                      .ladoCargaDerecha = Lado::Izquierda});
    l.nodo(P(21, 8));
    l.cable({P(1, 26), p.izquierdo.base});
    l.terminal(P(1, 26), QStringLiteral("V1"), Lado::Arriba);
    // V2 is led down to (26, 33) with its terminal facing down, leaving the space to the right of
    // Q2 free for the second pair.
    l.cable({p.derecho.base, P(26, 26), P(26, 33)});
    l.terminal(P(26, 33), QStringLiteral("V2"), Lado::Abajo);
    // Second pair: Q3 takes Q2's collector, Q4's base sits on its divider.
    const auto q3 = l.npn(P(32, 26), QStringLiteral("Q3"));
    const auto q4 = l.npn(P(48, 26), QStringLiteral("Q4"), Espejo);
    l.nodo(P(21, 18));
    // Q3's base takes Q2's collector tap at (21, 18) through a detour by x = 29. Q3's collector
    // goes straight to the rail, while Q4 carries RL3, and the tap at (45, 18) drives Q5.
    l.cable({P(21, 18), P(29, 18), P(29, 26), q3.base});
    l.cable({q3.colector, P(35, 8)});
    l.nodo(P(35, 8));
    l.resistor(P(45, 8), P(45, 17), QStringLiteral("RL3"), Lado::Izquierda);
    l.nodo(P(45, 8));
    l.cable({P(45, 17), q4.colector});
    // Q3 and Q4 share an emitter line at y = 31, and Res hangs from its middle (x = 40) down to
    // the negative rail.
    l.cable({q3.emisor, P(35, 31), P(45, 31), q4.emisor});
    l.nodo(P(40, 31));
    l.resistor(P(40, 31), P(40, 38), QStringLiteral("Res"), Lado::Izquierda);
    l.cable({q4.base, P(50, 26)});
    l.resistor(P(50, 26), P(50, 35), QStringLiteral("Rb"), Lado::Izquierda);
    l.masa(P(50, 35));
    // Emitter follower Q5.
    l.nodo(P(45, 18));
    const auto q5 = l.npn(P(51, 18), QStringLiteral("Q5"));
    l.cable({P(45, 18), q5.base});
    l.cable({q5.colector, P(54, 8), P(53, 8)});
    l.cable({q5.emisor, P(54, 23)});
    l.nodo(P(54, 23));
    l.resistor(P(54, 23), P(54, 38), QStringLiteral("Re"));
    l.cable({P(54, 23), P(59, 23)});
    l.terminal(P(59, 23), QStringLiteral("Vout"), Lado::Derecha);
    // The negative rail.
    l.cable({P(15, 38), P(15, 40), P(54, 40), P(54, 38)});
    l.cable({P(40, 38), P(40, 40)});
    l.nodo(P(40, 40));
    l.nodo(P(28, 40));
    l.cable({P(28, 40), kEbiasCompuesto});
    l.fuente(kEbiasCompuesto, QString(), false);
}

// Two separate common-base stages stand side by side. The first spans x 4 to 25, with its base
// held by the Rb1/Rb2 divider and taken to ground through Cb. The second spans x 29 to 49, with
// its base grounded directly and Res returning to -Es.
void dibBaseComun(Lienzo& l) {
    // First stage: base-biased, base grounded for the signal through Cb.
    l.cable({P(4, 8), P(15, 8)});
    alimentacion(l, 10, 8);
    l.resistor(P(4, 8), P(4, 22), QStringLiteral("Rb1"), Lado::Izquierda);
    l.resistor(P(4, 22), P(4, 36), QStringLiteral("Rb2"), Lado::Izquierda);
    l.masa(P(4, 36));
    l.nodo(P(4, 22));
    l.nodo(P(8, 22));
    l.capacitor(P(8, 22), P(8, 29), QStringLiteral("Cb"), Lado::Izquierda);
    l.masa(P(8, 29));
    const auto q1 = l.npn(P(12, 22), QStringLiteral("Q1"));
    l.cable({P(4, 22), q1.base});
    l.resistor(P(15, 8), P(15, 16), QStringLiteral("RL"));
    l.cable({P(15, 16), q1.colector});
    l.cable({q1.emisor, P(15, 28)});
    l.nodo(P(15, 28));
    l.resistor(P(15, 28), P(15, 37), QStringLiteral("Res"));
    l.masa(P(15, 37));
    l.cable({P(15, 28), P(17, 28)});
    // The input enters from the right through Ci into the emitter node at (15, 28), while the
    // output leaves through Co from the collector tap at (15, 17). Both terminals face the same
    // side.
    l.capacitor(P(17, 28), P(22, 28), QStringLiteral("Ci"), Lado::Abajo);
    l.cable({P(22, 28), P(24, 28)});
    l.terminal(P(24, 28), QStringLiteral("Vin"), Lado::Derecha);
    l.nodo(P(15, 17));
    l.cable({P(15, 17), P(18, 17)});
    l.capacitor(P(18, 17), P(23, 17), QStringLiteral("Co"));
    l.terminal(P(25, 17), QStringLiteral("Vout"), Lado::Abajo);
    l.cable({P(23, 17), P(25, 17)});
    // Second stage: emitter-biased, base grounded directly.
    const auto q2 = l.npn(P(36, 22), QStringLiteral("Q2"));
    l.cable({q2.base, P(34, 22), P(34, 24)});
    l.masa(P(34, 24));
    l.fuente(P(39, 8), QStringLiteral("+Es"));
    l.resistor(P(39, 8), P(39, 16), QStringLiteral("RL"));
    l.cable({P(39, 16), q2.colector});
    l.cable({q2.emisor, P(39, 28)});
    l.nodo(P(39, 28));
    l.resistor(P(39, 28), P(39, 36), QStringLiteral("Res"));
    l.fuente(P(39, 36), QStringLiteral("-Es"), false);
    l.terminal(P(29, 28), QStringLiteral("Vin"), Lado::Abajo);
    l.cable({P(29, 28), P(31, 28)});
    l.capacitor(P(31, 28), P(36, 28), QStringLiteral("Ci"), Lado::Abajo);
    l.cable({P(36, 28), P(39, 28)});
    l.nodo(P(39, 17));
    l.cable({P(39, 17), P(42, 17)});
    l.capacitor(P(42, 17), P(47, 17), QStringLiteral("Co"));
    l.terminal(P(49, 17), QStringLiteral("Vout"), Lado::Abajo);
    l.cable({P(47, 17), P(49, 17)});
}

// The class A driver: Q1 with voltage feedback (Rb1 from its collector to
// its base). Returns the collector node that drives the output stage.
QPointF excitadorClaseA(Lienzo& l, double finRiel) {
    // The rail starts at x = 15 and runs to finRiel, which is where the output stage's last
    // collector joins it: 23 for ClaseA (Q2) and 29 for ClaseADarlington (Q3).
    l.cable({P(15, 6), P(finRiel, 6)});
    alimentacion(l, 20, 6);
    l.resistor(P(15, 6), P(15, 15), QStringLiteral("RL"));
    const auto q1 = l.npn(P(12, 24), QStringLiteral("Q1"));
    l.cable({P(15, 15), q1.colector});
    l.nodo(P(15, 16));
    // Rb1 is fed from the collector tap at (15, 16), runs left to x = 8 and down to the base node
    // at y = 24. The input coupling starts at x = 0, leaving 8 units, more than the 6.5 that
    // entrada needs.
    l.cable({P(15, 16), P(8, 16)});
    l.resistor(P(8, 16), P(8, 24), QStringLiteral("Rb1"), Lado::Izquierda);
    l.nodo(P(8, 24));
    l.cable({P(8, 24), q1.base});
    entrada(l, 0, 24, 8);
    l.cable({q1.emisor, P(15, 29)});
    l.resistor(P(15, 29), P(15, 36), QStringLiteral("Res"));
    l.masa(P(15, 36));
    // The node at (15, 18) lies on the collector line between RL's foot (15) and the collector
    // itself, and it feeds the output transistor's base.
    l.nodo(P(15, 18));
    return P(15, 18);
}

void dibClaseA(Lienzo& l) {
    const QPointF nodo = excitadorClaseA(l, 23);
    const auto q2 = l.npn(P(20, 18), QStringLiteral("Q2"));
    // Q2 is an emitter follower: its collector goes to the rail end at (23, 6), and its emitter
    // node at (23, 24) carries both Re to ground and the loudspeaker output.
    l.cable({nodo, q2.base});
    l.cable({q2.colector, P(23, 6)});
    l.cable({q2.emisor, P(23, 24)});
    l.resistor(P(23, 24), P(23, 36), QStringLiteral("Re"), Lado::Izquierda);
    l.masa(P(23, 36));
    salidaAltavoz(l, 23, 24);
}

void dibClaseADarlington(Lienzo& l) {
    const QPointF nodo = excitadorClaseA(l, 29);
    const auto q2 = l.npn(P(20, 18), QStringLiteral("Q2"));
    l.cable({nodo, q2.base});
    l.cable({q2.colector, P(23, 6)});
    l.nodo(P(23, 6));
    const auto q3 = l.npn(P(26, 24), QStringLiteral("Q3"));
    // Q2's emitter drives Q3's base along y = 24, making the Darlington pair. The loudspeaker is
    // then taken from Q3's emitter at (29, 30), and the rail dot at (23, 6) marks Q2's collector
    // joining mid-rail.
    l.cable({q2.emisor, P(23, 24), q3.base});
    l.cable({q3.colector, P(29, 6)});
    l.cable({q3.emisor, P(29, 30)});
    l.resistor(P(29, 30), P(29, 38), QStringLiteral("Re"), Lado::Izquierda);
    l.masa(P(29, 38));
    salidaAltavoz(l, 29, 30);
}

// The class B driver Q1 with its collector load RL and bias diodes between
// nodes (16, top) and (16, bottom). Returns nothing: the callers wire the
// output pair to the two nodes.
void excitadorClaseB(Lienzo& l, double arriba, double abajo, int diodos) {
    l.resistor(P(16, 6), P(16, arriba), QStringLiteral("RL"), Lado::Izquierda);
    l.nodo(P(16, arriba));
    // The diodes split the span from arriba to abajo evenly: ClaseB (14 to 24, 2 diodes) gives
    // steps of 5, so D1 spans 14 to 19 and D2 spans 19 to 24; the Darlington version (12 to 34, 4
    // diodes) gives steps of 5.5.
    const double paso = (abajo - arriba) / diodos;
    for (int i = 0; i < diodos; ++i)
        l.diodo(P(16, arriba + paso * i), P(16, arriba + paso * (i + 1)), QStringLiteral("D%1").arg(i + 1),
                Lado::Izquierda);
    l.nodo(P(16, abajo));
    // Q1's base row lies 7 units below the bottom diode node. For ClaseB this is y = 31: Rb1 runs
    // from (9, 25) down to it, and Res runs from 35 to 41.
    const double yb = abajo + 7;
    const auto q1 = l.npn(P(13, yb), QStringLiteral("Q1"));
    l.cable({P(16, abajo), q1.colector});
    l.cable({P(16, abajo + 1), P(9, abajo + 1)});
    l.nodo(P(16, abajo + 1));
    l.resistor(P(9, abajo + 1), P(9, yb), QStringLiteral("Rb1"), Lado::Izquierda);
    l.nodo(P(9, yb));
    l.cable({P(9, yb), q1.base});
    entrada(l, 0, yb, 9);
    l.cable({q1.emisor, P(16, yb + 4)});
    l.resistor(P(16, yb + 4), P(16, yb + 10), QStringLiteral("Res"));
    l.masa(P(16, yb + 10));
}

void dibClaseB(Lienzo& l) {
    l.cable({P(16, 6), P(25, 6)});
    alimentacion(l, 20, 6);
    excitadorClaseB(l, 14, 24, 2);
    const auto q2 = l.npn(P(22, 14), QStringLiteral("Q2"));
    // The NPN Q2 takes its base from the top diode node (y = 14) and the PNP Q3 from the bottom
    // one (y = 24). Their joined emitters feed the loudspeaker from (25, 19), midway between them.
    const auto q3 = l.pnp(P(22, 24), QStringLiteral("Q3"), Invertido);
    l.cable({P(16, 14), q2.base});
    l.cable({P(16, 24), q3.base});
    l.cable({q2.colector, P(25, 6)});
    l.cable({q2.emisor, q3.emisor});
    l.cable({q3.colector, P(25, 29)});
    l.masa(P(25, 29));
    salidaAltavoz(l, 25, 19);
}

void dibClaseBDarlington(Lienzo& l) {
    l.cable({P(16, 6), P(30, 6)});
    alimentacion(l, 21, 6);
    // Four diodes span from y = 12 to y = 34, giving the two Darlington pairs the larger bias they
    // are drawn with: Q2 drives Q4 on y = 18, and Q3 drives Q5 on y = 28.
    excitadorClaseB(l, 12, 34, 4);
    // Upper pair Q2-Q4 (NPN), lower pair Q3-Q5 (PNP).
    const auto q2 = l.npn(P(22, 12), QStringLiteral("Q2"));
    const auto q4 = l.npn(P(27, 18), QStringLiteral("Q4"));
    l.cable({P(16, 12), q2.base});
    l.cable({q2.colector, P(25, 6)});
    l.nodo(P(25, 6));
    l.cable({q2.emisor, P(25, 18), q4.base});
    l.cable({q4.colector, P(30, 6)});
    const auto q3 = l.pnp(P(22, 34), QStringLiteral("Q3"), Invertido);
    const auto q5 = l.pnp(P(27, 28), QStringLiteral("Q5"), Invertido);
    l.cable({P(16, 34), q3.base});
    l.cable({q3.emisor, P(25, 28), q5.base});
    l.cable({q3.colector, P(25, 39)});
    l.masa(P(25, 39));
    l.cable({q5.colector, P(30, 39)});
    l.masa(P(30, 39));
    // Q4's and Q5's emitters are joined, and the output is taken from (30, 23), on that line
    // between them.
    l.cable({q4.emisor, q5.emisor});
    salidaAltavoz(l, 30, 23);
}

} // namespace

// Each call runs medir on its drawing function again, so every Dibujo is built fresh.
Dibujo emisorComun() { return medir(dibEmisorComun); }
Dibujo emisorComunParcial() { return medir(dibEmisorComunParcial); }
Dibujo emisorComunDesacoplado() { return medir(dibEmisorComunDesacoplado); }
Dibujo realimentacionTension() { return medir(dibRealimentacionTension); }
Dibujo claseA() { return medir(dibClaseA); }
Dibujo claseADarlington() { return medir(dibClaseADarlington); }
Dibujo inversorFase() { return medir(dibInversorFase); }
// Room below for the symbol legend laid over the picture.
Dibujo diferencialCompuesto() { return medir(dibDiferencialCompuesto, 1.5, 6); }
Dibujo fuenteCorriente() { return medir(dibFuenteCorriente); }
// Room above for the saying laid over the picture.
Dibujo baseComun() { return medir(dibBaseComun, 1.5, 0, 4); }
Dibujo claseB() { return medir(dibClaseB); }
Dibujo claseBDarlington() { return medir(dibClaseBDarlington); }
Dibujo diferencialSimple() { return medir(dibDiferencialSimple); }
Dibujo colectorComun() { return medir(dibColectorComun); }

QPointF puntoEbiasCompuesto() { return kEbiasCompuesto; }

// Every Circuito value has a case. A value outside them falls through to the plain common-emitter
// drawing.
Dibujo dibujo(Circuito c) {
    switch (c) {
    case Circuito::EmisorComun: return emisorComun();
    case Circuito::EmisorComunParcial: return emisorComunParcial();
    case Circuito::EmisorComunDesacoplado: return emisorComunDesacoplado();
    case Circuito::RealimentacionTension: return realimentacionTension();
    case Circuito::ClaseA: return claseA();
    case Circuito::ClaseADarlington: return claseADarlington();
    case Circuito::InversorFase: return inversorFase();
    case Circuito::DiferencialCompuesto: return diferencialCompuesto();
    case Circuito::FuenteCorriente: return fuenteCorriente();
    case Circuito::BaseComun: return baseComun();
    case Circuito::ClaseB: return claseB();
    case Circuito::ClaseBDarlington: return claseBDarlington();
    case Circuito::DiferencialSimple: return diferencialSimple();
    case Circuito::ColectorComun: return colectorComun();
    }
    return emisorComun();
}

// Each painter builds its Dibujo anew on every call before handing it to pintar with the target
// rectangle.
void dibujarEmisorComun(QPainter& p, const QRectF& r) { pintar(p, emisorComun(), r); }
void dibujarEmisorComunParcial(QPainter& p, const QRectF& r) { pintar(p, emisorComunParcial(), r); }
void dibujarEmisorComunDesacoplado(QPainter& p, const QRectF& r) { pintar(p, emisorComunDesacoplado(), r); }
void dibujarRealimentacionTension(QPainter& p, const QRectF& r) { pintar(p, realimentacionTension(), r); }
void dibujarClaseA(QPainter& p, const QRectF& r) { pintar(p, claseA(), r); }
void dibujarClaseADarlington(QPainter& p, const QRectF& r) { pintar(p, claseADarlington(), r); }
void dibujarInversorFase(QPainter& p, const QRectF& r) { pintar(p, inversorFase(), r); }
void dibujarDiferencialCompuesto(QPainter& p, const QRectF& r) { pintar(p, diferencialCompuesto(), r); }
void dibujarFuenteCorriente(QPainter& p, const QRectF& r) { pintar(p, fuenteCorriente(), r); }
void dibujarBaseComun(QPainter& p, const QRectF& r) { pintar(p, baseComun(), r); }
void dibujarClaseB(QPainter& p, const QRectF& r) { pintar(p, claseB(), r); }
void dibujarClaseBDarlington(QPainter& p, const QRectF& r) { pintar(p, claseBDarlington(), r); }
void dibujarDiferencialSimple(QPainter& p, const QRectF& r) { pintar(p, diferencialSimple(), r); }
void dibujarColectorComun(QPainter& p, const QRectF& r) { pintar(p, colectorComun(), r); }

} // namespace esquema
