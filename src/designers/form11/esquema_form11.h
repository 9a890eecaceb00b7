#pragma once
// The schematic of the class B Darlington stage drawn on its designer window,
// in the states the window shows it, and the places in its grid where the
// window lays its boxes and labels: the drawing leaves those places free.
//
// The window is ours to lay out, except where its steps move a label; those
// places are the steps'. The sheet (the picture Image1) stands at Left 1110,
// Top 750 twips and measures 9285 x 6705 twips, 100 twips a grid unit
// (92.85 x 67.05 units): a window whose client area is about 10500 x 7530
// twips. The frame of the first two boxes (SSPanel1, Label28, Text1, Text2,
// later Text11, Text12) sits in the top left corner as in the simple class B
// window; the icons and the icon label Label29 stand above the sheet.
//
// The two other pictures of the window are drawn on the same sheet: Image4,
// the capacitor across Rb1a that the Rb1 computation brings (Label26 gives
// its value), and Image3, the substitute for Rd and the diodes: a
// base-emitter multiplier drawn as an inset in the bottom right corner,
// between the points A and B that Label19 and Label20 mark on the bias chain.
// The window shows the drawing of its state: dibujo({image3, image4}).
#include "designers/form11/pasos.h"
#include "schematic/etapas_potencia.h"

#include <vector>

