#pragma once
// Simple voltage-feedback sheets: the exercise sheet (a header for the
// student, four exercises, the design's present values and a questionnaire)
// and the results sheet (the header, the values and the questionnaire).
// Both are built from the texts of the boxes and the captions of the labels
// exactly as the window shows them; nothing is computed for them.
#include "designers/form8/pasos.h"
#include "designers/framework/hoja.h"

#include <QString>

namespace form8 {

// The boxes and captions as shown, and the current date and time in the
// system's short formats (disenos::fechaCorta).
using DatosInforme = disenos::DatosHoja<Control>;

// Every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);
QString informeResultados(const DatosInforme& d, bool ingles);

} // namespace form8
