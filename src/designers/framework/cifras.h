#pragma once
// The numbers a designer's steps show: what the four-decimal form can hold,
// and the checks a formula makes before it gives a value. Qt Core only.
#include "platform/numeros.h"

#include <QString>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace disenos {

// Largest magnitude the four-decimal form can show (a signed 64-bit count of
// ten-thousandths).
inline constexpr double kLimiteCuatro = 922337203685477.5807;

// True when v is finite and the four-decimal form can show it.
inline bool cabeEnCuatro(double v) { return std::isfinite(v) && std::fabs(v) <= kLimiteCuatro; }

inline bool todosFinitos(std::initializer_list<double> xs) {
    for (double x : xs)
        if (!std::isfinite(x)) return false;
    return true;
}

inline bool todosCabenEnCuatro(std::initializer_list<double> xs) {
    for (double x : xs)
        if (!cabeEnCuatro(x)) return false;
    return true;
}

// x, or nothing when it is not a finite number.
inline std::optional<double> finito(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// a / b, or nothing for a zero or non-finite divisor or a quotient that is not
// finite (a dividend that is not finite gives such a quotient).
inline std::optional<double> dividir(double a, double b) {
    if (b == 0 || !std::isfinite(b)) return std::nullopt;
    return finito(a / b);
}

// The four-decimal text of v (plat::Cuatro), or nothing beyond what that form
// can show.
inline std::optional<QString> cuatroEnRango(double v) {
    if (!cabeEnCuatro(v)) return std::nullopt;
    return plat::Cuatro(v);
}

} // namespace disenos
