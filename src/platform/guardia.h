#pragma once
// A window's own code and the dialogs it shows.
//
// A modal dialog runs the event loop while it is up, and whatever runs
// meanwhile (a timer, the window manager's close) may close the window
// whose code showed it. The toolkit's own modal loops return quietly when
// their dialog is gone; the code of a window that showed a dialog must not
// go on either once the window is gone: nothing of it may be touched after
// the dialog returns (its controls, the values its steps carry, its event
// model's queued focus moves), and no further message of it may show.
//
// Code runs as a window's own (enVentana) where the toolkit hands the
// control to it: the event model runs every handler of its window so, the
// shell its File commands on the window in front, the window its own
// closing and the buttons it wires itself.
//  - While it runs, the deletion of the window (deleteLater, as closing it
//    with WA_DeleteOnClose or closing its workspace frame does) is held
//    back, and goes on from the event loop once the code has returned: the
//    toolkit's handling of the event that entered the code (a click giving
//    a box the focus) may still use the window until then. Meanwhile the
//    window counts as gone (ventanaIda), and none of its code starts.
//  - A dialog the window's code shows, when the window went away while it
//    was up, does not return to that code: it raises VentanaIda
//    (comprobarVentana, which every dialog of the platform calls as it
//    closes, and before it shows), the code unwinds to where it was
//    entered, and enVentana returns false there.
// Between a dialog and the enVentana that catches it stands only the
// program's own code: the toolkit's code is never unwound. The window's own
// code calling into its event model (a focus move run inside a step) runs
// as part of the code already running (enCodigoDe), so that a dialog that
// ends it ends the whole step. Where the toolkit runs the window's code
// inside its own (a signal a step's write emits), that code ends at its own
// entry, and the step around it goes on with the window held back, until
// its next dialog, which does not show. A window deleted outright (delete,
// as the program never deletes one) is gone at once: the code unwinds all
// the same, but what runs below it may still use the window.
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <utility>

namespace plat {

// A window whose code showed a dialog went away while the dialog was up.
struct VentanaIda {};

// While it lives, the code running is `ventana`'s own (nullptr: no
// window's; nothing then unwinds for it).
class EnVentana {
public:
    explicit EnVentana(QWidget* ventana);
    ~EnVentana();
    EnVentana(const EnVentana&) = delete;
    EnVentana& operator=(const EnVentana&) = delete;

private:
    std::size_t nivel_;
};

// The window is gone, or closed for good: its deletion, held back while its
// code ran, waits for the event loop. None of its code starts any more.
bool ventanaIda(const QWidget* ventana);

// Runs `f` as `ventana`'s own code, entered from the toolkit. False when the
// window went away while a dialog `f` showed was up (`f` ended there), or
// before (`f` did not run): nothing of the window may be touched then.
template <class F> bool enVentana(QWidget* ventana, F&& f) {
    if (ventana && ventanaIda(ventana)) return false;
    const EnVentana entrada(ventana);
    try {
        std::forward<F>(f)();
    } catch (const VentanaIda&) {
        return false;
    }
    return true;
}

// Code of `ventana`'s is running (entered through enVentana).
bool enCodigoDe(const QWidget* ventana);

// Every dialog before it shows and as it closes: raises VentanaIda when the
// window of the code running now has gone away.
void comprobarVentana();

} // namespace plat
