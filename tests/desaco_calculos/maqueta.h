#pragma once
// The common-emitter window model (support/maqueta_emisorcomun.h) playing
// the fully bypassed designer's steps on its working values.
#include "designers/desaco/pasos.h"
#include "designers/desaco/textos.h"
#include "support/maqueta_emisorcomun.h"

namespace prueba_desaco {

using desaco::Control;

class Maqueta : public prueba::MaquetaEmisorComun<desaco::Estado> {
public:
    Maqueta()
        : MaquetaEmisorComun(desaco::tabla(), {desaco::entrar, desaco::aceptar, desaco::escapar, desaco::salir,
                                               desaco::clic, desaco::pasarRaton}) {}

    // The window opens on its first box.
    void abrir() { clicIzquierdo(Control::Text1); }

    desaco::Estado& e = v;
};

} // namespace prueba_desaco
