#include "designers/form15/esquema_form15.h"

namespace disenos::esquemaform15 {

namespace {

using P = QPointF;
using esquema::Lado;

void dibujar(esquema::Lienzo& l, Carga carga) {
    // The supply rail from Q1's collector lead to the Es box; QIc1 and QIc2
    // are read in the collector leads.
    l.cable({P(32.25, 10), P(32.25, 4.5), P(60, 4.5)});
    l.terminal(P(60, 4.5));
    l.texto(P(59.4, 4.3), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignBottom);
    l.nodo(P(49.9, 4.5));

    // The driver Q1 with its collector resistor RL; its collector drives the
    // base of the follower Q2.
    l.resistor(P(32.25, 10), P(32.25, 16));
    l.nombrar(QStringLiteral("RL"));
    const auto q1 = l.npn(P(29.25, 25));
    l.nombrar(QStringLiteral("Q1"));
    const auto q2 = l.npn(P(46.9, 18.5));
    l.nombrar(QStringLiteral("Q2"));
    l.cable({P(32.25, 16), q1.colector});
    l.cable({P(32.25, 18.5), q2.base});
    l.nodo(P(32.25, 18.5));
    l.cable({q1.emisor, P(32.25, 29.5)});
    l.masa(P(32.25, 29.5));
    l.cable({q2.colector, P(49.9, 4.5)});

    // Q2's emitter line down to the load.
    const P salida(55.75, 36.4);
    l.cable({q2.emisor, P(49.9, 22.25), P(55.75, 22.25), salida, P(55.75, carga == Carga::Altavoz ? 42 : 40)});
    l.nodo(salida);
    if (carga == Carga::Altavoz) {
        esquema::altavozAMasa(l, P(55.75, 42), 46.5, {});
        l.texto(P(55.4, 43), QStringLiteral("RLw"), Qt::AlignRight | Qt::AlignVCenter);
    } else {
        l.resistor(P(55.75, 40), P(55.75, 46.5), QStringLiteral("RLw"), Lado::Izquierda);
        l.masa(P(55.75, 46.5));
    }
    if (carga == Carga::Eleccion) {
        // The loudspeaker offered beside the resistor, not yet connected.
        const auto ls = l.altavoz(P(62.2, 42));
        l.nombrar(QStringLiteral("altavoz"));
        l.libre(ls.a);
        l.libre(ls.b);
    }

    // The base network: Rb1 from the output, the preset Rb1b and Rb1a, with
    // Cbp from their junction to ground; Rb2 from the base to ground.
    l.preset(P(50.5, 36.4), P(37.5, 36.4));
    l.nombrar(QStringLiteral("Rb1b"));
    l.cable({salida, P(50.5, 36.4)});
    l.resistor(P(37.5, 36.4), P(30.5, 36.4));
    l.nombrar(QStringLiteral("Rb1a"));
    l.nodo(P(37.5, 36.4));
    l.electrolitico(P(37.5, 36.4), P(37.5, 44.5));
    l.nombrar(QStringLiteral("Cbp"));
    l.masa(P(37.5, 44.5));
    // The base node: from Ccin down past the base to Rb1a; Rb2 hangs from
    // it between its caption and the Rb1a box.
    l.cable({P(22, 23.5), P(29.25, 23.5), P(29.25, 36.4), P(30.5, 36.4)});
    l.nodo(q1.base);
    l.nodo(P(29.7, 36.4));
    l.cable({P(29.7, 36.4), P(29.7, 41)});
    l.resistor(P(29.7, 41), P(29.7, 45.5));
    l.nombrar(QStringLiteral("Rb2"));
    l.masa(P(29.7, 45.5));

    // The input: the generator, Rs and Ccin.
    l.electrolitico(P(22, 23.5), P(15, 23.5));
    l.nombrar(QStringLiteral("Ccin"));
    l.cable({P(15, 23.5), P(10, 23.5)});
    l.resistor(P(10, 23.5), P(3, 23.5));
    l.nombrar(QStringLiteral("Rs"));
    l.cable({P(3, 23.5), P(3, 26)});
    l.generador(P(3, 26), P(3, 30));
    l.nombrar(QStringLiteral("Eg"));
    l.masa(P(3, 30));
}

} // namespace

esquema::Dibujo dibujo(Carga c) {
    return kColocacion.dibujo([c](esquema::Lienzo& l) { dibujar(l, c); });
}

std::vector<esquema::potencia::Sitio> sitios(Carga c) {
    using namespace sitio;
    std::vector<esquema::potencia::Sitio> v = {
        {"SSPanel1", SSPanel1}, {"Iconos", Iconos},   {"Label11", Label11}, {"Text4", Text4},
        {"Label15", Label15},   {"Label16", Label16}, {"Label18", Label18}, {"Shape2", Shape2, true},
        {"Label8", Label8, true}, {"Label12", Label12}, {"Text3", Text3, true}, {"Label9", Label9},
        {"Text5", Text5},       {"Label23", Label23}, {"Label10", Label10}, {"Label22", Label22},
        {"Label1", Label1},     {"Q1", Q1},           {"Label2", Label2},   {"Label3", Label3},
        {"Text9", Text9},       {"Label13", Label13}, {"Label21", Label21}, {"Label19", Label19},
        {"Label20", Label20},   {"Label6", Label6},   {"Label7", Label7},   {"Text12", Text12},
        {"Label4", Label4},     {"Text7", Text7},     {"Text6", Text6},     {"Label5", Label5},
        {"Text8", Text8},
    };
    if (c != Carga::Eleccion) {
        v.push_back({"Label14", Label14});
        v.push_back({"Label17", Label17});
    }
    return v;
}

} // namespace disenos::esquemaform15
