#pragma once
// Constant-current source designer: the exercise and results sheet of the
// report editor, in either language. Qt Core only.
#include "designers/form12/pasos.h"
#include "designers/framework/hoja.h"

#include <QString>

namespace form12 {

// The boxes' texts as the window shows them, and the moment of the sheet.
using DatosInforme = disenos::DatosHoja<Control>;

// Every line ends with CR LF; the value lines copy the boxes unchanged.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form12
