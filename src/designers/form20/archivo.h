#pragma once
// Class A Darlington design file: 35 values, one a line, each ended by CR LF,
// and one more CR LF at the end (the rows of its table, textos.h). Reading
// makes the later boxes visible without locking them; Label14 and Label17
// stay where the steps show them, right of the load.
#include "designers/framework/archivo.h"

#include <vector>

namespace form20 {

inline constexpr int kLineasArchivo = 35;

// The 35 lines in file order.
const std::vector<disenos::LineaArchivo>& lineasArchivo();

} // namespace form20
