#pragma once
// The common-base stage drawn on its designer window, in its two
// arrangements, and the places (in the drawing's grid) where the window lays
// its late boxes and result labels: the drawing leaves those places free.
//
// Common base: the signal enters at the emitter through C1, the base sits at
// signal ground through C3 and is biased by the preset Rb1 and Rb2, Res from
// the emitter to ground, RL from the supply to the collector, C2 into the
// load RLw. Dropping the generator on C3 turns the same parts into the
// bypassed common-emitter stage: the signal enters at the base through C3 and
// C1 bypasses the emitter to ground. The capacitors keep their places in both
// arrangements; only the wiring around C1 and C3 and the generator move.
//
// The drawing names no component: the window's own labels do (the tags
// "Res", "Rb2", "Rb1", "RL", "Q1", "RLw" and the captions C1 to C3).
//
// The sheet is 76 x 47 grid units, one unit being 120 twips (kColocacion
// turns a grid rectangle into twips). The twips quoted beside the places
// below are those of the classic window, whose drawing stood at Left 3120;
// here it stands kDesplazamiento further right, to leave the input boxes
// of the left column wide enough for a gain in full form, and every place
// on it moves with it.
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

#include <QRectF>
#include <vector>

namespace disenos::esquema4 {

inline constexpr int kDesplazamiento = 1020;
inline const esquema::Colocacion kColocacion{3120 + kDesplazamiento, 480, 120, QSizeF(76, 47)};

enum class Arreglo {
    BaseComun,  // the design's own stage (`Image3` shown)
    Emisor,     // the bypassed common emitter of the comparison (`Image5` shown)
};

// The stage without the signal generator; the wire to the generator ends at
// the top of the generator's place.
esquema::Dibujo dibujo(Arreglo a);

// The signal generator `image2` of an arrangement: a sheet the size of its
// place (its origin is that place's corner), to be painted into the window's
// `image2` wherever the arrangement puts it.
esquema::Dibujo generador(Arreglo a);

// The stage and its generator on one sheet, as the student sees them.
esquema::Dibujo conGenerador(Arreglo a);

// Grid rectangles for the boxes and labels the window lays on the drawing.
// Where a control moves, each of its places has its own rectangle.
namespace sitio {
// Supply, and the label that proposes it, later holds RL.
inline const QRectF Text20{22.8, 0.0, 6.125, 3.0};             // Es (red)
inline const QRectF Label19{34.0, 6.0, 16.125, 4.125};         // RL; Left 7200 Top 1200, 1935 x 495
inline const QRectF Label19Fuente{34.833, 1.0, 19.25, 6.125};  // minimum supply: Left 7300 Top 600, 2310 x 735
// Collector side.
inline const QRectF Text15{26.2, 6.5, 6.125, 3.0};   // RL, left of it
inline const QRectF Label22{34.2, 10.5, 15.0, 2.0};  // ERl (red)
inline const QRectF Label2{23.5, 14.6, 9.0, 2.0};    // collector current with the preset (red on white)
inline const QRectF Label27{38.5, 15.2, 10.5, 2.0};  // C2, under the output capacitor
inline const QRectF Label23{35.0, 17.6, 12.0, 4.2};  // tag "Q1", later Eq (red)
inline const QRectF Label26{34.5, 22.6, 10.5, 2.0};  // C1, over the emitter capacitor
// Load.
inline const QRectF Label31{59.5, 18.0, 7.0, 4.2};   // the RLw value beside the load
inline const QRectF Label10{59.5, 22.8, 16.0, 2.0};  // RLac
inline const QRectF Label30{47.0, 28.0, 10.5, 4.2};  // tag "RLw", later Zin of the common base
// Base divider.
inline const QRectF Text17{21.8, 10.5, 6.125, 3.0};  // Rb1, right of the preset
inline const QRectF Label24{0.5, 4.3333, 18.0, 8.0};  // tag "Rb1", Rb1 and its advice: Top 1000
inline const QRectF Label24Preset{0.5, 7.0, 18.0, 5.3};  // Rb1 once the preset is set: Top 1320
inline const QRectF Label28{8.0, 16.8, 11.0, 2.0};   // C3, over the base capacitor
inline const QRectF Text16{21.5, 26.3, 6.125, 3.0};  // Rb2, right of it
// Rb2's label takes the width left of Rb2 for its value and unit on one
// line, the comparison's generator hanging above it.
inline const QRectF Label21{3.0, 31.167, 16.3, 5.3};  // tag "Rb2", Rb2 and its advice: Top 4220
inline const QRectF Label21Rb2{3.0, 34.0, 16.3, 2.4};  // Rb2 accepted: Top 4560
// Emitter side.
inline const QRectF Text18{26.2, 30.5, 6.125, 3.0};  // Res, left of it
// Under the two grounds, right-aligned towards Res, wide enough for the
// stability voltage and its unit on one line.
inline const QRectF Label20{12.8, 37.6, 18.4, 3.6};  // tag "Res", later the stability voltage (clear of Res's ground)
inline const QRectF Label32{13.4, 41.6, 18.4, 4.2};  // Res, later r'e (left-aligned: clear of the tag "Res"
                                                    // that a read design leaves in Label20)
// The comparison's input impedance (bypassed common emitter), under the
// generator: the classic place (Left 3960 Top 3720, 855 x 375) holds
// neither the value with its unit nor a wider label between the
// generator's lead and Rb2.
inline const QRectF Label25{2.2, 28.6, 17.1, 2.4};
// The generator `image2` in each arrangement.
inline const QRectF image2Base{38.0, 29.0, 6.125, 16.375};     // Left 7680 Top 3960, 735 x 1965
inline const QRectF image2Emisor{2.0833, 22.0417, 6.3333, 20.0};  // Left 3370 Top 3125, 760 x 2400
} // namespace sitio

// Not kept free: `Label25` parked where the common base hides it (it shows
// there only after a design file is read: under Zin's label, wide enough for
// the value with its unit; the classic place, Left 7200 Top 4560, 855 x 375,
// is too narrow and cannot widen across the generator's lead), and the drop
// target `Image4`, a transparent rectangle over the base capacitor C3.
namespace aparte {
inline const QRectF Label25Base{46.0, 32.6, 16.0, 2.0};
inline const QRectF Image4{11.5, 18.0, 4.0, 4.0};
} // namespace aparte

// The places in use in an arrangement.
std::vector<esquema::Sitio> sitios(Arreglo a);

} // namespace disenos::esquema4
