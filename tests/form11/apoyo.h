#pragma once
// A class B Darlington designer window in the main window's workspace, with
// its worked design played as a student types it.
#include "designers/form11/form11.h"
#include "support/claseb.h"
#include "windows/form7.h"

#include <QLineEdit>
#include <QString>
#include <string>

namespace prueba11 {

class Ventana11 : public prueba::VentanaClaseB<disenos::Form11> {
protected:
    void TearDown() override {
        plat::Predeterminada<ventanas::Form7>::descargar();
        VentanaClaseB::TearDown();
    }
    static ventanas::Form7* panel() { return plat::Predeterminada<ventanas::Form7>::siExiste(); }
    void volver() {
        ASSERT_NE(panel(), nullptr);
        ASSERT_TRUE(panel()->isVisible());
        clic(panel()->SSCommand2);
    }
    // 8 W into 8 ohm and the supply `es` typed and entered.
    void ochoWattsEnOchoOhm(const QString& es) {
        teclear(QStringLiteral("8"));
        enterEn("Text1");
        teclear(QStringLiteral("8"));
        enterEn("Text2");
        teclear(es);
        enterEn("Text10");
    }
    // From the Ibias box: Ibias as proposed, the Rb1 panel and back, the
    // preset, Rb1a and Rb2 as proposed, RLb `rlb` typed and entered.
    void propuestasHastaRLa(const QString& rlb) {
        enterEn("Text5");
        clic(f->Text6);
        volver();
        clic(f->Text7);
        enterEn("Text7");
        enterEn("Text6");
        enterEn("Text8");
        teclear(rlb);
        enterEn("Text3");
    }
    // 8 W into 8 ohm, supply 36, Ibias 3: the Rb1 panel open.
    void hastaPanelRb1() {
        ochoWattsEnOchoOhm(QStringLiteral("36"));
        enterEn("Text5");
        ASSERT_EQ(nombreFoco(), "Text6");
        clic(f->Text6);
        ASSERT_TRUE(panel() && panel()->isVisible());
    }
    // ... back, the preset 47, Rb1a as proposed, Rb2 3, RLb 1.2, RLa 3.9:
    // the input network's panel open.
    void hastaPanelRed() {
        hastaPanelRb1();
        volver();
        clic(f->Text7);
        ASSERT_EQ(nombreFoco(), "Text7");
        teclear(QStringLiteral("47"));
        enterEn("Text7");
        enterEn("Text6");
        teclear(QStringLiteral("3"));
        enterEn("Text8");
        teclear(QStringLiteral("1.2"));
        enterEn("Text3");
        teclear(QStringLiteral("3.9"));
        enterEn("Text4");
        ASSERT_TRUE(panel()->isVisible());
    }
    // ... back, Rs 1.2, Ic(max) 1, Vce(sat) 1: the design finished.
    void disenoCompleto() {
        hastaPanelRed();
        volver();
        ASSERT_EQ(nombreFoco(), "Text9");
        teclear(QStringLiteral("1.2"));
        enterEn("Text9");
        enterEn("Text11");
        enterEn("Text12");
        ASSERT_TRUE(f->Text13->isVisible());
    }
};

} // namespace prueba11
