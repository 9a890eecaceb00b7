/*
 * Supplies the program's title, its data folder, case-insensitive file lookup, a per-user INI
 * settings store and the way the program ends. Settings are never kept in memory: each GetSetting
 * or SaveSetting call has leerAjustes read and parse the whole file into sections of key/value
 * maps, with leerValor undoing the file's quoting. SaveSetting changes one value, and textoAjustes
 * turns the map back into text using escribirValor before writing it through escribirArchivo. End
 * runs the ending installed by ponerFinPrograma when there is one.
 */
#include "platform/aplicacion.h"

#include "platform/archivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QUrl>

namespace plat {

QString TituloPrograma() { return QStringLiteral("Velmora"); }

// The folder is chosen in this order: VELMORA_DATA when it is not empty, share/velmora beside the
// executable when it holds an Archivos entry, the build-time VELMORA_DATA_DIR, and last the
// executable's own folder.
QString CarpetaPrograma() {
    const QByteArray env = qgetenv("VELMORA_DATA");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // Installed next to the executable as share/velmora, else the source tree's data.
    const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velmora");
    if (QFileInfo::exists(junto + QStringLiteral("/Archivos"))) return QDir::cleanPath(junto);
#ifdef VELMORA_DATA_DIR
    return QStringLiteral(VELMORA_DATA_DIR);
#else
    return QCoreApplication::applicationDirPath();
#endif
}

// An exact name wins first; otherwise the first listed file equal to it ignoring case, so
// "guia.TXT" finds "Guia.txt". With no match the joined path comes back even though nothing exists
// there.
QString BuscarSinMayusculas(const QString& carpeta, const QString& nombre) {
    QDir dir(carpeta);
    if (dir.exists(nombre)) return dir.filePath(nombre);
    const QStringList entradas = dir.entryList(QDir::Files);
    for (const QString& e : entradas)
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return dir.filePath(nombre);
}

// ---- per-user settings ----
//
// One INI file per program, in the user's configuration folder, as the
// toolkit's own settings class keeps it (sections in brackets, "key=value",
// UTF-8), so that the file of an earlier version reads the same. It is
// written whole through the platform's file layer: a failed write leaves the
// stored values as they were.

namespace {

using Seccion = QMap<QString, QString>;
using Ajustes = QMap<QString, Seccion>;

int valorHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
bool esHex(QChar c) { return valorHex(c) >= 0; }

// A value as the file holds it: quotes keep blanks and signs, backslash
// escapes as in C, ";" outside quotes starts a comment, "@@" stands for "@".
QString leerValor(QStringView v) {
    QString out;
    bool citado = false;
    // Trailing blanks are trimmed only past this mark, the end of the last quoted or escaped
    // character: `"ab "  ;x` reads as "ab " with its quoted blank, while `ab  ;x` is cut at ';'
    // and reads as "ab".
    qsizetype finCitado = 0;  // what the quotes protect from the trimming of the end
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == u'"') {
            citado = !citado;
            finCitado = out.size();
            continue;
        }
        if (!citado && c == u';') break;
        if (c == u'\\' && i + 1 < v.size()) {
            const QChar e = v[++i];
            switch (e.unicode()) {
            case 'a': out += QChar(7); break;
            case 'b': out += QChar(8); break;
            case 'f': out += QChar(12); break;
            case 'n': out += QChar(10); break;
            case 'r': out += QChar(13); break;
            case 't': out += QChar(9); break;
            case 'v': out += QChar(11); break;
            case 'x': {
                uint codigo = 0;
                while (i + 1 < v.size() && esHex(v[i + 1])) codigo = codigo * 16 + uint(valorHex(v[++i]));
                out += QChar(char16_t(codigo));
                break;
            }
            default:
                // At most three octal digits are taken: "\101" is 'A', and in "\1019" the 9 stays
                // a plain character.
                if (e >= u'0' && e <= u'7') {
                    uint codigo = uint(e.unicode() - '0');
                    for (int k = 0; k < 2 && i + 1 < v.size() && v[i + 1] >= u'0' && v[i + 1] <= u'7'; ++k)
                        codigo = codigo * 8 + uint(v[++i].unicode() - '0');
                    out += QChar(char16_t(codigo));
                } else {
                    out += e;
                }
            }
            finCitado = out.size();
            continue;
        }
        out += c;
        if (citado) finCitado = out.size();
    }
    while (out.size() > finCitado && out.back().isSpace()) out.chop(1);
    // The writer doubles a leading '@', so "@@x" in the file reads back as "@x"; a single leading
    // '@' is kept.
    if (out.startsWith(QStringLiteral("@@"))) out.remove(0, 1);
    return out;
}

