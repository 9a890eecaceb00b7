#pragma once
// The program's own top-level windows (the gallery, the help windows, the
// tools, the analysis sheet, the guide editor ...) belong to the main
// window: the window system keeps each of them in front of it, as it keeps
// a tool window in front of the window that owns it, so that a click into
// the workspace never sends one of them behind the main window. They stay
// top-level windows of their own; only their owner changes.
//
// Showing such a window while it is already shown brings it to the front
// and makes it the active window, as a window's Show always did; the main
// window's commands bring one that is minimised back to its normal or
// maximised size (with no task bar, a minimised window is out of reach).
#include <QWidget>
#include <functional>

namespace plat {

// What kind of window the window system is told it is.
enum class Propia {
    Herramienta,  // a small tool window: a close button only
    Documento,    // a window the student works in (an editor, a help page):
                  // the minimise, maximise and close buttons of a plain window
};

// Makes `w` (a window without a parent) a window owned by the main window
// (ventanaPrincipal()), or by the window `dueno` names when it shows: its
// kind is set now, its owner each time it shows.
// A window manager that minimises the owner with an owned window (openbox
// does) would take the whole program away with a window that has no
// minimise button of its own: such a window, minimised while it has the
// focus, comes back at once (with its owner).
// Its title stays whole: when it changes, or the window shows, a window
// narrower than its title needs (anchoParaTitulo) grows to it.
void hacerPropia(QWidget* w, Propia tipo, std::function<QWidget*()> dueno = {});

// Gives `w`'s native window `dueno`'s as its owner (transient parent);
// nothing while either has no native window, or when they are the same.
void ponerDueno(QWidget* w, QWidget* dueno);

// The classic Show of a window that is already shown: raised, made active.
void alFrente(QWidget* w);
// The same, normal (or maximised) size again first when it is minimised:
// the program's commands that show a window bring it back so.
void traerAlFrente(QWidget* w);

// A top-level window owned by the main window (hacerPropia), whose Show
// brings it to the front also when it is already shown.
class VentanaPropia : public QWidget {
public:
    explicit VentanaPropia(Propia tipo);
    void setVisible(bool visible) override;
};

} // namespace plat
