#pragma once
// Simple voltage-feedback design file: 30 values, one a line, each ended by
// CR LF, and one more CR LF at the end. The same table drives writing
// (Datos) and reading (Abrir), so their order can never disagree.
#include "designers/form8/pasos.h"

#include <vector>

namespace form8 {

struct LineaArchivo {
    enum class Tipo {
        TextoCaja,   // a box's text; its enabled state is left alone on reading
        CajaTardia,  // a box of the late steps: on reading it is disabled, shown, then written
        Rotulo,      // a label's caption: on reading the label is shown, then written
        Indicacion,  // the instruction line: written as it stands, dropped on reading (the fo hint is shown)
    };
    Control control;
    Tipo tipo;
};

constexpr int kLineasArchivo = 30;

// The 30 lines in file order.
const std::vector<LineaArchivo>& lineasArchivo();

// File types of the two languages; the English one is also the stabilised
// voltage-feedback designer's.
inline const char* const kExtensionEspanol = "RPT";
inline const char* const kExtensionIngles = "FVS";

} // namespace form8
