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
