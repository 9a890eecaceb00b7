#pragma once
// Common-collector exercise sheet: a header for the student, five exercises,
// the design's present values and a questionnaire. Built from the texts of
// the boxes and the captions of the labels exactly as the window shows them.
#include "designers/form17/calculos.h"
#include "designers/framework/hoja.h"

#include <QString>

namespace form17 {

// The boxes and captions as shown, and the current date and time in the
// system's short formats.
using DatosInforme = disenos::DatosHoja<Control>;

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form17
