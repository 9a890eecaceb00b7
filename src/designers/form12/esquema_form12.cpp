#include "designers/form12/esquema_form12.h"

namespace disenos::esquema12 {

namespace {

using P = QPointF;

// The source and its two ammeters.
void inicio(esquema::Lienzo& l) {
    // Ground, along the top, feeds the divider through the Ibias ammeter.
    l.cable({P(3, 3), P(30, 3)});
    l.masa(P(3, 3));
    l.amperimetro(P(30, 3), P(30, 15), {}, esquema::Lado::Auto, 10);
    l.resistor(P(30, 15), P(30, 24));
    l.nodo(P(30, 24));
    l.diodo(P(30, 24), P(30, 29));
    l.resistor(P(30, 29), P(30, 40));
    // The transistor: collector up through the QIc ammeter to the pair's tail.
    const auto q = l.npn(P(42, 24));
    l.cable({P(30, 24), q.base});
    l.terminal(P(45, 2), QStringLiteral("Io"), esquema::Lado::Derecha);
    l.amperimetro(P(45, 2), P(45, 19), {}, esquema::Lado::Auto, 10);
    l.cable({P(45, 19), q.colector});
    l.cable({q.emisor, P(45, 32)});
    l.resistor(P(45, 32), P(45, 40));
    // The negative supply under the divider and Res.
    l.cable({P(30, 40), P(30, 42), P(45, 42), P(45, 40)});
    l.nodo(P(37, 42));
    l.cable({P(37, 42), P(37, 43.5)});
    l.fuente(P(37, 43.5), QStringLiteral("-Ebias"), false);
}

// A voltmeter between a and b, the ends of its leads, with the junction dots
// where those leads meet the circuit.
void voltimetro(esquema::Lienzo& l, P a, P b, std::initializer_list<P> puntos) {
    l.voltimetro(a, b, kVisor);
    for (const P& p : puntos) l.nodo(p);
}

void dibujar(esquema::Lienzo& l, unsigned capas) {
    inicio(l);
    if (capas & Paso1) {  // Eb: base to ground
        voltimetro(l, P(17, 3), P(17, 24), {P(17, 3)});
        l.cable({P(17, 24), P(30, 24)});
    }
    if (capas & Paso2) {  // EQ: collector to emitter
        l.cable({P(45, 20), P(58, 20)});
        l.cable({P(45, 29), P(58, 29)});
        voltimetro(l, P(58, 20), P(58, 29), {P(45, 20), P(45, 29)});
    }
    if (capas & Paso3) {  // Ebias: ground to the negative supply
        l.cable({P(6, 42), P(30, 42)});
        voltimetro(l, P(6, 3), P(6, 42), {P(6, 3), P(30, 42)});
    }
    if (capas & Paso9) {  // ERes: across Res
        l.cable({P(45, 31), P(58, 31)});
        l.cable({P(45, 42), P(58, 42)});
        voltimetro(l, P(58, 31), P(58, 42), {P(45, 31), P(45, 42)});
    }
}

} // namespace

esquema::Dibujo dibujo(unsigned capas) {
    return kColocacion.dibujo([capas](esquema::Lienzo& l) { dibujar(l, capas); });
}

std::vector<esquema::Sitio> sitios(unsigned capas) {
    using namespace sitio;
    std::vector<esquema::Sitio> s = {
        {"Text1", "Text1", Text1, true},   {"Text5", "Text5", Text5, true},    {"Text6", "Text6", Text6},
        {"Text7", "Text7", Text7},         {"Text4", "Text4", Text4},          {"Text10", "Text10", Text10},
        {"Label4", "Label4", Label4},      {"Label5", "Label5", Label5},       {"Label7", "Label7", Label7},
    };
    // Each voltmeter's box and label come with its layer.
    const struct {
        Capa capa;
        esquema::Sitio caja, rotulo;
    } voltimetros[] = {
        {Paso1, {"Text2", "Text2", Text2, true}, {"Label1", "Label1", Label1}},
        {Paso2, {"Text3", "Text3", Text3, true}, {"Label2", "Label2", Label2}},
        {Paso3, {"Text9", "Text9", Text9, true}, {"Label3", "Label3", Label3}},
        {Paso9, {"Text8", "Text8", Text8, true}, {"Label6", "Label6", Label6}},
    };
    for (const auto& v : voltimetros)
        if (capas & v.capa) {
            s.push_back(v.caja);
            s.push_back(v.rotulo);
        }
    return s;
}

} // namespace disenos::esquema12
