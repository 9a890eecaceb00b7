/*
 * Builds and drives the fully bypassed common-emitter designer window. The constructor fixes the
 * window's name, titles, file filters and guides, then builds the widgets, binds the file lines to
 * them, attaches the step runners, wires the events and loads. Most widgets are laid out in twips.
 * Those on the schematic are placed from grid rectangles through ed::kColocacion, where one unit
 * is 120 twips. Every runner works on the shared design state e_ and the window's surface. Icon
 * clicks go to base helpers, and the report reads the boxes plus the current kept in e_.
 */
#include "designers/desaco/desaco.h"

#include "designers/desaco/esquema_desaco.h"
#include "designers/desaco/informe.h"
#include "designers/desaco/textos.h"
#include "designers/framework/anfitrion.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace disenos {

namespace {
// Static object built at program start, registering this window class under the name "desaco".
const shell::Registro<desaco> registro("desaco");

using C = ::desaco::Control;
namespace ed = esquemadesaco;

// The data column: captions at 240, boxes at 2280, a row every 360 twips.
constexpr int kCaptionLeft = 240, kCaptionWidth = 1935;
// Rows advance by the box height, so the boxes of a column touch. Circuit row n sits at 1920 +
// n*360; for example, row 2 (Text4) is at 2640 and row 3 (Voltaje) is at 3000.
constexpr int kBoxLeft = 2280, kBoxWidth = 735, kBoxHeight = 360, kFila = 360;
// The four transistor rows start at 240 and end at 240 + 4*360 = 1680, which is the 1680 that
// Shape3's comment relies on.
constexpr int kFilaTransistor = 240, kFilaCircuito = 1920;
// The balloons stand over the schematic's left part, beside the column.
constexpr int kGlobosLeft = 3120, kGlobosWidth = 2520;
// The toolbar: a column on the right edge, 375 twips a key, under the
// supply and collector-resistor boxes.
constexpr int kIcono = 375, kIconoLeft = 9240, kIconoTop = 1890, kIconoPaso = 420;
// The help boxes.
constexpr int kAyudaTop = 5, kAyudaAncho = 3735, kAyudaAlto = 6000, kAyudaMargen = 5000;

const char* const kTituloEs = "  Emisor Común Desacoplado";
const char* const kTituloEn = "  Common Emitter, Bypass";

} // namespace

// ---------------------------------------------------------------- the window

desaco::desaco() {
    // The small type of the classic designer windows, so that the column's
    // captions fit beside their boxes.
    prepararVentana({.nombre = QStringLiteral("desaco"),
                     .caption = QString::fromUtf8(kTituloEs),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::desaco::kRasgos,
                     .filtro = {" Totalmente Desacoplado (*.DES)|*.DES", "Common Emitter Bypass (*.DESI)|*.DESI"},
                     .titulo = {kTituloEs, kTituloEn}, .guia = {"desac.Lab", "bypass.Lab"}});
    // construir must come first, because the file binding and the steps below look up controls
    // that it creates.
    construir();
    // The lambda turns each integer id from the file lines back into a Control and returns the
    // matching widget.
    ponerArchivo(::desaco::lineasArchivo(), [this](int id) { return control(static_cast<C>(id)); });
    describirPasos();
    cablearVentana();
    cargar();
}

desaco::~desaco() = default;

