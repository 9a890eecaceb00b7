#pragma once
// The framework's plain window model (support/maqueta.h) playing the fully
// bypassed common-emitter steps, with the working values, the balloons and
// the shared working temperature.
#include "designers/desaco/pasos.h"
#include "designers/desaco/textos.h"
#include "support/maqueta.h"

namespace prueba_desaco {

using desaco::Control;

class Maqueta : public prueba::Maqueta<form2::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form2::Superficie>(desaco::tabla()) {
        entrarPaso = [this](Control c) { desaco::entrar(c, e, *this); };
        aceptarPaso = [this](Control c) { desaco::aceptar(c, e, *this); };
        salirPaso = [this](Control c) { desaco::salir(c, e, *this); };
        clicPaso = [this](Control c) { desaco::clic(c, e, *this); };
        escaparPaso = [this](Control c) { desaco::escapar(c, e, *this); };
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
    void ensanchar(Control, int) override {}
    void focoAhora(Control c) override { prueba::Maqueta<form2::Superficie>::focoAhora(c); }

    // The window opens on its first box.
    void abrir() { clicIzquierdo(Control::Text1); }
    void raton(Control c) { desaco::pasarRaton(c, e, *this); }

    desaco::Estado e;
    double temperatura = 75;
    int ayudasRestauradas = 0;
};

} // namespace prueba_desaco
