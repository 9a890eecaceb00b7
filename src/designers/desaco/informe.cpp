#include "designers/desaco/informe.h"

#include "designers/desaco/calculos.h"
#include "designers/framework/hoja.h"
#include "designers/framework/textos_hoja.h"

namespace desaco {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QString espanol(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(U("Elaboración de Informe Desacoplado"))
        .alumno(d.fecha, d.hora)
        .titulo(U("Emisor Común Realimentado p/ corriente, polarizado p/ Base Totalmente Desacoplado"))
        .vacia()
        .seccion(U("Ejercicio N° 1 "))
        .titulo(U("Realice un diseño con datos predeterminados: "))
        .seccion(U("Ejercicio N° 2 "))
        .titulo(U("Realice un diseño con los siguientes datos : "))
        .dato(U("%/\\Qic =  1 "))
        .dato(U("T (ºC) =  90 °"))
        .dato(U("/\\Vbe = 3 mV"))
        .seccion(U("Ejercicio N° 3 "))
        .dato(U("Rlw  =  2 kohm"))
        .dato(U("S = 1"))
        .dato(U("Vg =  200"))
        .dato(U("Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."))
        .seccion(U("Ejercicio N° 4 "))
        .dato(U("Rlw (Kohm) =  1 kohm"))
        .dato(U(" S = 1"))
        .dato(U("Vg = 350"))
        .datos(disenos::hoja::kCierre)
        .seccion(QString())
        .seccion(U("Resultados de diseño Desacoplado: "))
        .dato(U("Corriente Qic obtenida (calibrando Rb1)= ") + d.label24);
    if (FilasDeCorrienteEnInforme(d.corrienteObtenida, d.text8))
        emisorcomun::avisoCorriente(
            h, U("Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... "));
    emisorcomun::valoresInforme(h, d);
    h.dato(d.statu25).dato(U("ERL = ") + d.er);
    emisorcomun::cuestionario(h, "A que parámetros influye elevar ERes ..?", emisorcomun::kVentajasDesacoplado);
    return h.texto();
}

} // namespace

QString Informe(const DatosInforme& d) {
    if (!d.ingles) return espanol(d);
    return emisorcomun::InformeInglesDesacoplado(
        d, U("  Common Emitter, Feedback for Current, polarized for Emitter, Bypass"), false);
}

} // namespace desaco
