/*
 * Builds the class A exercise sheet as one text. A disenos::Hoja in the chosen language is filled
 * in a fixed order (cover, exercises, results, circuit, load and power, gain, output,
 * questionnaire) and its text is returned. The profile k switches the variant lines; d supplies
 * the window's texts and the computed Vg and Eopp.
 */
#include "designers/clasea/informe.h"

namespace clasea {

using disenos::Hoja;
namespace hoja = disenos::hoja;

QString informe(const PerfilInforme& k, const DatosInforme& d, bool ingles) {
    Hoja h(ingles);
    h.portada(k.claseEs, k.disenoEn, d.fecha, d.hora);
    hoja::ejerciciosPotencia(h, k.ejercicios);
    hoja::resultadosPotencia(h, Hoja::u("Resultados del diseño de Potencia en ") + Hoja::u(k.claseEs) + Hoja::u(": "),
                             Hoja::u("Results of the design of Power in ") + Hoja::u(k.resultadosEn));
    if (ingles)
        // The tag of the Rs box, as the window shows it.
        h.dato(Hoja::u("Ec(máx)) = ") + d.Label3);
    else if (k.betasYEtiqueta)
        h.dato(Hoja::u("Beta Q1 = ") + d.Text11).dato(Hoja::u("Beta Q2 = ") + d.Text10);
    hoja::circuitoPotencia(h);
    // The tag of the QIc2 box, as the window shows it.
    if (!ingles && k.betasYEtiqueta) h.dato(d.Label12);
    h.dato(Hoja::u("RLw = ") + d.Text2).dato(Hoja::u("Po (r.m.s.) = ") + d.Text1);
    hoja::gananciaPotencia(h, d.Vg);
    h.dato(Hoja::u("fo =  200 Hertz"));
    hoja::salidaPotencia(h, d.Eopp);
    if (k.corrienteEnResultados) h.dato(Hoja::u("Icmáx (A)= ") + d.Text3);
    hoja::cuestionarioPotencia(h);
    // The input-stage question text is passed only when the profile asks for it; otherwise nullptr
    // goes with false.
    hoja::preguntasPotencia(h, k.preguntasEntrada,
                            k.preguntasEntrada ? "Cuales son las ventajas  y desventajas de utilizar circuitos "
                                                 "diferenciales ..?"
                                               : nullptr);
    return h.texto();
}

} // namespace clasea
