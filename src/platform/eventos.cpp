#include "platform/eventos.h"

#include "platform/ansi.h"
#include "platform/guardia.h"
#include "platform/twips.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <utility>

namespace plat {

namespace {
int botonDe(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}
int botonesDe(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}
bool esEntrada(QObject* o) {
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)
           || qobject_cast<QAbstractButton*>(o);
}
// The multi-line box whose text area `o` is, if any.
QAbstractScrollArea* cajaDeVista(QObject* o) {
    auto* a = qobject_cast<QAbstractScrollArea*>(o ? o->parent() : nullptr);
    return a && a->viewport() == o && (qobject_cast<QTextEdit*>(a) || qobject_cast<QPlainTextEdit*>(a)) ? a : nullptr;
}
} // namespace

int estadoMayus(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= vbShiftMask;
    if (m & Qt::ControlModifier) r |= vbCtrlMask;
    if (m & Qt::AltModifier) r |= vbAltMask;
    return r;
}

int codigoTecla(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1;
    default: break;
    }
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    const QChar c = t[0];
    if (c.unicode() < 32) return c.unicode();
    bool ok = false;
    const QByteArray b = aAnsi(QString(c), &ok);
    if (ok) return static_cast<unsigned char>(b[0]);
    return c.unicode();
}

ModeloEventos::ModeloEventos(QWidget* formulario) : QObject(formulario), form_(formulario) {
    // The window's return reaches the model on the window itself too (a
    // move to it made while it was away), with handlers of its own or none.
    if (form_) form_->installEventFilter(this);
    cola_.puede = [this](const QPointer<QWidget>& w) { return puedeRecibirFoco(w); };
    cola_.reafirmar = [this](const QPointer<QWidget>& w) { focoQt(w); };
    cola_.tomar = [this](const QPointer<QWidget>& w) {
        if (w && w != sostenido_) {
            anterior_ = sostenido_;
            sostenido_ = w;
        }
        focoQt(w);
    };
    cola_.salir = [this](const QPointer<QWidget>& w) {
        if (auto* h = manejadores(w); h && h->LostFocus) h->LostFocus();
    };
    cola_.entrar = [this](const QPointer<QWidget>& w) {
        if (auto* h = manejadores(w); h && h->GotFocus) h->GotFocus();
    };
}

ModeloEventos::~ModeloEventos() {
    for (auto& [obj, m] : controles_) {
        (void)m;
        if (obj) obj->removeEventFilter(this);
    }
    if (form_) form_->removeEventFilter(this);
}

Manejadores& ModeloEventos::on(QWidget* control) {
    auto it = controles_.find(control);
    if (it != controles_.end()) return it->second;
    control->installEventFilter(this);
    control->setMouseTracking(true);
    if (auto* l = qobject_cast<QLabel*>(control)) l->setTextFormat(Qt::PlainText);
    // The right button means help on these controls, not a context menu.
    if (esEntrada(control) || qobject_cast<QLabel*>(control)) control->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(control, &QObject::destroyed, this, [this](QObject* o) {
        controles_.erase(o);
    });
    auto& m = controles_[control];
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        connect(b, &QAbstractButton::clicked, this, [this, b]() {
            if (auto* h = manejadores(b); h && h->Click) despachar(h->Click);
        });
    }
    if (auto* le = qobject_cast<QLineEdit*>(control)) {
        connect(le, &QLineEdit::textChanged, this, [this, le]() {
            if (auto* h = manejadores(le); h && h->Change) despachar(h->Change);
        });
    }
    // A multi-line box: its text changes raise Change as a line edit's do
    // (the student's edits and the program's own writes alike, never a
    // write of the same text or a change of format alone).
    auto cambios = [this, control](auto* caja, auto senal) {
        connect(caja, senal, this, [this, control, caja, antes = caja->toPlainText()]() mutable {
            QString ahora = caja->toPlainText();
            if (ahora == antes) return;
            antes = std::move(ahora);
            if (auto* h = manejadores(control); h && h->Change) despachar(h->Change);
        });
    };
    if (auto* pt = qobject_cast<QPlainTextEdit*>(control)) cambios(pt, &QPlainTextEdit::textChanged);
    if (auto* te = qobject_cast<QTextEdit*>(control)) cambios(te, &QTextEdit::textChanged);
    return m;
}

Manejadores* ModeloEventos::manejadores(QObject* w) {
    auto it = controles_.find(w);
    return it == controles_.end() ? nullptr : &it->second;
}

