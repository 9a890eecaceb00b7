#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// constant-current source steps: the schematic's layers, the K / Ibias box's
// type size and the answers to the OK / Cancel question.
#include "designers/form12/pasos.h"
#include "designers/form12/textos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba12 {

using form12::Control;

class Maqueta : public prueba::Maqueta<form12::Superficie> {
    using Base = prueba::Maqueta<form12::Superficie>;

public:
    Maqueta() : Base(form12::tabla()) {
        ponerPasos(e, form12::entrar, form12::aceptar, form12::salir, form12::clic);
        guionAceptarCancelar = true;
    }
    // The window opens: its activation, then the focus in its first box.
    void abrir() {
        form12::activar(*this);
        foco(Control::Text1);
    }

    void mostrarCapas(unsigned c) override { capas |= c; }
    void letra(Control c, int puntos) override { letras[c] = puntos; }
    // Types a value into the box holding the focus and presses Enter there.
    void teclearEnter(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }

    // The worked design (Eb 3, EQ 3, Ebias and Res as proposed, K 0.5, Rb1 as
    // proposed) up to a box: QIc, Eb and EQ entered, the focus in Text9 ...
    void hastaEbias() {
        abrir();
        enter(Control::Text1);
        teclearEnter(Control::Text2, "3");
        teclearEnter(Control::Text3, "3");
    }
    // ... Ebias and Res entered, the focus in Text5 (K) ...
    void hastaK() {
        hastaEbias();
        enter(Control::Text9);
        enter(Control::Text4);
    }
    // ... K 0.5 entered, the focus in Text6 (Rb1) ...
    void hastaRb1() {
        hastaK();
        teclearEnter(Control::Text5, "0.5");
    }
    // ... Rb1 entered, the focus in Text7 (Rb2).
    void hastaRb2() {
        hastaRb1();
        enter(Control::Text6);
    }

    form12::Estado e;
    unsigned capas = 1;
    std::map<Control, int> letras;
};

} // namespace prueba12
