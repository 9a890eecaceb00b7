#pragma once
// The framework's plain window model (support/maqueta.h) playing the class B
// Darlington steps: focus moves inside the step, box colours, places, the
// analysis sheet, the results panel and the answers to the
// OK / Cancel notices.
#include "designers/form11/pasos.h"
#include "designers/form11/textos.h"
#include "support/maqueta.h"

#include <map>

namespace prueba11 {

using form11::Control;

class Maqueta : public prueba::Maqueta<form11::Superficie> {
    using Base = prueba::Maqueta<form11::Superficie>;

public:
    Maqueta() : Base(form11::tabla()) {
        ponerPasos(e, form11::entrar, form11::aceptar, form11::salir, form11::clic);
        guionAceptarCancelar = true;
    }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text1); }

    void foco(Control c) override { focoAhora(c); }
    void volver(Control c) override { focoDespues(c); }
    void blanco(Control c) override { blancas[c] = true; }
    void gris(Control c) override { blancas[c] = false; }
    void colocar(Control c, int left, int top, int, int) override { mover(c, top, left); }
    void analisis(const QString& caption, form11::Lamina l, const QString& texto) override {
        ++analisisMostrados;
        captionAnalisis = caption;
        lamina = l;
        textoAnalisis = texto;
    }
    void panel(form11::Panel p, const QString& texto) override {
        panelAbierto = true;
        cualPanel = p;
        textoPanel = texto;
    }
    // The panel's back button.
    void volverDelPanel() {
        panelAbierto = false;
        form11::volver(e, *this);
    }

    form11::Estado e;
    std::map<Control, bool> blancas;
    int analisisMostrados = 0;
    QString captionAnalisis, textoAnalisis;
    form11::Lamina lamina{};
    bool panelAbierto = false;
    form11::Panel cualPanel{};
    QString textoPanel;
};

} // namespace prueba11
