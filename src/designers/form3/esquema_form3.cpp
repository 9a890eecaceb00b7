#include "designers/form3/esquema_form3.h"

#include "schematic/par_diferencial.h"

namespace disenos::esquema3 {

namespace {

using P = QPointF;
using esquema::Lado;

// The pair both pictures share: +Es and its rail, a load RL on each
// collector, Res from the joined emitters to -Ebias. Returns its pins.
esquema::PinesPar par(esquema::Lienzo& l) {
    l.fuente(P(28, 6), QStringLiteral("+Es"));
    l.cable({P(28, 6), P(28, 12)});
    l.cable({P(18, 12), P(38, 12)});
    l.nodo(P(28, 12));
    // The window's labels take the outer sides of the loads.
    const auto p = esquema::parDiferencial(l, {.baseIzquierda = P(15, 31),
                                               .baseDerechaX = 41,
                                               .riel = 12,
                                               .tomaColector = 23,
                                               .emisores = 37,
                                               .pie = 49,
                                               .cargaIzquierda = QStringLiteral("RL"),
                                               .cargaDerecha = QStringLiteral("RL"),
                                               .nombreCola = QStringLiteral("Res"),
                                               .ladoCargaIzquierda = Lado::Derecha,
                                               .ladoCargaDerecha = Lado::Izquierda,
                                               .ladoCola = Lado::Derecha});
    l.fuente(p.pie, QStringLiteral("-Ebias"), false);
    return p;
}

// A base resistor Rb2 from the base line at x down to ground.
void rb2(esquema::Lienzo& l, double x, double largo, Lado lado) {
    l.nodo(P(x, 31));
    l.resistor(P(x, 31), P(x, 31 + largo), QStringLiteral("Rb2"), lado);
    l.masa(P(x, 31 + largo));
}

// An input: the signal terminal on the base line and the ground terminal
// below it, with the picture of the applied signal between them.
void entrada(esquema::Lienzo& l, double x, const QString& nombre, Lado lado) {
    l.terminal(P(x, 31), nombre, lado);
    l.terminal(P(x, 37));
    l.cable({P(x, 37), P(x, 39)});
    l.masa(P(x, 39));
}

void dibujarDiseno(esquema::Lienzo& l) {
    const auto p = par(l);
    // Inputs at the bases.
    entrada(l, 9, QStringLiteral("Ent 1"), Lado::Izquierda);
    l.cable({P(9, 31), p.izquierdo.base});
    rb2(l, 13, 8, Lado::Izquierda);
    entrada(l, 50.5, QStringLiteral("Ent 2"), Lado::Derecha);
    l.cable({p.derecho.base, P(50.5, 31)});
    rb2(l, 43, 10, Lado::Izquierda);
    // Outputs: each collector to ground, and between the collectors.
    l.nodo(p.tomaIzquierda);
    l.nodo(p.tomaDerecha);
    l.cable({P(3, 23), P(31, 23)});
    l.terminal(P(3, 23), QStringLiteral("Sal 1"), Lado::Arriba);
    l.terminal(P(31, 23));
    l.cable({P(35, 23), P(51, 23)});
    l.terminal(P(35, 23));
    l.terminal(P(51, 23), QStringLiteral("Sal 2"), Lado::Arriba);
    l.texto(P(33, 22.5), QStringLiteral("Sal 3"), Qt::AlignHCenter | Qt::AlignBottom);
}

void dibujarCircuito(esquema::Lienzo& l) {
    const auto p = par(l);
    // Ent 1 through Cci into the left base.
    entrada(l, 9, QStringLiteral("Ent 1"), Lado::Izquierda);
    l.cable({P(9, 31), P(9.5, 31)});
    l.electrolitico(P(12.5, 31), P(9.5, 31));
    l.cable({P(12.5, 31), p.izquierdo.base});
    rb2(l, 13, 8, Lado::Izquierda);
    // The right base held at signal ground by the other Cci.
    l.cable({p.derecho.base, P(47, 31)});
    rb2(l, 43, 10, Lado::Izquierda);
    l.electrolitico(P(47, 31), P(47, 36));
    l.masa(P(47, 36));
    // The right collector through Cco to the load and the output.
    l.nodo(p.tomaDerecha);
    l.cable({p.tomaDerecha, P(47.5, 23)});
    l.electrolitico(P(47.5, 23), P(50.5, 23));
    l.cable({P(50.5, 23), P(54.5, 23)});
    l.nodo(P(51.5, 23));
    l.resistor(P(51.5, 23), P(51.5, 39), QStringLiteral("RLw"), Lado::Derecha);
    l.masa(P(51.5, 39));
    l.terminal(P(54.5, 23));
}

} // namespace

esquema::Dibujo dibujoDiseno() { return kColocacion.dibujo(dibujarDiseno); }

esquema::Dibujo dibujoCircuito() {
    return esquema::Dibujo{kColocacionCircuito.hoja, dibujarCircuito, kOrigenCircuito};
}


} // namespace disenos::esquema3
