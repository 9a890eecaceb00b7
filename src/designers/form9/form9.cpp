/*
 * Builds the phase-splitter designer window and connects it to the form9 step runners. The
 * constructor fixes the order of work: window setup, background, construir (left column, panel,
 * schematic with its boxes and labels, icons, help boxes), then the design file lines, the box
 * order, the step wiring, the window events and finally cargar. Vista passes each step's writes to
 * the controls and makes labels grow to fit their text. The handlers forward to form9 functions
 * with v_, the working values every step shares, and *vista_.
 */
#include "designers/form9/form9.h"

#include "designers/form9/esquema_form9.h"
#include "designers/form9/informe.h"
#include "designers/form9/textos.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"

namespace disenos {

namespace {
// A file-scope Registro that registers Form9 with the shell under the name "Form9".
const shell::Registro<Form9> registro("Form9");

using C = ::form9::Control;

// The data column: captions and boxes, one row every 330 twips; the boxes
// are wide enough for the stability the Rb1 step writes in plain form
// ("8.00497552363374") and end inside their frame.
constexpr int kCaptionLeft = 90, kCaptionWidth = 1170;
// Boxes are 300 twips high on a 330-twip pitch, which leaves a 30-twip gap between rows.
constexpr int kBoxLeft = 1260, kBoxWidth = 1800, kBoxHeight = 300;
constexpr int kFila = 330;
// Shape3 begins at top 60, and its heading Label6 runs from 120 to 405, so the first row starts at
// 450.
constexpr int kFilaTransistor = 450;  // first row of the upper frame
// Shape4 begins at 1890, and Label11 takes 1950 to 2235. Label4 then sits at 2280, and the
// generator's box row starts at 2280 + 330 − 60 = 2550, just under Label4's 270-twip height.
constexpr int kFilaCircuito = 2280;   // first row of the lower frame
// The icon row along the top edge.
constexpr int kIconoTop = 15, kIcono = 375;

// Text colour for the supply/RL, ERl and Eq labels (Label19, Label22, Label23).
const QColor kAzul(0, 0, 128);

// Gives a control the window's own background colour.
void colorVentana(QWidget* w, const QWidget* ventana) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ventana->palette().color(QPalette::Window));
    w->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form9::Vista : public disenos::Vista<::form9::Superficie> {
public:
    // vista_ is built in the member initialiser, so it already exists when construir and
    // describirPasos use it.
    Vista(plat::ModeloEventos& ev, QWidget* ventana) : disenos::Vista<::form9::Superficie>(ev) { focoAVentana(ventana); }

    // A label or box grows to the text a step writes (the panel keeps its size).
    void ponerTexto(C c, const QString& t) override {
        disenos::Vista<::form9::Superficie>::ponerTexto(c, t);
        // SSPanel2 is excluded so the panel keeps its fixed 9312 x 720 twips size.
        if (c != C::SSPanel2) crecerATexto(control(c));
    }
    void colocar(C c, int left, int top, int width, int height) override {
        QWidget* w = control(c);
        // A control the table does not map is ignored.
        if (!w) return;
        colocarControl(w, left, top, width, height);
        crecerATexto(w);
    }

protected:
    // Places chosen by the framework go through colocar, so they too grow to fit their text.
    void ponerEnLugar(C c, const disenos::Lugar& l) override { colocar(c, l.left, l.top, l.width, l.height); }
};

// ---------------------------------------------------------------- the window

Form9::Form9() : vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form9"),
                     .caption = QString::fromUtf8(::form9::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form9::kRasgos,
                     .filtro = ::form9::rotulos::Filtro, .titulo = ::form9::rotulos::TituloVentana,
                     .guia = {::form9::rotulos::ArchivoGuia, ::form9::rotulos::ArchivoGuia},
                     .crecerAlAbrir = true});
    // The light grey of the window.
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(fondo);
    setAutoFillBackground(true);
    // construir must come before ponerArchivo and ponerOrdenCajas, which refer by name to boxes
    // that construir creates.
    construir();
    ponerArchivo(::form9::lineasArchivo(), *vista_);
    // The tab order: the circuit column first, then the late boxes Text20, Text15, Text16, Text17.
    // Text11, Text1, Text3 and Text18 are not in it.
    ponerOrdenCajas({"Text4", "Text8", "Text9", "Text13", "Text14", "Text10", "Text2", "Text12", "Text5", "Text6",
                     "Text7", "Text20", "Text15", "Text16", "Text17"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form9::~Form9() = default;

QWidget* Form9::control(C c) const { return vista_->control(c); }

void Form9::construir() {
    // ---- left column: frames, headings and rows ----
    // The frames reach to just before the drawing (Left 3120).
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), 60, 60, 3045, 1770);
    // Shape4 ends at 6000, just above SSPanel2 at 6180.
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), 60, 1890, 3045, 4110);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), ::form9::rotulos::Label6.espanol(), 120, 120, 2925, 285);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), ::form9::rotulos::Label11.espanol(), 120, 1950, 2925, 285);

    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 30, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    const FilasDe fila{::form9::tabla()};
    colocarFilas(this, columna, kFilaTransistor,
                 {fila(Label8, Text5, C::Text5), fila(Label9, Text6, C::Text6), fila(Tipo, Text7, C::Text7),
                  fila(Label7, Text2, C::Text2)});
    // The generator's caption is long: it takes a row of its own above its box.
    Label4 = nuevoRotulo(this, QStringLiteral("Label4"), QString::fromUtf8(::form9::tabla().fila(C::Text4)->caption),
                         kCaptionLeft, kFilaCircuito, 2880, 270);
    Label4->setWordWrap(false);
    // The generator row has no caption of its own, because Label4 stands above it. Any label
    // colocarFilas leaves in sinRotulo is deleted below, and deleting a null pointer does nothing.
    QLabel* sinRotulo = nullptr;
    const auto* f4 = ::form9::tabla().fila(C::Text4);
    colocarFilas(this, columna, kFilaCircuito + kFila - 60,
                 {FilaDatos{&sinRotulo, "", "", &Text4, f4->nombre, f4->inicio}, fila(Label12, Text8, C::Text8),
                  fila(Label13, Text9, C::Text9), fila(Label17, Text13, C::Text13), fila(Label18, Text14, C::Text14),
                  fila(Label15, Text11, C::Text11), fila(Label14, Text10, C::Text10), fila(Label16, Text12, C::Text12),
                  fila(Label1, Text1, C::Text1), fila(Label3, Text3, C::Text3)});
    delete sinRotulo;

    // ---- bottom: instruction line and explanation panel in one ----
    SSPanel2 = nuevoRotulo(this, QStringLiteral("SSPanel2"), QString(), 120, 6180, 9312, 720);
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->setFrameShadow(QFrame::Raised);
    SSPanel2->setAutoFillBackground(true);
    SSPanel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSPanel2->setMargin(2);
    ponerIndicaciones(SSPanel2);

    construirEsquema();
    construirIconos();

    // ---- the help boxes (placed when they are shown) ----
    nuevasCajasAyuda(Text22, Text23, ::form9::rotulos::AyudaCaja, kLugarAyuda);

    // A locked box keeps its text readable.
    for (QLineEdit* c : findChildren<QLineEdit*>()) {
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
        c->setPalette(p);
    }
    colorTexto(Text18, kRojo);

    ponerPrimeraCaja(Text4);
    // The table is handed over only after every control it names has been created.
    vista_->ponerTabla(this, ::form9::tabla());
    // These controls overlap others: the icon pairs share positions, and Frame1, its buttons and
    // the help boxes lie over the drawing. They are brought to the front whenever a step shows
    // them.
    vista_->alFrenteAlMostrar({C::Picture1, C::Picture2, C::Image8, C::Image9, C::Image34, C::Image35, C::Frame1,
                               C::Command1, C::Command2, C::Text22, C::Text23});
}

