#pragma once
// The report icon of a designer that never asks before overwriting the
// report editor's text.
#include "platform/dialogos.h"

#include <QString>
#include <QWidget>

namespace prueba {

// With no arrangement marked, a click on `icono` writes the sheet into the
// report editor of the language and tiles the windows vertically. With the
// student's notes in that editor (in use), a further click only shows it:
// the notes stay. No message box comes at all. The editor is left free again.
// The sheet written (empty on a fault).
QString informeSinPregunta(QWidget* icono, const plat::DialogosGuion& guion);

} // namespace prueba
