#pragma once
// The exercise and result sheet of the fully bypassed designer, in the
// current language: a heading with blank fields for the student, four
// exercises and the design values as the window shows them. The Spanish
// sheet, the current-feedback designer's for a base-biased fully bypassed
// stage, adds the obtained collector current and, when it is not QIc, three
// lines asking to set the preset again. Qt Core only.
#include "designers/emisorcomun/informe.h"

#include <QString>
#include <optional>

namespace desaco {

// The boxes and captions as shown (emisorcomun::DatosInforme), and:
struct DatosInforme : emisorcomun::DatosInforme {
    // The current the chosen preset gives (mA); empty before the check ran.
    std::optional<double> corrienteObtenida;
};

// The whole sheet, every line ended by CR LF.
QString Informe(const DatosInforme& d);

} // namespace desaco
