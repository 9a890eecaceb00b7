/*
 * Sets up the loaded and shown main window for the window tests. It also opens designers through
 * their New items and flushes deferred deletions.
 */
#include "support/principal.h"

#include "shell/modulo.h"

#include <QCoreApplication>

namespace prueba {

void ConPrincipal::SetUp() {
    ConGuion::SetUp();
    // Cleared before MDIForm_Load runs, so that a file name left by an earlier test is not loaded.
    shell::ArchivoEditor.clear();
    m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    m->resize(1024, 740);
    mostrarYEsperar(m);
}

QMdiSubWindow* ConPrincipal::nuevo(const char* item) {
    QWidget* w = m->NuevoCircuito(QString::fromLatin1(item));
    EXPECT_NE(w, nullptr) << item;
    // A null window only records a failure; it is still passed on to marcoDe.
    return shell::MDIForm1::marcoDe(w);
}

void ConPrincipal::vaciar() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The second flush catches deletions posted by the events processed in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace prueba
