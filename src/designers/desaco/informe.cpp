#include "designers/desaco/informe.h"

#include "designers/desaco/calculos.h"
#include "designers/framework/hoja.h"

namespace desaco {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The design values, from %dQIc to Rb1, under the captions both sheets use.
void valores(disenos::Hoja& h, const DatosInforme& d) {
    const std::pair<const char*, const QString*> filas[] = {
        {"%/\\Qic = ", &d.text1},       {"T (ºC) = ", &d.text3},     {"/\\Vbe = ", &d.text4},
        {"Qic (mA) = ", &d.text8},      {"Res = ", &d.text15},        {"Rlw (Kohm) = ", &d.text9},
        {"S = ", &d.text10},            {"Vg) = ", &d.text11},        {"RL (kohm) = ", &d.text17},
        {"fo = ", &d.text12},           {"Eopp = ", &d.text13},       {"Es = ", &d.text16},
        {"Beta (hFE) = ", &d.text2},    {"Ic (mA)= ", &d.text6},      {"Si / Ge = ", &d.text7},
        {"Rb2 (kohm) = ", &d.text18},   {"Rb1 (kohm) = ", &d.text19}};
    for (const auto& [rotulo, valor] : filas) h.dato(U(rotulo) + *valor);
}

QString espanol(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(U("Elaboración de Informe Desacoplado"))
        .seccion(U("Alumno: "))
        .seccion(U("Curso: "))
        .seccion(U("Fecha: ") + d.fecha)
        .seccion(U("Hora: ") + d.hora)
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
        .dato(U("Llegue al final de los ejercicios asignando valores predeterminados y normalizados."))
        .dato(U("Recuerde salvar los resultados obtenidos para cada diseño en un archivo"))
        .dato(U("con el Editor de Textos"))
        .seccion(QString())
        .seccion(U("Resultados de diseño Desacoplado: "))
        .dato(U("Corriente Qic obtenida (calibrando Rb1)= ") + d.label24);
    if (FilasDeCorrienteEnInforme(d.corrienteObtenida, d.text8))
        h.dato(U("El valor de corriente obtenido con el ajuste de Rb1"))
            .dato(U("NO es igual a la Qic deseada, por favor, Realícelo nuevamente "))
            .dato(U("Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... "));
    valores(h, d);
    h.dato(d.statu25).dato(U("ERL = ") + d.er);
    for (const char* q :
         {"Conteste el siguiente cuestionario: ", "Que parámetros definen la tensión de estabilidad Eres..?",
          "A que parámetros influye los distintos valores de carga Rlw ..?", "A que parámetros influye elevar Vg ..?",
          "A que parámetros influye elevar ERes ..?",
          "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?",
          "Como se obtiene mayor impedancia de entrada..?",
          "Cuales son las ventajas  y desventajas de utilizar circuitos desacoplados ..?",
          "Cuales son las ventajas  y desventajas de utilizar circuitos polarizados por Emisor ..?",
          "Aconsejo continuar con el diseño de Inversor de Fase"})
        h.dato(U(q));
    return h.texto();
}

QString ingles(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(U("Report Design"))
        .seccion(U("Student: "))
        .seccion(U("Course: "))
        .seccion(U("Date: ") + d.fecha)
        .seccion(U("Time: ") + d.hora)
        .titulo(U("  Common Emitter, Feedback for Current, polarized for Emitter, Bypass"))
        .vacia()
        .seccion(U("Exercise N° 1 "))
        .titulo(U("Make a design with predetermined data : "))
        .seccion(U("Exercise N° 2 "))
        .titulo(U("Make a design with the following data : "))
        .dato(U("%/\\Qic =  1 "))
        .dato(U("T (ºC) =  90 °"))
        .dato(U("/\\Vbe = 3 mV"))
        .seccion(U("Exercise N° 3 "))
        .dato(U("Rlw  =  2 kohm"))
        .dato(U("S = 1"))
        .dato(U("Vg =  55"))
        .seccion(U("Exercise N° 4 "))
        .dato(U("Rlw (Kohm) =  1 kohm"))
        .dato(U(" S = 1"))
        .dato(U("Vg = 200"))
        .dato(U(" Arrives at the end of the exercises assigning predetermined  and normalized values."))
        .dato(U(" Remembers to save the results in a file with the Text Editor"))
        .seccion(QString())
        .seccion(U("Result of Bypass design: "));
    valores(h, d);
    h.dato(d.text21)
        .dato(U("Current Qic = ") + d.label24)
        .dato(d.statu25)
        .dato(U("ERes = ") + d.vres)
        .dato(U("ERL = ") + d.er)
        .vacia();
    for (const char* q :
         {"Answer the following questionnaire : ", "That parameters define the voltage of stability, ERes..?",
          "To that parameters influence the different load values Rlw..?",
          "To that parameters influence to elevate Vg..?", "To that parameters influence to rise ERes..?",
          "Does you mention and do justify which voltage  influence ", "in the cutting off the output sign Eopp..?",
          "Like bigger entrance impedance is obtained..?", "Which the advantages and disadvantages are of using ",
          "circuits Bypass..?", "Which the advantages and disadvantages are of using circuits",
          "polarized by Emitter..?"})
        h.dato(U(q));
    return h.texto();
}

} // namespace

QString Informe(const DatosInforme& d) { return d.ingles ? ingles(d) : espanol(d); }

} // namespace desaco
