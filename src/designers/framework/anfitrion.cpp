#include "designers/framework/anfitrion.h"

#include "designers/framework/visibles.h"
#include "platform/lugares.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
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

// The frame of a top-level window. Until the window has a frame of its
// own, its margins are guessed from another window of the program in its
// normal state, else from the asking control's window.
QRect marcoDe(const QWidget* w, const QWidget* pidio) {
    QMargins m = margenes(w);
    if (m.isNull()) {
        for (const QWidget* otra : QApplication::topLevelWidgets()) {
            if (otra == w || !otra->isVisible() || otra->isMaximized() || otra->isFullScreen()) continue;
            if (const QMargins o = margenes(otra); !o.isNull()) {
                m = o;
                break;
            }
        }
    }
    if (m.isNull() && pidio) m = margenes(pidio->window());
    return QRect(w->geometry().topLeft() - QPoint(m.left(), m.top()), w->size().grownBy(m));
}

// What a window shows the student to read or click (its labels' texts, its
// boxes, its icons and buttons), as far as `visible` shows it.
void aLaVistaDe(const QWidget* ventana, const QRect& visible, std::vector<QRect>& r) {
    for (const ControlConTexto& c : controlesConTexto(ventana))
        if (const QRect t = c.area & visible; !t.isEmpty()) r.push_back(t);
    for (const QWidget* w : ventana->findChildren<QWidget*>()) {
        const bool pulsable = qobject_cast<const QAbstractButton*>(w)
                              || (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
        if (!pulsable || !w->isVisible()) continue;
        if (const QRect t = rectGlobal(w) & visible; !t.isEmpty()) r.push_back(t);
    }
}

// The designer windows, where they show, and what they show to read or
// click: the workspace's windows when the asking control stands in one (a
// minimised one is its title bar), else the asking control's own window.
void disenadoresDe(const QWidget* pidio, std::vector<QRect>& disenadores, std::vector<QRect>& aLaVista) {
    const QMdiSubWindow* hija = nullptr;
    for (const QWidget* p = pidio; p && !hija; p = p->parentWidget()) hija = qobject_cast<const QMdiSubWindow*>(p);
    const QMdiArea* area = hija ? hija->mdiArea() : nullptr;
    if (!area) {
        disenadores.push_back(pidio->window()->frameGeometry());
        aLaVistaDe(pidio->window(), disenadores.back(), aLaVista);
        return;
    }
    const QRect vista = rectGlobal(area->viewport());
    for (const QMdiSubWindow* sw : area->subWindowList()) {
        const QRect g = rectGlobal(sw) & vista;
        if (g.isEmpty()) continue;
        disenadores.push_back(g);
        if (sw->widget() && !sw->isMinimized()) aLaVistaDe(sw->widget(), g, aLaVista);
    }
}

// Where the window `w` stands beside `pidio` and what it keeps clear of, as
// the screen shows them now (global coordinates): its frame, the asking
// control, the screen's zone, the boxes the student fills, the program's
// other top-level windows, the designers, the balloons shown and what the
// designers show to read or click.
struct Entorno {
    QRect marco, pidio, zona;
    std::vector<QRect> cajas, ventanas, disenadores, globos, aLaVista;
};

Entorno entornoDe(const QWidget* w, const QWidget* pidio, const std::vector<const QWidget*>& cajas,
                  const std::vector<const QWidget*>& globos) {
    Entorno e{marcoDe(w, pidio), rectGlobal(pidio), zonaDe(pidio), {}, {}, {}, {}, {}};
    disenadoresDe(pidio, e.disenadores, e.aLaVista);
    for (const QWidget* c : cajas)
        if (const QRect g = rectGlobal(c); !g.isEmpty()) e.cajas.push_back(g);
    for (const QWidget* otra : QApplication::topLevelWidgets()) {
        if (otra == w || otra == pidio->window() || !otra->isVisible()) continue;
        if (otra->windowType() == Qt::Popup || otra->windowType() == Qt::ToolTip) continue;
        e.ventanas.push_back(otra->frameGeometry());
    }
    for (const QWidget* g : globos)
        if (const QRect r = rectGlobal(g); !r.isEmpty()) e.globos.push_back(r);
    return e;
}

// A small gap between a tool window and the boxes.
constexpr int kHueco = 2;

// What a tool window keeps clear of in any case: the asking control and the
// boxes with a small gap, and the balloons.
std::vector<QRect> propiosDe(const QRect& pidio, const std::vector<QRect>& cajas, const std::vector<QRect>& globos) {
    const QMargins hueco(kHueco, kHueco, kHueco, kHueco);
    std::vector<QRect> r{pidio.marginsAdded(hueco)};
    for (const QRect& c : cajas)
        if (!c.isEmpty()) r.push_back(c.marginsAdded(hueco));
    r.insert(r.end(), globos.begin(), globos.end());
    return r;
}

QPoint deseadoJunto(const QRect& pidio) { return QPoint(pidio.right() + 1 + kHueco, pidio.top()); }

// The nearest place to the right of `pidio` that covers none of `propios`
// and of the rectangles of `mas`; none where the zone has no such place.
std::optional<QPoint> libreJunto(const QSize& marco, const QRect& pidio, const QRect& zona, std::vector<QRect> propios,
                                 std::initializer_list<const std::vector<QRect>*> mas) {
    for (const std::vector<QRect>* v : mas) propios.insert(propios.end(), v->begin(), v->end());
    const QPoint p = plat::lugarLibre(marco, deseadoJunto(pidio), zona, propios);
    if (zona.contains(QRect(p, marco)) && plat::cubierto(QRect(p, marco), propios, 1, 1) == 0) return p;
    return std::nullopt;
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
    // The boxes it keeps clear of, the asking control aside.
    std::vector<QRect> cajas() const {
        std::vector<QRect> r;
        for (const QWidget* c : {foco_.data(), siguiente_.data()})
            if (const QRect g = rectGlobal(c); !g.isEmpty()) r.push_back(g);
        return r;
    }
    // The window left its zone or covers a control it must leave clear.
    bool fuera() const {
        const QRect f = marcoDe(w_, pidio_);
        std::vector<QRect> c = cajas();
        c.push_back(rectGlobal(pidio_));
        return !zonaDe(pidio_).contains(f) || plat::cubierto(f, c, 1, 1) > 0;
    }
    void colocar() {
        if (!pidio_) return;
        std::vector<const QWidget*> globos;
        for (const QPointer<const QWidget>& g : globos_) globos.push_back(g.data());
        const Entorno e = entornoDe(w_, pidio_, {foco_.data(), siguiente_.data()}, globos);
        const QPoint p =
            lugarJunto(e.marco.size(), e.pidio, e.cajas, e.zona, e.ventanas, e.disenadores, e.globos, e.aLaVista);
        if (p != e.marco.topLeft()) w_->move(p);
    }

    QWidget* w_;
    QPointer<const QWidget> pidio_, foco_, siguiente_;
    std::vector<QPointer<const QWidget>> globos_;
};

} // namespace

