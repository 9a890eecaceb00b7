/*
 * Draws, at grid positions the caller gives, the stage pieces that several windows share, junction
 * dots and grounds included; wiring them to the rest of the stage is left to the caller.
 */
#include "schematic/etapas.h"

namespace esquema {

void divisorConPreset(Lienzo& l, double x, double yRiel, double yBase, double yMasa) {
    l.preset(QPointF(x, yRiel), QPointF(x, yBase));
    l.nodo(QPointF(x, yBase));
    l.resistor(QPointF(x, yBase), QPointF(x, yMasa));
    l.masa(QPointF(x, yMasa));
}

void salidaACarga(Lienzo& l, QPointF nodo, double xCondensador, double xCarga, double yMasa, double largo,
                  const QString& condensador, const QString& carga) {
    const double y = nodo.y();
    l.nodo(nodo);
    l.cable({nodo, QPointF(xCondensador, y)});
    l.electrolitico(QPointF(xCondensador, y), QPointF(xCondensador + largo, y), condensador, Lado::Abajo);
    l.cable({QPointF(xCondensador + largo, y), QPointF(xCarga, y)});
    l.resistor(QPointF(xCarga, y), QPointF(xCarga, yMasa));
    if (!carga.isEmpty()) l.nombrar(carga);
    l.masa(QPointF(xCarga, yMasa));
}

void bornePorEncima(Lienzo& l, QPointF enRiel, double yBorne, const QString& nombre) {
    const QPointF borne(enRiel.x(), yBorne);
    l.nodo(enRiel);
    l.cable({enRiel, borne});
    l.terminal(borne);
    // The name is right-aligned so that it ends 0.6 units short of the terminal.
    l.texto(borne - QPointF(0.6, 0), nombre, Qt::AlignRight | Qt::AlignVCenter);
}

void generadorAMasa(Lienzo& l, QPointF borne, double yGenerador, double yMasa, const QString& rg) {
    const double x = borne.x();
    // The circle spans yGenerador ± 2. With rg, e.g. borne at y 10 and yGenerador 20: Rg runs from
    // 10 to 16, a wire from 16 to 18, and the circle from 18 to 22.
    const QPointF arriba(x, yGenerador - 2), abajo(x, yGenerador + 2);
    if (rg.isEmpty()) {
        l.cable({borne, arriba});
    } else {
        // Rg takes the upper lead but the last two units above the circle.
        const QPointF finRg(x, yGenerador - 4);
        l.resistor(borne, finRg, rg, Lado::Derecha);
        l.cable({finRg, arriba});
    }
    l.generador(arriba, abajo);
    l.cable({abajo, QPointF(x, yMasa)});
    l.masa(QPointF(x, yMasa));
}

} // namespace esquema
