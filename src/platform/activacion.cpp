/*
 * Reports which workspace child became active, with one watcher per workspace. It also frames
 * child windows so that a change of their window state runs inside their event model's
 * sinMoverFoco when they have one.
 */
#include "platform/activacion.h"

#include "platform/eventos.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plat {

ActivacionHijas* ActivacionHijas::de(QMdiArea* area) {
    // Looks among the area's direct children first, so repeated calls share one watcher.
    if (auto* a = area->findChild<ActivacionHijas*>(QString(), Qt::FindDirectChildrenOnly)) return a;
    return new ActivacionHijas(area);
}

ActivacionHijas::ActivacionHijas(QMdiArea* area) : QObject(area) {
    // The workspace's "no active child" between two activations changes
    // nothing: what counts is which child was active last.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* hija) {
        // Ignoring a null child and the last active one means a reactivation after a dialog emits
        // nothing.
        if (!hija || hija == ultima_) return;
        ultima_ = hija;
        emit activada(hija);
    });
}

MarcoHija::MarcoHija(QWidget* ventana) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(ventana);
}

void MarcoHija::changeEvent(QEvent* e) {
    auto* modelo = e->type() == QEvent::WindowStateChange && widget()
                       ? widget()->findChild<ModeloEventos*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (modelo) modelo->sinMoverFoco([this, e] { QMdiSubWindow::changeEvent(e); });
    else QMdiSubWindow::changeEvent(e);
}

QMdiSubWindow* meterEnMarco(QMdiArea* area, QWidget* ventana) { return area->addSubWindow(new MarcoHija(ventana)); }

} // namespace plat
