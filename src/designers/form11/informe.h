#pragma once
// Class B Darlington designer: the exercise and results sheet of the report
// editor, in either language. Qt Core only.
#include "designers/claseb/informe.h"

#include <QString>

namespace form11 {

using DatosInforme = claseb::DatosInforme;

// Spanish: 54 lines, each ended by CR LF. English: 57 lines, the last one
// (" End") without a line end. The Pg line is left out when its divisor is 0.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form11
