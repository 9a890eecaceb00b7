#pragma once
// A simple voltage-feedback designer window shown in the main window's
// workspace, driven as a student does: keys into the box that holds the
// focus, focus moves, clicks; message boxes and file dialogs answered by
// the script.
#include "designers/form8/form8.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba8 {

class Ventana8 : public prueba::ConGuion {
protected:
    disenos::Form8* f = nullptr;
    // With it, every Enter checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static disenos::Form8* nuevaVentana() {
        auto* v = new disenos::Form8;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    void enter() {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        const std::string caja = nombreFoco();
        QTest::keyClick(w, Qt::Key_Return);
        if (comprobarCadaPaso) prueba::comprobarAjuste(f, "Enter in " + caja);
    }
    // Replaces the text of the focused box by typing it.
    void teclear(const QString& t) {
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_NE(c, nullptr);
        c->clear();
        QTest::keyClicks(c, t);
    }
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
