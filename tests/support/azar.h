#pragma once
// Random numbers for a designer's formulas: a few special values of the
// case (zeros, extremes, the values the design uses), a uniform spread,
// any magnitude from the smallest to the largest double of either sign, and
// a positive spread; and the texts a box may hold. Seeded, so a failing
// case can be played again.
#include "platform/numeros.h"

#include <QString>
#include <cmath>
#include <cstddef>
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
    // Only whole numbers, reals and picks from lists: numero() gives 0.
    explicit AzarFormulas(unsigned semilla) : AzarFormulas(semilla, {{0.0}, 0, 0, 1, 0}) {}
    int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    bool moneda() { return entero(0, 1) == 1; }
    // One of a list: an odd text a student may type, a box, a key.
    template <class T, std::size_t N> const T& unoDe(const T (&lista)[N]) { return lista[entero(0, int(N) - 1)]; }
    double numero() {
        switch (entero(0, 3)) {
        case 0: return r_.especiales[entero(0, int(r_.especiales.size()) - 1)];
        case 1: return real(r_.desde, r_.hasta);
        case 2:
            return std::pow(10.0, real(-320, 308)) * (entero(0, r_.signo) ? 1 : -1);
        default: return real(0, r_.positivoHasta);
        }
    }

    // A box's text: one draw in `cada` gives one of `raros` (the odd texts a
    // student may type or a file may hold), the others a number of the
    // spread as the program writes it (`positivo`: its magnitude, what typed
    // digits give).
    template <std::size_t N> QString texto(const char* const (&raros)[N], int cada, bool positivo = false) {
        if (entero(0, cada - 1) == 0) return QString::fromUtf8(unoDe(raros));
        const double x = numero();
        return plat::Texto(positivo ? std::fabs(x) : x);
    }

private:
    std::mt19937 g_;
    Reparto r_;
};

} // namespace prueba
