#pragma once
// Class B Darlington designer: the exercise and results sheet of the report
// editor, in either language. Qt Core only.
#include <QString>

namespace form11 {

struct DatosInforme {
    QString Text1, Text2, Text5, Text10, Text13, Label3, Label12;  // as the window shows them
    double Eopp = 0, Vg = 0, Zin = 0, RsComercial = 0, Ein = 0;
    QString fecha, hora;
};

// Spanish: 54 lines, each ended by CR LF. English: 57 lines, the last one
// (" End") without a line end. The Pg line is left out when its divisor is 0.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form11
