/*
 * Draws the phase-splitter schematic and lists where the window lays its boxes and labels on it.
 * dibujar lays out the parts in grid units on a Lienzo: the supply rail, the generator and C1 into
 * the base, the preset divider, the transistor, RL and the milliammeter on the collector, and Res
 * to ground on the emitter, each of those two feeding an output. dibujo hands dibujar to
 * kColocacion, which fixes the sheet's size and position in twips. sitios pairs each control name
 * with its sitio rectangle.
 */
#include "designers/form9/esquema_form9.h"

#include "schematic/etapas.h"

namespace disenos::esquema9 {

namespace {

using P = QPointF;

void dibujar(esquema::Lienzo& l) {
    // Supply rail from the divider to RL, fed from the supply terminal.
    l.cable({P(23, 4), P(36, 4)});
    esquema::bornePorEncima(l, P(26, 4), 1.5);
    // Input: the generator with Rg, C1 into the base node.
    esquema::generadorAMasa(l, P(4, 25), 37, 43, QStringLiteral("Rg"));
    l.cable({P(4, 25), P(9, 25)});
    l.electrolitico(P(17, 25), P(9, 25));
    l.cable({P(17, 25), P(23, 25)});
    esquema::divisorConPreset(l, 23, 4, 25, 43);
    // The base, collector and emitter wires start from the points npn returns, so they stay joined
    // to the symbol wherever it is drawn.
    const auto q = l.npn(P(33, 25));
    l.cable({P(23, 25), q.base});
    // Collector: RL, the milliammeter, the collector output.
    l.resistor(P(36, 4), P(36, 12));
    l.amperimetro(P(36, 12), P(36, 18));
    l.cable({P(36, 18), q.colector});
    // Both outputs use the same x span, 42 to 56, and differ only in where they leave the circuit
    // and in their row: 28 for the collector and 40 for the emitter.
    esquema::salidaACarga(l, P(36, 21), 42, 56, 28);
    // Emitter: Res to ground, the emitter output.
    l.cable({q.emisor, P(36, 32)});
    l.resistor(P(36, 32), P(36, 42));
    l.masa(P(36, 42));
    esquema::salidaACarga(l, P(36, 32), 42, 56, 40);
}

} // namespace

esquema::Dibujo dibujo() { return kColocacion.dibujo(dibujar); }

std::vector<esquema::Sitio> sitios() {
    using namespace sitio;
    // Label19, Label24 and Label21 each appear twice under the same first name. The second key
    // holds the rectangle of the control's later place.
    return {
        {"Text20", "Text20", Text20},
        {"Label19", "Label19", Label19},
        {"Label19", "Label19Salida", Label19Salida},
        {"Text15", "Text15", Text15},
        {"Voltaje", "Voltaje", Voltaje},
        {"Label32", "Label32", Label32},
        {"Text18", "Text18", Text18},
        {"Label22", "Label22", Label22},
        {"Label27", "Label27", Label27},
        {"Label23", "Label23", Label23},
        {"Label30", "Label30", Label30},
        {"Label28", "Label28", Label28},
        {"Label31", "Label31", Label31},
        {"Label20", "Label20", Label20},
        {"Label24", "Label24", Label24},
        {"Label24", "Label24Rb1", Label24Rb1},
        {"Text17", "Text17", Text17},
        {"Label26", "Label26", Label26},
        {"Label25", "Label25", Label25},
        {"Text16", "Text16", Text16},
        {"Label21", "Label21", Label21},
        {"Label21", "Label21Rb2", Label21Rb2},
        {"Frame1", "Frame1", Frame1},
    };
}

} // namespace disenos::esquema9
