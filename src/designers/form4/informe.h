#pragma once
// Common-base exercise sheet: a header for the student, four exercises, the
// design's present values and a questionnaire, built from the texts of the
// boxes and the captions of the labels exactly as the window shows them.
#include "designers/form4/textos.h"

#include <QString>
#include <functional>

namespace form4 {

// `texto` gives a control's text as shown; every line, the last one
// included, ends with CR LF.
QString informe(const std::function<QString(Control)>& texto, const QString& fecha, const QString& hora,
                bool ingles);

} // namespace form4
