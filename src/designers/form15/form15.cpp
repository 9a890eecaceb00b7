#include "designers/form15/form15.h"

#include "designers/clasea/ventana_clasea.h"

#include "designers/form15/archivo.h"
#include "designers/form15/disposicion.h"
#include "designers/form15/esquema_form15.h"
#include "designers/form15/informe.h"
#include "designers/form15/perfil.h"
#include "designers/form15/textos.h"
#include "designers/framework/hoja.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"

#include <QApplication>
#include <QPainter>

namespace disenos {

namespace {
const shell::Registro<Form15> registro("Form15");

using C = clasea::Control;
using ventanaclasea::colorDe;
using ventanaclasea::colorVentana;
using ventanaclasea::ponerFondo;

// The raised panel that frames the stacked boxes.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, colorVentana());
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

} // namespace

// ---------------------------------------------------------------- the window

Form15::Form15()
    : vista_(std::make_unique<ventanaclasea::Vista>(ev, [this] { mostrarCarga(); })) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QString::fromUtf8(form15::rotulos::CaptionDiseno));
    resize(plat::px(kAnchoTw), plat::px(kAltoTw));
    setMinimumSize(plat::px(kAnchoTw), plat::px(kAltoTw));
    // The small type of the classic designer windows.
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    ponerRasgos(form15::kRasgos);
    motor_ = std::make_unique<clasea::Motor>(form15::kPerfil, v_, *vista_);
    construir();
    ponerFiltro(form15::rotulos::Filtro.en_(false), form15::rotulos::Filtro.en_(true));
    describirArchivo();
    describirPasos();
    cablearVentana();
    cargar();
}

Form15::~Form15() = default;

