#include "designers/form8/informe.h"

#include "designers/framework/hoja.h"

namespace form8 {

namespace {

using disenos::Hoja;

QString u(const char* s) { return QString::fromUtf8(s); }

// The value section, the same in both sheets of a language: the Spanish one
// puts RL after Vg and Rb1 last, the English one Rb1 after Vg and RL last.
void valores(Hoja& h, const DatosInforme& d, bool ingles) {
    const QString rl = u("RL (kohm) = ") + d.Text17;
    const QString rb1 = u("Rb1 (kohm) = ") + d.Text19;
    h.dato(u("%/\\Qic = ") + d.Text1)
        .dato(u("T (ºC) = ") + d.Text3)
        .dato(u("/\\Vbe = ") + d.Text4)
        .dato(u("Qic (mA) = ") + d.Text8)
        .dato(u("Rg = ") + d.Text15)
        .dato(u("Rlw (Kohm) = ") + d.Text9)
        .dato(u("S = ") + d.Text10)
        .dato(u("Vg = ") + d.Text11)
        .dato(ingles ? rb1 : rl)
        .dato((ingles ? u("Es (Volt) = ") : u("Es (Volts) = ")) + d.Text16)
        .dato(u("fo = ") + d.Text12)
        .dato(u("Eopp = ") + d.Text13)
        .dato(u("Beta (hFE) = ") + d.Text2)
        .dato(u("Ic (mA)= ") + d.Text6)
        .dato(u("Si / Ge = ") + d.Text7)
        .dato(ingles ? rl : rb1)
        .dato(d.Label23)
        .dato(d.statu32)
        .dato(d.Label22)
        .dato(u("Cdp = ") + d.stas)
        .dato(d.Label25 + u(" = ") + d.Text15 + u(" K "))
        .dato(d.Label21);
}

// The questionnaire; the results sheet writes one word of the Spanish
// clipping question in lower case.
void cuestionario(Hoja& h, bool ingles, bool resultados) {
    if (ingles) {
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
        return;
    }
    h.dato(u("Conteste el siguiente cuestionario: "))
        .dato(u("Que parámetros definen la  estabilidad S..?"))
        .dato(u("A que parámetros influye los distintos valores de carga Rlw ..?"))
        .dato(u("A que parámetros influye elevar Vg ..?"))
        .dato(u("A que parámetros influye elevar Fuente de Alimentación ..?"))
        .dato(resultados ? u("Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?")
                         : u("Mencione y justifique cuales son las Tensiónes que influyen en el recorte de la señal..?"))
        .dato(u("Como se obtiene mayor impedancia de entrada..?"))
        .dato(u("Cuales son las ventajas  y desventajas de utilizar circuitos "))
        .dato(u("realimentados por tensión ..?"))
        .dato(u("Aconsejo continuar con el diseño Realimentado por Tensión Estabilizado"));
}

} // namespace

QString informe(const DatosInforme& d, bool ingles) {
    Hoja h;
    if (ingles) {
        h
            .titulo(u("Report Design"))
            .seccion(u("Student: "))
            .seccion(u("Course: "))
            .seccion(u("Date: ") + d.fecha)
            .seccion(u("Time: ") + d.hora)
            .titulo(u("  Common Emitter, Feedback for Voltage, polarized for Base"))
            .vacia()
            .seccion(u("Exercise N° 1 "))
            .titulo(u("Make a design with predetermined data : "))
            .titulo(u("Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "))
            .seccion(u("Exercise N° 2 "))
            .titulo(u("Make a design with the following data : "))
            .dato(u("fo =  420 "))
            .dato(u("RLw =  0.4 °"))
            .dato(u("Eopp =  12.5 V"))
            .dato(u("S =  10"))
            .dato(u("Rg =  0.2 k"))
            .seccion(u("Exercise N° 3 "))
            .dato(u("Rlw  =  2 kohm"))
            .dato(u("S = 1"))
            .dato(u("Vg =  140"))
            .dato(u("Rg = 0.4 k"))
            .seccion(u("Exercise N° 4 "))
            .dato(u("Rlw (Kohm) =  1 kohm"))
            .dato(u(" S = 1"))
            .dato(u("Vg = 240"))
            .dato(u("Rg = 0.8 k"))
            .dato(u(" Arrives at the end of the exercises assigning predetermined  and normalized values."))
            .dato(u(" Remembers to save the results in a file with the Text Editor"))
            .seccion(u("Date :"));
        valores(h, d, true);
        cuestionario(h, true, false);
    } else {
        h
            .titulo(u("Elaboración de Informe"))
            .seccion(u("Alumno: "))
            .seccion(u("Curso: "))
            .seccion(u("Fecha: ") + d.fecha)
            .seccion(u("Hora: ") + d.hora)
            .titulo(u("Emisor Común Realimentado p/ tensión, polarizado p/ Base"))
            .vacia()
            .seccion(u("Es aconsejable para comparar resultados entre ejercicios"))
            .seccion(u("abrir el Editor de Informes para un ejercicio y"))
            .seccion(u("el Editor de Textos para otro ejercicio..."))
            .seccion(u("Ejercicio N° 1 "))
            .titulo(u("Realice un diseño con datos predeterminados: "))
            .titulo(u("Ingrese distintos valores superiores e inferiores de Rg (impedancia del Generador),"))
            .titulo(u("con respecto a la Zin obtenida y elabore una conclusión"))
            .titulo(u("Efectué nuevamente la misma situación pero aplicando Bootstrap"))
            .seccion(u("Ejercicio N° 2 "))
            .titulo(u("Realice un diseño con los siguientes datos : "))
            .titulo(u("En un primer caso sin cambiar la tensión de fuente de alimentación... "))
            .titulo(u("Repita el diseño aumentando Fuente de Alimentación "))
            .dato(u("fo =  400 "))
            .dato(u("RLw =  0.4 K"))
            .dato(u("Eopp = 12.5 V"))
            .dato(u("Rg = 0.2 K"))
            .dato(u("S = 10"))
            .dato(u("Que tensión cambia cuando modifica la Fuente de Alimentación..?"))
            .seccion(u("Ejercicio N° 3 "))
            .dato(u("Rlw  =  0.4 kohm"))
            .dato(u("S = 10"))
            .dato(u("Vg = 140"))
            .dato(u("Rg = 0.6 K"))
            .dato(u("Encuentre la QIc mínima necesaria y aplique desacoplo para elevar la Zin..."))
            .seccion(u("Ejercicio N° 4 "))
            .dato(u("Rlw (Kohm) =  1 kohm"))
            .dato(u(" S = 1"))
            .dato(u("Vg = 240"))
            .dato(u("Llegue al final de los ejercicios asignando valores predeterminados y normalizados."))
            .dato(u("Realice los cálculos de Ganancia en Tensión y en Potencia para el ejercicio N° 2"))
            .dato(u("y para el ejercicio N° 4"))
            .seccion(u("Resultados obtenidos"));
        valores(h, d, false);
        cuestionario(h, false, false);
    }
    return h.texto();
}

QString informeResultados(const DatosInforme& d, bool ingles) {
    Hoja h;
    if (ingles) {
        h
            .titulo(u("Report Design"))
            .seccion(u("Student: "))
            .seccion(u("Course: "))
            .seccion(u("Date: ") + d.fecha)
            .seccion(u("Time: ") + d.hora)
            .titulo(u("  Common Emitter, Feedback for Voltage, polarized for Base"))
            .vacia()
            .seccion(u("Exercise N°: "))
            .seccion(u("Date :"));
        valores(h, d, true);
        cuestionario(h, true, true);
    } else {
        h
            .titulo(u("Elaboración de Informe"))
            .seccion(u("Es aconsejable para comparar resultados entre ejercicios"))
            .seccion(u("abrir el Editor de Informes para un ejercicio y"))
            .seccion(u("el Editor de Textos para otro ejercicio..."))
            .seccion(u("Alumno: "))
            .seccion(u("Curso: "))
            .seccion(u("Fecha: ") + d.fecha)
            .seccion(u("Hora: ") + d.hora)
            .titulo(u("Emisor Común Realimentado p/ tensión, polarizado p/ Base"))
            .vacia()
            .seccion(u("Resultados obtenidos"))
            .seccion(u("Ejercicio N°: "));
        valores(h, d, false);
        cuestionario(h, false, true);
    }
    return h.texto();
}

} // namespace form8