namespace disenos::esquemaform11 {

inline const esquema::Colocacion kColocacion{1110, 750, 100, QSizeF(92.85, 67.05)};

struct Estado {
    bool sustituto = false;  // Image3 visible
    bool capacitor = false;  // Image4 visible
};

esquema::Dibujo dibujo(Estado e = {});

// The rectangles the pictures Image3 and Image4 cover (the window may make
// them its click or hover zones); the drawing of each state already holds them.
namespace zona {
using esquema::enRejilla;
inline const QRectF Image3 = enRejilla(kColocacion, 7410, 5550, 2900, 1450);
inline const QRectF Image4 = enRejilla(kColocacion, 3230, 2980, 630, 700);
} // namespace zona

namespace sitio {
using esquema::enRejilla;
// Controls the steps do not move (their places are ours).
inline const QRectF SSPanel1 = enRejilla(kColocacion, 210, 150, 2565, 1395);  // frame of the first boxes
inline const QRectF Label1 = enRejilla(kColocacion, 180, 1590, 2450, 3300);   // instruction line, left of Cbp1's value
inline const QRectF Text10 = enRejilla(kColocacion, 2955, 770, 855, 360);     // Es, left of the supply terminal, clear of it
inline const QRectF Text3 = enRejilla(kColocacion, 4020, 1140, 750, 360);     // RLb, left of it, above Cba's lead
inline const QRectF Label4 = enRejilla(kColocacion, 5160, 1050, 1335, 615);   // ERl and RL(total), right of RLb
inline const QRectF Text4 = enRejilla(kColocacion, 5060, 1700, 450, 360);     // RLa, right of it
inline const QRectF Label12 = enRejilla(kColocacion, 3710, 1650, 840, 650);   // " Cba", later Cbp1, left of Cba, clear of it
inline const QRectF Label19 = enRejilla(kColocacion, 5350, 2220, 250, 255);   // "A", the top of the bias chain, left of it
inline const QRectF Label21 = enRejilla(kColocacion, 7380, 2070, 300, 255);   // "Q2", right of it (clear of a long RLa)
inline const QRectF Label6 = enRejilla(kColocacion, 5985, 2430, 1185, 255);   // Ed, on one line right of the diodes, under Q2
inline const QRectF Label23 = enRejilla(kColocacion, 7840, 2670, 375, 255);   // "Q4"
inline const QRectF Label15 = enRejilla(kColocacion, 5910, 3120, 1200, 420);  // "Re1 470 ohm", upper
inline const QRectF Label18 = enRejilla(kColocacion, 7840, 3170, 1050, 220);  // "0.47 ohm 2W", upper
inline const QRectF Label26 = enRejilla(kColocacion, 3210, 2500, 1000, 420);  // Cba (the capacitor across Rb1a)
inline const QRectF Label11 = enRejilla(kColocacion, 3910, 2930, 615, 255);   // "  Cbb", then "Rb1b"
inline const QRectF Text6 = enRejilla(kColocacion, 3330, 3200, 855, 360);     // Rb1a (first the Rb1 button), over it
inline const QRectF Text7 = enRejilla(kColocacion, 3880, 3830, 450, 360);     // Rb1b, under the preset (a long Rb1a fills the room above)
// "Ps = 4.7 K", beside the preset of Image3
inline const QRectF Label25 = enRejilla(kColocacion, 9370, 5910, 820, 220);
inline const QRectF Label16 = enRejilla(kColocacion, 5910, 3800, 1200, 420);  // "Re1 470 ohm", lower
// "0.47 ohm 2W", lower (hidden when Label10 comes)
inline const QRectF Label17 = enRejilla(kColocacion, 7840, 3830, 1050, 220);
inline const QRectF Label5 = enRejilla(kColocacion, 4740, 3760, 870, 420);    // Erd and "Ibias :", left of Rd's top
inline const QRectF Label14 = enRejilla(kColocacion, 5775, 4605, 1320, 255);  // Rd, on one line right of its foot, clear of its arrow and of Re1b
inline const QRectF Text5 = enRejilla(kColocacion, 4860, 4800, 450, 360);     // Ibias, under Label5
inline const QRectF Label20 = enRejilla(kColocacion, 5830, 4810, 250, 255);   // "B", the bottom of the bias chain
inline const QRectF Label24 = enRejilla(kColocacion, 7840, 4650, 375, 255);   // "Q5"
inline const QRectF Label22 = enRejilla(kColocacion, 6560, 5180, 375, 255);   // "Q3"
inline const QRectF Label3 = enRejilla(kColocacion, 4250, 6120, 1000, 240);   // "Q1", later Eq, below left of Q1, clear of Res's ground
inline const QRectF Text8 = enRejilla(kColocacion, 2460, 5560, 450, 360);     // Rb2, left of it
inline const QRectF Label13 = enRejilla(kColocacion, 5830, 5850, 1000, 230);  // Res, right of it
inline const QRectF Text9 = enRejilla(kColocacion, 1920, 4950, 450, 360);     // Rs, above it
inline const QRectF Shape1 = enRejilla(kColocacion, 8300, 4790, 1400, 615);    // the ring round Text13, the peak current
inline const QRectF Label30 = enRejilla(kColocacion, 7840, 1200, 2600, 750);  // the last step's remark, right of the rail's end
inline const QRectF Label7 = enRejilla(kColocacion, 1950, 6600, 3500, 900);   // explanation of the box under the mouse
// Places the steps give (form11::lugar): a label stands at the one its text
// names, in the live window and in a design read alike.
inline QRectF enRejilla(const disenos::Lugar& l) { return enRejilla(kColocacion, l.left, l.top, l.width, l.height); }
namespace pl = ::form11::lugar;
inline const QRectF Label2 = enRejilla(pl::Label2Fuente);  // minimum supply
inline const QRectF Label2Z = enRejilla(pl::Label2Z);      // Z and Ein after Rs, under the generator, each on one line
inline const QRectF Label2Rs = enRejilla(pl::Label2Rs);    // Z while Rs is entered, left of the generator
inline const QRectF Label27 = enRejilla(kColocacion, 8460, 2620, 1000, 735);  // "Criterios de Armado"
inline const QRectF Label8 = enRejilla(pl::Label8Rb1);     // Rb1(total) and ERb1 (preset step), clear of Rb2's lead
inline const QRectF Label9 = enRejilla(pl::Label9Rb1);     // IRb1 and Ib (preset step), under Label8
inline const QRectF Label9Cin = enRejilla(pl::Label9Cin);  // Cin (Rs step), above Rs's box, ending before Rb2
inline const QRectF Label9C = enRejilla(pl::Label9C);      // "C=" with Cin (power step)
inline const QRectF Label10 = enRejilla(pl::Label10Rb2);   // IRb2 and Rb2 (preset step)
inline const QRectF Label10Coo = enRejilla(pl::Label10Coo); // Coo (Rs step), under Coo, clear of Re3, before RLw
} // namespace sitio

// Every place above, in order.
std::vector<esquema::Sitio> sitios();

} // namespace disenos::esquemaform11
