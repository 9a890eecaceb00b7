/*
 * Does the widget work behind the designers' windows: showing a message, reading and writing a
 * control's text by its Qt type, placing controls given in twips, and dropping the focus.
 */
#include "designers/framework/vista.h"

#include "platform/dialogos.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace disenos {

int mostrar(const Mensaje& m) { return plat::MsgBox(m.texto(), m.estilo, m.titulo()); }

// A widget of none of these types reads as an empty string.
QString textoDeControl(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// Any other widget is left unchanged.
void ponerTextoEnControl(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* x = qobject_cast<QPlainTextEdit*>(w)) x->setPlainText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
}

void moverControl(QWidget* w, int top, int left) {
    if (!w) return;
    w->move(left >= 0 ? plat::px(left) : w->x(), top >= 0 ? plat::px(top) : w->y());
}

// Each of the four values is converted from twips on its own; a negative one keeps the current
// geometry's value.
void colocarControl(QWidget* w, int left, int top, int width, int height) {
    if (!w) return;
    const QRect g = w->geometry();
    w->setGeometry(left >= 0 ? plat::px(left) : g.x(), top >= 0 ? plat::px(top) : g.y(),
                   width >= 0 ? plat::px(width) : g.width(), height >= 0 ? plat::px(height) : g.height());
}

void soltarFoco(QWidget* w) {
    if (!w) return;
    // A widget with an event model lets the model release it; otherwise the focus is cleared only
    // when it lies in w or a child of w.
    if (plat::ModeloEventos* m = plat::ModeloEventos::de(w)) {
        m->soltar(w);
        return;
    }
    if (QWidget* foco = QApplication::focusWidget(); foco && (foco == w || w->isAncestorOf(foco))) foco->clearFocus();
}

} // namespace disenos
