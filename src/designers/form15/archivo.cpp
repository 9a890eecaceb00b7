/*
 * Copies the design file's lines from the window's table once, then returns that same copy.
 */
#include "designers/form15/archivo.h"

#include "designers/form15/textos.h"

namespace form15 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

} // namespace form15
