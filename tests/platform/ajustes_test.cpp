// The per-user settings store: values come back as they were written, a
// file kept by an earlier version reads the same, and a store that cannot
// be written keeps its old values byte for byte.
#include "platform/aplicacion.h"
#include "platform/idioma.h"
#include "support/disco.h"
#include "support/prueba.h"

#include <QDir>
#include <QFile>
#include <cerrno>

using namespace plat;

namespace {

// Every test in this file reads and writes the settings of this one application name.
const QString kApp = QStringLiteral("Velmora");

QByteArray bytesDe(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be opened yields a marker rather than an empty array, so it never
    // compares equal to an empty file.
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

class Ajustes : public prueba::ConGuion {};

} // namespace

TEST_F(Ajustes, ValuesComeBackAsWritten) {
    const QString valores[] = {
        "0", "", ".", ",", "c:\\ewb50\\Wewb32", " blancos al borde ", "a;b", "x=y", "\"citado\"", "@arroba",
        QString::fromUtf8("año ñandú €"), "dos\nlineas", QString("tab\there\x01" "7"),
    };
    // Each value gets its own key, k0, k1 and so on; k0 holds "0", which is read back after the
    // later section write.
    int n = 0;
    for (const QString& v : valores) {
        const QString clave = QStringLiteral("k%1").arg(n++);
        ASSERT_TRUE(SaveSetting(kApp, "Predeterminados", clave, v));
        EXPECT_EQ(GetSetting(kApp, "Predeterminados", clave, "<none>"), v) << v.toStdString();
    }
    // Earlier keys and other sections survive later writes.
    ASSERT_TRUE(SaveSetting(kApp, "international", "sDecimal", "."));
    EXPECT_EQ(GetSetting(kApp, "Predeterminados", "k0"), "0");
    EXPECT_EQ(GetSetting(kApp, "international", "sDecimal"), ".");
    // A missing key, or a missing section, both return the caller's default.
    EXPECT_EQ(GetSetting(kApp, "international", "falta", "def"), "def");
    EXPECT_EQ(GetSetting(kApp, "falta", "sDecimal", "def"), "def");
}

TEST_F(Ajustes, AFileOfAnEarlierVersionReadsTheSame) {
    const QString ruta = ArchivoAjustes(kApp);
    // The folder may not exist yet in a fresh run, so it is created before the file is written by
    // hand.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).absolutePath()));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file doubles its backslashes, quotes a value with blanks at its ends, and has a
    // semicolon comment line and a blank line.
    f.write("[Predeterminados]\nEwb32=c:\\\\ewb50\\\\Wewb32\nPantalla=1\nfCastIng=0\nnombre=\" con blancos \"\n"
            "; a comment\n\n[international]\nsDecimal=.\n");
    f.close();
    EXPECT_EQ(GetSetting(kApp, "Predeterminados", "Ewb32"), "c:\\ewb50\\Wewb32");
    EXPECT_EQ(GetSetting(kApp, "Predeterminados", "fCastIng"), "0");
    EXPECT_EQ(GetSetting(kApp, "Predeterminados", "nombre"), " con blancos ");
    EXPECT_EQ(GetSetting(kApp, "international", "sDecimal"), ".");
}

TEST_F(Ajustes, AStoreThatCannotBeWrittenKeepsItsValues) {
    ASSERT_TRUE(SaveSetting(kApp, "Predeterminados", "fCastIng", "0"));
    const QString ruta = ArchivoAjustes(kApp);
    const QByteArray antes = bytesDe(ruta);
    {
        // The injected failure lasts only to the closing brace, so the reads after it see the real
        // store.
        prueba::FallaInyectada falla(EtapaEscritura::Volcar, ENOSPC);
        QString motivo;
        EXPECT_FALSE(SaveSetting(kApp, "Predeterminados", "fCastIng", "1", &motivo));
        EXPECT_EQ(motivo, "No queda espacio libre en el disco.");
    }
    EXPECT_EQ(bytesDe(ruta), antes);
    EXPECT_EQ(GetSetting(kApp, "Predeterminados", "fCastIng"), "0");
}

TEST_F(Ajustes, AFullDiskKeepsTheStoredValues) {
    prueba::DiscoPequeno disco;
    if (!disco.montado()) GTEST_SKIP() << disco.motivo().toStdString();
    // The previous value is kept so that the redirect to the small disk can be undone.
    const QByteArray previo = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", disco.carpeta().toLocal8Bit());
    ASSERT_TRUE(ArchivoAjustes(kApp).startsWith(disco.carpeta()));
    ASSERT_TRUE(SaveSetting(kApp, "Predeterminados", "fCastIng", "0"));
    const QByteArray antes = bytesDe(ArchivoAjustes(kApp));
    disco.llenar();
    QString motivo;
    // The value is much larger than the stored file, so the write needs space the filled disk does
    // not have.
    const bool ok = SaveSetting(kApp, "Predeterminados", "Ewb32", QString(4000, u'x'), &motivo);
    const QByteArray despues = bytesDe(ArchivoAjustes(kApp));
    const QString valor = GetSetting(kApp, "Predeterminados", "fCastIng");
    // Every read is taken while the variable still points at the small disk, and the variable is
    // restored before any expectation is checked.
    qputenv("XDG_CONFIG_HOME", previo);
    EXPECT_FALSE(ok);
    EXPECT_EQ(motivo, "No queda espacio libre en el disco.");
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(valor, "0");
}
