#pragma once
// Common-collector design file: 30 values, one a line, each ended by CR LF,
// and one more CR LF at the end (the framework's archivo.h reads and writes
// it from this table).
#include "designers/form17/calculos.h"
#include "designers/framework/archivo.h"

#include <vector>

namespace form17 {

constexpr int kLineasArchivo = 30;

// The 30 lines in file order (the rows of the control table that have a
// line); a line's control is a form17::Control.
const std::vector<disenos::LineaArchivo>& lineasArchivo();

// File types of the two languages.
inline const char* const kExtensionEspanol = "CCC";
inline const char* const kExtensionIngles = "COC";

} // namespace form17
