#include "designers/form17/form17.h"

#include "designers/form17/archivo.h"
#include "designers/form17/esquema_form17.h"
#include "designers/framework/hoja.h"
#include "designers/form17/informe.h"
#include "designers/form17/textos.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"

#include <QPainter>
#include <algorithm>

namespace disenos {

namespace {
const shell::Registro<Form17> registro("Form17");

using C = ::form17::Control;

// Left column: captions and boxes, one row every 360 twips; the boxes are
// wide enough for the current with its unit ("1.0467135 mA") and room to
// spare. The frames reach into the drawing's empty left margin.
constexpr int kMarcoLeft = 60, kMarcoAncho = 3660;
constexpr int kCaptionLeft = 80, kCaptionWidth = 2065;
constexpr int kBoxLeft = 2145, kBoxWidth = 1500, kBoxHeight = 330;
constexpr int kFila = 360;
constexpr int kFilaTransistor = 480;  // first row of the upper frame
constexpr int kFilaCircuito = 2520;   // first row of the lower frame
// The icon row above the drawing: the traffic light and the icons.
constexpr int kIconoTop = 30, kIconoAncho = 435, kIconoAlto = 375;
constexpr int kSemaforoLeft = 5160;


// The traffic light: a dark housing with three lamps (red, amber, green);
// the lamps that are off are drawn dim.
Pintor semaforo(bool rojo, bool ambar, bool verde) {
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF caja = r.adjusted(r.width() * 0.08, 0.5, -r.width() * 0.08, -0.5);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 40, 40));
        p.drawRoundedRect(caja, 3, 3);
        const double d = std::min(caja.width() * 0.3, caja.height() * 0.27);
        const QColor encendido[] = {QColor(230, 20, 20), QColor(255, 170, 0), QColor(20, 210, 40)};
        const bool prendida[] = {rojo, ambar, verde};
        for (int i = 0; i < 3; ++i) {
            const QPointF c(caja.left() + caja.width() * (0.2 + 0.3 * i), caja.center().y());
            p.setBrush(prendida[i] ? encendido[i] : encendido[i].darker(400));
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, d / 2, d / 2);
        }
    };
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form17::Vista : public disenos::Vista<::form17::Superficie> {
public:
    using disenos::Vista<::form17::Superficie>::Vista;
    void cargarHojaAnalisis() override { hojaAnalisisAbajo(); }
};

// ---------------------------------------------------------------- the window

Form17::Form17() : vista_(std::make_unique<Vista>(ev)) {
    prepararVentana({.nombre = QStringLiteral("Form17"),
                     .caption = QString::fromUtf8(::form17::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form17::kRasgos,
                     .filtro = ::form17::rotulos::Filtro, .titulo = ::form17::rotulos::TituloVentana,
                     .guia = {::form17::rotulos::ArchivoGuia, ::form17::rotulos::ArchivoGuia}});
    construir();
    describirArchivo();
    describirPasos();
    describirTemas();
    cablearVentana();
    cargar();
}

Form17::~Form17() = default;

QWidget* Form17::control(C c) const { return vista_->control(c); }

void Form17::construir() {
    // ---- left column: frames, headings and rows ----
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), kMarcoLeft, 60, kMarcoAncho, 1980);
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), kMarcoLeft, 2100, kMarcoAncho, 4080);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), QStringLiteral("Parametros del transistor"), 120, 120,
                         kMarcoAncho - 120, 285);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), QStringLiteral("Parametros del Circuito"), 120, 2160,
                          kMarcoAncho - 120, 285);

    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 45, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    // A row of the column: its caption and box as the control table names them.
    const FilasDe fila{::form17::tabla()};
    colocarFilas(this, columna, kFilaTransistor,
                 {fila(Label8, Text5, C::Text5), fila(Label9, Text6, C::Text6), fila(Tipo, Text7, C::Text7),
                  fila(Label7, Text2, C::Text2)});
    colocarFilas(this, columna, kFilaCircuito,
                 {fila(Label16, Text12, C::Text12), fila(Label4, Text4, C::Text4), fila(Label13, Text9, C::Text9),
                  fila(Label17, Text13, C::Text13), fila(Label18, Text14, C::Text14), fila(Label12, Text8, C::Text8),
                  fila(Label14, Text10, C::Text10), fila(Label15, Text11, C::Text11), fila(Label1, Text1, C::Text1),
                  fila(Label3, Text3, C::Text3)});

    // ---- bottom: instruction line and explanation panel ----
    SSPanel2 = nuevoRotulo(this, QStringLiteral("SSPanel2"), QString(), 60, 6240, kAnchoTw - 120, 1080);
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->setFrameShadow(QFrame::Raised);
    SSPanel2->setAutoFillBackground(true);
    SSPanel2->setMargin(4);
    ponerIndicaciones(SSPanel2);

    construirEsquema();
    construirIconos();

    // The note label beside the drawing, as wide as the window leaves it.
    const int finEsquema = esquema17::kColocacion.rectangulo().right() + 1;
    Label19 = nuevoRotulo(this, QStringLiteral("Label19"), QString(), finEsquema + 30, 600,
                          kAnchoTw - (finEsquema + 30) - 60, 5400);
    colorTexto(Label19, QColor(0, 0, 128));

    // The help boxes (their place and size are set when they are shown).
    nuevasCajasAyuda(Text22, Text23, ::form17::rotulos::AyudaCaja, kLugarAyuda);

    for (QLineEdit* c : {Text20, Text18}) colorTexto(c, kRojo);
    ponerPrimeraCaja(Text12);

    // The controls the steps address, in the state the window opens with
    // (the chain starts at the frequency box; each step enables the next).
    vista_->ponerTabla(this, ::form17::tabla());
    // The traffic-light pictures share one spot: the one just shown is seen.
    vista_->alFrenteAlMostrar({C::Picture1, C::Picture2, C::Picture3});
}