void desaco::construir() {
    // The transistor's frame closes a pixel under its last box (which ends
    // at 1680), the circuit's frame and heading follow just under it.
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), 120, 0, 3000, 1710);
    // Shape4 starts where Shape3 ends (1710) and ends at 5940, just above SSPanel1's top at 5985.
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), 120, 1710, 3000, 4230);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), QString(), 180, 15, 2880, 225);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), QString(), 180, 1725, 2880, 195);

    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 45, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    const FilasDe fila{::desaco::tabla()};
    // Table rows for the transistor's four data boxes, each caption beside its box.
    colocarFilas(this, columna, kFilaTransistor,
                 {fila(Label7, Text2, C::Text2), fila(Label8, Text5, C::Text5), fila(Label9, Text6, C::Text6),
                  fila(Tipo, Text7, C::Text7)});
    // Rows 0 and 1 of the circuit frame. Rows 2 and 3 are built by hand below, so the table
    // resumes at row 4.
    colocarFilas(this, columna, kFilaCircuito, {fila(Label1, Text1, C::Text1), fila(Label3, Text3, C::Text3)});
    // dVbe and ERes without a caption: their balloons say what they are.
    Text4 = nuevaCaja(this, QStringLiteral("Text4"), QStringLiteral("2.5"), kBoxLeft, kFilaCircuito + 2 * kFila,
                      kBoxWidth, kBoxHeight);
    // Read-only result shown as a box: the sunken panel makes it look like the column's entry
    // boxes.
    Voltaje = nuevoRotulo(this, QStringLiteral("Voltaje"), QString(), kBoxLeft, kFilaCircuito + 3 * kFila, kBoxWidth,
                          kBoxHeight);
    Voltaje->setFrameShape(QFrame::Panel);
    Voltaje->setFrameShadow(QFrame::Sunken);
    // Seven rows from 1920 + 4*360 = 3360; the last starts at 5520 and ends at 5880, inside
    // Shape4's bottom at 5940.
    colocarFilas(this, columna, kFilaCircuito + 4 * kFila,
                 {fila(Label12, Text8, C::Text8), fila(Label13, Text9, C::Text9), fila(Label14, Text10, C::Text10),
                  fila(Label15, Text11, C::Text11), fila(Label16, Text12, C::Text12),
                  fila(Label17, Text13, C::Text13), fila(Label18, Text14, C::Text14)});

    // The instruction line spans 3240 to 8175, which stops short of the bypass key at 8280.
    STA70 = nuevoRotulo(this, QStringLiteral("STA70"), QStringLiteral("   Mueva el Mouse y encontrara ayuda..."), 3240,
                        0, 4935, 855);
    {
        QPalette p = STA70->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 160));
        STA70->setPalette(p);
    }
    // Raised and taller than its first 735 twips so that the longest
    // explanation holds in it, down to the window's edge.
    SSPanel1 = nuevoRotulo(this, QStringLiteral("SSPanel1"), QString(), 120, 5985, 9315, 945);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    SSPanel1->setMargin(4);
    {
        QPalette p = SSPanel1->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        SSPanel1->setPalette(p);
    }
    // Hands the explanation panel and the instruction line to the base.
    ponerPanel(SSPanel1);
    ponerIndicaciones(STA70);

    construirEsquema();
    construirGlobos();
    construirIconos();

    // The Spanish and English help boxes share one rectangle; the help icons move them and show or
    // hide them.
    Text22 = nuevaCajaAyuda(this, QStringLiteral("Text22"), ::desaco::textos::kAyuda.espanol(), 0, kAyudaTop,
                            kAyudaAncho, kAyudaAlto);
    Text23 = nuevaCajaAyuda(this, QStringLiteral("Text23"), ::desaco::textos::kAyuda.ingles(), 0, kAyudaTop,
                            kAyudaAncho, kAyudaAlto);
    // Scroll bars always shown, so the text width stays the same whatever the text's length.
    for (QPlainTextEdit* t : {Text22, Text23}) t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ponerPrimeraCaja(Text1);
    ponerTablaControles(::desaco::tabla());
}

void desaco::construirEsquema() {
    // Drawn with the bypass capacitor, matching image2 being visible as the window opens;
    // alMostrarControl redraws it when that changes.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), ed::dibujo(true), ed::kColocacion);

    namespace s = ed::sitio;
    // The five entry boxes on the picture take their grid rectangles from ed::sitio.
    colocarEnEsquema(::desaco::tabla(), ed::kColocacion,
                     {{C::Text16, s::Text16}, {C::Text17, s::Text17}, {C::Text19, s::Text19}, {C::Text18, s::Text18},
                      {C::Text15, s::Text15}});
    {
        // The supply box gets red text on white, unlike the other boxes.
        QPalette p = Text16->palette();
        p.setColor(QPalette::Text, QColor(192, 0, 0));
        p.setColor(QPalette::Base, Qt::white);
        Text16->setPalette(p);
    }
    // Never shown: this stage has no negative supply.
    Text21 = nuevaCaja(this, QStringLiteral("Text21"), QStringLiteral("  - Es = 20 V"), 0, 0, 100, 100);
    Text21->hide();

    colocarEnEsquema(::desaco::tabla(), ed::kColocacion,
                     {{C::sta1, s::sta1}, {C::sta2, s::sta2}, {C::sta3, s::sta3}, {C::sta4, s::sta4},
                      {C::statu30, s::statu30}, {C::statu24, s::statu24}, {C::ER, s::ER}, {C::Label24, s::Label24},
                      {C::statu25, s::statu25}, {C::statu17, s::statu17}, {C::statu33, s::statu33},
                      {C::statu35, s::statu35}, {C::statu18, s::statu18}, {C::statu32, s::statu32},
                      {C::statu23, s::statu23}, {C::statu31, s::statu31}, {C::statu22, s::statu22}, {C::res, s::res},
                      {C::VRes, s::VRes}, {C::Text20, s::Text20}});
    // RLw's caption stands against the load it names.
    statu35->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Created only so that the member exists; it stays hidden.
    Label19 = nuevoRotulo(this, QStringLiteral("Label19"), QString(), 0, 0, 100, 100);
    Label19->hide();
    // These two balloons are made here rather than from the table, then put on their grid
    // rectangles.
    statu19 = nuevoGlobo(this, QStringLiteral("statu19"), QString(), 0, 0, 100, 100);
    colocarEn(statu19, ed::kColocacion, s::statu19);
    statu21 = nuevoGlobo(this, QStringLiteral("statu21"), QStringLiteral("Es"), 0, 0, 100, 100);
    colocarEn(statu21, ed::kColocacion, s::statu21);

    // The bypass capacitor's picture: the mouse over it explains it; the
    // drawing itself is the schematic's.
    image2 = new QWidget(this);
    image2->setObjectName(QStringLiteral("image2"));
    // Matches zona::image2 through kColocacion: 3180 + 34.5*120 = 7320, 480 + 30*120 = 4080,
    // 8.125*120 = 975 and 11.125*120 = 1335.
    plat::moverTw(image2, 7320, 4080, 975, 1335);
    // image2 was created after Text20 and would cover it, so Text20 is brought back on top.
    Text20->raise();

    // Under the bypass key, right of the instruction line.
    Boost = nuevoRotulo(this, QStringLiteral("Boost"), QString(), 8280, 450, 1320, 360);
    {
        QPalette p = Boost->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        Boost->setPalette(p);
    }
    // Two faces of the bypass key at the same 375-twip square; the third argument selects the
    // pressed face.
    Picture6 = new BotonImagen(this, QStringLiteral("Picture6"), false, pictogramas::desacoplado);
    Picture1 = new BotonImagen(this, QStringLiteral("Picture1"), true, pictogramas::desacoplado);
    for (QWidget* b : {static_cast<QWidget*>(Picture6), static_cast<QWidget*>(Picture1)})
        plat::moverTw(b, 8280, 60, 375, 375);
    // The pressed face lies above the raised one.
    Picture1->raise();
}

