#pragma once
// Simple voltage-feedback design file: 30 values, one a line, each ended by
// CR LF, and one more CR LF at the end. The lines are the rows of the
// window's table (tabla(), textos.h) that name one: the same table drives
// writing (Datos) and reading (Abrir), so their order can never disagree.
#include "designers/framework/archivo.h"

#include <vector>

namespace form8 {

constexpr int kLineasArchivo = 30;

// The 30 lines in file order.
const std::vector<disenos::LineaArchivo>& lineasArchivo();

// File types of the two languages; the English one is also the stabilised
// voltage-feedback designer's.
inline const char* const kExtensionEspanol = "RPT";
inline const char* const kExtensionIngles = "FVS";

} // namespace form8
