#pragma once
// The schematic of the simple class A power stage drawn on its designer
// window, in the states its load choice shows, and the places in its grid
// where the window lays its boxes, labels and icons: the drawing leaves those
// places free.
//
// The schematic is the picture of Picture1, the box that fills the window
// (Left 30, Top 0, 9465 x 6600 twips) and holds every other control; the
// places below are in Picture1's twips, as the window gives them, 120 twips a
// grid unit: the sheet is 78.875 x 55 units from Picture1's corner.
//
// The load is the resistor picture Image1 on the emitter line, or the
// loudspeaker picture image2: at the load-type prompt the loudspeaker stands
// beside the resistor (Left 7280) for the student to choose; once chosen it
// takes the resistor's place (Left 6240) and the resistor is hidden. The
// window shows the drawing of its state; the zones are the pictures' own
// rectangles, where the window answers the clicks.
//
// The two quiescent currents are shown in the collector leads, as an ammeter
// would read them: the QIc2 box Text3 and the QIc1 label Label8 with its ring
// Shape2 lie over the leads' wires.
#include "schematic/etapas_potencia.h"

#include <vector>

namespace disenos::esquemaform15 {

inline const esquema::Colocacion kColocacion{0, 0, 120, QSizeF(78.875, 55)};

enum class Carga {
    Resistor,   // as the window opens, and after the resistor was chosen
    Eleccion,   // the load-type prompt: the loudspeaker beside the resistor
    Altavoz,    // the loudspeaker chosen, in the resistor's place
};

esquema::Dibujo dibujo(Carga c = Carga::Resistor);

namespace zona {
using esquema::potencia::enRejilla;
inline const QRectF Image1 = enRejilla(kColocacion, 6570, 4830, 252, 708);
inline const QRectF image2Eleccion = enRejilla(kColocacion, 7280, 4704, 852, 948);
inline const QRectF image2Altavoz = enRejilla(kColocacion, 6240, 4704, 852, 948);
} // namespace zona

namespace sitio {
using esquema::potencia::enRejilla;
// The frame of the stacked boxes (SSPanel1 with Shape1, Label28, Text1 and
// Text10, Text2 and Text11) and the icons along the top edge.
inline const QRectF SSPanel1 = enRejilla(kColocacion, 240, 180, 2565, 1395);
inline const QRectF Iconos = enRejilla(kColocacion, 3270, 30, 2330, 450);
inline const QRectF Label11 = enRejilla(kColocacion, 5640, 120, 1935, 255);  // "Es", and the icon under the mouse
inline const QRectF Text4 = enRejilla(kColocacion, 7320, 280, 735, 360);     // Es, at the end of the rail
inline const QRectF Label15 = enRejilla(kColocacion, 6960, 600, 2415, 2175); // criteria
inline const QRectF Label16 = enRejilla(kColocacion, 6950, 2880, 2415, 1695); // formulas
inline const QRectF Label18 = enRejilla(kColocacion, 6960, 2010, 2655, 795); // the power the circuit delivers
inline const QRectF Shape2 = enRejilla(kColocacion, 3680, 600, 615, 495);    // ring round QIc1, on Q1's collector lead
inline const QRectF Label8 = enRejilla(kColocacion, 3795, 700, 390, 375);    // QIc1
inline const QRectF Label12 = enRejilla(kColocacion, 6120, 720, 375, 255);   // "QIc2"
inline const QRectF Text3 = enRejilla(kColocacion, 5910, 960, 735, 360);     // QIc2, on Q2's collector lead
inline const QRectF Label9 = enRejilla(kColocacion, 4200, 1080, 855, 255);   // "RL (ohms)"
inline const QRectF Text5 = enRejilla(kColocacion, 4200, 1320, 615, 285);    // RL, right of it
inline const QRectF Label23 = enRejilla(kColocacion, 6000, 1560, 495, 375);  // "Q2"
inline const QRectF Label10 = enRejilla(kColocacion, 4200, 1680, 1695, 255); // ERL
inline const QRectF Label22 = enRejilla(kColocacion, 3360, 2040, 375, 375);  // "Q1"
inline const QRectF Label1 = enRejilla(kColocacion, 6360, 2112, 1092, 492);  // "Q2", then EQ2
inline const QRectF Q1 = enRejilla(kColocacion, 3900, 2490, 1995, 330);      // Eq, later EQ1
inline const QRectF Label2 = enRejilla(kColocacion, 1560, 2100, 1245, 510);  // "Ccin", above it
inline const QRectF Label3 = enRejilla(kColocacion, 600, 2136, 492, 252);    // "Rs"
inline const QRectF Text9 = enRejilla(kColocacion, 504, 2448, 615, 285);     // Rs, above it
inline const QRectF Label13 = enRejilla(kColocacion, 2400, 2925, 975, 600);  // "Zin"
inline const QRectF Label21 = enRejilla(kColocacion, 4080, 2850, 1065, 705); // the gain of Q1
inline const QRectF Label19 = enRejilla(kColocacion, 5040, 2760, 1335, 765); // Zin of Q2
inline const QRectF Label20 = enRejilla(kColocacion, 840, 3480, 1245, 555);  // Eg, then Ein, beside the generator
inline const QRectF Label6 = enRejilla(kColocacion, 3648, 3984, 612, 252);   // "Rb1a", above it
inline const QRectF Label7 = enRejilla(kColocacion, 4920, 3912, 612, 252);   // "Rb1b", above it
inline const QRectF Text12 = enRejilla(kColocacion, 6840, 4200, 2415, 360);  // the load-type prompt
inline const QRectF Label4 = enRejilla(kColocacion, 2325, 4560, 1200, 345);  // "Rb2 (ohms)"
inline const QRectF Text7 = enRejilla(kColocacion, 3600, 4512, 735, 285);    // Rb1a, under it
inline const QRectF Text6 = enRejilla(kColocacion, 4920, 4512, 735, 285);    // Rb1b, under it
inline const QRectF Label14 = enRejilla(kColocacion, 7110, 4560, 1455, 255); // RLw, right of the load
inline const QRectF Label5 = enRejilla(kColocacion, 3690, 4890, 645, 885);   // "Cbp", left of it
inline const QRectF Text8 = enRejilla(kColocacion, 2360, 4920, 615, 285);    // Rb2, left of it
inline const QRectF Label17 = enRejilla(kColocacion, 7080, 4920, 1335, 255); // ERLw
} // namespace sitio

// The places the window keeps in a state of the load choice (at the prompt
// the loudspeaker stands where RLw and ERLw are written; the prompt hides them).
std::vector<esquema::potencia::Sitio> sitios(Carga c = Carga::Resistor);

} // namespace disenos::esquemaform15
