#include "designers/form3/form3.h"

#include "designers/form3/esquema_form3.h"
#include "designers/form3/informe.h"
#include "designers/form3/panel.h"
#include "designers/form3/textos.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "schematic/instrumento.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

namespace disenos {

namespace {
const shell::Registro<Form3> registro("Form3");

using C = ::form3::Control;
namespace e3 = esquema3;

// The data column: a title and rows of caption, box and unit.
constexpr int kCaptionLeft = 90, kCaptionWidth = 1170, kBoxLeft = 1290, kBoxWidth = 780, kBoxHeight = 300;
constexpr int kUnidadLeft = 2100, kUnidadWidth = 570, kFila = 345;
constexpr int kTituloTransistor = 60, kTituloCircuito = 1860, kTituloAlto = 285;
// The right column: icon row, icon caption, formula balloon, instruction line.
constexpr int kDerecha = 9420, kDerechaAncho = 4320;
// The formula balloon stands right of the resistor table (Left 9600, 1104
// wide, 4536 high from Top 690), which shows with it over the results' boxes,
// as wide as its widest formula line (a fraction's numerator); the
// instruction line under the table, the column's whole width.
constexpr int kGloboLeft = 10740, kGloboTop = 780, kGloboAncho = 3300, kGloboAlto = 2700;
constexpr int kIndicacionesTop = 5265;
constexpr int kIconoTop = 60, kIcono = 375, kIconoPaso = 600;
// The explanation panel along the bottom edge.
constexpr int kPanelTop = 6300, kPanelAlto = 780;
// The help boxes.
constexpr int kAyudaTop = 50, kAyudaAncho = 3735, kAyudaAlto = 6400, kAyudaMargen = 100;

const QColor kGris(192, 192, 192);
const QColor kAceptada(224, 224, 224);
const QColor kAzul(0, 0, 128);

void fondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// The standard resistor values of the 10 % series, a decade a column (the
// columns at tab stops, so that a row holds on one line of the narrow table).
QString tablaResistores() {
    const char* serie[] = {"1", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
    QString t = QStringLiteral("Kohm\n");
    for (const char* v : serie) {
        const double x = QString::fromLatin1(v).toDouble();
        t += QStringLiteral("%1\t%2\t%3\n").arg(QString::fromLatin1(v)).arg(x * 10).arg(x * 100);
    }
    return t;
}
// The table's tab stop: a column as wide as "8.2" and a blank.
constexpr int kColumnaTabla = 20;

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form3::Vista : public disenos::Vista<::form3::Superficie> {
public:
    Vista(plat::ModeloEventos& ev, Form3* ventana) : disenos::Vista<::form3::Superficie>(ev), ventana_(ventana) {
        focoAVentana(ventana, Soltar::AlBloquearYOcultar);
    }

    void fondo(C c, ::form3::Fondo f) override {
        if (QWidget* w = control(c)) disenos::fondo(w, f == ::form3::Fondo::Enfocada ? kBlanco : kAceptada);
    }
    std::optional<double> temperaturaAmbiente() const override {
        if (!shell::TemperaturaAmbiente.isValid()) return std::nullopt;
        return shell::TemperaturaAmbiente.toDouble();
    }
    void ponerTemperaturaAmbiente(double t) override { shell::TemperaturaAmbiente = t; }
    void vistaCircuito() override {
        ventana_->panel_.vista = ::form3::Vista::Circuito;
        mostrar(C::Image1, false);
        mostrar(C::image2, true);
        mostrar(C::Image30, false);
        mostrar(C::Image33, true);
    }
    // A label grows to the text a step gives it (the panels wrap instead);
    // the formula balloon takes the height of each formula.
    void ponerTexto(C c, const QString& t) override {
        disenos::Vista<::form3::Superficie>::ponerTexto(c, t);
        if (c == C::Label34) {
            ventana_->Label34->resize(ventana_->Label34->width(), plat::px(kGloboAlto));
            crecerATexto(ventana_->Label34);
        } else if (c != C::SSPanel1 && c != C::StatusBar1 && c < C::Image3) {
            crecerATexto(control(c));
        }
    }
    // A step that sends the focus to a box the generator hid closes the
    // panel first, as a click on a box does.
    void foco(C c) override {
        ::form3::antesDeEnfocar(ventana_->panel_, *this, c);
        disenos::Vista<::form3::Superficie>::foco(c);
    }

private:
    Form3* ventana_;
};

// ---------------------------------------------------------------- the window

Form3::Form3() : vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form3"),
                     .caption = QString::fromUtf8(::form3::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form3::kRasgos,
                     .filtro = ::form3::rotulos::Filtro, .titulo = ::form3::rotulos::TituloVentana,
                     .guia = {::form3::rotulos::ArchivoGuia, ::form3::rotulos::ArchivoGuiaEn},
                     .crecerAlAbrir = true});
    construir();
    ponerArchivo(::form3::tabla().lineasArchivo(), [this](int id) { return control(static_cast<C>(id)); });
    ponerOrdenCajas({"Text1", "Text6", "Text7", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
                     "Text5", "Text2", "Text3", "Text4", "Text8", "Text16", "Text17", "Text18"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form3::~Form3() = default;

QWidget* Form3::control(C c) const { return vista_->control(c); }

::form3::Superficie& Form3::sup() { return *vista_; }

QString Form3::ahora() {
    const QDateTime t = QDateTime::currentDateTime();
    const QLocale l = QLocale::system();
    return l.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ') + l.toString(t.time(), QLocale::LongFormat);
}

QString Form3::reposo(bool circuito) { return ::form3::textoReposo(ahora(), circuito); }

void Form3::construir() {
    const auto& tabla = ::form3::tabla();
    // ---- the data column ----
    Label1 = nuevoTitulo(this, QStringLiteral("Label1"), ::form3::rotulos::Label1.espanol(), 60, kTituloTransistor,
                         2580, kTituloAlto);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), ::form3::rotulos::Label6.espanol(), 60, kTituloCircuito,
                         2580, kTituloAlto);
    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 30, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    QLabel* rotulos[18] = {};
    auto fila = [&](QLineEdit*& caja, C c) { return filaDe(tabla, c, rotulos[int(c)], &caja); };
    const std::vector<int> arriba =
        colocarFilas(this, columna, kTituloTransistor + kTituloAlto + 60,
                     {fila(Text5, C::Text5), fila(Text2, C::Text2), fila(Text3, C::Text3), fila(Text4, C::Text4)});
    const std::vector<int> abajo =
        colocarFilas(this, columna, kTituloCircuito + kTituloAlto + 60,
                     {fila(Text1, C::Text1), fila(Text6, C::Text6), fila(Text7, C::Text7), fila(Text9, C::Text9),
                      fila(Text10, C::Text10), fila(Text11, C::Text11), fila(Text12, C::Text12),
                      fila(Text13, C::Text13), fila(Text14, C::Text14), fila(Text15, C::Text15)});
    Label8 = rotulos[int(C::Text6)];
    // The units beside the boxes.
    auto unidad = [&](C c, int top) {
        const auto* f = tabla.fila(c);
        QLabel* l = nuevoRotulo(this, QString::fromLatin1(f->nombre), QString::fromUtf8(f->inicio), kUnidadLeft,
                                top + 30, kUnidadWidth, kBoxHeight);
        l->setWordWrap(false);
    };
    unidad(C::Label19, abajo[0]);
    unidad(C::Label20, abajo[1]);
    unidad(C::Label21, abajo[2]);
    unidad(C::Label23, abajo[3]);
    unidad(C::Label24, abajo[7]);
    unidad(C::Label25, abajo[8]);
    unidad(C::Label26, abajo[9]);
    (void)arriba;

    construirEsquema();
    construirIconos();

    // ---- the right column: icon caption, formula balloon, resistor table, instruction line ----
    Label36 = nuevoRotulo(this, QStringLiteral("Label36"), QString(), kDerecha, kIconoTop + kIcono + 30,
                          kDerechaAncho, 255);
    Label36->setWordWrap(false);
    colorTexto(Label36, kAzul);
    Label34 = nuevoGlobo(this, QStringLiteral("Label34"), QString(), kGloboLeft, kGloboTop, kGloboAncho, kGloboAlto);
    Text21 = nuevaCajaAyuda(this, QStringLiteral("Text21"), tablaResistores(), 9600, 690, 1104, 4536);
    Text21->setTabStopDistance(kColumnaTabla);
    Text21->setLineWrapMode(QPlainTextEdit::NoWrap);
    SSPanel1 = nuevoRotulo(this, QStringLiteral("SSPanel1"), QString(), kDerecha, kIndicacionesTop,
                           kAnchoTw - kDerecha - 30, kPanelTop - 30 - kIndicacionesTop);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    SSPanel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSPanel1->setMargin(3);
    colorTexto(SSPanel1, kAzul);
    ponerIndicaciones(SSPanel1);
    // ---- the explanation panel along the bottom ----
    StatusBar1 = nuevoRotulo(this, QStringLiteral("StatusBar1"), QString(), 30, kPanelTop, kAnchoTw - 60,
                             kPanelAlto);
    StatusBar1->setFrameShape(QFrame::Panel);
    StatusBar1->setFrameShadow(QFrame::Sunken);
    StatusBar1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StatusBar1->setMargin(2);

    // ---- the help boxes (placed when they are shown) ----
    Text20 = nuevaCajaAyuda(this, QStringLiteral("Text20"), ::form3::rotulos::AyudaCaja.espanol(), 0, kAyudaTop,
                            kAyudaAncho, kAyudaAlto);
    Text19 = nuevaCajaAyuda(this, QStringLiteral("Text19"), ::form3::rotulos::AyudaCaja.ingles(), 0, kAyudaTop,
                            kAyudaAncho, kAyudaAlto);
    // The Spanish box takes keys: typing into it sends it away.
    Text20->setReadOnly(false);

    // Boxes start light grey; a locked box keeps its text readable.
    for (QLineEdit* c : findChildren<QLineEdit*>()) {
        fondo(c, kGris);
        QPalette p = c->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
        c->setPalette(p);
    }

    construirPanel();

    ponerPrimeraCaja(Text1);
    vista_->ponerTabla(this, tabla);
    vista_->alFrenteAlMostrar({C::Label34, C::Text21, C::Text19, C::Text20, C::Image31, C::Image32, C::Image34,
                               C::Image35, C::Image30, C::Image33});
}

void Form3::construirEsquema() {
    image2 = nuevoEsquema(this, QStringLiteral("image2"), e3::dibujoCircuito(), e3::kColocacionCircuito);
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), e3::dibujoDiseno(), e3::kColocacion);

