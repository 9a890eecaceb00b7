#pragma once
// Simple class A design file: 34 values, one a line, each ended by CR LF,
// and one more CR LF at the end: the texts of the twelve input boxes and the
// captions of the result and tag labels as the window shows them. The same
// table drives writing and reading, so their order can never disagree.
#include "designers/clasea/archivo.h"

#include <array>

namespace form15 {

// Reading a line: Mostrar and MostrarTerminada also lock a box; Label14 is
// made 4600 twips wide and Label17 4940 before their lines are shown.
using clasea::Lectura;
using clasea::LineaArchivo;

constexpr int kLineasArchivo = 34;

// The 34 lines in file order.
const std::array<LineaArchivo, kLineasArchivo>& lineasArchivo();

} // namespace form15
