/*
 * Starts the Qt application, names it, runs shell::Main and then the event loop.
 */
#include "shell/inicio.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    shell::Main();
    return QApplication::exec();
}