    const auto& tabla = ::form3::tabla();
    const EnEsquema en(this, tabla, e3::kColocacion);
    namespace s = e3::sitio;
    en.caja(Text8, C::Text8, s::Text8);
    en.caja(Text16, C::Text16, s::Text16);
    en.caja(Text17, C::Text17, s::Text17);
    en.caja(Text18, C::Text18, s::Text18);
    en.rotulo(Label22, C::Label22, s::Label22);
    en.rotulo(Label28, C::Label28, s::Label28);
    en.rotulo(Label29, C::Label29, s::Label29);
    en.rotulo(Label30, C::Label30, s::Label30);
    en.rotulo(Label31, C::Label31, s::Label31);
    en.rotulo(Label32, C::Label32, s::Label32);
    en.rotulo(Label35, C::Label35, s::Label35);
    en.rotulo(Label33, C::Label33, s::Label33);
    en.rotulo(Label38, C::Label38, s::Label38);
    en.rotulo(Label39, C::Label39, s::Label39);
    en.rotulo(Label40, C::Label40, s::Label40);
    en.rotulo(Label42, C::Label42, s::Label42);
    en.rotulo(Label43, C::Label43, s::Label43);
    en.rotulo(Label44, C::Label44, s::Label44);
    for (QLabel* l : {Label22, Label29, Label30, Label31}) colorTexto(l, kAzul);
}

