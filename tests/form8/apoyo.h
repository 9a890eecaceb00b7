#pragma once
// A simple voltage-feedback designer window on the shared window fixture,
// with the roads of its worked design played as a student types them.
#include "designers/form8/form8.h"
#include "support/ventana.h"

#include <QString>

namespace prueba8 {

class Ventana8 : public prueba::VentanaDe<disenos::Form8> {
protected:
    // Enter until the focus reaches the box, then types the value and Enter.
    void poner(const char* caja, const QString& t) {
        for (int i = 0; i < 12 && nombreFoco() != caja; ++i) enter();
        ASSERT_EQ(nombreFoco(), caja);
        teclear(t);
        enter();
    }
    // Enter along the chain with the start texts up to the Beta box; the
    // Eopp box gets "2.5" back after the Ein box rewrote it.
    void hastaBeta() {
        for (int i = 0; i < 9; ++i) enter();
        ASSERT_EQ(nombreFoco(), "Text10");
        f->Text13->setText("2.5");
        enter();
        ASSERT_EQ(nombreFoco(), "Text2");
    }
    // Beta results, then RL typed and Enter (the supply question).
    void conRL(const char* rl) {
        hastaBeta();
        enter();
        ASSERT_EQ(nombreFoco(), "Text17");
        teclear(QString::fromLatin1(rl));
        enter();
    }
    // "Cambiar" and a supply; the focus ends in the Rb1 box.
    void hastaPreset(const char* fuente = "12") {
        conRL("6.6667");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        ASSERT_EQ(nombreFoco(), "Text16");
        teclear(QString::fromLatin1(fuente));
        enter();
        ASSERT_EQ(nombreFoco(), "Text19");
    }
    // The whole worked design: preset 100, into the generator box.
    void hastaRg() {
        hastaPreset();
        teclear("100");
        enter();
        ASSERT_EQ(nombreFoco(), "Text15");
    }
};

} // namespace prueba8
