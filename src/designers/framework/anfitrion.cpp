#include "designers/framework/anfitrion.h"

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

// As near to `p` as the zone lets a frame of that size stand inside it.
QPoint dentroDe(const QRect& zona, QPoint p, const QSize& t) {
    p.setX(std::max(zona.left(), std::min(p.x(), zona.right() + 1 - t.width())));
    p.setY(std::max(zona.top(), std::min(p.y(), zona.bottom() + 1 - t.height())));
    return p;
}

int areaComun(const QRect& a, const QRect& b) {
    const QRect i = a & b;
    return i.isEmpty() ? 0 : i.width() * i.height();
}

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
    // The window left its zone or covers a box it must leave clear.
    bool fuera() const {
        const QRect f = marco();
        return !zonaDe(pidio_).contains(f) || f.intersects(rectGlobal(pidio_)) || f.intersects(rectGlobal(foco_));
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
        const QPoint p = lugarJunto(f.size(), rectGlobal(pidio_), rectGlobal(foco_), zonaDe(pidio_), evitar);
        if (p != f.topLeft()) w_->move(p);
    }

    QWidget* w_;
    QPointer<const QWidget> pidio_, foco_;
};

} // namespace

QPoint lugarJunto(const QSize& marco, const QRect& pidio, const QRect& foco, const QRect& zona,
                  const std::vector<QRect>& evitar) {
    // A small gap between the control and the window.
    constexpr int kHueco = 2;
    const int ancho = marco.width(), alto = marco.height();
    const int derecha = pidio.right() + 1 + kHueco, izquierda = pidio.left() - kHueco - ancho;
    const int abajo = pidio.bottom() + 1 + kHueco, arriba = pidio.top() - kHueco - alto;
    const QPoint lugares[] = {
        {derecha, pidio.top()},   {derecha, pidio.bottom() + 1 - alto},
        {pidio.left(), abajo},    {pidio.right() + 1 - ancho, abajo},
        {izquierda, pidio.top()}, {izquierda, pidio.bottom() + 1 - alto},
        {pidio.left(), arriba},   {pidio.right() + 1 - ancho, arriba},
    };
    std::optional<QPoint> libreDeCajas;
    QPoint menosTapa = dentroDe(zona, lugares[0], marco);
    int menor = std::numeric_limits<int>::max();
    for (const QPoint& l : lugares) {
        const QPoint p = dentroDe(zona, l, marco);
        const QRect f(p, marco);
        const int tapa = areaComun(f, pidio) + areaComun(f, foco);
        if (tapa == 0) {
            if (std::none_of(evitar.begin(), evitar.end(), [&](const QRect& r) { return f.intersects(r); }))
                return p;
            if (!libreDeCajas) libreDeCajas = p;
        } else if (tapa < menor) {
            menor = tapa;
            menosTapa = p;
        }
    }
    return libreDeCajas.value_or(menosTapa);
}

void colocarJunto(QWidget* herramienta, const Junto& junto) {
    if (!herramienta || !junto.pidio) return;
    auto* v = static_cast<Vecina*>(
        herramienta->findChild<QObject*>(QStringLiteral("disenos::Vecina"), Qt::FindDirectChildrenOnly));
    if (!v) v = new Vecina(herramienta);
    v->pedir(junto);
}

} // namespace disenos
