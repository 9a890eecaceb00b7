#include "designers/form13/esquema_form13.h"

#include "schematic/par_diferencial.h"

namespace disenos::esquema13 {

namespace {

using P = QPointF;

// Heights shared by both pictures.
constexpr double kRiel = 8.5;      // the supply rail
constexpr double kBase12 = 29.5;   // bases of Q1 and Q2
constexpr double kNodo12 = 19;     // where Q3 and Q4 take the collectors of Q1 and Q2
constexpr double kBase34 = 19;     // bases of Q3 and Q4
constexpr double kBaseQ5 = 13;     // Q5's base wire, from Q4's collector
constexpr double kEmisores12 = 34; // the wire joining Q1's and Q2's emitters
constexpr double kPieFuente = 39.5;
constexpr double kEmisores34 = 26.5; // the wire joining Q3's and Q4's emitters
constexpr double kPieRes = 32;
constexpr double kEntrada = 39.5;  // Ein and C1, under Q1
constexpr double kX1 = 10.5, kX2 = 51;     // collector columns of Q1 and Q2 (Q3's voltage on one
                                           // line between Q1's and Q3's)
constexpr double kX3 = 22.5, kX4 = 31;     // collector columns of Q3 and Q4
constexpr double kCola12 = 31.25;          // the current source
constexpr double kCola34 = 26.75;          // Res
constexpr double kSalida = 79.75;          // the load RLw, clear of Res1's two-line label

// +Es above the rail.
void alimentacion(esquema::Lienzo& l) {
    l.fuente(P(57, 5.5), QStringLiteral("+Es"));
    l.cable({P(57, 5.5), P(57, kRiel)});
    l.nodo(P(57, kRiel));
}

// The follower Q5 with its base at (xBase, kBaseQ5), Res1 and the load from
// its emitter node at height yNodo, and the output terminal. The rail ends
// at Q5's collector.
void seguidor(esquema::Lienzo& l, double xBase, double yNodo) {
    const auto q5 = l.npn(P(xBase, kBaseQ5));
    const double x = q5.colector.x();
    l.cable({q5.emisor, P(x, yNodo)});
    l.nodo(P(x, yNodo));
    l.resistor(P(x, yNodo), P(x, yNodo + 6.5));
    l.masa(P(x, yNodo + 6.5));
    l.cable({P(x, yNodo), P(81, yNodo)});
    l.nodo(P(kSalida, yNodo));
    l.resistor(P(kSalida, yNodo), P(kSalida, yNodo + 6.5));
    l.masa(P(kSalida, yNodo + 6.5));
    l.terminal(P(81, yNodo));
}

void dibujarCompleto(esquema::Lienzo& l) {
    alimentacion(l);
    // First pair, its tail a constant-current source to -Ebias.
    const auto p12 = esquema::parDiferencial(l, {.baseIzquierda = P(kX1 - 3, kBase12),
                                                 .baseDerechaX = kX2 + 3,
                                                 .riel = kRiel,
                                                 .tomaColector = 12.5,
                                                 .emisores = kEmisores12,
                                                 .pie = kPieFuente,
                                                 .cola = esquema::Cola::Corriente});
    l.fuente(p12.pie, QStringLiteral("-Ebias"), false);
    // Second pair, its tail Res to ground.
    const auto p34 = esquema::parDiferencial(l, {.baseIzquierda = P(kX3 - 3, kBase34),
                                                 .baseDerechaX = kX4 + 3,
                                                 .riel = kRiel,
                                                 .tomaColector = kBaseQ5,
                                                 .emisores = kEmisores34,
                                                 .pie = kPieRes});
    l.masa(p34.pie);
    l.cable({P(kX1, kRiel), P(66, kRiel), P(66, 10)});
    for (double x : {kX3, kX4, kX2}) l.nodo(P(x, kRiel));
    // Q3 and Q4 on the collectors of Q1 and Q2.
    l.nodo(P(kX1, kNodo12));
    l.cable({P(kX1, kNodo12), p34.izquierdo.base});
    l.nodo(P(kX2, kNodo12));
    l.cable({P(kX2, kNodo12), p34.derecho.base});
    // Q5 on Q4's collector (the wire crosses Q2's collector lead).
    l.nodo(p34.tomaDerecha);
    l.cable({p34.tomaDerecha, P(63, kBaseQ5)});
    seguidor(l, 63, 24.5);
    // Q2's base at ground; Ein through C1 into Q1's base, with its resistor.
    l.cable({p12.derecho.base, P(55.5, kBase12), P(55.5, 31)});
    l.masa(P(55.5, 31));
    l.cable({p12.izquierdo.base, P(6.5, kBase12), P(6.5, kEntrada)});
    l.nodo(P(6.5, kEntrada));
    l.resistor(P(6.5, kEntrada), P(6.5, kEntrada + 5.5));
    l.masa(P(6.5, kEntrada + 5.5));
    l.electrolitico(P(6.5, kEntrada), P(10.5, kEntrada));
    l.cable({P(10.5, kEntrada), P(12.5, kEntrada)});
    l.terminal(P(12.5, kEntrada));
}

void dibujarEspejo(esquema::Lienzo& l) {
    alimentacion(l);
    // Q1 with its load, its emitter on the current source.
    const auto q1 = l.npn(P(kX1 - 3, kBase12));
    l.resistor(P(kX1, kRiel), P(kX1, 12.5));
    l.cable({P(kX1, 12.5), q1.colector});
    l.cable({q1.emisor, P(kX1, kEmisores12), P(kCola12, kEmisores12)});
    l.corriente(P(kCola12, kEmisores12), P(kCola12, kPieFuente));
    l.fuente(P(kCola12, kPieFuente), QStringLiteral("-Ebias"), false);
    // Ein straight into the base.
    l.terminal(P(12.5, kEntrada));
    l.cable({P(12.5, kEntrada), P(6.5, kEntrada), P(6.5, kBase12), q1.base});
    // Q4 on Q1's collector, with its load and Res.
    const auto q4 = l.npn(P(kX4 - 3, kBase34));
    l.nodo(P(kX1, kNodo12));
    l.cable({P(kX1, kNodo12), q4.base});
    l.resistor(P(kX4, kRiel), P(kX4, kBaseQ5));
    l.cable({P(kX4, kBaseQ5), q4.colector});
    l.cable({q4.emisor, P(kX4, kEmisores34), P(kCola34, kEmisores34)});
    l.resistor(P(kCola34, kEmisores34), P(kCola34, kPieRes));
    l.masa(P(kCola34, kPieRes));
    l.cable({P(kX1, kRiel), P(63.5, kRiel), P(63.5, 10)});
    l.nodo(P(kX4, kRiel));
    // Q5 on Q4's collector.
    l.nodo(P(kX4, kBaseQ5));
    l.cable({P(kX4, kBaseQ5), P(60.5, kBaseQ5)});
    seguidor(l, 60.5, 26);
}

} // namespace

esquema::Dibujo dibujoCompleto() { return esquema::Dibujo{kLugar.hoja, dibujarCompleto, kOrigenVisible}; }
esquema::Dibujo dibujoEspejo() { return esquema::Dibujo{kLugar.hoja, dibujarEspejo, kOrigenVisible}; }


} // namespace disenos::esquema13
