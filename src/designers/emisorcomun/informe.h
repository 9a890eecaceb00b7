#pragma once
// What the exercise and result sheets of the common-emitter designers
// (current feedback, fully and partially bypassed) read of a design: the
// boxes and the result captions exactly as the window shows them, the
// language, date and time. Each designer's sheet data adds what is its own.
// Qt Core only.
#include <QString>

namespace emisorcomun {

struct DatosInforme {
    bool ingles = false;  // the language of the sheet
    QString fecha, hora;  // the date and time as the user's locale writes them

    // Box texts, as shown.
    QString text1, text3, text4, text8, text15, text9, text10, text11, text17, text12, text13, text16, text2, text6,
        text7, text18, text19, text21;
    // Label captions, as shown.
    QString label24, vres, er, statu25;
};

} // namespace emisorcomun
