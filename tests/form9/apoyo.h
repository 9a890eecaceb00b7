#pragma once
// A phase-splitter designer window in the main window's workspace, with its
// worked design played as a student types it.
#include "designers/form9/form9.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QString>

namespace prueba9 {

class Ventana9 : public prueba::VentanaDe<disenos::Form9> {
protected:
    // Enter in every circuit-data box from Rg to Vbe with the design-time
    // texts: the focus in the supply box.
    void hastaFuente() {
        for (const char* n : {"Text4", "Text8", "Text9", "Text13", "Text14", "Text10", "Text2", "Text12", "Text5",
                              "Text6", "Text7"}) {
            ASSERT_EQ(nombreFoco(), n);
            enter();
        }
        ASSERT_EQ(nombreFoco(), "Text20");
    }
    // The worked example: No to the supply question, RL and Rb2 as
    // proposed, Rb1 as computed (the current message answered).
    void ejemplo() {
        hastaFuente();
        guion->respuestas = {plat::vbNo};
        enter();
        ASSERT_EQ(nombreFoco(), "Text15");
        enter();
        ASSERT_EQ(nombreFoco(), "Text16");
        enter();
        ASSERT_EQ(nombreFoco(), "Text17");
        avisos(1);
        enter();
    }
};

} // namespace prueba9