void Form17::construirEsquema() {
    const auto& k = esquema17::kColocacion;
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), esquema17::dibujo(), k);
    const EnEsquema en(this, ::form17::tabla(), k);
    namespace s = esquema17::sitio;
    en.caja(Text15, C::Text15, s::Text15);
    en.caja(Text16, C::Text16, s::Text16);
    en.caja(Text17, C::Text17, s::Text17);
    en.caja(Text20, C::Text20, s::Text20);
    en.caja(Text18, C::Text18, s::Text18);

    en.rotuloPartido(Label20, C::Label20, s::Label20);
    en.rotuloPartido(Label21, C::Label21, s::Label21);
    en.rotuloPartido(Label22, C::Label22, s::Label22);
    en.rotuloPartido(Label23, C::Label23, s::Label23);
    en.rotuloPartido(Label24, C::Label24, s::Label24);
    en.rotuloPartido(Label25, C::Label25, s::Label25);
    en.rotuloPartido(Label26, C::Label26, s::Label26);
    en.rotuloPartido(Label28, C::Label28, s::Label28);
    en.rotuloPartido(Label30, C::Label30, s::Label30);
    en.rotuloPartido(Label32, C::Label32, s::Label32);
    Label32->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colorTexto(Label22, kRojo);
    colorTexto(Label23, kRojo);
}

void Form17::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, kIconoTop, kIconoAncho, kIconoAlto);
    };
    // The three lights on one spot; the frequency step shows the one with
    // all lamps lit.
    icono(Picture1, "Picture1", semaforo(false, true, false), kSemaforoLeft);
    icono(Picture2, "Picture2", semaforo(false, false, true), kSemaforoLeft);
    icono(Picture3, "Picture3", semaforo(true, true, true), kSemaforoLeft);
    const int fin = nuevosIconos(this,
                                 {{Image3, "Image3"}, {Image4, "Image4"}, {Image5, "Image5"}, {Image6, "Image6"},
                                  {Image7, "Image7"}, {Image35, "Image35"}, {Image34, "Image34"}},
                                 kSemaforoLeft + kIconoAncho + 105, kIconoTop, kIconoAncho, kIconoAlto);
    Picture3->raise();

    Label29 = nuevoRotulo(this, QStringLiteral("Label29"), QString(), fin + 60, 0, 2400, 470);
    colorTexto(Label29, QColor(0, 0, 160));
}

// ---------------------------------------------------------------- document

void Form17::describirArchivo() {
    ponerArchivo(::form17::lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text12", "Text5", "Text6", "Text7", "Text2", "Text4", "Text9", "Text13", "Text14", "Text8",
                     "Text15", "Text16", "Text17"});
}

// ---------------------------------------------------------------- steps, markers and topics

