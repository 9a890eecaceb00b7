#pragma once
// The report icon of a designer: the sheet written into the report editor
// of the language, and the student's notes in it kept or overwritten.
#include "platform/dialogos.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace prueba {

// With no arrangement marked, a click on `icono` writes the sheet into the
// report editor of the language and tiles the windows vertically. With the
// student's notes in that editor (in use), a further click only shows it:
// the notes stay. No message box comes at all. The editor is left free again.
// The sheet written (empty on a fault).
QString informeSinPregunta(QWidget* icono, const plat::DialogosGuion& guion);

// The sheet of a designer that asks before overwriting: `pulsar` (a click
// on its report icon) writes the sheet into the report editor of the
// language, with no message box. With the student's notes in that editor (in
// use) the next click asks (exclamation and OK/Cancel, in the language):
// Cancel keeps the notes and the editor shown; OK writes the sheet again.
// The editor is left free again.
struct InformePreguntado {
    QString hoja;     // written at the first click
    QString despues;  // written after the OK
};
InformePreguntado informeConPregunta(const std::function<void()>& pulsar, plat::DialogosGuion& guion);

} // namespace prueba
