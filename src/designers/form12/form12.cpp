/*
 * Builds the Form12 designer window and hands its boxes to the form12 step functions. The window
 * holds the schematic, with its layers kept in capas_. It lays the boxes and labels on the
 * drawing's grid places and adds the instruction panel in two frames, two help boxes and the icon
 * row. A Vista stands between the steps and the widgets: steps write text and fonts through it,
 * and layer reveals go back to Form12::mostrarCapas, which only ever adds layers and redraws.
 */
#include "designers/form12/form12.h"

#include "designers/form12/esquema_form12.h"
#include "designers/form12/informe.h"
#include "designers/form12/textos.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"

#include <algorithm>

namespace disenos {

namespace {
// Registered under "Form12", the same name mostrarPredeterminada looks the window up by.
const shell::Registro<Form12> registro("Form12");

using C = ::form12::Control;
namespace e12 = esquema12;

// The steps reveal the drawing's own layers.
static_assert(::form12::capa::Paso1 == e12::Paso1 && ::form12::capa::Paso2 == e12::Paso2 &&
              ::form12::capa::Paso3 == e12::Paso3 && ::form12::capa::Paso9 == e12::Paso9 &&
              ::form12::capa::Todas == e12::kTodas);


// Sets both Base and Window so the colour reaches line edits, which paint with Base, as well as
// widgets that fill with Window.
void fondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// The icon row above the drawing: each icon with its caption under it.
constexpr int kIconoTop = 60, kIconoAncho = 435, kIconoAlto = 405, kRotuloIconoAlto = 255;
// The instruction line beside the drawing, inside its two frames.
constexpr int kPanelLeft = 9000, kPanelTop = 60, kPanelAncho = 4680, kPanelAlto = 6480;
// The help boxes.
constexpr int kAyudaTop = 5, kAyudaAncho = 3735, kAyudaAlto = 6400, kAyudaMargen = 6000;

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form12::Vista : public disenos::Vista<::form12::Superficie> {
public:
    // The window owns this Vista through vista_, so the back pointer ventana_ never outlives the
    // window it points to.
    Vista(plat::ModeloEventos& ev, Form12* ventana) : disenos::Vista<::form12::Superficie>(ev), ventana_(ventana) {
        focoAVentana(ventana);
    }

    void mostrarCapas(unsigned capas) override { ventana_->mostrarCapas(capas); }
    // After a font size change the control is regrown, so a larger size does not clip the text it
    // already holds.
    void letra(C c, int puntos) override {
        if (QWidget* w = control(c)) {
            QFont f = w->font();
            f.setPointSize(puntos);
            w->setFont(f);
            crecerATexto(w);
        }
    }
    // A box or label grows to the text a step gives it (the instruction
    // line wraps its rows instead).
    void ponerTexto(C c, const QString& t) override {
        disenos::Vista<::form12::Superficie>::ponerTexto(c, t);
        if (c != C::SSPanel1) crecerATexto(control(c));
    }

private:
    Form12* ventana_;
};

// ---------------------------------------------------------------- the window

Form12::Form12() : capas_(e12::Inicio), vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form12"),
                     .caption = QString::fromUtf8(::form12::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form12::kRasgos,
                     .filtro = ::form12::rotulos::Filtro, .titulo = ::form12::rotulos::TituloVentana,
                     .guia = {::form12::rotulos::ArchivoGuia, ::form12::rotulos::ArchivoGuia},
                     .crecerAlAbrir = true});
    // construir must come before cablearVentana, which attaches handlers to the icons construir
    // creates. vista_ is built in the initializer list, so it exists when construir gives it the
    // table.
    construir();
    ponerArchivo(::form12::tabla().lineasArchivo(), *vista_);
    // Tab order follows the steps: Text9 (Ebias, step 4) comes before Text4 (Res, step 5). Text8
    // is left out because it only shows a result.
    ponerOrdenCajas({"Text1", "Text2", "Text3", "Text9", "Text4", "Text5", "Text6", "Text7", "Text10"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form12::~Form12() = default;

QWidget* Form12::control(C c) const { return vista_->control(c); }

// Shows the registered Form12 window if the host has one; otherwise it does nothing.
void Form12::mostrarPredeterminada() {
    if (QWidget* w = anfitrion().ventana(QStringLiteral("Form12"))) w->show();
}

void Form12::construir() {
    // The schematic under everything.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), e12::dibujo(capas_), e12::kColocacion);

    const auto& tabla = ::form12::tabla();
    // A box on the drawing; inside a meter it is the meter's white display.
    auto caja = [&](QLineEdit*& c, C control, const QRectF& r, bool enMedidor) {
        // cajaEn turns the grid rectangle into twips through kColocacion, so each box sits where
        // the drawing left its place free.
        c = cajaEn(this, tabla, control, e12::kColocacion, r);
        // A box inside a meter loses its frame and turns white, so it reads as the meter's display
        // (kVisor).
        if (enMedidor) {
            c->setFrame(false);
            c->setAlignment(Qt::AlignCenter);
            fondo(c, kBlanco);
        }
        // Every box, in a meter or beside a resistor, shows its disabled text in the same mid
        // grey.
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
        c->setPalette(p);
    };
    namespace s = e12::sitio;
    caja(Text1, C::Text1, s::Text1, true);
    caja(Text5, C::Text5, s::Text5, true);
    caja(Text2, C::Text2, s::Text2, true);
    caja(Text3, C::Text3, s::Text3, true);
    caja(Text9, C::Text9, s::Text9, true);
    caja(Text8, C::Text8, s::Text8, true);
    caja(Text6, C::Text6, s::Text6, false);
    caja(Text7, C::Text7, s::Text7, false);
    caja(Text4, C::Text4, s::Text4, false);
    caja(Text10, C::Text10, s::Text10, false);
    // The restart line is clicked, not typed into.
    Text10->setReadOnly(true);
    Text10->setCursor(Qt::PointingHandCursor);

    auto rotulo = [&](QLabel*& l, C control, const QRectF& r) {
        l = rotuloEn(this, tabla, control, e12::kColocacion, r);
        l->setWordWrap(false);
    };
    rotulo(Label1, C::Label1, s::Label1);
    rotulo(Label2, C::Label2, s::Label2);
    rotulo(Label3, C::Label3, s::Label3);
    rotulo(Label4, C::Label4, s::Label4);
    rotulo(Label5, C::Label5, s::Label5);
    rotulo(Label6, C::Label6, s::Label6);
    rotulo(Label7, C::Label7, s::Label7);

    // The instruction line in its two frames.
    Shape13 = nuevaForma(this, QStringLiteral("Shape13"), Forma{false, QColor(0, 0, 128), 2, {}}, kPanelLeft,
                         kPanelTop, kPanelAncho, kPanelAlto);
    // Each frame is inset 60 twips per side inside the last. Left goes 9000 to 9060 for Shape14,
    // then 9120 for SSPanel1; width goes 4680 to 4560, then 4440.
    Shape14 = nuevaForma(this, QStringLiteral("Shape14"), Forma{false, QColor(128, 128, 128), 1, {}},
                         kPanelLeft + 60, kPanelTop + 60, kPanelAncho - 120, kPanelAlto - 120);
    SSPanel1 = nuevoRotulo(this, QStringLiteral("SSPanel1"), QString::fromUtf8(tabla.fila(C::SSPanel1)->inicio),
                           kPanelLeft + 120, kPanelTop + 120, kPanelAncho - 240, kPanelAlto - 240);
    SSPanel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSPanel1->setWordWrap(true);
    SSPanel1->setAutoFillBackground(true);
    ponerIndicaciones(SSPanel1);

    // The help boxes (placed when they are shown), with a vertical scroll bar.
    auto ayuda = [this](const char* nombre, const QString& texto) {
        // Created at left 0; Image35_Click places them later, kAyudaMargen from the right.
        QPlainTextEdit* t = nuevaCajaAyuda(this, QString::fromLatin1(nombre), texto, 0, kAyudaTop, kAyudaAncho,
                                           kAyudaAlto);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        t->setFont(f);
        return t;
    };
    // Text22 holds the Spanish help and Text23 the English.
    Text22 = ayuda("Text22", ::form12::rotulos::AyudaCaja.espanol());
    Text23 = ayuda("Text23", ::form12::rotulos::AyudaCaja.ingles());

    construirIconos();

    ponerPrimeraCaja(Text1);
    vista_->ponerTabla(this, tabla);
    vista_->alFrenteAlMostrar({C::Text22, C::Text23});
}

void Form12::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, kIconoTop, kIconoAncho, kIconoAlto);
    };
    auto leyenda = [this](QLabel*& l, const char* nombre, int left) {
        // The caption's row is found by its name, so that name must be in the table.
        const auto* f = ::form12::tabla().fila(*::form12::tabla().porNombre(QString::fromLatin1(nombre)));
        // The caption starts 150 twips left of the icon and is 300 wider, which centres it: centre
        // at left + 217.5 for both. Its top is 60 + 405 + 15 = 480.
        l = nuevoRotulo(this, QString::fromLatin1(nombre), QString::fromUtf8(f->inicio), left - 150,
                        kIconoTop + kIconoAlto + 15, kIconoAncho + 300, kRotuloIconoAlto);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(false);
    };
    // Icons are 840 twips apart. Image3/Image4 and Image35/Image34 share a spot, and their click
    // handlers take both icons of their pair.
    constexpr int paso = 840;
    icono(image2, "image2", pictogramas::informe, 240);
    leyenda(Label8, "Label8", 240);
    icono(Image3, "Image3", pictogramas::clonar, 240 + paso);
    icono(Image4, "Image4", pictogramas::clonarAlterno, 240 + paso);
    leyenda(Label10, "Label10", 240 + paso);
    icono(Image35, "Image35", pictogramas::ayuda, 240 + 2 * paso);
    icono(Image34, "Image34", pictogramas::ayuda, 240 + 2 * paso);
    icono(Image6, "Image6", pictogramas::guia, 240 + 3 * paso);
    leyenda(Label11, "Label11", 240 + 3 * paso);
}