void Form17::describirPasos() {
    // Every box of the chain: entering, Enter, leaving and the left click are
    // the step functions; the key filter, the modified flag and the right
    // button are the framework's.
    namespace f = ::form17;
    cablearCorredores(*vista_, v_, {f::entrar, f::aceptar, f::salir, f::clic},
                      {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4, C::Text9, C::Text13, C::Text14,
                       C::Text8, C::Text10, C::Text15, C::Text16, C::Text17, C::Text20, C::Text18},
                      [this](C c, PasoCaja& p) {
                          const auto& tabla = f::tabla();
                          if (tabla.sobre(c)) p.alPasarRaton = [this, c] { pasarRaton(c); };
                          if (const disenos::Tema* t = tabla.tema(c)) {
                              // Right button: all markers cleared, this box marked, its
                              // topic, and the resistor table for the resistor boxes.
                              p.derechoLimpia = true;
                              p.derechoMarca = true;
                              p.derechoAyuda = true;
                              if (t->despues) p.derechoDespues = QString::fromLatin1(t->despues);
                          }
                      });
}

void Form17::describirTemas() {
    ponerMarcasALimpiar(::form17::tabla(), *vista_);
    ponerTemas(::form17::tabla(), *vista_);
}

// ---------------------------------------------------------------- life cycle

void Form17::Form_Load() {
    namespace r = ::form17::rotulos;
    Label6->setText(r::Label6());
    Label11->setText(r::Label11());
    Label4->setText(r::Label4());
}

void Form17::alActivar() {
    QPalette p = SSPanel2->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Window));
    SSPanel2->setPalette(p);
    LimpiarMarcas();
}

void Form17::alMoverSobreVentana() {
    Label29->hide();
    SSPanel2->setText(::form17::notas::Minimizar());
}

void Form17::alDescargar() { ventanas::descargar<ventanas::Form6>(); }

void Form17::restaurarValores() { ::form17::restaurar(v_, *vista_); }

void Form17::Form_Click() {
    if (QWidget* e = shell::ventanaPredeterminada(QStringLiteral("frmEdito3"))) e->hide();
}

// ---------------------------------------------------------------- handlers

void Form17::pasarRaton(C c) {
    if (::form17::sobre(c, *vista_, fechaCorta()))
        disenos::anfitrion().ocultarBarra();
}

void Form17::cablearVentana() {
    ev.on(this).Click = [this] { Form_Click(); };
    const std::pair<QWidget*, C> conTexto[] = {
        {Image1, C::Image1},     {Label19, C::Label19},   {Picture1, C::Picture1}, {Picture2, C::Picture2},
        {Picture3, C::Picture3}, {Image3, C::Image3},     {Image4, C::Image4},     {Image5, C::Image5},
        {Image6, C::Image6},     {Image7, C::Image7},     {Image34, C::Image34},   {Image35, C::Image35},
    };
    for (const auto& [w, c] : conTexto) ev.on(w).MouseMove = [this, c = c](int, int, double, double) { pasarRaton(c); };
    ev.on(Picture2).Click = [this] { Picture2_Click(); };
    ev.on(Picture1).Click = [this] { Picture1_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
}

void Form17::Picture2_Click() {
    Picture1->show();
    Picture1->raise();
    Picture2->hide();
    auto* h = hojaAnalisisAbajo();
    h->show();
    const ::form17::Analisis a = ::form17::analizar(v_, *vista_);
    if (a.valido) {
        h->Label1->setText(a.label1);
        h->image2->setVisible(a.zinMayorQueRg);
        h->Image5->setVisible(!a.zinMayorQueRg);
        alLado(h);
        return;
    }
    // Nothing to show: the sheet goes away again, the light stays green and
    // the student is sent to the box that makes a divisor zero.
    h->Label1->clear();
    h->image2->hide();
    h->Image5->hide();
    h->hide();
    Picture2->show();
    Picture2->raise();
    Picture1->hide();
    mostrar(::form17::mensajes::SinAnalisis);
    if (a.culpable) enfocarParaCorregir(control(*a.culpable));
}

void Form17::Picture1_Click() {
    Picture1->hide();
    Picture2->show();
    Picture2->raise();
    plat::Predeterminada<ventanas::Form6>::obtener()->hide();
    disenos::anfitrion().ocultarBarra();
}

void Form17::Image3_Click() { clonar(Image3, Image4, true); }

void Form17::Image4_Click() { clonar(Image4, Image3, false); }

void Form17::Image5_Click() { mostrarCalculadora(Image5); }

void Form17::Image6_Click() {
    abrirGuia();
}

void Form17::Image7_Click() { abrirInforme(); }

void Form17::Image35_Click() { mostrarCajasAyuda(Text22, Text23, Image35, Image34, kLugarAyuda); }

void Form17::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void Form17::Informe() {
    ponerInforme(::form17::informe(datosHoja(*vista_), plat::IdiomaIngles));
}

} // namespace disenos
