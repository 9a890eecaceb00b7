#pragma once
// Dragging one picture onto another, the way the classic forms do it.
//
// A drag source starts its drag as soon as the left button goes down on it
// (it gets no press, release or click of its own then) and shows a drag icon
// while the button is held; the control under the pointer when the button
// is released receives the drop: the dragged control and the drop position
// (twips, relative to the target). A drop anywhere else is lost.
//
// The drag itself runs through the drags in force: the real one on the
// toolkit's drag and drop, or in the tests a scripted stand-in that ends
// each drag where its script says, through the same drop delivery.
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

// A drop handler: the dragged control and the position in twips.
using ManejadorSoltar = std::function<void(QWidget* Source, double X, double Y)>;

// Makes `control` a drag source. `icono` shows while dragging; an empty one
// shows the control's own look. Call it after registering the control with
// the window's event model, so that the press starts the drag first.
void arrastrable(QWidget* control, const QPixmap& icono = QPixmap());
// Makes `control` a drop target that hands every drop to `h`.
void alSoltar(QWidget* control, ManejadorSoltar h);
// Delivers a drop of `origen` on `destino` at `pos` (pixels, relative to
// `destino`), as the toolkit does at the end of a drag. False when
// `destino` takes no drops.
bool soltar(QWidget* destino, QWidget* origen, QPointF pos = QPointF());

class Arrastres {
public:
    virtual ~Arrastres() = default;
    // Runs a drag of `origen` showing `icono`, until the button is released.
    virtual void arrastrar(QWidget* origen, const QPixmap& icono) = 0;
};

// The drags in force; the real ones unless a stand-in is installed.
Arrastres& arrastres();
// Installs a stand-in (or, with nullptr, the real drags again). Returns the previous one.
std::unique_ptr<Arrastres> instalarArrastres(std::unique_ptr<Arrastres> a);

// The real drags, on the toolkit's drag and drop.
class ArrastresQt : public Arrastres {
public:
    void arrastrar(QWidget* origen, const QPixmap& icono) override;
};

// The scripted stand-in: records every drag and ends it on the next queued
// target (a null target, or none queued: dropped nowhere).
class ArrastresGuion : public Arrastres {
public:
    struct Destino {
        QPointer<QWidget> control;
        QPointF pos;  // pixels, relative to the target
    };
    std::deque<Destino> destinos;
    std::vector<QPointer<QWidget>> origenes;  // the source of every drag, in order
    bool iconoVacio = false;                   // some drag showed no icon

    void arrastrar(QWidget* origen, const QPixmap& icono) override;
};

} // namespace plat
