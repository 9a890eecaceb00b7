#pragma once
// The control event model the windows are written against.
//
// Each window owns one ModeloEventos and registers its controls with on(),
// filling in the handlers it needs (KeyPress, GotFocus, LostFocus, Click,
// MouseMove, MouseDown ...). The model keeps its own idea of which control of
// the window holds the focus, and keeps these rules:
//  - GotFocus/LostFocus fire for focus moves between controls of this window,
//    by the student or by code; never because a message box, a menu or
//    another window took the activation.
//  - A focus move asked for inside a handler (SetFocus) takes effect after
//    the outermost handler returns; then the leave handler of the old control
//    runs before the enter handler of the new one. When a leave handler sends
//    the focus elsewhere (typically back to itself after a message), the
//    control that was being entered gets no events at all.
//  - SetFocusAhora runs the move inside the call, for windows whose steps
//    rely on the leave/enter handlers running before the next statement.
//  - A focus move to a hidden or disabled control is ignored.
//  - A click or a key that reaches a box the model does not hold as focused
//    moves the model's focus there first (Qt sends no focus events while
//    the window is not the active one, or without a window manager).
//  - KeyPress fires only for keys that produce a character code (printable
//    keys, Backspace 8, Enter 13, Esc 27, Ctrl+letter 1..26). The handler may
//    change the code; 0 drops the key.
//  - Mouse moves and clicks over a registered label or picture stay there:
//    they do not reach the window underneath.
//  - A change of the window's state (maximised, minimised, restored) is
//    nobody's focus move: the toolkit moves its focus about while the
//    window's frame changes (sinMoverFoco), and the model follows none of it
//    and runs no handler; once the change is over, the control the model
//    holds gets the toolkit's focus again, and a window whose model holds
//    no control has it where it was before (on the window itself), never on
//    a box the toolkit chose.
//  - A focus move made while the window is not the active one (a message
//    box or a file dialog is up, or the window manager has not yet handed
//    the activation back after one closed) reaches the controls when the
//    window is active again exactly as it would have at once: the controls
//    left get their FocusOut and the one entered its FocusIn, for a move by
//    code (Qt::OtherFocusReason; the student's own click or Tab keeps its
//    reason), not the window's return. So what the student types after
//    answering a message lands the same however long the message stayed up.
//    The same when the control entered was destroyed meanwhile (the controls
//    left get their FocusOut, and no control has the focus, as when it is
//    destroyed in a window in use), and when several windows of one
//    top-level window (a workspace's) move the focus while it is away (the
//    moves are delivered as one). The toolkit's own choice of a control as
//    the window comes back is nobody's move, also where the control the
//    model held went away meanwhile.
//  - A control hidden or locked while it holds the toolkit's focus gives it
//    to the window itself (the model follows it there, quietly inside a
//    handler), with the window in use or away alike: the toolkit never
//    hands it on to a box of its own choosing, whose steps would then run.
//  - A control about to be hidden with the focus gives it up (soltar): where
//    the window's focus had moved to it (a help box the student clicked
//    into), it goes back to the control that held it before, as a move by
//    code, once the handlers are over and unless they moved it elsewhere;
//    otherwise the control the model holds keeps it. Meanwhile, and when
//    nothing can take it, the window itself holds the toolkit's focus: the
//    toolkit never hands it on to a box of its own choosing, and the
//    workspace keeps this window the active one.
//  - Change fires when a box's text changes, single-line or multi-line, by
//    the student or by code; not for a write of the same text, nor for a
//    change of format alone. A Change handler that writes its own box runs
//    again for that write.
//  - Once the outermost handler has returned and the focus moves it asked
//    for have run (their handlers too), manejadoresTerminados() is
//    signalled: the window may tidy up after everything the handlers wrote.
//  - Every handler runs as the window's own code (plat::enVentana,
//    guardia.h): a dialog it shows that closes after the window went away
//    ends it there, and a window gone (closed, its deletion held back until
//    the handlers are over) runs none.
//  - The mouse over a multi-line box lands on its text area (viewport()):
//    register that for the box's mouse events. Its handlers run, then the
//    box handles the mouse as usual (selection, scrolling, the focus on a
//    click) and keeps it from the window underneath. The text area takes
//    no part in the window's focus moves.
#include "platform/colafoco.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QKeyEvent;

namespace plat {

enum BotonRaton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum EstadoMayus : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

struct Manejadores {
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    // X and Y in twips, relative to the control.
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
};

class ModeloEventos : public QObject {
    Q_OBJECT
public:
    explicit ModeloEventos(QWidget* formulario);
    ~ModeloEventos() override;

    // Registers a control (or the window itself) and returns its handlers.
    Manejadores& on(QWidget* control);

    // Deferred focus move (see above).
    void SetFocus(QWidget* control);
    // Focus move whose leave and enter handlers run inside this call.
    void SetFocusAhora(QWidget* control);

