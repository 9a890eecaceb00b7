#pragma once
// The class A design files: one value a line, each ended by CR LF, and one
// more CR LF at the end: the texts of the input boxes and the captions of the
// result and tag labels as the window shows them. Each designer's table
// drives writing and reading, so their order can never disagree; this is
// what reading a line does to its control besides taking the value.
#include "designers/clasea/pasos.h"

namespace clasea {

enum class Lectura {
    Nada,               // the box keeps its state
    Mostrar,            // made visible (the simple window also locks a box)
    MostrarTerminada,   // given the window colour and made visible (likewise)
    Ocultar,            // hidden
    MostrarTrasLabel14, // Label14 moved or widened to its place for a read design first, then shown
    MostrarTrasLabel17, // Label17 likewise
};

struct LineaArchivo {
    Control control;
    Lectura lectura;
};

} // namespace clasea
