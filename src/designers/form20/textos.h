#pragma once
// Class A Darlington power amplifier designer: every text of the window in
// both languages, named by the control or the situation it belongs to.
#include "designers/clasea/filas.h"
#include "designers/clasea/pasos.h"
#include "designers/clasea/textos.h"
#include "designers/framework/rasgos.h"

#include <QString>
#include <optional>

namespace form20 {

// What the window carries of the behaviour only some designers share: the
// class A kind.
inline constexpr disenos::Rasgos kRasgos = clasea::kRasgos;

// The window's one table of controls: the class A rows (clasea/filas.h) and
// its own (RL total and QIc3 captions, the RLa label, the
// heading label SSPanel1); 35 design file lines.
const clasea::Tabla& tabla();

// The text a step writes (see clasea::Nota), in the language asked for.
std::optional<QString> texto(clasea::Nota n, const clasea::Valores& v, bool ingles);
// The message boxes of the steps.
const disenos::Mensaje& mensaje(clasea::Aviso a);

} // namespace form20
