#include "designers/form10/esquema_form10.h"

namespace disenos::esquemaform10 {

namespace {

using P = QPointF;
using esquema::Lado;

void dibujar(esquema::Lienzo& l) {
    // The supply rail along the top, to the Es box.
    l.cable({P(32, 1.5), P(63.5, 1.5)});
    l.terminal(P(63.5, 1.5));
    l.texto(P(63.5, 2.4), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignTop);

    // The driver's collector load RLb + RLa, bootstrapped from the output by
    // Cba (its caption is the window's label Label12).
    esquema::CargaBootstrap carga;
    carga.x = 32;
    carga.yRiel = 1.5;
    carga.yPunto = 9;
    carga.yFin = 16.5;
    carga.xCondensador = 27.5;
    carga.yCondensador = 15;
    const auto rl = esquema::cargaBootstrap(l, carga);

    // The output pair and its emitter resistors; the midpoint is the output.
    esquema::SalidaPushPull salida;
    salida.x = 47.75;
    salida.yRiel = 1.5;
    salida.yBaseArriba = 16.5;
    salida.yMedio = 26;
    salida.yBaseAbajo = 36;
    salida.yMasa = 39;
    const auto pp = esquema::salidaPushPull(l, salida);
    for (const QPointF& p : pp.enRiel) l.nodo(p);
    l.texto(P(44.4, 14), QStringLiteral("Q2"), Qt::AlignRight | Qt::AlignVCenter);
    l.texto(P(44.4, 38.5), QStringLiteral("Q3"), Qt::AlignRight | Qt::AlignVCenter);

    // Between the bases: D1 and the preset Rd, fed by RL from above and
    // drawn down by the driver's collector.
    const double xb = 35.75;
    l.cable({rl.fin, pp.baseArriba});
    l.nodo(P(xb, 16.5));
    l.diodo(P(xb, 16.5), P(xb, 23), QStringLiteral("D1"), Lado::Derecha);
    l.cable({P(xb, 23), P(xb, 27.5)});
    l.preset(P(xb, 27.5), P(xb, 36));
    l.nombrar(QStringLiteral("Rd"));
    l.texto(P(37, 34.4), QStringLiteral("Rd"));
    const auto q1 = l.npn(P(30.5, 40.5));
    l.nombrar(QStringLiteral("Q1"));
    l.texto(P(34.6, 43), QStringLiteral("Q1"));
    l.cable({q1.colector, P(33.5, 36), pp.baseAbajo});
    l.nodo(P(xb, 36));
    l.cable({q1.emisor, P(33.5, 45.5)});
    l.masa(P(33.5, 45.5));

    // The output: Cba's lower end and the feedback divider join the midpoint.
    l.cable({rl.condensador, P(27.5, 26), pp.medio});
    l.nodo(P(27.5, 26));
    esquema::salidaAltavoz(l, pp.medio, 50, 6, 62.5, 30);

    // The driver's base divider: Rb1a from the output, Cbb from its lower
    // end to ground, the preset Rb1b (captioned by the window's label
    // Label11) down to the base line, Rb2 to ground.
    l.resistor(P(27.5, 26), P(22.5, 26));
    l.nombrar(QStringLiteral("Rb1a"));
    l.cable({P(22.5, 26), P(22.5, 30), P(19.5, 30)});
    l.nodo(P(22.5, 30));
    l.electrolitico(P(22.5, 30), P(27, 30), QStringLiteral("Cbb"), Lado::Arriba);
    l.cable({P(27, 30), P(27, 31.5)});
    l.masa(P(27, 31.5));
    l.preset(P(19.5, 30), P(19.5, 34));
    l.nombrar(QStringLiteral("Rb1b"));
    l.cable({P(19.5, 34), P(19.5, 40.5)});
    l.resistor(P(19.5, 40.5), P(19.5, 46.5));
    l.nombrar(QStringLiteral("Rb2"));
    l.masa(P(19.5, 46.5));

    // The input: the generator, Rs and Cin into the base line.
    l.cable({P(16.5, 40.5), q1.base});
    l.nodo(P(19.5, 40.5));
    l.electrolitico(P(16.5, 40.5), P(11, 40.5), QStringLiteral("Cin"), Lado::Arriba);
    l.cable({P(11, 40.5), P(9, 40.5)});
    l.resistor(P(9, 40.5), P(3.5, 40.5), QStringLiteral("Rs"), Lado::Abajo);
    l.cable({P(3.5, 40.5), P(2.5, 40.5), P(2.5, 42)});
    l.generador(P(2.5, 42), P(2.5, 46), QStringLiteral("Ein"), Lado::Derecha);
    l.cable({P(2.5, 46), P(2.5, 46.5)});
    l.masa(P(2.5, 46.5));
}

} // namespace

esquema::Dibujo dibujo() { return kColocacion.dibujo(dibujar); }

std::vector<esquema::Sitio> sitios() {
    using namespace sitio;
    return {
        {"SSPanel1", "SSPanel1", SSPanel1},
        {"Label1", "Label1", Label1},
        {"Label7", "Label7", Label7},
        {"Text10", "Text10", Text10},
        {"Text3", "Text3", Text3},
        {"Label4", "Label4", Label4},
        {"Text4", "Text4", Text4},
        {"Label12", "Label12", Label12},
        {"Label8", "Label8Inicio", Label8Inicio},
        {"Label8", "Label8", Label8},
        {"Label8", "Label8Formulas", Label8Formulas},
        {"Label8", "Label8Cbp", Label8Cbp},
        {"Label6", "Label6", Label6},
        {"Text6", "Text6", Text6},
        {"Label14", "Label14", Label14},
        {"Label15", "Label15", Label15},
        {"Label13", "Label13", Label13},
        {"Label5", "Label5", Label5},
        {"Text5", "Text5", Text5},
        {"Label11", "Label11", Label11},
        {"Text7", "Text7", Text7},
        {"Label9", "Label9", Label9},
        {"Label9", "Label9Rb2", Label9Rb2},
        {"Label9", "Label9Cin", Label9Cin},
        {"Text9", "Text9", Text9},
        {"Label3", "Label3", Label3},
        {"Label10", "Label10", Label10},
        {"Label10", "Label10Rb2", Label10Rb2},
        {"Label10", "Label10Coo", Label10Coo},
        {"Text8", "Text8", Text8},
        {"Shape1", "Shape1", Shape1},
    };
}

} // namespace disenos::esquemaform10
