#pragma once
// A class B designer window in the main window's workspace, with its worked
// design played as a student types it.
#include "designers/form10/form10.h"
#include "support/claseb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>

namespace prueba10 {

class Ventana10 : public prueba::VentanaClaseB<disenos::Form10> {
protected:
    // Po 4, RLw 8, Es 24, Ibias 6: the Rb1 panel open.
    void hastaPanelRb1() {
        enterEn("Text1");
        enterEn("Text2");
        enterEn("Text10");
        enterEn("Text5");
        ASSERT_EQ(nombreFoco(), "Text6");
        clic(f->Text6);
        ASSERT_TRUE(f->SSPanel2->isVisible());
    }
    // ... the preset, Rb1a 12, Rb2 1, RLb 0.47, RLa 1.5: the main panel open.
    void hastaPanelPrincipal() {
        hastaPanelRb1();
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text7");
        clic(f->Text7);
        enterEn("Text7");
        enterEn("Text6");
        enterEn("Text8");
        ASSERT_EQ(nombreFoco(), "Text3");
        teclear(QStringLiteral("0.47"));
        enterEn("Text3");
        teclear(QStringLiteral("1.5"));
        enterEn("Text4");
        ASSERT_TRUE(f->SSPanel2->isVisible());
    }
    // ... Rs advised, Ic(max) 1, Vce(sat) 1: the design finished.
    void disenoCompleto() {
        hastaPanelPrincipal();
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text9");
        teclear(QStringLiteral("0"));
        enterEn("Text9");
        enterEn("Text11");
        enterEn("Text12");
        ASSERT_TRUE(f->Text13->isVisible());
    }
};

} // namespace prueba10
