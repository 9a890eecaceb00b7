/*
 * Builds the class B Darlington report sheet in one language. A Hoja gets, in order, the cover,
 * the fixed power exercises, the shared class B results with the Pg line, then the gain, the fixed
 * fo, the output swing, the bias current and supply lines, the shared questionnaire and this
 * designer's own questions. The finished text is returned as the Hoja holds it; for English only,
 * a closing " End" line is added.
 */
#include "designers/form11/informe.h"

#include "designers/form11/calculos.h"

namespace form11 {

namespace {

using disenos::Hoja;
constexpr auto D = disenos::Sangria::Dato;

// This designer's questions follow the shared questionnaire: its own lines are mixed with question
// rows shared through disenos::hoja.
constexpr disenos::Renglon<int> kPreguntas[] = {
    {D, "Como solucionaría el inconveniente de requerimiento de corriente superior a Ic(máx) del transistor ...?",
     "Like you would solve the inconvenience of requirement of superior current in all exercises...?"},
    {D, "A que parámetros influye los distintos valores de carga Rlw ..?",
     "To that parameters influence the different load values Rlw..?"},
    disenos::hoja::kPreguntaGenerador,
    {D, "Explique detalladamente que inconvenientes trae tal situación y como solucionaría el problema.",
     "Explains detailedly that inconveniences bring such a situation and like it would solve the problem."},
    disenos::hoja::kPreguntaImpedancia,
    disenos::hoja::kPreguntaGanancia,
};

} // namespace

QString informe(const DatosInforme& d, bool ingles) {
    namespace hoja = disenos::hoja;
    // The exercise texts are fixed; each field holds a Spanish list and an English list.
    static constexpr hoja::EjerciciosPotencia kEjercicios{
        .po = {{"Po =  8 W ", "Po =  16 W ", "Po = 60 W ", "Po = 60 W"},
               {"Po =  8 W ", "Po =  16 W ", "Po = 60 W ", "Po =  60 W"}},
        .rlw = {{"Rlw = 8 Ohm", "Rlw = 16 Ohm"}, {"Rlw = 8 Ohm", "Rlw = 16 Ohm"}},
        .icMaxEs = true,
    };
    Hoja h(ingles);
    h.portada("Clase B Darlington", "Class B, Darlington ", d.fecha, d.hora);
    hoja::ejerciciosPotencia(h, kEjercicios);
    claseb::resultados(h, d, Hoja::u("Resultados del diseño de Potencia en Clase B Darlington: "),
                       Hoja::u("Results of the design of Power in Class B ,Darlington : "),
                       pg(d.Ein, d.RsComercial, d.Zin));
    hoja::gananciaPotencia(h, d.Vg);
    h.dato(Hoja::u("fo =  200 Hertz"));
    hoja::salidaPotencia(h, d.Eopp);
    // Ibias and Es are printed from the report data's text fields, so they appear exactly as those
    // fields hold them.
    h.dato(Hoja::u("Ibias = ") + d.Text5 + Hoja::u(" mA")).dato(Hoja::u("Es = ") + d.Text10 + Hoja::u(" Volts"));
    hoja::cuestionarioPotencia(h);
    h.renglones(kPreguntas);
    // The English sheet's last line has no line end.
    return ingles ? h.texto() + QStringLiteral("\t End") : h.texto();
}

} // namespace form11
