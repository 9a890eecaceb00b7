/*
 * Finds a window's circuit document interface, looking through an MDI frame to its widget.
 */
#include "shell/documento.h"

#include <QMdiSubWindow>

namespace shell {

DocumentoCircuito* documentoDe(QWidget* w) {
    if (!w) return nullptr;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w)) w = sw->widget();
    return dynamic_cast<DocumentoCircuito*>(w);
}

} // namespace shell
