#pragma once
// The circuit schematics of the program, drawn with the schematic module.
//
// Each circuit comes as a Dibujo (sheet measured from the drawing, grid
// units) and as a painting function that fits it into a rectangle:
//
//     esquema::dibujarEmisorComun(painter, QRectF(0, 0, 640, 480));
//     auto* vista = new esquema::Esquema(esquema::emisorComun(), parent);
//
// Components carry the names the designers use: Rb1, Rb2 (base divider),
// RL (collector), Res (emitter), Ci, Co (coupling), Ce (emitter bypass),
// Cb (base bypass), RLw (the load), +Es and -Ebias (supplies).
#include "schematic/lienzo.h"

#include <QPainter>
#include <QRectF>

namespace esquema {

enum class Circuito {
    EmisorComun,              // common emitter, current feedback (T1, Rb1, Rb2)
    EmisorComunParcial,       // common emitter, emitter resistor partly bypassed
    EmisorComunDesacoplado,   // common emitter, emitter resistor fully bypassed
    RealimentacionTension,    // common emitter, voltage feedback (Rb1 collector to base)
    ClaseA,                   // class A: Q1 driving the follower Q2 and the loudspeaker
    ClaseADarlington,         // class A: Q1 driving the Darlington pair Q2, Q3
    InversorFase,             // phase splitter
    DiferencialCompuesto,     // compound differential pair Q1..Q4 and the follower Q5
    FuenteCorriente,          // constant-current source with D1 and -Ebias
    BaseComun,                // the two common-base stages
    ClaseB,                   // class B complementary push-pull
    ClaseBDarlington,         // class B with the Darlington pairs Q2-Q4, Q3-Q5
    DiferencialSimple,        // long-tailed pair
    ColectorComun,            // emitter follower
};
constexpr int kCircuitos = 14;

Dibujo dibujo(Circuito c);

Dibujo emisorComun();
Dibujo emisorComunParcial();
Dibujo emisorComunDesacoplado();
Dibujo realimentacionTension();
Dibujo claseA();
Dibujo claseADarlington();
Dibujo inversorFase();
Dibujo diferencialCompuesto();
Dibujo fuenteCorriente();
Dibujo baseComun();
Dibujo claseB();
Dibujo claseBDarlington();
Dibujo diferencialSimple();
Dibujo colectorComun();

// Paint a circuit into a rectangle (proportions kept, centred).
void dibujarEmisorComun(QPainter& p, const QRectF& r);
void dibujarEmisorComunParcial(QPainter& p, const QRectF& r);
void dibujarEmisorComunDesacoplado(QPainter& p, const QRectF& r);
void dibujarRealimentacionTension(QPainter& p, const QRectF& r);
void dibujarClaseA(QPainter& p, const QRectF& r);
void dibujarClaseADarlington(QPainter& p, const QRectF& r);
void dibujarInversorFase(QPainter& p, const QRectF& r);
void dibujarDiferencialCompuesto(QPainter& p, const QRectF& r);
void dibujarFuenteCorriente(QPainter& p, const QRectF& r);
void dibujarBaseComun(QPainter& p, const QRectF& r);
void dibujarClaseB(QPainter& p, const QRectF& r);
void dibujarClaseBDarlington(QPainter& p, const QRectF& r);
void dibujarDiferencialSimple(QPainter& p, const QRectF& r);
void dibujarColectorComun(QPainter& p, const QRectF& r);

// The point of the compound differential pair's sheet where its negative
// supply label belongs (the picture on the side panel carries that label as
// a control of its own).
QPointF puntoEbiasCompuesto();

} // namespace esquema
