#pragma once
// A compound differential-pair designer window in the main window's
// workspace, with its worked design played as a student types it.
#include "designers/form13/form13.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QString>
#include <string>

namespace prueba13 {

class Ventana13 : public prueba::VentanaDe<disenos::Form13> {
protected:
    static std::string s(const QString& q) { return q.toStdString(); }

    // 90 °C, gain 1000, 3 Vpp, supply 12, RL2 8.2, Res 2: the focus in Text8.
    void hastaPaso8() {
        enterEn("Text1");
        enterEn("Text2");
        enterEn("Text3");
        hastaPaso8DesdeFuente();
    }
    void hastaPaso8DesdeFuente() {
        escribirEnter("Text5", "12");
        escribirEnter("Text6", "8.2");
        escribirEnter("Text7", "2");
        ASSERT_EQ(nombreFoco(), "Text8");
    }
    // ... RL1 10, Res1 2.5, RLw 1 (the low Zin warning answered).
    void disenoCompleto() {
        hastaPaso8();
        disenoCompletoDesdePaso8();
    }
    void disenoCompletoDesdeFuente() {
        hastaPaso8DesdeFuente();
        disenoCompletoDesdePaso8();
    }
    void disenoCompletoDesdePaso8() {
        enterEn("Text8");
        escribirEnter("Text9", "10");
        escribirEnter("Text10", "2.5");
        avisos(1);
        escribirEnter("Text11", "1");
        ASSERT_EQ(nombreFoco(), "SSCommand1");
    }
};

} // namespace prueba13
