#pragma once
// Where a window's boxes and result labels stand: inside the drawing or the
// window, and clear of each other, so that no result hides another.
#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace prueba {

inline std::string lugar(const QWidget* w) {
    const QRect r = w->geometry();
    return w->objectName().toStdString() + " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// Each of `sitios` lies inside `marco` (in the coordinates of their parent).
template <class T> void dentroDe(const QRect& marco, const QList<T*>& sitios) {
    for (const T* w : sitios) EXPECT_TRUE(marco.contains(w->geometry())) << lugar(w);
}

// No two of `sitios` overlap; only those `cuenta` takes (all without it)
// are compared.
template <class T>
void sinSolapes(const QList<T*>& sitios, const std::function<bool(const QWidget*)>& cuenta = {}) {
    for (const T* a : sitios) {
        if (cuenta && !cuenta(a)) continue;
        for (const T* b : sitios) {
            if (a == b || (cuenta && !cuenta(b))) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry())) << lugar(a) << " " << lugar(b);
        }
    }
}

// The controls that show (for sinSolapes).
inline bool seVe(const QWidget* w) { return w->isVisible(); }
// The controls not hidden themselves (for sinSolapes).
inline bool noOculto(const QWidget* w) { return !w->isHidden(); }

} // namespace prueba