QString escribirValor(const QString& valor) {
    const QString v = valor.startsWith(u'@') ? u'@' + valor : valor;
    // Quotes are needed when a blank starts or ends the value, since the reader would trim it, or
    // when ';', ',' or '=' appears.
    bool comillas = !v.isEmpty() && (v.front() == u' ' || v.back() == u' ');
    QString out;
    bool hexAntes = false;
    for (const QChar c : v) {
        if (c == u';' || c == u',' || c == u'=') comillas = true;
        const char16_t u = c.unicode();
        // A \x escape has no fixed length, so a hex digit right after one is escaped too: 0x01
        // then 'a' becomes "\x1\x61", not "\x1a", which would read back as one character.
        if (hexAntes && esHex(c)) {
            out += QStringLiteral("\\x%1").arg(uint(u), 0, 16);
            continue;
        }
        hexAntes = false;
        switch (u) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (u < 0x20) {
                out += QStringLiteral("\\x%1").arg(uint(u), 0, 16);
                hexAntes = true;
            } else {
                out += c;
            }
        }
    }
    return comillas ? u'"' + out + u'"' : out;
}

Ajustes leerAjustes(const QString& aplicacion) {
    Ajustes a;
    const auto datos = leerArchivo(ArchivoAjustes(aplicacion));
    if (!datos) return a;  // missing or unreadable: no settings
    QString seccion;
    // Each line is trimmed, so CRLF files read the same; lines starting with ';' or '#' are
    // comments.
    for (QString linea : QString::fromUtf8(*datos).split(u'\n')) {
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(u';') || linea.startsWith(u'#')) continue;
        if (linea.startsWith(u'[')) {
            const qsizetype fin = linea.indexOf(u']');
            // "[General]" has ']' at 8 and gives "General"; with no ']' the rest of the line is
            // the name. Keys before any header go into the section with the empty name.
            seccion = linea.mid(1, fin < 0 ? -1 : fin - 1).trimmed();
            continue;
        }
        const qsizetype igual = linea.indexOf(u'=');
        // A line with no '=' or starting with it is skipped; keys are percent-decoded, so "a%20b"
        // reads as "a b".
        if (igual <= 0) continue;
        const QString clave = QUrl::fromPercentEncoding(linea.left(igual).trimmed().toUtf8());
        a[seccion][clave] = leerValor(QStringView(linea).mid(igual + 1).trimmed());
    }
    return a;
}

QByteArray textoAjustes(const Ajustes& a) {
    QString s;
    // Sections and keys come out in the map's sorted order, with a blank line between sections.
    for (auto sec = a.cbegin(); sec != a.cend(); ++sec) {
        if (!s.isEmpty()) s += u'\n';
        s += u'[' + sec.key() + QStringLiteral("]\n");
        for (auto k = sec->cbegin(); k != sec->cend(); ++k) s += k.key() + u'=' + escribirValor(*k) + u'\n';
    }
    return s.toUtf8();
}

} // namespace

QString ArchivoAjustes(const QString& aplicacion) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + aplicacion + u'/' +
           aplicacion + QStringLiteral(".ini");
}

QString GetSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                   const QString& predeterminado) {
    // A missing file, section or key gives predeterminado.
    const Ajustes a = leerAjustes(aplicacion);
    const auto sec = a.constFind(seccion);
    if (sec == a.cend()) return predeterminado;
    const auto k = sec->constFind(clave);
    return k == sec->cend() ? predeterminado : *k;
}

bool SaveSetting(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor,
                 QString* motivo) {
    // Read, change one value, write all: every other section and key goes back as it was read.
    Ajustes a = leerAjustes(aplicacion);
    a[seccion][clave] = valor;
    const QString ruta = ArchivoAjustes(aplicacion);
    // A folder that cannot be made shows as the write's own failure.
    (void)QDir().mkpath(QFileInfo(ruta).absolutePath());
    return escribirArchivo(ruta, textoAjustes(a), motivo);
}

} // namespace plat

#include <QApplication>
#include <QWidget>

namespace plat {
namespace {
std::function<void()>& finPrograma() {
    static std::function<void()> f;
    return f;
}
} // namespace

void End() {
    // An installed ending replaces the default entirely: no window is hidden and the event loop is
    // not told to exit.
    if (finPrograma()) {
        finPrograma()();
        return;
    }
    // Every top-level window is hidden, then the event loop is told to return 0 once control goes
    // back to it.
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas) w->hide();
    QCoreApplication::exit(0);
}

std::function<void()> ponerFinPrograma(std::function<void()> f) {
    // The previous ending is returned so a test can put it back; an empty function restores the
    // default ending.
    auto previo = std::move(finPrograma());
    finPrograma() = std::move(f);
    return previo;
}
} // namespace plat
