#pragma once
// The simple class A designer's row of the class A engine: its numbers, its
// texts and the places its steps move the pictures to.
#include "designers/clasea/pasos.h"
#include "designers/form15/calculos.h"
#include "designers/form15/textos.h"

namespace form15 {

inline const clasea::Perfil kPerfil{
    .var = kVariante,
    .tabla = &tabla,
    .texto = &texto,
    .mensaje = &mensaje,
    .topPotenciaEntregada = 5850,
    .leftParlanteEleccion = 7280,
    .leftParlanteElegido = 6240,
    .leyenda = clasea::Control::Label28,
    .potenciaOcultaLabel1 = true,
    .cajasApiladas = false,
    .parlanteOcultaResistor = true,
    .rb1bPintaCaja = true,
    .rb2RotulaEQ2 = true,
    .reinicioMuestraPotencia = false,
};

} // namespace form15
