/*
 * Turns widgets into drag sources and drop targets by parenting an event filter to each. Origen
 * swallows the left press and starts a drag through arrastres(); Destino accepts this program's
 * drags and hands each drop to its handler. The file-wide enCurso holds the source while
 * ArrastresQt runs a drag, and targets take the source from it, not from the mime data.
 * ArrastresGuion bypasses the toolkit and calls soltar directly.
 */
#include "platform/arrastre.h"

#include "platform/twips.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace plat {

namespace {

// The mark a drag of this program carries; the dragged control itself is
// known here, for the one drag that can be in course at a time.
const char* const kTipo = "application/x-velmora-control";
// Null outside a real drag, and also once the source is destroyed during one; a drop is then
// ignored.
QPointer<QWidget> enCurso;

std::unique_ptr<Arrastres>& instalados() {
    static std::unique_ptr<Arrastres> a;
    return a;
}

// A drag source: the left button going down starts the drag.
class Origen : public QObject {
public:
    Origen(QWidget* control, const QPixmap& icono) : QObject(control), control_(control), icono_(icono) {
        control->installEventFilter(this);
    }
    void ponerIcono(const QPixmap& icono) { icono_ = icono; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj != control_) return false;
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
        // A quick second press arrives as a double click, so it starts a drag as well.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) return false;
            // Returning true keeps the press from reaching the control itself.
            arrastres().arrastrar(control_, icono_.isNull() ? control_->grab() : icono_);
            return true;
        case QEvent::MouseButtonRelease:
            // The release that ends a drag is the drag's, never a click.
            return static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton;
        default: return false;
        }
    }

private:
    QWidget* control_;
    QPixmap icono_;
};

// A drop target: takes the drags of this program and hands the drop on.
class Destino : public QObject {
public:
    Destino(QWidget* control, ManejadorSoltar h) : QObject(control), control_(control), h_(std::move(h)) {
        control->setAcceptDrops(true);
        control->installEventFilter(this);
    }
    void ponerManejador(ManejadorSoltar h) { h_ = std::move(h); }
    void entregar(QWidget* origen, QPointF pos) {
        // Each pixel coordinate is multiplied by tw(1) before the handler sees it.
        if (h_) h_(origen, tw(1) * pos.x(), tw(1) * pos.y());
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj != control_) return false;
        switch (ev->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(ev);
            // The format alone is not enough: while enCurso is null, as in a drag from another
            // program, the drag is refused.
            if (!enCurso || !e->mimeData()->hasFormat(QString::fromLatin1(kTipo))) return false;
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(ev);
            if (!enCurso || !e->mimeData()->hasFormat(QString::fromLatin1(kTipo))) return false;
            e->acceptProposedAction();
            entregar(enCurso, e->position());
            return true;
        }
        default: return false;
        }
    }

private:
    QWidget* control_;
    ManejadorSoltar h_;
};

} // namespace

void arrastrable(QWidget* control, const QPixmap& icono) {
    // Looking among direct children keeps a single filter per control, so a second call only
    // changes its icon, or its handler in alSoltar.
    if (auto* o = control->findChild<Origen*>(QString(), Qt::FindDirectChildrenOnly)) o->ponerIcono(icono);
    else new Origen(control, icono);
}

void alSoltar(QWidget* control, ManejadorSoltar h) {
    if (auto* d = control->findChild<Destino*>(QString(), Qt::FindDirectChildrenOnly)) d->ponerManejador(std::move(h));
    else new Destino(control, std::move(h));
}

bool soltar(QWidget* destino, QWidget* origen, QPointF pos) {
    if (!destino) return false;
    auto* d = destino->findChild<Destino*>(QString(), Qt::FindDirectChildrenOnly);
    if (!d) return false;
    d->entregar(origen, pos);
    return true;
}

Arrastres& arrastres() {
    static ArrastresQt reales;
    return instalados() ? *instalados() : reales;
}

std::unique_ptr<Arrastres> instalarArrastres(std::unique_ptr<Arrastres> a) {
    std::unique_ptr<Arrastres> antes = std::move(instalados());
    instalados() = std::move(a);
    return antes;
}

void ArrastresQt::arrastrar(QWidget* origen, const QPixmap& icono) {
    // A drag already running is not restarted; exec blocks until the button is released, after
    // which enCurso is cleared.
    if (enCurso) return;
    enCurso = origen;
    auto* drag = new QDrag(origen);
    auto* datos = new QMimeData;
    // The payload is the source's object name; targets check only its format.
    datos->setData(QString::fromLatin1(kTipo), origen->objectName().toUtf8());
    drag->setMimeData(datos);
    if (!icono.isNull()) {
        drag->setPixmap(icono);
        drag->setHotSpot(QPoint(icono.width() / 2, icono.height() / 2));
    }
    drag->exec(Qt::MoveAction);
    enCurso = nullptr;
}

void ArrastresGuion::arrastrar(QWidget* origen, const QPixmap& icono) {
    origenes.emplace_back(origen);
    if (icono.isNull()) iconoVacio = true;
    // With no target queued the drag ends nowhere; a target destroyed since it was queued is still
    // popped, then skipped.
    if (destinos.empty()) return;
    const Destino d = destinos.front();
    destinos.pop_front();
    if (d.control) soltar(d.control, origen, d.pos);
}

} // namespace plat
