#include "designers/form20/esquema_form20.h"

namespace disenos::esquemaform20 {

namespace {

using P = QPointF;
namespace claseA = esquema::ventanaClaseA;

void dibujar(esquema::Lienzo& l, Carga carga, Medidores m) {
    // The rail, the driver with its input and the load; QIc1 is read in the
    // driver's collector lead, QIc2 in Q3's.
    const auto q1 = claseA::etapa(l, carga, P(48.86, 42), m.anillo);
    const double x = claseA::kXColector, xSalida = claseA::kXSalida;

    // The driver's collector load RLb + RLa, bootstrapped by Cbp1 from their
    // junction.
    esquema::CargaBootstrap rl;
    rl.x = x;
    rl.yRiel = claseA::kYCarga;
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
    l.cable({P(x, yBase), par.base});
    l.nodo(P(x, yBase));
    l.cable({par.colectorPrimero, P(par.colectorPrimero.x(), claseA::kYRiel)});
    esquema::cableConMedidor(l, par.colector, P(par.colector.x(), claseA::kYRiel), m.caja ? sitio::Text3 : QRectF());
    for (const QPointF& c : {par.colectorPrimero, par.colector}) l.nodo(P(c.x(), claseA::kYRiel));

    // Cbp1's lower end down past the collector line (no joint there) to the
    // output line; the output line down to the load.
    const double yBootstrap = 31.5;
    l.cable({nodos.condensador, P(rl.xCondensador, yBootstrap), P(xSalida, yBootstrap)});
    l.nodo(P(xSalida, yBootstrap));
    l.cable({par.emisor, P(xSalida, 40)});
}

} // namespace

esquema::Dibujo dibujo(Carga c, Medidores m) {
    return kColocacion.dibujo([c, m](esquema::Lienzo& l) { dibujar(l, c, m); });
}

std::vector<esquema::Sitio> sitios(Carga c, Medidores m) {
    using namespace sitio;
    std::vector<esquema::Sitio> v = esquema::ventanaClaseA::sitios(m.anillo);
    if (m.caja) v.push_back({"Text3", "Text3", Text3});
    // Cbp has a place of its own here (below).
    std::erase_if(v, [](const esquema::Sitio& s) { return QLatin1String(s.control) == QLatin1String("Label5"); });
    v.insert(v.end(), {
        {"Label9", "Label9", Label9},
        {"Text5", "Text5", Text5},
        {"Label10", "Label10", Label10},
        {"Label22", "Label22", Label22},
        {"Label23", "Label23", Label23},
        {"Q1", "Q1", Q1},
        {"Label21", "Label21", Label21},
        {"Label19", "Label19", Label19},
        {"Label12", "Label12", Label12},
        {"Label24", "Label24", Label24},
        {"Label1", "Label1", Label1},
        {"Label25", "Label25", Label25},
        {"Label5", "Label5", Label5},
        {"StatusBar1", "StatusBar1", StatusBar1},
    });
    if (c != Carga::Eleccion) {
        v.insert(v.end(), {{"Label14", "Label14", Label14}, {"Label17", "Label17", Label17}});
    }
    return v;
}

} // namespace disenos::esquemaform20
