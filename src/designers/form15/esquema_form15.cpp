#include "designers/form15/esquema_form15.h"

namespace disenos::esquemaform15 {

namespace {

using P = QPointF;
namespace claseA = esquema::ventanaClaseA;

void dibujar(esquema::Lienzo& l, Carga carga, Medidores m) {
    // The rail, the driver with its input and the load; QIc1 and QIc2 are read
    // in the collector leads.
    const auto q1 = claseA::etapa(l, carga, P(62.2, 42), m.anillo);

    // Q1's collector resistor RL; its collector drives the base of the
    // follower Q2.
    const double x = claseA::kXColector;
    l.resistor(P(x, claseA::kYCarga), P(x, 16));
    l.nombrar(QStringLiteral("RL"));
    const auto q2 = l.npn(P(46.9, 18.5));
    l.nombrar(QStringLiteral("Q2"));
    l.cable({P(x, 16), q1.colector});
    l.cable({P(x, 18.5), q2.base});
    l.nodo(P(x, 18.5));
    esquema::cableConMedidor(l, q2.colector, P(q2.colector.x(), claseA::kYRiel), m.caja ? sitio::Text3 : QRectF());
    l.nodo(P(q2.colector.x(), claseA::kYRiel));

    // Q2's emitter line down to the load.
    l.cable({q2.emisor, P(49.9, 22.25), P(claseA::kXSalida, 22.25), P(claseA::kXSalida, 40)});
}

} // namespace

esquema::Dibujo dibujo(Carga c, Medidores m) {
    return kColocacion.dibujo([c, m](esquema::Lienzo& l) { dibujar(l, c, m); });
}

std::vector<esquema::Sitio> sitios(Carga c, Medidores m) {
    using namespace sitio;
    std::vector<esquema::Sitio> v = esquema::ventanaClaseA::sitios(m.anillo);
    // The delivered power has a place of its own here (below).
    std::erase_if(v, [](const esquema::Sitio& s) { return QLatin1String(s.control) == QLatin1String("Label18"); });
    v.push_back({"Label18", "Label18", Label18});
    if (m.caja) v.push_back({"Text3", "Text3", Text3});
    v.insert(v.end(), {
        {"Label12", "Label12", Label12},
        {"Label9", "Label9", Label9},
        {"Text5", "Text5", Text5},
        {"Label23", "Label23", Label23},
        {"Label10", "Label10", Label10},
        {"Label22", "Label22", Label22},
        {"Label1", "Label1", Label1},
        {"Q1", "Q1", Q1},
        {"Label21", "Label21", Label21},
        {"Label19", "Label19", Label19},
    });
    // ERLw may show at the prompt too (the student back in the power box).
    v.push_back({"Label17", "Label17", Label17});
    if (c != Carga::Eleccion) v.push_back({"Label14", "Label14", Label14});
    return v;
}

} // namespace disenos::esquemaform15
