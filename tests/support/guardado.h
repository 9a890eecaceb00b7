#pragma once
// A design saved by the designer's own Save command, and what the file then
// holds.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace disenos {
class Disenador;
}

namespace prueba {

struct Guardado {
    QString ruta;
    QByteArray bytes;    // nothing where the save failed (the test fails too)
    QStringList lineas;  // the text split at CR LF: after the last one, an empty item
};

// Saves designer `d` as `ruta`.
Guardado guardarComo(disenos::Disenador* d, const QString& ruta);

} // namespace prueba
