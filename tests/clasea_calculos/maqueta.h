#pragma once
// The framework's plain window model (support/maqueta.h) playing the class A
// engine with a designer's row: besides the framework's texts, flags, places,
// focus and messages, the backgrounds and dark red texts the steps give. The focus moves of the engine run as in the
// window: inside the call (focoAhora) or after the outermost handler (foco).
#include "designers/clasea/pasos.h"
#include "support/maqueta.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace pruebaclasea {

class Maqueta : public prueba::Maqueta<clasea::Superficie> {
    using Base = prueba::Maqueta<clasea::Superficie>;

public:
    using C = clasea::Control;

    // The window as it opens: loaded, the power box focused after its
    // entering step.
    explicit Maqueta(const clasea::Perfil& p) : Base(p.tabla()), perfil(p), motor(p, v, *this) {
        entrarPaso = [this](C c) { motor.entrar(c); };
        aceptarPaso = [this](C c) { motor.aceptar(c); };
        salirPaso = [this](C c) { motor.salir(c); };
        clicPaso = [this](C c) { motor.clic(c); };
        motor.cargar();
        focoAhora(C::Text1);
    }

    const clasea::Perfil& perfil;
    clasea::Valores v;
    clasea::Motor motor;
    std::set<C> rojos;
    std::map<C, clasea::Fondo> fondos;

    bool enFoco(C c) const { return focoActual() == c; }
    bool enRojo(C c) const { return rojos.count(c) > 0; }
    std::optional<clasea::Fondo> colorFondo(C c) const {
        const auto it = fondos.find(c);
        return it == fondos.end() ? std::nullopt : std::optional(it->second);
    }
    // Where a step put a control (twips): left, top.
    std::pair<int, int> lugar(C c) const {
        const auto it = posiciones.find(c);
        return it == posiciones.end() ? std::pair(0, 0) : std::pair(it->second.second, it->second.first);
    }
    bool huboAviso(clasea::Aviso a) const { return huboMensaje(perfil.mensaje(a)); }
    void olvidarMensajes() { mensajes.clear(); }

    // The student: Enter in the focused box, typing into it (replacing its
    // text), a click on a load picture (which takes no focus) or on a box,
    // the mouse taking the focus elsewhere.
    void enter() {
        if (const auto c = focoActual()) Base::enter(*c);
    }
    void teclear(const QString& s) {
        if (const auto c = focoActual()) escribir(*c, s);
    }
    void teclear(const char* s) { teclear(QString::fromUtf8(s)); }
    void teclearEnter(const QString& s) {
        teclear(s);
        enter();
    }
    void clic(C c) {
        if (c == C::Image1 || c == C::image2) {
            if (visible(c)) clicSinFoco(c);
        } else {
            clicIzquierdo(c);
        }
    }
    void llevar(C c) { enfocar(c); }

    // Superficie
    void fondo(C c, clasea::Fondo f) override { fondos[c] = f; }
    void rojo(C c) override { rojos.insert(c); }
};

} // namespace pruebaclasea
