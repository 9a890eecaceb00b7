#pragma once
// What the steps ask of a window, played on its widgets.
#include "designers/framework/texto.h"

namespace disenos {

// Shows a message box in the current language; returns the answer
// (plat::vbOK, vbYes, vbNo ...).
int mostrar(const Mensaje& m);

} // namespace disenos
