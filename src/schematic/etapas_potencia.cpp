/*
 * Draws the power-stage pieces of the class A and class B schematics on a Lienzo. parDarlington
 * stacks two transistors of one polarity from a base point and orientation bits. salidaPushPull
 * uses single transistors or those pairs to hang an npn over an inverted pnp between rail and
 * ground, joined at a midpoint through two emitter resistors. Loads end in a resistor or a
 * loudspeaker to ground. The class A window's stage combines a fixed input network, a collector
 * wire that may stop at a meter's edges, and the load.
 */
#include "schematic/etapas_potencia.h"

#include <QLineF>

namespace esquema {

namespace {

using P = QPointF;

// A straight wire, left out when its ends meet (a pin already on the spot).
void tramo(Lienzo& l, QPointF a, QPointF b) {
    // The 1e-9 tolerance treats coinciding ends as a zero-length wire, which is skipped.
    if (QLineF(a, b).length() > 1e-9) l.cable({a, b});
}

} // namespace

PinesDarlington parDarlington(Lienzo& l, QPointF base, bool npn, unsigned orientacion, const QString& primero,
                              const QString& segundo) {
    // Invertido flips the vertical offsets and Espejo the horizontal ones. Base (10, 20) unflipped
    // gives the union at (q1's emitter x, 26) and the second base at (15, 26).
    const double sy = (orientacion & Invertido) ? -1.0 : 1.0;
    const double sx = (orientacion & Espejo) ? -1.0 : 1.0;
    auto dibujar = [&](QPointF b) { return npn ? l.npn(b, {}, orientacion) : l.pnp(b, {}, orientacion); };
    const auto q1 = dibujar(base);
    l.nombrar(primero);
    const QPointF union_(q1.emisor.x(), base.y() + sy * 6);
    const QPointF base2(base.x() + sx * 5, union_.y());
    const auto q2 = dibujar(base2);
    l.nombrar(segundo);
    l.cable({q1.emisor, union_, q2.base});
    // Only the pair's outer connections go back: the first base, both collectors, the second
    // emitter as the pair's emitter, and the union for a base-emitter resistor.
    return PinesDarlington{base, q2.colector, q1.colector, q2.emisor, union_};
}

NodosPushPull salidaPushPull(Lienzo& l, const SalidaPushPull& s) {
    NodosPushPull n;
    n.medio = P(s.x, s.yMedio);
    QPointF emisorArriba, emisorAbajo;
    // Single transistors sit with their base 3 units left of s.x. A Darlington pair starts 8 units
    // left, so its second base, 5 further on, also lands at s.x - 3.
    if (!s.darlington) {
        const auto q2 = l.npn(P(s.x - 3, s.yBaseArriba));
        l.nombrar(s.arriba);
        const auto q3 = l.pnp(P(s.x - 3, s.yBaseAbajo), {}, Invertido);
        l.nombrar(s.abajo);
        n.baseArriba = q2.base;
        n.baseAbajo = q3.base;
        l.cable({q2.colector, P(s.x, s.yRiel)});
        // enRiel lists each point where a collector meets the rail: one here, two for the
        // Darlington pairs, whose first collectors reach the rail at their own x.
        n.enRiel.push_back(P(s.x, s.yRiel));
        // tramo skips the wire when the inverted pnp's collector already sits on the ground line.
        tramo(l, q3.colector, P(s.x, s.yMasa));
        l.masa(P(s.x, s.yMasa));
        emisorArriba = q2.emisor;
        emisorAbajo = q3.emisor;
    } else {
        const auto arriba = parDarlington(l, P(s.x - 8, s.yBaseArriba), true, Normal, s.arriba, s.arribaSalida);
        const auto abajo = parDarlington(l, P(s.x - 8, s.yBaseAbajo), false, Invertido, s.abajo, s.abajoSalida);
        n.baseArriba = arriba.base;
        n.baseAbajo = abajo.base;
        l.cable({arriba.colectorPrimero, P(arriba.colectorPrimero.x(), s.yRiel)});
        l.cable({arriba.colector, P(s.x, s.yRiel)});
        n.enRiel.push_back(P(arriba.colectorPrimero.x(), s.yRiel));
        n.enRiel.push_back(P(s.x, s.yRiel));
        tramo(l, abajo.colectorPrimero, P(abajo.colectorPrimero.x(), s.yMasa));
        l.masa(P(abajo.colectorPrimero.x(), s.yMasa));
        tramo(l, abajo.colector, P(s.x, s.yMasa));
        l.masa(P(s.x, s.yMasa));
        // The base-emitter resistors of the output transistors: from each
        // pair's union to the midpoint's line, where they meet.
        const P encuentro(arriba.union_.x(), s.yMedio);
        // encuentro stands in the upper union's column at the midpoint's height; both resistors
        // end there, and one wire joins it to the midpoint.
        l.resistor(arriba.union_, encuentro);
        l.nombrar(s.unionArriba);
        l.resistor(abajo.union_, encuentro);
        l.nombrar(s.unionAbajo);
        l.nodo(arriba.union_);
        l.nodo(abajo.union_);
        l.cable({encuentro, n.medio});
        l.nodo(encuentro);
        emisorArriba = arriba.emisor;
        emisorAbajo = abajo.emisor;
    }
    // Both branches finish alike: a resistor from each output emitter to the midpoint, whose dot
    // is drawn after the resistors.
    l.resistor(emisorArriba, n.medio);
    l.nombrar(s.reArriba);
    l.resistor(n.medio, emisorAbajo);
    l.nombrar(s.reAbajo);
    l.nodo(n.medio);
    return n;
}

// The speaker hangs from a, and its lower terminal is wired down to ground. An unnamed speaker is
// still recorded as RLw, so a window can find it.
void altavozAMasa(Lienzo& l, QPointF a, double yMasa, const QString& nombre) {
    const auto ls = l.altavoz(a, nombre);
    if (nombre.isEmpty()) l.nombrar(QStringLiteral("RLw"));
    l.cable({ls.b, P(ls.b.x(), yMasa)});
    l.masa(P(ls.b.x(), yMasa));
}

// The capacitor runs from xCo to xCo + largo at desde's height, with its name written above, and
// the line goes on to the loudspeaker.
void salidaAltavoz(Lienzo& l, QPointF desde, double xCo, double largo, double xAltavoz, double yMasa,
                   const QString& co) {
    const double y = desde.y();
    l.cable({desde, P(xCo, y)});
    l.electrolitico(P(xCo, y), P(xCo + largo, y), co, Lado::Arriba);
    l.cable({P(xCo + largo, y), P(xAltavoz, y)});
    altavozAMasa(l, P(xAltavoz, y), yMasa);
}

// The load is split at yPunto: rlb from the rail down to the point, rla on to yFin, and the
// capacitor hangs from the point's height in column xCondensador. Returns the split point, rla's
// lower end and the capacitor's lower end for the caller to wire.
NodosBootstrap cargaBootstrap(Lienzo& l, const CargaBootstrap& c) {
    const P punto(c.x, c.yPunto);
    l.resistor(P(c.x, c.yRiel), punto);
    l.nombrar(c.rlb);
    l.resistor(punto, P(c.x, c.yFin));
    l.nombrar(c.rla);
    l.nodo(punto);
    const P arriba(c.xCondensador, c.yPunto);
    const P abajo(c.xCondensador, c.yCondensador);
    l.cable({punto, arriba});
    l.electrolitico(arriba, abajo);
    l.nombrar(c.condensador);
    return NodosBootstrap{punto, P(c.x, c.yFin), abajo};
}

// Q1 and its network sit at fixed sheet positions; only yBase, yRb1, yEntrada and xSalida come
// from the caller. Q1's emitter goes 1.5 units down to ground.
PinesTransistor entradaClaseA(Lienzo& l, const EntradaClaseA& e) {
    const double xBase = 29.25, xRb2 = 29.7, yRb1 = e.yRb1;
    const auto q1 = l.npn(P(xBase, e.yBase));
    l.nombrar(QStringLiteral("Q1"));
    l.cable({q1.emisor, q1.emisor + P(0, 1.5)});
    l.masa(q1.emisor + P(0, 1.5));

    // Rb1 from the output: the preset Rb1b, Cbp from the junction, Rb1a.
    l.cable({P(e.xSalida, yRb1), P(50.5, yRb1)});
    // Rb1 runs leftward from the output: the preset from x 50.5 to 38, the fixed part from 38 to
    // 30.5, and Cbp hangs 8.1 units from their junction to ground.
    l.nodo(P(e.xSalida, yRb1));
    l.preset(P(50.5, yRb1), P(38, yRb1));
    l.nombrar(QStringLiteral("Rb1b"));
    l.resistor(P(38, yRb1), P(30.5, yRb1));
    l.nombrar(QStringLiteral("Rb1a"));
    l.nodo(P(38, yRb1));
    l.electrolitico(P(38, yRb1), P(38, yRb1 + 8.1));
    l.nombrar(QStringLiteral("Cbp"));
    l.masa(P(38, yRb1 + 8.1));

    // The base node: from Ccin down past the base pin to Rb1a; Rb2 hangs from
    // it a little to the right, clear of the driver's envelope.
    l.cable({P(22, e.yEntrada), P(xBase, e.yEntrada), P(xBase, yRb1), P(30.5, yRb1)});
    // The wire down column xBase passes the base pin, and this dot joins them. The next dot is
    // where Rb2 leaves the Rb1 line.
    l.nodo(q1.base);
    l.nodo(P(xRb2, yRb1));
    l.cable({P(xRb2, yRb1), P(xRb2, yRb1 + 4.6)});
    l.resistor(P(xRb2, yRb1 + 4.6), P(xRb2, yRb1 + 9.1));
    l.nombrar(QStringLiteral("Rb2"));
    l.masa(P(xRb2, yRb1 + 9.1));

    // The input: the generator, Rs and Ccin.
    l.electrolitico(P(22, e.yEntrada), P(15, e.yEntrada));
    l.nombrar(QStringLiteral("Ccin"));
    // From Ccin's left end a wire reaches Rs at x 10. Rs runs to x 3, and the generator spans the
    // 4 units from 2.5 to 6.5 below the input line before ground.
    l.cable({P(15, e.yEntrada), P(10, e.yEntrada)});
    l.resistor(P(10, e.yEntrada), P(3, e.yEntrada));
    l.nombrar(QStringLiteral("Rs"));
    l.cable({P(3, e.yEntrada), P(3, e.yEntrada + 2.5)});
    l.generador(P(3, e.yEntrada + 2.5), P(3, e.yEntrada + 6.5));
    l.nombrar(QStringLiteral("Eg"));
    l.masa(P(3, e.yEntrada + 6.5));
    return q1;
}

// Altavoz puts the speaker 2 units under arriba, with its caption at the left. The other cases
// draw the resistor RLw to ground. Eleccion also adds a loudspeaker at ofrecido, unconnected, with
// both terminals passed to libre.
void cargaClaseA(Lienzo& l, QPointF arriba, double yMasa, CargaClaseA c, QPointF ofrecido) {
    if (c == CargaClaseA::Altavoz) {
        const P a(arriba.x(), arriba.y() + 2);
        l.cable({arriba, a});
        altavozAMasa(l, a, yMasa, {});
        l.texto(a + P(-0.35, 1), QStringLiteral("RLw"), Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    l.resistor(arriba, P(arriba.x(), yMasa), QStringLiteral("RLw"), Lado::Izquierda);
    l.masa(P(arriba.x(), yMasa));
    if (c == CargaClaseA::Eleccion) {
        const auto ls = l.altavoz(ofrecido);
        l.nombrar(QStringLiteral("altavoz"));
        l.libre(ls.a);
        l.libre(ls.b);
    }
}

// An empty rectangle means no meter, and the wire runs straight. Otherwise the wire stops at the
// rectangle's bottom and top edges, and both stops go to libre.
void cableConMedidor(Lienzo& l, QPointF abajo, QPointF arriba, const QRectF& medidor) {
    if (medidor.isEmpty()) {
        tramo(l, abajo, arriba);
        return;
    }
    // The meter's edges as drawn: a ring's line, a box's frame.
    const P bajo(abajo.x(), medidor.bottom()), alto(arriba.x(), medidor.top());
    tramo(l, abajo, bajo);
    tramo(l, alto, arriba);
    l.libre(bajo);
    l.libre(alto);
}

namespace ventanaClaseA {

// The collector wire climbs from the load's height to the rail and is broken only when anillo. The
// rail runs on to the +Es terminal at x 60. The load hangs from (kXSalida, 40) to ground at 46.5.
PinesTransistor etapa(Lienzo& l, CargaClaseA c, QPointF ofrecido, bool anillo) {
    // The ring's line is drawn a pixel (1/8 unit) inside its rectangle.
    const QRectF medidor = anillo ? sitio::Shape2.adjusted(0, 0.125, 0, -0.125) : QRectF();
    cableConMedidor(l, P(kXColector, kYCarga), P(kXColector, kYRiel), medidor);
    l.cable({P(kXColector, kYRiel), P(60, kYRiel)});
    l.terminal(P(60, kYRiel));
    l.texto(P(59.4, kYRiel - 0.2), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignBottom);
    EntradaClaseA entrada;
    entrada.xSalida = kXSalida;
    const auto q1 = entradaClaseA(l, entrada);
    cargaClaseA(l, P(kXSalida, 40), 46.5, c, ofrecido);
    return q1;
}

// Label8 joins the list only when the ring is shown; the other entries keep the same order either
// way.
std::vector<Sitio> sitios(bool anillo) {
    using namespace sitio;
    std::vector<Sitio> v = {
        {"SSPanel1", "SSPanel1", SSPanel1},
        {"Iconos", "Iconos", Iconos},
        {"Label11", "Label11", Label11},
        {"Text4", "Text4", Text4},
        {"Label15", "Label15", Label15},
        {"Label16", "Label16", Label16},
        {"Label18", "Label18", Label18},
        {"Label2", "Label2", Label2},
        {"Label3", "Label3", Label3},
        {"Text9", "Text9", Text9},
        {"Label13", "Label13", Label13},
        {"Label20", "Label20", Label20},
        {"Label6", "Label6", Label6},
        {"Label7", "Label7", Label7},
        {"Text12", "Text12", Text12},
        {"Label4", "Label4", Label4},
        {"Text7", "Text7", Text7},
        {"Text6", "Text6", Text6},
        {"Label5", "Label5", Label5},
        {"Text8", "Text8", Text8},
    };
    if (anillo) v.push_back({"Label8", "Label8", Label8});
    return v;
}

} // namespace ventanaClaseA

} // namespace esquema
