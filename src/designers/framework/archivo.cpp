#include "designers/framework/archivo.h"

#include "platform/ansi.h"

namespace disenos {

QString datosArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor) {
    QString s;
    for (const auto& l : lineas) {
        QString v = l.tipo == LineaArchivo::Tipo::Omitida && l.control < 0 ? l.escrito : valor(l.control);
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s += plat::lineaCRLF(v);
    }
    return s;
}

QString textoArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor) {
    return plat::lineaCRLF(datosArchivo(lineas, valor));
}

int lineasDeValores(const QString& texto) {
    const QStringList lineas = plat::partirLineas(texto);
    int n = int(lineas.size());
    if (n > 0 && lineas.back().isEmpty()) --n;
    return n;
}

QStringList extensionesDeFiltro(const QString& filtro) {
    QStringList r;
    const QStringList partes = filtro.split(u'|');
    // Description, pattern, description, pattern ...
    for (qsizetype i = 1; i < partes.size(); i += 2) {
        for (const QString& patron : partes[i].split(u';')) {
            const qsizetype punto = patron.lastIndexOf(u'.');
            if (punto < 0) continue;
            const QString ext = patron.mid(punto + 1).trimmed();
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
    r.lineasEnArchivo = lineasDeValores(texto);
    plat::LectorLineas lector(texto);
    QString linea;
    while (r.valores.size() < lineas && lector.leer(linea)) r.valores << linea;
    r.estado = r.valores.size() == lineas ? LecturaArchivo::Estado::Completa : LecturaArchivo::Estado::Incompleta;
    return r;
}

LecturaArchivo leerArchivo(const QString& ruta, int lineas) {
    QString motivo;
    const auto texto = plat::leerArchivoAnsi(ruta, &motivo);
    if (!texto) {
        LecturaArchivo r;
        r.motivo = motivo;
        return r;
    }
    return leerDatos(*texto, lineas);
}

} // namespace disenos
