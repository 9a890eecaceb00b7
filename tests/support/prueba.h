#pragma once
// Shared fixtures: scripted dialogs, a recorded program end, clean settings.
#include "platform/aplicacion.h"
#include "platform/arrastre.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace prueba {

// Installs the scripted dialogs and a recorded program end for one test;
// every top-level window left over is destroyed afterwards.
class ConGuion : public ::testing::Test {
protected:
    plat::DialogosGuion* guion = nullptr;
    // Drags end where this script says (never in the toolkit's own loop).
    plat::ArrastresGuion* arrastre = nullptr;
    int finesPrograma = 0;

    void SetUp() override;
    void TearDown() override;

    // Erases every stored setting of the program.
    static void borrarAjustes();
};

// The bytes of the file at `ruta`; empty where it cannot be read.
QByteArray bytes(const QString& ruta);

// Shows a window and waits until it can take the focus.
void mostrarYEsperar(QWidget* w);

// A message box takes the activation; as it closes the program loses it as
// a whole (no window manager hands it on) and `ventana` gets it back. True
// once `ventana` is active again.
bool volverDeUnaCaja(QWidget* ventana);

} // namespace prueba
