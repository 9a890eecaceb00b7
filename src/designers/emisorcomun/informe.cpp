/*
 * Builds the common-emitter report sheets through chained disenos::Hoja calls, where each call
 * appends one line or block in the order it is made. leerCajas copies the window's shown texts
 * into a DatosInforme, and valoresInforme and InformeIngles then write those texts under fixed
 * captions. The Spanish pieces (avisoCorriente, cuestionario) and the English exercises are
 * separate helpers that callers combine.
 */
#include "designers/emisorcomun/informe.h"

#include "designers/form2/pasos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_hoja.h"
#include "platform/numeros.h"

#include <utility>

namespace emisorcomun {

using disenos::piezas::u;

// Each row ties a DatosInforme field to the control of the same name. A field with no row here
// keeps whatever the caller left in it. Row order does not matter, since every row writes a
// different field.
void leerCajas(DatosInforme& d, const form2::Superficie& s) {
    using C = form2::Control;
    const std::pair<QString*, C> campos[] = {
        {&d.text1, C::Text1},   {&d.text3, C::Text3},   {&d.text4, C::Text4},     {&d.text8, C::Text8},
        {&d.text15, C::Text15}, {&d.text9, C::Text9},   {&d.text10, C::Text10},   {&d.text11, C::Text11},
        {&d.text17, C::Text17}, {&d.text12, C::Text12}, {&d.text13, C::Text13},   {&d.text16, C::Text16},
        {&d.text2, C::Text2},   {&d.text6, C::Text6},   {&d.text7, C::Text7},     {&d.text18, C::Text18},
        {&d.text19, C::Text19}, {&d.text21, C::Text21}, {&d.label24, C::Label24}, {&d.vres, C::VRes},
        {&d.er, C::ER},         {&d.statu25, C::statu25}};
    for (const auto& [campo, c] : campos) *campo = s.texto(c);
}

void avisoCorriente(disenos::Hoja& h, const QString& consejo) {
    h.dato(u("El valor de corriente obtenido con el ajuste de Rb1"))
        .dato(u("NO es igual a la Qic deseada, por favor, Realícelo nuevamente "))
        .dato(consejo);
}

// Example: an obtained current of 2.5 gives bounds 2.25 and 2.75, so Text8 "2.8" writes the
// warning and "2.7" does not. With no current both bounds are 0, and any nonzero Q writes it.
bool FilasDeCorrienteEnInforme(std::optional<double> corrienteObtenida, const QString& text8) {
    const double i = plat::Redondear4(corrienteObtenida.value_or(0));
    const double q = plat::Val(text8);
    const double decimo = 10.0 / 100;
    const double bajo = i - i * decimo;
    const double alto = i + i * decimo;
    return q < bajo || q > alto;
}

void valoresInforme(disenos::Hoja& h, const DatosInforme& d) {
    // The sheet lists rows in this table's order, not in DatosInforme's field order. Each caption
    // is joined straight to its text, so any spacing comes from the caption's own trailing blanks.
    const std::pair<const char*, const QString*> filas[] = {
        {"%/\\Qic = ", &d.text1},     {"T (ºC) = ", &d.text3},   {"/\\Vbe = ", &d.text4},
        {"Qic (mA) = ", &d.text8},    {"Res = ", &d.text15},      {"Rlw (Kohm) = ", &d.text9},
        {"S = ", &d.text10},          {"Vg) = ", &d.text11},      {"RL (kohm) = ", &d.text17},
        {"fo = ", &d.text12},         {"Eopp = ", &d.text13},     {"Es = ", &d.text16},
        {"Beta (hFE) = ", &d.text2},  {"Ic (mA)= ", &d.text6},    {"Si / Ge = ", &d.text7},
        {"Rb2 (kohm) = ", &d.text18}, {"Rb1 (kohm) = ", &d.text19}};
    for (const auto& [rotulo, valor] : filas) h.dato(u(rotulo) + *valor);
}

// The fixed list opens with the instruction line, so `quinta` lands fifth and `propias` follow the
// input-impedance question in the order given.
void cuestionario(disenos::Hoja& h, const char* quinta, std::initializer_list<const char*> propias) {
    h.datos({"Conteste el siguiente cuestionario: ", "Que parámetros definen la tensión de estabilidad Eres..?",
             "A que parámetros influye los distintos valores de carga Rlw ..?",
             "A que parámetros influye elevar Vg ..?", quinta, disenos::hoja::kPreguntaRecorte,
             "Como se obtiene mayor impedancia de entrada..?"})
        .datos(propias);
}

void ejerciciosIngleses(disenos::Hoja& h, const char* ejercicio, const char* diseno, const char* vg3,
                        const char* vg4) {
    // Exercises 2 and 3 take their heading from `ejercicio`, while exercise 4's heading is fixed.
    // The empty-titled section comes last, after the closing advice.
    h.seccion(u(ejercicio) + u("2 "))
        .titulo(u(diseno))
        .dato(u("%/\\Qic =  1 "))
        .dato(u("T (ºC) =  90 °"))
        .dato(u("/\\Vbe = 3 mV"))
        .seccion(u(ejercicio) + u("3 "))
        .dato(u("Rlw  =  2 kohm"))
        .dato(u("S = 1"))
        .dato(u(vg3))
        .seccion(u("Exercise N° 4 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u(vg4))
        .datos(disenos::hoja::kCierreIngles)
        .seccion(QString());
}

QString InformeIngles(const DatosInforme& d, const HojaInglesa& hoja) {
    disenos::Hoja h(true);
    h.titulo(u("Report Design")).alumno(d.fecha, d.hora);
    // Without a title the exercises are skipped, but the results, values and questionnaire below
    // are still written.
    if (hoja.titulo) {
        h.titulo(u(hoja.titulo))
            .vacia()
            .seccion(u("Exercise N° 1 "))
            .titulo(u("Make a design with predetermined data : "));
        if (hoja.ajusteRb1)
            h.titulo(u("Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "));
        ejerciciosIngleses(h, "Exercise N° ", "Make a design with the following data : ", hoja.vg3, hoja.vg4);
    } else {
        h.datos(disenos::hoja::kCierreIngles).seccion(QString());
    }
    if (hoja.resultados) h.seccion(u(hoja.resultados));
    valoresInforme(h, d);
    // After the shared values come Text21 and the result captions exactly as read from the window,
    // then a blank line before the questionnaire.
    h.dato(d.text21)
        .dato(u("Current Qic = ") + d.label24)
        .dato(d.statu25)
        .dato(u("ERes = ") + d.vres)
        .dato(u("ERL = ") + d.er)
        .vacia();
    h.datos(disenos::hoja::kCuestionarioIngles);
    return h.texto();
}

QString InformeInglesDesacoplado(const DatosInforme& d, const char* titulo, bool ajusteRb1) {
    // vg3 and vg4 keep the HojaInglesa defaults, so both bypassed sheets ask for gains of 55 and
    // 200.
    return InformeIngles(d, {.titulo = titulo, .ajusteRb1 = ajusteRb1, .resultados = "Result of Bypass design: "});
}

} // namespace emisorcomun
