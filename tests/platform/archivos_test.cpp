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
#include <QFileInfo>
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

// A write through a chain of links, absolute or relative, writes the file at
// its end, also one yet to be made; the links stay links. A chain that goes
// round is refused, and nothing is written.
TEST_F(Archivos, AWriteFollowsAChainOfLinksToItsEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("otra"));
    const QString final = dir.filePath("otra/final.txt");
    ASSERT_TRUE(escribirArchivo(final, "viejo"));
    // primero -> (absolute) medio -> (relative) otra/final.txt
    ASSERT_EQ(::symlink("otra/final.txt", QFile::encodeName(dir.filePath("medio.txt")).constData()), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("medio.txt"), dir.filePath("primero.txt")));
    ASSERT_TRUE(escribirArchivo(dir.filePath("primero.txt"), "nuevo"));
    EXPECT_EQ(bytesDe(final), "nuevo");
    EXPECT_EQ(QFileInfo(dir.filePath("primero.txt")).symLinkTarget(), dir.filePath("medio.txt"));
    EXPECT_EQ(QFileInfo(dir.filePath("medio.txt")).symLinkTarget(), final);
    EXPECT_EQ(prueba::archivosDe(dir.path() + "/otra"), QStringList{"final.txt"});

    // A chain whose end is a file yet to be made.
    ASSERT_TRUE(QFile::link(dir.filePath("otra/por-hacer.txt"), dir.filePath("medio2.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath("medio2.txt"), dir.filePath("primero2.txt")));
    ASSERT_TRUE(escribirArchivo(dir.filePath("primero2.txt"), "hecho"));
    EXPECT_EQ(bytesDe(dir.filePath("otra/por-hacer.txt")), "hecho");
    EXPECT_TRUE(QFileInfo(dir.filePath("medio2.txt")).isSymLink());

    // Round and round.
    ASSERT_TRUE(QFile::link(dir.filePath("b.txt"), dir.filePath("a.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath("a.txt"), dir.filePath("b.txt")));
    QString motivo;
    EXPECT_FALSE(escribirArchivo(dir.filePath("a.txt"), "x", &motivo));
    EXPECT_EQ(motivo, "La ruta da vueltas entre enlaces.");
    EXPECT_TRUE(QFileInfo(dir.filePath("a.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("b.txt")).isSymLink());
}

// Where the folder forbids the safe way (no new file may be made in it, or
// the old one may not be replaced), a file that may be written is written in
// place: the same file, its permissions kept, no new file left. A file yet
// to be made is not made there.
TEST_F(Archivos, AFolderThatForbidsTheSafeWayHasItsFileWrittenInPlace) {
    const struct {
        const char* caso;
        EtapaEscritura etapa;
        int numero;
    } casos[] = {
        {"no new file may be made in it", EtapaEscritura::Crear, EACCES},
        {"no file may be made, by the system's rule", EtapaEscritura::Crear, EPERM},
        {"its files may not be replaced", EtapaEscritura::Renombrar, EPERM},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QByteArray& nuevo : {QByteArray(5000, 'n'), QByteArray("n")}) {
            QTemporaryDir dir;
            const QString ruta = dir.filePath("diseno.CCC");
            ASSERT_TRUE(escribirArchivo(ruta, kViejo));
            ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0640), 0);
            struct stat antes {};
            ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &antes), 0);
            prueba::FallaInyectada carpeta(c.etapa, c.numero);
            QString motivo;
            EXPECT_TRUE(escribirArchivo(ruta, nuevo, &motivo)) << motivo.toStdString();
            EXPECT_EQ(bytesDe(ruta), nuevo);
            struct stat despues {};
            ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &despues), 0);
            EXPECT_EQ(despues.st_ino, antes.st_ino);
            EXPECT_EQ(despues.st_mode & 07777, 0640u);
            EXPECT_EQ(prueba::archivosDe(dir.path()), QStringList{"diseno.CCC"});

            // A new file is not made where no file may be made.
            if (c.etapa == EtapaEscritura::Crear) {
                EXPECT_FALSE(escribirArchivo(dir.filePath("nuevo.CCC"), nuevo, &motivo));
                EXPECT_EQ(motivo, motivoDeError(c.numero));
                EXPECT_EQ(prueba::archivosDe(dir.path()), QStringList{"diseno.CCC"});
            }
        }
    }
    // Any other failure to make the new file is no reason to write in place.
    QTemporaryDir dir;
    const QString ruta = dir.filePath("diseno.CCC");
    ASSERT_TRUE(escribirArchivo(ruta, kViejo));
    prueba::FallaInyectada lleno(EtapaEscritura::Crear, ENOSPC);
    EXPECT_FALSE(escribirArchivo(ruta, "n"));
    EXPECT_EQ(bytesDe(ruta), kViejo);
}

// A write in place that fails at any step, with new contents longer or
// shorter than the old ones, leaves the old file byte for byte.
TEST_F(Archivos, AFailedWriteInPlaceLeavesTheOldFileByteForByte) {
    const EtapaEscritura etapas[] = {EtapaEscritura::Abrir, EtapaEscritura::Escribir, EtapaEscritura::Volcar,
                                     EtapaEscritura::Cerrar};
    for (const EtapaEscritura etapa : etapas) {
        for (const QByteArray& nuevo : {QByteArray(5000, 'n'), QByteArray("n")}) {
            SCOPED_TRACE(testing::Message() << int(etapa) << " " << nuevo.size());
            QTemporaryDir dir;
            const QString ruta = dir.filePath("diseno.CCC");
            ASSERT_TRUE(escribirArchivo(ruta, kViejo));
            prueba::FallaInyectada carpeta(EtapaEscritura::Crear, EACCES);
            prueba::FallaInyectada disco(etapa, ENOSPC);
            QString motivo;
            EXPECT_FALSE(escribirArchivo(ruta, nuevo, &motivo));
            EXPECT_GE(disco.veces(), 1);
            EXPECT_EQ(motivo, "No queda espacio libre en el disco.");
            EXPECT_EQ(bytesDe(ruta), kViejo);
            EXPECT_EQ(prueba::archivosDe(dir.path()), QStringList{"diseno.CCC"});
        }
    }
}

// The same in a folder the system itself forbids (which root's rights pass).
TEST_F(Archivos, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder forbids nothing to root";
    QTemporaryDir dir;
    const QString ruta = dir.filePath("diseno.CCC");
    ASSERT_TRUE(escribirArchivo(ruta, kViejo));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    QString motivo;
    EXPECT_TRUE(escribirArchivo(ruta, "nuevo", &motivo)) << motivo.toStdString();
    EXPECT_FALSE(escribirArchivo(dir.filePath("otro.CCC"), "nuevo"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    EXPECT_EQ(bytesDe(ruta), "nuevo");
    EXPECT_EQ(prueba::archivosDe(dir.path()), QStringList{"diseno.CCC"});
}

// A read can be bounded: a larger file is refused before anything of it is
// read, and the caller hears its size.
TEST_F(Archivos, AFileLargerThanTheBoundIsRefusedUnread) {
    QTemporaryDir dir;
    const QString justo = dir.filePath("justo.CCC"), grande = dir.filePath("grande.CCC");
    ASSERT_TRUE(escribirArchivo(justo, QByteArray(1000, 'x')));
    {
        // 200 MB without writing them: reading them would take long.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
    }
    qint64 tamano = 0;
    QString motivo;
    const auto leido = leerArchivo(justo, &motivo, 1000, &tamano);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->size(), 1000);
    EXPECT_EQ(tamano, 1000);
    EXPECT_FALSE(leerArchivo(justo, &motivo, 999, &tamano).has_value());
    EXPECT_EQ(tamano, 1000);
    EXPECT_EQ(motivo, "El archivo es demasiado grande.");

    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(leerArchivo(grande, &motivo, 4 * 1024 * 1024, &tamano).has_value());
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_EQ(tamano, 200LL * 1024 * 1024);
    EXPECT_FALSE(leerArchivoAnsi(grande, &motivo, 4 * 1024 * 1024).has_value());
    EXPECT_EQ(motivo, "El archivo es demasiado grande.");
    // No bound: the whole file.
    EXPECT_EQ(leerArchivo(justo, &motivo, -1, &tamano)->size(), 1000);
    // No ordinary file: no size.
    EXPECT_FALSE(leerArchivo(dir.filePath("no-esta.CCC"), &motivo, 10, &tamano).has_value());
    EXPECT_EQ(tamano, -1);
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
