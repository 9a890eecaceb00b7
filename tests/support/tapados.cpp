/*
 * Narrows a window's controls with text to those a global rectangle touches.
 */
#include "support/tapados.h"

namespace prueba {

std::vector<disenos::ControlConTexto> controlesBajo(const QWidget* ventana, const QRect& cubreGlobal) {
    std::vector<disenos::ControlConTexto> r;
    for (disenos::ControlConTexto& c : disenos::controlesConTexto(ventana))
        if (c.area.intersects(cubreGlobal)) r.push_back(std::move(c));
    return r;
}

} // namespace prueba
