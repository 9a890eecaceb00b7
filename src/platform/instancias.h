#pragma once
// Default window instances: each window class has one default instance,
// created on first use and addressed by the class name; unloading it
// destroys it, and the next use creates a fresh one, hidden until shown.
// Further instances are made with new as usual.
#include <QPointer>
#include <QWidget>

namespace plat {

template <class T>
class Predeterminada {
public:
    // The default instance, created (hidden) on first use.
    static T* obtener() {
        auto& p = puntero();
        if (!p) p = new T();
        return p;
    }
    // Whether the default instance exists right now (without creating it).
    static bool existe() { return !puntero().isNull(); }
    static T* siExiste() { return puntero().data(); }
    // Unloads it: the window is destroyed at once.
    static void descargar() {
        auto& p = puntero();
        if (p) delete p.data();
        p.clear();
    }
    // Makes w the default instance (for windows made by a factory).
    static void adoptar(T* w) { puntero() = w; }
private:
    static QPointer<T>& puntero() {
        static QPointer<T> p;
        return p;
    }
};

} // namespace plat
