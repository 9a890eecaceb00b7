#pragma once
// The framework's plain window model (maqueta.h) playing a common-emitter
// designer's steps (Form2, desaco, ParcDesac share the step surface
// form2::Superficie) on its working values V: the balloons, the topic
// window, the boxes widened and the shared working temperature are
// recorded for the tests to read.
#include "designers/form2/pasos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba {

template <class V> class MaquetaEmisorComun : public Maqueta<form2::Superficie> {
public:
    using Control = form2::Control;
    // A designer's step runners, one event of one box each.
    using Corredor = void (*)(Control, V&, form2::Superficie&);
    struct Pasos {
        Corredor entrar, aceptar, escapar, salir, clic, pasarRaton;
    };

    MaquetaEmisorComun(const disenos::Tabla<Control>& tabla, const Pasos& p)
        : Maqueta<form2::Superficie>(tabla), pasos_(p) {
        entrarPaso = [this](Control c) { pasos_.entrar(c, v, *this); };
        aceptarPaso = [this](Control c) { pasos_.aceptar(c, v, *this); };
        salirPaso = [this](Control c) { pasos_.salir(c, v, *this); };
        clicPaso = [this](Control c) { pasos_.clic(c, v, *this); };
        escaparPaso = [this](Control c) { pasos_.escapar(c, v, *this); };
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

    // The mouse over a control.
    void raton(Control c) { pasos_.pasarRaton(c, v, *this); }
    // Types into the focused box and presses Enter.
    void poner(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }

    V v;
    double temperatura = 75;
    bool temasAbiertos = false;
    int altoTemas = 0, ayudasRestauradas = 0;
    std::map<Control, int> anchos;

private:
    Pasos pasos_;
};

} // namespace prueba
