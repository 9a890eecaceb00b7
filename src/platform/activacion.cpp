#include "platform/activacion.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace plat {

ActivacionHijas* ActivacionHijas::de(QMdiArea* area) {
    if (auto* a = area->findChild<ActivacionHijas*>(QString(), Qt::FindDirectChildrenOnly)) return a;
    return new ActivacionHijas(area);
}

ActivacionHijas::ActivacionHijas(QMdiArea* area) : QObject(area) {
    // The workspace's "no active child" between two activations changes
    // nothing: what counts is which child was active last.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* hija) {
        if (!hija || hija == ultima_) return;
        ultima_ = hija;
        emit activada(hija);
    });
}

} // namespace plat
