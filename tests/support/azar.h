#pragma once
// Random numbers for a designer's formulas: a few special values of the
// case (zeros, extremes, the values the design uses), a uniform spread,
// any magnitude from the smallest to the largest double of either sign, and
// a positive spread. Seeded, so a failing case can be played again.
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace prueba {

struct Reparto {
    std::vector<double> especiales;
    double desde, hasta;   // the uniform spread
    int signo;             // a magnitude is negative when a draw of 0..signo gives 0
    double positivoHasta;  // the positive spread, from 0
};

class AzarFormulas {
public:
    AzarFormulas(unsigned semilla, Reparto r) : g_(semilla), r_(std::move(r)) {}
    int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double numero() {
        switch (entero(0, 3)) {
        case 0: return r_.especiales[entero(0, int(r_.especiales.size()) - 1)];
        case 1: return std::uniform_real_distribution<double>(r_.desde, r_.hasta)(g_);
        case 2:
            return std::pow(10.0, std::uniform_real_distribution<double>(-320, 308)(g_)) *
                   (entero(0, r_.signo) ? 1 : -1);
        default: return std::uniform_real_distribution<double>(0, r_.positivoHasta)(g_);
        }
    }

private:
    std::mt19937 g_;
    Reparto r_;
};

} // namespace prueba
