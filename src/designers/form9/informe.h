#pragma once
// Phase-splitter designer: the exercise and results sheet it writes into the
// report editor, 56 lines in either language, from the window's boxes and
// result labels as they stand.
#include "designers/form9/pasos.h"

#include <QString>

namespace form9 {

// `fecha` and `hora` are the current date and time as the system writes them.
QString informe(const Superficie& s, bool ingles, const QString& fecha, const QString& hora);

} // namespace form9
