#include "designers/form18/form18.h"

#include "designers/form18/esquema_form18.h"
#include "designers/form18/informe.h"
#include "designers/form18/textos.h"
#include "designers/framework/anfitrion.h"
#include "designers/framework/hoja.h"
#include "designers/realimentacion/ventana_realimentacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"
#include "windows/form7.h"

#include <QPainter>
#include <algorithm>

namespace disenos {

namespace {
const shell::Registro<Form18> registro("Form18");

using C = ::form18::Control;

// The data column: captions and boxes, one row every 330 twips, in three
// framed groups; the drawing starts at Left 3120. A box holds a number of
// four decimals and two whole digits ("0.0088375").
constexpr int kCaptionLeft = 75, kCaptionWidth = 1965;
constexpr int kBoxLeft = 2040, kBoxWidth = 1005, kBoxHeight = 300;
constexpr int kFila = 330;
constexpr int kMarcoLeft = 30, kMarcoAncho = 3045;
// The instruction line under the drawing.
constexpr int kLineaTop = 6300, kLineaAlto = 870;


} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form18::Vista : public disenos::Vista<::form18::Superficie> {
public:
    Vista(Form18* f) : disenos::Vista<::form18::Superficie>(f->ev), f_(f) {}

    void mostrar(C c, bool si) override {
        switch (c) {
        // Parts of the drawing rather than widgets: the decoupled input
        // network and the preset's marks.
        case C::Picture4:
            f_->desacoplado_ = si;
            f_->dibujar();
            return;
        case C::Shape2: case C::Line1: case C::Line2: case C::Line3:
            if (f_->preset_ != si) {
                f_->preset_ = si;
                f_->dibujar();
            }
            return;
        default: break;
        }
        QWidget* w = control(c);
        if (!w) return;
        // The question's button may be hidden just after its click, with the focus.
        if (!si) soltarFoco(w);
        w->setVisible(si);
        if (!si) return;
        w->raise();
        // The question's framing shapes lie behind its frame.
        if (c == C::Shape5 || c == C::Shape6) f_->Frame1->raise();
    }
    void hojaAnalisis(const QString& texto, bool corta) override { realimentacion::mostrarHojaAnalisis(texto, corta, *f_); }

private:
    Form18* f_;
};

// ---------------------------------------------------------------- the window

Form18::Form18() : vista_(std::make_unique<Vista>(this)) {
    prepararVentana({.nombre = QStringLiteral("Form18"),
                     .caption = QString::fromUtf8(::form18::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form18::kRasgos,
                     .filtro = ::form18::rotulos::Filtro, .titulo = ::form18::rotulos::TituloVentana});
    construir();
    describirArchivo();
    describirPasos();
    cablearVentana();
    cargar();
}

Form18::~Form18() = default;

QWidget* Form18::control(C c) const { return vista_->control(c); }

void Form18::construir() {
    construirColumna();
    construirHoja();
    construirIconos();

    // The instruction line under the drawing.
    Label33 = nuevoRotulo(this, QStringLiteral("Label33"), QString(), 60, kLineaTop, kAnchoTw - 120, kLineaAlto);
    Label33->setFrameShape(QFrame::Panel);
    Label33->setFrameShadow(QFrame::Sunken);
    Label33->setMargin(3);
    colorTexto(Label33, QColor(0, 0, 128));
    ponerIndicaciones(Label33);

    // The help boxes (their place and size are set when they are shown).
    namespace r = ::form18::rotulos;
    Text22 = nuevaCajaAyuda(this, QStringLiteral("Text22"), r::AyudaCaja.espanol(), 120, 4920, 3732, 540);
    Text23 = nuevaCajaAyuda(this, QStringLiteral("Text23"), r::AyudaCaja.ingles(), 0, 4920, 3732, 552);
    for (QPlainTextEdit* t : {Text22, Text23}) {
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9);
        t->setFont(f);
    }

    // The controls the steps address, in the state the window opens with.
    vista_->ponerTabla(this, ::form18::tabla());
    colorTexto(Text16, kRojo);
    ponerPrimeraCaja(Text12);
}

void Form18::construirColumna() {
    auto marco = [this](const char* nombre, int top, int alto) {
        nuevoMarco(this, QString::fromLatin1(nombre), kMarcoLeft, top, kMarcoAncho, alto);
    };
    auto titulo = [this](QLabel*& l, const char* nombre, int top) {
        l = nuevoTitulo(this, QString::fromLatin1(nombre), QString(), kMarcoLeft + 45, top, kMarcoAncho - 90, 285);
    };
    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 30, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    // Rows of the box table, top-down from `top`.
    auto filas = [&](int top, std::initializer_list<std::pair<QLabel**, QLineEdit**>> ps,
                     std::initializer_list<C> ids) {
        auto id = ids.begin();
        for (const auto& [r, c] : ps) {
            const auto* f = ::form18::tabla().fila(*id++);
            colocarFilas(this, columna, top, {{r, f->rotulo, f->caption, c, f->nombre, f->inicio}});
            top += kFila;
        }
        return top;
    };

    marco("marcoTransistor", 30, 1695);
    titulo(Label6, "Label6", 60);
    filas(375, {{&Label8, &Text5}, {&Label9, &Text6}, {&Tipo, &Text7}, {&Label7, &Text2}},
          {C::Text5, C::Text6, C::Text7, C::Text2});
    marco("marcoCircuito", 1785, 2685);
    titulo(Label11, "Label11", 1815);
    filas(2130,
          {{&Label16, &Text12}, {&Label12, &Text8}, {&Label13, &Text9}, {&Label17, &Text13}, {&Label15, &Text11},
           {&Label18, &Text14}, {&Label14, &Text10}},
          {C::Text12, C::Text8, C::Text9, C::Text13, C::Text11, C::Text14, C::Text10});
    marco("marcoEstabilidad", 4530, 1695);
    titulo(Label5, "Label5", 4560);
    const int top = filas(4875, {{&Label1, &Text1}, {&Label3, &Text3}, {&Label4, &Text4}},
                          {C::Text1, C::Text3, C::Text4});
    // Eres and its "S/uso": fixed captions where a box would be.
    Label2 = nuevoRotulo(this, QStringLiteral("Label2"), QString::fromUtf8(::form18::tabla().fila(C::Label2)->inicio),
                         kCaptionLeft, top + 30, kCaptionWidth, kBoxHeight);
    Voltaje = nuevoRotulo(this, QStringLiteral("Voltaje"), QStringLiteral("S/uso"), kBoxLeft, top + 30, kBoxWidth,
                          kBoxHeight);
    for (QLabel* l : {Label2, Voltaje}) l->setWordWrap(false);
}

void Form18::construirHoja() {
    namespace e18 = esquema18;
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), e18::dibujo(false, false), e18::kColocacion);

    const EnEsquema en(this, ::form18::tabla(), e18::kColocacion);
    namespace s = e18::sitio;
    en.caja(Text16, C::Text16, s::Text16);
    en.caja(Text17, C::Text17, s::Text17);
    en.caja(Text19, C::Text19, s::Text19);
    en.caja(Text18, C::Text18, s::Text18);
    en.caja(Text15, C::Text15, s::Text15);
    // Headings of the late boxes and result labels (their visibility at
    // load is the control table's).
    en.rotuloPartido(Label10, C::Label10, s::Label10);
    en.rotuloPartido(Label19, C::Label19, s::Label19);
    en.rotuloPartido(Label20, C::Label20, s::Label20);
    en.rotuloPartido(Label32, C::Label32, s::Label32);
    en.rotuloPartido(Label25, C::Label25, s::Label25);
    en.rotuloPartido(Label21, C::Label21, s::Label21);
    en.rotuloPartido(Label22, C::Label22, s::Label22);
    en.rotuloPartido(Label23, C::Label23, s::Label23);
    en.rotuloPartido(Label24, C::Label24, s::Label24);
    en.rotuloPartido(Label26, C::Label26, s::Label26);
    en.rotuloPartido(Label27, C::Label27, s::Label27);
    en.rotuloPartido(Label29, C::Label29, s::Label29);
    en.rotuloPartido(statu18, C::statu18, s::statu18);
    en.rotuloPartido(statu32, C::statu32, s::statu32);
    en.rotuloPartido(statu33, C::statu33, s::statu33);
    en.rotuloPartido(stas, C::stas, s::stas);
    for (QLabel* l : {Label22, Label23, Label26, Label29}) colorTexto(l, kRojo);
    colorTexto(Label27, QColor(0, 0, 128));

    // The supply question: a frame with two buttons, framed by two shapes.
    const QRect marco = e18::kColocacion.enTwips(s::Frame1);
    Shape6 = nuevoMarco(this, QStringLiteral("Shape6"), marco.left() - 60, marco.top() - 60, marco.width() + 120,
                        marco.height() + 120);
    Shape5 = nuevoMarco(this, QStringLiteral("Shape5"), marco.left() - 30, marco.top() - 30, marco.width() + 60,
                        marco.height() + 60);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    plat::moverTw(Frame1, marco);
    Frame1->setAutoFillBackground(true);
    const int anchoBoton = (marco.width() - 360) / 2;
    Command1 = new QPushButton(Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    plat::moverTw(Command1, 120, 330, anchoBoton, 420);
    Command2 = new QPushButton(Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    plat::moverTw(Command2, 240 + anchoBoton, 330, anchoBoton, 420);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), Shape5, Shape6})
        w->hide();
    Shape6->raise();
    Shape5->raise();
    Frame1->raise();
}

