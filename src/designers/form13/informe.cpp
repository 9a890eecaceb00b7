#include "designers/form13/informe.h"

namespace form13 {

QString informe(const QString& fecha, const QString& hora, bool ingles) {
    const QString k8(8, QLatin1Char(' ')), k16(16, QLatin1Char(' ')), kTab(QLatin1Char('\t'));
    QString r;
    auto linea = [&r](const QString& sangria, const QString& texto) { r += sangria + texto + QStringLiteral("\r\n"); };
    auto u = [](const char8_t* s) { return QString::fromUtf8(reinterpret_cast<const char*>(s)); };
    if (ingles) {
        linea(k16, u(u8"Report Design"));
        linea(QString(), u(u8""));
        linea(k8, u(u8"Student: "));
        linea(k8, u(u8"Course: "));
        linea(k8, u(u8"Date: ") + fecha);
        linea(k8, u(u8"Time: ") + hora);
        linea(QString(), u(u8""));
        linea(k16, u(u8"Design :   Long Tail Pair, Compound "));
        linea(QString(), u(u8""));
        linea(k8, u(u8"Exercise N° 1 "));
        linea(k16, u(u8"Begin a design assigning different values of feeding source (Es) : "));
        linea(k16, u(u8"Then it describes and explain the obtained results."));
        linea(k8, u(u8"Exercise N° 2"));
        linea(k16, u(u8"Make a design with the following data: "));
        linea(kTab, u(u8"T (ºC) = 90 °"));
        linea(kTab, u(u8"Rlw = 5 kohm"));
        linea(kTab, u(u8"S = 1"));
        linea(kTab, u(u8"Vg = 1400"));
        linea(k8, u(u8"Exercise N° 3"));
        linea(kTab, u(u8"T (ºC) = 190 °"));
        linea(kTab, u(u8"Rlw = 5 kohm"));
        linea(kTab, u(u8"S = 1"));
        linea(kTab, u(u8"Vg = 1400"));
        linea(kTab, u(u8" Copies and Hit each one of the results obtained in a file..."));
        linea(k8, u(u8"Exercise N° 4"));
        linea(kTab, u(u8"T (ºC) = 90 °"));
        linea(kTab, u(u8"Rlw (Kohm) = 10 kohm"));
        linea(kTab, u(u8"S = 1"));
        linea(kTab, u(u8"Eopp = 13 Vpp"));
        linea(kTab, u(u8"Vg = 41000"));
        linea(k8, u(u8"Exercise N° 5"));
        linea(kTab, u(u8"T (ºC) = 190 °"));
        linea(kTab, u(u8"Rlw (Kohm) = 1 kohm"));
        linea(kTab, u(u8"S = 1"));
        linea(kTab, u(u8"Vg = 41000"));
        linea(kTab, u(u8"Eopp = 13 Vpp"));
        linea(kTab, u(u8" Arrives at the end of the exercises assigning predetermined values and normalized."));
        linea(kTab, u(u8"Remembers to save the results obtained for each design in a file"));
        linea(kTab, u(u8"with the Editor of Texts"));
        linea(QString(), u(u8""));
        return r;
    }
    linea(k16, u(u8"Elaboración de Informe : Diferencial Compuesto"));
    linea(QString(), u(u8""));
    linea(k8, u(u8"Alumno: "));
    linea(k8, u(u8"Curso: "));
    linea(k8, u(u8"Fecha: ") + fecha);
    linea(k8, u(u8"Hora: ") + hora);
    linea(QString(), u(u8""));
    linea(k8, u(u8"Ejercicio N° 1 "));
    linea(k16, u(u8"Realice un diseño con datos predeterminados: "));
    linea(k8, u(u8"Ejercicio N° 2 "));
    linea(k16, u(u8"Realice un diseño con los siguientes datos : "));
    linea(kTab, u(u8"T (ºC) = 90 °"));
    linea(kTab, u(u8"Rlw = 5 kohm"));
    linea(kTab, u(u8"Vg = 1400"));
    linea(k8, u(u8"Ejercicio N° 3 "));
    linea(kTab, u(u8"Rlw  =  5 kohm"));
    linea(kTab, u(u8"T (ºC) = 190 °"));
    linea(kTab, u(u8"Vg = 1400"));
    linea(kTab, u(u8"Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."));
    linea(k8, u(u8"Ejercicio N° 4 "));
    linea(kTab, u(u8"Rlw (Kohm) =  1 kohm"));
    linea(kTab, u(u8"T (ºC) = 90 °"));
    linea(kTab, u(u8"Vg = 41000"));
    linea(k8, u(u8"Ejercicio N° 5 "));
    linea(kTab, u(u8"T (ºC) = 190 °"));
    linea(kTab, u(u8"Rlw (Kohm) =  1 kohm"));
    linea(kTab, u(u8"Vg = 41000"));
    linea(kTab, u(u8"Eopp = 13 Vpp"));
    linea(kTab, u(u8"Llegue al final de los ejercicios asignando valores predeterminados y normalizados."));
    linea(kTab, u(u8"Recuerde salvar los resultados obtenidos para cada diseño en un archivo"));
    linea(kTab, u(u8"con el Editor de Textos"));
    linea(QString(), u(u8""));
    return r;
}

} // namespace form13