void Form15::construir() {
    using form15::controlesDiseno;
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    plat::moverTw(Picture1, form15::kPictureLeft, form15::kPictureTop, form15::kPictureAncho, form15::kPictureAlto);

    // The schematic is Picture1's picture: it lets the clicks through to
    // Picture1 and to the load pictures' zones laid over it.
    esquema_ = new esquema::Esquema(esquemaform15::dibujo(), Picture1);
    esquema_->setObjectName(QStringLiteral("Esquema"));
    esquema_->setAttribute(Qt::WA_TransparentForMouseEvents);
    plat::moverTw(esquema_, esquemaform15::kColocacion.rectangulo());

    // The frame of the stacked boxes, under everything.
    SSPanel1 = new Panel(Picture1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    plat::moverTw(SSPanel1, 240, 180, 2565, 1395);
    Shape1 = nuevoMarco(Picture1, QStringLiteral("Shape1"), 300, 240, 2415, 1275);

    const auto& tabla = form15::tabla();
    for (const auto& d : controlesDiseno()) {
        const auto* fila = tabla.fila(d.control);
        const QString nombre = QString::fromLatin1(fila->nombre);
        const QString texto = QString::fromUtf8(fila->inicio);
        QWidget* w = nullptr;
        switch (d.control) {
        case C::Text22:
        case C::Text23: {
            auto* t = new QPlainTextEdit(Picture1);
            t->setObjectName(nombre);
            t->setPlainText(d.control == C::Text22 ? form15::rotulos::AyudaCaja.en_(false)
                                                   : form15::rotulos::AyudaCaja.en_(true));
            t->setReadOnly(true);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setContextMenuPolicy(Qt::PreventContextMenu);
            plat::moverTw(t, d.left, d.top, d.width, d.height);
            w = t;
            break;
        }
        case C::Shape2:
            w = ventanaclasea::nuevoAnillo(Picture1, nombre);
            plat::moverTw(w, d.left, d.top, d.width, d.height);
            break;
        case C::Image1:
        case C::image2:
            // Click zones over the load the drawing shows.
            w = new Imagen(Picture1, nombre, [](QPainter&, const QRectF&) {});
            plat::moverTw(w, d.left, d.top, d.width, d.height);
            w->setCursor(Qt::PointingHandCursor);
            break;
        default:
            if (nombre.startsWith(QLatin1String("Text"))) {
                Caja* c = nuevaCaja(Picture1, nombre, texto, d.left, d.top, d.width, d.height);
                // A locked box shows its text in the system's grey, which
                // reads on the grey backgrounds the steps give.
                QPalette p = c->palette();
                p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
                c->setPalette(p);
                w = c;
            } else {
                w = nuevoRotulo(Picture1, nombre, texto, d.left, d.top, d.width, d.height);
            }
            break;
        }
        w->setVisible(fila->visible);
        w->setEnabled(fila->habilitada);
        if (d.fondo) ponerFondo(w, colorDe(*d.fondo));
        vista_->poner(d.control, w);
    }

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
    Label28 = rotulo(C::Label28);
    Label11 = rotulo(C::Label11);
    Label1 = rotulo(C::Label1);
    Q1 = rotulo(C::Q1);
    Label2 = rotulo(C::Label2);
    Label5 = rotulo(C::Label5);
    Label8 = rotulo(C::Label8);
    Label10 = rotulo(C::Label10);
    Label13 = rotulo(C::Label13);
    Label14 = rotulo(C::Label14);
    Label17 = rotulo(C::Label17);
    Label18 = rotulo(C::Label18);
    Label19 = rotulo(C::Label19);
    Label20 = rotulo(C::Label20);
    Label21 = rotulo(C::Label21);
    Label3 = rotulo(C::Label3);
    Label4 = rotulo(C::Label4);
    Label6 = rotulo(C::Label6);
    Label7 = rotulo(C::Label7);
    Label9 = rotulo(C::Label9);
    Label12 = rotulo(C::Label12);
    Shape2 = control(C::Shape2);
    Image1 = control(C::Image1);
    image2 = control(C::image2);

    // The transistor tags: never written, not saved.
    Label22 = nuevoRotulo(Picture1, QStringLiteral("Label22"), QStringLiteral("Q1"), 3360, 2040, 375, 375);
    Label23 = nuevoRotulo(Picture1, QStringLiteral("Label23"), QStringLiteral("Q2"), 6000, 1560, 495, 375);

    // The prompt of the load type is read, not typed into.
    Text12->setReadOnly(true);
    // The criteria and formulas panels hold up to seven lines in a narrow
    // column: their type is a little smaller than the window's.
    for (QLabel* l : {Label15, Label16}) {
        QFont f = l->font();
        f.setPointSizeF(7);
        l->setFont(f);
    }
    // The legend is written in Arial.
    QFont arial = Label28->font();
    arial.setFamily(QStringLiteral("Arial"));
    Label28->setFont(arial);
    // The pair boxes lie over the power and load boxes.
    Text10->raise();
    Text11->raise();
    Shape2->raise();
    // The late boxes are not tab stops.
    for (QLineEdit* c : {Text5, Text6, Text7, Text8, Text9}) c->setFocusPolicy(Qt::ClickFocus);
    ponerPrimeraCaja(Text1);

    construirIconos();
    // The help boxes cover the schematic's left part when shown.
    Text22->raise();
    Text23->raise();
}

void Form15::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int top, int ancho, int alto) {
        w = new Imagen(Picture1, QString::fromLatin1(nombre), std::move(pintor));
        plat::moverTw(w, left, top, ancho, alto);
        w->setCursor(Qt::PointingHandCursor);
        w->raise();
    };
    icono(sscommand5, "sscommand5", pictogramas::informe, 3270, 60, 375, 375);
    icono(Image3, "Image3", pictogramas::clonar, 3780, 30, 375, 375);
    icono(Image4, "Image4", pictogramas::clonarAlterno, 3780, 30, 375, 375);
    icono(SSCommand1, "SSCommand1", pictogramas::guia, 4350, 60, 375, 375);
    icono(SSCommand3, "SSCommand3", pictogramas::calculadora, 4770, 30, 375, 375);
    icono(Image35, "Image35", ventanaclasea::pregunta(QColor(255, 240, 150), QColor(170, 120, 0)), 5220, 45, 375, 375);
    icono(Image34, "Image34", ventanaclasea::pregunta(QColor(215, 230, 255), QColor(0, 0, 170)), 5184, 48, 372, 372);
    Image4->hide();
    Image34->hide();
    colorTexto(Label11, QColor(0, 0, 160));
}

