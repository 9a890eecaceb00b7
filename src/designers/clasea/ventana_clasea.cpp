#include "designers/clasea/ventana_clasea.h"

#include "designers/clasea/filas.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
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

QWidget* nuevoAnillo(QWidget* padre, const QString& nombre) {
    auto* a = new Imagen(padre, nombre, [](QPainter& p, const QRectF& r) {
        p.setPen(QPen(kRojo, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    });
    a->setAttribute(Qt::WA_TransparentForMouseEvents);
    return a;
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

void Vista::fondo(C c, clasea::Fondo f) {
    if (QWidget* w = control(c)) ponerFondo(w, colorDe(f));
}

void Vista::rojo(C c) {
    if (QWidget* w = control(c)) colorTexto(w, kRojo);
}


} // namespace disenos::ventanaclasea

namespace disenos {

using C = clasea::Control;
using ventanaclasea::colorDe;
using ventanaclasea::colorVentana;
using ventanaclasea::ponerFondo;

VentanaClaseA::VentanaClaseA(const Propios& d)
    : d_(d), vista_(std::make_unique<ventanaclasea::Vista>(ev, [this] { mostrarCarga(); })) {
    prepararVentana({.nombre = QString::fromLatin1(d_.clase),
                     .caption = QString::fromUtf8(d_.caption),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = d_.rasgos,
                     .filtro = d_.filtro, .titulo = d_.tituloClon, .guia = {d_.guia, d_.guia}});
    motor_ = std::make_unique<clasea::Motor>(d_.perfil, v_, *vista_);
    // The picture fills the client area right of its left margin, its
    // bottom edge on the window's: nothing it holds (the status line along
    // its foot) is cut by the window's edges.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    plat::moverTw(Picture1, kPictureLeft, 0, kAnchoTw - kPictureLeft, kAltoTw);
}

VentanaClaseA::~VentanaClaseA() = default;

QWidget* VentanaClaseA::crearControl(C c, const QRect& tw, std::optional<clasea::Fondo> fondo) {
    const auto* fila = d_.perfil.tabla().fila(c);
    const QString nombre = QString::fromLatin1(fila->nombre);
    const QString texto = QString::fromUtf8(fila->inicio);
    QWidget* w = nullptr;
    switch (c) {
    case C::Text22:
    case C::Text23:
        // A panel over part of the schematic when the student asks for it.
        w = nuevaCajaAyuda(Picture1, nombre, c == C::Text22 ? d_.ayuda.es : d_.ayuda.en, 0, 0, 100, 100);
        break;
    case C::Shape2: w = ventanaclasea::nuevoAnillo(Picture1, nombre); break;
    case C::Image1:
    case C::image2:
        // Click zones over the load the drawing shows.
        w = new Imagen(Picture1, nombre, [](QPainter&, const QRectF&) {});
        w->setCursor(Qt::PointingHandCursor);
        break;
    default:
        if (c == d_.perfil.leyenda) {
            w = nuevosEncabezados(Picture1, nombre, texto, 0, 0, 100, 100);
        } else if (nombre.startsWith(QLatin1String("Text"))) {
            Caja* caja = nuevaCaja(Picture1, nombre, texto, 0, 0, 100, 100);
            // A locked box shows its text in the system's grey, which reads
            // on the grey backgrounds the steps give.
            QPalette p = caja->palette();
            p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
            caja->setPalette(p);
            w = caja;
        } else {
            w = nuevoRotulo(Picture1, nombre, texto, 0, 0, 100, 100);
        }
        break;
    }
    plat::moverTw(w, tw);
    w->setVisible(fila->visible);
    w->setEnabled(fila->habilitada);
    if (fondo) ponerFondo(w, colorDe(*fondo));
    vista_->poner(c, w);
    return w;
}

void VentanaClaseA::asignarControles() {
    auto caja = [this](C c) { return static_cast<QLineEdit*>(control(c)); };
    auto rotulo = [this](C c) { return static_cast<QLabel*>(control(c)); };
    Text1 = caja(C::Text1);
    Text2 = caja(C::Text2);
    Text3 = caja(C::Text3);
    Text4 = caja(C::Text4);
    Text5 = caja(C::Text5);
    Text6 = caja(C::Text6);
    Text7 = caja(C::Text7);
    Text8 = caja(C::Text8);
    Text9 = caja(C::Text9);
    Text10 = caja(C::Text10);
    Text11 = caja(C::Text11);
    Text12 = caja(C::Text12);
    Text22 = static_cast<QPlainTextEdit*>(control(C::Text22));
    Text23 = static_cast<QPlainTextEdit*>(control(C::Text23));
    Label15 = rotulo(C::Label15);
    Label16 = rotulo(C::Label16);
    // The step's criteria, and its formulas beside them.
    ponerIndicaciones(Label15, {Label16});
    Label1 = rotulo(C::Label1);
    Q1 = rotulo(C::Q1);
    Label2 = rotulo(C::Label2);
    Label3 = rotulo(C::Label3);
    Label4 = rotulo(C::Label4);
    Label5 = rotulo(C::Label5);
    Label6 = rotulo(C::Label6);
    Label7 = rotulo(C::Label7);
    Label8 = rotulo(C::Label8);
    Label9 = rotulo(C::Label9);
    Label10 = rotulo(C::Label10);
    Label11 = rotulo(C::Label11);
    Label12 = rotulo(C::Label12);
    Label13 = rotulo(C::Label13);
    Label14 = rotulo(C::Label14);
    Label17 = rotulo(C::Label17);
    Label18 = rotulo(C::Label18);
    Label19 = rotulo(C::Label19);
    Label20 = rotulo(C::Label20);
    Label21 = rotulo(C::Label21);
    Shape2 = control(C::Shape2);
    Image1 = control(C::Image1);
    image2 = control(C::image2);

    // The headings (of the power and the load, later of the betas) stand
    // beside the stacked boxes.
    static_cast<Encabezados*>(control(d_.perfil.leyenda))->ponerFilas({Text1, Text2});
    // The prompt of the load type is read, not typed into.
    Text12->setReadOnly(true);
    // The pair boxes lie over the power and load boxes.
    Text10->raise();
    Text11->raise();
    // The tag of Ccin stands over the capacitor; its value, as wide as the
    // place, on one line.
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The QIc1 value reads like a meter in the driver's collector lead:
    // centred inside its ring, where the lead stops.
    Label8->setAlignment(Qt::AlignCenter);
    Shape2->raise();
    // The drawing follows the meters too: a lead stops at a meter's edges
    // while it shows, whatever shows or hides it.
    for (QWidget* w : {Shape2, static_cast<QWidget*>(Text3)}) w->installEventFilter(this);
    // The late boxes are not tab stops.
    for (QLineEdit* c : {Text5, Text6, Text7, Text8, Text9}) c->setFocusPolicy(Qt::ClickFocus);
    ponerPrimeraCaja(Text1);
    construirIconos();
}

void VentanaClaseA::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int top, int ancho, int alto) {
        w = nuevoIcono(Picture1, nombre, std::move(pintor), left, top, ancho, alto);
        w->raise();
    };
    icono(sscommand5, "sscommand5", pictogramas::informe, 3270, 60, 375, 375);
    icono(clon_, d_.nombreClon, pictogramas::clonar, 3780, 30, 375, 375);
    icono(Image4, "Image4", pictogramas::clonarAlterno, 3780, 30, 375, 375);
    icono(SSCommand1, "SSCommand1", pictogramas::guia, 4350, 60, 375, 375);
    icono(SSCommand3, "SSCommand3", pictogramas::calculadora, 4770, 30, 375, 375);
    icono(Image35, "Image35", pictogramas::ayudaAmarilla, 5220, 45, 375, 375);
    icono(Image34, "Image34", pictogramas::ayuda, 5184, 48, 372, 372);
    Image4->hide();
    Image34->hide();
}

namespace {
// The engine's runners on a class A window's boxes, load pictures and
// load-type prompt; the resistor boxes show the resistor table on a right
// click.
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
} // namespace

void VentanaClaseA::terminar() {
    ponerArchivo(d_.perfil.tabla().lineasArchivo(), [this](int id) { return control(static_cast<C>(id)); });
    ponerOrdenCajas({"Text1", "Text2", "Text12", "Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7",
                     "Text8", "Text9"});
    cablearPasos(*this, *motor_, [this](C c) { return control(c); });
    for (QWidget* w : {static_cast<QWidget*>(this), Picture1, static_cast<QWidget*>(Label15),
                       static_cast<QWidget*>(Label16)})
        ev.on(w).Click = [this] { Form_Click(); };
    ev.on(clon_).Click = [this] { clonar(clon_, Image4, true); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };
    ev.on(sscommand5).Click = [this] { sscommand5_Click(); };
    cargar();
}

bool VentanaClaseA::eventFilter(QObject* o, QEvent* e) {
    if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && (o == Shape2 || o == Text3))
        mostrarCarga();
    return Disenador::eventFilter(o, e);
}