void Form12::mostrarCapas(unsigned capas) {
    // Returns early when no new bit arrives. With capas_ = 3 (Inicio|Paso1), a request of 2 gives
    // 3 and nothing is redrawn; a request of 4 gives 7 and the drawing is rebuilt. No layer is
    // ever removed.
    if ((capas_ | capas) == capas_) return;
    capas_ |= capas;
    Image1->setDibujo(e12::dibujo(capas_));
}

// ---------------------------------------------------------------- steps

void Form12::describirPasos() {
    namespace f = ::form12;
    // The last box (the output coupling) is entered and clicked only.
    cablearCorredores(*vista_, e_, {.entrar = f::entrar, .clic = f::clic}, {C::Text10});
    // The eight input boxes get entry, Enter, leave and click handlers; Text10 was wired above
    // with entry and click only.
    cablearCorredores(*vista_, e_, {f::entrar, f::aceptar, f::salir, f::clic},
                      {C::Text1, C::Text2, C::Text3, C::Text9, C::Text4, C::Text5, C::Text6, C::Text7},
                      [](C c, PasoCaja& p) {
                          // The resistor boxes open the table of standard values.
                          if (c == C::Text4 || c == C::Text6 || c == C::Text7)
                              p.derechoDespues = QStringLiteral("Form14");
                      });
}

