/*
 * Builds the Form2 exercise and result sheet as text. Informe works out the circuit variant from
 * two flags with VarianteDe. For English it hands the shared common-emitter builder a per-variant
 * description from hojaInglesa. Otherwise it writes the Spanish sheet line by line through the
 * thin Hoja wrapper. The Spanish sheet writes a heading and four exercises for three of the
 * variants, then that variant's results, then the shared value block and a closing question for
 * all four.
 */
#include "designers/form2/informe.h"

#include "designers/framework/textos_hoja.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace form2 {

namespace {

// The sheet's lines from the program's UTF-8 texts.
class Hoja : public disenos::Hoja {
public:
    using disenos::Hoja::Hoja;
    // l8 writes a section line, l16 a title line and tab a data line. The two-argument tab joins a
    // UTF-8 label with a value that is already formatted.
    void l8(const char* s) { seccion(QString::fromUtf8(s)); }
    void l16(const char* s) { titulo(QString::fromUtf8(s)); }
    void tab(const char* s) { dato(QString::fromUtf8(s)); }
    void tab(const char* etiqueta, const QString& valor) { dato(QString::fromUtf8(etiqueta) + valor); }
};

// The shared current warning is added only when the shared check says the obtained-current rows
// belong on the sheet. Each caller passes its own third line.
void comprobacionCorriente(Hoja& h, const DatosInforme& d, const char* terceraLinea) {
    if (emisorcomun::FilasDeCorrienteEnInforme(d.corrienteObtenida, d.text8))
        emisorcomun::avisoCorriente(h, QString::fromUtf8(terceraLinea));
}

QString hojaEspanola(const DatosInforme& d) {
    Hoja h;
    const VarianteInforme v = VarianteDe(d.image2, d.text21Visible);
    // The unbypassed emitter-biased variant gets no heading and no exercises. Its results case
    // below writes nothing either, so its sheet starts straight at the shared value block.
    if (v != VarianteInforme::EmisorSinDesacoplar) {
        h.l16(v == VarianteInforme::BaseDesacoplado ? "Elaboración de Informe Desacoplado" : "Elaboración de Informe");
        h.alumno(d.fecha, d.hora);
        switch (v) {
        case VarianteInforme::EmisorDesacoplado:
            h.l16("Emisor Común Realimentado p/ corriente, polarizado p/ Emisor, totalmente desacoplado");
            break;
        case VarianteInforme::BaseSinDesacoplar:
            h.l16("Emisor Común Realimentado p/ corriente, polarizado p/ Base");
            break;
        // Only BaseDesacoplado reaches this default, because EmisorSinDesacoplar never enters this
        // block.
        default:
            h.l16("Emisor Común Realimentado p/ corriente, polarizado p/ Base Totalmente Desacoplado");
            break;
        }
        h.vacia();
        h.l8("Ejercicio N° 1 ");
        h.l16("Realice un diseño con datos predeterminados: ");
        if (v == VarianteInforme::EmisorDesacoplado)
            h.l16("Luego Comience otro cambiando valores de fuente de alimentación ó  valores de Res y observe "
                  "resultados ... ");
        else if (v == VarianteInforme::BaseSinDesacoplar)
            h.l16("Luego varíe Rb1 hasta obtener la corriente Qic según Parámetros circuitales... ");
        h.l8("Ejercicio N° 2 ");
        h.l16("Realice un diseño con los siguientes datos : ");
        h.tab("%/\\Qic =  1 ");
        h.tab("T (ºC) =  90 °");
        h.tab("/\\Vbe = 3 mV");
        h.l8("Ejercicio N° 3 ");
        h.tab("Rlw  =  2 kohm");
        h.tab("S = 1");
        // Exercise 3's Vg: 300 for emitter bias with bypass, 2 for base bias without bypass, 200
        // for base bias with bypass.
        h.tab(v == VarianteInforme::EmisorDesacoplado   ? "Vg = 300"
              : v == VarianteInforme::BaseSinDesacoplar ? "Vg =  2"
                                                        : "Vg =  200");
        h.tab("Copie y Pegue cada uno de los resultados obtenidos en un archivo ...");
        h.l8("Ejercicio N° 4 ");
        h.tab(v == VarianteInforme::EmisorDesacoplado ? "Rlw (Kohm) =  2 kohm" : "Rlw (Kohm) =  1 kohm");
        h.tab(" S = 1");
        h.tab(v == VarianteInforme::EmisorDesacoplado   ? "Vg = 20"
              : v == VarianteInforme::BaseSinDesacoplar ? "Vg = 10"
                                                        : "Vg = 350");
        h.datos(disenos::hoja::kCierre);
        h.l8("");
    }

    // Both base-biased variants give the Qic label and then the current check. The emitter-biased
    // bypassed one copies the negative supply box's text as it is.
    switch (v) {
    case VarianteInforme::BaseDesacoplado:
        h.l8("Resultados de diseño Desacoplado: ");
        h.tab("Corriente Qic obtenida (calibrando Rb1)= ", d.label24);
        comprobacionCorriente(h, d, "Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... ");
        break;
    case VarianteInforme::EmisorDesacoplado:
        h.l8("Resultados de diseño Polarizado por Emisor desacoplado: ");
        h.dato(d.text21);
        break;
    case VarianteInforme::BaseSinDesacoplar:
        h.l8("Resultados de diseño polarizado por Base s/desacoplar: ");
        h.tab("Corriente Qic = ", d.label24);
        h.tab("ERes = ", d.vres);
        comprobacionCorriente(h, d, "Tenga en cuenta que los valores de tensiones y resistencias dependen de Qic... ");
        break;
    case VarianteInforme::EmisorSinDesacoplar:
        break;
    }

    // Every variant reaches this block, including EmisorSinDesacoplar: the shared values, the
    // statu25 caption, ERL and the question on raising ERes.
    emisorcomun::valoresInforme(h, d);
    h.dato(d.statu25);
    h.tab("ERL = ", d.er);

    emisorcomun::cuestionario(h, "A que parámetros influye elevar ERes ..?", emisorcomun::kVentajasDesacoplado);
    return h.texto();
}

// What the English sheet of each variant says of its circuit: the title,
// the gains the exercises ask for and the results' heading.
emisorcomun::HojaInglesa hojaInglesa(VarianteInforme v) {
    // Fields left unnamed keep emisorcomun::HojaInglesa's defaults, and EmisorSinDesacoplar gets
    // an all-default description. Only the two base-biased variants ask for the Rb1 adjustment.
    switch (v) {
    case VarianteInforme::EmisorDesacoplado:
        return {.titulo = "  Common Emitter, Feedback for Current, polarized for Emitter, Bypass",
                .resultados = "Result of  Bypass polarized by Emitter design: "};
    case VarianteInforme::BaseSinDesacoplar:
        return {.titulo = "  Common Emitter, Feedback for Current, polarized for Base",
                .ajusteRb1 = true,
                .vg3 = "Vg =  2",
                .vg4 = "Vg = 10",
                .resultados = "Result of polarized by Base design without Bypass: "};
    case VarianteInforme::BaseDesacoplado:
        return {.titulo = "  Common Emitter, Feedback for Current, polarized for Base, Bypass",
                .ajusteRb1 = true,
                .resultados = "Result of Bypass design: "};
    case VarianteInforme::EmisorSinDesacoplar: break;
    }
    return {};
}

} // namespace

// image2 (capacitor drawn) picks bypassed or not, and text21Visible (negative supply shown) picks
// emitter or base bias. For example, true with false gives BaseDesacoplado, and false with false
// gives BaseSinDesacoplar.
VarianteInforme VarianteDe(bool image2, bool text21Visible) {
    if (image2) return text21Visible ? VarianteInforme::EmisorDesacoplado : VarianteInforme::BaseDesacoplado;
    return text21Visible ? VarianteInforme::EmisorSinDesacoplar : VarianteInforme::BaseSinDesacoplar;
}

QString Informe(const DatosInforme& d) {
    if (d.ingles) return emisorcomun::InformeIngles(d, hojaInglesa(VarianteDe(d.image2, d.text21Visible)));
    return hojaEspanola(d);
}

// Both read the system locale. The date uses its short format and the time its long format.
QString FechaActual() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
QString HoraActual() { return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat); }

} // namespace form2
