#pragma once
// A plain model of the common-collector window for the step tests: texts,
// visible and enabled flags, the focus with the window's deferred focus moves
// (leave before enter; a leave that sends the focus elsewhere keeps the box
// being entered from getting any event), scripted message answers.
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"

#include <QString>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace prueba17 {

using form17::Control;

class Maqueta : public form17::Superficie {
public:
    // The window as it opens: design texts and states, the focus in Text12.
    Maqueta();

    // Superficie
    QString texto(Control c) const override { return textos_[i(c)]; }
    void ponerTexto(Control c, const QString& t) override;
    bool habilitado(Control c) const override { return habil_[i(c)]; }
    void habilitar(Control c, bool si) override { habil_[i(c)] = si; }
    void mostrar(Control c, bool si) override { visible_[i(c)] = si; }
    void mover(Control c, int top, int left) override;
    void foco(Control c) override;
    int mensaje(const form17::Mensaje& m) override;
    void cargarHojaAnalisis() override { ++hojasCargadas; }

    // What the student does.
    void abrir();                           // the window takes the focus in Text12
    void escribir(Control c, const QString& t) { textos_[i(c)] = t; }  // typing (no event)
    void enter(Control c);                  // Enter in the box holding the focus
    void enfocar(Control c);                // a click that moves the focus
    void clicIzquierdo(Control c);          // focus (when needed) then the click effect

    bool visible(Control c) const { return visible_[i(c)]; }
    std::optional<Control> focoActual() const { return actual_; }

    form17::Valores v;
    std::vector<const form17::Mensaje*> mensajes;
    std::deque<int> respuestas;         // answers for questions (Yes/No)
    int preguntasSinRespuesta = 0;
    int hojasCargadas = 0;
    std::map<Control, std::pair<int, int>> posiciones;
    std::vector<std::pair<Control, QString>> escrituras;  // every text written by a step, in order

    bool huboMensaje(const form17::Mensaje& m) const;

private:
    static int i(Control c) { return static_cast<int>(c); }
    template <class F> void manejador(F f) {
        ++profundidad_;
        f();
        --profundidad_;
        if (profundidad_ == 0) aplicarFoco();
    }
    void aplicarFoco();

    std::array<QString, form17::kControles> textos_{};
    std::array<bool, form17::kControles> visible_{};
    std::array<bool, form17::kControles> habil_{};
    std::optional<Control> actual_, pendiente_;
    int profundidad_ = 0;
};

} // namespace prueba17
