/*
 * Builds the report sheet of the partially bypassed designer. datosInforme gathers the window's
 * boxes through emisorcomun::leerCajas, the language, date, time and the stored obtained current;
 * Informe then either assembles the Spanish sheet here on a Hoja or hands the same data to the
 * shared English bypassed-sheet builder.
 */
#include "designers/parcdesac/informe.h"

#include "designers/framework/hoja.h"
#include "designers/framework/texto.h"
#include "platform/idioma.h"

namespace parcdesac {

namespace {

using disenos::piezas::u;

QString espanol(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(u("Elaboración de Informe Parcialmente Desacoplado")).alumno(d.fecha, d.hora);
    // The current warning goes right under the heading, and only when FilasDeCorrienteEnInforme
    // finds it due from the obtained current and the Text8 value.
    if (FilasDeCorrienteEnInforme(d.corrienteObtenida, d.text8))
        emisorcomun::avisoCorriente(
            h, u("Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... "));
    h.seccion(u("Ejercicio N° 1 "))
        .titulo(u("Realice un ejercicio con valores predeterminados: "))
        .titulo(u("Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameteri... "));
    // The exercises in English, with this sheet's spelling.
    emisorcomun::ejerciciosIngleses(h, "Exerciie N° ", "Make a deiign with the following data : ");
    emisorcomun::valoresInforme(h, d);
    h.dato(d.statu25).dato(u("ERL = ") + d.er);
    emisorcomun::cuestionario(h, "A que parámetros influye elevar Res sin desacoplar..?",
                              {"Cuales son las ventajas  y desventajas de utilizar circuitos parcialmente desacoplados ..?",
                               "Aconsejo continuar con el diseño de Inversor de Fase"});
    return h.texto();
}

} // namespace

DatosInforme datosInforme(const Superficie& s, const Valores& v, const QString& fecha, const QString& hora) {
    DatosInforme d;
    // The language is fixed when the data are gathered, so Informe follows the language of that
    // moment.
    d.ingles = plat::IdiomaIngles;
    d.fecha = fecha;
    d.hora = hora;
    emisorcomun::leerCajas(d, s);
    // Taken from the working values rather than a box, so it is empty until a preset step or
    // restore sets it.
    d.corrienteObtenida = v.CorrienteObtenida;
    return d;
}

QString Informe(const DatosInforme& d) {
    if (!d.ingles) return espanol(d);
    return emisorcomun::InformeInglesDesacoplado(d, "  Common Emitter, Feedback for Current, polarized for Base, Bypass",
                                                 true);
}

} // namespace parcdesac
