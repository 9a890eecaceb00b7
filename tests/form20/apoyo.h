#pragma once
// A class A Darlington designer window in the main window's workspace, with its worked
// design played as a student types it.
#include "designers/form20/form20.h"
#include "support/ventana.h"

#include <QString>

namespace prueba20 {

class Ventana20 : public prueba::VentanaDe<disenos::Form20> {
protected:
    // The worked design: every proposal accepted (one notice), Rb2 9000,
    // Rs accepted; the focus back in the power box.
    void ejemplo() {
        enterEn("Text1");
        enterEn("Text2");
        ASSERT_EQ(nombreFoco(), "Text12");
        clic(f->Image1);
        for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7"}) enterEn(n);
        avisos(1);
        enterEn("Text8");
        ASSERT_EQ(nombreFoco(), "Text8");
        teclear(QStringLiteral("9000"));
        enter();
        enterEn("Text9");
    }
};

} // namespace prueba20
