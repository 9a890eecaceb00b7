#pragma once
// A class A Darlington designer window shown in the main window's workspace,
// driven as a student does: keys into the box that holds the focus, focus
// moves, clicks; message boxes and file dialogs answered by the script.
#include "designers/form20/form20.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba20 {

class Ventana20 : public prueba::ConGuion {
protected:
    disenos::Form20* f = nullptr;
    // With it, every Enter and picture click checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static disenos::Form20* nuevaVentana() {
        auto* v = new disenos::Form20;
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
    void clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        if (comprobarCadaPaso) prueba::comprobarAjuste(f, "click on " + w->objectName().toStdString());
    }
    // Enter in the focused box, which must be `nombre`.
    void enterEn(const char* nombre) {
        ASSERT_EQ(nombreFoco(), nombre);
        enter();
    }
    // An OK answer for each of the next n notices.
    void avisos(int n) {
        for (int i = 0; i < n; ++i) guion->respuestas.push_back(plat::vbOK);
    }

    // The worked design: every proposal accepted (one notice), Rb2 9000,
    // Rs accepted; the focus back in the power box.
    void ejemplo() {
        enterEn("Text1");
        enterEn("Text2");
        ASSERT_EQ(nombreFoco(), "Text12");
        clic(f->Image1);
        for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7"}) enterEn(n);
        avisos(1);
        enterEn("Text8");
        ASSERT_EQ(nombreFoco(), "Text8");
        teclear(QStringLiteral("9000"));
        enter();
        enterEn("Text9");
    }
};

} // namespace prueba20
