#include "designers/parcdesac/esquema_parcdesac.h"

namespace disenos::esquemaparcdesac {

namespace {

// The current-feedback designer's arrangement, with the collector line moved
// right to make room for Res's box, its caption and results under the
// bootstrapping line, the emitter network in two parts, the load far enough
// right for Eq to hold one line beside the transistor, and the load's
// ground high enough to leave room for the results right of the capacitor,
// and the grounds high enough for the computed emitter resistor and its
// voltage to stand under them, each line whole.
const esquema::GeometriaEmisorComun kGeometria{
    .yRiel = 4, .xFuente = 49.5, .xDivisor = 23, .yBase = 22, .yRb1 = 16, .yMasa = 39,
    .xEntrada = 3, .xCin = 5, .xCinMas = 16,
    .xColector = 38, .yRL = 13, .ySalida = 17, .xCout = 43.5, .xCoutMenos = 50, .xCarga = 54, .yCargaMasa = 25,
    .yEmisor = 27, .yParte = 34, .xCe = 42.5, .yCeMasa = 39, .yEbias = 39,
    .yMitadRb1 = 12, .yMitadRb2 = 31, .xBootstrap = 27, .largoCbp2 = 6
};

} // namespace

esquema::VarianteEmisorComun variante(const Teclas& t) {
    esquema::VarianteEmisorComun v;
    v.polarizadoEmisor = t.Picture10 && !t.Picture11;
    v.bootstrap = t.Picture7 && !v.polarizadoEmisor && !t.Picture1;
    v.emisorPartido = !v.polarizadoEmisor;
    if (v.polarizadoEmisor || t.Picture1)
        v.desacople = t.image2 ? esquema::Desacople::Total : esquema::Desacople::Ninguno;
    else
        v.desacople = (t.image2 || v.bootstrap) ? esquema::Desacople::Parcial : esquema::Desacople::Ninguno;
    return v;
}

esquema::Dibujo dibujo(const esquema::VarianteEmisorComun& v) {
    return kColocacion.dibujo([v](esquema::Lienzo& l) { esquema::etapaEmisorComun(l, kGeometria, v); });
}

std::vector<esquema::Sitio> sitios() {
    const auto en = [](const char* control, const QRectF& r) { return esquema::Sitio{control, control, r}; };
    namespace s = sitio;
    return {
        en("Text16", s::Text16),
        en("statu21", s::statu21),
        en("sta2", s::sta2),
        en("Text17", s::Text17),
        en("statu19", s::statu19),
        en("ER", s::ER),
        en("Label24", s::Label24),
        en("statu33", s::statu33),
        en("statu25", s::statu25),
        en("statu35", s::statu35),
        en("statu17", s::statu17),
        en("statu18", s::statu18),
        en("Text20", s::Text20),
        en("Label19", s::Label19),
        en("Text21", s::Text21),
        en("sta4", s::sta4),
        en("Text19", s::Text19),
        en("statu30", s::statu30),
        en("statu24", s::statu24),
        en("statu32", s::statu32),
        en("Label20", s::Label20),
        en("statu23", s::statu23),
        en("sta3", s::sta3),
        en("Text18", s::Text18),
        en("statu22", s::statu22),
        en("statu31", s::statu31),
        en("statu61", s::statu61),
        en("statu62", s::statu62),
        en("statu72", s::statu72),
        en("statu71", s::statu71),
        en("Text15", s::Text15),
        en("sta1", s::sta1),
        en("res", s::res),
        en("VRes", s::VRes),
    };
}

} // namespace disenos::esquemaparcdesac
