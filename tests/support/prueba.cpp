/*
 * Holds the base fixture and the helpers that script dialogs. ConGuion::SetUp installs scripted
 * dialogs and drags; the platform owns them and the fixture keeps raw pointers. TearDown checks
 * each distinct message against the real box's title width, destroys leftover windows and
 * uninstalls the hooks. DialogosConActivacion and CierreBajoDialogo each take the script's single
 * alMostrar hook while they live. The one made later replaces the earlier one's hook, and either
 * destructor clears it.
 */
#include "support/prueba.h"

#include "support/titulos.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace prueba {

QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    // An unreadable file gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ConGuion::SetUp() {
    auto d = std::make_unique<plat::DialogosGuion>();
    // The pointer is taken before ownership moves to the platform, so the test can still fill in
    // answers.
    guion = d.get();
    plat::instalarDialogos(std::move(d));
    auto a = std::make_unique<plat::ArrastresGuion>();
    arrastre = a.get();
    plat::instalarArrastres(std::move(a));
    // The lambda captures this; TearDown removes it before the fixture is gone.
    plat::ponerFinPrograma([this] { ++finesPrograma; });
    plat::IdiomaIngles = false;
    // Settings stored by an earlier test would otherwise change how this one starts.
    borrarAjustes();
}

void ConGuion::TearDown() {
    // Every message the test met, shown as the real box, is as wide as its
    // title needs (each one once in a run).
    static QSet<QString> vistos;
    // With dialogs that are not the scripted ones installed, the cast gives null and no message is
    // checked.
    const auto* enUso = dynamic_cast<const plat::DialogosGuion*>(&plat::dialogos());
    for (const auto& m : enUso ? enUso->mensajes : std::vector<plat::DialogosGuion::Mensaje>{}) {
        // The separator keeps different triples apart: title "ab" with text "c" and title "a" with
        // text "bc" give different keys.
        const QString clave = m.titulo + QChar(1) + QString::number(m.estilo) + QChar(1) + m.texto;
        if (vistos.contains(clave)) continue;
        vistos.insert(clave);
        const std::string corte = cajaCortaSuTitulo(m.texto, m.estilo, m.titulo);
        EXPECT_EQ(corte, "") << m.texto.toStdString();
    }
    // QPointer turns null if deleting one window already destroyed another in the list, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) ventanas << w;
    for (auto& w : ventanas) delete w.data();
    QCoreApplication::processEvents();
    // The hooks are removed only after the windows are destroyed, so any dialog shown meanwhile
    // still goes to the script.
    plat::ponerFinPrograma(nullptr);
    plat::instalarDialogos(nullptr);
    plat::instalarArrastres(nullptr);
    plat::IdiomaIngles = false;
}

void ConGuion::borrarAjustes() {
    QFile::remove(plat::ArchivoAjustes(plat::TituloPrograma()));
}

void mostrarYEsperar(QWidget* w) {
    w->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowExposed(w);
    (void)QTest::qWaitForWindowActive(w);
}

bool volverDeUnaCaja(QWidget* ventana) {
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("x"), QMessageBox::Ok);
    caja.setModal(false);
    mostrarYEsperar(&caja);
    caja.hide();
    QEvent fuera(QEvent::ApplicationDeactivate);
    // sendEvent delivers the deactivation at once, before activation is handed back.
    QApplication::sendEvent(qApp, &fuera);
    ventana->activateWindow();
    return QTest::qWaitForWindowActive(ventana);
}

DialogosConActivacion::DialogosConActivacion(plat::DialogosGuion& guion, QWidget* ventana, Vuelta vuelta)
    : guion_(guion), ventana_(ventana), vuelta_(vuelta) {
    guion_.alMostrar = [this] {
        ++mostrados_;
        // The dialog's window is the active one: the program's window is not.
        QApplication::setActiveWindow(nullptr);
        // AlInstante hands the activation back inside the hook, before the dialog's answer returns
        // to its caller.
        if (vuelta_ == Vuelta::AlInstante) devolver();
    };
}

DialogosConActivacion::~DialogosConActivacion() { guion_.alMostrar = nullptr; }

void DialogosConActivacion::devolver() {
    // Does nothing with Nunca, when the window is already gone, or when it is already active.
    if (vuelta_ == Vuelta::Nunca || !ventana_ || QApplication::activeWindow() == ventana_->window()) return;
    QApplication::setActiveWindow(ventana_->window());
}

CierreBajoDialogo::CierreBajoDialogo(plat::DialogosGuion& guion, std::function<QWidget*()> ventana, int enDialogo,
                                     Como como)
    : guion_(guion) {
    guion_.alMostrar = [this, ventana = std::move(ventana), enDialogo, como] {
        // The count stops once the window is closed; with enDialogo 2 the first dialog passes and
        // the second acts, and an enDialogo below 1 never matches.
        if (cerrada_ || ++dialogos_ != enDialogo) return;
        const QPointer<QWidget> w = ventana();
        if (!w) return;
        cerrada_ = true;
        // A window inside the workspace is closed through its QMdiSubWindow frame.
        QWidget* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (!marco) marco = w;
        if (como == Como::Borrada) {
            marco->deleteLater();
        } else {
            // The save question comes before the answer of the dialog that is up.
            guion_.respuestas.insert(guion_.respuestas.begin(), plat::vbNo);
            // Messages counted across close() are the save questions; with none, the inserted vbNo
            // is removed so it cannot answer a later dialog.
            const size_t antes = guion_.mensajes.size();
            marco->close();
            preguntas_ = int(guion_.mensajes.size() - antes);
            if (preguntas_ == 0) guion_.respuestas.erase(guion_.respuestas.begin());
        }
        // Runs pending deletions now, as the dialog's own event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
}

CierreBajoDialogo::CierreBajoDialogo(plat::DialogosGuion& guion, QWidget* ventana, int enDialogo, Como como)
    : CierreBajoDialogo(guion, [v = QPointer<QWidget>(ventana)]() -> QWidget* { return v; }, enDialogo, como) {}

CierreBajoDialogo::~CierreBajoDialogo() { guion_.alMostrar = nullptr; }

} // namespace prueba