void desaco::construirGlobos() {
    construirGlobosColumna({kFilaTransistor, kFilaCircuito, kFila, kBoxLeft + kBoxWidth, kBoxHeight, kGlobosLeft,
                            kGlobosWidth});
    namespace s = ed::sitio;
    const esquema::Colocacion& k = ed::kColocacion;
    // Right edge of r'e's label at mid height. With statu17 {21.6, 27.3, 12.4, 3.5} that is 3180 +
    // 34*120 = 7260 and 480 + 29.05*120 = 3966.
    const QPoint re = k.enTwips(QPointF(s::statu17.right(), s::statu17.center().y()));
    // The balloon ends 300 twips above that point (re.y - 2200 + 1900), and Line19 below spans
    // exactly those 300 twips, joining the balloon to the label.
    sta5 = nuevoGlobo(this, QStringLiteral("sta5"), QString(), re.x() - 2400, re.y() - 2200, 2400, 1900);
    Line[19] = nuevaLinea(this, QStringLiteral("Line19"), re.x() - 1200, re.y() - 300, re.x() - 1200, re.y());
    const QPoint rl = k.enTwips(QPointF(s::statu18.left(), s::statu18.top()));
    // Same pattern for Rlac: the balloon's bottom lies at rl.y - 300, and Line17 runs from there
    // down to statu18's top-left corner.
    statu36 = nuevoGlobo(this, QStringLiteral("statu36"), QString(), rl.x() - 600, rl.y() - 1300, 2700, 1000);
    Line[17] = nuevaLinea(this, QStringLiteral("Line17"), rl.x(), rl.y(), rl.x(), rl.y() - 300);
    const QPoint ri = k.enTwips(s::statu23.bottomLeft());
    // Placed 60 twips under the bottom-left corner of the B x Res and Rin label.
    Label21 = nuevoGlobo(this, QStringLiteral("Label21"), QString(), ri.x(), ri.y() + 60, 1800, 1300);
    ponerOrdenGlobos();
}

void desaco::construirIconos() {
    // One column on the right edge, under the supply and RL boxes.
    SSCommand3 = icono("SSCommand3", pictogramas::informe, kIconoLeft, kIconoTop, kIcono);
    Image5 = icono("Image5", pictogramas::clonar, kIconoLeft, kIconoTop + kIconoPaso, kIcono);
    // Shares Image5's place as its alternate face; it starts hidden, like Image34 beside Image35.
    Image4 = icono("Image4", pictogramas::clonarAlterno, kIconoLeft, kIconoTop + kIconoPaso, kIcono);
    SSCommand1 = icono("SSCommand1", pictogramas::guia, kIconoLeft, kIconoTop + 2 * kIconoPaso, kIcono);
    Image3 = icono("Image3", pictogramas::calculadora, kIconoLeft, kIconoTop + 3 * kIconoPaso, kIcono);
    Image35 = icono("Image35", pictogramas::ayuda, kIconoLeft, kIconoTop + 4 * kIconoPaso, kIcono);
    Image34 = icono("Image34", pictogramas::ayuda, kIconoLeft, kIconoTop + 4 * kIconoPaso, kIcono);
    Image4->hide();
    Image34->hide();
}

