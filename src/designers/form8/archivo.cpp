/*
 * Builds the file's line list once from the window's table, then reuses it.
 */
#include "designers/form8/archivo.h"

#include "designers/form8/textos.h"

namespace form8 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

} // namespace form8
