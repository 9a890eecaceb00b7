// The lab guides that come with the program: every guide a window names is
// there, in both folders the editors read, stored as Windows-1252 text with
// CR LF line ends.
#include "platform/ansi.h"
#include "platform/aplicacion.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

const char* const kGuias[] = {
    "guia1.Lab", "guia2.Lab", "polemisor.Lab", "Feedback Current.Lab", "Feedback current.Lab", "Proy.Lab",
    "Parcdesac.Lab", "desac.Lab", "bypass.Lab", "Coleco.Lab", "bascom.Lab", "basicom.Lab", "Parafase.Lab",
    "difsim.Lab", "difsimin.Lab", "fucoco.Lab", "difcom.Lab", "DifSimIng.Lab",
    "Emisor común realimentado por corriente.Lab", "lc7.Lab", "Clase A simple.Lab",
};

TEST(Guias, CadaGuiaNombradaEstaEnLasDosCarpetas) {
    qunsetenv("VELMORA_DATA");
    const QString carpeta = plat::CarpetaPrograma();
    for (const char* g : kGuias) {
        const QString nombre = QString::fromUtf8(g);
        SCOPED_TRACE(g);
        const QString enPrograma = plat::BuscarSinMayusculas(carpeta, nombre);
        const QString enArchivos = plat::BuscarSinMayusculas(carpeta + QStringLiteral("/Archivos"), nombre);
        ASSERT_TRUE(QFile::exists(enPrograma));
        ASSERT_TRUE(QFile::exists(enArchivos));
        const QByteArray bytes = leer(enPrograma);
        EXPECT_EQ(bytes, leer(enArchivos));
        EXPECT_GT(bytes.size(), 500);
        // Every line ends with CR LF, the last one too; no other CR or LF.
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR at " << i;
            }
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF at " << i;
            }
        }
        // Windows-1252 text: it reads back and writes again to the same bytes.
        const QString texto = plat::desdeAnsi(bytes);
        bool ok = false;
        EXPECT_EQ(plat::aAnsi(texto, &ok), bytes);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(texto.contains(QChar::ReplacementCharacter));
    }
}

TEST(Guias, GitNoCambiaLosFinesDeLinea) {
    const QByteArray atributos = leer(plat::CarpetaPrograma() + QStringLiteral("/../../.gitattributes"));
    EXPECT_TRUE(atributos.contains("*.Lab -text"));
}

} // namespace