// The icons must already exist, since construirIconos builds them inside construir.
void Form12::cablearVentana() {
    ev.on(image2).Click = [this] { image2_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
}

// ---------------------------------------------------------------- life cycle

void Form12::Form_Load() {
    // The resistor boxes, the restart line and the panel take the window's colour, while the boxes
    // inside meters keep the white set in construir.
    for (QWidget* w : {static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text7), static_cast<QWidget*>(Text6),
                       static_cast<QWidget*>(Text10), static_cast<QWidget*>(SSPanel1)})
        fondo(w, palette().color(QPalette::Window));
    Text10->setText(::form12::rotulos::Text10());
    Label8->setText(::form12::rotulos::Label8());
}

void Form12::alActivar() {
    // The calculator is closed before the step's activation runs.
    cerrarCalculadora();
    ::form12::activar(*vista_);
}

void Form12::alAbrir() {
    ::form12::abierto(*vista_);
}

// ---------------------------------------------------------------- icons

void Form12::image2_Click() { abrirInforme(); }

// Image3 and Image4 pass each other in swapped order, with true for Image3 and false for Image4.
void Form12::Image3_Click() { clonar(Image3, Image4, true); }

void Form12::Image4_Click() { clonar(Image4, Image3, false); }

// Shows both help boxes on the right, passing both icons of the pair; Image34_Click hides them
// again.
void Form12::Image35_Click() {
    mostrarCajasAyudaALaDerecha(Text22, Text23, Image35, Image34, kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void Form12::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void Form12::Image6_Click() {
    abrirGuia();
}

void Form12::Informe() {
    // The report is built from the sheet data taken from the Vista, in English
    // (plat::IdiomaIngles).
    ponerInforme(::form12::informe(datosHoja(*vista_), plat::IdiomaIngles));
}

} // namespace disenos
