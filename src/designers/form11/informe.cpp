#include "designers/form11/informe.h"

#include "designers/form11/calculos.h"
#include "designers/framework/hoja.h"
#include "platform/numeros.h"

namespace form11 {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QString espanol(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(u("Elaboración de Informe : Clase B Darlington")).vacia();
    h.seccion(u("Alumno: ")).seccion(u("Curso: "));
    h.seccion(u("Fecha: ") + d.fecha).seccion(u("Hora: ") + d.hora).vacia();
    const QString concluya = u(" Finalizado el diseño calcule la ganancia en db y tensión Pico - Pico de salida ");
    h.seccion(u("Ejercicio N° 1 "))
        .titulo(u("Comience un diseño asignando distintos valores de fuente de alimentación (Es) : "))
        .titulo(u("Luego describa y explique los resultados obtenidos. "));
    h.seccion(u("Ejercicio N° 2 ")).titulo(u("Realice un diseño con los siguientes datos : "));
    h.dato(u("Po =  8 W ")).dato(u("Rlw = 16 Ohm ")).dato(u("Ic(máx)= 1 A")).titulo(concluya);
    h.seccion(u("Ejercicio N° 3 ")).dato(u("Po =  16 W ")).dato(u("Rlw = 32 Ohm"));
    h.dato(u("Rg (Zin necesaria a la entrada) : 10 K")).titulo(concluya);
    h.dato(u("Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."));
    h.seccion(u("Ejercicio N° 4 ")).dato(u("Po = 60 W ")).dato(u("Rlw = 8 Ohm")).titulo(concluya);
    h.seccion(u("Ejercicio N° 5 ")).dato(u("Po = 60 W")).dato(u("Rlw = 16 Ohm"));
    h.dato(u("Llegue al final de los ejercicios asignando valores predeterminados y normalizados."));
    h.dato(u("Recuerde salvar los resultados obtenidos para cada diseño en un archivo"));
    h.dato(u("con el Editor de Textos")).vacia();
    h.seccion(u("Resultados del diseño de Potencia en Clase B Darlington: "));
    h.seccion(u("Parámetros de los transistores de salida: "));
    h.dato(u("Icmáx (A)= ") + d.Text13).dato(u("Ec(máx)) = ") + d.Label3);
    h.seccion(u("Parámetros del Circuito: ")).dato(d.Label12);
    h.dato(u("RLw = ") + d.Text2).dato(u("Po (r.m.s.) = ") + d.Text1);
    if (const auto p = pg(d.Ein, d.RsComercial, d.Zin))
        h.dato(u("Pg = ") + plat::TextoEntero(*p) + u("  microW,  Valor con circuito activo y completo"));
    h.dato(u("Vg (Q1)= ") + plat::TextoEntero(d.Vg) + u("   Valor con circuito activo y completo"));
    h.dato(u("fo =  200 Hertz"));
    h.dato(u("Eopp = ") + plat::Cuatro(d.Eopp) + u("   Valor con circuito activo"));
    h.dato(u("Ibias = ") + d.Text5 + u(" mA")).dato(u("Es = ") + d.Text10 + u(" Volts"));
    h.dato(u("Conteste el siguiente cuestionario: "));
    h.dato(u("Como solucionaría el inconveniente de requerimiento de corriente superior a Ic(máx) del transistor ...?"));
    h.dato(u("A que parámetros influye los distintos valores de carga Rlw ..?"));
    h.dato(u("En el ejercicio N° 3 el generador opera sobre una impedancia superior a la de entrada .."));
    h.dato(u("Explique detalladamente que inconvenientes trae tal situación y como solucionaría el problema."));
    h.dato(u("Como se obtiene mayor impedancia de entrada..?"));
    h.dato(u("Detalle la ganancia en db del ejercicio 4 y 5 y detalle en cada caso si es posible o no su "
             "construcción."));
    return h.texto();
}

QString ingles(const DatosInforme& d) {
    disenos::Hoja h;
    h.titulo(u("Report Design")).vacia();
    h.seccion(u("Student: ")).seccion(u("Course: "));
    h.seccion(u("Date: ") + d.fecha).seccion(u("Time: ") + d.hora).vacia();
    h.titulo(u("Design :   Class B, Darlington ")).vacia();
    const QString concluya = u(" Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ");
    h.seccion(u("Exercise N° 1 "))
        .titulo(u("Begin a design assigning different values of feeding source (Es) : "))
        .titulo(u("Then it describes and explain the obtained results."));
    h.seccion(u("Exercise N° 2 ")).titulo(u("Make a design with the following data : "));
    h.dato(u("Po =  8 W ")).dato(u("Rlw = 16 Ohm ")).dato(u("Ic(máx)= 1 A")).titulo(concluya);
    h.seccion(u("Exercise N° 3 ")).dato(u("Po =  16 W ")).dato(u("Rlw = 32 Ohm"));
    h.dato(u("Rg (necessary Zin to the entrance) : 10 K")).titulo(concluya);
    h.dato(u("You  make copies and paste each one of the results obtained in a file report ..."));
    h.seccion(u("Exercise N° 4 ")).dato(u("Po = 60 W ")).dato(u("Rlw = 8 Ohm"));
    h.titulo(u(" Concluded the design calculates the  db gain  and  output voltage Peak - Peak "));
    h.seccion(u("Exercise N° 5 ")).dato(u("Po =  60 W")).dato(u("Rlw = 16 Ohm"));
    h.dato(u("Arrives at the end of the exercises assigning predetermined values and normalized."));
    h.dato(u("Remembers to save the results obtained for each design in a file report"));
    h.dato(u("with the Text Editor  ")).vacia();
    h.seccion(u("Results of the design of Power in Class B ,Darlington : "));
    h.seccion(u("Parameters of the output transistors : "));
    h.dato(u("Icmáx (A)= ") + d.Text13).dato(u("Ec(máx)) = ") + d.Label3);
    h.seccion(u(" Circuit Parameters: ")).dato(d.Label12);
    h.dato(u("RLw = ") + d.Text2).dato(u("Po (r.m.s.) = ") + d.Text1);
    if (const auto p = pg(d.Ein, d.RsComercial, d.Zin))
        h.dato(u("Pg = ") + plat::TextoEntero(*p) + u("  microW,   Value with complete and active circuit.."));
    h.dato(u("Vg (Q1)= ") + plat::TextoEntero(d.Vg) + u("   Value with complete and active circuit.. "));
    h.dato(u("fo =  200 Hertz"));
    h.dato(u("Eopp = ") + plat::Cuatro(d.Eopp) + u("  Value with active circuit "));
    h.dato(u("Ibias = ") + d.Text5 + u(" mA")).dato(u("Es = ") + d.Text10 + u(" Volts"));
    h.dato(u("Answers the following questionnaire:  "));
    h.dato(u("Like you would solve the inconvenience of requirement of superior current in all exercises...?"));
    h.dato(u("To that parameters influence the different load values Rlw..?"));
    h.dato(u(" In the exercise N° 3 the generator operates about a superior impedance to that of entrance.."));
    h.dato(u("Explains detailedly that inconveniences bring such a situation and like it would solve the problem."));
    h.dato(u(" Like bigger entrance impedance is obtained..?"));
    h.dato(u(" Details the gain in db of the exercise 4 and 5 and detail in each case if it is possible or not their "
             "consruction."));
    // The last line has no line end.
    return h.texto() + QStringLiteral("\t End");
}

} // namespace

QString informe(const DatosInforme& d, bool ing) { return ing ? ingles(d) : espanol(d); }

} // namespace form11
