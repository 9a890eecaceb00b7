/*
 * Writes a design's values as CR LF lines in the order of a table of lines and reads them back in
 * the same order. datosArchivo takes each line's text from the caller's valor function by control
 * id, or the fixed text of an Omitida line that names no control, and textoArchivo adds the
 * closing CR LF. Reading goes leerArchivo, then leerDatos, then lineasDeDiseno, which strips an
 * editor's padding, then lineasDeValores, which counts the value lines. ajeno then weighs that
 * count and the path's extension against the designer's own.
 */
#include "designers/framework/archivo.h"

#include "platform/ansi.h"

#include <algorithm>

namespace disenos {

QString datosArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor) {
    QString s;
    for (const auto& l : lineas) {
        // Only an Omitida line without a control writes its `escrito`; an Omitida line that names
        // a control still asks valor for its text.
        QString v = l.tipo == LineaArchivo::Tipo::Omitida && l.control < 0 ? l.escrito : valor(l.control);
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s += plat::lineaCRLF(v);
    }
    return s;
}

QString textoArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor) {
    return plat::lineaCRLF(datosArchivo(lineas, valor));
}

namespace {

bool blanco(QChar c) { return c == u' ' || c == u'\t'; }

bool enBlanco(const QString& linea) {
    for (const QChar c : linea)
        if (!blanco(c)) return false;
    return true;
}

qsizetype blancosAlFinal(const QString& linea) {
    qsizetype n = 0;
    while (n < linea.size() && blanco(linea[linea.size() - 1 - n])) ++n;
    return n;
}

} // namespace

QStringList lineasDeDiseno(const QString& texto) {
    QStringList lineas = plat::partirLineas(texto);
    bool relleno = false;  // a line of blanks alone
    // -1 until the first line that is not empty is seen, so that line's count starts the minimum.
    qsizetype comunes = -1;  // the blanks every line that is not empty ends with
    for (const QString& l : lineas) {
        if (l.isEmpty()) continue;
        relleno = relleno || enBlanco(l);
        const qsizetype n = blancosAlFinal(l);
        comunes = comunes < 0 ? n : std::min(comunes, n);
    }
    // Worked case: "a  ", "   ", "b   " gives relleno true and comunes = min(2, 3, 3) = 2, so the
    // lines become "a", " ", "b ". Without a line of blanks alone nothing is chopped, however many
    // blanks the lines share.
    if (relleno && comunes > 0)
        for (QString& l : lineas)
            if (!l.isEmpty()) l.chop(comunes);
    return lineas;
}

int lineasDeValores(const QStringList& lineas, int propias) {
    int n = int(lineas.size());
    // The writer's closing line is dropped even when that leaves fewer than `propias`; further
    // blank lines go only while the count is above `propias`. With propias 3, the lines "1", "2",
    // "", "", "" give 5, then 4, then 3.
    if (n > 0 && enBlanco(lineas[n - 1])) --n;
    while (n > propias && enBlanco(lineas[n - 1])) --n;
    return n;
}

int lineasDeValores(const QString& texto, int propias) { return lineasDeValores(lineasDeDiseno(texto), propias); }

QStringList extensionesDeFiltro(const QString& filtro) {
    QStringList r;
    const QStringList partes = filtro.split(u'|');
    // Description, pattern, description, pattern ...
    for (qsizetype i = 1; i < partes.size(); i += 2) {
        for (const QString& patron : partes[i].split(u';')) {
            const qsizetype punto = patron.lastIndexOf(u'.');
            if (punto < 0) continue;
            const QString ext = patron.mid(punto + 1).trimmed();
            // A pattern such as "*.*" gives "*", and patterns with wildcards are skipped.
            if (ext.isEmpty() || ext.contains(u'*') || ext.contains(u'?')) continue;
            if (!r.contains(ext, Qt::CaseInsensitive)) r << ext;
        }
    }
    return r;
}

Ajeno ajeno(int lineasEnArchivo, int lineasPropias, const QString& ruta, const QStringList& extensiones) {
    if (lineasEnArchivo != lineasPropias) return Ajeno::Lineas;
    if (extensiones.isEmpty()) return Ajeno::No;
    // The extension of the file's own name (a dot in a folder's name is
    // not one).
    const QString nombre = ruta.section(u'/', -1).section(u'\\', -1);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    const QString ext = punto < 0 ? QString() : nombre.mid(punto + 1);
    return extensiones.contains(ext, Qt::CaseInsensitive) ? Ajeno::No : Ajeno::Extension;
}

LecturaArchivo leerDatos(const QString& texto, int lineas) {
    LecturaArchivo r;
    const QStringList l = lineasDeDiseno(texto);
    // The value lines are counted from all of the file's lines, before the table's count cuts
    // them, so a longer file still shows its true count to ajeno.
    r.lineasEnArchivo = lineasDeValores(l, lineas);
    r.valores = l.mid(0, lineas);
    r.estado = r.valores.size() == lineas ? LecturaArchivo::Estado::Completa : LecturaArchivo::Estado::Incompleta;
    return r;
}

LecturaArchivo leerArchivo(const QString& ruta, int lineas) {
    QString motivo;
    qint64 tamano = -1;
    const auto texto = plat::leerArchivoAnsi(ruta, &motivo, kTopeArchivoDiseno, &tamano);
    if (!texto) {
        LecturaArchivo r;
        r.motivo = motivo;
        r.tamano = tamano;
        // Only a file above the cap is Grande; any other failure keeps the default NoAbierta with
        // the reader's `motivo`. The size is passed on in both cases.
        if (tamano > kTopeArchivoDiseno) r.estado = LecturaArchivo::Estado::Grande;
        return r;
    }
    LecturaArchivo r = leerDatos(*texto, lineas);
    r.tamano = tamano;
    return r;
}

} // namespace disenos
