#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// compound differential-pair steps, with the shell's ambient temperature.
#include "designers/form13/pasos.h"
#include "designers/form13/textos.h"
#include "support/maqueta.h"

#include <string>

namespace prueba13 {

using form13::Control;

class Maqueta : public prueba::Maqueta<form13::Superficie> {
    using Base = prueba::Maqueta<form13::Superficie>;

public:
    Maqueta() : Base(form13::tabla()) {
        ponerPasos(e, form13::entrar, form13::aceptar, form13::salir, form13::clic);
    }
    // The window opens (and is activated): Text1 shown and focused, then
    // the run-time captions.
    void abrir() {
        mostrar(Control::Text1, true);
        foco(Control::Text1);
        form13::captions(*this);
    }
    double temperaturaAmbiente() const override { return tamb; }
    bool esVisible(Control c) const override { return visible(c); }

    void teclearEnter(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }
    std::string t(Control c) const { return texto(c).toStdString(); }

    // The worked design (90 °C, gain 1000, 3 Vpp) up to the supply box ...
    void hastaFuente() {
        abrir();
        enter(Control::Text1);
        enter(Control::Text2);
        enter(Control::Text3);
    }
    // ... supply 12, RL2 8.2, Res 2: the focus in Text8 after step 8 ...
    void hastaPaso8(const char* es = "12", const char* rl2 = "8.2", const char* res = "2") {
        hastaFuente();
        teclearEnter(Control::Text5, es);
        teclearEnter(Control::Text6, rl2);
        teclearEnter(Control::Text7, res);
    }
    // ... RL1 10: the focus in Text10 ...
    void hastaRes1() {
        hastaPaso8();
        enter(Control::Text8);
        teclearEnter(Control::Text9, "10");
    }
    // ... Res1 2.5: the focus in Text11.
    void hastaCarga() {
        hastaRes1();
        teclearEnter(Control::Text10, "2.5");
    }

    form13::Estado e;
    double tamb = 90;
};

} // namespace prueba13
