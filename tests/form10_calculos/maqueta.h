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
        entrarPaso = [this](Control c) { form10::entrar(c, e, *this); };
        aceptarPaso = [this](Control c) { form10::aceptar(c, e, *this); };
        salirPaso = [this](Control c) { form10::salir(c, e, *this); };
        clicPaso = [this](Control c) { form10::clic(c, e, *this); };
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
    // OK / Cancel notices take the scripted answers in turn (OK when none is left).
    int mensaje(const disenos::Mensaje& m) override {
        int r = Base::mensaje(m);
        if ((m.estilo & 7) == plat::vbOKCancel && !respuestas.empty()) {
            r = respuestas.front();
            respuestas.pop_front();
        }
        return r;
    }
    int veces(const disenos::Mensaje& m) const {
        int n = 0;
        for (auto* x : mensajes) n += x == &m;
        return n;
    }
    void cerrarPanel() { form10::cerrarPanel(*this); }

    form10::Estado e;
    std::map<Control, bool> blancas;
    int analisisMostrados = 0;
    QString captionAnalisis, textoAnalisis;
    form10::Recorte recorte{};
};

} // namespace prueba10
