#pragma once
// A plain model of the simple voltage-feedback window for the step tests:
// texts, visible and enabled flags, the focus with the window's deferred
// focus moves (leave before enter; a leave that sends the focus elsewhere
// keeps the box being entered from getting any event), scripted answers.
#include "designers/form8/pasos.h"
#include "designers/form8/textos.h"

#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace prueba8 {

using form8::Control;

class Maqueta : public form8::Superficie {
public:
    // The window as it opens: design texts and states.
    Maqueta();

    // Superficie
    QString texto(Control c) const override { return textos_[i(c)]; }
    void ponerTexto(Control c, const QString& t) override { textos_[i(c)] = t; }
    void habilitar(Control c, bool si) override { habil_[i(c)] = si; }
    void mostrar(Control c, bool si) override { visible_[i(c)] = si; }
    void foco(Control c) override;
    int mensaje(const form8::Mensaje& m) override;
    void rojo(Control c) override { rojos.push_back(c); }
    void fondoVentana(Control) override {}
    void hojaAnalisis(bool hojaA, const QString& texto) override {
        hojas.push_back(hojaA);
        hoja = texto;
    }

    // What the student does.
    void abrir();                                                       // the focus in Text12
    void escribir(Control c, const QString& t) { textos_[i(c)] = t; }  // typing (no event)
    // Enter in the box holding the focus: the empty-box message or its step.
    void enter();
    void enfocar(Control c) { foco(c); }
    // A click on a button of the window: the box holding the focus is left
    // first (the button takes the focus), then the click runs.
    void boton(const std::function<void()>& clic);
    void cambiar() { boton([this] { form8::cambiar(*this); }); }
    void continuar() { boton([this] { form8::continuarClick(v, *this); }); }

    bool visible(Control c) const { return visible_[i(c)]; }
    bool habilitado(Control c) const { return habil_[i(c)]; }
    std::optional<Control> focoActual() const { return actual_; }

    form8::Valores v;
    std::vector<const form8::Mensaje*> mensajes;
    std::deque<int> respuestas;  // answers for questions (Yes/No)
    int preguntasSinRespuesta = 0;
    std::vector<Control> rojos;
    std::vector<bool> hojas;  // one per analysis sheet shown: true for sheet A
    QString hoja;

    bool huboMensaje(const form8::Mensaje& m) const;

private:
    static int i(Control c) { return static_cast<int>(c); }
    template <class F> void manejador(F f) {
        ++profundidad_;
        f();
        --profundidad_;
        if (profundidad_ == 0) aplicarFoco();
    }
    void aplicarFoco();

    std::array<QString, form8::kControles> textos_{};
    std::array<bool, form8::kControles> visible_{};
    std::array<bool, form8::kControles> habil_{};
    std::optional<Control> actual_, pendiente_;
    int profundidad_ = 0;
};

} // namespace prueba8
