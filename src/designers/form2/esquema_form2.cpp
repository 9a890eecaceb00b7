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
    // The input terminal far enough right of "Ein" to read clear of it.
    g.xEntrada = 3.6;
    // The emitter line a unit right of the stage's usual place: room
    // between Rb2 and Res for "Res  (ohms)" to read clear of both.
    g.xColector = 36;
    // Cbp2 short enough that its value reads under its "+" mark, clear of
    // the transistor.
    g.largoCbp2 = 5;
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
