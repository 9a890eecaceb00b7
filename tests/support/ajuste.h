#pragma once
// The fit check of the designer framework, as a test assertion: every shown
// label and box of a window must hold its whole text, and the student must
// be able to read it (the reading rules of lectura.h: no value split from
// its unit by the word wrap, no caption written on one line drawn on
// several, no control over another one's text, no help box cutting what it
// reaches, no caption or box over or touching a picture's ink, no control
// out of the window). Measured with the tests' font (DejaVu Sans
// 9 pt, the toolkit's default on a Debian desktop) on a 96-dpi screen, the
// screen the layouts are drawn for.
#include <string>

class QWidget;

namespace prueba {

// Fails the running test once per finding, naming the control, its text
// and the step (`donde`) the walk had reached.
void comprobarAjuste(const QWidget* ventana, const std::string& donde);

} // namespace prueba
