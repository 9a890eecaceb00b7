#include "platform/propias.h"

#include "platform/dialogos.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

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

// Keeps a window as wide as its title needs (anchoParaTitulo) whenever its
// title changes or it shows: the window manager would cut the title short.
// That width is the window's least width too (the window manager keeps to
// it). A window that would pass the screen's right edge grows to the left
// instead: one standing against that edge keeps its right side there.
class AnchoDelTitulo : public QObject {
public:
    explicit AnchoDelTitulo(QWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("plat::AnchoDelTitulo"));
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        const auto t = e->type();
        if (t == QEvent::WindowTitleChange || t == QEvent::Show) {
            intentos_ = 0;
            ensanchar(w);
        } else if ((t == QEvent::Move || t == QEvent::Resize) && e->spontaneous() && quiere_.isValid()) {
            // A window the window system has not framed yet may get its
            // former place back once it is framed: it is asked again, a few
            // times at most, until the place holds (a pixel or two aside is
            // the frame's border).
            if (fuera(w) || (std::abs(w->x() - quiere_.x()) <= 2 && w->width() >= quiere_.width()) || ++intentos_ > 3)
                quiere_ = QRect();
            else w->setGeometry(quiere_.x(), w->y(), quiere_.width(), w->height());
        }
        return false;
    }

private:
    QRect quiere_;     // the place given for the title, until the window system holds it
    int puesto_ = -1;  // the least width last given for the title
    int propio_ = 0;   // the window's own least width
    int intentos_ = 0;

    static bool fuera(const QWidget* w) {
        return !w->isWindow() || (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }

    void ensanchar(QWidget* w) {
        quiere_ = QRect();
        if (fuera(w)) return;
        // A window of a fixed size keeps it, at the new width; another one
        // keeps a least width of its own too.
        const bool fijo = w->minimumWidth() == w->maximumWidth();
        if (w->minimumWidth() != puesto_) propio_ = w->minimumWidth();
        int ancho = anchoParaTitulo(w->windowTitle(), w);
        if (!fijo) ancho = std::min(ancho, w->maximumWidth());
        if (w->width() < ancho) {
            QRect g = w->geometry();
            const int crece = ancho - g.width();
            if (const QScreen* pantalla = w->screen()) {
                const QRect lugar = pantalla->availableGeometry();
                const int margen = w->frameGeometry().right() - g.right();
                if (g.right() + crece + margen > lugar.right())
                    g.moveLeft(std::max(g.left() - crece, lugar.left() + g.left() - w->frameGeometry().left()));
            }
            g.setWidth(ancho);
            if (fijo) w->setFixedWidth(ancho);
            quiere_ = g;
            w->setGeometry(g);
        }
        puesto_ = fijo ? w->minimumWidth() : std::max(propio_, ancho);
        w->setMinimumWidth(puesto_);
    }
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
    if (!w->findChild<QObject*>(QStringLiteral("plat::AnchoDelTitulo"), Qt::FindDirectChildrenOnly))
        new AnchoDelTitulo(w);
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