QPoint lugarJunto(const QSize& marco, const QRect& pidio, const std::vector<QRect>& cajas, const QRect& zona,
                  const std::vector<QRect>& ventanas, const std::vector<QRect>& disenadores,
                  const std::vector<QRect>& globos, const std::vector<QRect>& aLaVista) {
    // The room the designers leave, where the screen has it.
    if (const auto p = libreJunto(marco, pidio, zona, propiosDe(pidio, cajas, globos), {&ventanas, &disenadores}))
        return *p;
    // Over the designers, clear of the boxes, the balloons and the other
    // windows where it can: a pixel of those weighs more than all it could
    // cover of what the designers show to read or click, of which it covers
    // the least (where it can, none).
    {
        std::vector<QRect> evitar = propiosDe(pidio, cajas, globos);
        evitar.insert(evitar.end(), ventanas.begin(), ventanas.end());
        const std::vector<QRect> duros = evitar;
        qint64 duro = 1;
        for (const QRect& a : aLaVista) duro += std::min(plat::areaComun(a, a), qint64(marco.width()) * marco.height());
        evitar.insert(evitar.end(), aLaVista.begin(), aLaVista.end());
        std::vector<qint64> pesos(duros.size(), duro);
        pesos.resize(evitar.size(), 1);
        const QPoint p = plat::lugarLibre(marco, deseadoJunto(pidio), zona, evitar, 1, pesos);
        if (zona.contains(QRect(p, marco)) && plat::cubierto(QRect(p, marco), duros, 1, 1) == 0) return p;
    }
    // Over the other windows too. Where every place covers something, a pixel of a
    // box or a balloon weighs more than all it could cover of the other
    // windows together: the window keeps clear of them and covers the least
    // of the other windows it can.
    std::vector<QRect> evitar = propiosDe(pidio, cajas, globos);
    const size_t propios = evitar.size();
    evitar.insert(evitar.end(), ventanas.begin(), ventanas.end());
    qint64 caja = 1;
    for (const QRect& v : ventanas) caja += std::min(plat::areaComun(v, v), qint64(marco.width()) * marco.height());
    std::vector<qint64> pesos(propios, caja);
    pesos.resize(evitar.size(), 1);
    return plat::lugarLibre(marco, deseadoJunto(pidio), zona, evitar, 1, pesos);
}

void colocarJunto(QWidget* herramienta, const Junto& junto) {
    if (!herramienta || !junto.pidio) return;
    auto* v = static_cast<Vecina*>(
        herramienta->findChild<QObject*>(QStringLiteral("disenos::Vecina"), Qt::FindDirectChildrenOnly));
    if (!v) v = new Vecina(herramienta);
    v->pedir(junto);
}

void colocarEnLibre(QWidget* ventana, const Junto& junto) {
    if (!ventana || !junto.pidio || !ventana->isWindow()) return;
    const Entorno e = entornoDe(ventana, junto.pidio, {junto.foco, junto.siguiente}, junto.globos);
    if (const auto p = libreJunto(e.marco.size(), e.pidio, e.zona, propiosDe(e.pidio, e.cajas, e.globos),
                                  {&e.ventanas, &e.disenadores});
        p && *p != e.marco.topLeft())
        ventana->move(*p);
}

} // namespace disenos
