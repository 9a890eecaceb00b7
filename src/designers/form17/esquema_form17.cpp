#include "designers/form17/esquema_form17.h"

#include "schematic/etapas.h"

namespace disenos::esquema17 {

namespace {

void dibujar(esquema::Lienzo& l) {
    using P = QPointF;
    // Supply rail from the divider to the supply box.
    l.cable({P(26, 3), P(50, 3)});
    l.terminal(P(50, 3));
    l.texto(P(49, 1.4), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignVCenter);
    l.nodo(P(38, 3));
    // Base divider: the preset Rb1 from the rail, Rb2 to ground.
    esquema::divisorConPreset(l, 26, 3, 22, 41);
    // The generator with its internal resistance and the input capacitor.
    esquema::generadorAMasa(l, P(4, 22), 34, 41, QStringLiteral("Rg"));
    l.cable({P(4, 22), P(10, 22)});
    l.electrolitico(P(20, 22), P(10, 22));
    l.cable({P(20, 22), P(35, 22)});
    // The transistor: collector to the rail through the ammeter, emitter
    // resistor to ground.
    const auto q = l.npn(P(35, 22));
    l.amperimetro(q.colector, P(38, 3));
    l.cable({q.emisor, P(38, 28)});
    l.resistor(P(38, 28), P(38, 41));
    l.masa(P(38, 41));
    // Output: the coupling capacitor and the load.
    esquema::salidaACarga(l, P(38, 28), 42, 57, 41, 10);
}

} // namespace

esquema::Dibujo dibujo() { return kColocacion.dibujo(dibujar); }

} // namespace disenos::esquema17
