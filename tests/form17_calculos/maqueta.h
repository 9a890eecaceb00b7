#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// common-collector steps, with the working values and the analysis sheet.
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"
#include "support/maqueta.h"

namespace prueba17 {

using form17::Control;

class Maqueta : public prueba::Maqueta<form17::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form17::Superficie>(form17::tabla()) {
        entrarPaso = [this](Control c) { form17::entrar(c, v, *this); };
        aceptarPaso = [this](Control c) { form17::aceptar(c, v, *this); };
        salirPaso = [this](Control c) { form17::salir(c, v, *this); };
        clicPaso = [this](Control c) { form17::clic(c, v, *this); };
    }
    void cargarHojaAnalisis() override { ++hojasCargadas; }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text12); }

    form17::Valores v;
    int hojasCargadas = 0;
};

} // namespace prueba17
