#pragma once
// A common-collector designer window shown in the main window's workspace,
// driven as a student does: keys into the box that holds the focus, focus
// moves, clicks; message boxes and file dialogs answered by the script.
#include "designers/form17/form17.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba17 {

class Ventana17 : public prueba::ConGuion {
protected:
    disenos::Form17* f = nullptr;
    // With it, every Enter checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static disenos::Form17* nuevaVentana() {
        auto* v = new disenos::Form17;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    // A key into the box that holds the focus, through the key filter.
    void tecla(Qt::Key k) {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
    }
    void enter() {
        const std::string caja = nombreFoco();
        tecla(Qt::Key_Return);
        if (comprobarCadaPaso) prueba::comprobarAjuste(f, "Enter in " + caja);
    }
    // Replaces the text of the focused box by typing it.
    void teclear(const QString& t) {
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_NE(c, nullptr);
        c->clear();
        QTest::keyClicks(c, t);
    }
    // Moves the focus to a box (its enabled and visible flags as they are).
    void ir(QLineEdit* c) { f->ev.SetFocusAhora(c); }
    // Makes a box reachable and puts the focus there, as an earlier step would.
    void abrirCaja(QLineEdit* c) {
        c->show();
        c->setEnabled(true);
        ir(c);
    }
    // An OK answer for each of the next n notices.
    void avisos(int n) {
        for (int i = 0; i < n; ++i) guion->respuestas.push_back(plat::vbOK);
    }

    // Enter in every box from Fo to Ein with the design-time texts.
    void hastaQIc() {
        for (const char* n : {"Text12", "Text5", "Text6", "Text7", "Text2", "Text4", "Text9", "Text13", "Text14"}) {
            ASSERT_EQ(nombreFoco(), n);
            enter();
        }
        ASSERT_EQ(nombreFoco(), "Text8");
    }
    // The worked example: Enter everywhere, Yes to the 3 V question.
    void ejemplo() {
        hastaQIc();
        enter();
        ASSERT_EQ(nombreFoco(), "Text15");
        guion->respuestas = {plat::vbYes};
        enter();
        ASSERT_EQ(nombreFoco(), "Text16");
        enter();
        ASSERT_EQ(nombreFoco(), "Text17");
        enter();
    }
};

} // namespace prueba17
