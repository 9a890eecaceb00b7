#pragma once
// The framework's plain window model (support/maqueta.h) playing the class B
// steps: box colours, places with sizes, the analysis window and the answers
// to the OK / Cancel notices.
#include "designers/form10/pasos.h"
#include "designers/form10/textos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba10 {

using form10::Control;

class Maqueta : public prueba::Maqueta<form10::Superficie> {
    using Base = prueba::Maqueta<form10::Superficie>;

public:
    Maqueta() : Base(form10::tabla()) {
        ponerPasos(e, form10::entrar, form10::aceptar, form10::salir, form10::clic);
        guionAceptarCancelar = true;
    }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text1); }

    void blanco(Control c) override { blancas[c] = true; }
    void gris(Control c) override { blancas[c] = false; }
    void colocar(Control c, int left, int top, int, int) override { mover(c, top, left); }
    void analisis(const QString& caption, form10::Recorte r, const QString& texto) override {
        ++analisisMostrados;
        captionAnalisis = caption;
        recorte = r;
        textoAnalisis = texto;
    }
    void cerrarPanel() { form10::cerrarPanel(*this); }

    form10::Estado e;
    std::map<Control, bool> blancas;
    int analisisMostrados = 0;
    QString captionAnalisis, textoAnalisis;
    form10::Recorte recorte{};
};

} // namespace prueba10
