#include "designers/form15/informe.h"

namespace form15 {

QString informe(const DatosInforme& d, bool ingles) {
    static constexpr clasea::PerfilInforme kHoja{
        .claseEs = "Clase A Simple",
        .disenoEn = "Class A Simple ",
        .resultadosEn = "Class A ,Simple : ",
        .potenciasEs = {"4", "4", "4", "4"},
        .potenciasEn = {"4", "4", "4", "4"},
        .cargasEs = {"8", "4"},
        .icMaxEnEjercicioEs = true,
        .betasYEtiqueta = true,
        .corrienteEnResultados = false,
        .preguntasEntrada = true,
    };
    return clasea::informe(kHoja, d, ingles);
}

} // namespace form15