void Form9::construirEsquema() {
    namespace e = esquema9;
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), e::dibujo(), e::kColocacion);
    // cajaEn and rotuloEn turn a sitio rectangle into twips through kColocacion.
    auto caja = [&](QLineEdit*& c, C control, const QRectF& r) {
        c = cajaEn(this, ::form9::tabla(), control, e::kColocacion, r);
    };
    auto rotulo = [&](QLabel*& l, C control, const QRectF& r) {
        l = rotuloEn(this, ::form9::tabla(), control, e::kColocacion, r);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    namespace s = e::sitio;
    caja(Text20, C::Text20, s::Text20);
    caja(Text15, C::Text15, s::Text15);
    caja(Text16, C::Text16, s::Text16);
    caja(Text17, C::Text17, s::Text17);
    caja(Text18, C::Text18, s::Text18);
    colorTexto(Text18, kRojo);

    rotulo(Label19, C::Label19, s::Label19);
    rotulo(Label20, C::Label20, s::Label20);
    rotulo(Label21, C::Label21, s::Label21);
    rotulo(Label22, C::Label22, s::Label22);
    rotulo(Label23, C::Label23, s::Label23);
    rotulo(Label24, C::Label24, s::Label24);
    rotulo(Label25, C::Label25, s::Label25);
    rotulo(Label26, C::Label26, s::Label26);
    rotulo(Label27, C::Label27, s::Label27);
    rotulo(Label28, C::Label28, s::Label28);
    rotulo(Label30, C::Label30, s::Label30);
    rotulo(Label31, C::Label31, s::Label31);
    rotulo(Label32, C::Label32, s::Label32);
    rotulo(Voltaje, C::Voltaje, s::Voltaje);
    // Label21's rectangle is 10 grid units (1200 twips) high and lies over the drawing. Without a
    // fill, the schematic stays visible beneath it.
    Label21->setAutoFillBackground(false);
    for (QLabel* l : {Label19, Label22, Label23}) colorTexto(l, kAzul);
    colorTexto(Label32, kRojo);

    // The low collector-emitter voltage panel over the drawing's free strip.
    const QRect panel = e::kColocacion.enTwips(s::Frame1);
    // A red 2-wide border in the window colour, covering the drawing behind the panel.
    Shape5 = nuevaForma(this, QStringLiteral("Shape5"), Forma{false, kRojo, 2, palette().color(QPalette::Window)},
                        panel.x(), panel.y(), panel.width(), panel.height());
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The group box is inset by 15 twips on each side: 7695, 5535, 3990 x 570.
    plat::moverTw(Frame1, panel.x() + 15, panel.y() + 15, panel.width() - 30, panel.height() - 30);
    colorVentana(Frame1, this);
    QFont chica = Frame1->font();
    chica.setPointSizeF(7.5);  // the English caption is long for the drawing's free strip
    Frame1->setFont(chica);
    Frame1->setAutoFillBackground(true);
    auto boton = [&](QPushButton*& b, const char* nombre, int left, int width) {
        // The buttons belong to the window, not to Frame1, so their positions are in window twips.
        // Command1 spans 7920 to 9420 and Command2 spans 9660 to 11460, both at top 5790.
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        plat::moverTw(b, left, panel.y() + 270, width, 300);
    };
    boton(Command1, "Command1", panel.x() + 240, 1500);
    boton(Command2, "Command2", panel.x() + 1980, 1800);
}

