#pragma once
// The exercise and result sheet of the fully bypassed designer, in the
// current language: a heading with blank fields for the student, four
// exercises and the design values as the window shows them. The Spanish
// sheet adds the obtained collector current and, when it is not QIc, three
// lines asking to set the preset again. Qt Core only.
#include <QString>
#include <optional>

namespace desaco {

struct DatosInforme {
    bool ingles = false;
    QString fecha, hora;
    // Box texts, as shown.
    QString text1, text3, text4, text8, text15, text9, text10, text11, text17, text12, text13, text16, text2, text6,
        text7, text18, text19, text21;
    // Label captions, as shown.
    QString label24, vres, er, statu25;
    // The current the chosen preset gives (mA); empty before the check ran.
    std::optional<double> corrienteObtenida;
};

// The whole sheet, every line ended by CR LF.
QString Informe(const DatosInforme& d);

} // namespace desaco
