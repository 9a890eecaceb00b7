#pragma once
// A common-base designer window in the main window's workspace, with its
// worked chain played as a student types it.
#include "designers/form4/form4.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "support/ventana.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace prueba4 {

class Ventana4 : public prueba::VentanaDe<disenos::Form4> {
protected:
    // What a design shares with the rest of the program goes back as it was.
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::TemperaturaAmbiente = QVariant();
        shell::ArchivoEditor.clear();
    }

    // Enter with the texts as they stand until the box holds the focus.
    void hasta(const char* caja) {
        for (int i = 0; i < 25 && nombreFoco() != caja; ++i) enter();
        ASSERT_EQ(nombreFoco(), caja);
    }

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
        escribirEnter("Text15", QStringLiteral("5.6"));
        escribirEnter("Text16", QStringLiteral("15"));
        ASSERT_EQ(nombreFoco(), "Text17");
        guion->respuestas.push_back(plat::vbOK);
        enter();  // the current check of 61.631 fails: back to the preset
        ASSERT_EQ(nombreFoco(), "Text17");
        escribirEnter("Text17", QStringLiteral("63.53"));
        ASSERT_EQ(nombreFoco(), "Picture2");
    }
};

} // namespace prueba4
