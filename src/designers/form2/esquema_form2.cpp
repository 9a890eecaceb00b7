#include "designers/form2/esquema_form2.h"

namespace disenos::form2 {

namespace {

void dibujar(esquema::Lienzo& l, bool bootstrap) {
    using P = QPointF;
    using esquema::Lado;
    // Supply rail, ending at the supply box.
    l.cable({P(24, 4), P(49, 4)});
    l.terminal(P(49, 4));
    l.nodo(P(35, 4));
    // Base divider: the preset Rb1 from the rail, Rb2 to ground; with
    // bootstrapping each of them in two halves.
    if (bootstrap) {
        l.preset(P(24, 4), P(24, 13));
        l.nodo(P(24, 13));
        l.resistor(P(24, 13), P(24, 20));
    } else {
        l.preset(P(24, 4), P(24, 20));
    }
    l.cable({P(24, 20), P(24, 22)});
    l.nodo(P(24, 22));
    if (bootstrap) {
        l.resistor(P(24, 22), P(24, 31.5));
        l.nodo(P(24, 31.5));
        l.resistor(P(24, 31.5), P(24, 40));
    } else {
        l.resistor(P(24, 22), P(24, 40));
    }
    l.masa(P(24, 40));
    // Input: generator terminal and coupling capacitor.
    l.terminal(P(3, 22));
    l.electrolitico(P(17, 22), P(5, 22), QStringLiteral("Cin"), Lado::Abajo);
    l.cable({P(3, 22), P(5, 22)});
    l.cable({P(17, 22), P(32, 22)});
    // The transistor with its collector load and emitter resistor.
    const auto q = l.npn(P(32, 22));
    l.resistor(P(35, 4), P(35, 16));
    l.cable({P(35, 16), q.colector});
    l.cable({q.emisor, P(35, 27)});
    l.resistor(P(35, 27), P(35, 40));
    l.masa(P(35, 40));
    // Output: coupling capacitor and the external load.
    l.nodo(P(35, 17));
    l.cable({P(35, 17), P(43, 17)});
    l.electrolitico(P(43, 17), P(53, 17), QStringLiteral("Cout"), Lado::Abajo);
    l.cable({P(53, 17), P(56, 17)});
    l.resistor(P(56, 17), P(56, 32));
    l.masa(P(56, 32));
    if (!bootstrap) return;
    // The emitter's signal fed back to the middle of each half of the
    // divider: Cbp2 from Rb1's halves (its positive plate there), Cbp1 from
    // Rb2's halves (its positive plate at the emitter). Cbp2's lead crosses
    // the base wire without joining it.
    l.nodo(P(35, 27));
    l.cable({P(24, 13), P(27, 13)});
    l.electrolitico(P(27, 13), P(27, 19));
    l.cable({P(27, 19), P(27, 27)});
    l.nodo(P(27, 27));
    l.cable({P(27, 27), P(35, 27)});
    l.electrolitico(P(27, 27), P(27, 31.5));
    l.cable({P(27, 31.5), P(24, 31.5)});
}

} // namespace

void capacitorDesacople(esquema::Lienzo& l) {
    using P = QPointF;
    l.nodo(P(35, 27));
    l.cable({P(35, 27), P(38.5, 27)});
    l.electrolitico(P(38.5, 27), P(38.5, 39.5));
    l.masa(P(38.5, 39.5));
}

esquema::Dibujo dibujo(Estado e) {
    return kColocacion.dibujo([e](esquema::Lienzo& l) {
        dibujar(l, e.bootstrap);
        if (e.desacople) capacitorDesacople(l);
    });
}

} // namespace disenos::form2
