/*
 * Drives the class A engine through a focus queue, over text, disabled and hidden sets filled from
 * the designer's table rows. Leaving and entering steps run only for controls that are visible and
 * enabled. Enter, clicks and moves are dispatched through the queue, so focus changes follow each
 * handler. Construction loads the engine and then focuses the power box.
 */
#include "maqueta.h"

namespace pruebaclasea {

using C = clasea::Control;

Maqueta::Maqueta(const clasea::Perfil& p) : motor(p, v, *this) {
    // The controls as designed, from the designer's table: the power and
    // the load (disabled) with the stacked betas over them, everything later
    // hidden.
    for (const auto& f : p.tabla().filas()) {
        // Rows with an empty start text get no entry, so texto reads them as empty.
        if (*f.inicio) textos[f.control] = QString::fromUtf8(f.inicio);
        if (!f.habilitada) deshabilitados.insert(f.control);
        if (!f.visible) ocultos.insert(f.control);
    }
    cola_.puede = [this](const std::optional<C>& c) { return c && visible(*c) && !deshabilitados.count(*c); };
    cola_.salir = [this](const std::optional<C>& c) {
        if (c) motor.salir(*c);
    };
    cola_.entrar = [this](const std::optional<C>& c) {
        if (c) motor.entrar(*c);
    };
    motor.cargar();
    cola_.moverAhora(C::Text1);
}

QString Maqueta::texto(C c) const {
    const auto it = textos.find(c);
    return it == textos.end() ? QString() : it->second;
}

void Maqueta::enter() {
    if (const auto c = cola_.actual()) cola_.despachar([&] { motor.aceptar(*c); });
}

void Maqueta::teclear(const char* s) {
    // Typing replaces the focused box's text without running any step; it does nothing when no
    // control has focus.
    if (const auto c = cola_.actual()) textos[*c] = QString::fromUtf8(s);
}

void Maqueta::clic(C c) {
    cola_.despachar([&] { motor.clic(c); });
}

void Maqueta::llevar(C c) { cola_.despachar([&] { cola_.solicitar(c); }); }

} // namespace pruebaclasea