void Form18::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int top, int ancho, int alto) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, top, ancho, alto);
    };
    const QColor blanco(250, 250, 250);
    icono(Image3, "Image3", pictogramas::clonar, 3240, 150, 345, 345);
    icono(Image4, "Image4", pictogramas::clonarAlterno, 3240, 120, 345, 345);
    icono(Image5, "Image5", pictogramas::calculadora, 3660, 150, 435, 375);
    icono(Image7, "Image7", pictogramas::informe, 4170, 120, 375, 405);
    icono(Image6, "Image6", pictogramas::guia, 4650, 90, 435, 435);
    icono(image2, "image2", conFondo(blanco, pictogramas::capacitorVertical), 5190, 120, 375, 375);
    icono(Image8, "Image8", conFondo(QColor(255, 240, 150), pictogramas::capacitorVertical), 5220, 120, 375, 375);
    icono(Image34, "Image34", preguntaAzul(), 5712, 120, 372, 372);
    icono(Image35, "Image35", preguntaAmarilla(), 5736, 120, 372, 372);
    for (QWidget* w : {Image4, image2, Image8, Image34}) w->hide();

    Label28 = nuevoRotulo(this, QStringLiteral("Label28"), QString(), 0, 0, 100, 100);
    plat::moverTw(Label28, esquema18::kColocacion.enTwips(esquema18::sitio::Label28));
    colorTexto(Label28, QColor(0, 0, 160));
}