esquema::ventanaClaseA::Medidores VentanaClaseA::medidores() const {
    return {Shape2 && !Shape2->isHidden(), Text3 && !Text3->isHidden()};
}

// ---------------------------------------------------------------- document

void VentanaClaseA::alAbrir() {
    for (C c : clasea::kOcultasAlAbrir) control(c)->hide();
    for (C c : clasea::kTerminadasAlAbrir) ponerFondo(control(c), colorVentana());
    Shape2->show();
    motor_->abierto();
}

// ---------------------------------------------------------------- life cycle

void VentanaClaseA::Form_Load() {
    motor_->cargar();
}

void VentanaClaseA::Form_Click() { cerrarCalculadora(); }

// ---------------------------------------------------------------- icons

void VentanaClaseA::Image4_Click() { clonar(Image4, clon_, false); }

void VentanaClaseA::Image35_Click() {
    mostrarCajasAyuda(Text22, Text23, Image35, Image34, lugarAyuda());
}

void VentanaClaseA::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void VentanaClaseA::SSCommand1_Click() {
    abrirGuia();
}

void VentanaClaseA::SSCommand3_Click() { mostrarCalculadora(SSCommand3); }

void VentanaClaseA::sscommand5_Click() { abrirInforme(); }

} // namespace disenos
