#pragma once
// Shared fixtures: scripted dialogs, a recorded program end, clean settings.
#include "platform/aplicacion.h"
#include "platform/arrastre.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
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

// While the n-th dialog after it is made is up, the window given (then) goes
// away: the window manager closes it (its workspace frame, where it stands
// in one), its save question answered No; or something deletes its frame
// (deleteLater). The toolkit's loop, run by the dialog, deletes what that
// left to delete. Ends its part in the script when it goes.
class CierreBajoDialogo {
public:
    enum class Como { Cerrada, Borrada };
    CierreBajoDialogo(plat::DialogosGuion& guion, std::function<QWidget*()> ventana, int enDialogo = 1,
                      Como como = Como::Cerrada);
    CierreBajoDialogo(plat::DialogosGuion& guion, QWidget* ventana, int enDialogo = 1, Como como = Como::Cerrada);
    ~CierreBajoDialogo();
    CierreBajoDialogo(const CierreBajoDialogo&) = delete;
    CierreBajoDialogo& operator=(const CierreBajoDialogo&) = delete;

    // The window went away (under a dialog).
    bool cerrada() const { return cerrada_; }
    // The messages shown by the closing itself (its save question).
    int preguntas() const { return preguntas_; }

private:
    plat::DialogosGuion& guion_;
    bool cerrada_ = false;
    int preguntas_ = 0;
    int dialogos_ = 0;
};

} // namespace prueba
