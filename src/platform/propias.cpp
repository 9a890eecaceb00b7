#include "platform/propias.h"

#include "platform/dialogos.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace plat {

namespace {

// The window of the program that had the focus last; the focus going to no
// window (as when a window is minimised) leaves it as it was.
QPointer<QWindow>& ultimaConFoco() {
    static QPointer<QWindow> w;
    return w;
}

void seguirFoco() {
    static bool siguiendo = false;
    if (siguiendo) return;
    siguiendo = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
        if (w) ultimaConFoco() = w;
    });
}

// Hands the window its owner as it shows: the native window exists by then
// and is not on the screen yet, so the window system sees the owner from the
// start; a native window made anew (new window flags) gets it again.
//
// A window without a minimise button stays up: a window manager that gives
// it one anyway minimises the window that owns it with it, and with no task
// bar the whole program would be out of reach. When the student minimises
// it (it had the focus), it comes back at once, and its owner with it. When
// its owner is minimised, it goes with it.
class DuenoAlMostrar : public QObject {
public:
    DuenoAlMostrar(QWidget* w, std::function<QWidget*()> dueno) : QObject(w), dueno_(std::move(dueno)) {
        setObjectName(QStringLiteral("plat::DuenoAlMostrar"));
        w->installEventFilter(this);
        seguirFoco();
    }
    void cambiarDueno(std::function<QWidget*()> dueno) { dueno_ = std::move(dueno); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show) ponerDueno(w, dueno_ ? dueno_() : ventanaPrincipal());
        if (e->type() == QEvent::WindowStateChange && w->isMinimized()
            && !(w->windowFlags() & Qt::WindowMinimizeButtonHint) && w->windowHandle()
            && ultimaConFoco() == w->windowHandle()) {
            QTimer::singleShot(0, w, [w] {
                if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }

private:
    std::function<QWidget*()> dueno_;
};

} // namespace

void hacerPropia(QWidget* w, Propia tipo, std::function<QWidget*()> dueno) {
    // The X11 window system is told of an owner only for tool windows and
    // dialogs. A tool window has a close button only; a window the student
    // works in keeps the buttons of a plain window.
    const Qt::WindowFlags botones = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tipo == Propia::Herramienta) w->setWindowFlags(Qt::Tool | botones);
    else w->setWindowFlags(Qt::Dialog | botones | Qt::WindowMinMaxButtonsHint);
    auto* f = static_cast<DuenoAlMostrar*>(
        w->findChild<QObject*>(QStringLiteral("plat::DuenoAlMostrar"), Qt::FindDirectChildrenOnly));
    if (f) f->cambiarDueno(std::move(dueno));
    else new DuenoAlMostrar(w, std::move(dueno));
}

void ponerDueno(QWidget* w, QWidget* dueno) {
    if (!w || !dueno || dueno == w || !w->isWindow()) return;
    QWindow* propia = w->windowHandle();
    QWindow* suya = dueno->window()->windowHandle();
    if (propia && suya && propia->transientParent() != suya) propia->setTransientParent(suya);
}

void alFrente(QWidget* w) {
    if (!w || !w->isWindow() || w->isHidden()) return;
    w->raise();
    w->activateWindow();
}

void traerAlFrente(QWidget* w) {
    if (!w || !w->isWindow() || w->isHidden()) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    alFrente(w);
}

VentanaPropia::VentanaPropia(Propia tipo) { hacerPropia(this, tipo); }

void VentanaPropia::setVisible(bool visible) {
    // Shown again (also by showNormal and showMaximized): to the front; a
    // window being minimised (showMinimized) stays so.
    const bool yaMostrada = visible && !isHidden();
    QWidget::setVisible(visible);
    if (yaMostrada && !isMinimized()) alFrente(this);
}

} // namespace plat