void Form3::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int orden) {
        w = nuevoIcono(this, nombre, std::move(pintor), kDerecha + orden * kIconoPaso, kIconoTop, kIcono, kIcono);
    };
    // Left to right: the clone pair, the calculator, the generator and
    // multimeter (one place), the notes guide, the report, the help pair.
    icono(Image32, "Image32", pictogramas::clonar, 0);
    icono(Image31, "Image31", pictogramas::clonarAlterno, 0);
    icono(Image27, "Image27", pictogramas::calculadora, 1);
    icono(Image30, "Image30", esquema::pintarIconoGenerador, 2);
    icono(Image33, "Image33", esquema::pintarIconoMultimetro, 2);
    icono(Image29, "Image29", pictogramas::guia, 3);
    icono(Image28, "Image28", pictogramas::informe, 4);
    icono(Image35, "Image35", pictogramas::ayudaAmarilla, 5);
    icono(Image34, "Image34", pictogramas::ayuda, 5);
}

// ---------------------------------------------------------------- steps

void Form3::describirPasos() {
    for (int i = 0; i <= int(C::Text18); ++i) {
        const C c = static_cast<C>(i);
        namespace f = ::form3;
        cablearCorredores(*vista_, v_, {.entrar = f::entrar, .aceptar = f::aceptar, .salir = f::salir}, {c});
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        // A click on a box closes the analysis panel first (the first box
        // has no click of its own); a click on the Ebias box while it takes
        // its value leaves it open for it.
        p.alClick = [this, c] {
            if (c != C::Text1) ::form3::cerrarAnalisis(panel_, *vista_, c == C::Text8 && Text8->isEnabled());
            ::form3::clic(c, v_, *vista_);
        };
        p.alPasarRaton = [this, c] { pasarRaton(c); };
        // The temperature box opens the converter on the right button.
        if (c == C::Text6) p.derechoDespues = QStringLiteral("Form22");
    }
}

void Form3::pasarRaton(C c) { ::form3::sobre(c, v_, *vista_, reposo()); }

