#pragma once
// The deferred focus moves of a window, without any widget: the one rule
// set that the event model of the real windows and the plain models of the
// step tests both run.
//
//  - Handlers run through despachar(); a focus move asked for inside one
//    (solicitar) waits until the outermost handler returns.
//  - A move runs the leave handler of the old holder first, then the enter
//    handler of the new one. When the leave handler asks for another move
//    (typically back to itself after a message), the control being entered
//    gets no event at all and the queue goes on with the new request.
//  - A request for a control that cannot take the focus (puede) is dropped;
//    one for the current holder only re-asserts it (reafirmar).
//  - A handler may destroy the queue's owner: the queue notices and stops.
//  - A handler may end by an exception: the queue counts it as returned
//    (the moves it asked for wait for the next one) and passes it on.
//
// T is the focus holder's handle: anything that tests false when empty,
// compares with ==, and is default-constructed empty (a guarded widget
// pointer, std::optional of a control id).
#include <functional>
#include <memory>

namespace plat {

template <class T> class ColaFoco {
public:
    std::function<bool(const T&)> puede;      // can take the focus now
    std::function<void(const T&)> reafirmar;  // the holder asked again (may be empty)
    std::function<void(const T&)> tomar;      // the holder changes (before any handler; may be empty)
    std::function<void(const T&)> salir;      // leave handler of a control
    std::function<void(const T&)> entrar;     // enter handler of a control

    ColaFoco() = default;
    ColaFoco(const ColaFoco&) = delete;
    ColaFoco& operator=(const ColaFoco&) = delete;
    ~ColaFoco() { *vivo_ = false; }

    const T& actual() const { return actual_; }
    // A control has held the focus (it may be gone since).
    bool tuvo() const { return tuvo_; }
    // Sets the holder without any event (the system moved the focus on its
    // own, or the window forgot it).
    void ponerActual(const T& t) {
        actual_ = t;
        if (t) tuvo_ = true;
    }
    bool enManejador() const { return profundidad_ > 0; }

    // Runs a handler; focus moves it asks for wait until it returns.
    // False when the queue's owner went away inside it.
    bool despachar(const std::function<void()>& f) {
        if (!f) return true;
        auto vivo = vivo_;
        {
            const auto n = nivel();
            f();
        }
        if (!*vivo) return false;
        if (profundidad_ == 0) aplicar();
        return *vivo;
    }

    // Deferred focus move.
    void solicitar(const T& destino) {
        if (!puede || !puede(destino)) return;
        pendiente_ = destino;
        if (profundidad_ == 0) aplicar();
    }

    // A move whose leave and enter handlers run inside this call.
    void moverAhora(const T& destino) {
        if (!puede || !puede(destino)) return;
        if (destino == actual_) {
            if (reafirmar) reafirmar(destino);
            return;
        }
        pendiente_ = T{};
        auto vivo = vivo_;
        {
            const auto n = nivel();
            mover(actual_, destino);
        }
        if (!*vivo) return;
        if (profundidad_ == 0) aplicar();
    }

private:
    // Runs its function as it goes out of scope, also when an exception
    // unwinds it.
    template <class F> struct AlSalir {
        F f;
        ~AlSalir() { f(); }
    };
    // One more level of handlers while the object returned lives, unless
    // the queue went away meanwhile.
    auto nivel() {
        ++profundidad_;
        return AlSalir{[this, vivo = vivo_] {
            if (*vivo) --profundidad_;
        }};
    }

    void aplicar() {
        if (aplicando_) return;
        auto vivo = vivo_;
        aplicando_ = true;
        const AlSalir fin{[this, vivo] {
            if (*vivo) aplicando_ = false;
        }};
        int vueltas = 0;
        while (*vivo && pendiente_ && vueltas++ < 64) {
            T destino = pendiente_;
            pendiente_ = T{};
            if (!puede(destino)) continue;
            if (destino == actual_) {
                if (reafirmar) reafirmar(destino);
                continue;
            }
            mover(actual_, destino);
        }
    }

    void mover(T desde, T hacia) {
        auto vivo = vivo_;
        ponerActual(hacia);
        if (tomar) tomar(hacia);
        if (desde && salir) {
            const auto n = nivel();
            salir(desde);
        }
        if (!*vivo) return;
        if (pendiente_) {
            // The leave handler sent the focus elsewhere: the control being
            // entered never really got it.
            actual_ = T{};
            return;
        }
        if (!hacia || !entrar) return;
        const auto n = nivel();
        entrar(hacia);
    }

    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    T actual_{};
    T pendiente_{};
    int profundidad_ = 0;
    bool aplicando_ = false;
    bool tuvo_ = false;
};

} // namespace plat