void Form9::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int lado) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, kIconoTop, lado, lado);
    };
    // Picture1 and Picture2 share one spot, as do Image8/Image9 and Image35/Image34. The click
    // handlers hide one of each pair and show the other.
    icono(Picture1, "Picture1", pictogramas::semaforoRojo, 5640, 465);
    icono(Picture2, "Picture2", pictogramas::semaforoVerde, 5640, 465);
    icono(Image8, "Image8", pictogramas::clonar, 6150, kIcono);
    icono(Image9, "Image9", pictogramas::clonarAlterno, 6150, kIcono);
    icono(Image6, "Image6", pictogramas::guia, 6600, kIcono);
    icono(Image10, "Image10", pictogramas::calculadora, 7050, kIcono);
    icono(Image7, "Image7", pictogramas::informe, 7500, kIcono);
    icono(Image35, "Image35", pictogramas::ayudaAmarilla, 7920, kIcono);
    icono(Image34, "Image34", pictogramas::ayuda, 7920, kIcono);

    // The hovered icon's name on its first line, whole ("Ayuda de este
    // circuito..."), and "Click" on the second: the space left of the icons
    // down to the data column's edge.
    Label29 = nuevoRotulo(this, QStringLiteral("Label29"), QString(), 3360, 0, 2220, 615);
    Label29->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colorTexto(Label29, QColor(0, 0, 160));
}

// ---------------------------------------------------------------- steps

void Form9::describirPasos() {
    namespace f = ::form9;
    // Each of the 17 boxes runs the four form9 runners and shows its hint on hover. Text15, Text16
    // and Text17 also open Form14 afterwards.
    cablearCorredores(*vista_, v_, {f::entrar, f::aceptar, f::salir, f::clic},
                      {C::Text4, C::Text8, C::Text9, C::Text13, C::Text14, C::Text11, C::Text10, C::Text2, C::Text12,
                       C::Text5, C::Text6, C::Text7, C::Text20, C::Text15, C::Text16, C::Text17, C::Text18},
                      [this](C c, PasoCaja& p) {
                          p.alPasarRaton = [this, c] { pasarRaton(c); };
                          // The resistor boxes of the late steps open the resistor table.
                          if (c == C::Text15 || c == C::Text16 || c == C::Text17)
                              p.derechoDespues = QStringLiteral("Form14");
                      });
}

