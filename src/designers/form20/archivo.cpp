/*
 * Gives the design file's lines in file order, built once from tabla() on the first call and
 * returned unchanged afterwards.
 */
#include "designers/form20/archivo.h"

#include "designers/form20/textos.h"

namespace form20 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

} // namespace form20
