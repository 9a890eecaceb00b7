#include "designers/form20/informe.h"

namespace form20 {

QString informe(const DatosInforme& d, bool ingles) {
    static constexpr clasea::PerfilInforme kHoja{
        .claseEs = "Clase A Compuesto",
        .disenoEn = "Class A Darlington ",
        .resultadosEn = "Class A Darlington : ",
        .potenciasEs = {"8", "8", "8", "8"},
        .potenciasEn = {"8", "16", "8", "8"},
        .cargasEs = {"4", "8"},
        .icMaxEnEjercicioEs = false,
        .betasYEtiqueta = false,
        .corrienteEnResultados = true,
        .preguntasEntrada = false,
    };
    return clasea::informe(kHoja, d, ingles);
}

} // namespace form20
