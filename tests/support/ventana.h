#pragma once
// A designer window shown in the main window's workspace, driven as a
// student does: keys into the box that holds the focus, focus moves, clicks;
// message boxes and file dialogs answered by the script. A designer's
// fixture derives from it with its window class and adds its worked design.
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba {

template <class W> class VentanaDe : public ConGuion {
protected:
    W* f = nullptr;
    // With it, every Enter and click checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        ConGuion::SetUp();
        mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static W* nuevaVentana() {
        auto* v = new W;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    void comprobar(const std::string& donde) {
        if (comprobarCadaPaso) comprobarAjuste(f, donde);
    }
    // A key into the box that holds the focus, through the key filter.
    void tecla(Qt::Key k) {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
    }
    void enter() {
        const std::string caja = nombreFoco();
        tecla(Qt::Key_Return);
        comprobar("Enter in " + caja);
    }
    // Enter in the focused box, which must be `nombre`.
    void enterEn(const char* nombre) {
        ASSERT_EQ(nombreFoco(), nombre);
        enter();
    }
    // Replaces the text of the focused box by typing it.
    void teclear(const QString& t) {
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_NE(c, nullptr);
        c->clear();
        QTest::keyClicks(c, t);
    }
    // Moves the focus to a control (its enabled and visible flags as they are).
    void ir(QWidget* c) { f->ev.SetFocusAhora(c); }
    // Makes a box reachable and puts the focus there, as an earlier step would.
    void abrirCaja(QLineEdit* c) {
        c->show();
        c->setEnabled(true);
        ir(c);
    }
    void clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        comprobar("click on " + w->objectName().toStdString());
    }
    // An OK answer for each of the next n notices.
    void avisos(int n) {
        for (int i = 0; i < n; ++i) guion->respuestas.push_back(plat::vbOK);
    }
};

} // namespace prueba
