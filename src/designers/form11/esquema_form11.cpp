#include "designers/form11/esquema_form11.h"

namespace disenos::esquemaform11 {

namespace {

using P = QPointF;
using esquema::Lado;

// The base-emitter multiplier that may replace Rd and the diodes: between
// the terminals A and B, a transistor whose base sits on the divider of the
// preset Ps (collector to base) and a resistor (base to emitter).
void sustituto(esquema::Lienzo& l) {
    l.terminal(P(68, 50), QStringLiteral("A"));
    l.terminal(P(68, 61), QStringLiteral("B"));
    l.cable({P(68, 50), P(81, 50)});
    l.cable({P(68, 61), P(81, 61)});
    const auto q = l.npn(P(78, 55.5), {}, esquema::Espejo);
    l.nombrar(QStringLiteral("Qm"));
    l.cable({q.colector, P(75, 50)});
    l.nodo(P(75, 50));
    l.cable({q.emisor, P(75, 61)});
    l.nodo(P(75, 61));
    l.preset(P(81, 50), P(81, 55.5));
    l.nombrar(QStringLiteral("Ps"));
    l.cable({P(81, 55.5), q.base});
    l.nodo(P(81, 55.5));
    l.resistor(P(81, 55.5), P(81, 61));
    l.nombrar(QStringLiteral("Rm"));
}

// The column of the output pairs' collectors: far enough right of the bias
// chain that the emitter resistors' and Rd's values stand on one line
// between them, and of the driver's load that ERl and a long RLa do.
constexpr double kSalida = 66;

void dibujar(esquema::Lienzo& l, Estado e) {
    // The supply rail from the Es terminal to the output pairs.
    l.terminal(P(28, 2));
    // Above the rail: the RLb box stands under it.
    l.texto(P(28.6, 1.5), QStringLiteral("+Es"), Qt::AlignLeft | Qt::AlignBottom);
    l.cable({P(28, 2), P(kSalida, 2)});
    l.nodo(P(38, 2));

    // The driver's collector load, bootstrapped from the output by Cba.
    esquema::CargaBootstrap carga;
    carga.x = 38;
    carga.yRiel = 2;
    carga.yPunto = 8;
    carga.yFin = 14.5;
    carga.xCondensador = 36;
    carga.yCondensador = 14;
    const auto rl = esquema::cargaBootstrap(l, carga);

    // The Darlington pairs Q2-Q4 and Q3-Q5 with their resistors.
    esquema::SalidaPushPull salida;
    salida.x = kSalida;
    salida.yRiel = 2;
    salida.yBaseArriba = 14.5;
    salida.yMedio = 29.5;
    salida.yBaseAbajo = 43.5;
    salida.yMasa = 47;
    salida.darlington = true;
    const auto pp = esquema::salidaPushPull(l, salida);
    l.nodo(pp.enRiel.front());

    // The bias chain between the pairs' bases, from A to B: D1 to D3 and the
    // preset Rd; the driver Q1 with Res draws its current.
    const double xc = 46;
    l.cable({rl.fin, pp.baseArriba});
    l.nodo(P(xc, 14.5));
    for (int i = 0; i < 3; ++i)
        l.diodo(P(xc, 14.5 + 3 * i), P(xc, 17.5 + 3 * i), QStringLiteral("D%1").arg(i + 1), Lado::Derecha);
    l.cable({P(xc, 23.5), P(xc, 33)});
    l.preset(P(xc, 33), P(xc, 40.5));
    l.nombrar(QStringLiteral("Rd"));
    const auto q1 = l.npn(P(43, 46.5));
    l.nombrar(QStringLiteral("Q1"));
    l.cable({P(xc, 40.5), q1.colector, pp.baseAbajo});
    l.nodo(q1.colector);
    l.resistor(q1.emisor, P(xc, 55));
    l.nombrar(QStringLiteral("Res"));
    l.masa(P(xc, 55));

    // The output line: Cba's lower end and Rb1 join the midpoint; the
    // loudspeaker through Coo.
    l.cable({rl.condensador, P(36, 29.5)});
    l.cable({P(33.5, 29.5), P(kSalida - 5, 29.5)});
    l.nodo(P(36, 29.5));
    esquema::salidaAltavoz(l, pp.medio, kSalida + 3, 6, 84, 35);

    // Rb1 from the output to the base line: the preset Rb1b, then Rb1a down
    // to the base; with Image4 the capacitor across Rb1a.
    l.preset(P(33.5, 29.5), P(27, 29.5));
    l.nombrar(QStringLiteral("Rb1b"));
    l.resistor(P(27, 29.5), P(21.75, 29.5));
    l.nombrar(QStringLiteral("Rb1a"));
    if (e.capacitor) {
        // Below the line, from Rb2's lead: the Rb1a box stays over Rb1a.
        const double y = 31.8;
        l.cable({P(21.75, y), P(22.75, y)});
        l.electrolitico(P(26, y), P(22.75, y));
        l.nombrar(QStringLiteral("Cbb"));
        l.cable({P(26, y), P(27, y), P(27, 29.5)});
        l.nodo(P(21.75, y));
        l.nodo(P(27, 29.5));
    }
    l.cable({P(21.75, 29.5), P(21.75, 46.5)});
    l.resistor(P(21.75, 46.5), P(21.75, 54.5));
    l.nombrar(QStringLiteral("Rb2"));
    l.masa(P(21.75, 54.5));

    // The input: the generator, Rs and Cin into the base line.
    l.cable({P(20, 46.5), q1.base});
    l.nodo(P(21.75, 46.5));
    l.electrolitico(P(20, 46.5), P(14, 46.5), QStringLiteral("Cin"), Lado::Arriba);
    l.cable({P(14, 46.5), P(12.5, 46.5)});
    l.resistor(P(12.5, 46.5), P(6, 46.5), QStringLiteral("Rs"), Lado::Abajo);
    l.cable({P(6, 46.5), P(5.5, 46.5), P(5.5, 48.5)});
    l.generador(P(5.5, 48.5), P(5.5, 52.5), QStringLiteral("Ein"), Lado::Derecha);
    l.cable({P(5.5, 52.5), P(5.5, 53)});
    l.masa(P(5.5, 53));

    if (e.sustituto) sustituto(l);
}

} // namespace

esquema::Dibujo dibujo(Estado e) {
    return kColocacion.dibujo([e](esquema::Lienzo& l) { dibujar(l, e); });
}

std::vector<esquema::Sitio> sitios() {
    using namespace sitio;
    return {
        {"SSPanel1", "SSPanel1", SSPanel1},
        {"Label1", "Label1", Label1},
        {"Text10", "Text10", Text10},
        {"Text3", "Text3", Text3},
        {"Label4", "Label4", Label4},
        {"Text4", "Text4", Text4},
        {"Label12", "Label12", Label12},
        {"Label19", "Label19", Label19},
        {"Label21", "Label21", Label21},
        {"Label6", "Label6", Label6},
        {"Label23", "Label23", Label23},
        {"Label15", "Label15", Label15},
        {"Label18", "Label18", Label18},
        {"Label26", "Label26", Label26},
        {"Label11", "Label11", Label11},
        {"Text6", "Text6", Text6},
        {"Text7", "Text7", Text7},
        {"Label25", "Label25", Label25},
        {"Label16", "Label16", Label16},
        {"Label17", "Label17", Label17},
        {"Label5", "Label5", Label5},
        {"Label14", "Label14", Label14},
        {"Text5", "Text5", Text5},
        {"Label20", "Label20", Label20},
        {"Label24", "Label24", Label24},
        {"Label22", "Label22", Label22},
        {"Label3", "Label3", Label3},
        {"Text8", "Text8", Text8},
        {"Label13", "Label13", Label13},
        {"Text9", "Text9", Text9},
        {"Shape1", "Shape1", Shape1},
        {"Label30", "Label30", Label30},
        {"Label7", "Label7", Label7},
        {"Label2", "Label2", Label2},
        {"Label2", "Label2Z", Label2Z},
        {"Label2", "Label2Rs", Label2Rs},
        {"Label27", "Label27", Label27},
        {"Label8", "Label8", Label8},
        {"Label9", "Label9", Label9},
        {"Label9", "Label9Cin", Label9Cin},
        {"Label9", "Label9C", Label9C},
        {"Label10", "Label10", Label10},
        {"Label10", "Label10Coo", Label10Coo},
    };
}

} // namespace disenos::esquemaform11
