#include "designers/form18/informe.h"

#include "designers/framework/hoja.h"

#include <vector>

namespace form18 {

namespace {

using C = Control;

enum Lider { L8, L16, Tab };

// What follows a row's fixed text.
struct Pieza {
    enum Tipo { Nada, Fecha, Hora, Control, Rg, Rb2 } tipo;
    form18::Control c = form18::Control::Text1;
};
constexpr Pieza Nada{Pieza::Nada};
constexpr Pieza Fecha{Pieza::Fecha};
constexpr Pieza Hora{Pieza::Hora};
// Label25 " = " Text15 " K ", and Label32 " = " Text18 " K ".
constexpr Pieza Rg{Pieza::Rg};
constexpr Pieza Rb2{Pieza::Rb2};
constexpr Pieza de(form18::Control c) { return {Pieza::Control, c}; }

struct Fila {
    Lider lider;
    const char* texto;
    Pieza pieza;
    bool lineaVacia = false;  // an empty line follows
};

const std::vector<Fila>& filaResultadosEs() {
    static const std::vector<Fila> t = {
        {L16, "Elaboración de Informe", Nada},
        {L8, "Alumno: ", Nada},
        {L8, "Curso: ", Nada},
        {L8, "Fecha: ", Fecha},
        {L8, "Hora: ", Hora},
        {L16, "Emisor Común Realimentado p/ tensión, polarizado p/ Base, estabilizado", Nada, true},
        {L8, "Ejercicio N°  ", Nada},
        {L8, "Resultados obtenidos", Nada},
        {Tab, "%/\\Qic = ", de(C::Text1)},
        {Tab, "T (ºC) = ", de(C::Text3)},
        {Tab, "/\\Vbe = ", de(C::Text4)},
        {Tab, "Qic (mA) = ", de(C::Text8)},
        {Tab, "Rg = ", de(C::Text15)},
        {Tab, "Rlw (Kohm) = ", de(C::Text9)},
        {Tab, "S = ", de(C::Text10)},
        {Tab, "Vg = ", de(C::Text11)},
        {Tab, "RL (kohm) = ", de(C::Text17)},
        {Tab, "Es (Volts) = ", de(C::Text16)},
        {Tab, "fo = ", de(C::Text12)},
        {Tab, "Eopp = ", de(C::Text13)},
        {Tab, "Beta (hFE) = ", de(C::Text2)},
        {Tab, "Ic (mA)= ", de(C::Text6)},
        {Tab, "Si / Ge = ", de(C::Text7)},
        {Tab, "Rb1 (kohm) = ", de(C::Text19)},
        {Tab, "", de(C::Label23)},
        {Tab, "", de(C::statu32)},
        {Tab, "", de(C::Label22)},
        {Tab, "Cdp = ", de(C::stas)},
        {Tab, "", Rg},
        {Tab, "", Rb2},
        {Tab, "", de(C::Label21)},
        {Tab, "Responda aqui el cuestionario del Editor de Informes: ", Nada},
        {Tab, "Que tensión cambia cuando modifica la Fuente de Alimentación..?", Nada},
        {Tab, "Que parámetros definen la  estabilidad S..?", Nada},
        {Tab, "A que parámetros influye los distintos valores de carga Rlw ..?", Nada},
        {Tab, "A que parámetros influye elevar Vg ..?", Nada},
        {Tab, "A que parámetros influye elevar Fuente de Alimentación ..?", Nada},
        {Tab, "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?", Nada},
        {Tab, "Como se obtiene mayor impedancia de entrada..?", Nada},
        {Tab, "Cuales son las ventajas  y desventajas de utilizar circuitos ", Nada},
        {Tab, "realimentados por tensión, Estabilizado por base, respecto del No Estabilizado..?", Nada},
    };
    return t;
}

const std::vector<Fila>& filaResultadosEn() {
    static const std::vector<Fila> t = {
        {L16, "Report Design", Nada},
        {L8, "Student: ", Nada},
        {L8, "Course: ", Nada},
        {L8, "Date: ", Fecha},
        {L8, "Time: ", Hora},
        {L16, "  Common Emitter, Feedback for Voltage, polarized for Base", Nada, true},
        {L8, "Exercise N° : ", Nada},
        {L8, "Date :", Nada},
        {Tab, "%/\\Qic = ", de(C::Text1)},
        {Tab, "T (ºC) = ", de(C::Text3)},
        {Tab, "/\\Vbe = ", de(C::Text4)},
        {Tab, "Qic (mA) = ", de(C::Text8)},
        {Tab, "Rg = ", de(C::Text15)},
        {Tab, "Rlw (Kohm) = ", de(C::Text9)},
        {Tab, "S = ", de(C::Text10)},
        {Tab, "Vg = ", de(C::Text11)},
        {Tab, "Rb1 (kohm) = ", de(C::Text19)},
        {Tab, "Es (Volt) = ", de(C::Text16)},
        {Tab, "fo = ", de(C::Text12)},
        {Tab, "Eopp = ", de(C::Text13)},
        {Tab, "Beta (hFE) = ", de(C::Text2)},
        {Tab, "Ic (mA)= ", de(C::Text6)},
        {Tab, "Si / Ge = ", de(C::Text7)},
        {Tab, "RL (kohm) = ", de(C::Text17)},
        {Tab, "", de(C::Label23)},
        {Tab, "", de(C::statu32)},
        {Tab, "", de(C::Label22)},
        {Tab, "Cdp = ", de(C::stas)},
        {Tab, "", Rg},
        {Tab, "", de(C::Label21)},
        {Tab, "Answer the following questionnaire : ", Nada},
        {Tab, "That parameters define the voltage of stability, ERes..?", Nada},
        {Tab, "To that parameters influence the different load values Rlw..?", Nada},
        {Tab, "To that parameters influence to elevate Vg..?", Nada},
        {Tab, "To that parameters influence to rise ERes..?", Nada},
        {Tab, "Does you mention and do justify which voltage  influence ", Nada},
        {Tab, "in the cutting off the output sign Eopp..?", Nada},
        {Tab, "Like bigger entrance impedance is obtained..?", Nada},
        {Tab, "Which the advantages and disadvantages are of using ", Nada},
        {Tab, "circuits Bypass..?", Nada},
        {Tab, "Which the advantages and disadvantages are of using circuits", Nada},
        {Tab, "polarized by Emitter..?", Nada},
    };
    return t;
}

const std::vector<Fila>& filaEjercicioEs() {
    static const std::vector<Fila> t = {
        {L16, "Elaboración de Informe", Nada},
        {L8, "Alumno: ", Nada},
        {L8, "Curso: ", Nada},
        {L8, "Fecha: ", Fecha},
        {L8, "Hora: ", Hora},
        {L16, "Emisor Común Realimentado p/ tensión, polarizado p/ Base, estabilizado", Nada, true},
        {L8, "Ejercicio N° 1 ", Nada},
        {L16, "Realice un diseño con datos predeterminados: ", Nada},
        {L16, "Ingrese distintos valores superiores e inferiores de Rg (impedancia del Generador),", Nada},
        {L16, "con respecto a la Zin obtenida y elabore una conclusión", Nada},
        {L16, "Efectué nuevamente la misma situación pero aplicando Bootstrap", Nada},
        {L8, "Ejercicio N° 2 ", Nada},
        {L16, "Realice un diseño con los siguientes datos : ", Nada},
        {Tab, "fo =  400 ", Nada},
        {Tab, "RLw =  0.4 K", Nada},
        {Tab, "Eopp = 12.5 V", Nada},
        {Tab, "Rg = 0.2 K", Nada},
        {Tab, "S = 10", Nada},
        {L8, "Ejercicio N° 3 ", Nada},
        {Tab, "Rlw  =  0.4 kohm", Nada},
        {Tab, "S = 10", Nada},
        {Tab, "Vg = 140", Nada},
        {Tab, "Rg = 0.5 K", Nada},
        {L8, "Ejercicio N° 4 ", Nada},
        {Tab, "Rlw (Kohm) = 1 kohm", Nada},
        {Tab, "S = 10", Nada},
        {Tab, "Vg = 140", Nada},
        {Tab, "Rg = 0.5 K", Nada},
        {Tab, "Encuentre la QIc mínima necesaria y aplique desacoplo para elevar la Zin...", Nada},
        {Tab, "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.", Nada},
        {Tab, "Recuerde salvar los resultados obtenidos para cada diseño en un archivo", Nada},
        {Tab, "con el Editor de Textos", Nada},
        {L8, "Resultados obtenidos", Nada},
        {Tab, "%/\\Qic = ", de(C::Text1)},
        {Tab, "T (ºC) = ", de(C::Text3)},
        {Tab, "/\\Vbe = ", de(C::Text4)},
        {Tab, "QIc (obtenida) = ", de(C::Label26)},
        {Tab, "Qic (asignada en mA) = ", de(C::Text8)},
        {Tab, "Rg = ", de(C::Text15)},
        {Tab, "Rlw (Kohm) = ", de(C::Text9)},
        {Tab, "S = ", de(C::Text10)},
        {Tab, "Vg = ", de(C::Text11)},
        {Tab, "RL (kohm) = ", de(C::Text17)},
        {Tab, "Es (Volts) = ", de(C::Text16)},
        {Tab, "fo = ", de(C::Text12)},
        {Tab, "Eopp = ", de(C::Text13)},
        {Tab, "Beta (hFE) = ", de(C::Text2)},
        {Tab, "Ic (mA)= ", de(C::Text6)},
        {Tab, "Si / Ge = ", de(C::Text7)},
        {Tab, "Rb1 (kohm) = ", de(C::Text19)},
        {Tab, "", de(C::Label23)},
        {Tab, "", de(C::statu32)},
        {Tab, "", de(C::Label22)},
        {Tab, "Cdp = ", de(C::stas)},
        {Tab, "", Rg},
        {Tab, "", Rb2},
        {Tab, "", de(C::Label21)},
        {Tab, "Conteste el siguiente cuestionario: ", Nada},
        {Tab, "Que tensión cambia cuando modifica la Fuente de Alimentación..?", Nada},
        {Tab, "Que parámetros definen la  estabilidad S..?", Nada},
        {Tab, "A que parámetros influye los distintos valores de carga Rlw ..?", Nada},
        {Tab, "A que parámetros influye elevar Vg ..?", Nada},
        {Tab, "A que parámetros influye elevar Fuente de Alimentación ..?", Nada},
        {Tab, "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?", Nada},
        {Tab, "Como se obtiene mayor impedancia de entrada..?", Nada},
        {Tab, "Cuales son las ventajas  y desventajas de utilizar circuitos ", Nada},
        {Tab, "realimentados por tensión, Estabilizado por base, respecto del No Estabilizado..?", Nada},
        {Tab, "Aconsejo continuar con el diseño de Fuente de Corriente", Nada},
    };
    return t;
}

const std::vector<Fila>& filaEjercicioEn() {
    static const std::vector<Fila> t = {
        {L16, "Report Design", Nada},
        {L8, "Student: ", Nada},
        {L8, "Course: ", Nada},
        {L8, "Date: ", Fecha},
        {L8, "Time: ", Hora},
        {L16, "  Common Emitter, Feedback for Voltage, polarized for Base", Nada, true},
        {L8, "Exercise N° 1 ", Nada},
        {L16, "Make a design with predetermined data : ", Nada},
        {L16, "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... ", Nada},
        {L8, "Exercise N° 2 ", Nada},
        {L16, "Make a design with the following data : ", Nada},
        {Tab, "fo =  420 ", Nada},
        {Tab, "RLw =  0.4 °", Nada},
        {Tab, "Eopp =  12.5 V", Nada},
        {Tab, "S =  10", Nada},
        {Tab, "Rg =  0.2 k", Nada},
        {L8, "Exercise N° 3 ", Nada},
        {Tab, "Rlw  =  2 kohm", Nada},
        {Tab, "S = 1", Nada},
        {Tab, "Vg =  140", Nada},
        {Tab, "Rg = 0.4 k", Nada},
        {L8, "Exercise N° 4 ", Nada},
        {Tab, "Rlw (Kohm) =  1 kohm", Nada},
        {Tab, " S = 1", Nada},
        {Tab, "Vg = 240", Nada},
        {Tab, "Rg = 0.8 k", Nada},
        {Tab, " Arrives at the end of the exercises assigning predetermined  and normalized values.", Nada},
        {Tab, " Remembers to save the results in a file with the Text Editor", Nada},
        {L8, "Date :", Nada},
        {Tab, "%/\\Qic = ", de(C::Text1)},
        {Tab, "QIc (obtained in A)= ", de(C::Label26)},
        {Tab, "T (ºC) = ", de(C::Text3)},
        {Tab, "/\\Vbe = ", de(C::Text4)},
        {Tab, "Parameters of Qic (mA) = ", de(C::Text8)},
        {Tab, "Rg = ", de(C::Text15)},
        {Tab, "Rlw (Kohm) = ", de(C::Text9)},
        {Tab, "S = ", de(C::Text10)},
        {Tab, "Vg = ", de(C::Text11)},
        {Tab, "Rb1 (kohm) = ", de(C::Text19)},
        {Tab, "Es (Volt) = ", de(C::Text16)},
        {Tab, "fo = ", de(C::Text12)},
        {Tab, "Eopp = ", de(C::Text13)},
        {Tab, "Beta (hFE) = ", de(C::Text2)},
        {Tab, "Ic (mA)= ", de(C::Text6)},
        {Tab, "Si / Ge = ", de(C::Text7)},
        {Tab, "RL (kohm) = ", de(C::Text17)},
        {Tab, "", de(C::Label23)},
        {Tab, "", de(C::statu32)},
        {Tab, "", de(C::Label22)},
        {Tab, "Cdp = ", de(C::stas)},
        {Tab, "", Rg},
        {Tab, "", de(C::Label21)},
        {Tab, "Answer the following questionnaire : ", Nada},
        {Tab, "That parameters define the voltage of stability, ERes..?", Nada},
        {Tab, "To that parameters influence the different load values Rlw..?", Nada},
        {Tab, "To that parameters influence to elevate Vg..?", Nada},
        {Tab, "To that parameters influence to rise ERes..?", Nada},
        {Tab, "Does you mention and do justify which voltage  influence ", Nada},
        {Tab, "in the cutting off the output sign Eopp..?", Nada},
        {Tab, "Like bigger entrance impedance is obtained..?", Nada},
        {Tab, "Which the advantages and disadvantages are of using ", Nada},
        {Tab, "circuits Bypass..?", Nada},
        {Tab, "Which the advantages and disadvantages are of using circuits", Nada},
        {Tab, "polarized by Emitter..?", Nada},
    };
    return t;
}

QString hoja(const std::vector<Fila>& filas, const DatosInforme& d) {
    disenos::Hoja h;
    for (const Fila& f : filas) {
        QString t = QString::fromUtf8(f.texto);
        switch (f.pieza.tipo) {
        case Pieza::Nada: break;
        case Pieza::Fecha: t += d.fecha; break;
        case Pieza::Hora: t += d.hora; break;
        case Pieza::Control: t += d.valor(f.pieza.c); break;
        case Pieza::Rg:
            t += d.valor(C::Label25) + QStringLiteral(" = ") + d.valor(C::Text15) + QStringLiteral(" K ");
            break;
        case Pieza::Rb2:
            t += d.valor(C::Label32) + QStringLiteral(" = ") + d.valor(C::Text18) + QStringLiteral(" K ");
            break;
        }
        switch (f.lider) {
        case L8: h.seccion(t); break;
        case L16: h.titulo(t); break;
        case Tab: h.dato(t); break;
        }
        if (f.lineaVacia) h.vacia();
    }
    return h.texto();
}

} // namespace

QString informeResultados(const DatosInforme& d, bool ingles) {
    return hoja(ingles ? filaResultadosEn() : filaResultadosEs(), d);
}

QString informe(const DatosInforme& d, bool ingles) { return hoja(ingles ? filaEjercicioEn() : filaEjercicioEs(), d); }

} // namespace form18
