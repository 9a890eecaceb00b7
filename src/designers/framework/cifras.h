#pragma once
// The numbers a designer's steps show: what the four-decimal form can hold,
// and the checks a formula makes before it gives a value. Qt Core only.
#include <cmath>
#include <initializer_list>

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

} // namespace disenos
