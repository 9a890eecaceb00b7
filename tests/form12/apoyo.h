#pragma once
// A constant-current source designer window in the main window's workspace,
// with its worked design played as a student types it.
#include "designers/form12/form12.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QString>
#include <string>

namespace prueba12 {

class Ventana12 : public prueba::VentanaDe<disenos::Form12> {
protected:
    static std::string s(const QString& q) { return q.toStdString(); }

    // QIc 1, Eb 3, EQ 3, Ebias 7.2, Res 3.6, K 0.5: the focus in Rb1.
    void hastaRb1() {
        enterEn("Text1");
        escribirEnter("Text2", "3");
        escribirEnter("Text3", "3");
        enterEn("Text9");
        enterEn("Text4");
        escribirEnter("Text5", "0.5");
        ASSERT_EQ(nombreFoco(), "Text6");
    }
    // ... Rb1 6, Rb2 6.8: the analysis shown.
    void disenoCompleto() {
        hastaRb1();
        enterEn("Text6");
        escribirEnter("Text7", "6.8");
        ASSERT_EQ(nombreFoco(), "Text10");
    }
};

} // namespace prueba12
