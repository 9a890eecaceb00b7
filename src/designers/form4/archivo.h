#pragma once
// Common-base design file: 32 values, one a line, each ended by CR LF, and
// one more CR LF at the end (the framework's archivo.h reads and writes it
// from this table).
#include "designers/framework/archivo.h"

#include <vector>

namespace form4 {

constexpr int kLineasArchivo = 32;

// The 32 lines in file order (the rows of the control table that have a
// line); a line's control is a form4::Control.
const std::vector<disenos::LineaArchivo>& lineasArchivo();

} // namespace form4
