/*
 * Builds and runs the simple voltage-feedback designer window. The constructor sets up the window
 * and then calls, in order, construir, describirArchivo, describirPasos, cablearVentana and
 * cargar. construir places the widgets and hands the control table to the nested Vista.
 * describirPasos then looks the boxes up through control(), which answers through that Vista.
 * Vista is the surface the form8 step runners write to: it maps each Control to its widget and
 * turns showing or hiding Picture4 into a redraw of the schematic. The per-box steps, the icons
 * and the two supply-question buttons all pass the window's working values v_ and that Vista to
 * the ::form8 functions.
 */
#include "designers/form8/form8.h"

#include "designers/form8/archivo.h"
#include "designers/form8/esquema_form8.h"
#include "designers/form8/textos.h"
#include "designers/framework/hoja.h"
#include "designers/realimentacion/ventana_realimentacion.h"
#include "editors/editor.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"
#include "windows/form7.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace disenos {

namespace {
// A namespace-scope object, so it is built at static initialisation, pairing this class with the
// name "Form8".
const shell::Registro<Form8> registro("Form8");

using C = ::form8::Control;

// Left column: captions and boxes, one row every 360 twips. A box holds a
// four-decimal number of two whole digits (the Eopp the Ein box gives back,
// "11.9286"); the frames reach to just before the drawing (Left 3120).
constexpr int kCaptionLeft = 120, kCaptionWidth = 1965;
// Captions end where the boxes begin (120 + 1965 = 2085). Boxes end at 2085 + 900 = 2985, and the
// frames at 60 + 2985 = 3045, which is 75 twips short of the drawing.
constexpr int kBoxLeft = 2085, kBoxWidth = 900, kBoxHeight = 330;
constexpr int kMarcoLeft = 60, kMarcoAncho = 2985;
constexpr int kFila = 360;
// Each frame's first row sits 420 twips below the frame's top: 60 + 420 = 480, 2040 + 420 = 2460
// and 5070 + 420 = 5490.
constexpr int kFilaTransistor = 480;  // first row of each frame
constexpr int kFilaCircuito = 2460;
constexpr int kFilaEstabilidad = 5490;
// The icon row above the drawing.
constexpr int kIconoTop = 90, kIconoAncho = 435, kIconoAlto = 375, kIconoLeft = 3300;
// The instruction line under the drawing.
constexpr int kLineaTop = 6300;

// The colour of the Label2 row, the only row in the stability frame without a box of its own.
const QColor kAzul(0, 0, 160);

// An input box with the window's own background (the button face).
void fondoBoton(QWidget* w) { ventanas::ponerFondo(w, w->palette().color(QPalette::Button)); }

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form8::Vista : public disenos::Vista<::form8::Superficie> {
public:
    // The base view is built on the window's event hub ev, which already exists because it belongs
    // to the base class.
    explicit Vista(Form8* f) : disenos::Vista<::form8::Superficie>(f->ev), f_(f) {}

    // Each show or hide asked for by a step passes through here. A Control with no widget is
    // ignored.
    void mostrar(C c, bool si) override {
        QWidget* w = control(c);
        if (!w) return;
        // Picture4 never reaches the base mostrar: mostrarVariante both toggles it and swaps the
        // schematic between the simple and the decoupled drawing.
        if (c == C::Picture4) return f_->mostrarVariante(si);
        // The supply question's button may be hidden while it holds the focus.
        if (!si) soltarFoco(w);
        disenos::Vista<::form8::Superficie>::mostrar(c, si);
    }
    // Used by entrarText15 to turn statu18 red when the generator warning is shown.
    void rojo(C c) override { colorTexto(control(c), QColor(255, 0, 0)); }
    // Gives Frame1 and Shape5 the window's background while the supply question is open.
    void fondoVentana(C c) override { ventanas::ponerFondo(control(c), f_->palette().color(QPalette::Window)); }
    // The analysis sheet is shown by the shared feedback code, with the window as its parent.
    void hojaAnalisis(bool hojaA, const QString& texto) override { realimentacion::mostrarHojaAnalisis(texto, hojaA, *f_); }

private:
    Form8* f_;
};

// ---------------------------------------------------------------- the window

Form8::Form8() : vista_(std::make_unique<Vista>(this)) {
    // Size, caption, file filter and title must be set before construir places anything in twips.
    prepararVentana({.nombre = QStringLiteral("Form8"),
                     .caption = QString::fromUtf8(::form8::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form8::kRasgos,
                     .filtro = ::form8::rotulos::Filtro, .titulo = ::form8::rotulos::TituloVentana});
    // The widgets must exist before the file description, the steps and the handlers refer to
    // them. cargar runs last, once everything is wired.
    construir();
    describirArchivo();
    describirPasos();
    cablearVentana();
    cargar();
}

Form8::~Form8() = default;

QWidget* Form8::control(C c) const { return vista_->control(c); }

void Form8::construir() {
    const auto& tabla = ::form8::tabla();
    auto inicio = [&tabla](C c) { return QString::fromUtf8(tabla.fila(c)->inicio); };

    // ---- left column: frames, headings and rows ----
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), kMarcoLeft, 60, kMarcoAncho, 1890);
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), kMarcoLeft, 2040, kMarcoAncho, 2970);
    Shape1 = nuevoMarco(this, QStringLiteral("Shape1"), kMarcoLeft, 5070, kMarcoAncho, 1890);
    // Headings are 2865 twips wide, 120 less than their frame, so they fit inside it from Left
    // 120.
    constexpr int kTituloAncho = kMarcoAncho - 120;
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), QStringLiteral("Parametros del transistor"), 120, 120,
                         kTituloAncho, 285);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), QStringLiteral("Parametros del Circuito"), 120, 2100,
                          kTituloAncho, 285);
    Label5 = nuevoTitulo(this, QStringLiteral("Label5"), QStringLiteral("Tension de estabilidad"), 120, 5130,
                         kTituloAncho, 285);

    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 45, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    const FilasDe fila{tabla};
    colocarFilas(this, columna, kFilaTransistor,
                 {fila(Label8, Text5, C::Text5), fila(Label9, Text6, C::Text6), fila(Tipo, Text7, C::Text7),
                  fila(Label7, Text2, C::Text2)});
    colocarFilas(this, columna, kFilaCircuito,
                 {fila(Label16, Text12, C::Text12), fila(Label12, Text8, C::Text8), fila(Label13, Text9, C::Text9),
                  fila(Label17, Text13, C::Text13), fila(Label15, Text11, C::Text11), fila(Label18, Text14, C::Text14),
                  fila(Label14, Text10, C::Text10)});
    // Label2 has no input box, so its row is written out by hand. Its name and opening caption
    // come from its table row, and the three null entries stand where a box would be.
    const auto* eres = tabla.fila(C::Label2);
    colocarFilas(this, columna, kFilaEstabilidad,
                 {fila(Label1, Text1, C::Text1), fila(Label3, Text3, C::Text3), fila(Label4, Text4, C::Text4),
                  {&Label2, eres->nombre, eres->inicio, nullptr, nullptr, nullptr}});
    colorTexto(Label2, kAzul);
    // Placed on Label2's row: 5490 + 3 × 360 + 45 = 6615, and 60 twips into the box column.
    Voltaje = nuevoRotulo(this, QStringLiteral("Voltaje"), QStringLiteral("S/uso"), kBoxLeft + 60,
                          kFilaEstabilidad + 3 * kFila + 45, kBoxWidth - 60, 285);
    Voltaje->setEnabled(false);

    // ---- bottom: the instruction line ----
    Label33 = nuevoRotulo(this, QStringLiteral("Label33"), inicio(C::Label33), 3120, kLineaTop, kAnchoTw - 3120 - 60,
                          kAltoTw - kLineaTop - 90);
    Label33->setFrameShape(QFrame::Panel);
    Label33->setFrameShadow(QFrame::Sunken);
    Label33->setMargin(4);
    colorTexto(Label33, QColor(0, 0, 128));
    ponerIndicaciones(Label33);

    // The schematic and the icons come after the left column. Their boxes and labels are addressed
    // by the same table.
    construirEsquema();
    construirIconos();

    // The help boxes (their place and size are set when they are shown).
    nuevasCajasAyuda(Text22, Text23, ::form8::rotulos::AyudaCaja, QRect(kAnchoTw - 3735 - 100, 0, 3735, 6500));

    // Text12 is also the first entry in ponerOrdenCajas and the first box in the Enter chain of
    // form8::aceptar.
    ponerPrimeraCaja(Text12);
    // The controls the steps address by name, with the state each opens in.
    vista_->ponerTabla(this, tabla);
}

