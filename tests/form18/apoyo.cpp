/*
 * Returns the text a control shows, whether it is a line edit or a label, and an empty string for
 * any other widget.
 */
#include "apoyo.h"

#include <QLabel>

namespace prueba18 {

QString Ventana18::texto(form18::Control c) const {
    const QWidget* w = f->control(c);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

} // namespace prueba18