void Form18::dibujar() { Image1->setDibujo(esquema18::dibujo(desacoplado_, preset_)); }

// ---------------------------------------------------------------- document

void Form18::describirArchivo() {
    ponerArchivo(::form18::lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text12", "Text5", "Text6", "Text7", "Text8", "Text9", "Text13", "Text11", "Text14", "Text10",
                     "Text2", "Text17", "Text16", "Text19", "Text18", "Text15"});
}

void Form18::restaurarValores() { ::form18::restaurar(v_, *vista_); }

void Form18::alAbrir() {
    // Beta comes back locked: the student passes the chain again.
    Text2->setEnabled(false);
    // ERl and Eq hidden, with the captions they were saved with: a design
    // saved again, and its reports, keep them.
    Label22->hide();
    Label23->hide();
    // A design read whole shows Rb1 as the preset it became.
    preset_ = true;
    dibujar();
}

// ---------------------------------------------------------------- steps and markers

void Form18::describirPasos() {
    const auto& tabla = ::form18::tabla();
    ponerMarcasALimpiar(tabla, *vista_);
    ponerTemas(tabla, *vista_);

    auto lista = [this](const std::vector<C>& cs, C propia) {
        std::vector<QWidget*> v;
        for (C c : cs)
            if (c != propia) v.push_back(control(c));
        return v;
    };
    const C cadena[] = {C::Text12, C::Text5,  C::Text6,  C::Text7,  C::Text8,  C::Text9,  C::Text13, C::Text11,
                        C::Text14, C::Text10, C::Text2,  C::Text17, C::Text16, C::Text19, C::Text18, C::Text15};
    for (C c : cadena) {
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        if (c != C::Text16) p.alEntrar = [this, c] { ::form18::entrar(c, v_, *vista_); };
        p.enter = [this, c] { ::form18::aceptar(c, v_, *vista_); };
        p.alSalir = [this, c] { ::form18::salir(c, v_, *vista_); };
        // Markers set by the focus of a step.
        switch (c) {
        case C::Text5: case C::Text13: case C::Text11: case C::Text14: case C::Text10: case C::Text2:
            p.marcasEntrar = {QStringLiteral("1"), lista(::form18::marcasPaso(), c), false};
            break;
        case C::Text17: case C::Text18: case C::Text15:
            p.marcasEntrar = {QStringLiteral("1"), lista(::form18::marcasPasoTardio(), c), false};
            break;
        case C::Text19: p.marcasEntrar = {QStringLiteral("1"), lista(::form18::marcasPasoRb1(), c), false}; break;
        default: break;
        }
        // A left click marks the box among its set.
        if (const auto limpiar = ::form18::marcasClic(c); !limpiar.empty()) {
            p.marcasClick = {QStringLiteral("1"), lista(limpiar, c), false};
            p.alClick = [this, c] { ::form18::clic(c, v_, *vista_); };
        }
        // The right button: the field help, and the resistor table for the
        // resistor boxes, without entering the box.
        if (const disenos::Tema* t = tabla.tema(c)) {
            p.derechoSinFoco = true;
            p.derechoLimpia = ::form18::limpiaAntesDeTema(c);
            p.derechoMarca = true;
            p.derechoAyuda = true;
            if (t->despues) p.derechoDespues = QString::fromLatin1(t->despues);
        }
    }
}

