#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// common-emitter steps, with the working values and the variant, the
// balloons, the topic window and the shared working temperature.
#include "designers/form2/pasos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba2 {

using form2::Control;

class Maqueta : public prueba::Maqueta<form2::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form2::Superficie>(form2::tabla()) {
        entrarPaso = [this](Control c) { form2::entrar(c, v, *this); };
        aceptarPaso = [this](Control c) { form2::aceptar(c, v, *this); };
        salirPaso = [this](Control c) { form2::salir(c, v, *this); };
        clicPaso = [this](Control c) { form2::clic(c, v, *this); };
        escaparPaso = [this](Control c) { form2::escapar(c, v, *this); };
    }
    void globo(Control g, Control linea, const QString& t) override {
        ponerTexto(g, t);
        mostrar(g, true);
        mostrar(linea, true);
    }
    void restaurarAyuda() override { ++ayudasRestauradas; }
    void cerrarTemas() override { temasAbiertos = false; }
    void botonTemas() override { temasAbiertos = true; }
    void alturaTemas(int altoTw) override { altoTemas = altoTw; }
    double temperaturaAmbiente() const override { return temperatura; }
    void ponerTemperaturaAmbiente(double t) override { temperatura = t; }
    void ensanchar(Control c, int anchoTw) override { anchos[c] = anchoTw; }
    void focoAhora(Control c) override { prueba::Maqueta<form2::Superficie>::focoAhora(c); }

    // A left click in the first box, as the student starts.
    void abrir() { clicIzquierdo(Control::Text1); }
    // The mouse over a control.
    void raton(Control c) { form2::pasarRaton(c, v, *this); }

    form2::Valores v;
    double temperatura = 75;
    bool temasAbiertos = false;
    int altoTemas = 0, ayudasRestauradas = 0;
    std::map<Control, int> anchos;
};

} // namespace prueba2
