/*
 * Builds the report sheet for the class B push-pull designer: a cover in both titles, the fixed
 * power exercises, the results block, then gain, frequency, output, questionnaire and one
 * question, all returned as the sheet's text.
 */
#include "designers/form10/informe.h"

namespace form10 {

QString informe(const DatosInforme& d, bool ingles) {
    namespace hoja = disenos::hoja;
    static constexpr hoja::EjerciciosPotencia kEjercicios{
        .po = {{"Po =  8 W ", "Po =  16 W ", "Po =  8 W ", "Po =  8 W"},
               {"Po =  8 W ", "Po =  16 W ", "Po =  8 W ", "Po =  8 W"}},
        .rlw = {{"Rlw = 8 Ohm", "Rlw = 4 Ohm"}, {"Rlw = 8 Ohm", "Rlw = 4 Ohm"}},
        .icMaxEs = true,
    };
    disenos::Hoja h(ingles);
    h.portada("Clase B Simple", "Class B Simple ", d.fecha, d.hora);
    hoja::ejerciciosPotencia(h, kEjercicios);
    // From the generator's power on, a value that cannot be worked out
    // leaves its line out.
    auto pg = potenciaGenerador(d.Ein, d.RsComercial, d.Zin);
    // A generator power that cabeEnCuatro rejects is dropped, so the results block gets no value
    // and leaves its Pg line out.
    if (pg && !cabeEnCuatro(*pg)) pg.reset();
    claseb::resultados(h, d, disenos::Hoja::u("Resultados del diseño de Potencia en Clase B Simple: "),
                       disenos::Hoja::u("Results of the design of Power in Class B ,Simple : "), pg);
    // The gain and output lines are written only when cabeEnCuatro accepts their value.
    if (cabeEnCuatro(d.Vg)) hoja::gananciaPotencia(h, d.Vg);
    h.dato(disenos::Hoja::u("fo =  200 Hertz"));
    if (cabeEnCuatro(d.Eopp)) hoja::salidaPotencia(h, d.Eopp);
    hoja::cuestionarioPotencia(h);
    hoja::preguntasPotencia(h, true,
                            "Cuales son las ventajas de utilizar circuitos Realimentados por Tensión para excitar a "
                            "los transistores de salida ?");
    return h.texto();
}

} // namespace form10
