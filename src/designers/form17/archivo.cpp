/*
 * Caches the design file's line list, taken from the control table on the first call and reused
 * afterwards.
 */
#include "designers/form17/archivo.h"

#include "designers/form17/textos.h"

namespace form17 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

} // namespace form17
