/*
 * Implements the common-collector test window. The constructor loads the design texts and marks
 * the boxes that start hidden or disabled. foco queues a target, and aplicarFoco runs the leave
 * handler of the old box and the entry handler of the new one. mensaje records every dialog and
 * answers yes/no questions from a queue. A handler that moves the focus while running only sets
 * pendiente_; profundidad_ holds the move until the outermost handler returns.
 */
#include "maqueta.h"

#include "platform/dialogos.h"

namespace prueba17 {

using C = Control;

Maqueta::Maqueta() {
    for (const auto& t : form17::textosDiseno())
        if (auto c = form17::controlPorNombre(QString::fromLatin1(t.control))) textos_[i(*c)] = QString::fromUtf8(t.texto);
    visible_.fill(true);
    habil_.fill(true);
    for (C c : {C::Text15, C::Text16, C::Text17, C::Text18, C::Label19, C::Label22, C::Label23, C::Label25,
                C::Label30, C::Label32, C::Label29, C::Image4, C::Image34, C::Text22, C::Text23})
        visible_[i(c)] = false;
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Text10,
                C::Text11, C::Text13, C::Text14, C::Text15, C::Text16, C::Text17, C::Text18, C::Text20})
        habil_[i(c)] = false;
}

void Maqueta::ponerTexto(Control c, const QString& t) {
    textos_[i(c)] = t;
    escrituras.emplace_back(c, t);
}

void Maqueta::mover(Control c, int top, int left) {
    auto& p = posiciones[c];
    if (top >= 0) p.first = top;
    if (left >= 0) p.second = left;
}

void Maqueta::foco(Control c) {
    if (!visible_[i(c)] || !habil_[i(c)]) return;  // a hidden or disabled box takes no focus
    pendiente_ = c;
    if (profundidad_ == 0) aplicarFoco();
}

int Maqueta::mensaje(const form17::Mensaje& m) {
    mensajes.push_back(&m);
    // The low three bits of the style choose the buttons. Yes/no questions take the next queued
    // answer; with the queue empty the question is counted as unanswered and answered yes.
    if ((m.estilo & 7) == plat::vbYesNo) {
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
    int vueltas = 0;
    // The cap of 64 ends a loop in which handlers keep sending the focus back and forth.
    while (pendiente_ && vueltas++ < 64) {
        C destino = *pendiente_;
        pendiente_.reset();
        if (!visible_[i(destino)] || !habil_[i(destino)]) continue;
        // Focusing the box that already has focus runs no handler.
        if (actual_ == destino) continue;
        auto desde = actual_;
        actual_ = destino;
        if (desde) {
            ++profundidad_;
            form17::salir(*desde, v, *this);
            --profundidad_;
        }
        // If the leave handler asked for another box, the destination is never entered. actual_ is
        // cleared so the next target's move runs no second leave handler.
        if (pendiente_) {
            actual_.reset();
            continue;
        }
        ++profundidad_;
        form17::entrar(destino, v, *this);
        --profundidad_;
    }
}

void Maqueta::abrir() { foco(C::Text12); }

void Maqueta::enter(Control c) {
    manejador([&] { form17::aceptar(c, v, *this); });
}

void Maqueta::enfocar(Control c) { foco(c); }

void Maqueta::clicIzquierdo(Control c) {
    if (!habil_[i(c)] || !visible_[i(c)]) return;  // mouse events reach enabled boxes only
    foco(c);
    manejador([&] { form17::clic(c, v, *this); });
}

bool Maqueta::huboMensaje(const form17::Mensaje& m) const {
    // Matches by address, so only the same message object counts, not an equal text.
    for (auto* x : mensajes)
        if (x == &m) return true;
    return false;
}

} // namespace prueba17
