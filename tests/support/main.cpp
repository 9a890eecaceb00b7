// Test main: a headless QApplication with its own settings and runtime
// folders, so that tests running in parallel never share a settings file nor
// the lock that tells a second copy of the program apart.
#include "support/pantallas.h"
#include "support/prueba.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Headless, with the small screens of the students beside the platform's own.
    QTemporaryDir pantallas;
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", prueba::plataformaConPantallas(pantallas.path()));
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("HOME", config.path().toLocal8Bit());
    QTemporaryDir runtime;  // created 0700, as a runtime folder must be
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    // One font on every machine: the toolkit's default on a Debian desktop
    // (fonts-dejavu-core), so that what fits in a test fits for a student.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
