/*
 * Fills the class A sheet profile with this designer's names and exercises and passes the data,
 * with the language, to the shared class A sheet writer.
 */
#include "designers/form15/informe.h"

namespace form15 {

QString informe(const DatosInforme& d, bool ingles) {
    // Each of the two exercise sets lists four 4 W power lines and two loads, 8 and 4 ohms.
    static constexpr clasea::PerfilInforme kHoja{
        .claseEs = "Clase A Simple",
        .disenoEn = "Class A Simple ",
        .resultadosEn = "Class A ,Simple : ",
        .ejercicios = {.po = {{"Po =  4 W ", "Po =  4 W ", "Po =  4 W ", "Po =  4 W"},
                              {"Po =  4 W ", "Po =  4 W ", "Po =  4 W ", "Po =  4 W"}},
                       .rlw = {{"Rlw = 8 Ohm", "Rlw = 4 Ohm"}, {"Rlw = 8 Ohm", "Rlw = 4 Ohm"}},
                       .icMaxEs = true},
        .betasYEtiqueta = true,
        .corrienteEnResultados = false,
        .preguntasEntrada = true,
    };
    return clasea::informe(kHoja, d, ingles);
}

} // namespace form15
