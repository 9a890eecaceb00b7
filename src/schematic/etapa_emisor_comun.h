#pragma once
// The common-emitter stage with current feedback as the three common-emitter
// designer windows draw it: the base divider with the preset Rb1, the input
// coupling capacitor, the transistor with its collector load RL, the output
// capacitor with the external load, and the emitter network in each of its
// variants (plain, partly or fully bypassed, returned to a negative supply,
// bootstrapped divider).
//
// The windows lay their own boxes and captions beside the resistors, so the
// resistors, the load and the supply carry no text on the sheet; they are
// named all the same (Lienzo::nombrar), so a window and its tests find them
// by name: Rb1, Rb2, RL, Res, Rbp (the bypassed part of a split emitter
// resistor), RLw, Ce, Cbp1, Cbp2, +Es, -Ebias. Cin, Cout and Ce are written.
//
// Each window fixes the geometry that suits its boxes; all windows draw the
// stage with the same hand and the same proportions.
#include "schematic/lienzo.h"

namespace esquema {

enum class Desacople {
    Ninguno, // no bypass capacitor
    Parcial, // Ce across the lower part Rbp of a split emitter resistor
    Total,   // Ce from the emitter to ground
};

struct VarianteEmisorComun {
    // The emitter resistor drawn as the unbypassed Res over the part Rbp.
    bool emisorPartido = false;
    Desacople desacople = Desacople::Ninguno;
    // Polarised by the emitter: the emitter resistor returns to the negative
    // supply -Ebias and the base to ground through Rb2 alone (no Rb1).
    bool polarizadoEmisor = false;
    // Bootstrapped divider: Rb1 and Rb2 each split in two, Cbp2 and Cbp1 from
    // the emitter to the points between the parts.
    bool bootstrap = false;

    bool operator==(const VarianteEmisorComun&) const = default;
};

// Where the stage's parts sit on the window's sheet (grid units). Vertical
// resistors run between the two y values named for them. The defaults are
// the current-feedback designer's picture.
struct GeometriaEmisorComun {
    double yRiel = 4;      // supply rail
    double xFuente = 49;   // the rail's end: the supply terminal (the Es box sits right of it)
    double xDivisor = 24;  // Rb1 over Rb2
    double yBase = 22;     // the base node: Rb1, Rb2, the input and the transistor's base meet
    double yRb1 = 20;      // Rb1 from the rail down to here, a wire on to the base node
    double yRb2 = 22;      // a wire from the base node down to here, Rb2 on to ground
    double yMasa = 40;     // ground of the divider and of the emitter network
    double xEntrada = 3;   // input terminal
    double xCin = 5;       // Cin from here (negative plate) ...
    double xCinMas = 17;   // ... to here (positive plate, towards the base)
    double xColector = 35; // collector and emitter line; the base pin is 3 units left of it
    double yRL = 16;       // RL from the rail down to here
    double ySalida = 17;   // output tap on the collector lead
    double xCout = 43;     // Cout's positive plate (towards the collector) ...
    double xCoutMenos = 53; // ... and its negative plate
    double xCarga = 56;    // the external load RLw, from the output line ...
    double yCargaMasa = 32; // ... down to ground
    double yEmisor = 27;   // top of the emitter resistor (where Ce and the bootstrap attach)
    double yParte = 33;    // split emitter resistor: Res above, Rbp below this point
    double xCe = 40;       // the bypass capacitor's line
    double yCeMasa = 40;   // its ground
    double yEbias = 41;    // the negative supply bar under the emitter resistor
    // Bootstrapped divider: Rb1 in halves at yMitadRb1 (the preset above, a
    // fixed resistor down to yRb1), Rb2 in halves at yMitadRb2. The two
    // capacitors stand in the column xBootstrap: Cbp2 down from Rb1's
    // junction (largoCbp2 long, its lead crossing the base wire to the
    // emitter's line), Cbp1 from the emitter's line down to Rb2's junction.
    double yMitadRb1 = 13;
    double yMitadRb2 = 31.5;
    double xBootstrap = 27;
    double largoCbp2 = 6;
};

// Draws the stage. Returns nothing: the geometry says where everything is.
void etapaEmisorComun(Lienzo& l, const GeometriaEmisorComun& g, const VarianteEmisorComun& v);

// The bypass capacitor Ce alone, with the junction on the emitter line: from
// the emitter, or (parcial) from the point between Res and Rbp, to ground.
// For a window that lays the capacitor's picture over the stage.
void capacitorEmisor(Lienzo& l, const GeometriaEmisorComun& g, bool parcial = false);

} // namespace esquema
