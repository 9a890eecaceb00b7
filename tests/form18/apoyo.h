#pragma once
// A stabilised voltage-feedback designer window shown in the main window's
// workspace, driven as a student does: keys into the box that holds the
// focus, focus moves, clicks; message boxes and file dialogs answered by the
// script.
#include "designers/form18/form18.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba18 {

class Ventana18 : public prueba::ConGuion {
protected:
    disenos::Form18* f = nullptr;
    // With it, every Enter checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static disenos::Form18* nuevaVentana() {
        auto* v = new disenos::Form18;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }
    QString texto(form18::Control c) const;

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
    // Types a value into the focused box and presses Enter.
    void poner(const QString& t) {
        teclear(t);
        enter();
    }
    // Moves the focus to a box (its enabled and visible flags as they are).
    void ir(QLineEdit* c) { f->ev.SetFocusAhora(c); }
    // Makes a box reachable and puts the focus there, as an earlier step would.
    void abrirCaja(QLineEdit* c) {
        c->show();
        c->setEnabled(true);
        ir(c);
    }
    void clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    // An OK answer for each of the next n notices.
    void avisos(int n) {
        for (int i = 0; i < n; ++i) guion->respuestas.push_back(plat::vbOK);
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
