/*
 * Finds the editor windows an action opens by listing every widget of a class before and after it.
 * It then checks that clicking a lab-guide button opens one editor per click, sets the program's
 * editor file and cascades the main window. The guide's text is read from the first new editor.
 */
#include "support/guias.h"

#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "support/orden.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace prueba {

namespace {

// Matching on the end of the class name lets a namespace-qualified class match the bare name
// given.
QList<QWidget*> editoresDe(const char* clase) {
    QList<QWidget*> v;
    for (QWidget* w : QApplication::allWidgets())
        if (QByteArray(w->metaObject()->className()).endsWith(clase)) v << w;
    return v;
}

} // namespace

QList<QWidget*> editoresAbiertosPor(const char* clase, const std::function<void()>& accion) {
    const QList<QWidget*> antes = editoresDe(clase);
    accion();
    QList<QWidget*> nuevos = editoresDe(clase);
    // Dropping the widgets that existed before leaves only those the action created.
    for (QWidget* w : antes) nuevos.removeAll(w);
    return nuevos;
}

QString guiaAbierta(const char* clase, int clics, const std::function<void()>& clic, const char* archivo) {
    auto* m = shell::MDIForm1::instancia();
    // Clearing the marked arrangement first is what lets the guide's own choice, cascade, show up
    // in the check below.
    prueba::sinOrdenMarcado(m);
    const QList<QWidget*> nuevos = editoresAbiertosPor(clase, [&] {
        for (int i = 0; i < clics; ++i) clic();
    });
    // A new editor for each click, holding the guide.
    EXPECT_EQ(nuevos.size(), clics) << clase;
    EXPECT_EQ(shell::ArchivoEditor.toStdString(), archivo);
    if (nuevos.isEmpty()) return {};
    auto* txt = nuevos[0]->findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
    EXPECT_NE(txt, nullptr) << clase;
    EXPECT_FALSE(nuevos[0]->isMinimized());
    // With no arrangement marked, the guide cascades the windows.
    EXPECT_TRUE(m->item("mnuCas")->isChecked());
    return txt ? txt->toPlainText() : QString();
}

} // namespace prueba