void Form8::construirEsquema() {
    namespace s = esquema8::sitio;
    const auto& k = esquema8::kColocacion;
    // The window opens on the simple drawing, matching Picture4 being hidden below.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), esquema8::dibujo(false), k);

    // The decoupling network has no picture of its own: while Picture4 is
    // shown the drawing splits Rb1 and takes Cdp to ground at its place.
    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    // Picture4 is only a marker over the Cdp zone, so clicks pass through it to whatever lies
    // beneath.
    Picture4->setAttribute(Qt::WA_TransparentForMouseEvents);
    plat::moverTw(Picture4, k.enTwips(esquema::realimentada::kZonaCdp));
    Picture4->hide();

    const auto& tabla = ::form8::tabla();
    const EnEsquema en(this, tabla, k);
    en.caja(Text16, C::Text16, s::Text16);
    en.caja(Text17, C::Text17, s::Text17);
    en.caja(Text19, C::Text19, s::Text19);
    en.caja(Text15, C::Text15, s::Text15);
    colorTexto(Text16, kRojo);

    en.rotuloPartido(Label19, C::Label19, s::Label19);
    en.rotuloPartido(Label10, C::Label10, s::Label10);
    en.rotuloPartido(Label22, C::Label22, s::Label22);
    en.rotuloPartido(statu33, C::statu33, s::statu33);
    en.rotuloPartido(stas, C::stas, s::stas);
    en.rotuloPartido(Label21, C::Label21, s::Label21);
    en.rotuloPartido(statu32, C::statu32, s::statu32);
    en.rotuloPartido(Label23, C::Label23, s::Label23);
    en.rotuloPartido(Label24, C::Label24, s::Label24);
    en.rotuloPartido(Label25, C::Label25, s::Label25);
    en.rotuloPartido(Label32, C::Label32, s::Label32);
    en.rotuloPartido(statu18, C::statu18, s::statu18);
    // Created at a dummy rectangle and moved by colocarEn. Without word wrap the caption stays on
    // one line in its place.
    Label20 = nuevoRotulo(this, QStringLiteral("Label20"), QStringLiteral("Rb1( Kohm ) ="), 0, 0, 100, 100);
    Label20->setWordWrap(false);
    colocarEn(Label20, k, s::Label20);
    colorTexto(Label22, kRojo);
    colorTexto(Label23, kRojo);

    // The supply question: a frame with its two buttons, two shapes around.
    const QRect marco = k.enTwips(s::Frame1);
    // Shape5 extends 60 twips beyond Frame1 on every side.
    Shape5 = nuevoMarco(this, QStringLiteral("Shape5"), marco.left() - 60, marco.top() - 60, marco.width() + 120,
                        marco.height() + 120);
    Shape5->setAutoFillBackground(true);
    // Shape2 surrounds Label19 and Text16 together, with 60 twips at the sides and 45 at the top
    // and bottom.
    const QRect fuente = k.enTwips(s::Label19.united(s::Text16));
    Shape2 = nuevoMarco(this, QStringLiteral("Shape2"), fuente.left() - 60, fuente.top() - 45, fuente.width() + 120,
                        fuente.height() + 90);
    Frame1 = new QGroupBox(QString::fromUtf8(tabla.fila(C::Frame1)->inicio), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    plat::moverTw(Frame1, marco);
    // Three 120-twip gaps are left: one at each side and one between the buttons. For a frame 2760
    // wide each button is (2760 − 360) / 2 = 1200, Command2 starts at 240 + 1200 = 1440 and ends
    // at 2640.
    const int ancho = (marco.width() - 3 * 120) / 2;
    auto boton = [&](C c, int left) {
        const auto* f = tabla.fila(c);
        return ventanas::nuevoBoton(Frame1, QString::fromLatin1(f->nombre), QString::fromUtf8(f->inicio), left, 360,
                                    ancho, 420);
    };
    Command1 = boton(C::Command1, 120);
    Command2 = boton(C::Command2, 240 + ancho);
    // The supply question stays hidden until Enter in the RL box (aceptarText17) shows it.
    for (QWidget* w : {static_cast<QWidget*>(Shape5), static_cast<QWidget*>(Shape2), static_cast<QWidget*>(Frame1)})
        w->hide();
    // The shapes frame what they surround, under it.
    Frame1->raise();
    Shape5->stackUnder(Frame1);
    Shape2->stackUnder(Label19);
}

void Form8::construirIconos() {
    // The lambda writes the new icon through the reference, filling the member passed in.
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, kIconoTop, kIconoAncho, kIconoAlto);
    };
    // Image8 and image2 share one place. varianteClick shows only one of them at a time.
    icono(Image8, "Image8", pictogramas::bootstrap, kIconoLeft);
    icono(image2, "image2", pictogramas::desacoplado, kIconoLeft);
    // The row of the other icons starts 3300 + 435 + 105 = 3840 twips from the left.
    nuevosIconos(this,
                 {{Image3, "Image3"}, {Image4, "Image4"}, {Image5, "Image5"}, {Image6, "Image6"}, {Image7, "Image7"},
                  {Image35, "Image35"}, {Image34, "Image34"}},
                 kIconoLeft + kIconoAncho + 105, kIconoTop, kIconoAncho, kIconoAlto);
    // Image4 and Image34 replace Image3 and Image35 when those are clicked. The two variant icons
    // wait for the Rb1 box step.
    for (QWidget* w : {Image8, image2, Image4, Image34}) w->hide();
}

