#include "designers/clasea/ventana_clasea.h"

#include "platform/dialogos.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace disenos::ventanaclasea {

using C = clasea::Control;

QColor colorVentana() { return QApplication::palette().color(QPalette::Button); }

QColor colorDe(clasea::Fondo f) {
    switch (f) {
    case clasea::Fondo::Blanco: return QColor(0xFF, 0xFF, 0xFF);
    case clasea::Fondo::Gris: return QColor(0xC0, 0xC0, 0xC0);
    case clasea::Fondo::GrisClaro: return QColor(0xDF, 0xDF, 0xDF);
    case clasea::Fondo::Ventana: break;
    }
    return colorVentana();
}

void ponerFondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

namespace {
class Anillo : public QWidget {
public:
    explicit Anillo(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kRojo, 2));
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
} // namespace

QWidget* nuevoAnillo(QWidget* padre, const QString& nombre) {
    auto* a = new Anillo(padre);
    a->setObjectName(nombre);
    return a;
}

Pintor pregunta(const QColor& fondo, const QColor& signo) {
    return [fondo, signo](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(fondo);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(r.height() * 0.75));
        p.setFont(f);
        p.setPen(signo);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    };
}

void cablearPasos(Disenador& d, clasea::Motor& motor, const std::function<QWidget*(C)>& control) {
    const C cajas[] = {C::Text1, C::Text2, C::Text10, C::Text11, C::Text3, C::Text4,
                       C::Text5, C::Text6, C::Text7,  C::Text8,  C::Text9};
    clasea::Motor* m = &motor;
    for (C c : cajas) {
        PasoCaja& p = d.paso(static_cast<QLineEdit*>(control(c)));
        p.alEntrar = [m, c] { m->entrar(c); };
        p.enter = [m, c] { m->aceptar(c); };
        p.alSalir = [m, c] { m->salir(c); };
        p.alClick = [m, c] { m->clic(c); };
        if (c == C::Text5 || c == C::Text6 || c == C::Text7 || c == C::Text8 || c == C::Text9)
            p.derechoDespues = QStringLiteral("Form14");
    }
    // The load-type prompt has no keys of its own: its entering step only.
    d.ev.on(control(C::Text12)).GotFocus = [m] { m->entrar(C::Text12); };
    d.ev.on(control(C::Image1)).Click = [m] { m->clic(C::Image1); };
    d.ev.on(control(C::image2)).Click = [m] { m->clic(C::image2); };
}

// ---------------------------------------------------------------- the steps' view

QString Vista::texto(C c) const {
    const QWidget* w = control_(c);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    return {};
}

void Vista::ponerTexto(C c, const QString& t) {
    QWidget* w = control_(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* x = qobject_cast<QPlainTextEdit*>(w)) x->setPlainText(t);
}

bool Vista::visible(C c) const { return plat::Visible(control_(c)); }

void Vista::mostrar(C c, bool si) {
    if (QWidget* w = control_(c)) w->setVisible(si);
    if ((c == C::Image1 || c == C::image2) && alCambiarCarga_) alCambiarCarga_();
}

void Vista::habilitar(C c, bool si) {
    if (QWidget* w = control_(c)) w->setEnabled(si);
}

void Vista::fondo(C c, clasea::Fondo f) {
    if (QWidget* w = control_(c)) ponerFondo(w, colorDe(f));
}

void Vista::rojo(C c) {
    if (QWidget* w = control_(c)) colorTexto(w, kRojo);
}

void Vista::mover(C c, int top, int left) {
    QWidget* w = control_(c);
    if (!w) return;
    w->move(left >= 0 ? plat::px(left) : w->x(), top >= 0 ? plat::px(top) : w->y());
    if (c == C::image2 && alCambiarCarga_) alCambiarCarga_();
}

void Vista::foco(C c) { ev_.SetFocusAhora(control_(c)); }
void Vista::volver(C c) { ev_.SetFocus(control_(c)); }
void Vista::mensaje(const clasea::Mensaje& m) { plat::MsgBox(m.texto, m.estilo, m.titulo); }

void Vista::tablaResistores() {
    if (QWidget* w = disenos::anfitrion().ventana(QStringLiteral("Form14"))) w->show();
}

} // namespace disenos::ventanaclasea
