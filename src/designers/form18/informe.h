#pragma once
// Stabilised voltage-feedback designer: the two sheets it writes for the
// student, each built from nothing at each call. The results report (a
// header, the circuit's title, the present design's values and a
// questionnaire) and the exercise sheet (the same header, four exercises,
// the values, the questionnaire and, in Spanish, advice on the next design).
// Every line begins with a leader of eight or sixteen blanks or a tab and
// ends with CR LF; a value is the text of a box or the caption of a label
// copied exactly as the window shows it.
#include "designers/form18/pasos.h"
#include "designers/framework/hoja.h"

#include <QString>

namespace form18 {

// The boxes and captions as shown, and the date and time.
using DatosInforme = disenos::DatosHoja<Control>;

// The results report (frmEdito1 in Spanish, frmEdito3 in English).
QString informeResultados(const DatosInforme& d, bool ingles);
// The exercise sheet (frmEdito2 in Spanish, frmEdito3 in English).
QString informe(const DatosInforme& d, bool ingles);

} // namespace form18
