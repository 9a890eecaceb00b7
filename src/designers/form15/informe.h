#pragma once
// Simple class A exercise sheet: the class A sheet (clasea/informe.h) with
// this designer's exercises; its results give both betas and the QIc2
// box's tag.
#include "designers/clasea/informe.h"

namespace form15 {

using DatosInforme = clasea::DatosInforme;

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form15
