#pragma once
// A class B designer window shown in the main window's workspace, driven as
// a student does: keys into the box that holds the focus, clicks; message
// boxes and file dialogs answered by the script.
#include "designers/form10/form10.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

namespace prueba10 {

class Ventana10 : public prueba::ConGuion {
protected:
    disenos::Form10* f = nullptr;
    // With it, every Enter and click checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    static disenos::Form10* nuevaVentana() {
        auto* v = new disenos::Form10;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    void comprobar(const std::string& donde) {
        if (comprobarCadaPaso) prueba::comprobarAjuste(f, donde);
    }
    // Enter in the focused box, which must be `nombre`.
    void enterEn(const char* nombre) {
        ASSERT_EQ(nombreFoco(), nombre);
        QTest::keyClick(foco(), Qt::Key_Return);
        comprobar(std::string("Enter in ") + nombre);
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
        comprobar("click on " + w->objectName().toStdString());
    }

    // Po 4, RLw 8, Es 24, Ibias 6: the Rb1 panel open.
    void hastaPanelRb1() {
        enterEn("Text1");
        enterEn("Text2");
        enterEn("Text10");
        enterEn("Text5");
        ASSERT_EQ(nombreFoco(), "Text6");
        clic(f->Text6);
        ASSERT_TRUE(f->SSPanel2->isVisible());
    }
    // ... the preset, Rb1a 12, Rb2 1, RLb 0.47, RLa 1.5: the main panel open.
    void hastaPanelPrincipal() {
        hastaPanelRb1();
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text7");
        clic(f->Text7);
        enterEn("Text7");
        enterEn("Text6");
        enterEn("Text8");
        ASSERT_EQ(nombreFoco(), "Text3");
        teclear(QStringLiteral("0.47"));
        enterEn("Text3");
        teclear(QStringLiteral("1.5"));
        enterEn("Text4");
        ASSERT_TRUE(f->SSPanel2->isVisible());
    }
    // ... Rs advised, Ic(max) 1, Vce(sat) 1: the design finished.
    void disenoCompleto() {
        hastaPanelPrincipal();
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text9");
        teclear(QStringLiteral("0"));
        enterEn("Text9");
        enterEn("Text11");
        enterEn("Text12");
        ASSERT_TRUE(f->Text13->isVisible());
    }
};

} // namespace prueba10
