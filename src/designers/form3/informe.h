#pragma once
// Simple differential-pair designer: the report sheet it writes into the
// report editor, from the window's boxes and result labels as they stand.
// The two languages carry different sheets: Spanish, a questionnaire and a
// list of measurements (46 lines); English, five exercises and a
// questionnaire (65 lines).
#include "designers/form3/pasos.h"

#include <QString>

namespace form3 {

// `fecha` and `hora` are the current date and time as the system writes them.
QString informe(const Superficie& s, bool ingles, const QString& fecha, const QString& hora);

} // namespace form3
