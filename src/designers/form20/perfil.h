#pragma once
// The class A Darlington designer's row of the class A engine: its numbers,
// its texts and the window facts its steps use.
#include "designers/clasea/pasos.h"
#include "designers/form20/calculos.h"
#include "designers/form20/textos.h"

namespace form20 {

inline const clasea::Perfil kPerfil{
    .var = kVariante,
    .tabla = &tabla,
    .texto = &texto,
    .mensaje = &mensaje,
    // Label18 shows the delivered power where it stands.
    .topPotenciaEntregada = -1,
    .leftParlanteEleccion = 5680,
    .leftParlanteElegido = 6140,
    .leyenda = clasea::Control::SSPanel1,
    .potenciaOcultaLabel1 = false,
    .cajasApiladas = true,
    .parlanteOcultaResistor = false,
    .rb1bPintaCaja = false,
    .rb2RotulaEQ2 = false,
    .reinicioMuestraPotencia = true,
};

} // namespace form20
