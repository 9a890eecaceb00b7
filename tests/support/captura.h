#pragma once
// Pictures of windows for looking at them: written only when the
// VELMORA_CAPTURAS environment variable names a folder.
#include "platform/idioma.h"
#include "shell/mdiform1.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace prueba {

// The folder named by VELMORA_CAPTURAS, created if missing; empty when the
// variable is unset.
QString carpetaCapturas();

// The picture of `w` as it shows now (pending events handled first), saved
// at `ruta`.
void guardarFoto(QWidget* w, const QString& ruta);

// The whole screen saved at `ruta`: under a real X server the window
// manager's frames included. The window system gets a moment to paint first.
void guardarPantalla(const QString& ruta);

// True on a real X display, where the whole screen is worth a picture too.
bool pantallaReal();

// A fixture for pictures in each language: the test's parameter says
// English. Every case is skipped when no folder is named; otherwise the
// program speaks the case's language from the start. A picture is saved
// as <prefijo>_<es|en>_<nombre>.png. With `kSiempre` a case whose checks
// must run anyway is not skipped: without a folder it takes no pictures.
template <class Base, bool kSiempre = false>
class Capturas : public Base, public ::testing::WithParamInterface<bool> {
protected:
    QString carpeta;
    // Set by the case: names which window its pictures show.
    QString prefijo;

    void SetUp() override {
        Base::SetUp();
        carpeta = carpetaCapturas();
        if (!kSiempre && carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
        plat::IdiomaIngles = this->GetParam();
    }

    QString idioma() const { return this->GetParam() ? "en" : "es"; }
    // Where the picture `nombre` goes; `otro` stands for the case's prefix.
    QString ruta(const QString& nombre, const QString& otro = {}) const {
        const QString p = otro.isEmpty() ? prefijo : otro;
        return carpeta + "/" + (p.isEmpty() ? QString() : p + "_") + idioma() + "_" + nombre + ".png";
    }
    void foto(QWidget* w, const QString& nombre) {
        if (!carpeta.isEmpty()) guardarFoto(w, ruta(nombre));
    }
    // The main window as it shows now.
    void fotoPrincipal(const QString& nombre) { foto(shell::MDIForm1::instancia(), nombre); }
    void foto(const QString& nombre) { fotoPrincipal(nombre); }
    // The window and, on a real display, also the whole screen.
    void fotoYPantalla(QWidget* w, const QString& nombre) {
        foto(w, nombre);
        if (!carpeta.isEmpty() && pantallaReal()) guardarPantalla(ruta(nombre + "_pantalla"));
    }
    void pantalla(const QString& nombre) {
        if (!carpeta.isEmpty()) guardarPantalla(ruta(nombre));
    }
    // A fresh window of the fixture filling the main window, for the case's
    // pictures named after `ventana` (foto(nombre) takes the main window).
    void nuevaEnPrincipal(const QString& ventana) {
        prefijo = ventana;
        this->f = this->nuevaVentana();
        encuadrar(this->f);
    }
    // The main window sized so that `f`'s window, at its top left corner,
    // fills it.
    template <class V>
    static void encuadrar(V* f) {
        shell::MDIForm1::instancia()->resize(f->width() + 40, f->height() + 120);
        enMarco(f);
    }
    // `f`'s frame at the top left corner of the workspace, just around it.
    template <class V>
    static void enMarco(V* f) {
        if (QWidget* marco = f->subventana()) {
            marco->move(0, 0);
            marco->resize(f->width() + 16, f->height() + 40);
        }
    }
};

} // namespace prueba
