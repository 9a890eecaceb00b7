#include "designers/clasea/informe.h"

#include "designers/framework/hoja.h"
#include "platform/numeros.h"

namespace clasea {

namespace {

using disenos::Hoja;

QString u(const char* s) { return QString::fromUtf8(s); }
// "Po =  4 W " (the last exercise's without the blank at the end).
QString po(const char* w, bool ultimo = false) { return u("Po =  ") + u(w) + u(ultimo ? " W" : " W "); }

QString espanol(const PerfilInforme& k, const DatosInforme& d) {
    const QString calcule =
        u(" Finalizado el diseño calcule la ganancia en db y tensión Pico - Pico de salida ");
    Hoja h;
    h.titulo(u("Elaboración de Informe : ") + u(k.claseEs))
        .vacia()
        .seccion(u("Alumno: "))
        .seccion(u("Curso: "))
        .seccion(u("Fecha: ") + d.fecha)
        .seccion(u("Hora: ") + d.hora)
        .vacia()
        .seccion(u("Ejercicio N° 1 "))
        .titulo(u("Comience un diseño asignando distintos valores de fuente de alimentación (Es) : "))
        .titulo(u("Luego describa y explique los resultados obtenidos. "))
        .seccion(u("Ejercicio N° 2 "))
        .titulo(u("Realice un diseño con los siguientes datos : "))
        .dato(po(k.potenciasEs[0]))
        .dato(u("Rlw = 16 Ohm "));
    if (k.icMaxEnEjercicioEs) h.dato(u("Ic(máx)= 1 A"));
    h.titulo(calcule)
        .seccion(u("Ejercicio N° 3 "))
        .dato(po(k.potenciasEs[1]))
        .dato(u("Rlw = 32 Ohm"))
        .dato(u("Rg (Zin necesaria a la entrada) : 10 K"))
        .titulo(calcule)
        .dato(u("Copie y Pegue cada uno de los resultados obtenidos en un archivo ..."))
        .seccion(u("Ejercicio N° 4 "))
        .dato(po(k.potenciasEs[2]))
        .dato(u("Rlw = ") + u(k.cargasEs[0]) + u(" Ohm"))
        .titulo(calcule)
        .seccion(u("Ejercicio N° 5 "))
        .dato(po(k.potenciasEs[3], true))
        .dato(u("Rlw = ") + u(k.cargasEs[1]) + u(" Ohm"))
        .dato(u("Llegue al final de los ejercicios asignando valores predeterminados y normalizados."))
        .dato(u("Recuerde salvar los resultados obtenidos para cada diseño en un archivo"))
        .dato(u("con el Editor de Textos"))
        .vacia()
        .seccion(u("Resultados del diseño de Potencia en ") + u(k.claseEs) + u(": "))
        .seccion(u("Parámetros de los transistores de salida: "));
    if (k.betasYEtiqueta) h.dato(u("Beta Q1 = ") + d.Text11).dato(u("Beta Q2 = ") + d.Text10);
    h.seccion(u("Parámetros del Circuito: "));
    // The tag of the QIc2 box, as the window shows it.
    if (k.betasYEtiqueta) h.dato(d.Label12);
    h.dato(u("RLw = ") + d.Text2)
        .dato(u("Po (r.m.s.) = ") + d.Text1)
        .dato(u("Vg (Q1)= ") + plat::TextoEntero(d.Vg) + u("   Valor con circuito activo y completo"))
        .dato(u("fo =  200 Hertz"))
        .dato(u("Eopp = ") + plat::Cuatro(d.Eopp) + u("   Valor con circuito activo"));
    if (k.corrienteEnResultados) h.dato(u("Icmáx (A)= ") + d.Text3);
    h.dato(u("Conteste el siguiente cuestionario: "))
        .dato(u("Como solucionaría el inconveniente de requerimiento de corriente superior en todos los "
                "ejercicios...?"))
        .dato(u("A que parámetros influye los distintos valores de carga Rlw ..?"));
    if (k.preguntasEntrada)
        h.dato(u("En el ejercicio N° 3 el generador opera sobre una impedancia superior a la de entrada .."))
            .dato(u("Explique detalladamente que inconvenientes trae tal situacióny como solucionaría el "
                    "problema."));
    h.dato(u("Como se obtiene mayor impedancia de entrada..?"));
    if (k.preguntasEntrada) h.dato(u("Cuales son las ventajas  y desventajas de utilizar circuitos diferenciales ..?"));
    h.dato(u("Detalle la ganancia en db del ejercicio 4 y 5 y detalle en cada caso si es posible o no su "
             "construcción."))
        .dato(u("Aconsejo continuar con el diseño de Clase B mejorada (Darlington) "));
    return h.texto();
}

QString ingles(const PerfilInforme& k, const DatosInforme& d) {
    const QString calcule = u(" Concluded the design calculates the  db gain  and  output voltage Peak - Peak  ");
    Hoja h;
    h.titulo(u("Report Design"))
        .vacia()
        .seccion(u("Student: "))
        .seccion(u("Course: "))
        .seccion(u("Date: ") + d.fecha)
        .seccion(u("Time: ") + d.hora)
        .vacia()
        .titulo(u("Design :   ") + u(k.disenoEn))
        .vacia()
        .seccion(u("Exercise N° 1 "))
        .titulo(u("Begin a design assigning different values of feeding source (Es) : "))
        .titulo(u("Then it describes and explain the obtained results."))
        .seccion(u("Exercise N° 2 "))
        .titulo(u("Make a design with the following data : "))
        .dato(po(k.potenciasEn[0]))
        .dato(u("Rlw = 16 Ohm "))
        .dato(u("Ic(máx)= 1 A"))
        .titulo(calcule)
        .seccion(u("Exercise N° 3 "))
        .dato(po(k.potenciasEn[1]))
        .dato(u("Rlw = 32 Ohm"))
        .dato(u("Rg (necessary Zin to the entrance) : 10 K"))
        .titulo(calcule)
        .dato(u("You  make copies and paste each one of the results obtained in a file report ..."))
        .seccion(u("Exercise N° 4 "))
        .dato(po(k.potenciasEn[2]))
        .dato(u("Rlw = 8 Ohm"))
        // This heading alone ends with one blank.
        .titulo(calcule.chopped(1))
        .seccion(u("Exercise N° 5 "))
        .dato(po(k.potenciasEn[3], true))
        .dato(u("Rlw = 4 Ohm"))
        .dato(u("Arrives at the end of the exercises assigning predetermined values and normalized."))
        .dato(u("Remembers to save the results obtained for each design in a file report"))
        .dato(u("with the Text Editor  "))
        .vacia()
        .seccion(u("Results of the design of Power in ") + u(k.resultadosEn))
        .seccion(u("Parameters of the output transistors : "))
        // The tag of the Rs box, as the window shows it.
        .dato(u("Ec(máx)) = ") + d.Label3)
        .seccion(u(" Circuit Parameters: "))
        .dato(u("RLw = ") + d.Text2)
        .dato(u("Po (r.m.s.) = ") + d.Text1)
        .dato(u("Vg (Q1)= ") + plat::TextoEntero(d.Vg) + u("   Value with complete and active circuit.. "))
        .dato(u("fo =  200 Hertz"))
        .dato(u("Eopp = ") + plat::Cuatro(d.Eopp) + u("  Value with active circuit "));
    if (k.corrienteEnResultados) h.dato(u("Icmáx (A)= ") + d.Text3);
    h.dato(u("Answers the following questionnaire:  "))
        .dato(u("Like you would solve the inconvenience of requirement of superior current in all exercises...?"))
        .dato(u("TO that parameters influence the different load values Rlw..?"));
    if (k.preguntasEntrada)
        h.dato(u(" In the exercise N° 3 the generator operates about a superior impedance to that of entrance.."))
            .dato(u("Explains detailedly that inconveniences bring such a situation and like it would solve the "
                    "problem."));
    h.dato(u(" Like bigger entrance impedance is obtained..?"))
        .dato(u(" Details the gain in db of the exercise 4 and 5 and detail in each case if it is possible or not "
                "their consruction."))
        .dato(u("Advise to continue with the design of Class  B (Darlington) "));
    return h.texto();
}

} // namespace

QString informe(const PerfilInforme& hoja, const DatosInforme& d, bool eng) {
    return eng ? ingles(hoja, d) : espanol(hoja, d);
}

} // namespace clasea
