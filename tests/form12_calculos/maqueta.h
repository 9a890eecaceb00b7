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
        entrarPaso = [this](Control c) { form12::entrar(c, e, *this); };
        aceptarPaso = [this](Control c) { form12::aceptar(c, e, *this); };
        salirPaso = [this](Control c) { form12::salir(c, e, *this); };
        clicPaso = [this](Control c) { form12::clic(c, e, *this); };
    }
    // The window opens: its activation, then the focus in its first box.
    void abrir() {
        form12::activar(*this);
        foco(Control::Text1);
    }

    void mostrarCapas(unsigned c) override { capas |= c; }
    void letra(Control c, int puntos) override { letras[c] = puntos; }
    // OK / Cancel questions take the scripted answers in turn (OK when none is left).
    int mensaje(const disenos::Mensaje& m) override {
        int r = Base::mensaje(m);
        if ((m.estilo & 7) == plat::vbOKCancel && !respuestas.empty()) {
            r = respuestas.front();
            respuestas.pop_front();
        }
        return r;
    }
    // Types a value into the box holding the focus and presses Enter there.
    void teclearEnter(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }
    std::string t(Control c) const { return texto(c).toStdString(); }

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
