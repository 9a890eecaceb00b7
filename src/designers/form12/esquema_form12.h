#pragma once
// The constant-current source drawn on its designer window, growing with
// the design, and the places (in the drawing's grid) where the window lays
// its boxes and labels: the drawing leaves those places free, but for the
// boxes that sit inside the meters' displays.
//
// The source: an NPN transistor whose collector feeds the tail of a
// differential pair (the open terminal at the top), Res from its emitter to
// the negative supply -Ebias, Rb1 from ground to the base and Rb2 from the
// base, through the compensating diode D1, to -Ebias. The ammeter for QIc
// sits in the collector lead, the one for Ibias in the divider; voltmeters
// show Eb (base to ground), EQ (collector to emitter), Ebias (ground to the
// negative supply) and ERes (across Res), each appearing when the design
// reaches it.
//
// The drawing names only the supply: the resistors are named by the boxes
// laid beside them, the meters and D1 by the window's labels.
//
// The sheet is 72 x 46 grid units, shown at Left 240, Top 960 twips, one
// unit being 120 twips (kColocacion turns a grid rectangle into twips).
#include "schematic/lienzo.h"
#include "schematic/sitios.h"

#include <QRectF>
#include <vector>

namespace disenos::esquema12 {

inline const esquema::Colocacion kColocacion{240, 960, 120, QSizeF(72, 46)};

// The layers of the drawing, revealed as the design goes on; nothing hides
// a layer again. Each layer is connected on its own to the first one.
enum Capa : unsigned {
    Inicio = 1u,  // the window opens: the source with its QIc and Ibias ammeters
    Paso1 = 2u,   // QIc left: the Eb voltmeter
    Paso2 = 4u,   // Eb left: the EQ voltmeter
    Paso3 = 8u,   // EQ left: the Ebias voltmeter
    Paso9 = 16u,  // the analysis entered: the ERes voltmeter
};
constexpr unsigned kTodas = Inicio | Paso1 | Paso2 | Paso3 | Paso9;  // a design file read
// The layers shown as the design goes on: at opening, then after each reveal.
inline constexpr unsigned kSucesivas[] = {Inicio, Inicio | Paso1, Inicio | Paso1 | Paso2,
                                          Inicio | Paso1 | Paso2 | Paso3, kTodas};

// The drawing with the given layers (Inicio is always drawn).
esquema::Dibujo dibujo(unsigned capas);

// The voltmeters' displays: white round the reading's box (7 x 2.6,
// centred in them), half a unit at each side for a reading that grows the
// box to the right, so that the reading stands clear of the display's frame.
inline const QSizeF kVisor{8.0, 3.1};

// Grid rectangles for the boxes and labels the window lays on the drawing.
namespace sitio {
// Boxes inside the meters.
inline const QRectF Text1{41.0, 9.1, 8.0, 2.8};    // QIc, in the collector's ammeter
inline const QRectF Text5{26.0, 7.3, 8.0, 3.4};    // K, then Ibias, in the divider's ammeter (12 pt, later 9 pt)
inline const QRectF Text2{13.5, 11.55, 7.0, 2.6};  // Eb, on its voltmeter's display
inline const QRectF Text3{54.5, 22.55, 7.0, 2.6};  // EQ
inline const QRectF Text9{2.5, 20.55, 7.0, 2.6};   // Ebias
inline const QRectF Text8{54.5, 34.55, 7.0, 2.6};  // ERes
// Boxes beside the resistors (their placeholders name them).
inline const QRectF Text6{31.4, 18.0, 6.125, 3.0};  // Rb1
inline const QRectF Text7{31.4, 33.0, 6.125, 3.0};  // Rb2
inline const QRectF Text4{46.4, 34.5, 6.125, 3.0};  // Res
// The restart line along the top.
inline const QRectF Text10{50.5, 0.2, 21.0, 2.4};
// Labels of the meters (beside their cases) and of the diode.
inline const QRectF Label1{9.1, 12.5, 2.7, 2.0};   // "Eb"
inline const QRectF Label2{63.5, 23.5, 3.5, 2.0};  // "EQ"
inline const QRectF Label3{11.5, 21.5, 5.0, 2.0};  // "Ebias"
inline const QRectF Label4{21.0, 4.3, 4.0, 2.0};   // "Ibias"
inline const QRectF Label5{31.2, 25.5, 3.2, 2.0};  // "D1"
inline const QRectF Label6{63.5, 35.5, 5.0, 2.0};  // "ERes"
inline const QRectF Label7{50.5, 9.5, 3.5, 2.0};   // "Qic"
} // namespace sitio

// The places in use with the given layers: a meter's box and label come
// with their meter.
std::vector<esquema::Sitio> sitios(unsigned capas);

} // namespace disenos::esquema12
