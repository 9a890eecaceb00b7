#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// phase-splitter steps, with places and sizes.
#include "designers/form9/pasos.h"
#include "designers/form9/textos.h"
#include "support/maqueta.h"

#include <map>
#include <tuple>

namespace prueba9 {

using form9::Control;

class Maqueta : public prueba::Maqueta<form9::Superficie> {
    using Base = prueba::Maqueta<form9::Superficie>;

public:
    Maqueta() : Base(form9::tabla()) {
        ponerPasos(v, form9::entrar, form9::aceptar, form9::salir, form9::clic);
    }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text4); }

    void colocar(Control c, int left, int top, int width, int height) override {
        mover(c, top, left);
        auto& t = tamanos[c];
        if (width >= 0) std::get<0>(t) = width;
        if (height >= 0) std::get<1>(t) = height;
    }

    form9::Valores v;
    std::map<Control, std::tuple<int, int>> tamanos;  // width, height (twips)
};

} // namespace prueba9
