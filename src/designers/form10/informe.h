#pragma once
// Class B push-pull designer: the exercise and results sheet of the report
// editor, in either language. Qt Core only.
#include "designers/form10/calculos.h"

#include <QString>

namespace form10 {

struct DatosInforme {
    QString Text1, Text2, Text13, Label3, Label12;  // as the window shows them
    double Eopp = 0, Vg = 0, Zin = 0, RsComercial = 0, Ein = 0;
    QString fecha, hora;
};

// Every line ends with CR LF. The Pg line is left out whole when the input
// resistance is still 0 (before the main computation).
QString informe(const DatosInforme& d, bool ingles);

} // namespace form10
