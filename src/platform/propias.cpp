#include "platform/propias.h"

#include "platform/dialogos.h"

#include <QEvent>
#include <QWindow>

namespace plat {

namespace {

// Hands the window its owner as it shows: the native window exists by then
// and is not on the screen yet, so the window system sees the owner from the
// start; a native window made anew (new window flags) gets it again.
class DuenoAlMostrar : public QObject {
public:
    explicit DuenoAlMostrar(QWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("plat::DuenoAlMostrar"));
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) ponerDueno(static_cast<QWidget*>(o), ventanaPrincipal());
        return false;
    }
};

} // namespace

void hacerPropia(QWidget* w, Propia tipo) {
    // The X11 window system is told of an owner only for tool windows and
    // dialogs; the buttons are a plain window's.
    const Qt::WindowFlags botones = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                    | Qt::WindowCloseButtonHint;
    w->setWindowFlags((tipo == Propia::Herramienta ? Qt::Tool : Qt::Dialog) | botones);
    if (!w->findChild<QObject*>(QStringLiteral("plat::DuenoAlMostrar"), Qt::FindDirectChildrenOnly))
        new DuenoAlMostrar(w);
}

void ponerDueno(QWidget* w, QWidget* dueno) {
    if (!w || !dueno || dueno == w || !w->isWindow()) return;
    QWindow* propia = w->windowHandle();
    QWindow* suya = dueno->window()->windowHandle();
    if (propia && suya && propia->transientParent() != suya) propia->setTransientParent(suya);
}

void traerAlFrente(QWidget* w) {
    if (!w || !w->isWindow() || w->isHidden()) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

VentanaPropia::VentanaPropia(Propia tipo) { hacerPropia(this, tipo); }

void VentanaPropia::setVisible(bool visible) {
    const bool yaMostrada = visible && !isHidden();
    QWidget::setVisible(visible);
    if (yaMostrada) traerAlFrente(this);
}

} // namespace plat
