#pragma once
// The framework's plain window model (support/maqueta.h) playing the class B
// Darlington steps: focus moves inside the step, box colours, places with
// sizes, the analysis sheet, the results panel and the answers to the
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
        entrarPaso = [this](Control c) { form11::entrar(c, e, *this); };
        aceptarPaso = [this](Control c) { form11::aceptar(c, e, *this); };
        salirPaso = [this](Control c) { form11::salir(c, e, *this); };
        clicPaso = [this](Control c) { form11::clic(c, e, *this); };
    }
    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text1); }

    void foco(Control c) override { focoAhora(c); }
    void volver(Control c) override { focoDespues(c); }
    void blanco(Control c) override { blancas[c] = true; }
    void gris(Control c) override { blancas[c] = false; }
    void colocar(Control c, int left, int top, int width, int height) override {
        mover(c, top, left);
        tamanos[c] = {width, height};
    }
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
    std::string t(Control c) const { return texto(c).toStdString(); }

    form11::Estado e;
    std::map<Control, bool> blancas;
    std::map<Control, std::pair<int, int>> tamanos;
    int analisisMostrados = 0;
    QString captionAnalisis, textoAnalisis;
    form11::Lamina lamina{};
    bool panelAbierto = false;
    form11::Panel cualPanel{};
    QString textoPanel;
};

} // namespace prueba11
