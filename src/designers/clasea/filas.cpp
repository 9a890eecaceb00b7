#include "designers/clasea/filas.h"

namespace clasea {

namespace {

using C = Control;
using T = disenos::LineaArchivo::Tipo;

// A value below the least becomes one worked out from the design
// (reemplazoDe); the box is written only then.
disenos::Limite calculado(double minimo) { return {.minimo = minimo, .reemplazoCalculado = true}; }

std::vector<Fila> comunes(const Variante& var) {
    using disenos::Limite;
    return {
        // ---- input boxes (the power and load places hold the betas too)
        // Power: below the variant's least or above 100 W gives "0.78"; load:
        // below 0.01 ohm gives "1"; betas: below 1 give "50" (Q2) and "100" (Q1).
        // The later boxes' replacements follow from the design (reemplazoDe):
        // QIc2 and the supply below 0.01, RL below 0.01 ohm, the resistors
        // below 1 ohm; Rb2 has its tolerance band instead (toleranciaRb2).
        {.control = C::Text1, .nombre = "Text1", .inicio = "0.78", .limite = Limite{var.potenciaMinima, 100, 0.78},
         .linea = 1},
        {.control = C::Text2, .nombre = "Text2", .inicio = "16", .habilitada = false, .limite = Limite{0.01, {}, 1},
         .linea = 2},
        {.control = C::Text10, .nombre = "Text10", .inicio = var.betaQ2Inicial, .limite = Limite{1, {}, 50},
         .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .inicio = "100", .limite = Limite{1, {}, 100}, .linea = 11},
        {.control = C::Text12, .nombre = "Text12", .inicio = "Click en Resistencia ó Parlante", .visible = false,
         .linea = 12},
        {.control = C::Text3, .nombre = "Text3", .visible = false, .limite = calculado(0.01), .linea = 3, .tipoLinea = T::CajaTardia},
        {.control = C::Text4, .nombre = "Text4", .visible = false, .limite = calculado(0.01), .linea = 4, .tipoLinea = T::CajaTardia},
        {.control = C::Text5, .nombre = "Text5", .visible = false, .limite = calculado(0.01), .linea = 5, .tipoLinea = T::CajaTardia},
        {.control = C::Text6, .nombre = "Text6", .visible = false, .limite = calculado(1), .linea = 6, .tipoLinea = T::CajaTardia},
        {.control = C::Text7, .nombre = "Text7", .visible = false, .limite = calculado(1), .linea = 7, .tipoLinea = T::CajaTardia},
        {.control = C::Text8, .nombre = "Text8", .visible = false, .linea = 8, .tipoLinea = T::CajaTardia},
        {.control = C::Text9, .nombre = "Text9", .visible = false, .limite = calculado(1), .linea = 9, .tipoLinea = T::CajaTardia},
        // ---- help boxes (their texts are each designer's)
        {.control = C::Text22, .nombre = "Text22", .visible = false},
        {.control = C::Text23, .nombre = "Text23", .visible = false},
        // ---- criteria and formulas, results and tags
        {.control = C::Label4, .nombre = "Label4", .inicio = "Rb2 (ohms)", .linea = 13, .tipoLinea = T::RotuloVisible},
        {.control = C::Label2, .nombre = "Label2", .inicio = "Ccin", .linea = 15, .tipoLinea = T::RotuloVisible},
        {.control = C::Label3, .nombre = "Label3", .inicio = "Rs", .linea = 16, .tipoLinea = T::RotuloVisible},
        {.control = C::Label5, .nombre = "Label5", .inicio = "Cbp", .linea = 17, .tipoLinea = T::RotuloVisible},
        {.control = C::Label6, .nombre = "Label6", .inicio = "Rb1a", .linea = 18, .tipoLinea = T::RotuloVisible},
        {.control = C::Label7, .nombre = "Label7", .inicio = "Rb1b", .linea = 19, .tipoLinea = T::RotuloVisible},
        {.control = C::Label8, .nombre = "Label8", .inicio = "QIc1", .visible = false, .linea = 20,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label10, .nombre = "Label10", .inicio = "ERL", .linea = 22, .tipoLinea = T::RotuloVisible},
        {.control = C::Label11, .nombre = "Label11", .inicio = "Es", .linea = 23, .tipoLinea = T::RotuloVisible},
        {.control = C::Label13, .nombre = "Label13", .inicio = "Zin", .linea = 25, .tipoLinea = T::Rotulo},
        {.control = C::Label14, .nombre = "Label14", .inicio = "RLw", .visible = false, .linea = 26,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label15, .nombre = "Label15", .inicio = "              Criterios:", .linea = 27,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label16, .nombre = "Label16", .inicio = "Formulas:", .linea = 28, .tipoLinea = T::RotuloVisible},
        {.control = C::Label17, .nombre = "Label17", .inicio = "ERLw", .visible = false, .linea = 29,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label18, .nombre = "Label18", .visible = false, .linea = 30, .tipoLinea = T::Rotulo},
        {.control = C::Label19, .nombre = "Label19", .visible = false, .linea = 31, .tipoLinea = T::RotuloVisible},
        {.control = C::Label20, .nombre = "Label20", .visible = false, .linea = 32, .tipoLinea = T::RotuloVisible},
        {.control = C::Label21, .nombre = "Label21", .visible = false, .linea = 33, .tipoLinea = T::RotuloVisible},
        // ---- the ring round the QIc1 value and the load pictures
        {.control = C::Shape2, .nombre = "Shape2", .visible = false},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::image2, .nombre = "image2", .visible = false},
    };
}

} // namespace

Tabla tablaClaseA(const Variante& var, std::vector<Fila> propias) {
    std::vector<Fila> filas = comunes(var);
    filas.insert(filas.end(), propias.begin(), propias.end());
    return Tabla(std::move(filas));
}

std::optional<double> reemplazoDe(Control c, const Valores& v) {
    switch (c) {
    case C::Text3: return reemplazoQIc2(v);
    case C::Text4: return reemplazoFuente(v);
    case C::Text5: return reemplazoRL(v);
    case C::Text6: return reemplazoRb1b(v);
    case C::Text7: return reemplazoRb1a(v);
    case C::Text9: return reemplazoRs(v);
    default: return std::nullopt;
    }
}

std::optional<disenos::Recorte> recortarCaja(const Tabla& t, Control c, double x, const Valores& v) {
    const disenos::Limite* l = t.limite(c);
    if (!l) return disenos::Recorte{x, false, std::nullopt};
    if (!l->reemplazoCalculado) return disenos::recortar(*l, x);
    // The replacement is worked out only for a value the clamp refuses.
    if (const disenos::Recorte sin = disenos::recortarCon(*l, x, 0); !sin.reemplazado) return sin;
    const auto r = reemplazoDe(c, v);
    if (!r) return std::nullopt;
    return disenos::recortarCon(*l, x, *r);
}

} // namespace clasea
