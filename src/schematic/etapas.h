#pragma once
// Pieces of circuit that several designer windows draw alike: drawn here
// once, so that they look the same on every window.
#include "schematic/lienzo.h"

#include <QPointF>
#include <QString>

namespace esquema {

// The base divider whose upper resistor is a preset: the preset Rb1 from the
// supply rail (x, yRiel) down to the base node (x, yBase), Rb2 from there to
// ground at (x, yMasa). The junction dot at the base node is drawn here; the
// caller wires the node to the transistor (and to the input, when it comes in
// there), so that at least three branches meet at the dot.
void divisorConPreset(Lienzo& l, double x, double yRiel, double yBase, double yMasa);

// An output taken at `nodo` (a junction on the collector or emitter line,
// whose dot is drawn here): a wire to the electrolytic coupling capacitor
// from xCondensador to xCondensador + largo (its positive plate towards the
// stage), a wire on to the load RLw at xCarga, the load down to ground at
// yMasa. A capacitor's name is written under it; a load's name is only
// recorded (Lienzo::nombrar), for a window that writes the load's caption.
void salidaACarga(Lienzo& l, QPointF nodo, double xCondensador, double xCarga, double yMasa, double largo = 6,
                  const QString& condensador = {}, const QString& carga = {});

// The supply terminal above a rail: the junction dot at `enRiel` (the rail
// runs through it), a stub up to the open terminal at yBorne and the supply's
// name left of the terminal; the window lays the supply's box at its right.
void bornePorEncima(Lienzo& l, QPointF enRiel, double yBorne, const QString& nombre = QStringLiteral("+Es"));

// A signal generator hanging from the point `borne` down to ground at yMasa:
// its circle (4 units across) centred at yGenerador, and, when rg is not
// empty, its internal resistance in the upper lead, named rg.
void generadorAMasa(Lienzo& l, QPointF borne, double yGenerador, double yMasa, const QString& rg = {});

} // namespace esquema
