#pragma once
// Simple class A design file: 34 values, one a line, each ended by CR LF,
// and one more CR LF at the end: the texts of the twelve input boxes and the
// captions of the result and tag labels as the window shows them. The same
// table drives writing and reading, so their order can never disagree.
#include "designers/clasea/pasos.h"

#include <array>

namespace form15 {

// What reading a line does to its control besides taking the value.
enum class Lectura {
    Nada,               // the box keeps its state
    Mostrar,            // disabled, then made visible (boxes); made visible (labels)
    MostrarTerminada,   // disabled, given the window colour, made visible
    Ocultar,            // hidden
    MostrarTrasLabel14, // Label14 made 4600 twips wide first, then shown
    MostrarTrasLabel17, // Label17 made 4940 twips wide first, then shown
};

struct LineaArchivo {
    clasea::Control control;
    Lectura lectura;
};

constexpr int kLineasArchivo = 34;

// The 34 lines in file order.
const std::array<LineaArchivo, kLineasArchivo>& lineasArchivo();

} // namespace form15
