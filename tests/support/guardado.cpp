/*
 * Saves a designer under a chosen path with its own Save command, then reads the file back.
 */
#include "support/guardado.h"

#include "designers/framework/disenador.h"
#include "platform/ansi.h"
#include "support/prueba.h"

#include <gtest/gtest.h>

namespace prueba {

Guardado guardarComo(disenos::Disenador* d, const QString& ruta) {
    d->setNombreArchivo(ruta);
    Guardado g{ruta, {}, {}};
    const bool guardado = d->Guardar();
    EXPECT_TRUE(guardado) << ruta.toStdString();
    // A failed save returns only the path, so bytes and lines stay empty.
    if (!guardado) return g;
    g.bytes = bytes(ruta);
    g.lineas = plat::desdeAnsi(g.bytes).split(QStringLiteral("\r\n"));
    return g;
}

} // namespace prueba
