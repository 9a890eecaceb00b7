/*
 * Keeps window-class factories in one map keyed by class name. Each lookup calls the named
 * factory, or returns nullptr when the name is unregistered or that factory is empty.
 */
#include "shell/registro.h"

#include <map>

namespace shell {

namespace {
std::map<QString, ClaseVentana>& tabla() {
    // A function-local static is built on first call, so registrations made while other files are
    // being statically initialized never reach an unbuilt map.
    static std::map<QString, ClaseVentana> t;
    return t;
}
const ClaseVentana* buscar(const QString& clase) {
    auto it = tabla().find(clase);
    return it == tabla().end() ? nullptr : &it->second;
}
} // namespace

// Registering a name again replaces its earlier entry.
void registrarVentana(const QString& clase, ClaseVentana c) { tabla()[clase] = std::move(c); }

bool hayVentana(const QString& clase) { return buscar(clase) != nullptr; }

QWidget* crearVentana(const QString& clase) {
    const auto* c = buscar(clase);
    return c && c->nueva ? c->nueva() : nullptr;
}

QWidget* ventanaPredeterminada(const QString& clase) {
    const auto* c = buscar(clase);
    return c && c->predeterminada ? c->predeterminada() : nullptr;
}

QWidget* ventanaPredeterminadaSiExiste(const QString& clase) {
    const auto* c = buscar(clase);
    return c && c->siExiste ? c->siExiste() : nullptr;
}

} // namespace shell