// The short date and time are passed along every time, though sobre uses them only for the
// Image8/Image9 hint.
void Form9::pasarRaton(C c) { ::form9::sobre(c, *vista_, fechaCorta() + QLatin1Char(' ') + horaCorta()); }

void Form9::cablearVentana() {
    ev.on(this).Click = [this] { Form_Click(); };
    // Picture1, the red light, is not in this list, so it shows no hover text.
    for (C c : {C::Image1, C::Image6, C::Image7, C::Image8, C::Image9, C::Image10, C::Image34, C::Image35,
                C::Picture2})
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { pasarRaton(c); };
    ev.on(Picture2).Click = [this] { Picture2_Click(); };
    ev.on(Picture1).Click = [this] { Picture1_Click(); };
    ev.on(Image8).Click = [this] { Image8_Click(); };
    ev.on(Image9).Click = [this] { Image9_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image10).Click = [this] { Image10_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    alPulsar(Command1, [this] { Command1_Click(); });
    alPulsar(Command2, [this] { Command2_Click(); });
}

// ---------------------------------------------------------------- life cycle

void Form9::Form_Load() {
    namespace r = ::form9::rotulos;
    // construir wrote the .espanol() text into these headings. Here they are set again through the
    // rotulos calls.
    Label6->setText(r::Label6());
    Label11->setText(r::Label11());
    Label4->setText(r::Label4());
}

void Form9::alActivar() {
    // Runs on each activation, so these controls take the window's current background colour.
    for (QWidget* w : {static_cast<QWidget*>(SSPanel2), Picture1, Picture2, static_cast<QWidget*>(Label21)})
        colorVentana(w, this);
}

// Cantidad_ stands for the window itself: sobre hides Label29 and writes the Minimizar text.
void Form9::alMoverSobreVentana() { pasarRaton(C::Cantidad_); }

void Form9::alDescargar() { ventanas::descargar<ventanas::Form6>(); }

void Form9::restaurarValores() {
    ::form9::restaurar(v_, *vista_);
}

// ---------------------------------------------------------------- handlers

void Form9::Picture2_Click() {
    // A box of the sheet empty or without a number: the sheet and the light
    // stay as they were.
    const auto hoja = ::form9::hojaAnalisis(v_, *vista_);
    if (!hoja) return;
    // The light turns red while the sheet is open. Picture1_Click switches it back to green and
    // unloads Form6.
    vista_->mostrar(C::Picture1, true);
    Picture2->hide();
    auto* h = hojaAnalisisAbajo();
    h->show();
    // Zin above Rg shows image2, otherwise Image5. Both branches write the same text.
    if (hoja->zinMayorQueRg) {
        h->Label1->setText(hoja->texto);
        h->image2->show();
    } else {
        h->Image5->show();
        h->Label1->setText(hoja->texto);
    }
    alLado(h);
}

void Form9::Picture1_Click() {
    Picture1->hide();
    vista_->mostrar(C::Picture2, true);
    ventanas::descargar<ventanas::Form6>();
}

// Image8 and Image9 form a pair: each click hands over to the other with the opposite flag.
void Form9::Image8_Click() { clonar(Image8, Image9, true); }

void Form9::Image9_Click() { clonar(Image9, Image8, false); }

void Form9::Image6_Click() {
    abrirGuia();
}

void Form9::Image7_Click() { abrirInforme(); }

void Form9::Image10_Click() { mostrarCalculadora(Image10); }

void Form9::Image35_Click() { mostrarCajasAyuda(Text22, Text23, Image35, Image34, kLugarAyuda); }

void Form9::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void Form9::Command1_Click() { ::form9::continuar(v_, *vista_); }

void Form9::Command2_Click() { ::form9::cambiarEopp(*vista_); }

// The report's language flag is plat::IdiomaIngles, and the date and time are taken at the moment
// the report is written.
void Form9::Informe() { ponerInforme(::form9::informe(*vista_, plat::IdiomaIngles, fechaCorta(), horaCorta())); }

} // namespace disenos
