#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// partially bypassed designer's steps, with its working values and variant,
// the balloons and the shared working temperature.
#include "designers/parcdesac/pasos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba_parc {

using parcdesac::Control;

class Maqueta : public prueba::Maqueta<form2::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form2::Superficie>(parcdesac::tabla()) {
        entrarPaso = [this](Control c) { parcdesac::entrar(c, v, *this); };
        aceptarPaso = [this](Control c) { parcdesac::aceptar(c, v, *this); };
        salirPaso = [this](Control c) { parcdesac::salir(c, v, *this); };
        clicPaso = [this](Control c) { parcdesac::clic(c, v, *this); };
        escaparPaso = [this](Control c) {
            if (parcdesac::tieneEsc(c)) parcdesac::escapar(c, v, *this);
        };
    }
    void globo(Control g, Control linea, const QString& t) override {
        ponerTexto(g, t);
        mostrar(g, true);
        mostrar(linea, true);
    }
    void restaurarAyuda() override { ++ayudasRestauradas; }
    void cerrarTemas() override {}
    void botonTemas() override {}
    void alturaTemas(int) override {}
    double temperaturaAmbiente() const override { return temperatura; }
    void ponerTemperaturaAmbiente(double t) override { temperatura = t; }
    void ensanchar(Control c, int anchoTw) override { anchos[c] = anchoTw; }
    void focoAhora(Control c) override { prueba::Maqueta<form2::Superficie>::focoAhora(c); }

    // The window activated (its offers hidden), then the first box focused,
    // as the student starts.
    void abrir() {
        parcdesac::activar(v, *this);
        enfocar(Control::Text1);
    }
    // The mouse over a control.
    void raton(Control c) { parcdesac::pasarRaton(c, v, *this); }
    // A click on a variant key: it takes the focus (the box holding it is
    // left), then its click runs. A hidden key takes no click.
    void tecla(Control c) { clicIzquierdo(c); }
    // Types into the focused box and presses Enter.
    void poner(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }

    parcdesac::Valores v;
    double temperatura = 75;
    int ayudasRestauradas = 0;
    std::map<Control, int> anchos;
};

} // namespace prueba_parc
