/*
 * Implements the test designer, the self-closing dialog and the registration helpers declared in
 * apoyo.h, plus the ConPrincipal fixture. The designer reads and writes a one-line design through
 * the main window's shared CommonDialog1 and counts its save and open calls so tests can see which
 * path the File menu took. Registration puts factories into the shell's window registry; SetUp
 * marks every shell window class unbuilt before taking the main window instance. TearDown flushes
 * deferred deletions around the base teardown and unregisters the classes again, so each test
 * starts with no class built.
 */
#include "apoyo.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

namespace prueba_shell {

DisenadorFalso::DisenadorFalso(const QString& c) : clase(c) {
    setObjectName(c);
    resize(300, 200);
}

QString DisenadorFalso::MiFiltro() const {
    return plat::L("Circuito de prueba (*.FAL)|*.FAL", "Test circuit (*.FAK)|*.FAK");
}

void DisenadorFalso::Abrir() {
    QFile f(nombreArchivo);
    if (!f.open(QIODevice::ReadOnly)) return;
    // Only the text before the first CRLF is kept: Datos writes "100 ohms\r\n\r\n", which reads
    // back as "100 ohms". If the file cannot be opened, leido is left as it was.
    leido = QString::fromLatin1(f.readAll()).section(QStringLiteral("\r\n"), 0, 0);
}

bool DisenadorFalso::Guardar() {
    ++llamadasGuardar;
    QSaveFile f(nombreArchivo);
    // QSaveFile replaces the target only on commit, so a failed open, write or commit leaves any
    // existing file as it was. The failure is told once with the path and error text, and mod
    // stays true. The call is counted even when it fails.
    if (!f.open(QIODevice::WriteOnly) || f.write(Datos().toLatin1()) < 0 || !f.commit()) {
        plat::MsgBox(plat::L("No se pudo guardar ", "Could not save ") + nombreArchivo + QStringLiteral(": ")
                         + f.errorString(),
                     plat::vbExclamation, QStringLiteral("Error"));
        return false;
    }
    mod = false;
    return true;
}

bool DisenadorFalso::CDL_GuardarDatos() {
    ++llamadasGuardarDatos;
    auto& cd = shell::MDIForm1::instancia()->CommonDialog1;
    cd.DialogTitle = shell::TituloGuardarCircuito();
    cd.Filter = MiFiltro();
    // A cancelled dialog returns false and leaves nombreArchivo unchanged, so the caller can skip
    // writing.
    if (!cd.ShowSave()) return false;
    nombreArchivo = cd.FileName;
    return true;
}

void DisenadorFalso::CDL_AbrirDatos() {
    ++llamadasAbrirDatos;
    auto& cd = shell::MDIForm1::instancia()->CommonDialog1;
    cd.DialogTitle = shell::TituloAbrirCircuito();
    cd.Filter = MiFiltro();
    // A cancelled dialog, or a file title under four characters, marks the operation cancelled. It
    // then unloads this window, so the Open item leaves no empty child behind.
    if (!cd.ShowOpen() || cd.FileTitle.size() < 4) {
        cancelo = true;
        shell::MDIForm1::Descargar(this);
        return;
    }
    nombreArchivo = cd.FileName;
    // The last four characters are dropped as the extension: "etapa1.RPC" gives the title
    // "etapa1".
    setWindowTitle(cd.FileTitle.left(cd.FileTitle.size() - 4));
    cancelo = false;
    Abrir();
}

void DisenadorFalso::closeEvent(QCloseEvent* e) {
    if (negarseACerrar) e->ignore();
    else e->accept();
}

DialogoFalso::DialogoFalso() { setObjectName(QStringLiteral("frmAbout")); }

int DialogoFalso::exec() {
    corrioModal = true;
    // The zero-delay timer fires only once the event loop inside QDialog::exec is running, so exec
    // returns accepted without any input.
    QTimer::singleShot(0, this, [this] { accept(); });
    return QDialog::exec();
}

void registrarFalsa(const QString& clase, std::function<QWidget*()> fabrica) {
    // The two lambdas share pred, which gives one default instance per class. The second builds it
    // with the factory on first use, or again after it was destroyed and the QPointer went null.
    // The third only returns it, null when not built. The plain factory makes a new window on
    // every call.
    auto pred = std::make_shared<QPointer<QWidget>>();
    shell::registrarVentana(clase, shell::ClaseVentana{
                                       fabrica,
                                       [pred, fabrica] {
                                           if (!*pred) *pred = fabrica();
                                           return pred->data();
                                       },
                                       [pred] { return pred->data(); },
                                   });
}

void registrarDisenador(const QString& clase) {
    registrarFalsa(clase, [clase] { return static_cast<QWidget*>(new DisenadorFalso(clase)); });
}

// A default ClaseVentana carries no factory; SetUp and TearDown use it to undo any registration a
// test made.
void registrarSinConstruir(const QString& clase) { shell::registrarVentana(clase, shell::ClaseVentana{}); }

const QStringList& clasesAbiertasPorElShell() {
    static const QStringList c = {
        "Form2",  "ParcDesac", "desaco",   "Form18",   "Form8",    "Form17",    "Form4",     "Form9",
        "Form3",  "Form12",    "Form13",   "Form10",   "Form11",   "Form15",    "form20",    "Form7",
        "Form14", "Form16",    "Form19",   "frmAbout", "infoform", "frmDrag",   "trbaja",    "altapot",
        "frmEdito1", "frmEdito2", "frmEdito3",
    };
    return c;
}

void ConPrincipal::SetUp() {
    prueba::ConGuion::SetUp();
    // Classes are reset before the main window instance is taken. ModoPantalla and ArchivoEditor
    // are cleared so that shared shell state does not carry over from an earlier test.
    for (const QString& c : clasesAbiertasPorElShell()) registrarSinConstruir(c);
    shell::ModoPantalla = 0;
    shell::ArchivoEditor.clear();
    m = shell::MDIForm1::instancia();
}

void ConPrincipal::TearDown() {
    // Deletions run before the base teardown, for windows the test closed, and after it, for
    // anything that teardown left deferred.
    vaciarBorrados();
    prueba::ConGuion::TearDown();
    vaciarBorrados();
    for (const QString& c : clasesAbiertasPorElShell()) registrarSinConstruir(c);
}

DisenadorFalso* ConPrincipal::disenadorActivo() const {
    // Gives nullptr when the active child is not a DisenadorFalso, such as a plain editor widget,
    // or when hijaActiva gives null.
    return dynamic_cast<DisenadorFalso*>(m->hijaActiva());
}

void ConPrincipal::vaciarBorrados() {
    // Pending deleteLater calls run first. processEvents can then post further deletions from
    // close handling, which the second send runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace prueba_shell
