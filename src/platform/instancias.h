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
        T* w = siExiste();
        if (!w) {
            w = new T();
            puntero() = w;
        }
        return w;
    }
    // Whether the default instance exists right now (without creating it).
    static bool existe() { return siExiste() != nullptr; }
    // An instance whose destruction has begun (its window closing as it
    // goes, with every handler that watches it) exists no more.
    static T* siExiste() { return dynamic_cast<T*>(puntero().data()); }
    // Unloads it: the window is destroyed at once.
    static void descargar() {
        delete siExiste();
        puntero().clear();
    }
    // Makes w the default instance (for windows made by a factory).
    static void adoptar(T* w) { puntero() = w; }
private:
    static QPointer<QObject>& puntero() {
        static QPointer<QObject> p;
        return p;
    }
};

} // namespace plat
