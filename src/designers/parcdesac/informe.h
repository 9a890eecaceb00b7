#pragma once
// The exercise and result sheet of the partially bypassed designer, in the
// current language: a heading with blank fields for the student, four
// exercises, the design values as the window shows them and a
// questionnaire. The Spanish sheet tells, right under the heading, when the
// collector current the chosen preset gives is not QIc; the English one
// adds the negative supply, the obtained current and ERes. Qt Core only.
#include "designers/desaco/informe.h"
#include "designers/parcdesac/pasos.h"

#include <QString>

namespace parcdesac {

// The boxes and captions as shown, the language, date and time, and the
// current the chosen preset gave: what the fully bypassed designer's sheet
// reads too.
struct DatosInforme : desaco::DatosInforme {};

// What the sheet reads of the window: its boxes and labels through the
// steps' surface, the stored obtained current, the language and the date
// and time given.
DatosInforme datosInforme(const Superficie& s, const Valores& v, const QString& fecha, const QString& hora);

// The whole sheet, every line ended by CR LF.
QString Informe(const DatosInforme& d);

} // namespace parcdesac
