#include "designers/form8/informe.h"

#include "designers/framework/textos_hoja.h"
#include "designers/realimentacion/informe.h"

namespace form8 {

namespace {

using C = Control;
using disenos::Hoja;

// The Spanish sheets advise keeping two exercises side by side.
constexpr const char* kAconsejable[] = {
    "Es aconsejable para comparar resultados entre ejercicios",
    "abrir el Editor de Informes para un ejercicio y",
    "el Editor de Textos para otro ejercicio...",
};

void aconsejable(Hoja& h) {
    for (const char* l : kAconsejable) h.seccion(Hoja::u(l));
}

// The student's heading and the circuit's title; the Spanish results sheet
// gives its advice before the student's heading, the exercise sheet after
// the title.
void cabecera(Hoja& h, const DatosInforme& d, bool resultados) {
    h.titulo(Hoja::u(h.ingles() ? "Report Design" : "Elaboración de Informe"));
    if (resultados && !h.ingles()) aconsejable(h);
    h.alumno(d.fecha, d.hora)
        .titulo(Hoja::u(h.ingles() ? "  Common Emitter, Feedback for Voltage, polarized for Base"
                                   : "Emisor Común Realimentado p/ tensión, polarizado p/ Base"))
        .vacia();
    if (!resultados && !h.ingles()) aconsejable(h);
}

void valores(Hoja& h, const DatosInforme& d) {
    realimentacion::valores(h, d);
    h.dato(d.valor(C::Label21));
}

// The questionnaire; the exercise sheet spells one word of the Spanish
// clipping question with a capital and an accent.
void cuestionario(Hoja& h, bool resultados) {
    if (h.ingles()) {
        h.datos(disenos::hoja::kCuestionarioIngles);
        return;
    }
    h.datos({"Conteste el siguiente cuestionario: "});
    realimentacion::preguntas(
        h, resultados ? disenos::hoja::kPreguntaRecorte
                      : "Mencione y justifique cuales son las Tensiónes que influyen en el recorte de la señal..?");
    h.datos({"realimentados por tensión ..?",
             "Aconsejo continuar con el diseño Realimentado por Tensión Estabilizado"});
}

} // namespace

QString informe(const DatosInforme& d, bool ingles) {
    Hoja h(ingles);
    cabecera(h, d, false);
    realimentacion::ejercicios(h, realimentacion::Simple);
    h.seccion(Hoja::u(ingles ? "Date :" : "Resultados obtenidos"));
    valores(h, d);
    cuestionario(h, false);
    return h.texto();
}

QString informeResultados(const DatosInforme& d, bool ingles) {
    Hoja h(ingles);
    cabecera(h, d, true);
    h.seccion(Hoja::u(ingles ? "Exercise N°: " : "Resultados obtenidos"));
    h.seccion(Hoja::u(ingles ? "Date :" : "Ejercicio N°: "));
    valores(h, d);
    cuestionario(h, true);
    return h.texto();
}

} // namespace form8
