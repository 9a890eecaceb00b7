#include "designers/form10/informe.h"

#include "designers/framework/hoja.h"
#include "platform/numeros.h"

namespace form10 {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The texts of one language, in sheet order.
struct Lineas {
    const char *titulo, *alumno, *curso, *fecha, *hora, *diseno;
    const char *ej1, *ej1a, *ej1b, *ej2, *ej2a, *concluya, *ej3, *ej3rg, *copie, *ej4, *concluya4, *ej5, *llegue,
        *recuerde, *editor, *resultados, *parametros, *circuito, *pg, *vg, *eopp, *cuestionario;
    const char* preguntas[8];  // nullptr: the language has no such question
    const char* aconsejo;
};

const Lineas kEs{
    "Elaboración de Informe : Clase B Simple", "Alumno: ", "Curso: ", "Fecha: ", "Hora: ", nullptr,
    "Ejercicio N° 1 ", "Comience un diseño asignando distintos valores de fuente de alimentación (Es) : ",
    "Luego describa y explique los resultados obtenidos. ", "Ejercicio N° 2 ",
    "Realice un diseño con los siguientes datos : ",
    " Finalizado el diseño calcule la ganancia en db y tensión Pico - Pico de salida ", "Ejercicio N° 3 ",
    "Rg (Zin necesaria a la entrada) : 10 K",
    "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...", "Ejercicio N° 4 ",
    " Finalizado el diseño calcule la ganancia en db y tensión Pico - Pico de salida ", "Ejercicio N° 5 ",
    "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.",
    "Recuerde salvar los resultados obtenidos para cada diseño en un archivo", "con el Editor de Textos",
    "Resultados del diseño de Potencia en Clase B Simple: ", "Parámetros de los transistores de salida: ",
    "Parámetros del Circuito: ", "  microW,  Valor con circuito activo y completo",
    "   Valor con circuito activo y completo", "   Valor con circuito activo", "Conteste el siguiente cuestionario: ",
    {"Como solucionaría el inconveniente de requerimiento de corriente superior en todos los ejercicios...?",
     "A que parámetros influye los distintos valores de carga Rlw ..?",
     "En el ejercicio N° 3 el generador opera sobre una impedancia superior a la de entrada ..",
     "Explique detalladamente que inconvenientes trae tal situacióny como solucionaría el problema.",
     "Como se obtiene mayor impedancia de entrada..?",
     "Cuales son las ventajas de utilizar circuitos Realimentados por Tensión para excitar a los transistores de "
     "salida ?",
     "Detalle la ganancia en db del ejercicio 4 y 5 y detalle en cada caso si es posible o no su construcción.",
     nullptr},
    "Aconsejo continuar con el diseño de Clase B mejorada (Darlington) "};

const Lineas kEn{
    "Report Design", "Student: ", "Course: ", "Date: ", "Time: ", "Design :   Class B Simple ", "Exercise N° 1 ",
    "Begin a design assigning different values of feeding source (Es) : ",
    "Then it describes and explain the obtained results.", "Exercise N° 2 ",
    "Make a design with the following data : ",
    " Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ", "Exercise N° 3 ",
    "Rg (necessary Zin to the entrance) : 10 K",
    "You  make copies and paste each one of the results obtained in a file report ...", "Exercise N° 4 ",
    " Concluded the design calculates the  db gain  and  output voltage Peak - Peak ", "Exercise N° 5 ",
    "Arrives at the end of the exercises assigning predetermined values and normalized.",
    "Remembers to save the results obtained for each design in a file report", "with the Text Editor  ",
    "Results of the design of Power in Class B ,Simple : ", "Parameters of the output transistors : ",
    " Circuit Parameters: ", "  microW,   Value with complete and active circuit..",
    "   Value with complete and active circuit.. ", "  Value with active circuit ",
    "Answers the following questionnaire:  ",
    {"Like you would solve the inconvenience of requirement of superior current in all exercises...?",
     "TO that parameters influence the different load values Rlw..?",
     " In the exercise N° 3 the generator operates about a superior impedance to that of entrance..",
     "Explains detailedly that inconveniences bring such a situation and like it would solve the problem.",
     " Like bigger entrance impedance is obtained..?",
     " Details the gain in db of the exercise 4 and 5 and detail in each case if it is possible or not their "
     "consruction.",
     nullptr, nullptr},
    "Advise to continue with the design of Class  B (Darlington) "};

} // namespace

QString informe(const DatosInforme& d, bool ingles) {
    const Lineas& l = ingles ? kEn : kEs;
    disenos::Hoja h;
    h.titulo(u(l.titulo))
        .vacia()
        .seccion(u(l.alumno))
        .seccion(u(l.curso))
        .seccion(u(l.fecha) + d.fecha)
        .seccion(u(l.hora) + d.hora)
        .vacia();
    if (l.diseno) h.titulo(u(l.diseno)).vacia();
    h.seccion(u(l.ej1))
        .titulo(u(l.ej1a))
        .titulo(u(l.ej1b))
        .seccion(u(l.ej2))
        .titulo(u(l.ej2a))
        .dato(u("Po =  8 W "))
        .dato(u("Rlw = 16 Ohm "))
        .dato(u("Ic(máx)= 1 A"))
        .titulo(u(l.concluya))
        .seccion(u(l.ej3))
        .dato(u("Po =  16 W "))
        .dato(u("Rlw = 32 Ohm"))
        .dato(u(l.ej3rg))
        .titulo(u(l.concluya))
        .dato(u(l.copie))
        .seccion(u(l.ej4))
        .dato(u("Po =  8 W "))
        .dato(u("Rlw = 8 Ohm"))
        .titulo(u(l.concluya4))
        .seccion(u(l.ej5))
        .dato(u("Po =  8 W"))
        .dato(u("Rlw = 4 Ohm"))
        .dato(u(l.llegue))
        .dato(u(l.recuerde))
        .dato(u(l.editor))
        .vacia()
        .seccion(u(l.resultados))
        .seccion(u(l.parametros))
        .dato(u("Icmáx (A)= ") + d.Text13)
        .dato(u("Ec(máx)) = ") + d.Label3)
        .seccion(u(l.circuito))
        .dato(d.Label12)
        .dato(u("RLw = ") + d.Text2)
        .dato(u("Po (r.m.s.) = ") + d.Text1);
    // From here on a value that cannot be worked out leaves its line out.
    if (const auto pg = potenciaGenerador(d.Ein, d.RsComercial, d.Zin); pg && cabeEnCuatro(*pg))
        h.dato(u("Pg = ") + plat::TextoEntero(*pg) + u(l.pg));
    if (cabeEnCuatro(d.Vg)) h.dato(u("Vg (Q1)= ") + plat::TextoEntero(d.Vg) + u(l.vg));
    h.dato(u("fo =  200 Hertz"));
    if (cabeEnCuatro(d.Eopp)) h.dato(u("Eopp = ") + plat::Cuatro(d.Eopp) + u(l.eopp));
    h.dato(u(l.cuestionario));
    for (const char* p : l.preguntas)
        if (p) h.dato(u(p));
    h.dato(u(l.aconsejo));
    return h.texto();
}

} // namespace form10
