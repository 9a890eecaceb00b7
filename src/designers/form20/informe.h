#pragma once
// Class A Darlington exercise sheet: a header for the student, five
// exercises, the main data and results of the design on the screen and a
// questionnaire.
#include <QString>

namespace form20 {

struct DatosInforme {
    // Box texts as shown: Po, RLw as used, the quiescent current QIc2.
    QString Text1, Text2, Text3;
    // The tag of the Rs box.
    QString Label3;
    // The voltage gain of Q1 and the peak-to-peak output voltage (0 until
    // their steps run).
    double Vg = 0, Eopp = 0;
    QString fecha, hora;
};

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form20
