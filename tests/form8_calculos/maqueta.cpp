/*
 * Models the window's focus and message boxes for the step tests. The constructor loads the design
 * texts and starts every control shown and enabled except the listed ones. A focus request is
 * stored in pendiente_ and applied only at depth zero, so a request made inside a leaving or
 * entering step waits for the outer aplicarFoco loop instead of nesting. Messages are recorded by
 * address, and yes/no questions take queued answers.
 */
#include "maqueta.h"

#include "platform/dialogos.h"

namespace prueba8 {

using C = Control;

Maqueta::Maqueta() {
    for (const auto& t : form8::textosDiseno()) textos_[i(t.control)] = QString::fromUtf8(t.texto);
    visible_.fill(true);
    habil_.fill(true);
    for (C c : {C::Text15, C::Label25, C::statu18, C::Label32, C::Label21, C::stas, C::Frame1, C::Command1,
                C::Command2, C::Shape2, C::Shape5, C::Picture4, C::image2, C::Image8})
        visible_[i(c)] = false;
    for (C c : {C::Text1, C::Text3, C::Text4, C::Text8, C::Text9, C::Text13, C::Text11, C::Text14, C::Text10,
                C::Text2})
        habil_[i(c)] = false;
}

void Maqueta::foco(Control c) {
    pendiente_ = c;
    if (profundidad_ == 0) aplicarFoco();
}

int Maqueta::mensaje(const form8::Mensaje& m) {
    mensajes.push_back(&m);
    if ((m.estilo & 7) == plat::vbYesNo) {
        // With no queued answer the question gets Yes and is counted, so a test can spot a
        // question it did not plan for.
        if (respuestas.empty()) {
            ++preguntasSinRespuesta;
            return plat::vbYes;
        }
        int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    return plat::vbOK;
}

void Maqueta::aplicarFoco() {
    // At most 64 moves, so steps that keep redirecting focus cannot loop forever.
    int vueltas = 0;
    while (pendiente_ && vueltas++ < 64) {
        C destino = *pendiente_;
        pendiente_.reset();
        if (!visible_[i(destino)] || !habil_[i(destino)]) continue;  // a hidden or disabled box takes no focus
        if (actual_ == destino) continue;
        auto desde = actual_;
        actual_ = destino;
        if (desde) {
            ++profundidad_;
            form8::salir(*desde, v, *this);
            --profundidad_;
        }
        // The leaving step sent the focus elsewhere: this destination gets no entering step, and
        // actual_ is cleared so it is not left either.
        if (pendiente_) {
            actual_.reset();
            continue;
        }
        ++profundidad_;
        form8::entrar(destino, v, *this);
        --profundidad_;
    }
}

void Maqueta::abrir() { foco(C::Text12); }

void Maqueta::enter() {
    if (!actual_) return;
    const C c = *actual_;
    manejador([&] {
        if (textos_[i(c)].isEmpty()) {
            mensaje(form8::mensajeVacio(c));
            foco(c);
        } else {
            form8::aceptar(c, v, *this);
        }
    });
}

void Maqueta::boton(const std::function<void()>& clic) {
    manejador([&] {
        // The box loses the focus to the button, so its leaving step runs before the click.
        if (actual_) {
            const C desde = *actual_;
            actual_.reset();
            form8::salir(desde, v, *this);
        }
        clic();
    });
}

bool Maqueta::huboMensaje(const form8::Mensaje& m) const {
    for (auto* x : mensajes)
        if (x == &m) return true;
    return false;
}

} // namespace prueba8
