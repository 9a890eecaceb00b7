#include "designers/framework/anfitrion.h"

#include "platform/lugares.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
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
        globos_.assign(j.globos.begin(), j.globos.end());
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
    // The designer windows, where they show: the workspace's windows when
    // the asking control stands in one (a minimised one is its title bar),
    // else the asking control's own window.
    std::vector<QRect> disenadores() const {
        std::vector<QRect> r;
        const QMdiSubWindow* hija = nullptr;
        for (const QWidget* p = pidio_; p && !hija; p = p->parentWidget()) hija = qobject_cast<const QMdiSubWindow*>(p);
        const QMdiArea* area = hija ? hija->mdiArea() : nullptr;
        if (!area) {
            r.push_back(pidio_->window()->frameGeometry());
            return r;
        }
        const QRect vista = rectGlobal(area->viewport());
        for (const QMdiSubWindow* sw : area->subWindowList())
            if (const QRect g = rectGlobal(sw) & vista; !g.isEmpty()) r.push_back(g);
        return r;
    }
    void colocar() {
        if (!pidio_) return;
        std::vector<QRect> evitar;
        for (const QWidget* otra : QApplication::topLevelWidgets()) {
            if (otra == w_ || otra == pidio_->window() || !otra->isVisible()) continue;
            if (otra->windowType() == Qt::Popup || otra->windowType() == Qt::ToolTip) continue;
            evitar.push_back(otra->frameGeometry());
        }
        std::vector<QRect> globos;
        for (const QPointer<const QWidget>& g : globos_)
            if (const QRect r = rectGlobal(g); !r.isEmpty()) globos.push_back(r);
        const QRect f = marco();
        const QPoint p =
            lugarJunto(f.size(), rectGlobal(pidio_), cajas(), zonaDe(pidio_), evitar, disenadores(), globos);
        if (p != f.topLeft()) w_->move(p);
    }

    QWidget* w_;
    QPointer<const QWidget> pidio_, foco_, siguiente_;
    std::vector<QPointer<const QWidget>> globos_;
};

} // namespace

QPoint lugarJunto(const QSize& marco, const QRect& pidio, const std::vector<QRect>& cajas, const QRect& zona,
                  const std::vector<QRect>& ventanas, const std::vector<QRect>& disenadores,
                  const std::vector<QRect>& globos) {
    // A small gap between the window and the boxes.
    constexpr int kHueco = 2;
    const QMargins hueco(kHueco, kHueco, kHueco, kHueco);
    const QPoint deseado(pidio.right() + 1 + kHueco, pidio.top());
    std::vector<QRect> evitar{pidio.marginsAdded(hueco)};
    for (const QRect& c : cajas)
        if (!c.isEmpty()) evitar.push_back(c.marginsAdded(hueco));
    evitar.insert(evitar.end(), globos.begin(), globos.end());
    const size_t propios = evitar.size();
    evitar.insert(evitar.end(), ventanas.begin(), ventanas.end());
    // The room the designers leave, where the screen has it.
    std::vector<QRect> todo = evitar;
    todo.insert(todo.end(), disenadores.begin(), disenadores.end());
    if (const QPoint p = plat::lugarLibre(marco, deseado, zona, todo);
        zona.contains(QRect(p, marco)) && plat::cubierto(QRect(p, marco), todo, 1, 1) == 0)
        return p;
    // Over the designers. Where every place covers something, a pixel of a
    // box or a balloon weighs more than all it could cover of the other
    // windows together: the window keeps clear of them and covers the least
    // of the other windows it can.
    qint64 caja = 1;
    for (const QRect& v : ventanas) caja += std::min(plat::areaComun(v, v), qint64(marco.width()) * marco.height());
    std::vector<qint64> pesos(propios, caja);
    pesos.resize(evitar.size(), 1);
    return plat::lugarLibre(marco, deseado, zona, evitar, 1, pesos);
}

void colocarJunto(QWidget* herramienta, const Junto& junto) {
    if (!herramienta || !junto.pidio) return;
    auto* v = static_cast<Vecina*>(
        herramienta->findChild<QObject*>(QStringLiteral("disenos::Vecina"), Qt::FindDirectChildrenOnly));
    if (!v) v = new Vecina(herramienta);
    v->pedir(junto);
}

} // namespace disenos
