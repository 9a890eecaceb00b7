#pragma once
// Compound differential-pair designer: the exercise sheet. It carries no
// value of the design: only the language and the date and time change it.
#include <QString>

namespace form13 {

// The whole sheet, lines ended by CR LF, ending with an empty line.
QString informe(const QString& fecha, const QString& hora, bool ingles);

} // namespace form13