// ---------------------------------------------------------------- life cycle

void Form18::Form_Load() {
    anfitrion().marcarArreglo(Arreglo::Vertical);
    // The result boxes take the window's own background.
    const QColor fondo = palette().color(QPalette::Window);
    for (QLineEdit* c : {Text16, Text17, Text18, Text19}) ventanas::ponerFondo(c, fondo);
    ventanas::ponerFondo(Frame1, fondo);
    ventanas::ponerFondo(Shape5, fondo);
    realimentacion::ponerTitulos(Label11, Label6, Label5);
}

void Form18::alActivar() {
    realimentacion::ponerTitulos(Label11, Label6);
    Label25->setText(::form18::rotulos::Label25());
    // Every activation brings the student to the frequency box.
    Text12->setEnabled(true);
    ev.SetFocus(Text12);
}

void Form18::alMoverSobreVentana() { Label28->hide(); }

void Form18::alDescargar() {
    ventanas::descargar<ventanas::Form6>();
    ventanas::descargar<ventanas::Form7>();
}

// ---------------------------------------------------------------- handlers

void Form18::nombrarIcono(C c) {
    for (const auto& n : ::form18::nombresIconos()) {
        if (n.icono != c) continue;
        if (n.muestra) Label28->show();
        Label28->setText(n.texto());
        Label28->raise();
        return;
    }
}

void Form18::cablearVentana() {
    ev.on(this).Click = [this] { Form_Click(); };
    for (const auto& n : ::form18::nombresIconos()) {
        const C c = n.icono;
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { nombrarIcono(c); };
    }
    ev.on(Image1).MouseMove = [this](int, int, double, double) { Label28->hide(); };
    ev.on(Command1).Click = [this] { Command1_Click(); };
    ev.on(Command2).Click = [this] { Command2_Click(); };
    ev.on(image2).Click = [this] { image2_Click(); };
    ev.on(Image8).Click = [this] { Image8_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
}

void Form18::Command1_Click() { ::form18::cambiar(v_, *vista_); }
void Form18::Command2_Click() { ::form18::continuar(v_, *vista_); }
void Form18::image2_Click() { ::form18::variante(true, v_, *vista_); }
void Form18::Image8_Click() { ::form18::variante(false, v_, *vista_); }

void Form18::Image3_Click() { clonar(Image3, Image4, true); }

void Form18::Image4_Click() { clonar(Image4, Image3, false); }

void Form18::Image5_Click() { mostrarCalculadora(Image5); }

void Form18::Image35_Click() { mostrarCajasAyudaALaDerecha(Text22, Text23, Image35, Image34, 100, 0, 3735, 6500); }

void Form18::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

::form18::DatosInforme Form18::datosInforme() const {
    return datosHoja(*vista_);
}

QString Form18::InformeResultados() const {
    return ::form18::informeResultados(datosInforme(), plat::IdiomaIngles);
}

// The report icons arrange the workspace only when a Window item is
// checked; with none checked they leave the windows where they are.

// The results report: into the text editor of the language, replacing
// whatever it held.
void Form18::Image6_Click() { mostrarResultados(InformeResultados(), Orden::SiMarcado); }

// The exercise sheet: into the report editor unless it is in use (then the
// editor is only shown).
void Form18::Image7_Click() { abrirInforme(false, Orden::SiMarcado); }

void Form18::Informe() { ponerInforme(::form18::informe(datosInforme(), plat::IdiomaIngles)); }

} // namespace disenos