void Form8::mostrarVariante(bool desacoplado) {
    // Called only from Vista::mostrar, so a step's show or hide of Picture4 also redraws Rb1 as
    // one piece or split.
    Picture4->setVisible(desacoplado);
    Image1->setDibujo(esquema8::dibujo(desacoplado));
}

// ---------------------------------------------------------------- document

void Form8::describirArchivo() {
    // The box order is the same order as the Enter chain in form8::aceptar.
    ponerArchivo(::form8::lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text12", "Text5", "Text6", "Text7", "Text8", "Text9", "Text13", "Text11", "Text14", "Text10",
                     "Text2", "Text17", "Text16", "Text19", "Text15"});
}


// ---------------------------------------------------------------- steps, markers and topics

void Form8::describirPasos() {
    const auto& tabla = ::form8::tabla();
    // The boxes whose markers are cleared are read once and shared by every box's marker change.
    const std::vector<C> marcadas = tabla.marcasALimpiar();
    for (C c : tabla.conTema()) {
        // Every control the table lists with a topic must be a QLineEdit.
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        p.vacioEnter = ::form8::mensajeVacio(c);
        // Each hook captures its own Control by value, so one lambda body serves all the boxes.
        p.alEntrar = [this, c] { ::form8::entrar(c, v_, *vista_); };
        p.enter = [this, c] { ::form8::aceptar(c, v_, *vista_); };
        p.alSalir = [this, c] { ::form8::salir(c, v_, *vista_); };
        // The marker step, on entering and on a left click: this box marked,
        // the others whose marker is cleared set to "0" (the generator box's
        // step leaves the supply and RL boxes as they are).
        CambioMarcas marcas;
        marcas.propia = QStringLiteral("1");
        for (C otra : marcadas) {
            if (otra == c) continue;
            if (c == C::Text15 && (otra == C::Text16 || otra == C::Text17)) continue;
            marcas.limpiar.push_back(control(otra));
        }
        p.marcasEntrar = marcas;
        p.marcasClick = marcas;
        // Right button: this box marked, the field help, and the resistor
        // table for the two resistor boxes.
        p.derechoMarca = true;
        p.derechoAyuda = true;
        // Only the topics that name a text to follow get one after the right-button help.
        if (const char* despues = tabla.tema(c)->despues) p.derechoDespues = QString::fromLatin1(despues);
        // The right button opens the field help and adds the box's mark
        // without running its entering step (which would clear the other
        // marks).
        focoSoloConClicIzquierdo(p.caja);
    }
    // Topics are attached after the boxes have their steps.
    ponerTemas(tabla, *vista_);
}

