#pragma once
// A plain model of a designer window for the step tests, for any designer:
// texts, visible and enabled flags and places of the controls, the focus
// with the window's deferred focus moves (plat::ColaFoco, the very queue of
// the real event model), scripted message answers.
//
// A designer's tests derive from it once: they hand it the control table and
// set its four runners (entering, Enter, leaving, left click) to the
// designer's step functions, and implement what the designer's own
// Superficie adds.
#include "designers/framework/filas.h"
#include "designers/framework/superficie.h"
#include "platform/colafoco.h"
#include "platform/estilos.h"

#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

template <class Sup> class Maqueta : public Sup {
public:
    using C = typename Sup::Control;
    static constexpr int N = Sup::kControles;

    // The window as it opens: the table's start texts and states, no focus.
    explicit Maqueta(const disenos::Tabla<C>& tabla) {
        visible_.fill(true);
        habil_.fill(true);
        for (const auto& f : tabla.filas()) {
            textos_[i(f.control)] = QString::fromUtf8(f.inicio);
            visible_[i(f.control)] = f.visible;
            habil_[i(f.control)] = f.habilitada;
            lugarDeTexto_[i(f.control)] = f.lugar;
        }
        cola_.puede = [this](const std::optional<C>& c) { return c && visible_[i(*c)] && habil_[i(*c)]; };
        cola_.salir = [this](const std::optional<C>& c) {
            if (salirPaso) salirPaso(*c);
        };
        cola_.entrar = [this](const std::optional<C>& c) {
            if (entrarPaso) entrarPaso(*c);
        };
    }

    // The designer's step runners; escaparPaso (Esc) only for a designer
    // whose boxes have Esc steps.
    std::function<void(C)> entrarPaso, aceptarPaso, salirPaso, clicPaso, escaparPaso;

    // A designer's runner of one event of one box, over its working state E.
    template <class E> using Corredor = void (*)(C, E&, Sup&);
    // Sets the four runners to the designer's step functions over `estado`
    // (a member of the model deriving from this one).
    template <class E>
    void ponerPasos(E& estado, Corredor<E> entrar, Corredor<E> aceptar, Corredor<E> salir, Corredor<E> clic) {
        entrarPaso = [this, &estado, entrar](C c) { entrar(c, estado, *this); };
        aceptarPaso = [this, &estado, aceptar](C c) { aceptar(c, estado, *this); };
        salirPaso = [this, &estado, salir](C c) { salir(c, estado, *this); };
        clicPaso = [this, &estado, clic](C c) { clic(c, estado, *this); };
    }

    // Superficie
    QString texto(C c) const override { return textos_[i(c)]; }
    // A control whose row places it by its text moves as the window moves
    // it: to the place the text gives (lugares), or back to its own (none
    // recorded).
    void ponerTexto(C c, const QString& t) override {
        textos_[i(c)] = t;
        escrituras.emplace_back(c, t);
        const disenos::LugarDeTexto lugar = lugarDeTexto_[i(c)];
        if (!lugar) return;
        if (const std::optional<disenos::Lugar> l = lugar(t)) {
            mover(c, l->top, l->left);
            lugares[c] = *l;
        } else {
            posiciones.erase(c);
            lugares.erase(c);
        }
    }
    bool habilitado(C c) const override { return habil_[i(c)]; }
    void habilitar(C c, bool si) override { habil_[i(c)] = si; }
    void mostrar(C c, bool si) override { visible_[i(c)] = si; }
    void mover(C c, int top, int left) override {
        auto& p = posiciones[c];
        if (top >= 0) p.first = top;
        if (left >= 0) p.second = left;
    }
    void foco(C c) override { cola_.solicitar(c); }
    int mensaje(const disenos::Mensaje& m) override {
        mensajes.push_back(&m);
        if ((m.estilo & 7) == plat::vbYesNo) {
            if (respuestas.empty()) {
                ++preguntasSinRespuesta;
                return plat::vbYes;
            }
            const int r = respuestas.front();
            respuestas.pop_front();
            return r;
        }
        if ((m.estilo & 7) == plat::vbOKCancel && guionAceptarCancelar && !respuestas.empty()) {
            const int r = respuestas.front();
            respuestas.pop_front();
            return r;
        }
        return plat::vbOK;
    }

    // What the student does.
    void escribir(C c, const QString& t) { textos_[i(c)] = t; }  // typing (no event)
    void enter(C c) {  // Enter in the box holding the focus
        cola_.despachar([&] {
            if (aceptarPaso) aceptarPaso(c);
        });
    }
    void esc(C c) {  // Esc in the box holding the focus
        cola_.despachar([&] {
            if (escaparPaso) escaparPaso(c);
        });
    }
    void enfocar(C c) { foco(c); }  // a click that moves the focus
    void clicIzquierdo(C c) {       // focus (when needed) then the click effect
        if (!habil_[i(c)] || !visible_[i(c)]) return;  // mouse events reach enabled boxes only
        foco(c);
        cola_.despachar([&] {
            if (clicPaso) clicPaso(c);
        });
    }

    // A click on a control that takes no focus (a picture): its click
    // effect alone, the focus left where it is.
    void clicSinFoco(C c) {
        cola_.despachar([&] {
            if (clicPaso) clicPaso(c);
        });
    }

    // A click on a button of the window that takes the focus: the box
    // holding it is left first (no box is entered), then the click runs.
    void boton(const std::function<void()>& clic) {
        cola_.despachar([&] {
            if (const std::optional<C> desde = cola_.actual()) {
                cola_.ponerActual(std::nullopt);
                if (salirPaso) salirPaso(*desde);
            }
            clic();
        });
    }

    bool visible(C c) const override { return visible_[i(c)]; }
    std::optional<C> focoActual() const { return cola_.actual(); }

    std::vector<const disenos::Mensaje*> mensajes;
    std::deque<int> respuestas;  // answers for questions (Yes/No)
    // Where set, OK / Cancel notices take the scripted answers in turn too
    // (OK when none is left).
    bool guionAceptarCancelar = false;
    int preguntasSinRespuesta = 0;
    std::map<C, std::pair<int, int>> posiciones;
    std::map<C, disenos::Lugar> lugares;  // the places their texts gave the controls placed by their text
    std::vector<std::pair<C, QString>> escrituras;  // every text written by a step, in order

    bool huboMensaje(const disenos::Mensaje& m) const { return veces(m) > 0; }
    // How many times the message `m` was shown.
    int veces(const disenos::Mensaje& m) const {
        int n = 0;
        for (auto* x : mensajes) n += x == &m;
        return n;
    }
    std::string t(C c) const { return texto(c).toStdString(); }

protected:
    // For a designer whose steps move the focus inside the call (the leave
    // step of the box left and the entering step of the box entered run
    // before the step goes on): its model's foco calls focoAhora, and a
    // move after the event (a leave step's) focoDespues.
    void focoAhora(C c) override { cola_.moverAhora(c); }
    void focoDespues(C c) { cola_.solicitar(c); }

private:
    static size_t i(C c) { return static_cast<size_t>(c); }
    std::array<QString, N> textos_{};
    std::array<disenos::LugarDeTexto, N> lugarDeTexto_{};
    std::array<bool, N> visible_{};
    std::array<bool, N> habil_{};
    plat::ColaFoco<std::optional<C>> cola_;
};

} // namespace prueba
