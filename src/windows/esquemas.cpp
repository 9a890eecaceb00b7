// Circuit drawings of the auxiliary windows.
#include "windows/dibujos.h"

#include "schematic/realimentacion.h"

namespace ventanas {

using P = QPointF;
using esquema::Lado;

// Returns the bootstrapped common-emitter drawing as a 38 by 44 size and a drawing function; every
// coordinate used below lies inside that size, from x 4 to 32 and y 2 to 41.
esquema::Dibujo dibujoBootstrap() {
    return {QSizeF(38, 44), [](esquema::Lienzo& l) {
                // Supply rail and collector resistor with the output capacitor.
                l.cable({P(14, 4), P(23, 4)});
                // The supply symbol sits on a short branch rising from (19,4) to (19,2); the node
                // marks where this branch leaves the rail that joins Rb1 at x 14 to RL at x 23.
                l.cable({P(19, 4), P(19, 2)});
                l.nodo(P(19, 4));
                l.fuente(P(19, 2), QStringLiteral("+Ec"));
                l.resistor(P(23, 4), P(23, 13), QStringLiteral("RL"), Lado::Derecha);
                // npn hands back the transistor's terminal points, so the collector, base and
                // emitter wires below attach to q.colector, q.base and q.emisor rather than to
                // fixed coordinates.
                auto q = l.npn(P(20, 20), QStringLiteral("Transistor"));
                l.cable({P(23, 13), q.colector});
                // The output capacitor takes off from (23,15), on the collector wire between RL
                // and the transistor, so that point is drawn as a junction.
                l.nodo(P(23, 15));
                l.capacitor(P(23, 15), P(32, 15), QStringLiteral("Cout"), Lado::Arriba);
                l.terminal(P(32, 15), QStringLiteral("Eo ~"), Lado::Abajo);
                // Upper base resistor: a preset of two thirds and a fixed third.
                l.preset(P(14, 4), P(14, 12), QStringLiteral("Rb1 2/3"), Lado::Derecha);
                l.nodo(P(14, 12));
                l.resistor(P(14, 12), P(14, 20), QStringLiteral("Rb1 1/3"), Lado::Derecha);
                // (14,20) joins four things: the upper pieces, the lower pieces, the input
                // capacitor Cin and the wire to the base.
                l.nodo(P(14, 20));
                l.cable({P(14, 20), q.base});
                // Lower base resistor: a fixed third and a preset of two thirds.
                l.resistor(P(14, 20), P(14, 28), QStringLiteral("Rb2 1/3"), Lado::Derecha);
                // (14,28) is the junction between the two lower pieces where Cbp1 is connected.
                l.nodo(P(14, 28));
                l.preset(P(14, 28), P(14, 36), QStringLiteral("Rb2 2/3"), Lado::Derecha);
                l.masa(P(14, 36));
                // Input coupling capacitor.
                l.capacitor(P(8, 20), P(14, 20), QStringLiteral("Cin"), Lado::Arriba);
                l.terminal(P(8, 20), QStringLiteral("Ein ~"), Lado::Abajo);
                // Emitter resistor and the two bootstrap capacitors to the emitter.
                l.cable({q.emisor, P(23, 26)});
                l.nodo(P(23, 26));
                l.resistor(P(23, 26), P(23, 35), QStringLiteral("Res"), Lado::Derecha);
                l.masa(P(23, 35));
                // A single return line carries the emitter to both bootstrap capacitors. It runs
                // from the emitter junction (23,26) right to x 29, down to y 41 along the bottom,
                // left to x 4 and up to (4,12), passing (4,28) on the way.
                l.cable({P(23, 26), P(29, 26), P(29, 41), P(4, 41), P(4, 12)});
                // Cbp2 ends at (4,12), the end of the return line, so no node is drawn there. Cbp1
                // meets the line partway up at (4,28), which is why that point gets a node.
                l.electrolitico(P(14, 12), P(4, 12), QStringLiteral("Cbp2"), Lado::Arriba);
                l.electrolitico(P(14, 28), P(4, 28), QStringLiteral("Cbp1"), Lado::Arriba);
                l.nodo(P(4, 28));
            }};
}

namespace {
// The collector-to-base feedback stage; the stabilised one adds Rb2 from the
// base to ground.
esquema::Dibujo etapaRealimentada(bool estable) {
    // estable is captured by value, so the returned drawing function keeps the choice after this
    // call ends. The layout fields set below are handed to esquema::etapaRealimentada, which draws
    // the stage and returns the points used to finish it.
    return {QSizeF(30, 25), [estable](esquema::Lienzo& l) {
                esquema::Realimentada r;
                // The stable variant differs from the simple one only in this flag; every other
                // layout value is shared.
                r.rb2 = estable;
                r.base = P(13, 16);
                r.yRiel = 3;
                r.yRb1 = 8;
                r.xRb1 = 7;
                r.xRb2 = 9;
                r.largoRb2 = 6;
                r.ySalida = 11;
                r.xCo = 19;
                r.largoCo = 4;
                r.xCarga = 26;
                r.largoCarga = 8;
                r.largoEmisor = 2;
                r.co = QStringLiteral("Cout");
                // n.riel receives the supply label, and n.entrada is where the input coupling
                // parts start.
                const auto n = esquema::etapaRealimentada(l, r);
                l.fuente(n.riel, QStringLiteral("+Es"));
                // The input capacitor runs horizontally left from n.entrada to x 2 at the same
                // height, and the input terminal sits at that far end.
                l.electrolitico(n.entrada, P(2, n.entrada.y()), QStringLiteral("Cin"), Lado::Abajo);
                l.terminal(P(2, n.entrada.y()), QStringLiteral("Ein"), Lado::Arriba);
            }};
}
} // namespace

// Both feedback drawings come from etapaRealimentada; this one passes false for the Rb2 flag.
esquema::Dibujo dibujoRealimSimple() { return etapaRealimentada(false); }

esquema::Dibujo dibujoRealimEstable() { return etapaRealimentada(true); }

// Returns the class B output stage drawing as a 45 by 42 size, a drawing function and a third
// point, QPointF(0, -2). The supply symbol is placed on y 0, the top edge.
esquema::Dibujo dibujoEtapaSalida() {
    return {QSizeF(45, 42), [](esquema::Lienzo& l) {
                l.cable({P(9, 2), P(23, 2)});
                l.cable({P(13, 2), P(13, 0)});
                l.nodo(P(13, 2));
                l.fuente(P(13, 0), QStringLiteral("+Ec"));
                // Driver collector load, bias transistor with its preset, driver.
                l.resistor(P(9, 2), P(9, 10), QStringLiteral("RL"), Lado::Izquierda);
                l.nodo(P(9, 10));
                // Q8's terminal points are not kept. The wires below reach it by fixed
                // coordinates: the vertical runs ending at (9,12) and starting at (9,18), and the
                // cursor wire to its placement point (6,15).
                l.npn(P(6, 15), QStringLiteral("Q8"));
                l.cable({P(9, 10), P(9, 12)});
                l.cable({P(9, 11), P(2, 11)});
                l.nodo(P(9, 11));
                // potenciometro returns its cursor point, which is wired to Q8. The preset spans
                // (2,11) to (2,19) between the Q8 collector side at (9,11) and the (9,19) line.
                const QPointF cursor = l.potenciometro(P(2, 11), P(2, 19));
                l.cable({cursor, P(6, 15)});
                l.cable({P(2, 19), P(9, 19)});
                l.cable({P(9, 18), P(9, 22)});
                l.nodo(P(9, 19));
                // Q1 is not kept either; the coupling capacitor reaches it at (6,25) and Re at
                // (9,28). The capacitor is given no label.
                l.npn(P(6, 25), QStringLiteral("Q1"));
                l.capacitor(P(1, 25), P(6, 25));
                l.terminal(P(1, 25), QStringLiteral("Ein"), Lado::Abajo);
                l.resistor(P(9, 28), P(9, 35), QStringLiteral("Re"), Lado::Izquierda);
                l.masa(P(9, 35));
                // Upper Darlington pair.
                auto q2 = l.npn(P(14, 10));
                l.cable({P(9, 10), q2.base});
                l.cable({q2.colector, P(17, 2)});
                l.nodo(P(17, 2));
                auto q4 = l.npn(P(20, 13), QStringLiteral("Q4"));
                l.cable({q2.emisor, q4.base});
                l.cable({q4.colector, P(23, 2)});
                l.resistor(q4.emisor, P(23, 22), QStringLiteral("R1"), Lado::Izquierda);
                // Lower Darlington pair.
                auto q3 = l.pnp(P(14, 19), QString(), esquema::Invertido);
                l.cable({P(9, 19), q3.base});
                l.cable({q3.colector, P(17, 34)});
                l.masa(P(17, 34));
                auto q5 = l.pnp(P(20, 31), QStringLiteral("Q5"), esquema::Invertido);
                // q3's emitter reaches q5's base through a vertical run at x 18.5.
                l.cable({q3.emisor, P(18.5, 16), P(18.5, 31), q5.base});
                // R1 and R2 meet at (23,22), the node that joins the two halves.
                l.resistor(P(23, 22), q5.emisor, QStringLiteral("R2"), Lado::Izquierda);
                l.cable({q5.colector, P(23, 36)});
                l.masa(P(23, 36));
                // Provisional diodes across the emitter resistors.
                l.cable({q4.emisor, P(28, 16)});
                l.diodo(P(28, 16), P(28, 22), QStringLiteral("1N4000"), Lado::Derecha);
                l.cable({P(23, 22), P(28, 22)});
                l.nodo(P(23, 22));
                l.nodo(P(28, 22));
                l.diodo(P(28, 22), P(28, 28), QStringLiteral("1N4000"), Lado::Derecha);
                l.cable({q5.emisor, P(28, 28)});
                l.nodo(q4.emisor);
                l.nodo(q5.emisor);
                // Output to the loudspeaker.
                l.cable({P(28, 22), P(32, 22)});
                l.electrolitico(P(32, 22), P(38, 22), QStringLiteral("Cout"), Lado::Arriba);
                // altavoz returns its terminal points; the second one, b, is grounded.
                auto ls = l.altavoz(P(38, 22), QStringLiteral("RLw"));
                l.masa(ls.b);
            },
            QPointF(0, -2)};
}

} // namespace ventanas
