/*
 * Converts between text and Windows-1252 bytes with a 32-entry table for the bytes 0x80 to 0x9F,
 * and splits file text into lines. It reads and writes whole files through the file layer. Reading
 * picks UTF-8 or Windows-1252 by the byte-order mark; writing refuses any text with a character
 * that has no byte.
 */
#include "platform/ansi.h"

#include "platform/archivos.h"
#include "platform/idioma.h"

namespace plat {

namespace {
// Bytes 0x80..0x9F of Windows-1252; 0 marks the five unused bytes, which
// read as the C1 control of the same value.
constexpr char16_t k1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

QByteArray aAnsi(const QString& texto, bool* ok, int* posicionMala) {
    QByteArray out;
    out.reserve(texto.size());
    bool bien = true;
    for (int i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        // These code points are their own byte in Windows-1252, so they need no table lookup.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        int byte = -1;
        // A linear search of the table; a match gives 0x80 plus the entry's index.
        for (int k = 0; k < 32; ++k)
            if (k1252[k] == c && c != 0) byte = 0x80 + k;
        if (byte < 0 && c >= 0x80 && c <= 0x9F && k1252[c - 0x80] == 0) byte = c;  // unused C1 bytes round-trip
        if (byte < 0) {
            // Only the first bad position is kept; later bad characters still become question
            // marks.
            if (bien && posicionMala) *posicionMala = i;
            bien = false;
            out.append('?');
        } else {
            out.append(char(byte));
        }
    }
    if (ok) *ok = bien;
    return out;
}

QString desdeAnsi(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // Other bytes, the unused C1 bytes included, become the code point of the same value.
        if (b >= 0x80 && b <= 0x9F && k1252[b - 0x80] != 0) out.append(QChar(k1252[b - 0x80]));
        else out.append(QChar(char16_t(b)));
    }
    return out;
}

QStringList partirLineas(const QString& texto) {
    // The program writes CR LF, and a bare LF inside a line is part of its
    // value; a text without any CR was saved with LF line ends.
    const QChar fin = texto.contains(u'\r') ? QChar(u'\r') : QChar(u'\n');
    QStringList lineas;
    qsizetype desde = 0;
    // Example: "a\r\nb\r\n" gives "a" and "b", because after the last CR LF desde equals the size
    // and the loop ends. An empty text gives no lines.
    while (desde < texto.size()) {
        const qsizetype hasta = texto.indexOf(fin, desde);
        if (hasta < 0) {
            lineas << texto.mid(desde);
            break;
        }
        lineas << texto.mid(desde, hasta - desde);
        desde = hasta + 1;
        if (fin == u'\r' && desde < texto.size() && texto[desde] == u'\n') ++desde;
    }
    return lineas;
}

QString textoDeArchivo(const QByteArray& bytes) {
    static const QByteArray marca("\xEF\xBB\xBF");
    if (bytes.startsWith(marca)) return QString::fromUtf8(bytes.constData() + marca.size(), bytes.size() - marca.size());
    return desdeAnsi(bytes);
}

std::optional<QString> leerArchivoAnsi(const QString& ruta, QString* error, qint64 tope, qint64* tamano) {
    const auto datos = leerArchivo(ruta, error, tope, tamano);
    if (!datos) return std::nullopt;
    return textoDeArchivo(*datos);
}

bool escribirArchivoAnsi(const QString& ruta, const QString& texto, QString* error) {
    bool ok = true;
    int mala = -1;
    const QByteArray bytes = aAnsi(texto, &ok, &mala);
    // Nothing is written when any character fails, and the message quotes the first such
    // character, found through mala.
    if (!ok) {
        if (error)
            *error = L("El carácter «%1» no se puede guardar en este archivo (Windows-1252).",
                       "The character \"%1\" cannot be written in this file (Windows-1252).")
                         .arg(texto.mid(mala, 1));
        return false;
    }
    return escribirArchivo(ruta, bytes, error);
}

} // namespace plat