// The drawing follows the load pictures: the loudspeaker offered beside the
// resistor while both show, in the resistor's place once the resistor is
// hidden, and the resistor alone otherwise.
void Form15::mostrarCarga() {
    using esquema::CargaClaseA;
    const bool parlante = Image1 && image2 && !image2->isHidden();
    const CargaClaseA c = !parlante ? CargaClaseA::Resistor
                          : Image1->isHidden() ? CargaClaseA::Altavoz
                                               : CargaClaseA::Eleccion;
    esquema_->setDibujo(esquemaform15::dibujo(c));
}

// ---------------------------------------------------------------- document

void Form15::describirArchivo() {
    ponerArchivo(form15::lineasArchivo(), [this](int id) { return control(static_cast<clasea::Control>(id)); });
}

// A complete read: the design shown as finished, its boxes locked.
void Form15::alAbrir() {
    for (C c : clasea::kOcultasAlAbrir) control(c)->hide();
    for (C c : clasea::kTerminadasAlAbrir) ponerFondo(control(c), colorVentana());
    Label14->resize(plat::px(4600), Label14->height());
    Label17->resize(plat::px(4940), Label17->height());
    Shape2->show();
}

// ---------------------------------------------------------------- steps

void Form15::describirPasos() {
    ventanaclasea::cablearPasos(*this, *motor_, [this](C c) { return control(c); });
}

// ---------------------------------------------------------------- life cycle

void Form15::Form_Load() {
    disenos::anfitrion().ocultarPanel();
    ponerFondo(Label28, colorVentana());
    motor_->cargar();
}

void Form15::Form_Click() {
    if (QWidget* c = disenos::anfitrion().ventanaSiExiste(QStringLiteral("Calculator"))) {
        c->hide();
        c->deleteLater();
    }
}

// ---------------------------------------------------------------- handlers

void Form15::cablearVentana() {
    for (QWidget* w : {static_cast<QWidget*>(this), Picture1, static_cast<QWidget*>(Label15),
                       static_cast<QWidget*>(Label16)})
        ev.on(w).Click = [this] { Form_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };
    ev.on(sscommand5).Click = [this] { sscommand5_Click(); };
    for (QWidget* w : {Image3, Image4})
        ev.on(w).MouseMove = [this](int, int, double, double) { rotuloIcono(form15::rotulos::Clonar()); };
    ev.on(SSCommand3).MouseMove = [this](int, int, double, double) {
        rotuloIcono(form15::rotulos::Calculadora());
    };
}

// The icon's name stays in the label when the mouse leaves.
void Form15::rotuloIcono(const QString& texto) { Label11->setText(texto); }

namespace {
void clonar(QWidget* pulsado, QWidget* otro, bool copiaIgual) {
    Disenador::clonarConPar(pulsado, otro, QStringLiteral("Form15"), form15::rotulos::TituloVentana.en_(false), form15::rotulos::TituloVentana.en_(true), copiaIgual);
}
} // namespace

void Form15::Image3_Click() { clonar(Image3, Image4, true); }

void Form15::Image4_Click() { clonar(Image4, Image3, false); }

void Form15::Image35_Click() {
    for (QPlainTextEdit* t : {Text22, Text23}) {
        plat::moverTw(t, plat::tw(Picture1->x()) + 50, form15::kAyudaTop, form15::kAyudaAncho,
                      plat::tw(Picture1->height()) - 50);
        t->raise();
    }
    Text22->setVisible(!plat::IdiomaIngles);
    Text23->setVisible(plat::IdiomaIngles);
    Image35->hide();
    Image34->show();
}

void Form15::Image34_Click() {
    Image34->hide();
    Image35->show();
    Text22->hide();
    Text23->hide();
}

void Form15::SSCommand1_Click() {
    abrirGuia(QString::fromUtf8(form15::rotulos::ArchivoGuia),
              plat::IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1"));
}

void Form15::SSCommand3_Click() { mostrarCalculadora(); }

void Form15::sscommand5_Click() { abrirInforme(); }

void Form15::Informe() {
    form15::DatosInforme d;
    d.Text1 = Text1->text();
    d.Text2 = Text2->text();
    d.Text10 = Text10->text();
    d.Text11 = Text11->text();
    d.Label12 = Label12->text();
    d.Label3 = Label3->text();
    d.Vg = v_.Vg;
    d.Eopp = v_.Eopp;
    d.fecha = fechaCorta();
    d.hora = horaCorta();
    ponerInforme(form15::informe(d, plat::IdiomaIngles));
}

} // namespace disenos
