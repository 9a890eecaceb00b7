#pragma once
// A class A Darlington designer window in the main window's workspace, with its worked
// design played as a student types it.
#include "designers/form20/form20.h"
#include "support/clasea.h"

namespace prueba20 {

// The worked design types Rb2 9000.
class Ventana20 : public prueba::VentanaClaseA<disenos::Form20> {
protected:
    Ventana20() : VentanaClaseA(QStringLiteral("9000")) {}
};

} // namespace prueba20
