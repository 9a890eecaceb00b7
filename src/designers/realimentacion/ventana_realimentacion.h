#pragma once
// What both voltage-feedback windows do alike: the analysis sheet and the
// headings of their data column's frames.
#include <QString>

class QLabel;

namespace disenos {
class Disenador;
}

namespace realimentacion {

// The analysis sheet (ventanas::Form6) shown, not modal, at Top 1200 twips
// with its text and the clean trace (limpia) or the one clipped on both
// halves; beside the designer `d` where the screen has room for it.
void mostrarHojaAnalisis(const QString& texto, bool limpia, const disenos::Disenador& d);

// The frames' headings in the current language: the circuit's and the
// transistor's (on load and on each activation), and the stability
// voltage's when given (on load).
void ponerTitulos(QLabel* circuito, QLabel* transistor, QLabel* estabilidad = nullptr);

} // namespace realimentacion