void Form3::cablearVentana() {
    for (C c : {C::Label22, C::Label30, C::Image27, C::Image28, C::Image29, C::Image32, C::Image35, C::Image34})
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { pasarRaton(c); };
    ev.on(Label22).MouseDown = [this](int, int, double, double) { Label34->show(); };
    ev.on(Image1).MouseDown = [this](int b, int s, double, double) { Image1_MouseDown(b, s); };
    ev.on(image2).MouseDown = [](int b, int s, double, double) { menuPorBoton(b, s); };
    ev.on(Image1).MouseMove = [this](int, int, double, double) { Image1_MouseMove(); };
    ev.on(Image1).MouseUp = [this](int, int, double, double) { Label34->hide(); };
    ev.on(image2).MouseMove = [this](int, int, double, double) { image2_MouseMove(); };
    ev.on(StatusBar1).MouseMove = [this](int, int, double, double) {
        StatusBar1->setText(plat::L("Fecha y hora: ", "Today: ") + ahora());
    };
    ev.on(Image27).Click = [this] { Image27_Click(); };
    ev.on(Image28).Click = [this] { Image28_Click(); };
    ev.on(Image29).Click = [this] { Image29_Click(); };
    ev.on(Image31).Click = [this] { Image31_Click(); };
    ev.on(Image32).Click = [this] { Image32_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    // The English help box hides on a click, the Spanish one on a change.
    // (The click lands on the box's text area, not on the box. The box the
    // click gave the focus to gives it up before it hides, as below.)
    ev.on(Text19->viewport()).Click = [this] {
        soltarFoco(Text19);
        Text19->hide();
    };
    ev.on(Text20).Change = [this] { Text20_Change(); };
    ev.on(this).Click = [this] { CerrarAnalisis(); };
    ev.on(Image1).Click = [this] { CerrarAnalisis(); };
    ev.on(image2).Click = [this] { image2_Click(); };
    ev.on(Label34).Click = [this] { Label34_Click(); };
    cablearPanel();
}

// ---------------------------------------------------------------- life cycle

void Form3::Form_Load() {
    CerrarAnalisis();
    StatusBar1->setText(reposo());
}

void Form3::alActivar() {
    if (QWidget* w = anfitrion().ventanaSiExiste(QStringLiteral("Form21"))) {
        w->hide();
        w->deleteLater();
    }
    for (QWidget* w : {static_cast<QWidget*>(SSPanel4), static_cast<QWidget*>(Label28), static_cast<QWidget*>(Label42),
                       static_cast<QWidget*>(Label43)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        w->setPalette(p);
    }
    namespace r = ::form3::rotulos;
    Label1->setText(r::Label1());
    Label8->setText(r::Label8());
    Label6->setText(r::Label6());
}

void Form3::alMoverSobreVentana() {
    Label34->hide();
    StatusBar1->setText(reposo());
}

void Form3::alAbrir() {
    // A design read whole shows the finished circuit, without the analysis icons.
    ::form3::alAbrirDiseno(panel_, *vista_);
    Image1->hide();
    image2->show();
    for (QWidget* w : {static_cast<QWidget*>(Label42), static_cast<QWidget*>(Label43), static_cast<QWidget*>(Label44),
                       Image30, Image33})
        w->hide();
}

// ---------------------------------------------------------------- handlers

void Form3::Image1_MouseDown(int Button, int Shift) {
    punteroEsquemas();
    menuPorBoton(Button, Shift);
    Label34->hide();
}

void Form3::Image1_MouseMove() {
    SSPanel4->setText(::form3::textos::NotaDidactica());
    punteroEsquemas();
    Label36->hide();
    Label34->hide();
    StatusBar1->setText(reposo());
    SSPanel1->hide();
}

void Form3::image2_MouseMove() {
    punteroEsquemas();
    Label36->hide();
    Label34->hide();
    SSPanel1->hide();
    StatusBar1->setText(reposo(true));
}

void Form3::Image27_Click() { mostrarCalculadora(Image27); }

void Form3::Image28_Click() { abrirInforme(); }

void Form3::Image29_Click() { abrirGuia(); }

void Form3::Image32_Click() { clonar(Image32, Image31, true); }

void Form3::Image31_Click() { clonar(Image31, Image32, false); }

void Form3::Image35_Click() {
    mostrarCajasAyudaALaDerecha(Text20, Text19, Image35, Image34, kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void Form3::Image34_Click() { ocultarCajasAyuda(Text20, Text19, Image35, Image34); }

// A key typed into the Spanish help box sends the box away. The box gives up
// the focus first, so that no input box receives it behind the student's
// back, and its help text stays whole for the next time it is shown.
void Form3::Text20_Change() {
    soltarFoco(Text20);
    Text20->hide();
    const QString ayuda = ::form3::rotulos::AyudaCaja.espanol();
    if (Text20->toPlainText() != ayuda) Text20->setPlainText(ayuda);
}

void Form3::Informe() {
    ponerInforme(::form3::informe(*vista_, plat::IdiomaIngles, fechaCorta(), horaCorta()));
}

} // namespace disenos
