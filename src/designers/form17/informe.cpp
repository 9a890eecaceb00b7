#include "designers/form17/informe.h"

#include <QStringList>

namespace form17 {

namespace {

// Line builder: 16 blanks for titles and statements, 8 for header and
// section lines, a tab for data, values and questions.
class Hoja {
public:
    Hoja& titulo(const QString& t) { return linea(QString(16, QLatin1Char(' ')) + t); }
    Hoja& seccion(const QString& t) { return linea(QString(8, QLatin1Char(' ')) + t); }
    Hoja& dato(const QString& t) { return linea(QLatin1Char('\t') + t); }
    Hoja& vacia() { return linea(QString()); }
    Hoja& linea(const QString& t) {
        texto_ += t + QStringLiteral("\r\n");
        return *this;
    }
    QString texto() const { return texto_; }

private:
    QString texto_;
};

QString u(const char* s) { return QString::fromUtf8(s); }

QString espanol(const DatosInforme& d) {
    Hoja h;
    h.titulo(u("Elaboración de Informe : Colector Común"))
        .vacia()
        .seccion(u("Alumno: "))
        .seccion(u("Curso: "))
        .seccion(u("Fecha: ") + d.fecha)
        .seccion(u("Hora: ") + d.hora)
        .vacia()
        .seccion(u("Ejercicio N° 1 "))
        .titulo(u("Realice un diseño con datos predeterminados: "))
        .titulo(u("Luego varíe Res con distintos valores y explique cuales parámetros varían sus valores. "))
        .seccion(u("Ejercicio N° 2 "))
        .titulo(u("Realice un diseño con los siguientes datos : "))
        .dato(u("%/\\Qic =  1 "))
        .dato(u("Rlw =  5K "))
        .dato(u("Rg = 10 K"))
        .seccion(u("Ejercicio N° 3 "))
        .dato(u("Rlw  =  5 kohm"))
        .dato(u("S = 1"))
        .dato(u("Rg = 100"))
        .dato(u("Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."))
        .seccion(u("Ejercicio N° 4 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u("Rg = 1"))
        .seccion(u("Ejercicio N° 5 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u("Rg = 10 K"))
        .dato(u("Eopp = 20 Vpp"))
        .dato(u("Llegue al final de los ejercicios asignando valores predeterminados y normalizados."))
        .dato(u("Recuerde salvar los resultados obtenidos para cada diseño en un archivo"))
        .dato(u("con el Editor de Textos"))
        .vacia()
        .seccion(u("Resultados del diseño de Colector Común: "))
        .seccion(u("Parámetros del Transistor: "))
        .dato(u("Ic (mA)= ") + d.Text8)
        .dato(u("Beta (hFE) = ") + d.Text2)
        .dato(u("Si / Ge = ") + d.Text7)
        .dato(u("Ec (máx) = ") + d.Text5)
        .seccion(u("Parámetros del Circuito: "))
        .dato(u("%/\\Qic = ") + d.Text1)
        .dato(u("T (ºC) = ") + d.Text3)
        .dato(u("Rg = ") + d.Text4)
        .dato(u("Rlw (Kohm) = ") + d.Text9)
        .dato(u("S = ") + d.Text10)
        .dato(u("fo = ") + d.Text12)
        .dato(u("Eopp = ") + d.Text13)
        .dato(u("Ein = ") + d.Text14 + u(" Volt (r.m.s.)"))
        .seccion(u("Valores obtenidos del Circuito: "))
        .dato(u("Res = ") + d.Text15 + u(" KOhms"))
        .dato(u("Rb2 (kohm) = ") + d.Text16)
        .dato(u("Rb1 (kohm) = ") + d.Text17)
        .dato(u("QIc  = ") + d.Text18)
        .dato(d.Label20)
        .dato(u("Cin = ") + d.Label26)
        .dato(d.Label25)
        .vacia()
        .dato(u("Conteste el siguiente cuestionario: "))
        .dato(u("Que parámetros definen los distintos valores de Res..?"))
        .dato(u("A que parámetros influye los distintos valores de carga Rlw ..?"))
        .dato(u("A que parámetros influye elevar Tensión de Fuente ..?"))
        .dato(u("A que parámetros influye elevar Eopp ..?"))
        .dato(u("Como se obtiene mayor impedancia de entrada..?"))
        .dato(u("Cuales son las ventajas  y desventajas de utilizar circuitos Colector Común ..?"))
        .dato(u("Aconsejo continuar con el diseño de Base a Masa "));
    return h.texto();
}

// The same sheet in English, for the common-collector circuit.
QString ingles(const DatosInforme& d) {
    Hoja h;
    h.titulo(u("Report Design : Common Collector"))
        .vacia()
        .seccion(u("Student: "))
        .seccion(u("Course: "))
        .seccion(u("Date: ") + d.fecha)
        .seccion(u("Time: ") + d.hora)
        .vacia()
        .seccion(u("Exercise N° 1 "))
        .titulo(u("Make a design with the default data: "))
        .titulo(u("Then change Res to several values and explain which parameters change their values. "))
        .seccion(u("Exercise N° 2 "))
        .titulo(u("Make a design with the following data : "))
        .dato(u("%/\\Qic =  1 "))
        .dato(u("Rlw =  5K "))
        .dato(u("Rg = 10 K"))
        .seccion(u("Exercise N° 3 "))
        .dato(u("Rlw  =  5 kohm"))
        .dato(u("S = 1"))
        .dato(u("Rg = 100"))
        .dato(u("Copy and Paste each of the results obtained into a file ..."))
        .seccion(u("Exercise N° 4 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u("Rg = 1"))
        .seccion(u("Exercise N° 5 "))
        .dato(u("Rlw (Kohm) =  1 kohm"))
        .dato(u(" S = 1"))
        .dato(u("Rg = 10 K"))
        .dato(u("Eopp = 20 Vpp"))
        .dato(u("Reach the end of the exercises assigning default and standard values."))
        .dato(u("Remember to save the results obtained for each design in a file"))
        .dato(u("with the Text Editor"))
        .vacia()
        .seccion(u("Results of the Common Collector design: "))
        .seccion(u("Transistor Parameters: "))
        .dato(u("Ic (mA)= ") + d.Text8)
        .dato(u("Beta (hFE) = ") + d.Text2)
        .dato(u("Si / Ge = ") + d.Text7)
        .dato(u("Ec (max) = ") + d.Text5)
        .seccion(u("Circuit Parameters: "))
        .dato(u("%/\\Qic = ") + d.Text1)
        .dato(u("T (ºC) = ") + d.Text3)
        .dato(u("Rg = ") + d.Text4)
        .dato(u("Rlw (Kohm) = ") + d.Text9)
        .dato(u("S = ") + d.Text10)
        .dato(u("fo = ") + d.Text12)
        .dato(u("Eopp = ") + d.Text13)
        .dato(u("Ein = ") + d.Text14 + u(" Volt (r.m.s.)"))
        .seccion(u("Values obtained for the Circuit: "))
        .dato(u("Res = ") + d.Text15 + u(" KOhms"))
        .dato(u("Rb2 (kohm) = ") + d.Text16)
        .dato(u("Rb1 (kohm) = ") + d.Text17)
        .dato(u("QIc  = ") + d.Text18)
        .dato(d.Label20)
        .dato(u("Cin = ") + d.Label26)
        .dato(d.Label25)
        .vacia()
        .dato(u("Answer the following questions: "))
        .dato(u("Which parameters define the different values of Res..?"))
        .dato(u("Which parameters do the different values of the load Rlw influence..?"))
        .dato(u("Which parameters does raising the Supply Voltage influence..?"))
        .dato(u("Which parameters does raising Eopp influence..?"))
        .dato(u("How is a higher input impedance obtained..?"))
        .dato(u("What are the advantages  and disadvantages of Common Collector circuits..?"))
        .dato(u("I advise going on with the design of the Common Base stage "));
    return h.texto();
}

} // namespace

QString informe(const DatosInforme& d, bool eng) { return eng ? ingles(d) : espanol(d); }

} // namespace form17
