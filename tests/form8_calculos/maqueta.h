#pragma once
// The simple voltage-feedback window as a plain model for the step tests:
// the framework's model (prueba::Maqueta) started from the window's table,
// with this designer's runners, its empty-box messages on Enter and what its
// Superficie adds (the red caption, the analysis sheet).
#include "designers/form8/pasos.h"
#include "designers/form8/textos.h"
#include "support/maqueta.h"

#include <QString>
#include <functional>
#include <vector>

namespace prueba8 {

using form8::Control;

class Maqueta : public prueba::Maqueta<form8::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form8::Superficie>(form8::tabla()) {
        entrarPaso = [this](Control c) { form8::entrar(c, v, *this); };
        salirPaso = [this](Control c) { form8::salir(c, v, *this); };
        aceptarPaso = [this](Control c) {
            if (texto(c).isEmpty()) {
                mensaje(form8::mensajeVacio(c));
                foco(c);
            } else {
                form8::aceptar(c, v, *this);
            }
        };
    }

    // form8::Superficie
    void rojo(Control c) override { rojos.push_back(c); }
    void fondoVentana(Control) override {}
    void hojaAnalisis(bool hojaA, const QString& texto) override {
        hojas.push_back(hojaA);
        hoja = texto;
    }

    // What the student does.
    void abrir() { foco(Control::Text12); }
    // Enter in the box holding the focus: the empty-box message or its step.
    using prueba::Maqueta<form8::Superficie>::enter;
    void enter() {
        if (const auto c = focoActual()) enter(*c);
    }
    void cambiar() { boton([this] { form8::cambiar(*this); }); }
    void continuar() { boton([this] { form8::continuarClick(v, *this); }); }

    form8::Valores v;
    std::vector<Control> rojos;
    std::vector<bool> hojas;  // one per analysis sheet shown: true for sheet A
    QString hoja;
};

} // namespace prueba8
