#include "schematic/etapa_emisor_comun.h"

#include "schematic/etapas.h"

namespace esquema {

namespace {

using P = QPointF;

// A resistor named for the window's caption beside it.
void resistorNombrado(Lienzo& l, QPointF a, QPointF b, const QString& nombre) {
    l.resistor(a, b);
    l.nombrar(nombre);
}

// Rb1 from the rail to the base node; in the bootstrapped divider the preset
// is the upper half and a fixed resistor the lower one.
void rb1(Lienzo& l, const GeometriaEmisorComun& g, bool bootstrap) {
    const double x = g.xDivisor;
    if (bootstrap) {
        l.preset(P(x, g.yRiel), P(x, g.yMitadRb1));
        l.nombrar(QStringLiteral("Rb1"));
        resistorNombrado(l, P(x, g.yMitadRb1), P(x, g.yRb1), QStringLiteral("Rb1'"));
        l.nodo(P(x, g.yMitadRb1));
    } else {
        l.preset(P(x, g.yRiel), P(x, g.yRb1));
        l.nombrar(QStringLiteral("Rb1"));
    }
    if (g.yRb1 < g.yBase) l.cable({P(x, g.yRb1), P(x, g.yBase)});
}

// Rb2 from the base node to ground, in two halves in the bootstrapped divider.
void rb2(Lienzo& l, const GeometriaEmisorComun& g, bool bootstrap) {
    const double x = g.xDivisor;
    if (g.yRb2 > g.yBase) l.cable({P(x, g.yBase), P(x, g.yRb2)});
    if (!bootstrap) {
        resistorNombrado(l, P(x, g.yRb2), P(x, g.yMasa), QStringLiteral("Rb2"));
    } else {
        resistorNombrado(l, P(x, g.yRb2), P(x, g.yMitadRb2), QStringLiteral("Rb2'"));
        resistorNombrado(l, P(x, g.yMitadRb2), P(x, g.yMasa), QStringLiteral("Rb2"));
        l.nodo(P(x, g.yMitadRb2));
    }
    l.masa(P(x, g.yMasa));
}

// The bootstrapping capacitors in one column, each with its positive plate
// towards the higher voltage: Cbp2 down from the junction of Rb1's halves,
// its lead going on (across the base wire) to the emitter's line; Cbp1 down
// from the emitter's line to the junction of Rb2's halves.
void bootstrap(Lienzo& l, const GeometriaEmisorComun& g) {
    const double x = g.xBootstrap;
    l.cable({P(g.xDivisor, g.yMitadRb1), P(x, g.yMitadRb1)});
    l.electrolitico(P(x, g.yMitadRb1), P(x, g.yMitadRb1 + g.largoCbp2));
    l.nombrar(QStringLiteral("Cbp2"));
    l.cable({P(x, g.yMitadRb1 + g.largoCbp2), P(x, g.yEmisor)});
    l.nodo(P(x, g.yEmisor));
    l.cable({P(x, g.yEmisor), P(g.xColector, g.yEmisor)});
    l.electrolitico(P(x, g.yEmisor), P(x, g.yMitadRb2));
    l.nombrar(QStringLiteral("Cbp1"));
    l.cable({P(x, g.yMitadRb2), P(g.xDivisor, g.yMitadRb2)});
}

// Ce from the emitter (or from the point between Res and Rbp) to ground.
void capacitor(Lienzo& l, const GeometriaEmisorComun& g, bool parcial, bool conNodo) {
    const double y = parcial ? g.yParte : g.yEmisor;
    l.cable({P(g.xColector, y), P(g.xCe, y)});
    if (conNodo) l.nodo(P(g.xColector, y));
    l.electrolitico(P(g.xCe, y), P(g.xCe, g.yCeMasa), QStringLiteral("Ce"), Lado::Izquierda);
    l.masa(P(g.xCe, g.yCeMasa));
}

} // namespace

void etapaEmisorComun(Lienzo& l, const GeometriaEmisorComun& g, const VarianteEmisorComun& v) {
    const double xc = g.xColector;
    const bool conRb1 = !v.polarizadoEmisor;
    const bool arranque = v.bootstrap && conRb1;

    // Supply rail from the top of the divider (or of RL) to the supply terminal.
    l.cable({P(conRb1 ? g.xDivisor : xc, g.yRiel), P(g.xFuente, g.yRiel)});
    l.terminal(P(g.xFuente, g.yRiel));
    l.nombrar(QStringLiteral("+Es"));
    if (conRb1) l.nodo(P(xc, g.yRiel));

    // Base divider.
    if (conRb1) rb1(l, g, arranque);
    rb2(l, g, arranque);
    l.nodo(P(g.xDivisor, g.yBase));

    // Input: the generator's terminal and the coupling capacitor.
    l.terminal(P(g.xEntrada, g.yBase));
    l.nombrar(QStringLiteral("Vin"));
    l.cable({P(g.xEntrada, g.yBase), P(g.xCin, g.yBase)});
    l.electrolitico(P(g.xCinMas, g.yBase), P(g.xCin, g.yBase), QStringLiteral("Cin"), Lado::Abajo);
    l.cable({P(g.xCinMas, g.yBase), P(g.xDivisor, g.yBase)});

    // The transistor with its collector load.
    const auto q = l.npn(P(xc - 3, g.yBase));
    l.nombrar(QStringLiteral("T1"));
    l.cable({P(g.xDivisor, g.yBase), q.base});
    resistorNombrado(l, P(xc, g.yRiel), P(xc, g.yRL), QStringLiteral("RL"));
    l.cable({P(xc, g.yRL), P(xc, g.ySalida)});
    l.cable({P(xc, g.ySalida), q.colector});

    // Output: coupling capacitor and the external load.
    salidaACarga(l, P(xc, g.ySalida), g.xCout, g.xCarga, g.yCargaMasa, g.xCoutMenos - g.xCout, QStringLiteral("Cout"),
                 QStringLiteral("RLw"));

    // Emitter network.
    const double fondo = v.polarizadoEmisor ? g.yEbias : g.yMasa;
    if (g.yEmisor > q.emisor.y()) l.cable({q.emisor, P(xc, g.yEmisor)});
    if (v.emisorPartido) {
        resistorNombrado(l, P(xc, g.yEmisor), P(xc, g.yParte), QStringLiteral("Res"));
        resistorNombrado(l, P(xc, g.yParte), P(xc, fondo), QStringLiteral("Rbp"));
    } else {
        resistorNombrado(l, P(xc, g.yEmisor), P(xc, fondo), QStringLiteral("Res"));
    }
    if (v.polarizadoEmisor) {
        l.fuente(P(xc, fondo), QStringLiteral("-Ebias"), false);
    } else {
        l.masa(P(xc, fondo));
    }
    if (v.desacople != Desacople::Ninguno) {
        const bool parcial = v.desacople == Desacople::Parcial && v.emisorPartido;
        // With the bootstrap the emitter's dot is drawn once, below.
        capacitor(l, g, parcial, parcial || !arranque);
    }
    if (arranque) {
        bootstrap(l, g);
        l.nodo(P(xc, g.yEmisor));
    }
}

void capacitorEmisor(Lienzo& l, const GeometriaEmisorComun& g, bool parcial) { capacitor(l, g, parcial, true); }

} // namespace esquema
