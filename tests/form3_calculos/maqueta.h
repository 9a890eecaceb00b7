#pragma once
// The framework's plain window model (support/maqueta.h) playing the simple
// differential-pair steps: box colours, the shared working temperature and
// the finished circuit's view.
#include "designers/form3/panel.h"
#include "designers/form3/pasos.h"
#include "designers/form3/textos.h"
#include "support/maqueta.h"

#include <map>
#include <string>

namespace prueba3 {

using form3::Control;

class Maqueta : public prueba::Maqueta<form3::Superficie> {
    using Base = prueba::Maqueta<form3::Superficie>;

public:
    Maqueta() : Base(form3::tabla()) {
        ponerPasos(v, form3::entrar, form3::aceptar, form3::salir, form3::clic);
    }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text1); }

    void fondo(Control c, form3::Fondo f) override { fondos[c] = f; }
    std::optional<double> temperaturaAmbiente() const override { return temperatura; }
    void ponerTemperaturaAmbiente(double t) override { temperatura = t; }
    void vistaCircuito() override {
        circuito = true;
        panel.vista = form3::Vista::Circuito;
    }
    // A step's focus move closes the analysis panel over a box it hid.
    void foco(Control c) override {
        form3::antesDeEnfocar(panel, *this, c);
        Base::foco(c);
    }

    // Types a value into a box and presses Enter there.
    void teclearEnter(Control c, const QString& t) {
        escribir(c, t);
        enter(c);
    }
    // Enter in every box from the focused one up to (not including) `hasta`.
    void enterHasta(Control hasta) {
        for (int i = 0; i < 40 && focoActual() && *focoActual() != hasta; ++i) enter(*focoActual());
    }
    std::string t(Control c) const { return texto(c).toStdString(); }

    form3::Valores v;
    form3::Panel panel;
    std::optional<double> temperatura;
    std::map<Control, form3::Fondo> fondos;
    bool circuito = false;
};

} // namespace prueba3
