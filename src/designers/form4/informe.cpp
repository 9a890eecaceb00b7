#include "designers/form4/informe.h"

#include "designers/framework/hoja.h"

namespace form4 {

namespace {

using C = Control;

QString u(const char* s) { return QString::fromUtf8(s); }

void espanol(disenos::Hoja& h, const std::function<QString(Control)>& t, const QString& fecha, const QString& hora) {
    h.titulo(u("Elaboración de Informe"))
        .seccion(u("Alumno: "))
        .seccion(u("Curso: "))
        .seccion(u("Fecha: ") + fecha)
        .seccion(u("Hora: ") + hora)
        .titulo(u("Base Común Realimentado p/ corriente, polarizado p/ Base"))
        .vacia()
        .seccion(u("Ejercicio N° 1 "))
        .titulo(u("Realice un diseño con datos predeterminados: "))
        .titulo(u("Luego varíe Rb1 hasta obtener la corriente Qic según Parámetros circuitales... "))
        .seccion(u("Ejercicio N° 2 "))
        .titulo(u("Realice un diseño con los siguientes datos : "))
        .dato(u("%/\\Qic =  1 "))
        .dato(u("T (ºC) =  90 °"))
        .dato(u("/\\Vbe = 3 mV"))
        .seccion(u("Ejercicio N° 3 "))
        .dato(u("Rlw  =  2 kohm"))
        .dato(u("S = 1"))
        .dato(u("Vg = 140"))
        .dato(u("Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."))
        .seccion(u("Ejercicio N° 4 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" Fo = 100"))
        .dato(u("Vg = 240"))
        .dato(u("Encuentre la ganancia en Decibeles para el circuito Base Común y."))
        .dato(u("para el circuito Emisor Desacoplado; cual gana más..?"))
        .dato(QString())
        .seccion(u("Resultados obtenidos"))
        .dato(u("%/\\Qic = ") + t(C::Text1))
        .dato(u("T (ºC) = ") + t(C::Text3))
        .dato(u("/\\Vbe = ") + t(C::Text4))
        .dato(u("QIc = ") + t(C::Label2))
        .dato(u("RL = ") + t(C::Text15));
}

void ingles(disenos::Hoja& h, const std::function<QString(Control)>& t, const QString& fecha, const QString& hora) {
    h.titulo(u("Report Design"))
        .seccion(u("Student: "))
        .seccion(u("Course: "))
        .seccion(u("Date: ") + fecha)
        .seccion(u("Time: ") + hora)
        .titulo(u("  Common Base, Feedback for Current, polarized for Base"))
        .vacia()
        .seccion(u("Exercise N° 1 "))
        .titulo(u("Make a design with predetermined data : "))
        .titulo(u("Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "))
        .seccion(u("Exercise N° 2 "))
        .titulo(u("Make a design with the following data : "))
        .dato(u("%/\\Qic =  1 "))
        .dato(u("T (ºC) =  90 °"))
        .dato(u("/\\Vbe = 3 mV"))
        .seccion(u("Exercise N° 3 "))
        .dato(u("Rlw  =  2 kohm"))
        .dato(u("S = 1"))
        .dato(u("Vg =  140"))
        .seccion(u("Exercise N° 4 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u("Vg = 240"))
        .dato(u(" Arrives at the end of the exercises assigning predetermined  and normalized values."))
        .dato(u(" Remembers to save the results in a file with the Text Editor"))
        .seccion(u("Date :"))
        .dato(u("%/\\Qic = ") + t(C::Text1))
        .dato(u("T (ºC) = ") + t(C::Text3))
        .dato(u("/\\Vbe = ") + t(C::Text4))
        .dato(u("Qic (mA) = ") + t(C::Text8))
        .dato(u("Rl = ") + t(C::Text15));
}

// The values both sheets share after the RL line.
void valores(disenos::Hoja& h, const std::function<QString(Control)>& t) {
    h.dato(u("Rlw (Kohm) = ") + t(C::Text9))
        .dato(u("S = ") + t(C::Text10))
        .dato(u("Vg) = ") + t(C::Text11))
        .dato(u("Rb1 (kohm) = ") + t(C::Text17))
        .dato(u("Rb2 (kohm) = ") + t(C::Text16))
        .dato(u("fo = ") + t(C::Text12))
        .dato(u("Eopp = ") + t(C::Text13))
        .dato(u("Es = ") + t(C::Text20))
        .dato(u("Beta (hFE) = ") + t(C::Text2))
        .dato(u("Ic (mA)= ") + t(C::Text6))
        .dato(u("Si / Ge = ") + t(C::Text7))
        .dato(u("Res (kohm) = ") + t(C::Text18))
        .dato(t(C::Label23))
        .dato(t(C::Label20))
        .dato(t(C::Label22));
}

} // namespace

QString informe(const std::function<QString(Control)>& t, const QString& fecha, const QString& hora, bool en) {
    disenos::Hoja h;
    if (!en) {
        espanol(h, t, fecha, hora);
        valores(h, t);
        h.dato(u("Conteste el siguiente cuestionario: "))
            .dato(u("Que parámetros definen la tensión de estabilidad Eres..?"))
            .dato(u("A que parámetros influye los distintos valores de carga Rlw ..?"))
            .dato(u("A que parámetros influye elevar ó disminuir Vg, respecto del predeterminado ..?"))
            .dato(u("Podría  conectar un parlante como Generador de señales de entrada ..?"))
            .dato(u("Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?"))
            .dato(u("Como se obtiene menor impedancia de entrada..?"))
            .dato(u("Cuales son las ventajas  y desventajas de utilizar circuitos Base a Masa ..?"))
            .dato(u("Cuales son las ventajas  y desventajas de utilizar circuitos Emisor Desacoplado ..?"))
            .dato(u("Que diferencias experimenta el circuito al utilizar frecuencias de corte mas altas.?"));
    } else {
        ingles(h, t, fecha, hora);
        valores(h, t);
        h.dato(u("Answer the following questionnaire : "))
            .dato(u("That parameters define the voltage of stability, ERes..?"))
            .dato(u("To that parameters influence the different load values Rlw..?"))
            .dato(u("To that parameters influence to elevate Vg..?"))
            .dato(u("To that parameters influence to rise ERes..?"))
            .dato(u("Does you mention and do justify which voltage  influence "))
            .dato(u("in the cutting off the output sign Eopp..?"))
            .dato(u("Like bigger entrance impedance is obtained..?"))
            .dato(u("Which the advantages and disadvantages are of using "))
            .dato(u("circuits Bypass..?"))
            .dato(u("Which the advantages and disadvantages are of using circuits"))
            .dato(u("polarized by Emitter..?"));
    }
    return h.texto();
}

} // namespace form4
