/*
 * Draws a long-tailed pair on a Lienzo from a ParDiferencial and returns the points the caller
 * wires to. The collector columns of the two transistors decide where the loads, the taps and the
 * middle of the tail fall.
 */
#include "schematic/par_diferencial.h"

namespace esquema {

PinesPar parDiferencial(Lienzo& l, const ParDiferencial& par) {
    using P = QPointF;
    PinesPar p;
    p.izquierdo = l.npn(par.baseIzquierda, par.transistorIzquierdo);
    // Mirrored, so its base faces right. It shares the left base's height, and only its x comes
    // from baseDerechaX.
    p.derecho = l.npn(P(par.baseDerechaX, par.baseIzquierda.y()), par.transistorDerecho, Espejo);
    const double xi = p.izquierdo.colector.x();
    const double xd = p.derecho.colector.x();
    p.tomaIzquierda = P(xi, par.tomaColector);
    p.tomaDerecha = P(xd, par.tomaColector);
    l.resistor(P(xi, par.riel), p.tomaIzquierda, par.cargaIzquierda, par.ladoCargaIzquierda);
    l.resistor(P(xd, par.riel), p.tomaDerecha, par.cargaDerecha, par.ladoCargaDerecha);
    l.cable({p.tomaIzquierda, p.izquierdo.colector});
    l.cable({p.tomaDerecha, p.derecho.colector});
    // The emitters meet on one wire; the tail hangs from its middle.
    const double xm = (xi + xd) / 2;
    // The emitter wire passes through this midpoint, so the tail leaves from a wire's interior and
    // needs the dot drawn below.
    p.unidos = P(xm, par.emisores);
    p.pie = P(xm, par.pie);
    l.cable({p.izquierdo.emisor, P(xi, par.emisores), P(xd, par.emisores), p.derecho.emisor});
    l.nodo(p.unidos);
    if (par.cola == Cola::Corriente) l.corriente(p.unidos, p.pie, par.nombreCola, par.ladoCola);
    else l.resistor(p.unidos, p.pie, par.nombreCola, par.ladoCola);
    return p;
}

} // namespace esquema
