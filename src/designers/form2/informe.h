#pragma once
// The exercise and result sheet of the common-emitter current-feedback
// designer (Form2): a heading with blank fields for the student, four
// exercises chosen by the circuit variant, and the design values as the
// designer shows them. The window fills DatosInforme from its controls and
// hands the text to the report editor of the current language.
#include "designers/emisorcomun/informe.h"

#include <QString>

namespace form2 {

// The boxes and captions as shown (emisorcomun::DatosInforme), and:
struct DatosInforme : emisorcomun::DatosInforme {
    bool image2 = false;          // the bypass capacitor drawing is visible
    bool text21Visible = false;   // the negative supply box is visible
    // The collector current obtained with the chosen preset (mA); 0 before the check ran.
    double corrienteObtenida = 0;
};

// The circuit variant of the sheet.
enum class VarianteInforme { EmisorDesacoplado, BaseSinDesacoplar, BaseDesacoplado, EmisorSinDesacoplar };
VarianteInforme VarianteDe(bool image2, bool text21Visible);

// The whole sheet, every line ended by CR LF.
QString Informe(const DatosInforme& d);

// Today's date and the present time in the user's short regional format.
QString FechaActual();
QString HoraActual();

} // namespace form2
