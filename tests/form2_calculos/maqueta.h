#pragma once
// The common-emitter window model (support/maqueta_emisorcomun.h) playing
// the current-feedback designer's steps on its working values and variant.
#include "support/maqueta_emisorcomun.h"

namespace prueba2 {

using form2::Control;

class Maqueta : public prueba::MaquetaEmisorComun<form2::Valores> {
public:
    Maqueta()
        : MaquetaEmisorComun(form2::tabla(), {form2::entrar, form2::aceptar, form2::escapar, form2::salir,
                                              form2::clic, form2::pasarRaton}) {}

    // A left click in the first box, as the student starts.
    void abrir() { clicIzquierdo(Control::Text1); }
};

} // namespace prueba2
