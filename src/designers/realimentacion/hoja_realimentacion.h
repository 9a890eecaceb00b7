#pragma once
// The analysis sheet of the voltage-feedback windows.
#include <QString>

namespace realimentacion {

// The analysis sheet (ventanas::Form6) shown, not modal, at Top 1200 twips
// with its text and the clean trace (limpia) or the one clipped on both
// halves.
void mostrarHojaAnalisis(const QString& texto, bool limpia);

} // namespace realimentacion
