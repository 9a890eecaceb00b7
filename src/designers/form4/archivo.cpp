/*
 * Takes the design file's line list from the control table on first call and keeps it.
 */
#include "designers/form4/archivo.h"

#include "designers/form4/textos.h"

namespace form4 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

} // namespace form4
