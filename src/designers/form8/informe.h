#pragma once
// Simple voltage-feedback sheets: the exercise sheet (a header for the
// student, four exercises, the design's present values and a questionnaire)
// and the results sheet (the header, the values and the questionnaire).
// Both are built from the texts of the boxes and the captions of the labels
// exactly as the window shows them; nothing is computed for them.
#include <QString>

namespace form8 {

struct DatosInforme {
    // Box texts.
    QString Text1, Text2, Text3, Text4, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text15, Text16,
        Text17, Text19;
    // Label captions: Eq, Cin, ERl, Cdp, the generator's heading, Zin.
    QString Label23, statu32, Label22, stas, Label25, Label21;
    // Current date and time in the system's short formats (disenos::fechaCorta).
    QString fecha, hora;
};

// Every line, the last one included, ends with CR LF.
QString informe(const DatosInforme& d, bool ingles);
QString informeResultados(const DatosInforme& d, bool ingles);

} // namespace form8
