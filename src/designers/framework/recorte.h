#pragma once
// The clamp of an input box: what leaving it (or Enter, for some boxes)
// does to a value out of range.
#include <QString>
#include <optional>

namespace disenos {

struct Limite {
    // Compared strictly: a value below minimo or above maximo (or one that is
    // not a finite number) is replaced; a value equal to a limit stays.
    double minimo = 0;
    std::optional<double> maximo;
    double reemplazo = 0;
    // True: the box is written back in plain form always; false: only when
    // the value was replaced (with the replacement's text).
    bool escribeSiempre = false;
    // A value above maximo becomes this one instead, when given.
    std::optional<double> reemplazoAlto;
    // True: a value equal to minimo is replaced too (a box that must stay
    // above zero).
    bool minimoIncluido = false;
    // True: the box's Enter step applies the clamp, not its leave step.
    bool alEnter = false;
    // True: the replacement depends on the design (the step works it out and
    // gives it to recortarCon); reemplazo is then unused.
    bool reemplazoCalculado = false;
};

struct Recorte {
    double valor = 0;              // the value after the clamp
    bool reemplazado = false;
    std::optional<QString> texto;  // what the box shows afterwards, when it is written
};

// Applies a clamp to the value read from a box. `formato` gives the text
// written back (plat::Texto when empty).
Recorte recortar(const Limite& l, double x, QString (*formato)(double) = nullptr);
// The same with the replacement of a value below the least worked out by
// the step (a clamp with reemplazoCalculado).
Recorte recortarCon(const Limite& l, double x, double reemplazo, QString (*formato)(double) = nullptr);

} // namespace disenos
