#pragma once
// What a window standing over another hides of the student's texts: the
// controls whose text a rectangle covers, for the tests that check a
// balloon, a tool window or the gallery leaves them in sight.
#include "designers/framework/visibles.h"

#include <QRect>
#include <vector>

class QWidget;

namespace prueba {

// The shown controls with a text (disenos::controlesConTexto) of `ventana`
// whose text the rectangle `cubreGlobal` (global coordinates) covers, in
// part or whole.
std::vector<disenos::ControlConTexto> controlesBajo(const QWidget* ventana, const QRect& cubreGlobal);

} // namespace prueba