bool ModeloEventos::atender(const std::function<void()>& f) {
    QPointer<ModeloEventos> vivo(this);
    const bool hecho = enVentana(form_, f);
    return hecho && vivo;
}

void ModeloEventos::atenderCodigo(const std::function<void()>& f) {
    // Inside the window's code already running, as part of it: a dialog
    // that ends it ends that code too. A window gone runs none.
    if (ventanaIda(form_)) return;
    if (enCodigoDe(form_)) f();
    else atender(f);
}

bool ModeloEventos::despachar(const std::function<void()>& f) {
    return atender([&] {
        if (cola_.despachar(f)) terminar();
    });
}

bool ModeloEventos::solicitar(QWidget* w) {
    return atender([&] {
        QPointer<ModeloEventos> vivo(this);
        cola_.solicitar(w);
        if (vivo) terminar();
    });
}

void ModeloEventos::terminar() {
    if (enManejador()) return;
    QPointer<ModeloEventos> vivo(this);
    // A control that gave up the focus hands it back, unless the handlers
    // moved it elsewhere (its entering handler may give one up again).
    for (int vueltas = 0; soltando_ && vueltas < 8; ++vueltas) {
        soltando_ = false;
        const QPointer<QWidget> a = std::exchange(devolverA_, nullptr);
        if (cola_.actual() || !a || !puedeRecibirFoco(a)) continue;
        cola_.solicitar(a);
        if (!vivo) return;
    }
    soltando_ = false;
    // The toolkit's focus waited on the window for the control the model
    // holds (shown by the handlers after it was given the focus).
    if (QWidget* h = cola_.actual(); h && h != form_ && form_ && form_->window()->focusWidget() == form_
                                      && puedeRecibirFoco(h))
        focoQt(h);
    emit manejadoresTerminados();
}

ModeloEventos* ModeloEventos::de(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        for (auto* m : p->findChildren<ModeloEventos*>(QString(), Qt::FindDirectChildrenOnly))
            if (m->formulario() == p) return m;
    return nullptr;
}

QWidget* ModeloEventos::marco() const {
    if (!form_) return nullptr;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(form_->parentWidget())) return sw;
    return form_;
}

bool ModeloEventos::marcoEnUso() const {
    auto* sw = qobject_cast<QMdiSubWindow*>(marco());
    return !sw || !sw->mdiArea() || sw->mdiArea()->activeSubWindow() == sw;
}

void ModeloEventos::focoEnVentana() { focoQt(form_); }

void ModeloEventos::alaVentana(QWidget* control) {
    if (!control || !form_) return;
    auto dentro = [control](const QWidget* x) { return x && (x == control || control->isAncestorOf(x)); };
    if (!dentro(form_->window()->focusWidget())) return;
    // The model already holds another control (its move is under way): the
    // toolkit's focus goes there, or waits on the window until the handlers
    // are over (it may not be shown yet).
    if (QWidget* w = cola_.actual(); w && w != form_ && !dentro(w)) {
        if (puedeRecibirFoco(w)) focoQt(w);
        else focoEnVentana();
        return;
    }
    tomarVentana();
}

void ModeloEventos::tomarVentana() {
    focoEnVentana();
    if (!manejadores(form_) || cola_.actual() == form_) return;
    if (enManejador()) cola_.ponerActual(form_);
    else solicitar(form_);
}

void ModeloEventos::soltar(QWidget* control) {
    if (!control || !form_) return;
    auto dentro = [control](const QWidget* x) { return x && (x == control || control->isAncestorOf(x)); };
    QWidget* qt = form_->window()->focusWidget();
    if (QWidget* w = cola_.actual(); dentro(w)) {
        // The window's focus had moved into it (the student clicked into a
        // help box): it goes back to the control that held it before, once
        // the handlers are over, without a leave handler for this one.
        devolverA_ = dentro(anterior_) ? nullptr : anterior_.data();
        soltando_ = true;
        cola_.ponerActual(nullptr);
        if (dentro(qt)) focoEnVentana();
        atenderCodigo([this] { terminar(); });
        return;
    }
    if (!dentro(qt)) return;
    // The toolkit's focus alone was in it: back on the control the model holds.
    if (QWidget* w = cola_.actual(); w && !dentro(w) && puedeRecibirFoco(w)) focoQt(w);
    else focoEnVentana();
}

bool ModeloEventos::ejecutar(const std::function<void()>& f) { return despachar(f); }

