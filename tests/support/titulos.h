#pragma once
// Titles the window manager shows whole. A window manager draws a window's
// title in its own font beside the frame's icon and buttons, and cuts a
// title longer than that room in the middle ("Rb1 es muy p… cto de RLw...").
#include <QString>
#include <string>

class QWidget;

namespace prueba {

// The least width a window needs for its title to show whole: the title in
// the toolkit's title bar font made bold (as window managers draw titles),
// beside the frame's icon and three buttons, a square of the title bar's
// height each.
int anchoMinimoDeTitulo(const QString& titulo);

// What cuts the title of window `w`, empty when nothing does: it is at
// least as wide as its title needs, or as wide as its screen lets it be.
std::string tituloCortado(const QWidget* w);

// The same of the real message box that shows a message, shown; the box
// is no wider than its screen either.
std::string cajaCortaSuTitulo(const QString& texto, int estilo, const QString& titulo);

} // namespace prueba
