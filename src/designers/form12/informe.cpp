#include "designers/form12/informe.h"

#include "designers/framework/hoja.h"

namespace form12 {

namespace {

enum Sangria { S8, S16, Tab };
// What follows a line's text: nothing, or the date, the time or a box.
enum class V { Nada, fecha, hora, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9 };

struct Fila {
    Sangria sangria;
    const char* texto;
    V valor;
    int fin;  // CR LF pairs after the line
};

const Fila kEs[] = {
    {S16, "Elaboración de Informe : Fuente de Corriente Constante", V::Nada, 2},
    {S8, "Alumno: ", V::Nada, 1},
    {S8, "Curso: ", V::Nada, 1},
    {S8, "Fecha: ", V::fecha, 1},
    {S8, "Hora: ", V::hora, 2},
    {S8, "Ejercicio N° 1 ", V::Nada, 1},
    {S16, "Comience un diseño asignando distintos valores de corriente QIc : ", V::Nada, 1},
    {S16, "Luego describa y explique los resultados obtenidos. ", V::Nada, 1},
    {S8, "Ejercicio N° 2 ", V::Nada, 1},
    {S16, "Realice un diseño con los siguientes datos : ", V::Nada, 1},
    {Tab, "Qic =  10 mA ", V::Nada, 1},
    {Tab, "Eb = 3 V ", V::Nada, 1},
    {Tab, "-Ebias = (mínima posible)", V::Nada, 1},
    {S16, " Utilice factor K,(proporción entre corriente de Base y corriente de Colector) necesario...", V::Nada, 1},
    {S8, "Ejercicio N° 3 ", V::Nada, 1},
    {Tab, "Qic =  100 mA ", V::Nada, 1},
    {Tab, "Eb = 10 V ", V::Nada, 1},
    {Tab, "-Ebias = (mínima posible)", V::Nada, 1},
    {S16, " Enumere los factores  que hacen inestable al circuito y las dificultades que encontrará en su armado", V::Nada, 1},
    {S8, "Ejercicio N° 4 ", V::Nada, 1},
    {Tab, "Qic =  10 mA ", V::Nada, 1},
    {Tab, "Eb = 3 V ", V::Nada, 1},
    {Tab, "-Ebias = (mínima posible)", V::Nada, 1},
    {S16, " Utilice factor K,(proporción entre corriente de Base y corriente de Colector) necesario...", V::Nada, 1},
    {S8, "Ejercicio N° 5 ", V::Nada, 1},
    {Tab, "QIc =  0.1 mA", V::Nada, 1},
    {Tab, "Eb = 3 V", V::Nada, 1},
    {Tab, "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.", V::Nada, 1},
    {Tab, "Recuerde salvar los resultados obtenidos para cada diseño en un archivo", V::Nada, 1},
    {Tab, "con el Editor de Textos", V::Nada, 2},
    {S8, "Resultados del diseño de Fuente de Corriente Constante: ", V::Nada, 1},
    {S8, "Valores de resistores: ", V::Nada, 1},
    {Tab, "Res= ", V::Text4, 1},
    {Tab, "Rb2= ", V::Text7, 1},
    {Tab, "Rb1= ", V::Text6, 1},
    {S8, "Parámetros del Circuito: ", V::Nada, 1},
    {Tab, "QIc = ", V::Text1, 1},
    {Tab, "Eb = ", V::Text2, 1},
    {Tab, "ERes = ", V::Text8, 1},
    {Tab, "-Ebias = ", V::Text9, 1},
    {Tab, "Ibias = ", V::Text5, 1},
    {Tab, "Eq = ", V::Text3, 1},
    {Tab, "Conteste el siguiente cuestionario: ", V::Nada, 1},
    {Tab, "Donde estaría conectada la carga del circuito RL ó RLw..?", V::Nada, 1},
    {Tab, "A que parámetros influye los distintos valores de carga Rlw ..?", V::Nada, 1},
    {Tab, "Varia la corriente con diferentes situaciones de carga..?", V::Nada, 1},
    {Tab, "Explique detalladamente que inconvenientes trae tal situación y como solucionaría el problema.", V::Nada, 1},
};
const Fila kEn[] = {
    {S16, "Report Design", V::Nada, 2},
    {S8, "Student: ", V::Nada, 1},
    {S8, "Course: ", V::Nada, 1},
    {S8, "Date: ", V::fecha, 1},
    {S8, "Time: ", V::hora, 2},
    {S16, "Design :   D.C. Source ", V::Nada, 2},
    {S8, "Exercise N° 1 ", V::Nada, 1},
    {S16, "Begin a design assigning different values of feeding source (Es) : ", V::Nada, 1},
    {S16, "Then it describes and explain the obtained results.", V::Nada, 1},
    {S8, "Exercise N° 2 ", V::Nada, 1},
    {S16, "Make a design with the following data : ", V::Nada, 1},
    {Tab, "Qic =  10 mA ", V::Nada, 1},
    {Tab, "Eb = 3 V ", V::Nada, 1},
    {Tab, "-Ebias = (min.)", V::Nada, 1},
    {S16, " Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ", V::Nada, 1},
    {Tab, "Qic =  100 mA ", V::Nada, 1},
    {Tab, "Eb = 10 V ", V::Nada, 1},
    {Tab, "-Ebias = (min.)", V::Nada, 1},
    {S16, " Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ", V::Nada, 1},
    {Tab, "You  make copies and paste each one of the results obtained in a file report ...", V::Nada, 1},
    {S8, "Exercise N° 4 ", V::Nada, 1},
    {Tab, "Po =  8 W ", V::Nada, 1},
    {Tab, "Rlw = 8 Ohm", V::Nada, 1},
    {S8, "Exercise N° 5 ", V::Nada, 1},
    {Tab, "QIc =  0.1 mA", V::Nada, 1},
    {Tab, "Eb = 3 V", V::Nada, 1},
    {Tab, "Arrives at the end of the exercises assigning predetermined values and normalized.", V::Nada, 1},
    {Tab, "Remembers to save the results obtained for each design in a file report", V::Nada, 1},
    {Tab, "with the Text Editor  ", V::Nada, 2},
    {Tab, "Res= ", V::Text4, 1},
    {Tab, "Rb2= ", V::Text7, 1},
    {Tab, "Rb1= ", V::Text6, 1},
    {S8, " Circuit Parameters: ", V::Nada, 1},
    {Tab, "QIc = ", V::Text1, 1},
    {Tab, "Eb = ", V::Text2, 1},
    {Tab, "ERes = ", V::Text8, 1},
    {Tab, "-Ebias = ", V::Text9, 1},
    {Tab, "Ibias = ", V::Text5, 1},
    {Tab, "Eq = ", V::Text3, 1},
};

QString valor(const DatosInforme& d, V v) {
    switch (v) {
    case V::Nada: return {};
    case V::fecha: return d.fecha;
    case V::hora: return d.hora;
    case V::Text1: return d.Text1;
    case V::Text2: return d.Text2;
    case V::Text3: return d.Text3;
    case V::Text4: return d.Text4;
    case V::Text5: return d.Text5;
    case V::Text6: return d.Text6;
    case V::Text7: return d.Text7;
    case V::Text8: return d.Text8;
    case V::Text9: return d.Text9;
    }
    return {};
}

template <size_t N> QString hoja(const Fila (&filas)[N], const DatosInforme& d) {
    disenos::Hoja h;
    for (const Fila& f : filas) {
        const QString t = QString::fromUtf8(f.texto) + valor(d, f.valor);
        switch (f.sangria) {
        case S8: h.seccion(t); break;
        case S16: h.titulo(t); break;
        case Tab: h.dato(t); break;
        }
        for (int i = 1; i < f.fin; ++i) h.vacia();
    }
    return h.texto();
}

} // namespace

QString informe(const DatosInforme& d, bool ingles) { return ingles ? hoja(kEn, d) : hoja(kEs, d); }

} // namespace form12
