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
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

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

} // namespace plat
