/*
 * Builds the two student sheets on a fresh Hoja at each call: the header, then either the report's
 * exercise-number heading or the exercise sheet's exercises, then the results heading, the values
 * and the questionnaire, and returns the text gathered. Only the values block, the questionnaire
 * prompt and the closing advice differ between the two.
 */
#include "designers/form18/informe.h"

#include "designers/framework/textos_hoja.h"
#include "designers/realimentacion/informe.h"

namespace form18 {

namespace {

using C = Control;
using disenos::Hoja;
using Renglon = realimentacion::Renglon<C>;
constexpr auto D = disenos::Sangria::Dato;

void cabecera(Hoja& h, const DatosInforme& d) {
    h.encabezado("Emisor Común Realimentado p/ tensión, polarizado p/ Base, estabilizado",
                 "  Common Emitter, Feedback for Voltage, polarized for Base", d.fecha, d.hora);
}

// The values of the design; the exercise sheet adds the current obtained
// with the chosen preset, and the Spanish sheets the second base resistor.
void valores(Hoja& h, const DatosInforme& d, bool ejercicio) {
    // Each row gives a Spanish label, an English label and the control whose text follows. A null
    // label drops the row from that language's sheet, so Label26 comes second in English and fifth
    // in Spanish.
    const Renglon corriente[] = {
        {D, "%/\\Qic = ", "%/\\Qic = ", C::Text1},
        {D, nullptr, "QIc (obtained in A)= ", C::Label26},
        {D, "T (ºC) = ", "T (ºC) = ", C::Text3},
        {D, "/\\Vbe = ", "/\\Vbe = ", C::Text4},
        {D, "QIc (obtenida) = ", nullptr, C::Label26},
        {D, "Qic (asignada en mA) = ", "Parameters of Qic (mA) = ", C::Text8},
    };
    if (ejercicio) {
        h.renglones(corriente, d);
        realimentacion::valoresCircuito(h, d);
    } else {
        realimentacion::valores(h, d);
    }
    // Both sheets end with two rows. The first combines Label32, Text18 and " K " and appears in
    // Spanish only. The second is the Zin caption of Label21, in both languages.
    const Renglon cierre[] = {
        {D, "", nullptr, disenos::Valor<C>(C::Label32, C::Text18, " K ")},
        {D, "", "", C::Label21},
    };
    h.renglones(cierre, d);
}

void cuestionario(Hoja& h, const char* conteste) {
    // English sheets take one fixed questionnaire block and ignore the caller's prompt.
    if (h.ingles()) {
        h.datos(disenos::hoja::kCuestionarioIngles);
        return;
    }
    h.datos({conteste, "Que tensión cambia cuando modifica la Fuente de Alimentación..?"});
    realimentacion::preguntas(h, disenos::hoja::kPreguntaRecorte);
    h.datos({"realimentados por tensión, Estabilizado por base, respecto del No Estabilizado..?"});
}

// Where the values start: the sheet's own heading.
void resultados(Hoja& h) { h.seccion(Hoja::u(h.ingles() ? "Date :" : "Resultados obtenidos")); }

} // namespace

QString informeResultados(const DatosInforme& d, bool ingles) {
    Hoja h(ingles);
    cabecera(h, d);
    h.seccion(Hoja::u(ingles ? "Exercise N° : " : "Ejercicio N°  "));
    resultados(h);
    valores(h, d, false);
    cuestionario(h, "Responda aqui el cuestionario del Editor de Informes: ");
    return h.texto();
}

QString informe(const DatosInforme& d, bool ingles) {
    Hoja h(ingles);
    cabecera(h, d);
    realimentacion::ejercicios(h, realimentacion::Estabilizada);
    resultados(h);
    valores(h, d, true);
    cuestionario(h, "Conteste el siguiente cuestionario: ");
    if (!ingles) h.datos({"Aconsejo continuar con el diseño de Fuente de Corriente"});
    return h.texto();
}

} // namespace form18
