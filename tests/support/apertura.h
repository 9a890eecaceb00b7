#pragma once
// A designer window opened by every road that opens one (the gallery's
// button, File New, the clone icon of a first window), whether or not the
// main window is the active window (offscreen and without a window manager
// the system never activates it; a student who clicked the gallery leaves
// the gallery active). A designer's test derives from AperturaDe, opens its
// window with abrir() and checks the state it opens in.
#include "support/prueba.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <ostream>

namespace shell {
class Form16;
class MDIForm1;
} // namespace shell

namespace prueba {

enum class Camino { Galeria, ArchivoNuevo, Clon };

struct Apertura {
    Camino camino;
    bool principalActiva;
};
void PrintTo(const Apertura& a, std::ostream* os);

// The six roads, for INSTANTIATE_TEST_SUITE_P.
inline auto aperturas() {
    return ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                             Apertura{Camino::ArchivoNuevo, true}, Apertura{Camino::ArchivoNuevo, false},
                             Apertura{Camino::Clon, true}, Apertura{Camino::Clon, false});
}

class AperturaDe : public ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override;
    // Opens the designer by the parameter's road: gallery button `boton`,
    // File New item `item`, or a first window of `item` on which `clonar`
    // clicks the clone icon. Returns the main window's active child.
    QWidget* abrir(int boton, const QString& item, const std::function<void(QWidget*)>& clonar);
    // The same main window and gallery, made ready as the parameter says
    // (the main window active or the gallery), then `camino` opens the
    // designer its own way. Returns the main window's active child.
    QWidget* abrirPor(const std::function<void(shell::Form16*, shell::MDIForm1*)>& camino);
    // The student comes back to the main window (it is activated again).
    void volverALaPrincipal();
};

} // namespace prueba
