#include "designers/form15/form15.h"

#include "designers/form15/disposicion.h"
#include "designers/form15/esquema_form15.h"
#include "designers/form15/informe.h"
#include "designers/form15/perfil.h"
#include "designers/form15/textos.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"

#include <QPainter>
#include <algorithm>

namespace disenos {

namespace {
const shell::Registro<Form15> registro("Form15");

using C = clasea::Control;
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
    : VentanaClaseA({.perfil = form15::kPerfil,
                     .rasgos = form15::kRasgos,
                     .clase = "Form15",
                     .caption = form15::rotulos::CaptionDiseno,
                     .tituloClon = form15::rotulos::TituloVentana,
                     .filtro = form15::rotulos::Filtro,
                     .ayuda = form15::rotulos::AyudaCaja,
                     .guia = form15::rotulos::ArchivoGuia,
                     .nombreClon = "Image3"}) {
    construir();
    for (QWidget* w : {Image3, Image4})
        ev.on(w).MouseMove = [this](int, int, double, double) { rotuloIcono(form15::rotulos::Clonar()); };
    ev.on(SSCommand3).MouseMove = [this](int, int, double, double) {
        rotuloIcono(form15::rotulos::Calculadora());
    };
    terminar();
}

Form15::~Form15() = default;

void Form15::construir() {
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

    for (const auto& d : form15::controlesDiseno())
        crearControl(d.control, QRect(d.left, d.top, d.width, d.height), d.fondo);
    Label28 = static_cast<QLabel*>(control(C::Label28));

    // The transistor tags: never written, not saved.
    Label22 = nuevoRotulo(Picture1, QStringLiteral("Label22"), QStringLiteral("Q1"), 0, 0, 100, 100);
    plat::moverTw(Label22, esquemaform15::kColocacion.enTwips(esquemaform15::sitio::Label22));
    Label23 = nuevoRotulo(Picture1, QStringLiteral("Label23"), QStringLiteral("Q2"), 0, 0, 100, 100);
    plat::moverTw(Label23, esquemaform15::kColocacion.enTwips(esquemaform15::sitio::Label23));

    asignarControles();
    Image3 = clon();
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
    colorTexto(Label11, QColor(0, 0, 160));
    // The help boxes cover the schematic's left part when shown.
    Text22->raise();
    Text23->raise();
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
    esquema_->setDibujo(esquemaform15::dibujo(c, medidores()));
}

// ---------------------------------------------------------------- document

// A complete read: the design shown as finished, its boxes locked; the
// load's labels widened, as far as the picture's right edge.
void Form15::alAbrir() {
    VentanaClaseA::alAbrir();
    auto ensanchar = [this](QLabel* l, int anchoTw) {
        l->resize(std::min(plat::px(anchoTw), Picture1->width() - l->x()), l->height());
    };
    ensanchar(Label14, 4600);
    ensanchar(Label17, 4940);
}

// ---------------------------------------------------------------- life cycle

void Form15::Form_Load() {
    ponerFondo(Label28, colorVentana());
    VentanaClaseA::Form_Load();
}

// ---------------------------------------------------------------- handlers

// The icon's name stays in the label when the mouse leaves.
void Form15::rotuloIcono(const QString& texto) { Label11->setText(texto); }

// The help boxes stand at the picture's left, over the schematic.
QRect Form15::lugarAyuda() const {
    return QRect(plat::tw(Picture1->x()) + form15::kAyudaMargen, form15::kAyudaTop, form15::kAyudaAncho,
                 plat::tw(Picture1->height()) - form15::kAyudaTop - form15::kAyudaMargen);
}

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
