/*
 * Implements the window model: each control's text, visibility, enabling, background and position
 * start from the designer's table and layout, and typing, Enter, clicks and right clicks go
 * through manejador into the engine `motor`, which reads and changes them back through this
 * object. A focus move runs the old box's leave step, then the new box's entry step. A step that
 * asks for another focus through volver only records it as pending; aplicar carries it out once no
 * step is running, so a redirect made inside a leave step wins over the box being entered.
 */
#include "maqueta.h"

#include "designers/form15/disposicion.h"
#include "designers/form15/perfil.h"
#include "platform/idioma.h"

namespace prueba15 {

// The engine loads, then Text1 gets the focus as when the window opens, with no box left (no leave
// step).
Maqueta::Maqueta() : motor(form15::kPerfil, v, *this) {
    for (const auto& f : form15::tabla().filas()) {
        const int k = i(f.control);
        textos_[k] = QString::fromUtf8(f.inicio);
        visible_[k] = f.visible;
        habil_[k] = f.habilitada;
    }
    for (const auto& d : form15::controlesDiseno()) {
        fondos_[i(d.control)] = d.fondo;
        lugares_[i(d.control)] = {d.left, d.top};
    }
    manejador([this] {
        motor.cargar();
        moverFoco(std::nullopt, Control::Text1);
    });
}

void Maqueta::ponerTexto(Control c, const QString& t) { textos_[i(c)] = t; }

void Maqueta::mover(Control c, int top, int left) {
    auto& l = lugares_[i(c)];
    if (left >= 0) l.first = left;
    if (top >= 0) l.second = top;
}

// actual_ is set before the leave step runs; profundidad_ counts the steps in progress, so volver
// and foco only queue redirects while it is above zero.
void Maqueta::moverFoco(std::optional<Control> desde, Control hacia) {
    actual_ = hacia;
    if (desde) {
        ++profundidad_;
        motor.salir(*desde);
        --profundidad_;
    }
    if (pendiente_) {
        // The leave step sent the focus elsewhere: the box being entered
        // never really got it.
        actual_.reset();
        return;
    }
    ++profundidad_;
    motor.entrar(hacia);
    --profundidad_;
}

// Moves the focus straight away and drops any older pending target; queued redirects are applied
// only at the outermost level.
void Maqueta::foco(Control c) {
    if (!puede(c) || actual_ == c) return;
    pendiente_.reset();
    ++profundidad_;
    moverFoco(actual_, c);
    --profundidad_;
    if (profundidad_ == 0) aplicar();
}

void Maqueta::volver(Control c) {
    if (!puede(c)) return;
    pendiente_ = c;
    if (profundidad_ == 0) aplicar();
}

// At most 64 redirects are followed, so steps that keep sending the focus back and forth cannot
// loop forever; a target that cannot take the focus or already has it is skipped.
void Maqueta::aplicar() {
    int vueltas = 0;
    while (pendiente_ && vueltas++ < 64) {
        const Control d = *pendiente_;
        pendiente_.reset();
        if (!puede(d) || actual_ == d) continue;
        ++profundidad_;
        moverFoco(actual_, d);
        --profundidad_;
    }
}

void Maqueta::teclear(const QString& t) {
    if (actual_) textos_[i(*actual_)] = t;
}

void Maqueta::enter() {
    if (!actual_) return;
    const Control c = *actual_;
    manejador([&] { motor.aceptar(c); });
}

void Maqueta::enfocar(Control c) {
    if (!puede(c) || actual_ == c) return;
    manejador([&] { moverFoco(actual_, c); });
}

void Maqueta::clic(Control c) {
    // Hidden controls ignore clicks. The two load pictures leave the focus where it is, so the
    // engine's click step decides where it goes.
    if (!visible_[i(c)]) return;
    if (c != Control::Image1 && c != Control::image2) enfocar(c);
    manejador([&] { motor.clic(c); });
}

void Maqueta::derecho(Control c) {
    manejador([&] { motor.presionar(c, 2); });
}

// The message is built in the language set at call time, so huboAviso matches only messages
// recorded in that same language.
clasea::Mensaje Maqueta::aviso(clasea::Aviso a) { return form15::mensaje(a, plat::IdiomaIngles); }

bool Maqueta::huboAviso(clasea::Aviso a) const {
    const clasea::Mensaje m = aviso(a);
    for (const auto& x : mensajes)
        if (x.texto == m.texto && x.titulo == m.titulo && x.estilo == m.estilo) return true;
    return false;
}

} // namespace prueba15
