#pragma once
// When a child window of the workspace is activated.
//
// A child is activated when the student moves to it from another window of
// the program. Qt's workspace also makes the active child active again when
// the whole program gets the activation back: after a message box or a file
// dialog closes and, without a window manager, nothing takes the activation
// in between; after the student worked in another program. The child the
// student was working in gets nothing new then, and its window's activation
// (which restarts a designer's steps) must not run.
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

class QMdiArea;

namespace plat {

class ActivacionHijas : public QObject {
    Q_OBJECT
public:
    // The one watcher of a workspace, made on first use and owned by it.
    static ActivacionHijas* de(QMdiArea* area);

signals:
    // A child became the active one and it is not the child that was
    // active before.
    void activada(QMdiSubWindow* hija);

private:
    explicit ActivacionHijas(QMdiArea* area);
    QPointer<QMdiSubWindow> ultima_;
};

// The frame of a child window whose controls' focus its event model keeps
// (ModeloEventos): maximising, minimising and restoring it, by its buttons,
// its menu or the program, move no focus between the window's controls and
// run none of their handlers (ModeloEventos::sinMoverFoco). It closes with
// its window (WA_DeleteOnClose).
class MarcoHija : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MarcoHija(QWidget* ventana);

protected:
    void changeEvent(QEvent* e) override;
};

// `ventana` put into the workspace in a frame of its own (MarcoHija).
QMdiSubWindow* meterEnMarco(QMdiArea* area, QWidget* ventana);

} // namespace plat
