/*
 * Opens a designer window for a parameterised test, with the gallery or the main window shown last
 * as the parameter says. abrirPor points the lock at the fixture's temporary folder, loads and
 * sizes the main window, shows both windows in the parameter's order, runs the caller's road and
 * returns the main window's active child. abrir chooses that road from the parameter's Camino.
 * TearDown and volverALaPrincipal are the steps that run after a window is open.
 */
#include "support/apertura.h"

#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"

#include <QCoreApplication>

namespace prueba {

// The array is indexed by the enum's value (Galeria 0, ArchivoNuevo 1, Clon 2), so its order must
// follow the enum's declaration order. gtest calls PrintTo to name each parameter in the test
// output.
void PrintTo(const Apertura& a, std::ostream* os) {
    const char* n[] = {"gallery", "File New", "clone"};
    *os << n[int(a.camino)] << (a.principalActiva ? ", main window active" : ", main window not active");
}

void AperturaDe::TearDown() {
    ConGuion::TearDown();
    // The lock is pointed at the temporary folder again once the base TearDown has run, while dir
    // still exists.
    shell::Form16::usarCandado(dir.filePath("velmora.lock"));
}

QWidget* AperturaDe::abrirPor(const std::function<void(shell::Form16*, shell::MDIForm1*)>& camino) {
    const Apertura a = GetParam();
    shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    auto* m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    m->resize(1200, 800);
    auto* g = plat::Predeterminada<shell::Form16>::obtener();
    // With the main window meant to be active, the gallery is shown first and the main window
    // last. Otherwise the order is reversed, and the precondition is checked: the main window must
    // not be active before the road runs.
    if (a.principalActiva) {
        g->show();
        mostrarYEsperar(m);
    } else {
        m->show();
        mostrarYEsperar(g);
        EXPECT_FALSE(m->isActiveWindow());
    }
    camino(g, m);
    QWidget* f = m->hijaActiva();
    // The road must not change activation: the main window is active afterwards exactly when the
    // parameter made it active before.
    EXPECT_EQ(m->isActiveWindow(), a.principalActiva);
    return f;
}

QWidget* AperturaDe::abrir(int boton, const QString& item, const std::function<void(QWidget*)>& clonar) {
    const Apertura a = GetParam();
    return abrirPor([&](shell::Form16* g, shell::MDIForm1* m) {
        switch (a.camino) {
        case Camino::Galeria: g->imgButton_Click(boton); break;
        case Camino::ArchivoNuevo: m->pulsar(item); break;
        case Camino::Clon:
            // The clone road first opens a window of `item` through NuevoCircuito. When that
            // returns null nothing is cloned, and the result is whatever child is active.
            if (QWidget* primera = m->NuevoCircuito(item)) {
                // Opening the first window may bring the main window forward, so the gallery is
                // shown again before the clone click when the parameter wants the main window
                // inactive.
                if (!a.principalActiva) mostrarYEsperar(g);
                clonar(primera);
            }
            break;
        }
    });
}

void AperturaDe::volverALaPrincipal() {
    mostrarYEsperar(shell::MDIForm1::instancia());
    // Handles the events that showing the window queued, so the activation has taken effect before
    // the test goes on.
    QCoreApplication::processEvents();
}

} // namespace prueba
