#include "designers/desaco/informe.h"

#include "designers/form2/informe.h"

namespace desaco {

QString Informe(const DatosInforme& d) {
    if (d.ingles)
        return emisorcomun::InformeInglesDesacoplado(
            d, "  Common Emitter, Feedback for Current, polarized for Emitter, Bypass", false);
    // The Spanish sheet is the current-feedback designer's for this circuit:
    // biased through the base, fully bypassed.
    form2::DatosInforme f;
    static_cast<emisorcomun::DatosInforme&>(f) = d;
    f.image2 = true;
    f.text21Visible = false;
    f.corrienteObtenida = d.corrienteObtenida.value_or(0);
    return form2::Informe(f);
}

} // namespace desaco
