#include "platform/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plat;

namespace {
QByteArray leerBytes(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
} // namespace

TEST(Ansi, SpanishLettersRoundTripByteForByte) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("diseno.RPC");
    const QString texto = QString::fromUtf8("25 ºC\r\n90 °C\r\nacento ´ ¶\r\náéíóú ñÑ ¿¡\r\n€ “comillas” – —\r\n\r\n");
    QString error;
    ASSERT_TRUE(escribirArchivoAnsi(ruta, texto, &error)) << error.toStdString();
    const QByteArray bytes = leerBytes(ruta);
    // One byte per character, CR LF kept, the euro sign as 0x80.
    EXPECT_EQ(bytes.size(), texto.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0 + 3]), 0xBA);  // º
    EXPECT_TRUE(bytes.contains(QByteArray("\xE1\xE9\xED\xF3\xFA \xF1\xD1 \xBF\xA1", 11)));
    EXPECT_TRUE(bytes.contains('\x80'));
    const auto leido = leerArchivoAnsi(ruta, &error);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(*leido, texto);
    // And written again, the same bytes.
    ASSERT_TRUE(escribirArchivoAnsi(ruta, *leido, &error));
    EXPECT_EQ(leerBytes(ruta), bytes);
}

TEST(Ansi, EveryByteReadsAndWritesBack) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    bool ok = false;
    EXPECT_EQ(aAnsi(desdeAnsi(todos), &ok), todos);
    EXPECT_TRUE(ok);
}

TEST(Ansi, RefusesCharactersItCannotWrite) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("x.txt");
    ASSERT_TRUE(escribirArchivoAnsi(ruta, "viejo\r\n"));
    QString error;
    EXPECT_FALSE(escribirArchivoAnsi(ruta, QString::fromUtf8("Ω ohm\r\n"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(leerBytes(ruta), QByteArray("viejo\r\n"));  // the old file is whole
}

TEST(Ansi, FailedWriteLeavesNoFileAndSaysWhy) {
    QString error;
    EXPECT_FALSE(escribirArchivoAnsi("/nonexistent-folder/x.RPC", "a\r\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(leerArchivoAnsi("/nonexistent-folder/x.RPC", &error).has_value());
}

TEST(Ansi, LinesEndAtCarriageReturnOrAtLineFeedInATextWithoutOne) {
    struct Caso { const char* texto; QStringList lineas; };
    const Caso casos[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb\r\n\r\n", {"a", "b", ""}},
        {"dos\nlineas\r\nx", {"dos\nlineas", "x"}},   // a bare LF stays inside the value
        {"a\rb\r", {"a", "b"}},                       // CR alone ends a line too
        {"  blancos  \r\n", {"  blancos  "}},         // no trimming
        {"\r\n\r\n", {"", ""}},
        // Not a single CR: LF is the line end.
        {"a\nb\n", {"a", "b"}},
        {"a\nb\n\n", {"a", "b", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"solo", {"solo"}},
        // One CR is enough for the program's own rule.
        {"a\nb\nc\r", {"a\nb\nc"}},
    };
    for (const auto& c : casos) EXPECT_EQ(partirLineas(QString::fromUtf8(c.texto)), c.lineas) << c.texto;
}

// A file that begins with the UTF-8 byte-order mark is UTF-8, read without
// the mark; any other file is Windows-1252, UTF-8 or not.
TEST(Ansi, AByteOrderMarkReadsTheFileAsUtf8WithoutIt) {
    const QString texto = QString::fromUtf8("25 ºC\r\nñandú €\r\n\r\n");
    const struct {
        const char* caso;
        QByteArray bytes;
        QString leido;
    } casos[] = {
        {"UTF-8 with the mark", "\xEF\xBB\xBF" + texto.toUtf8(), texto},
        {"the mark alone", "\xEF\xBB\xBF", QString()},
        {"Windows-1252", aAnsi(texto), texto},
        {"UTF-8 without the mark", texto.toUtf8(), desdeAnsi(texto.toUtf8())},
        {"the mark not at the start", "1\r\n\xEF\xBB\xBF", QString::fromUtf8("1\r\nï»¿")},
    };
    QTemporaryDir dir;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(textoDeArchivo(c.bytes), c.leido);
        const QString ruta = dir.filePath("x.RPC");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const auto leido = leerArchivoAnsi(ruta);
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(*leido, c.leido);
    }
}