void ModeloEventos::sinMoverFoco(const std::function<void()>& cambio) {
    QPointer<ModeloEventos> vivo(this);
    if (cambiandoMarco_++ == 0) focoAntesDelCambio_ = form_ ? form_->window()->focusWidget() : nullptr;
    cambio();
    if (!vivo) return;
    --cambiandoMarco_;
    if (cambiandoMarco_ == 0) devolverFoco();
}

void ModeloEventos::devolverFoco() {
    const QPointer<QWidget> antes = std::exchange(focoAntesDelCambio_, nullptr);
    // The window in use: a top-level window, or the workspace's active child.
    if (!form_ || !form_->isVisible() || !marcoEnUso()) return;
    QWidget* m = marco();
    auto enMarco = [m](const QWidget* x) { return x && (x == m || m->isAncestorOf(x)); };
    // The toolkit's focus stays where the student put it outside the window.
    QWidget* qt = form_->window()->focusWidget();
    if (qt && !enMarco(qt)) return;
    if (QWidget* w = cola_.actual(); w && puedeRecibirFoco(w)) {
        focoQt(w, false);
        return;
    }
    // No control holds the window's focus: the toolkit's goes back where it
    // was (the window, or a control the model leaves out), never to a box of
    // the toolkit's choosing.
    if (antes && antes != m && enMarco(antes) && antes->isVisible() && antes->isEnabled()) {
        focoQt(antes, false);
        return;
    }
    focoQt(form_, false);
}

bool ModeloEventos::puedeRecibirFoco(QWidget* w) const {
    if (!w || !form_) return false;
    if (!w->isEnabled() && w->window() == form_->window()) {
        // Disabled itself or through a container of this window.
        return false;
    }
    if (w != form_ && !w->isVisibleTo(form_)) return false;
    if (w->isHidden()) return false;
    return true;
}

void ModeloEventos::focoQt(QWidget* w, bool mover) {
    if (!w || w->hasFocus()) return;
    QWidget* ventana = w->window();
    if (!mover) {
        // The toolkit's focus put back where it was: no move to deliver.
    } else if (!ventana->isActiveWindow()) {
        // The toolkit only notes the move; the window's return brings its
        // focus events (entregarAplazado). A move to the control that held
        // the toolkit's focus when the window went away raises none.
        QWidget* antes = ventana->focusWidget();
        if (aplazado_ || antes != w) {
            // The toolkit's focus stands on the control another window of
            // this one (a workspace's) moved it to meanwhile: that move, not
            // delivered yet, goes on into this one, and is delivered with it.
            if (ModeloEventos* otro = antes ? de(antes) : nullptr;
                otro && otro != this && otro->aplazado_ && otro->aplazadoHacia_ == antes) {
                for (const QPointer<QWidget>& d : std::exchange(otro->dejados_, {})) dejar(d);
                otro->olvidarAplazado();
            }
            if (antes != w) dejar(antes);
            aplazadoHacia_ = w;
            aplazado_ = true;
            razonAplazada_ = Qt::OtherFocusReason;
        }
    } else {
        olvidarAplazado();
    }
    moviendoQt_ = true;
    w->setFocus(Qt::OtherFocusReason);
    moviendoQt_ = false;
}

void ModeloEventos::dejar(QWidget* w) {
    if (w && std::find(dejados_.begin(), dejados_.end(), w) == dejados_.end()) dejados_.push_back(w);
}

void ModeloEventos::olvidarAplazado() {
    dejados_.clear();
    aplazadoHacia_ = nullptr;
    aplazado_ = false;
}

