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
        ponerPasos(v, form17::entrar, form17::aceptar, form17::salir, form17::clic);
    }
    void cargarHojaAnalisis() override { ++hojasCargadas; }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text12); }

    form17::Valores v;
    int hojasCargadas = 0;
};

} // namespace prueba17
