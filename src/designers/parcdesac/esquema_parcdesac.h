#pragma once
// The schematic of the partially bypassed common-emitter stage drawn on the
// designer window, in each circuit variant the window's keys choose, and the
// places (in its grid) where the window puts its boxes and result labels:
// the drawing leaves those places free in every variant.
//
// The sheet is 62.5 x 46.5 grid units and the window shows it at Left 3540,
// Top 960, 7500 x 5580 twips (the place of the current-feedback designer's
// picture), so one unit is exactly 120 twips.
#include "schematic/etapa_emisor_comun.h"
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

#include <QRectF>
#include <vector>

namespace disenos::esquemaparcdesac {

// What the window shows, read from its keys and pictures as the steps read
// the variant (the window keeps no variant of its own).
struct Teclas {
    bool image2 = true;     // the bypass capacitor's picture
    bool Picture1 = false;  // pressed bypass key: the whole emitter resistor bypassed
    bool Picture10 = false; // pressed emitter-polarisation key ...
    bool Picture11 = false; // ... counts while the raised one is hidden
    bool Picture7 = false;  // pressed bootstrapping key: bootstrapping chosen
};

// The circuit the picture draws for that state: the emitter resistor split
// into Res (unbypassed) over Rbp with Ce across Rbp; Ce across the whole
// emitter when bypassed; in the emitter-polarised variant one emitter
// resistor (the box Res then holds all of it) to -Ebias, bypassed, and no
// Rb1; Cbp1 and Cbp2 when bootstrapping is chosen (offered only in the
// partly bypassed design, so its Ce is drawn although the window hides the
// capacitor's picture then).
esquema::VarianteEmisorComun variante(const Teclas& t);

esquema::Dibujo dibujo(const esquema::VarianteEmisorComun& v);
inline esquema::Dibujo dibujo(const Teclas& t = {}) { return dibujo(variante(t)); }

// Where the drawing sits on the window: the picture Image1 at Left 3540,
// Top 960, 7500 x 5580 twips.
inline const esquema::Colocacion kColocacion{3540, 960, 120, QSizeF(62.5, 46.5)};

// Grid rectangles kept free for the boxes and labels on the schematic, each
// as large as the longest text its control shows in the program's font
// (labels taller than two units wrap their words, the others keep their runs
// of blanks on one line). Two places overlap only where the window never
// shows both controls: statu61 lies in statu31's place and statu62 in
// statu32's (bootstrapping hides the ones it replaces).
namespace sitio {
// The supply and the collector side.
// Es takes a proposal in the full form (fifteen digits): its box stands
// over the rail's end, as wide as such a number, its caption left of it.
inline const QRectF Text16{44.5, 0.8, 17.0, 2.6};
inline const QRectF statu21{40.5, 1.2, 3.8, 1.8};   // "Es"
inline const QRectF sta2{39.2, 5.0, 6.0, 1.8};      // "RL "
inline const QRectF Text17{39.2, 7.0, 17.0, 2.6};   // RL, right of the collector resistor, wide enough
                                                     // for a plain number
inline const QRectF statu19{52.2, 9.8, 8.4, 2.6};   // RL in whole kohms, under the RL box's end
inline const QRectF ER{39.2, 10.0, 12.6, 1.8};      // voltage across RL
inline const QRectF Label24{39.2, 11.9, 12.0, 1.8}; // collector current obtained
inline const QRectF statu33{42.0, 13.9, 11.0, 1.8}; // Cout, above it
inline const QRectF statu25{39.2, 19.5, 14.1, 5.3}; // Eq (on one line) or its warning, beside the transistor
inline const QRectF statu35{55.1, 19.2, 7.4, 3.6};  // RLw, right of the load, clear of its ink
// Right of the bypass capacitor.
inline const QRectF statu17{44.0, 26.8, 18.3, 5.25}; // r'e
// Rlac, in the strip under the divider's ground, wide enough for its first
// caption (its name, value and unit) on one line.
inline const QRectF statu18{0.3, 41.8, 21.4, 3.5};
inline const QRectF Text20{44.0, 37.4, 12.0, 1.8};  // the emitter capacitor at the end of the design
inline const QRectF Label19{44.0, 39.3, 18.3, 3.5}; // the caption of -Ebias
// -Ebias, under the emitter. The end of the design writes "- Ebias =12 Volts"
// into it: the box is as wide as this place then (1680 twips, a little more
// than the classic 1500, for the text to show whole in the program's font).
inline const QRectF Text21{39.3, 43.0, 14.0, 2.6};
// The divider and the input.
inline const QRectF sta4{13.0, 6.1, 8.0, 1.8};      // "Rb1"
inline const QRectF Text19{13.0, 8.0, 8.0, 2.6};    // Rb1, left of the preset
inline const QRectF statu30{1.5, 10.9, 20.0, 1.8};  // voltage across Rb1
inline const QRectF statu24{0.3, 12.9, 21.4, 5.3};  // the preset for Rb1, then how to set it
inline const QRectF statu32{4.0, 18.5, 11.0, 1.8};  // Cin, above it
inline const QRectF Label20{19.0, 18.5, 2.0, 1.8};  // the emitter-polarised mark, where Rb1 ends
inline const QRectF statu23{0.3, 24.6, 20.5, 3.6};  // B x Res and Rin, under the input
inline const QRectF sta3{13.0, 28.5, 8.0, 1.8};     // "Rb2"
inline const QRectF Text18{13.0, 30.4, 8.0, 2.6};   // Rb2, left of its resistor
inline const QRectF statu22{0.3, 33.3, 21.4, 3.6};  // Rb2 proposal
inline const QRectF statu31{0.3, 37.1, 15.0, 1.8};  // Zin
inline const QRectF statu61{0.3, 37.1, 21.0, 3.6};  // Zin bootstrapped (in Zin's place: never both shown)
inline const QRectF statu62{4.0, 18.5, 11.0, 1.8};  // bootstrapping, in Cin's place (never both shown)
// The bootstrapping capacitors.
inline const QRectF statu72{28.9, 13.0, 7.0, 3.6};  // Cbp2, right of it clear of its "+" mark
inline const QRectF statu71{28.1, 22.7, 6.7, 3.6};  // Cbp1, between the base line and the emitter line it
                                                     // leaves from
// The emitter resistor.
inline const QRectF Text15{28.5, 27.4, 8.0, 2.6};   // Res, left of the unbypassed resistor
inline const QRectF sta1{26.4, 31.3, 10.2, 3.5};    // "Res  (ohms)" under its box, later Ce across Rbp
inline const QRectF res{24.2, 34.85, 12.3, 5.25};  // computed emitter resistor
inline const QRectF VRes{24.0, 41.6, 15.0, 3.5};    // voltage across it
} // namespace sitio

// The places above, in order.
std::vector<esquema::Sitio> sitios();

// Where the picture of the bypass capacitor lies (the window's image2, which
// answers the mouse there).
namespace zona {
inline const QRectF image2{39.6, 26.5, 4.2, 14.0};
} // namespace zona

} // namespace disenos::esquemaparcdesac
