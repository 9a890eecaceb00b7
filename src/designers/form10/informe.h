#pragma once
// Class B push-pull designer: the exercise and results sheet of the report
// editor, in either language. Qt Core only.
#include "designers/claseb/informe.h"
#include "designers/form10/calculos.h"

#include <QString>

namespace form10 {

// Po, RLw, Ic(max) and the two tags as the window shows them (the
// Darlington's Ibias and Es are not read).
using DatosInforme = claseb::DatosInforme;

// Every line ends with CR LF. The Pg line is left out whole when the input
// resistance is still 0 (before the main computation).
QString informe(const DatosInforme& d, bool ingles);

} // namespace form10
