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

void Vista::mostrar(C c, bool si) {
    Base::mostrar(c, si);
    if (esCarga(c) && alCambiarCarga_) alCambiarCarga_();
}

void Vista::mover(C c, int top, int left) {
    Base::mover(c, top, left);
    if (esCarga(c) && alCambiarCarga_) alCambiarCarga_();
}

bool Vista::visible(C c) const { return plat::Visible(control(c)); }

void Vista::fondo(C c, clasea::Fondo f) {
    if (QWidget* w = control(c)) ponerFondo(w, colorDe(f));
}

void Vista::rojo(C c) {
    if (QWidget* w = control(c)) colorTexto(w, kRojo);
}

void Vista::focoAhora(C c) { ev_.SetFocusAhora(control(c)); }

void Vista::tablaResistores() {
    if (QWidget* w = disenos::anfitrion().ventana(QStringLiteral("Form14"))) w->show();
}

} // namespace disenos::ventanaclasea
