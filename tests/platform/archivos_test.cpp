// The file layer every read and write goes through: a write that fails at
// any step leaves the old file byte for byte and no new file behind; a read
// takes only ordinary files and never waits; the reasons speak the
// student's language.
#include "platform/ansi.h"
#include "platform/archivos.h"
#include "platform/idioma.h"
#include "support/disco.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace archivos_test {

using namespace plat;

namespace {

QByteArray bytesDe(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

const QByteArray kViejo = "diseño viejo\r\n1.5\r\n\r\n";

class Idioma : public ::testing::Test {
protected:
    void TearDown() override { IdiomaIngles = false; }
};

using Archivos = Idioma;

} // namespace

TEST_F(Archivos, AFailureAtAnyStepLeavesTheOldFileByteForByte) {
    const EtapaEscritura etapas[] = {EtapaEscritura::Crear, EtapaEscritura::Escribir, EtapaEscritura::Volcar,
                                     EtapaEscritura::Cerrar, EtapaEscritura::Renombrar};
    for (const EtapaEscritura etapa : etapas) {
        SCOPED_TRACE(int(etapa));
        QTemporaryDir dir;
        const QString ruta = dir.filePath("diseno.CCC");
        ASSERT_TRUE(escribirArchivo(ruta, kViejo));
        prueba::FallaInyectada falla(etapa, ENOSPC);
        QString motivo;
        EXPECT_FALSE(escribirArchivo(ruta, QByteArray(5000, 'n'), &motivo));
        EXPECT_GE(falla.veces(), 1);
        EXPECT_EQ(motivo, "No queda espacio libre en el disco.");
        EXPECT_EQ(bytesDe(ruta), kViejo);
        EXPECT_EQ(prueba::archivosDe(dir.path()), QStringList{"diseno.CCC"});
    }
}

TEST_F(Archivos, AFailedFirstWriteLeavesNoFile) {
    QTemporaryDir dir;
    prueba::FallaInyectada falla(EtapaEscritura::Volcar, EIO);
    QString motivo;
    EXPECT_FALSE(escribirArchivo(dir.filePath("nuevo.txt"), "texto", &motivo));
    EXPECT_EQ(motivo, "El disco informó un error de lectura o escritura.");
    EXPECT_TRUE(prueba::archivosDe(dir.path()).isEmpty());
}

TEST_F(Archivos, AFullDiskLeavesTheOldFileByteForByte) {
    prueba::DiscoPequeno disco;
    if (!disco.montado()) GTEST_SKIP() << disco.motivo().toStdString();
    const QString ruta = disco.ruta("diseno.CCC");
    ASSERT_TRUE(escribirArchivo(ruta, kViejo));
    disco.llenar();
    IdiomaIngles = true;
    QString motivo;
    EXPECT_FALSE(escribirArchivo(ruta, QByteArray(3000, 'n'), &motivo));
    EXPECT_EQ(motivo, "There is no free space left on the disk.");
    EXPECT_EQ(bytesDe(ruta), kViejo);
    EXPECT_EQ(prueba::archivosDe(disco.carpeta()), (QStringList{"diseno.CCC", "relleno"}));
}

TEST_F(Archivos, AWriteKeepsThePermissionsAndFollowsALink) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("real.txt");
    ASSERT_TRUE(escribirArchivo(ruta, "uno"));
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(ruta, dir.filePath("enlace.txt")));
    ASSERT_TRUE(escribirArchivo(dir.filePath("enlace.txt"), "dos"));
    EXPECT_EQ(bytesDe(ruta), "dos");
    EXPECT_TRUE(QFileInfo(dir.filePath("enlace.txt")).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Archivos, OnlyOrdinaryFilesAreReadOrReplaced) {
    QTemporaryDir dir;
    const QString tubo = dir.filePath("tubo.CCC");
    QElapsedTimer reloj;
    QString motivo;
    std::optional<QByteArray> leido;
    qint64 ms = 0;
    {
        prueba::Tubo t(tubo);
        ASSERT_TRUE(t.creado());
        reloj.start();
        leido = leerArchivo(tubo, &motivo);
        ms = reloj.elapsed();
    }
    EXPECT_FALSE(leido.has_value());
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(motivo, "No es un archivo común (es una tubería, un dispositivo o un enlace del sistema).");

    struct Caso { QString ruta; const char* motivo; };
    const Caso casos[] = {
        {dir.path(), "Es una carpeta, no un archivo."},
        {dir.filePath("no-esta.CCC"), "El archivo o su carpeta no existe."},
        {dir.filePath("no-esta/x.CCC"), "El archivo o su carpeta no existe."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        EXPECT_FALSE(leerArchivo(c.ruta, &motivo).has_value());
        EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
    }
    // A pipe or a folder in the place of the file is not replaced either.
    EXPECT_FALSE(escribirArchivo(tubo, "x", &motivo));
    EXPECT_TRUE(QFileInfo(tubo).exists() && !QFileInfo(tubo).isFile());
    EXPECT_FALSE(escribirArchivo(dir.path(), "x", &motivo));
    EXPECT_EQ(motivo, "Es una carpeta, no un archivo.");
}

TEST_F(Archivos, ReasonsSpeakTheStudentsLanguage) {
    struct Caso { int numero; const char* es; const char* en; };
    const Caso casos[] = {
        {ENOSPC, "No queda espacio libre en el disco.", "There is no free space left on the disk."},
        {EACCES, "No tiene permiso para usar este archivo o su carpeta.",
         "You have no permission to use this file or its folder."},
        {EROFS, "El disco es de solo lectura.", "The disk is read-only."},
        {12345, "Error del sistema número 12345.", "System error number 12345."},
    };
    for (const auto& c : casos) {
        IdiomaIngles = false;
        EXPECT_EQ(motivoDeError(c.numero), QString::fromUtf8(c.es));
        IdiomaIngles = true;
        EXPECT_EQ(motivoDeError(c.numero), QString::fromUtf8(c.en));
    }
    // The text layer's own refusal too.
    QTemporaryDir dir;
    QString motivo;
    IdiomaIngles = false;
    EXPECT_FALSE(escribirArchivoAnsi(dir.filePath("x.txt"), QString::fromUtf8("10 Ω"), &motivo));
    EXPECT_EQ(motivo, QString::fromUtf8("El carácter «Ω» no se puede guardar en este archivo (Windows-1252)."));
}

} // namespace archivos_test