bool ModeloEventos::entregarAplazado(QWidget* w) {
    const std::vector<QPointer<QWidget>> dejados = std::exchange(dejados_, {});
    const QPointer<QWidget> hacia = std::exchange(aplazadoHacia_, nullptr);
    // The control moved to was destroyed meanwhile: at once it had taken the
    // focus from the controls left, and its going left the focus nowhere.
    const bool ido = std::exchange(aplazado_, false) && !hacia;
    if (!ido && (!hacia || hacia != w)) return false;
    // As the moves would have gone at once: each control they left gets its
    // FocusOut, the one entered last its FocusIn, for moves by code (the
    // student's own move keeps its reason).
    moviendoQt_ = true;
    for (const QPointer<QWidget>& d : dejados) {
        if (!d || d == w) continue;
        QFocusEvent fuera(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(d, &fuera);
    }
    if (ido) {
        // Not the control the toolkit hands the focus to as the window comes
        // back: it had lost it (its FocusOut comes with this).
        if (w) w->clearFocus();
    } else if (w) {
        QFocusEvent dentro(QEvent::FocusIn, razonAplazada_);
        QCoreApplication::sendEvent(w, &dentro);
    }
    moviendoQt_ = false;
    return true;
}

void ModeloEventos::SetFocus(QWidget* control) {
    atenderCodigo([&] {
        QPointer<ModeloEventos> vivo(this);
        cola_.solicitar(control);
        if (vivo) terminar();
    });
}

void ModeloEventos::SetFocusAhora(QWidget* control) {
    atenderCodigo([&] {
        QPointer<ModeloEventos> vivo(this);
        cola_.moverAhora(control);
        if (vivo) terminar();
    });
}

bool ModeloEventos::seguirFoco(QWidget* w) {
    if (w == cola_.actual() || moviendoQt_ || enManejador() || !puedeRecibirFoco(w)) return true;
    QPointer<QWidget> vivo(w);
    return solicitar(w) && vivo && cola_.actual() == w;
}

bool ModeloEventos::eventFilter(QObject* obj, QEvent* ev) {
    Manejadores* h = manejadores(obj);
    if (!h) {
        // The window itself, with no handlers of its own: a move of the
        // model's to it while it was away is delivered as it comes back.
        if (obj == form_ && ev->type() == QEvent::FocusIn && !moviendoQt_ && aplazado_) {
            if (static_cast<QFocusEvent*>(ev)->reason() == Qt::ActiveWindowFocusReason && entregarAplazado(form_))
                return true;
            olvidarAplazado();
        }
        return false;
    }
    auto* w = qobject_cast<QWidget*>(obj);
    // The text area of a multi-line box: after its handlers the box goes on
    // with the mouse as usual (it selects, scrolls, takes the focus on a
    // click), and keeps it: the window underneath never sees it.
    QAbstractScrollArea* caja = cajaDeVista(obj);
    const bool vista = caja != nullptr;
    // Mouse positions in twips, from the control's own corner (the box's for its text area).
    auto x = [&](const QPointF& p) { return tw(1) * (vista ? w->mapTo(caja, p).x() : p.x()); };
    auto y = [&](const QPointF& p) { return tw(1) * (vista ? w->mapTo(caja, p).y() : p.y()); };
    switch (ev->type()) {
    case QEvent::FocusIn: {
        if (moviendoQt_ || !w) return false;
        const auto razon = static_cast<QFocusEvent*>(ev)->reason();
        // The window is back and the control a move gave the focus to while
        // it was away gets it: the move's own focus events replace this one.
        if (aplazado_) {
            if (razon == Qt::ActiveWindowFocusReason && entregarAplazado(w)) return true;
            olvidarAplazado();
        }
        // The toolkit hands the focus on as the window's frame changes: no
        // control was entered.
        if (cambiandoMarco_ > 0) return false;
        // The window comes back with its own focus (no control had it).
        if (w == form_ && razon == Qt::ActiveWindowFocusReason) return false;
        if (w == cola_.actual()) return false;
        if (enManejador()) {
            if (QWidget* a = cola_.actual(); a && a != form_ && !puedeRecibirFoco(a)
                && (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason)) {
                // The control holding the focus was locked (or hidden) and
                // the toolkit hands the focus on to a box of its own choosing:
                // the window takes it instead.
                tomarVentana();
                return true;
            }
            // Qt moved the focus on its own while a handler ran (a message
            // box closed): follow quietly.
            cola_.ponerActual(w);
            return false;
        }
        if ((razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) && cola_.tuvo()) {
            // The window came back with another control focused, or with
            // one of the toolkit's choosing where the control the model held
            // went away meanwhile: no events.
            cola_.ponerActual(w);
            return false;
        }
        // The student moved the focus: the window's handlers run first (the
        // box left, the box entered).
        QPointer<QWidget> vivo(w);
        if (!solicitar(w) || !vivo) return true;
        if (w->hasFocus()) return false;
        // They sent the focus elsewhere: this box never got it. Or a message
        // box took the activation with the focus staying here: the box gets
        // this FocusIn when the window is back, as it would have at once.
        if (QWidget* ventana = w->window(); !ventana->isActiveWindow() && ventana->focusWidget() == w) {
            dejados_.clear();
            aplazadoHacia_ = w;
            aplazado_ = true;
            razonAplazada_ = razon;
        }
        return true;
    }
    case QEvent::FocusOut:
        return false;
    case QEvent::Hide:
        // A control hidden with the focus in it: the window takes the focus
        // before the toolkit hands it on to a box of its own choosing.
        if (w && w != form_ && !moviendoQt_ && cambiandoMarco_ == 0 && w->isHidden()) alaVentana(w);
        return false;
    case QEvent::EnabledChange:
        // A control locked with the focus in it while the window is away: the
        // toolkit has moved its focus on without a word (or dropped it); the
        // window takes it, as it does with the window in use (FocusIn above).
        if (w && w != form_ && !moviendoQt_ && cambiandoMarco_ == 0 && !w->isEnabled() && form_
            && !form_->window()->isActiveWindow())
            if (QWidget* a = cola_.actual(); a && (a == w || w->isAncestorOf(a))) {
                // It loses the focus as it would have with the window in use.
                dejar(a);
                tomarVentana();
            }
        return false;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(ev);
        // A key reaches the control a move gave the focus to while the window
        // was away, and the window has not got the activation back (no window
        // manager handed it back as the message closed): the move lands now,
        // as it would have at once, and the key after it.
        if (w && aplazadoHacia_ == w && !w->window()->isActiveWindow() && !enManejador()) entregarAplazado(w);
        if (w && esEntrada(obj) && !seguirFoco(w)) return true;
        if (h->KeyDown) {
            int codigo = ke->key();
            if (!despachar([&]() { h->KeyDown(codigo, estadoMayus(ke->modifiers())); })) return true;
            if (codigo == 0) return true;
            h = manejadores(obj);
            if (!h) return true;
        }
        if (!h->KeyPress) return false;
        const int original = codigoTecla(ke);
        if (original < 0) return false;
        int codigo = original;
        QPointer<QObject> vivo(obj);
        if (!despachar([&]() { h->KeyPress(codigo); }) || !vivo) return true;
        if (codigo == 0) return true;
        if (codigo != original) {
            if (auto* le = qobject_cast<QLineEdit*>(obj)) {
                if (codigo == 8) le->backspace();
                else if (codigo >= 32) le->insert(codigo < 256 ? desdeAnsi(QByteArray(1, char(codigo))) : QString(QChar(codigo)));
            }
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(ev);
        if (h->MouseMove) {
            const QPointF p = me->position();
            if (!despachar([&]() { h->MouseMove(botonesDe(me->buttons()), estadoMayus(me->modifiers()), x(p), y(p)); }))
                return true;
        }
        if (obj == form_ || vista) return false;
        // The control handles the move itself (a box extends its selection),
        // and the move stops there: it never reaches the window underneath.
        if (esEntrada(obj)) static_cast<QObject*>(obj)->event(ev);
        ev->accept();
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(ev);
        presionado_ = w;
        // The click gave the control the focus (Qt does that before the
        // press arrives here) without a focus event, as happens while the
        // window is not the active one: the move is the student's all the same.
        if (w && esEntrada(obj) && w->window()->focusWidget() == w) {
            QPointer<QObject> vivo(obj);
            seguirFoco(w);
            if (!vivo) return true;
            h = manejadores(obj);
            if (!h) return true;
        }
        if (h->MouseDown) {
            const QPointF p = me->position();
            QPointer<QObject> vivo(obj);
            if (!despachar([&]() { h->MouseDown(botonDe(me->button()), estadoMayus(me->modifiers()), x(p), y(p)); })
                || !vivo)
                return true;
        }
        if (!esEntrada(obj) && !vista && obj != form_) {
            ev->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(ev);
        const bool mismo = presionado_ == w;
        presionado_ = nullptr;
        QPointer<QObject> vivo(obj);
        if (h->MouseUp) {
            const QPointF p = me->position();
            if (!despachar([&]() { h->MouseUp(botonDe(me->button()), estadoMayus(me->modifiers()), x(p), y(p)); })
                || !vivo)
                return true;
            h = manejadores(obj);
            if (!h) return true;
        }
        if (!qobject_cast<QAbstractButton*>(obj) && mismo && me->button() == Qt::LeftButton && w
            && w->rect().contains(me->position().toPoint()) && h->Click) {
            if (!despachar(h->Click) || !vivo) return true;
        }
        if (!esEntrada(obj) && !vista && obj != form_) {
            ev->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        if (h->DblClick) {
            if (!despachar(h->DblClick)) return true;
            return !esEntrada(obj) && !vista;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace plat