// ---------------------------------------------------------------- life cycle

void Form8::Form_Load() {
    // These are three of the four boxes drawn on the schematic. Text15 keeps its own background.
    for (QWidget* c : {Text16, Text19, Text17}) fondoBoton(c);
    // Load sets all three headings, while activation (alActivar) refreshes only the first two.
    realimentacion::ponerTitulos(Label11, Label6, Label5);
}

void Form8::alActivar() { realimentacion::ponerTitulos(Label11, Label6); }

void Form8::alDescargar() {
    // Form6 and Form7 are closed together with this window.
    ventanas::descargar<ventanas::Form6>();
    ventanas::descargar<ventanas::Form7>();
}

// ---------------------------------------------------------------- handlers

void Form8::cablearVentana() {
    // Each handler only forwards to its member function, so these can also be called directly.
    ev.on(this).Click = [this] { Form_Click(); };
    ev.on(Command1).Click = [this] { Command1_Click(); };
    ev.on(Command2).Click = [this] { Command2_Click(); };
    ev.on(Image8).Click = [this] { Image8_Click(); };
    ev.on(image2).Click = [this] { image2_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
}

void Form8::Command1_Click() { ::form8::cambiar(*vista_); }

void Form8::Command2_Click() { ::form8::continuarClick(v_, *vista_); }

// Nothing happens unless Image8 is shown, so the hidden icon of the pair cannot switch the
// variant. Clicking Image8 turns the decoupled variant on, and image2 turns it off.
void Form8::Image8_Click() {
    if (plat::Visible(Image8)) ::form8::varianteClick(true, v_, *vista_);
}

void Form8::image2_Click() {
    if (plat::Visible(image2)) ::form8::varianteClick(false, v_, *vista_);
}

// Image3 and Image4 hand over to each other, with opposite flags.
void Form8::Image3_Click() { clonar(Image3, Image4, true); }

void Form8::Image4_Click() { clonar(Image4, Image3, false); }

void Form8::Image5_Click() { mostrarCalculadora(Image5); }

// The English or the Spanish text editor is chosen by the interface language. If that window does
// not exist, nothing is written.
void Form8::Image6_Click() {
    OrdenarVentanas(Orden::Informe);
    auto* e = qobject_cast<editores::EditorTexto*>(
        disenos::anfitrion().ventana(plat::IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1")));
    if (!e) return;
    e->Show();
    e->WindowState(0);
    // Gets the results sheet, not the exercise sheet that Informe() produces.
    e->txtEdit->setPlainText(::form8::informeResultados(datosInforme(), plat::IdiomaIngles));
}

void Form8::Image7_Click() { abrirInforme(); }

// Near the right edge of the main window, as far as this window reaches.
void Form8::Image35_Click() { mostrarCajasAyudaALaDerecha(Text22, Text23, Image35, Image34, 100, 0, 3735, 6500); }

void Form8::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

::form8::DatosInforme Form8::datosInforme() const {
    // Both reports take the boxes' texts and the labels' captions as the view holds them.
    return datosHoja(*vista_);
}

void Form8::Informe() { ponerInforme(::form8::informe(datosInforme(), plat::IdiomaIngles)); }

} // namespace disenos
