#pragma once
// Simple class A design file: 34 values, one a line, each ended by CR LF,
// and one more CR LF at the end: the texts of the twelve input boxes and the
// captions of the result and tag labels as the window shows them: the lines
// of the rows of its table (textos.h). The same table drives writing and
// reading, so their order can never disagree. A complete read also locks
// the later boxes; Label14 is made 4600 twips wide and Label17 4940.
#include "designers/framework/archivo.h"

#include <vector>

namespace form15 {

constexpr int kLineasArchivo = 34;

// The 34 lines in file order.
const std::vector<disenos::LineaArchivo>& lineasArchivo();

} // namespace form15
