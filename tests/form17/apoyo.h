#pragma once
// A common-collector designer window in the main window's workspace, with
// its worked design played as a student types it.
#include "designers/form17/form17.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QString>

namespace prueba17 {

class Ventana17 : public prueba::VentanaDe<disenos::Form17> {
protected:
    // Enter in every box from Fo to Ein with the design-time texts.
    void hastaQIc() {
        for (const char* n : {"Text12", "Text5", "Text6", "Text7", "Text2", "Text4", "Text9", "Text13", "Text14"}) {
            ASSERT_EQ(nombreFoco(), n);
            enter();
        }
        ASSERT_EQ(nombreFoco(), "Text8");
    }
    // The worked example: Enter everywhere, Yes to the 3 V question.
    void ejemplo() {
        hastaQIc();
        enter();
        ASSERT_EQ(nombreFoco(), "Text15");
        guion->respuestas = {plat::vbYes};
        enter();
        ASSERT_EQ(nombreFoco(), "Text16");
        enter();
        ASSERT_EQ(nombreFoco(), "Text17");
        enter();
    }
};

} // namespace prueba17
