#include "designers/form3/informe.h"

namespace form3 {

namespace {

using C = Control;

// The sheet grows line by line; every line ends with CR LF, and an empty
// line after it is one more CR LF.
class Hoja {
public:
    explicit Hoja(const Superficie& s) : s_(s) {}
    Hoja& titulo(const char* t, bool vacia = false) { return linea(QString(16, QLatin1Char(' ')), t, vacia); }
    Hoja& texto(const char* t, bool vacia = false) { return linea(QString(8, QLatin1Char(' ')), t, vacia); }
    Hoja& tab(const char* t, bool vacia = false) { return linea(QStringLiteral("\t"), t, vacia); }
    // A value line: tab, label, the control's text as shown, a unit.
    Hoja& valor(const char* etiqueta, C c, const char* unidad = "", bool vacia = false) {
        return linea(QStringLiteral("\t") + QString::fromUtf8(etiqueta), s_.texto(c) + QString::fromUtf8(unidad),
                     vacia);
    }
    // A line of the current date or time.
    Hoja& con(const char* etiqueta, const QString& v, bool vacia = false) {
        return linea(QString(8, QLatin1Char(' ')) + QString::fromUtf8(etiqueta), v, vacia);
    }
    QString hecha() const { return h_; }

private:
    Hoja& linea(const QString& inicio, const char* t, bool vacia) { return linea(inicio, QString::fromUtf8(t), vacia); }
    Hoja& linea(const QString& inicio, const QString& t, bool vacia) {
        h_ += inicio + t + QStringLiteral("\r\n");
        if (vacia) h_ += QStringLiteral("\r\n");
        return *this;
    }
    const Superficie& s_;
    QString h_;
};

QString espanol(const Superficie& s, const QString& fecha, const QString& hora) {
    Hoja h(s);
    h.titulo("Elaboración de Informe : Diferencial Simple", true)
        .texto("Alumno: ")
        .texto("Curso: ")
        .con("Fecha: ", fecha)
        .con("Hora: ", hora, true)
        .texto("Resultados del diseño de Diferencial Simple: ")
        .texto("Parámetros del Transistor: ")
        .valor("Ic (mA)= ", C::Text3)
        .valor("Beta (hFE) = ", C::Text5)
        .valor("Si / Ge = ", C::Text4)
        .valor("Ec (máx) = ", C::Text2)
        .texto("Parámetros del Circuito: ")
        .valor("%/\\Qic = ", C::Text1)
        .valor("T (ºC) = ", C::Text6)
        .valor("/\\Vbe = ", C::Text7)
        .valor("Rlw (Kohm) = ", C::Text10)
        .valor("S = ", C::Text11)
        .valor("Vg = ", C::Text12)
        .valor("fo = ", C::Text13)
        .valor("Eopp = ", C::Text14)
        .valor("Ein = ", C::Text15, " Volt (r.m.s.)")
        .texto("Valores obtenidos del Circuito: ")
        .valor("QIc = ", C::Text9, " mA")
        .valor("RL (kohm) = ", C::Text17)
        .valor("", C::Label33)
        .valor("Es = ", C::Text18, " Volt")
        .valor("- Ebias = ", C::Text8)
        .valor("", C::Label28)
        .valor("", C::Label32)
        .valor("", C::Label30, "", true)
        .tab("Conteste el siguiente cuestionario: ")
        .tab("Que parámetros definen la tensión de estabilidad Eres..?")
        .tab("A que parámetros influye los distintos valores de carga Rlw ..?")
        .tab("A que parámetros influye elevar Vg ..?")
        .tab("A que parámetros influye elevar Eopp ..?")
        .tab("Como se obtiene mayor impedancia de entrada..?")
        .tab("Cuales son las ventajas  y desventajas de utilizar circuitos diferenciales ..?")
        .tab("Realice las mediciones necesarias para completar los Items abajo mencionados: ")
        .tab("Impedancia de entrada: ")
        .tab("Impedancia despues del capacitor de entrada: ")
        .tab("Potencia del Generador: ")
        .tab("Potencia a la Salida:  ")
        .tab("Ganancia de Potencia en db: ")
        .tab("Ganancia de Tensión en db: ")
        .tab("Valor de Tensión Pico - Pico en modo Flotante: ")
        .tab("Consumo de corriente del circuito : ");
    return h.hecha();
}

QString ingles(const Superficie& s, const QString& fecha, const QString& hora) {
    Hoja h(s);
    h.titulo("Report Design", true)
        .texto("Student: ")
        .texto("Course: ")
        .con("Date: ", fecha)
        .con("Time: ", hora, true)
        .titulo("Design :   Long Tail pair ", true)
        .texto("Exercise N° 1 ")
        .titulo("Make a design with predetermined data: ")
        .titulo("Then -Ebias varied with different values and explain which parameters vary their values. ")
        .texto("Exercise N° 2")
        .titulo("Make a design with the following data: ")
        .tab("% deltaQic = 1")
        .tab("T (ºC) = 190 °")
        .tab(" deltaVbe = 3 mV")
        .texto("Exercise N° 3")
        .tab("Rlw = 5 kohm")
        .tab("S = 1")
        .tab("Vg = 400")
        .tab(" Copies and Hit each one of the results obtained in a file...")
        .texto("Exercise N° 4")
        .tab("Rlw (Kohm) = 1 kohm")
        .tab("S = 1")
        .tab("Vg = 1000")
        .texto("Exercise N° 5")
        .tab("Rlw (Kohm) = 1 kohm")
        .tab("S = 1")
        .tab("Vg = 1000")
        .tab("Eopp = 20 Vpp")
        .tab(" Arrives at the end of the exercises assigning predetermined values and normalized.")
        .tab("Remembers to save the results obtained for each design in a file")
        .tab("with the Editor of Texts", true)
        .texto("Results of the design of Differential Simple: ")
        .texto("Parameters of the Transistor: ")
        .valor("Ic(MA) = ", C::Text3)
        .valor("Beta(hFE) = ", C::Text5)
        .valor("Si / Ge =", C::Text4)
        .valor("Ec(Max) = ", C::Text2)
        .texto("Parameters of the Circuit: ")
        .valor("% deltaQic =", C::Text1)
        .valor("T(ºC) = ", C::Text6)
        .valor("deltaVbe =", C::Text7)
        .valor("Rlw(kohm) = ", C::Text10)
        .valor("S = ", C::Text11)
        .valor("Vg = ", C::Text12)
        .valor("Fo = ", C::Text13)
        .valor("Eopp = ", C::Text14)
        .valor("Ein = ", C::Text15, "Volt (r.m.s.)")
        .texto(" Value obtained of the Circuit: ")
        .valor("Res = ", C::Text16, " KOhms")
        .valor("RL (kohm) = ", C::Text17)
        .valor("", C::Label33)
        .valor("Es = ", C::Text18, " Volt")
        .valor("- Ebias = ", C::Text8)
        .valor("", C::Label28)
        .valor("", C::Label32)
        .valor("", C::Label30, "", true)
        .tab("Answers the following questionnaire: ")
        .tab("That parameters define the voltage of stability ERes..?")
        .tab("Which parameters influence the different load values Rlw..?")
        .tab("Which parameters influence to elevate Vg..?")
        .tab("Which parameters influence to elevate Eopp..?")
        .tab("Like bigger entrance impedance is obtained..?")
        .tab("Which the advantages and disadvantages are of using differential circuits..?")
        .tab("Which the advantages and disadvantages are of using circuits polarized by Originator..?")
        .tab("I Advise to continue with the design of Compound Differential");
    return h.hecha();
}

} // namespace

QString informe(const Superficie& s, bool ingles_, const QString& fecha, const QString& hora) {
    return ingles_ ? ingles(s, fecha, hora) : espanol(s, fecha, hora);
}

} // namespace form3
