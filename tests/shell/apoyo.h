#pragma once
// Stand-ins for the windows the main window opens: a designer that carries
// the circuit document interface, plain windows for the tools, and a
// fixture that starts every test with no window class built.
#include "shell/documento.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/prueba.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace prueba_shell {

// A designer as far as the File menu sees it: the circuit document
// interface over the main window's shared file dialog, a one-line design.
class DisenadorFalso : public QWidget, public shell::DocumentoCircuito {
public:
    explicit DisenadorFalso(const QString& clase);

    QString clase;
    QString nombreArchivo;
    bool mod = false;
    bool cancelo = false;
    bool negarseACerrar = false;
    QString contenido = QStringLiteral("100 ohms");
    QString leido;  // what Abrir read
    int llamadasGuardar = 0;
    int llamadasGuardarDatos = 0;
    int llamadasAbrirDatos = 0;

    bool OperCancelo() const override { return cancelo; }
    void setOperCancelo(bool f) override { cancelo = f; }
    QString MiFiltro() const override;
    bool modificado() const override { return mod; }
    void setModificado(bool f) override { mod = f; }
    void Abrir() override;
    bool Guardar() override;
    QString Datos() const override { return contenido + QStringLiteral("\r\n\r\n"); }
    bool CDL_GuardarDatos() override;
    void CDL_AbrirDatos() override;
    QString NombreArchivo() const override { return nombreArchivo; }
    void setNombreArchivo(const QString& s) override { nombreArchivo = s; }

protected:
    void closeEvent(QCloseEvent* e) override;
};

// A dialog that closes itself as soon as it runs, noting that it ran modally.
class DialogoFalso : public QDialog {
public:
    DialogoFalso();
    bool corrioModal = false;
    int exec() override;
};

// Registers a class whose windows the factory makes; the default instance
// is kept apart for each class name.
void registrarFalsa(const QString& clase, std::function<QWidget*()> fabrica);
// Registers a designer stand-in under a designer's class name.
void registrarDisenador(const QString& clase);
// A class that is not built yet: the registry makes nothing for it.
void registrarSinConstruir(const QString& clase);

// Every test starts with a fresh main window and no window class built.
class ConPrincipal : public prueba::ConGuion {
protected:
    shell::MDIForm1* m = nullptr;
    void SetUp() override;
    void TearDown() override;

    // The designer inside the active frame, or nullptr.
    DisenadorFalso* disenadorActivo() const;
    QList<QMdiSubWindow*> hijas() const { return m->mdi()->subWindowList(); }
    // Runs deferred deletions (closed frames, unloaded windows).
    static void vaciarBorrados();
};

// The window classes the main window opens.
const QStringList& clasesAbiertasPorElShell();

} // namespace prueba_shell
