#pragma once
// Number helpers with the exact behaviour the designers rely on: reading the
// leading number of a text, the plain general format, the four-decimal form,
// truncation and rounding with ties to even. None of them throws or prints
// "inf"/"nan".
#include <QString>

namespace plat {

// Leading decimal number of a text: blanks are skipped, "." is the only
// decimal separator, an exponent (E or D) may follow. Empty or non-numeric
// text gives 0; values beyond a double saturate.
double Val(const QString& texto);

// Plain text of a double: up to 15 significant digits, no trailing zeros,
// "0.5" rather than ".5", exponent form "1E-05" / "1E+16" where the general
// format needs it. Non-finite values are shown as 0.
QString Texto(double v);

// Rounded half to even at four decimals, then plain text ("0.3535", "2",
// "3.4286"). Beyond the range where that rounding is exact, the plain form.
QString Cuatro(double v);

// Rounded half to even at four decimals, as a number.
double Redondear4(double v);

// Truncation toward zero (6.02 -> 6, -70.77 -> -70); saturates.
double Fix(double v);

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4); saturates.
double CIntPar(double v);

// Text of a whole number (no decimals) after truncation toward zero.
QString TextoEntero(double v);

} // namespace plat
