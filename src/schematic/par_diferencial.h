#pragma once
// The long-tailed pair: two transistors with their emitters joined, a load
// from the supply rail to each collector, and the tail (the emitter resistor
// Res, or a constant-current source) from the joined emitters down. The
// simple and the compound differential-pair drawings all draw their pairs
// with it, so the pair looks the same wherever it appears:
//
//     const auto p = esquema::parDiferencial(l, {.baseIzquierda = QPointF(15, 31),  // faces left
//                                                .baseDerechaX = 41,  // the right base faces right
//                                                .riel = 12,          // loads hang from the rail here
//                                                .tomaColector = 23,  // and meet the collector leads here
//                                                .emisores = 37,      // the wire joining the emitters
//                                                .pie = 47});         // the tail's lower end
//     l.fuente(p.pie, "-Ebias", false);
//
// The caller draws the rail, the supply or ground at the foot, and whatever
// it connects to the bases and to the collector taps (with the junction dot
// where a wire of its own meets a tap).
#include "schematic/lienzo.h"

#include <QPointF>
#include <QString>

namespace esquema {

enum class Cola { Resistor, Corriente };

struct ParDiferencial {
    QPointF baseIzquierda;  // base pin of the left transistor (its base at its left)
    double baseDerechaX = 0;  // x of the right transistor's base pin (its base at its right)
    double riel = 0;          // y where the loads leave the rail
    double tomaColector = 0;  // y where each load ends on its collector lead
    double emisores = 0;      // y of the wire joining the two emitters
    double pie = 0;           // y of the tail's lower end (the middle between the collectors)
    Cola cola = Cola::Resistor;
    // Names (empty: the window names the part with a label of its own).
    QString cargaIzquierda{}, cargaDerecha{}, transistorIzquierdo{}, transistorDerecho{}, nombreCola{};
    Lado ladoCargaIzquierda = Lado::Auto, ladoCargaDerecha = Lado::Auto, ladoCola = Lado::Auto;
};

struct PinesPar {
    PinesTransistor izquierdo, derecho;
    QPointF tomaIzquierda, tomaDerecha;  // the loads' lower ends on the collector leads
    QPointF unidos;                       // the joined emitters, where the tail starts (a dot)
    QPointF pie;                         // the tail's lower end
};

PinesPar parDiferencial(Lienzo& l, const ParDiferencial& par);

} // namespace esquema
