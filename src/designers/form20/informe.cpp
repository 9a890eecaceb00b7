/*
 * Fills the shared class A exercise sheet with this designer's fixed profile and returns the text
 * it builds, in either language.
 */
#include "designers/form20/informe.h"

namespace form20 {

QString informe(const DatosInforme& d, bool ingles) {
    // Static constexpr, so the profile is set up once; po holds two rows of four exercise values
    // and rlw two rows of two.
    static constexpr clasea::PerfilInforme kHoja{
        .claseEs = "Clase A Compuesto",
        .disenoEn = "Class A Darlington ",
        .resultadosEn = "Class A Darlington : ",
        .ejercicios = {.po = {{"Po =  8 W ", "Po =  8 W ", "Po =  8 W ", "Po =  8 W"},
                              {"Po =  8 W ", "Po =  16 W ", "Po =  8 W ", "Po =  8 W"}},
                       .rlw = {{"Rlw = 4 Ohm", "Rlw = 8 Ohm"}, {"Rlw = 8 Ohm", "Rlw = 4 Ohm"}},
                       .icMaxEs = false},
        .betasYEtiqueta = false,
        .corrienteEnResultados = true,
        .preguntasEntrada = false,
    };
    return clasea::informe(kHoja, d, ingles);
}

} // namespace form20
