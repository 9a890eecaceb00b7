#include "designers/form9/informe.h"

#include "designers/framework/hoja.h"

namespace form9 {

namespace {

using C = Control;

void ejerciciosEspanol(disenos::Hoja& h) {
    h.seccion(QString::fromUtf8("Ejercicio N° 1 "))
        .titulo(QString::fromUtf8("Realice un diseño con datos predeterminados: "))
        .titulo(QString::fromUtf8("Luego varíe Rb1 hasta obtener la corriente Qic según Parámetros circuitales... "))
        .seccion(QString::fromUtf8("Ejercicio N° 2 "))
        .titulo(QString::fromUtf8("Realice un diseño con los siguientes datos : "))
        .dato(QStringLiteral("S =  10 "))
        .dato(QStringLiteral("Rg =  100 K"))
        .dato(QStringLiteral("Rlw = 1 K"))
        .seccion(QString::fromUtf8("Ejercicio N° 3 "))
        .dato(QStringLiteral("Rlw  =  10 kohm"))
        .dato(QStringLiteral("S = 10"))
        .dato(QStringLiteral("Rg = 100K"))
        .dato(QString::fromUtf8("Llame a la Hoja de Análisis y transcriba los resultados obtenidos en un archivo ..."))
        .seccion(QString::fromUtf8("Ejercicio N° 4 "))
        .dato(QStringLiteral("Rlw  =  0.1 kohm"))
        .dato(QStringLiteral(" S = 1"))
        .dato(QStringLiteral("Rg = 10"))
        .dato(QStringLiteral("Llegue al final del  ejercicio asignando valores predeterminados y normalizados,"))
        .dato(QString::fromUtf8("e intente ajustar el preset Rb1 para obtener la Qic necesaria. Elabore una conclusión"))
        .dato(QString::fromUtf8("y transcríbala al Editor de Textos"))
        .seccion(QStringLiteral("Resultados obtenidos"));
}

void ejerciciosIngles(disenos::Hoja& h) {
    h.seccion(QString::fromUtf8("Exercise N° 1 "))
        .titulo(QStringLiteral("Make a design with predetermined data : "))
        .titulo(QStringLiteral("Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "))
        .seccion(QString::fromUtf8("Exercise N° 2 "))
        .titulo(QStringLiteral("Make a design with the following data : "))
        .dato(QStringLiteral("S =  10 "))
        .dato(QString::fromUtf8("Rg =  100 k °"))
        .dato(QStringLiteral("RLw = 1 K"))
        .seccion(QString::fromUtf8("Exercise N° 3 "))
        .dato(QStringLiteral("Rlw  = 10 kohm"))
        .dato(QStringLiteral("S = 10"))
        .dato(QStringLiteral("Rg =  100"))
        .seccion(QString::fromUtf8("Exercise N° 4 "))
        .dato(QStringLiteral("Rlw (Kohm) =  .1 kohm"))
        .dato(QStringLiteral(" S = 1"))
        .dato(QStringLiteral("Rg = 100"))
        .dato(QStringLiteral(" Arrives at the end of the exercises assigning predetermined  and normalized values,"))
        .dato(QStringLiteral(" can you adjust Rb1..?"))
        .seccion(QStringLiteral("Date :"));
}

} // namespace

QString informe(const Superficie& s, bool ingles, const QString& fecha, const QString& hora) {
    disenos::Hoja h;
    h.titulo(ingles ? QStringLiteral("Report Design") : QString::fromUtf8("Elaboración de Informe"))
        .seccion(ingles ? QStringLiteral("Student: ") : QStringLiteral("Alumno: "))
        .seccion(ingles ? QStringLiteral("Course: ") : QStringLiteral("Curso: "))
        .seccion((ingles ? QStringLiteral("Date: ") : QStringLiteral("Fecha: ")) + fecha)
        .seccion((ingles ? QStringLiteral("Time: ") : QStringLiteral("Hora: ")) + hora)
        .titulo(ingles ? QStringLiteral("  Paraphase") : QStringLiteral("Circuito Parafase"))
        .vacia();
    if (ingles)
        ejerciciosIngles(h);
    else
        ejerciciosEspanol(h);
    const struct {
        const char* rotulo;
        C caja;
    } valores[] = {
        {"%/\\Qic = ", C::Text1}, {"T (ºC) = ", C::Text3},       {"Rg (Kohm) = ", C::Text4},
        {"Qic (mA) = ", C::Text8}, {"RL = ", C::Text15},          {"Rlw (Kohm) = ", C::Text9},
        {"S = ", C::Text10},       {"Vg) = ", C::Text11},         {"Rb1 (kohm) = ", C::Text17},
        {"Rb2 (kohm) = ", C::Text16}, {"fo = ", C::Text12},       {"Eopp = ", C::Text13},
        {"Es = ", C::Text20},      {"Beta (hFE) = ", C::Text2},   {"Icmax (mA)= ", C::Text6},
        {"Si / Ge = ", C::Text7},
    };
    for (const auto& v : valores) h.dato(QString::fromUtf8(v.rotulo) + s.texto(v.caja));
    h.dato((ingles ? QStringLiteral("Qic (instrument) = ") : QStringLiteral("Qic (instrumento) = ")) +
           s.texto(C::Text18));
    const C captions[] = {C::Label23, C::Label20, C::Label22};
    const C captionsIngles[] = {C::Label20, C::Label22, C::Label23};
    for (C c : ingles ? captionsIngles : captions) h.dato(s.texto(c));
    const char* const preguntas[] = {
        "Conteste el siguiente cuestionario: ",
        "Que parámetros define el valor del resistor Res..?",
        "A que parámetros influye los distintos valores de carga Rlw ..?",
        "A que parámetros influye los distintos valores de estabilidad S..?",
        "A que parámetros influye elevar Es ..?",
        "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?",
        "Como se obtiene mayor impedancia de entrada..?",
        "Cuales es la ventaja  de utilizar circuitos Parafase ..?",
    };
    const char* const questions[] = {
        "Answer the following questionnaire : ",
        "That parameters define the voltage of stability, ERes..?",
        "To that parameters influence the different load values Rlw..?",
        "To that parameters influence to elevate Vg..?",
        "To that parameters influence to rise ERes..?",
        "Does you mention and do justify which voltage  influence ",
        "in the cutting off the output sign Eopp..?",
        "Like bigger entrance impedance is obtained..?",
        "Which the advantages are of using ",
        "circuits Paraphase..?",
    };
    if (ingles)
        for (const char* q : questions) h.dato(QString::fromUtf8(q));
    else
        for (const char* q : preguntas) h.dato(QString::fromUtf8(q));
    return h.texto();
}

} // namespace form9
