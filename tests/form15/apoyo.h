#pragma once
// A simple class A designer window in the main window's workspace, with its worked
// design played as a student types it.
#include "designers/form15/form15.h"
#include "support/clasea.h"

namespace prueba15 {

// The worked design types Rb2 180.
class Ventana15 : public prueba::VentanaClaseA<disenos::Form15> {
protected:
    Ventana15() : VentanaClaseA(QStringLiteral("180")) {}
};

} // namespace prueba15
