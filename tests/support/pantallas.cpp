/*
 * Gives the headless platform several screens and places the main window on them.
 * plataformaConPantallas writes a JSON screen description and returns the platform argument that
 * points to it. pantallaDe finds one of those screens by size, principalEn maximises the main
 * window there, and libreDeLasHijas checks a top-level window against the workspace's visible
 * child windows.
 */
#include "support/pantallas.h"

#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace prueba {

QByteArray plataformaConPantallas(const QString& carpeta) {
    // The platform lists its screens in the order of their names.
    auto pantalla = [](int n, int x, int ancho, int alto) {
        // The x offsets put the screens side by side, each starting where the last ends: 0 + 800 =
        // 800, 800 + 1024 = 1824, 1824 + 1366 = 3190.
        return QJsonObject{{"name", QStringLiteral("%1: %2x%3").arg(n).arg(ancho).arg(alto)},
                           {"x", x},
                           {"y", 0},
                           {"width", ancho},
                           {"height", alto},
                           {"logicalDpi", 96},
                           {"logicalBaseDpi", 96},
                           {"dpr", 1}};
    };
    // The first screen is the platform's own, as it is without a description.
    const QJsonObject descripcion{
        {"screens", QJsonArray{pantalla(0, 0, 800, 800), pantalla(1, 800, 1024, 768), pantalla(2, 1824, 1366, 768),
                                         pantalla(3, 3190, 1920, 1080)}}};
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("pantallas.json"));
    QFile f(ruta);
    // If the description cannot be written, plain offscreen is returned and the platform keeps
    // only its own screen.
    if (!f.open(QIODevice::WriteOnly)) return "offscreen";
    f.write(QJsonDocument(descripcion).toJson());
    return "offscreen:configfile=" + QFile::encodeName(ruta);
}

QScreen* pantallaDe(const QSize& tam) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == tam) return s;
    return nullptr;
}

bool libreDeLasHijas(const QWidget* ventana) {
    auto* m = shell::MDIForm1::instancia();
    const QRect f = ventana->frameGeometry();
    if (!m->screen()->availableGeometry().contains(f)) return false;
    for (const QMdiSubWindow* sw : m->mdi()->subWindowList())
        if (sw->isVisible() && f.intersects(QRect(sw->mapToGlobal(QPoint(0, 0)), sw->size()))) return false;
    return true;
}

void principalEn(QScreen* pantalla) {
    auto* m = shell::MDIForm1::instancia();
    // The window is made normal first so it moves to the other screen and takes that screen's
    // available area before it is maximised again.
    m->showNormal();
    m->setScreen(pantalla);
    m->setGeometry(pantalla->availableGeometry());
    m->showMaximized();
    mostrarYEsperar(m);
    QApplication::processEvents();
}

} // namespace prueba
