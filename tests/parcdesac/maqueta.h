#pragma once
// The common-emitter window model (support/maqueta_emisorcomun.h) playing
// the partially bypassed designer's steps on its working values and variant.
#include "designers/parcdesac/pasos.h"
#include "support/maqueta_emisorcomun.h"

namespace prueba_parc {

using parcdesac::Control;

class Maqueta : public prueba::MaquetaEmisorComun<parcdesac::Valores> {
public:
    Maqueta()
        : MaquetaEmisorComun(parcdesac::tabla(), {parcdesac::entrar, parcdesac::aceptar, escaparConEsc,
                                                  parcdesac::salir, parcdesac::clic, parcdesac::pasarRaton}) {}

    // The window activated (its offers hidden), then the first box focused,
    // as the student starts.
    void abrir() {
        parcdesac::activar(v, *this);
        enfocar(Control::Text1);
    }
    // A click on a variant key: it takes the focus (the box holding it is
    // left), then its click runs. A hidden key takes no click.
    void tecla(Control c) { clicIzquierdo(c); }

private:
    // Esc plays only in the boxes that have a value to fall back on.
    static void escaparConEsc(Control c, parcdesac::Valores& v, form2::Superficie& s) {
        if (parcdesac::tieneEsc(c)) parcdesac::escapar(c, v, s);
    }
};

} // namespace prueba_parc
