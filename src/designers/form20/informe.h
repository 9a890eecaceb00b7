#pragma once
// Class A Darlington exercise sheet: the class A sheet (clasea/informe.h)
// with this designer's exercises; its results end with the quiescent
// current (Text3).
#include "designers/clasea/informe.h"

namespace form20 {

using DatosInforme = clasea::DatosInforme;

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form20
