/*
 * Saves pictures for inspection. carpetaCapturas reads a folder from the environment and creates
 * it. guardarFoto grabs a widget once pending events are handled. guardarPantalla waits 150 ms,
 * then grabs the whole primary screen. pantallaReal reports whether the xcb platform is in use.
 */
#include "support/captura.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace prueba {

QString carpetaCapturas() {
    const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
    if (!carpeta.isEmpty()) QDir().mkpath(carpeta);
    return carpeta;
}

void guardarFoto(QWidget* w, const QString& ruta) {
    QCoreApplication::processEvents();
    w->grab().save(ruta);
}

void guardarPantalla(const QString& ruta) {
    QCoreApplication::processEvents();
    QTest::qWait(150);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ruta);
}

bool pantallaReal() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace prueba
