#pragma once
// A stabilised voltage-feedback designer window in the main window's
// workspace, with its worked design played as a student types it.
#include "designers/form18/form18.h"
#include "support/ventana.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <string>

namespace prueba18 {

class Ventana18 : public prueba::VentanaDe<disenos::Form18> {
protected:
    QString texto(form18::Control c) const;

    // Types a value into the focused box and presses Enter.
    void poner(const QString& t) {
        teclear(t);
        enter();
    }
    void clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    std::string ultimoMensaje() const {
        return guion->mensajes.empty() ? std::string() : guion->mensajes.back().texto.toStdString();
    }

    // Enter in every box from Fo to S with the texts the window opens with;
    // the focus ends in the Beta box (the load line has run).
    void hastaBeta() {
        for (const char* n : {"Text12", "Text5", "Text6", "Text7", "Text8", "Text9", "Text13", "Text11", "Text14",
                              "Text10"}) {
            ASSERT_EQ(nombreFoco(), n);
            enter();
        }
        ASSERT_EQ(nombreFoco(), "Text2");
    }
    // Then Beta, an RL of 6.8 and the supply question with "Continuar": the
    // focus ends in the Rb1 box with its proposal.
    void hastaRb1() {
        hastaBeta();
        enter();
        ASSERT_EQ(nombreFoco(), "Text17");
        poner("6.8");
        ASSERT_TRUE(plat::Visible(f->Frame1));
        clic(f->Command2);
        ASSERT_EQ(nombreFoco(), "Text19");
    }
    // The supply changed to 15 instead ("Cambiar"), then Rb1 120 and Rb2 10:
    // the focus ends in the generator box.
    void hastaGenerador() {
        hastaBeta();
        enter();
        poner("6.8");
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text16");
        poner("15");
        ASSERT_EQ(nombreFoco(), "Text19");
        poner("120");
        ASSERT_EQ(nombreFoco(), "Text18");
        poner("10");
        ASSERT_EQ(nombreFoco(), "Text15");
    }
};

} // namespace prueba18
