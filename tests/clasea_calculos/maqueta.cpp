#include "maqueta.h"

namespace pruebaclasea {

using C = clasea::Control;

Maqueta::Maqueta(const clasea::Perfil& p) : motor(p, v, *this) {
    // The boxes as designed: the power and the load (disabled) with the
    // stacked betas over them, everything later hidden.
    textos[C::Text1] = QStringLiteral("0.78");
    textos[C::Text2] = QStringLiteral("16");
    textos[C::Text10] = QString::fromLatin1(p.var.betaQ2Inicial);
    textos[C::Text11] = QStringLiteral("100");
    deshabilitados.insert(C::Text2);
    for (C c : {C::Text12, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Label8,
                C::Label14, C::Label17, C::Label18, C::Label19, C::Label20, C::Label21, C::Shape2, C::image2})
        ocultos.insert(c);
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
    if (const auto c = cola_.actual()) textos[*c] = QString::fromUtf8(s);
}

void Maqueta::clic(C c) {
    cola_.despachar([&] { motor.clic(c); });
}

void Maqueta::llevar(C c) { cola_.despachar([&] { cola_.solicitar(c); }); }

} // namespace pruebaclasea