// ---------------------------------------------------------------- steps

void desaco::describirPasos() {
    namespace d = ::desaco;
    // The negative supply box is never shown in this stage: it has no steps.
    cablearPasos(e_, Pasos<d::Estado>{d::entrar, d::aceptar, d::escapar, d::salir, d::clic, d::pasarRaton, d::tieneEsc},
                 [](C c) { return c != C::Text21; });
    // The resistor boxes open the table of standard values, the temperature
    // box the converter.
    for (QLineEdit* c : {Text15, Text17, Text18, Text19}) paso(c).derechoDespues = QStringLiteral("Form14");
    // The temperature box opens a different form from the four resistor boxes.
    paso(Text3).derechoDespues = QStringLiteral("Form22");
}

void desaco::cablearVentana() {
    // The same caption is used for both arguments.
    const Texto clonar{" Clonar circuito ", " Circuit Clon"};
    cablearComunes(clonar, clonar);
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };
    // The bypass key's faces send click and focus loss straight to the step runners with the
    // shared state.
    ev.on(Picture6).Click = [this] { ::desaco::clic(C::Picture6, e_, superficie()); };
    ev.on(Picture6).LostFocus = [this] { ::desaco::salir(C::Picture6, e_, superficie()); };
    ev.on(Picture1).Click = [this] { ::desaco::clic(C::Picture1, e_, superficie()); };
    ev.on(Picture1).LostFocus = [this] { ::desaco::salir(C::Picture1, e_, superficie()); };
}

// ---------------------------------------------------------------- life cycle

void desaco::Form_Load() {
    // Titles are set at load and again on each activation.
    ponerTitulos();
}

void desaco::alActivar() { ponerTitulos(); }

void desaco::alAbrir() {
    // Shows the captions and results belonging to the bypass and emitter parts after a file is
    // opened, then names the circuit in the panel.
    for (QWidget* w : {static_cast<QWidget*>(Text20), static_cast<QWidget*>(statu25), static_cast<QWidget*>(sta2),
                       static_cast<QWidget*>(sta4), static_cast<QWidget*>(sta3), static_cast<QWidget*>(sta1)})
        w->show();
    SSPanel1->setText(plat::L("Circuito de Archivo : Emisor Común Desacoplado", "Archive Circuit : Common Emitter, Bypass"));
}

// Writes the stored values in e_.v back onto the window's surface.
void desaco::restaurarValores() { ::form2::restaurar(e_.v, superficie()); }

// ---------------------------------------------------------------- icons and menus

void desaco::alPulsarEsquema() { Image34_Click(); }

// The bypass capacitor is part of the drawing: showing or hiding its picture
// draws the stage with or without it.
void desaco::alMostrarControl(C c, bool si) {
    // Only the capacitor picture changes the drawing: visible draws Ce bypassing the emitter,
    // hidden draws the resistor alone.
    if (c == C::image2) Image1->setDibujo(ed::dibujo(si));
}

void desaco::Image3_Click() { mostrarCalculadora(Image3); }

void desaco::Image35_Click() {
    // The help boxes appear at the right, with kAyudaMargen, and the icon swaps to its hiding twin
    // Image34.
    mostrarCajasAyudaALaDerecha(Text22, Text23, Image35, Image34, kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void desaco::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void desaco::Image5_Click() {
    clonar(Image5, Image4, true);
}

void desaco::Image4_Click() {
    // Clones into the current-feedback stage, passing that window's name and both of its titles.
    clonarConPar(Image4, Image5, QStringLiteral("Form2"), QStringLiteral("  Emisor Común Realimentado por Corriente"),
                 QStringLiteral("  Common Emitter, Feedback for Current"), false);
}

void desaco::SSCommand1_Click() {
    abrirGuia();
}

void desaco::SSCommand3_Click() { abrirInforme(true); }

void desaco::Informe() {
    ::desaco::DatosInforme d;
    // Date and time are stamped here, while the obtained current comes from e_ rather than from a
    // box.
    leerDatos(d);
    d.fecha = fechaCorta();
    d.hora = horaCorta();
    d.corrienteObtenida = e_.corrienteObtenida;
    ponerInforme(::desaco::Informe(d));
}

} // namespace disenos