    // The control that holds the focus as this window sees it.
    QWidget* ActiveControl() const { return cola_.actual(); }
    // Forgets the focus holder without any event (the window lost its controls' focus).
    void olvidarFoco() { cola_.ponerActual(nullptr); }
    // `control` is about to be hidden or locked and gives up the focus it
    // or a child of it holds (see above).
    void soltar(QWidget* control);
    // `control` is locked (or hidden) by a step while the toolkit's focus is
    // in it: the window itself takes the focus, so that the toolkit does not
    // hand it to a box of its own choosing, and the model follows it there
    // as it follows the toolkit's own moves (quietly inside a handler). The
    // same whether the window is the active one or a message box is up.
    void alaVentana(QWidget* control);
    // The event model of the window `w` stands in, or nullptr.
    static ModeloEventos* de(const QWidget* w);
    // The toolkit's focus on the window itself, as no control's: no handler
    // runs and the model's holder stays (a window with no box to type in
    // holds it so; its workspace frame would hand it on to its first box).
    void focoEnVentana();

    // Runs code as a handler: focus moves it asks for wait until it returns.
    // False when the model (its window) went away meanwhile.
    bool ejecutar(const std::function<void()>& f);
    // Runs a change of the window's frame (its state, its place): the focus
    // moves the toolkit makes meanwhile move nothing in the model and run no
    // handler; afterwards the model's holder has the toolkit's focus back
    // (while the window is in sight and the one in use).
    void sinMoverFoco(const std::function<void()>& cambio);
    bool enManejador() const { return cola_.enManejador(); }

    QWidget* formulario() const { return form_; }

signals:
    // The outermost handler returned and the focus moves it asked for ran.
    void manejadoresTerminados();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Runs the model's own work as its window's code entered from the
    // toolkit (plat::enVentana): a dialog a handler shows ends that handler
    // where the window went away while it was up, and a window gone runs
    // none. False then.
    bool atender(const std::function<void()>& f);
    // The same for the window's own code calling the model (a focus move):
    // inside code of the window already running, it runs as part of it.
    void atenderCodigo(const std::function<void()>& f);
    // Each false when the window went away.
    bool despachar(const std::function<void()>& f);
    // A focus move asked for outside the handlers' code (the toolkit's).
    bool solicitar(QWidget* w);
    // Signals manejadoresTerminados where no handler runs any more.
    void terminar();
    bool puedeRecibirFoco(QWidget* w) const;
    Manejadores* manejadores(QObject* w);
    // The toolkit's focus on `w`: a move of the model's (mover), or the
    // focus put back where it was.
    void focoQt(QWidget* w, bool mover = true);
    // A control took the focus in Qt's eyes without a focus event reaching
    // the model (a click or a key while the window is not the active one):
    // the model moves its focus there now, leave before enter. False when a
    // leave handler sent the focus elsewhere.
    bool seguirFoco(QWidget* w);
    // After a change of the frame: the toolkit's focus back on the model's
    // holder (or, with none, where it was before the change), where the
    // window is in sight, is the one in use and its focus went elsewhere.
    void devolverFoco();
    // The frame the window stands in (its workspace frame, or itself), and
    // whether that is the one in use.
    QWidget* marco() const;
    bool marcoEnUso() const;
    // Where the toolkit's focus moved by a move of the model while the
    // window was not the active one, that move delivered now that the
    // window is back (FocusIn of `w` for the window's return). False when
    // there is none to deliver.
    bool entregarAplazado(QWidget* w);
    void olvidarAplazado();
    // A control the toolkit's focus left by such a move.
    void dejar(QWidget* w);
    // The window itself takes the toolkit's focus, and the model follows it
    // there (quietly inside a handler).
    void tomarVentana();

    // After the handlers: the control that gave up the focus hands it back.
    void devolverSoltado();

    QPointer<QWidget> form_;
    std::map<QObject*, Manejadores> controles_;
    ColaFoco<QPointer<QWidget>> cola_;
    bool moviendoQt_ = false;
    int cambiandoMarco_ = 0;
    QPointer<QWidget> presionado_;
    // The last control the model gave the focus to, and the one before it.
    QPointer<QWidget> sostenido_, anterior_;
    // The control the focus goes back to once the handlers are over (soltar).
    QPointer<QWidget> devolverA_;
    bool soltando_ = false;
    // The toolkit's focus in the window when a change of its frame began.
    QPointer<QWidget> focoAntesDelCambio_;
    // Moves made while the window was not the active one: the controls that
    // held the toolkit's focus before them, and the one given it last.
    std::vector<QPointer<QWidget>> dejados_;
    QPointer<QWidget> aplazadoHacia_;
    bool aplazado_ = false;  // a move waits (its control may be gone since)
    Qt::FocusReason razonAplazada_ = Qt::OtherFocusReason;
};

// The code a key press carries (see above), or -1 when the key raises none.
int codigoTecla(const QKeyEvent* e);

// A control's own flags, independent of whether its window is shown.
inline bool Visible(const QWidget* w) { return w && !w->isHidden(); }
inline bool Enabled(const QWidget* w) { return w && !w->testAttribute(Qt::WA_ForceDisabled); }

// Shift state of the keyboard modifiers as the classic events pass it.
int estadoMayus(Qt::KeyboardModifiers m);

} // namespace plat
