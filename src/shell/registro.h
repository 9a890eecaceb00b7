#pragma once
// Registry of window classes. Each window registers itself from its own
// file, under its class name; the shell opens what is registered and leaves
// alone what is not built yet. The default instance of a registered class is
// the same object as plat::Predeterminada<T> of that class.
#include "platform/instancias.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace shell {

struct ClaseVentana {
    std::function<QWidget*()> nueva;           // a further instance
    std::function<QWidget*()> predeterminada;  // the default instance, created on first use
    std::function<QWidget*()> siExiste;        // the default instance if it exists, else nullptr
};

void registrarVentana(const QString& clase, ClaseVentana c);
bool hayVentana(const QString& clase);
// A new instance, or nullptr when the class is not registered.
QWidget* crearVentana(const QString& clase);
// The default instance (created hidden on first use), or nullptr when not registered.
QWidget* ventanaPredeterminada(const QString& clase);
QWidget* ventanaPredeterminadaSiExiste(const QString& clase);

// `static shell::Registro<Form2> registro("Form2");` in the window's own file.
template <class T>
struct Registro {
    explicit Registro(const QString& clase) {
        registrarVentana(clase, ClaseVentana{
            [] { return static_cast<QWidget*>(new T()); },
            [] { return static_cast<QWidget*>(plat::Predeterminada<T>::obtener()); },
            [] { return static_cast<QWidget*>(plat::Predeterminada<T>::siExiste()); },
        });
    }
};

} // namespace shell
