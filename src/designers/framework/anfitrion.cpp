#include "designers/framework/anfitrion.h"

#include "platform/lugares.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>

namespace disenos {

namespace {
Anfitrion* instalado = nullptr;
} // namespace

Anfitrion& anfitrion() { return *instalado; }

Anfitrion* ponerAnfitrion(Anfitrion* a) {
    Anfitrion* antes = instalado;
    instalado = a;
    return antes;
}

QWidget* Anfitrion::mostrarJunto(const QString& clase, const Junto& junto) {
    QWidget* w = ventana(clase);
    if (!w) return nullptr;
    colocarJunto(w, junto);
    w->show();
    return w;
}

// ---- Tool windows beside what asked for them ----

namespace {

QRect rectGlobal(const QWidget* w) {
    return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
}

// The frame's margins of a window; none before it is framed.
QMargins margenes(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The zone a tool window asked for by `pidio` may stand in: the screen
// of that control, below the menu bar of its window.
QRect zonaDe(const QWidget* pidio) {
    QScreen* pantalla = pidio->screen();
    if (!pantalla) return {};
    QRect zona = pantalla->availableGeometry();
    if (auto* principal = qobject_cast<const QMainWindow*>(pidio->window()))
        if (const QWidget* menu = principal->menuWidget(); menu && menu->isVisible())
            zona.setTop(std::max(zona.top(), rectGlobal(menu).bottom() + 1));
    return zona;
}

// Keeps a tool window beside the control that asked for it (colocarJunto).
class Vecina : public QObject {
public:
    explicit Vecina(QWidget* w) : QObject(w), w_(w) {
        setObjectName(QStringLiteral("disenos::Vecina"));
        w->installEventFilter(this);
    }
    void pedir(const Junto& j) {
        pidio_ = j.pidio;
        foco_ = j.foco;
        siguiente_ = j.siguiente;
        colocar();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Resize && w_->isVisible() && pidio_ && fuera()) colocar();
        return false;
    }

private:
    // The frame. Until the window has a frame of its own, its margins are
    // guessed from another window of the program in its normal state, else
    // from the asking control's window.
    QRect marco() const {
        QMargins m = margenes(w_);
        if (m.isNull()) {
            for (const QWidget* otra : QApplication::topLevelWidgets()) {
                if (otra == w_ || !otra->isVisible() || otra->isMaximized() || otra->isFullScreen()) continue;
                if (const QMargins o = margenes(otra); !o.isNull()) {
                    m = o;
                    break;
                }
            }
        }
        if (m.isNull() && pidio_) m = margenes(pidio_->window());
        return QRect(w_->geometry().topLeft() - QPoint(m.left(), m.top()), w_->size().grownBy(m));
    }
    // The boxes it keeps clear of, the asking control aside.
    std::vector<QRect> cajas() const {
        std::vector<QRect> r;
        for (const QWidget* c : {foco_.data(), siguiente_.data()})
            if (const QRect g = rectGlobal(c); !g.isEmpty()) r.push_back(g);
        return r;
    }
    // The window left its zone or covers a control it must leave clear.
    bool fuera() const {
        const QRect f = marco();
        std::vector<QRect> c = cajas();
        c.push_back(rectGlobal(pidio_));
        return !zonaDe(pidio_).contains(f) || plat::cubierto(f, c, 1, 1) > 0;
    }
    void colocar() {
        if (!pidio_) return;
        std::vector<QRect> evitar;
        for (const QWidget* otra : QApplication::topLevelWidgets()) {
            if (otra == w_ || otra == pidio_->window() || !otra->isVisible()) continue;
            if (otra->windowType() == Qt::Popup || otra->windowType() == Qt::ToolTip) continue;
            evitar.push_back(otra->frameGeometry());
        }
        const QRect f = marco();
        const QPoint p = lugarJunto(f.size(), rectGlobal(pidio_), cajas(), zonaDe(pidio_), evitar);
        if (p != f.topLeft()) w_->move(p);
    }

    QWidget* w_;
    QPointer<const QWidget> pidio_, foco_, siguiente_;
};

} // namespace

QPoint lugarJunto(const QSize& marco, const QRect& pidio, const std::vector<QRect>& cajas, const QRect& zona,
                  const std::vector<QRect>& ventanas) {
    // A small gap between the window and the boxes.
    constexpr int kHueco = 2;
    const QMargins hueco(kHueco, kHueco, kHueco, kHueco);
    std::vector<QRect> evitar{pidio.marginsAdded(hueco)};
    for (const QRect& c : cajas)
        if (!c.isEmpty()) evitar.push_back(c.marginsAdded(hueco));
    // Where every place covers something, a pixel of a box weighs more than
    // all it could cover of the other windows together: the window keeps
    // clear of the boxes and covers the least of the other windows it can.
    qint64 caja = 1;
    for (const QRect& v : ventanas) caja += std::min(plat::areaComun(v, v), qint64(marco.width()) * marco.height());
    std::vector<qint64> pesos(evitar.size(), caja);
    evitar.insert(evitar.end(), ventanas.begin(), ventanas.end());
    pesos.resize(evitar.size(), 1);
    return plat::lugarLibre(marco, QPoint(pidio.right() + 1 + kHueco, pidio.top()), zona, evitar, 1, pesos);
}

void colocarJunto(QWidget* herramienta, const Junto& junto) {
    if (!herramienta || !junto.pidio) return;
    auto* v = static_cast<Vecina*>(
        herramienta->findChild<QObject*>(QStringLiteral("disenos::Vecina"), Qt::FindDirectChildrenOnly));
    if (!v) v = new Vecina(herramienta);
    v->pedir(junto);
}

} // namespace disenos
