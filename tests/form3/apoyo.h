#pragma once
// A simple differential-pair designer window in the main window's
// workspace, with its worked design played as a student types it.
#include "designers/form3/form3.h"
#include "platform/arrastre.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QString>

namespace prueba3 {

class Ventana3 : public prueba::VentanaDe<disenos::Form3> {
protected:
    void TearDown() override {
        plat::IdiomaIngles = false;
        prueba::VentanaDe<disenos::Form3>::TearDown();
    }
    // Closes the window without the save question and opens a fresh one.
    void reabrir() {
        f->setModificado(false);
        f->setOperCancelo(true);
        f->cerrarVentana();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = nuevaVentana();
    }
    // Drags `origen` (the button goes down on it) and drops it on `destino`,
    // through the platform's drag stand-in.
    void arrastrar(QWidget* origen, QWidget* destino) {
        arrastre->destinos.push_back({destino, QPointF(3, 3)});
        QTest::mousePress(origen, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(origen, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Enter in every box, in chain order, up to (not including) `hasta`.
    void enterHasta(const char* hasta) {
        for (int i = 0; i < 20 && nombreFoco() != hasta; ++i) enter();
        ASSERT_EQ(nombreFoco(), hasta);
    }
    // The whole design with Enter only (ruling 1's walk); `eoppDiez`: Eopp
    // typed back to 10 before the transistor steps (ruling 2's walk).
    void ejemplo(bool eoppDiez = false) {
        enterHasta("Text5");
        if (eoppDiez) f->Text14->setText(QStringLiteral("10"));
        enterHasta("Text18");
        enter();
    }
};

} // namespace prueba3
