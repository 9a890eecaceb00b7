#pragma once
// Common-collector exercise sheet: a header for the student, five exercises,
// the design's present values and a questionnaire. Built from the texts of
// the boxes and the captions of the labels exactly as the window shows them.
#include <QString>

namespace form17 {

struct DatosInforme {
    // Box texts.
    QString Text1, Text2, Text3, Text4, Text5, Text7, Text8, Text9, Text10, Text12, Text13, Text14, Text15, Text16,
        Text17, Text18;
    // Label captions: ERes line, Zin line, input capacitor.
    QString Label20, Label25, Label26;
    // Current date and time in the system's short formats.
    QString fecha, hora;
};

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);

} // namespace form17
