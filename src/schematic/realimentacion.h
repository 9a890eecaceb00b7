#pragma once
// The voltage-feedback stage: a common-emitter transistor whose base is fed
// from its collector through Rb1, optionally drained to ground through Rb2
// (the stabilised stage), with Rb1 whole or split in two halves whose middle
// goes to ground through the decoupling capacitor Cdp, and Rb1 (its
// collector-side half when split) drawn as a preset when the design has
// reached it.
//
// etapaRealimentada() draws the stage at any geometry (the introduction's
// small pictures and the designer windows' sheet use it); the caller adds the
// supply above RL and the input at the base line. The namespace realimentada
// holds the sheet the simple and the stabilised designer windows both show:
// the stage with the signal generator, its Rg and Cin, the supply rail, the
// places kept free for the windows' boxes and labels, and where it sits on
// the window.
#include "schematic/lienzo.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace esquema {

struct Realimentada {
    bool rb2 = false;          // Rb2 from the base line to ground
    bool desacoplada = false;  // Rb1 in two halves, their middle to ground through Cdp
    bool preset = false;       // Rb1 (its collector-side half when split) is a preset

    // Geometry, in grid units. The collector and emitter column is base.x + 3.
    QPointF base{37, 22};     // the transistor's base pin; the base line runs left from it
    double yRiel = 4;         // top of RL (the caller draws the supply there)
    double yRb1 = 13;         // Rb1's line, between the rail and the collector pin
    double xRb1 = 20;         // Rb1's far end; the base column comes down from it to the base line
    double xCdp = 28.5;       // where Cdp leaves Rb1 (decoupled), between its two halves
    double xRb2 = 27;         // Rb2's column on the base line
    double largoRb2 = 14;
    double largoCdp = 4;
    double ySalida = 17;      // the output line, between Rb1 and the collector pin
    double xCo = 45, largoCo = 8;
    double xCarga = 62, largoCarga = 14;
    double largoEmisor = 4;   // from the emitter pin to its ground
    QString co = QStringLiteral("Co");
};

// What the caller wires to: the top of RL and the base column's foot, where
// the input couples in from the left.
struct NodosRealimentada {
    QPointF riel;
    QPointF entrada;
};

NodosRealimentada etapaRealimentada(Lienzo& l, const Realimentada& r);

namespace realimentada {

// The sheet on the designer window: 80 x 47 units at Left 3120, Top 600
// twips, 120 twips a unit (Right 12720, Bottom 6240). The data column ends
// before Left 3120 and the toolbar at Top 525, so neither lies on the sheet.
inline const Colocacion kColocacion{3120, 600, 120, QSizeF(80, 47)};

struct Variante {
    bool rb2 = false;          // the stabilised stage
    bool desacoplada = false;  // the decoupled input network (Picture4 shown)
    bool preset = false;       // Rb1 as a preset
};

Dibujo dibujo(const Variante& v);

// Where the decoupled variant draws Cdp: the picture box Picture4 of the
// stabilised designer (Left 6360, Top 2160, 375 x 735 twips). The window
// switches to the decoupled drawing instead of showing a picture there.
inline const QRectF kZonaCdp{27.0, 13.0, 3.125, 6.125};

// Grid rectangles kept free for the boxes and labels both windows lay over
// the sheet. Each is wide enough for the longest caption that control shows.
namespace sitio {
inline const QRectF Label19{51.0, 2.8, 8.5, 2.4};    // "Es(volts)=" at the end of the rail
inline const QRectF Text16{59.7, 2.5, 7.0, 3.0};     // Es
inline const QRectF Label10{44.0, 5.5, 9.0, 2.0};    // "RL( Kohm )" beside RL
inline const QRectF Text17{44.0, 7.7, 7.0, 3.0};     // RL
inline const QRectF Label22{44.0, 11.0, 23.5, 2.0};  // ERl
inline const QRectF statu33{44.0, 13.3, 15.5, 2.0};  // Cco, above the output capacitor
inline const QRectF Label20{17.5, 7.5, 11.5, 2.0};   // "Rb1( Kohm ) =" above Rb1
inline const QRectF Text19{29.2, 7.0, 9.5, 3.0};     // Rb1: four decimals of four whole digits
inline const QRectF stas{29.9, 14.6, 9.8, 2.0};      // Cdp's value, beside it (decoupled variant)
inline const QRectF Label21{0.5, 15.0, 18.8, 2.0};   // Zin
inline const QRectF statu32{0.5, 17.5, 18.8, 2.0};   // Cin, above the input capacitor
inline const QRectF Label23{44.0, 20.3, 14.0, 2.0};  // Eq, beside the transistor
inline const QRectF Label24{67.0, 21.5, 10.0, 4.0};  // RLw, beside the load (two lines)
inline const QRectF Label25{6.0, 26.5, 20.0, 4.0};   // the generator's heading (two lines)
inline const QRectF Text15{6.0, 31.0, 7.0, 3.0};     // Rg
inline const QRectF Label32{31.0, 31.0, 15.5, 2.0};  // r'e, later "Rb2(Kohm)=" beside Rb2
inline const QRectF statu18{54.3, 33.0, 25.5, 2.0};  // Rlac, under the load
inline const QRectF Frame1{52.5, 37.0, 27.0, 7.5};   // the supply question with its two buttons
} // namespace sitio

// A place on the sheet named by the control that sits there.
struct Sitio {
    const char* control;
    QRectF rect;
};

// The places above, in order.
std::vector<Sitio> sitios();

} // namespace realimentada

} // namespace esquema
