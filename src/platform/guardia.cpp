#include "platform/guardia.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <vector>

namespace plat {

namespace {
// The windows whose code is running, the outermost first.
struct EntradaVentana {
    QPointer<QWidget> ventana;
    bool habia = false;  // a window was given (one deleted reads as nullptr)
};
std::vector<EntradaVentana>& entradasVentana() {
    static std::vector<EntradaVentana> e;
    return e;
}
// The deletions held back while the code of a window they take runs.
std::vector<QPointer<QObject>>& borradosAplazados() {
    static std::vector<QPointer<QObject>> b;
    return b;
}

// `o` deleted takes `w` with it.
bool seLleva(const QObject* o, const QWidget* w) {
    const auto* ow = qobject_cast<const QWidget*>(o);
    return w && (o == w || (ow && ow->isAncestorOf(w)));
}

// `o` deleted would take the window of code running now.
bool llevaEntrada(const QObject* o) {
    const auto& e = entradasVentana();
    return std::any_of(e.begin(), e.end(), [o](const EntradaVentana& x) { return seLleva(o, x.ventana); });
}

bool borrandose(const QWidget* w) {
    const auto& b = borradosAplazados();
    return std::any_of(b.begin(), b.end(), [w](const QPointer<QObject>& o) { return o && seLleva(o, w); });
}

bool ida(const EntradaVentana& e) { return e.habia && (!e.ventana || borrandose(e.ventana)); }

// Holds back the deletion (deleteLater, as closing a window does) of a
// window whose code runs, or of the frame or window around it, until that
// code has returned, and then deletes it from the event loop: the toolkit's
// handling of the event that entered the code (a click giving a box the
// focus) may still use it until then.
class Aplazador : public QObject {
public:
    using QObject::QObject;

    static Aplazador* instancia() {
        static QPointer<Aplazador> a;
        if (!a && QCoreApplication::instance()) {
            a = new Aplazador(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(a);
        }
        return a;
    }

    // No window's code runs any more: the deletions held back go on once
    // the event loop has the control again.
    void soltar() {
        if (pedido_ || borradosAplazados().empty()) return;
        pedido_ = true;
        QMetaObject::invokeMethod(this, [this] { borrar(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() != QEvent::DeferredDelete || !llevaEntrada(o)) return false;
        auto& b = borradosAplazados();
        if (std::find(b.begin(), b.end(), o) == b.end()) b.emplace_back(o);
        return true;
    }

private:
    void borrar() {
        pedido_ = false;
        // One that a window's code running now needs waits for it again.
        std::vector<QPointer<QObject>> ahora;
        auto& b = borradosAplazados();
        for (auto it = b.begin(); it != b.end();) {
            if (*it && llevaEntrada(*it)) {
                ++it;
                continue;
            }
            ahora.push_back(*it);
            it = b.erase(it);
        }
        // Deleting one may delete another (a frame takes its window).
        for (const QPointer<QObject>& o : ahora) delete o.data();
    }

    bool pedido_ = false;
};
} // namespace

EnVentana::EnVentana(QWidget* ventana) : nivel_(entradasVentana().size()) {
    Aplazador::instancia();
    entradasVentana().push_back({ventana, ventana != nullptr});
}

EnVentana::~EnVentana() {
    entradasVentana().resize(nivel_);
    if (nivel_ == 0)
        if (Aplazador* a = Aplazador::instancia()) a->soltar();
}

bool ventanaIda(const QWidget* ventana) { return !ventana || borrandose(ventana); }

bool enCodigoDe(const QWidget* ventana) {
    const auto& e = entradasVentana();
    return ventana && std::any_of(e.begin(), e.end(), [ventana](const EntradaVentana& x) { return x.ventana == ventana; });
}

void comprobarVentana() {
    const auto& e = entradasVentana();
    if (!e.empty() && ida(e.back())) throw VentanaIda{};
}

} // namespace plat
