#pragma once
// Shared fixtures: scripted dialogs, a recorded program end, clean settings.
#include "platform/aplicacion.h"
#include "platform/arrastre.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QApplication>
#include <QPointer>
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

// The scripted dialogs take the activation as real ones do: while one is
// up, `ventana` is not the active window (its focused control gets its
// FocusOut for the activation, and a focus move only notes the control);
// as it is answered, `ventana` gets the activation back at once (the
// student answered before the window manager moved the focus), or only at
// devolver() (the message stayed up while time passed: the window
// manager's focus-in comes after the handler that showed it has returned),
// or never (no window manager hands it back; the student's keys reach the
// window all the same: devolver() leaves it so, and the test gives the
// activation back itself once it is over).
class DialogosConActivacion {
public:
    enum class Vuelta { AlInstante, Demorada, Nunca };
    DialogosConActivacion(plat::DialogosGuion& guion, QWidget* ventana, Vuelta vuelta);
    ~DialogosConActivacion();
    DialogosConActivacion(const DialogosConActivacion&) = delete;
    DialogosConActivacion& operator=(const DialogosConActivacion&) = delete;

    // `ventana` gets the activation back, if a dialog took it.
    void devolver();
    // The dialogs shown so far.
    int mostrados() const { return mostrados_; }

private:
    plat::DialogosGuion& guion_;
    QPointer<QWidget> ventana_;
    Vuelta vuelta_;
    int mostrados_ = 0;
};

} // namespace prueba
