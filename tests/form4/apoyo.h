#pragma once
// A common-base designer window shown in the main window's workspace, driven
// as a student does: keys into the box that holds the focus, focus moves,
// clicks; message boxes and file dialogs answered by the script.
#include "designers/form4/form4.h"
#include "schematic/esquema.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba4 {

class Ventana4 : public prueba::ConGuion {
protected:
    disenos::Form4* f = nullptr;
    // With it, every Enter checks that each shown text fits.
    bool comprobarCadaPaso = false;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    // What a design shares with the rest of the program goes back as it was.
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::TemperaturaAmbiente = QVariant();
        shell::ArchivoEditor.clear();
    }

    static disenos::Form4* nuevaVentana() {
        auto* v = new disenos::Form4;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    void enter() {
        const std::string caja = nombreFoco();
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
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
    void teclearEnter(const char* caja, const QString& t) {
        ASSERT_EQ(nombreFoco(), caja);
        teclear(t);
        enter();
    }
    // Enter with the texts as they stand until the box holds the focus.
    void hasta(const char* caja) {
        for (int i = 0; i < 25 && nombreFoco() != caja; ++i) enter();
        ASSERT_EQ(nombreFoco(), caja);
    }
    void ir(QWidget* c) { f->ev.SetFocusAhora(c); }

    // The worked chain: start texts, Res 1.375, supply 6.875, RL 5.6, Rb2 15,
    // the preset's proposal, then 63.53 for the preset.
    void ejemplo() {
        hasta("Text20");
        desdeFuente();
    }
    // The same from the supply box on.
    void desdeFuente() {
        ASSERT_EQ(nombreFoco(), "Text20");
        enter();
        teclearEnter("Text15", QStringLiteral("5.6"));
        teclearEnter("Text16", QStringLiteral("15"));
        ASSERT_EQ(nombreFoco(), "Text17");
        guion->respuestas.push_back(plat::vbOK);
        enter();  // the current check of 61.631 fails: back to the preset
        ASSERT_EQ(nombreFoco(), "Text17");
        teclearEnter("Text17", QStringLiteral("63.53"));
        ASSERT_EQ(nombreFoco(), "Picture2");
    }
};

} // namespace prueba4
