#include "designers/form20/esquema_form20.h"

namespace disenos::esquemaform20 {

namespace {

using P = QPointF;

esquema::CargaClaseA enCarga(Carga c) {
    switch (c) {
    case Carga::Eleccion: return esquema::CargaClaseA::Eleccion;
    case Carga::Altavoz: return esquema::CargaClaseA::Altavoz;
    case Carga::Resistor: break;
    }
    return esquema::CargaClaseA::Resistor;
}

void dibujar(esquema::Lienzo& l, Carga carga) {
    esquema::EntradaClaseA entrada;
    const double xQ1 = 32.25;            // the driver's collector column
    const double xSalida = entrada.xSalida;  // the output pair's emitter line, down to the load

    // The supply rail from Q1's collector lead to the Es box; QIc1 is read in
    // that lead, QIc2 in Q3's.
    l.cable({P(xQ1, 10), P(xQ1, 4.5), P(60, 4.5)});
    l.terminal(P(60, 4.5));
    l.texto(P(59.4, 4.3), QStringLiteral("+Es"), Qt::AlignRight | Qt::AlignBottom);

    // The driver Q1 with its base network and input.
    const auto q1 = esquema::entradaClaseA(l, entrada);

    // Its collector load RLb + RLa, bootstrapped by Cbp1 from their junction.
    esquema::CargaBootstrap rl;
    rl.x = xQ1;
    rl.yRiel = 10;
    rl.yPunto = 15;
    rl.yFin = 19;
    rl.xCondensador = 36.5;
    rl.yCondensador = 18.5;
    rl.condensador = QStringLiteral("Cbp1");
    const auto nodos = esquema::cargaBootstrap(l, rl);

    // The output pair Q2 - Q3, driven from Q1's collector; Q3's emitter is
    // the output line.
    const double yBase = 20;
    const auto par = esquema::parDarlington(l, P(xSalida - 8, yBase), true, esquema::Normal, QStringLiteral("Q2"),
                                            QStringLiteral("Q3"));
    l.cable({nodos.fin, q1.colector});
    l.cable({P(xQ1, yBase), par.base});
    l.nodo(P(xQ1, yBase));
    l.cable({par.colectorPrimero, P(par.colectorPrimero.x(), 4.5)});
    l.cable({par.colector, P(xSalida, 4.5)});
    l.nodo(P(par.colectorPrimero.x(), 4.5));
    l.nodo(P(xSalida, 4.5));

    // Cbp1's lower end down past the collector line (no joint there) to the
    // output line; the output line down to the load.
    const double yBootstrap = 31.5;
    l.cable({nodos.condensador, P(rl.xCondensador, yBootstrap), P(xSalida, yBootstrap)});
    l.nodo(P(xSalida, yBootstrap));
    const P carga0(xSalida, 40);
    l.cable({par.emisor, carga0});
    esquema::cargaClaseA(l, carga0, 46.5, enCarga(carga), P(48.86, 42));
}

} // namespace

esquema::Dibujo dibujo(Carga c) {
    return kColocacion.dibujo([c](esquema::Lienzo& l) { dibujar(l, c); });
}

std::vector<esquema::potencia::Sitio> sitios(Carga c) {
    using namespace sitio;
    std::vector<esquema::potencia::Sitio> v = {
        {"SSPanel1", SSPanel1}, {"Iconos", Iconos},     {"Label11", Label11},  {"Text4", Text4},
        {"Label15", Label15},   {"Label16", Label16},   {"Label18", Label18},  {"Shape2", Shape2, true},
        {"Label8", Label8, true}, {"Label2", Label2},   {"Label3", Label3},    {"Text9", Text9},
        {"Label13", Label13},   {"Label20", Label20},   {"Label6", Label6},    {"Label7", Label7},
        {"Text12", Text12},     {"Label4", Label4},     {"Text7", Text7},      {"Text6", Text6},
        {"Label5", Label5},     {"Text8", Text8},       {"Label9", Label9},    {"Text5", Text5},
        {"Label10", Label10},   {"Label22", Label22},   {"Label23", Label23},  {"Q1", Q1},
        {"Label21", Label21},   {"Label19", Label19},   {"Label12", Label12},  {"Text3", Text3, true},
        {"Label24", Label24},   {"Label1", Label1},     {"Label25", Label25},  {"StatusBar1", StatusBar1},
    };
    if (c != Carga::Eleccion) {
        for (const auto& s : {esquema::potencia::Sitio{"Label14", Label14}, {"Label17", Label17},
                              {"Label14", Label14Archivo}, {"Label17", Label17Archivo}})
            v.push_back(s);
    }
    return v;
}

} // namespace disenos::esquemaform20
