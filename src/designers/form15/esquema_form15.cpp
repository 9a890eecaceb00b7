#include "designers/form15/esquema_form15.h"

namespace disenos::esquemaform15 {

namespace {

using P = QPointF;
using esquema::Lado;

esquema::CargaClaseA enCarga(Carga c) {
    switch (c) {
    case Carga::Eleccion: return esquema::CargaClaseA::Eleccion;
    case Carga::Altavoz: return esquema::CargaClaseA::Altavoz;
    case Carga::Resistor: break;
    }
    return esquema::CargaClaseA::Resistor;
}

void dibujar(esquema::Lienzo& l, Carga carga) {
    // The supply rail from Q1's collector lead to the Es box; QIc1 and QIc2
    // are read in the collector leads.
    l.cable({P(32.25, 10), P(32.25, 4.5), P(60, 4.5)});
    l.terminal(P(60, 4.5));
    l.texto(P(59.4, 4.3), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignBottom);
    l.nodo(P(49.9, 4.5));

    // The driver Q1 with its base network and input; its collector resistor
    // RL; its collector drives the base of the follower Q2.
    esquema::EntradaClaseA entrada;
    entrada.yBase = 25;
    entrada.yEntrada = 23.5;
    const auto q1 = esquema::entradaClaseA(l, entrada);
    l.resistor(P(32.25, 10), P(32.25, 16));
    l.nombrar(QStringLiteral("RL"));
    const auto q2 = l.npn(P(46.9, 18.5));
    l.nombrar(QStringLiteral("Q2"));
    l.cable({P(32.25, 16), q1.colector});
    l.cable({P(32.25, 18.5), q2.base});
    l.nodo(P(32.25, 18.5));
    l.cable({q2.colector, P(49.9, 4.5)});

    // Q2's emitter line down to the load.
    const P carga0(entrada.xSalida, 40);
    l.cable({q2.emisor, P(49.9, 22.25), P(entrada.xSalida, 22.25), carga0});
    esquema::cargaClaseA(l, carga0, 46.5, enCarga(carga), P(62.2, 42));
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
