#include "designers/desaco/esquema_desaco.h"

#include "schematic/etapa_emisor_comun.h"

namespace disenos::esquemadesaco {

namespace {

// The stage fitted to the window's boxes: the divider right of the Rb1 and
// Rb2 boxes, the collector line right of the RL and Res boxes, the rail
// ending at the supply box, Ce inside the capacitor picture's place. The
// grounds end above a strip along the bottom edge, and the load's ground
// high above the emitter line: the supply's Eq lies between them.
const esquema::GeometriaEmisorComun kGeometria{
    .yRiel = 4.5, .xFuente = 41.5, .xDivisor = 20, .yBase = 24, .yRb1 = 13, .yRb2 = 29, .yMasa = 38,
    .xEntrada = 4.5, .xCin = 6, .xCinMas = 16,
    .xColector = 34.5, .yRL = 13, .ySalida = 19.5, .xCout = 37.5, .xCoutMenos = 42.5, .xCarga = 46.5,
    .yCargaMasa = 25, .yEmisor = 32.5, .xCe = 38.5, .yCeMasa = 37.5
};

} // namespace

esquema::Dibujo dibujo(bool capacitor) {
    esquema::VarianteEmisorComun v;
    v.desacople = capacitor ? esquema::Desacople::Total : esquema::Desacople::Ninguno;
    return kColocacion.dibujo([v](esquema::Lienzo& l) { esquema::etapaEmisorComun(l, kGeometria, v); });
}

std::vector<esquema::Sitio> sitios() {
    const auto en = [](const char* control, const QRectF& r) { return esquema::Sitio{control, control, r}; };
    namespace s = sitio;
    return {
        en("STA70", s::STA70),
        en("SSCommand3", s::SSCommand3),
        en("Image5", s::Image5),
        en("SSCommand1", s::SSCommand1),
        en("Image3", s::Image3),
        en("Image35", s::Image35),
        en("Text16", s::Text16),
        en("Text19", s::Text19),
        en("Text17", s::Text17),
        en("Text18", s::Text18),
        en("Text15", s::Text15),
        en("statu21", s::statu21),
        en("sta2", s::sta2),
        en("statu19", s::statu19),
        en("Label24", s::Label24),
        en("ER", s::ER),
        en("statu33", s::statu33),
        en("statu25", s::statu25),
        en("statu35", s::statu35),
        en("sta4", s::sta4),
        en("statu24", s::statu24),
        en("statu30", s::statu30),
        en("statu32", s::statu32),
        en("statu23", s::statu23),
        en("statu31", s::statu31),
        en("sta3", s::sta3),
        en("statu17", s::statu17),
        en("sta1", s::sta1),
        en("Text20", s::Text20),
        en("statu22", s::statu22),
        en("res", s::res),
        en("VRes", s::VRes),
        en("statu18", s::statu18),
    };
}

} // namespace disenos::esquemadesaco
