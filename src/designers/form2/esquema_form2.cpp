#include "designers/form2/esquema_form2.h"

#include "schematic/etapa_emisor_comun.h"

namespace disenos::form2 {

namespace {

// The shared stage as this window lays it out (the stage's default geometry),
// with the bypass capacitor where the window's image2 shows it.
esquema::GeometriaEmisorComun geometria() {
    esquema::GeometriaEmisorComun g;
    g.xCe = 38.5;
    g.yCeMasa = 39.5;
    return g;
}

} // namespace

void capacitorDesacople(esquema::Lienzo& l) { esquema::capacitorEmisor(l, geometria()); }

esquema::Dibujo dibujo(Estado e) {
    esquema::VarianteEmisorComun v;
    v.desacople = e.desacople ? esquema::Desacople::Total : esquema::Desacople::Ninguno;
    v.bootstrap = e.bootstrap;
    return kColocacion.dibujo([v](esquema::Lienzo& l) { esquema::etapaEmisorComun(l, geometria(), v); });
}

} // namespace disenos::form2
