#pragma once
// Constant-current source designer: the exercise and results sheet of the
// report editor, in either language. Qt Core only.
#include <QString>

namespace form12 {

// The boxes' texts as the window shows them, and the moment of the sheet.
struct DatosInforme {
    QString Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9;
    QString fecha, hora;
};

// Every line ends with CR LF; the value lines copy the boxes unchanged.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form12
