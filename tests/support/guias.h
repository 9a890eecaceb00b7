#pragma once
// The lab guides a designer opens in a new text editor of the language
// (frmEdito1 in Spanish, frmEdito3 in English).
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace prueba {

// The editors of class `clase` that `accion` opened, in the order made.
QList<QWidget*> editoresAbiertosPor(const char* clase, const std::function<void()>& accion);

// With no arrangement of the main window marked, `clics` runs of `clic`
// open as many new editors of class `clase`; the program's editor file is
// `archivo`, the first new editor holds a text and is not minimised, and
// the windows now cascade. The first new editor's text (empty on a fault).
QString guiaAbierta(const char* clase, int clics, const std::function<void()>& clic, const char* archivo);

} // namespace prueba
