#pragma once
// A partially bypassed designer window in the main window's workspace,
// driven as a student does.
#include "designers/parcdesac/parcdesac.h"
#include "support/ventana.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace prueba_parc {

inline std::string s(const QString& q) { return q.toStdString(); }

using prueba::bytes;

class VentanaParc : public prueba::VentanaDe<disenos::ParcDesac> {
protected:
    void TearDown() override {
        plat::IdiomaIngles = false;
        prueba::VentanaDe<disenos::ParcDesac>::TearDown();
    }
    // The worked design typed box by box up to the supply box: T 75,
    // dVbe 2.5, %dQIc 10, QIc 1 mA, Res typed 100 (raised to 250), RLw, S 10,
    // Vg (5 over Res; a bypassed emitter takes the proposed 55), RL 1.5,
    // fo 20, Eopp 3.
    void hastaFuente(const char* rlw = "10", const char* vg = "5") {
        escribirEnter("Text1", "10");
        escribirEnter("Text3", "75");
        escribirEnter("Text4", "2.5");
        escribirEnter("Text8", "1");
        escribirEnter("Text15", "100");
        escribirEnter("Text9", rlw);
        escribirEnter("Text10", "10");
        escribirEnter("Text11", vg);
        escribirEnter("Text17", "1.5");
        escribirEnter("Text12", "20");
        escribirEnter("Text13", "3");
    }
    // On to the end: Es 10, Beta 80, Ic(max) 100, Vbe 0.6, Rb2 12 and the
    // proposed preset 43.9635 (its current is off: one notice, the focus
    // back in the preset box).
    void hastaPreset() {
        hastaFuente();
        escribirEnter("Text16", "10");
        escribirEnter("Text2", "80");
        escribirEnter("Text6", "100");
        escribirEnter("Text7", "0.6");
        escribirEnter("Text18", "12");
        avisos(1);
        escribirEnter("Text19", "43.9635");
    }
};

} // namespace prueba_parc
