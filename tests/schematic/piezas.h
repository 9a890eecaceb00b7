#pragma once
// The symbols a drawing records, drawn once on a scratch image.
#include "schematic/lienzo.h"

namespace prueba {

using esquema::piezas;

} // namespace prueba
