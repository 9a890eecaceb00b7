/*
 * Draws the voltage-feedback stage and builds the designer sheet around it. etapaRealimentada lays
 * RL, T1, Rb1 (whole, split with Cdp, or a preset), an optional Rb2 and the output network from a
 * Realimentada geometry. It returns the top of RL and the foot of the base column. dibujo() sets
 * the flags from a Variante and attaches the supply rail and the generator input at those two
 * points.
 */
#include "schematic/realimentacion.h"

namespace esquema {

using P = QPointF;

NodosRealimentada etapaRealimentada(Lienzo& l, const Realimentada& r) {
    // With the default base (37,22), xc is 40, the column of the collector and emitter pins of a
    // Normal npn.
    const double xc = r.base.x() + 3;  // the collector and emitter column
    const double yBase = r.base.y();
    // Collector resistor from the rail down to the node where Rb1 leaves.
    l.resistor(P(xc, r.yRiel), P(xc, r.yRb1), QStringLiteral("RL"), Lado::Derecha);
    // RL, Rb1 and the wire down to the collector meet here, so the node gets a dot.
    l.nodo(P(xc, r.yRb1));
    const auto q = l.npn(r.base, QStringLiteral("T1"));
    l.cable({P(xc, r.yRb1), q.colector});
    l.cable({q.emisor, q.emisor + P(0, r.largoEmisor)});
    l.masa(q.emisor + P(0, r.largoEmisor));

    // Rb1 from the collector back to the base column.
    const P colector(xc, r.yRb1), extremo(r.xRb1, r.yRb1);
    // With the defaults, colector is (40,13), medio is (28.5,13) and extremo is (20,13), so the
    // two halves are 11.5 and 8.5 units long. Only the collector-side half can become a preset.
    if (r.desacoplada) {
        // Two halves; their middle goes to ground through Cdp.
        const P medio(r.xCdp, r.yRb1);
        const QString mitad = QStringLiteral("Rb1/2");
        if (r.preset) l.preset(colector, medio, mitad, Lado::Arriba);
        else l.resistor(colector, medio, mitad, Lado::Arriba);
        l.resistor(medio, extremo, mitad, Lado::Arriba);
        // Both halves and Cdp meet at medio.
        l.nodo(medio);
        l.electrolitico(medio, medio + P(0, r.largoCdp), QStringLiteral("Cdp"), Lado::Izquierda);
        l.masa(medio + P(0, r.largoCdp));
    } else if (r.preset) {
        l.preset(colector, extremo, QStringLiteral("Rb1"), Lado::Arriba);
    } else {
        l.resistor(colector, extremo, QStringLiteral("Rb1"), Lado::Arriba);
    }
    const P entrada(r.xRb1, yBase);
    // The wire bends at entrada, where the caller's input joins it; that makes three branches,
    // hence the dot.
    l.cable({extremo, entrada, q.base});
    l.nodo(entrada);
    if (r.rb2) {
        // The top of Rb2 lies inside the base line (27 falls between 20 and 37), so it needs a
        // dot.
        const P arriba(r.xRb2, yBase), abajo(r.xRb2, yBase + r.largoRb2);
        l.nodo(arriba);
        l.resistor(arriba, abajo, QStringLiteral("Rb2"), Lado::Derecha);
        l.masa(abajo);
    }

    // Output: the coupling capacitor and the load.
    const P salida(xc, r.ySalida);
    l.nodo(salida);
    l.cable({salida, P(r.xCo, r.ySalida)});
    l.electrolitico(P(r.xCo, r.ySalida), P(r.xCo + r.largoCo, r.ySalida), r.co, Lado::Abajo);
    l.cable({P(r.xCo + r.largoCo, r.ySalida), P(r.xCarga, r.ySalida)});
    l.resistor(P(r.xCarga, r.ySalida), P(r.xCarga, r.ySalida + r.largoCarga), QStringLiteral("RLw"), Lado::Derecha);
    l.masa(P(r.xCarga, r.ySalida + r.largoCarga));
    return {P(xc, r.yRiel), entrada};
}

namespace realimentada {

Dibujo dibujo(const Variante& v) {
    return kColocacion.dibujo([v](Lienzo& l) {
        Realimentada r;
        r.rb2 = v.rb2;
        r.desacoplada = v.desacoplada;
        r.preset = v.preset;
        // The capacitor label becomes "Cco" here instead of the struct's default "Co".
        r.co = QStringLiteral("Cco");
        const auto n = etapaRealimentada(l, r);
        // Supply rail to the supply box.
        const P fin(50, n.riel.y());
        l.cable({n.riel, fin});
        l.terminal(fin);
        l.texto(fin + P(-0.5, -1.4), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignVCenter);
        // Input: the generator with its internal resistance Rg and the input
        // capacitor Cin into the base line.
        const double y = n.entrada.y();
        // With entrada at (20,22), Cin spans x 17 to 6. Rg then drops 8 units, the generator 4
        // more, and a lead 3 more to ground at y 37.
        l.electrolitico(n.entrada - P(3, 0), P(6, y), QStringLiteral("Cin"), Lado::Abajo);
        l.cable({n.entrada, n.entrada - P(3, 0)});
        l.cable({P(6, y), P(3, y)});
        l.resistor(P(3, y), P(3, y + 8), QStringLiteral("Rg"), Lado::Derecha);
        l.generador(P(3, y + 8), P(3, y + 12));
        l.cable({P(3, y + 12), P(3, y + 15)});
        l.masa(P(3, y + 15));
    });
}

// Pairs each rectangle with its control's name as a string, in the order the namespace sitio
// declares them.
std::vector<Sitio> sitios() {
    namespace s = sitio;
    return {
        {"Label19", s::Label19}, {"Text16", s::Text16},   {"Label10", s::Label10}, {"Text17", s::Text17},
        {"Label22", s::Label22}, {"statu33", s::statu33}, {"Label20", s::Label20}, {"Text19", s::Text19},
        {"stas", s::stas},       {"Label21", s::Label21}, {"statu32", s::statu32}, {"Label23", s::Label23},
        {"Label24", s::Label24}, {"Label25", s::Label25}, {"Text15", s::Text15},   {"Label32", s::Label32},
        {"statu18", s::statu18}, {"Frame1", s::Frame1},
    };
}

} // namespace realimentada

} // namespace esquema
