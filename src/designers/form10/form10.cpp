#include "designers/form10/form10.h"

#include "designers/claseb/vista_claseb.h"

#include "designers/form10/esquema_form10.h"
#include "designers/form10/informe.h"
#include "designers/form10/textos.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/dialogos.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"
#include "windows/form7.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace disenos {

namespace {
const shell::Registro<Form10> registro("Form10");

using C = ::form10::Control;

const QColor kGris(224, 224, 224);

void fondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

// The boxes' own mouse pointer: a small pencil, its tip the hot spot.
QCursor lapiz() {
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 210, 60));
    const QPointF cuerpo[] = {{4, 13}, {14, 3}, {17, 6}, {7, 16}};
    p.drawPolygon(cuerpo, 4);
    p.setBrush(QColor(240, 200, 160));
    const QPointF punta[] = {{4, 13}, {7, 16}, {1, 19}};
    p.drawPolygon(punta, 3);
    p.end();
    return QCursor(px, 1, 19);
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form10::Vista : public claseb::VistaClaseB<::form10::Superficie> {
public:
    Vista(plat::ModeloEventos& ev, disenos::Disenador* ventana) : VistaClaseB(ev, ventana) {}

    void blanco(C c) override {
        if (QWidget* w = control(c)) fondo(w, kBlanco);
    }
    void gris(C c) override {
        if (QWidget* w = control(c)) fondo(w, kGris);
    }
    void analisis(const QString& caption, ::form10::Recorte r, const QString& texto) override {
        hoja(caption, r == ::form10::Recorte::Positivo, texto);
    }

protected:
    // The explanation panel keeps its drawn size: its text wraps inside it.
    bool crece(C c) const override { return c != C::SSPanel2; }
};

// ---------------------------------------------------------------- the window

Form10::Form10() : vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form10"),
                     .caption = QString::fromUtf8(::form10::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form10::kRasgos,
                     .filtro = ::form10::rotulos::Filtro, .titulo = ::form10::rotulos::TituloVentana,
                     .guia = {::form10::rotulos::ArchivoGuia, ::form10::rotulos::ArchivoGuia}});
    construir();
    ponerArchivo(::form10::lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text1", "Text2", "Text10", "Text5", "Text7", "Text6", "Text8", "Text3", "Text4", "Text9",
                     "Text11", "Text12"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form10::~Form10() = default;

QWidget* Form10::control(C c) const { return vista_->control(c); }

void Form10::construir() {
    // The schematic under everything.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), esquemaform10::dibujo(), esquemaform10::kColocacion);

    construirMarcos(QString::fromUtf8(::form10::tabla().fila(C::Label28)->inicio));

    auto rotulo = [this](QLabel*& l, const char* nombre, int left, int top, int width, int height) {
        const auto* f = ::form10::tabla().fila(*::form10::tabla().porNombre(QString::fromLatin1(nombre)));
        l = nuevoRotulo(this, QString::fromLatin1(nombre), QString::fromUtf8(f->inicio), left, top, width, height);
    };
    // The instruction line keeps the upper left corner of the sheet, left
    // of the bootstrap capacitor's tags and values.
    rotulo(Label1, "Label1", 180, 1590, 3360, 2745);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rotulo(Label3, "Label3", 5280, 5280, 1095, 375);
    colorTexto(Label3, kRojo);
    // ERl and RL(total) each on one line between RLb and Q2's collector lead.
    rotulo(Label4, "Label4", 5100, 1080, 1650, 615);
    // Erd on one line between Cbb and Rd's lead.
    rotulo(Label5, "Label5", 4425, 4020, 930, 390);
    // Ed on one line right of D1, under Q2.
    rotulo(Label6, "Label6", 5805, 3030, 900, 255);
    // The bootstrap tag on one line above Cba, left of RLb, clear of the
    // instruction line. Label2, Label8, Label9 and Label10 stand where the
    // text a step writes there puts them (form10::lugar).
    const auto& l8 = ::form10::lugar::Label8Inicio;
    rotulo(Label8, "Label8", l8.left, l8.top, l8.width, l8.height);
    rotulo(Label9, "Label9", 3510, 4800, 1095, 615);
    rotulo(Label10, "Label10", 3600, 5640, 1215, 615);
    rotulo(Label11, "Label11", 2640, 4200, 615, 255);
    // The tag of Cba, later its value, ends near the capacitor.
    rotulo(Label12, "Label12", 3630, 2160, 615, 255);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignTop);
    rotulo(Label13, "Label13", 5640, 4080, 900, 615);
    // The emitter resistors' values on one line at their right.
    rotulo(Label14, "Label14", 6960, 3200, 1335, 255);
    rotulo(Label15, "Label15", 6960, 4200, 1335, 255);
    rotulo(Label7, "Label7", 6990, 1440, 2535, 1575);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Right of the help icon.
    rotulo(Label2, "Label2", 6000, 0, 3500, 735);

    // The ring round the peak current, wide enough for "1.3162 Amps" in its
    // large type, under Q3's ground.
    Shape1 = nuevaForma(this, QStringLiteral("Shape1"), Forma{true, kRojo, 2, kBlanco}, 6500, 5640, 2025, 615);

    auto caja = [this](QLineEdit*& c, const char* nombre, int left, int top, int width, int height, bool lapizSi) {
        const auto* f = ::form10::tabla().fila(*::form10::tabla().porNombre(QString::fromLatin1(nombre)));
        c = VentanaClaseB::caja(nombre, QString::fromUtf8(f->inicio), left, top, width, height);
        if (lapizSi) c->setCursor(lapiz());
    };
    caja(Text1, "Text1", 1920, 345, 615, 360, true);
    caja(Text2, "Text2", 1920, 900, 615, 360, true);
    caja(Text10, "Text10", 8880, 960, 495, 360, true);
    // Ibias under Erd, clear of Rd's arrow.
    caja(Text5, "Text5", 4440, 4680, 750, 360, true);
    caja(Text6, "Text6", 3690, 3360, 495, 360, false);
    // Rb1b left of the preset, clear of its arrow.
    caja(Text7, "Text7", 2640, 4440, 495, 360, false);
    caja(Text8, "Text8", 2760, 5880, 495, 360, true);
    caja(Text3, "Text3", 4320, 1080, 495, 360, true);
    caja(Text4, "Text4", 5280, 1920, 495, 360, true);
    caja(Text9, "Text9", 1560, 5070, 495, 360, true);
    caja(Text11, "Text11", 1920, 330, 615, 360, false);
    caja(Text12, "Text12", 1950, 900, 615, 360, false);
    caja(Text13, "Text13", 6660, 5760, 1710, 375, false);
    encabezarCajas();
    {
        fondo(Text13, kBlanco);
        // Inside the ring, without a frame of its own.
        Text13->setFrame(false);
        Text13->setAlignment(Qt::AlignCenter);
        QFont f = Text13->font();
        f.setPointSize(12);
        Text13->setFont(f);
        QPalette p = Text13->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, kRojo);
        p.setColor(QPalette::Text, kRojo);
        Text13->setPalette(p);
    }

    construirAyuda(::form10::rotulos::AyudaCaja);

    construirIconos();

    // The results panel over everything, its close button over the panel.
    SSPanel2 = nuevoRotulo(this, QStringLiteral("SSPanel2"), QString(), 6930, 5520, 2655, 1485);
    SSPanel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSPanel2->setWordWrap(true);
    SSPanel2->setAutoFillBackground(true);
    {
        QFont f = SSPanel2->font();
        f.setPointSize(12);
        SSPanel2->setFont(f);
        fondo(SSPanel2, kBlanco);
    }
    Command1 = new QPushButton(QStringLiteral("Click"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    plat::moverTw(Command1, 2340, 5880, 915, 315);

    ponerPrimeraCaja(Text1);
    vista_->ponerTabla(this, ::form10::tabla());
    vista_->alFrenteAlMostrar({C::SSPanel2, C::Command1, C::Text22, C::Text23});
    vista_->cubrirAlMostrar({{C::Text11, C::Text1}, {C::Text12, C::Text2}});
    crecerControles();
}

void Form10::crecerControles() {
    for (const auto& fila : ::form10::tabla().filas())
        if (fila.control != C::SSPanel2) Vista::crecer(control(fila.control));
}

void Form10::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int top, int width, int height) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, top, width, height);
    };
    icono(Image5, "Image5", pictogramas::informe, 3000, 210, 435, 405);
    icono(Image3, "Image3", pictogramas::clonar, 3630, 180, 435, 405);
    icono(Image4, "Image4", pictogramas::clonarAlterno, 3630, 180, 435, 405);
    icono(SSCommand3, "SSCommand3", pictogramas::calculadora, 4170, 210, 525, 405);
    icono(SSCommand1, "SSCommand1", pictogramas::guia, 4830, 180, 465, 405);
    icono(Image35, "Image35", pictogramas::ayuda, 5520, 240, 372, 372);
    icono(Image34, "Image34", pictogramas::ayuda, 5520, 240, 372, 372);
}

// ---------------------------------------------------------------- steps

void Form10::describirPasos() {
    namespace f = ::form10;
    cablearCorredores(*vista_, e_, {f::entrar, f::aceptar, f::salir, f::clic},
                      {C::Text1, C::Text2, C::Text10, C::Text5, C::Text6, C::Text7, C::Text8, C::Text3, C::Text4,
                       C::Text9, C::Text11, C::Text12},
                      [this](C c, PasoCaja& p) {
                          if (f::tabla().sobre(c)) p.alPasarRaton = [this, c] { f::sobre(c, e_, *vista_); };
                          // The resistor boxes of the later steps open the resistor table.
                          if (c == C::Text8 || c == C::Text3 || c == C::Text4 || c == C::Text9)
                              p.derechoDespues = QStringLiteral("Form14");
                      });
}

void Form10::cablearVentana() {
    ev.on(this).Click = [this] { Form_Click(); };
    for (C c : {C::Image5, C::Image3, C::Image4, C::SSCommand1, C::SSCommand3, C::Image34, C::Image35, C::Image1,
                C::Label1})
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { ::form10::sobre(c, e_, *vista_); };
    ev.on(Image1).MouseDown = [this](int b, int s, double, double) { Image1_MouseDown(b, s); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    cablearIconos();
    alPulsar(Command1, [this] { Command1_Click(); });
}

// ---------------------------------------------------------------- life cycle

void Form10::Form_Load() {
    fondo(Label28, palette().color(QPalette::Window));
    fondo(Command1, kBlanco);
    Label28->setText(::form10::textos::Label28Inicio());
}

void Form10::alAbrir() {
    // What reading a design shows besides the lines' own controls.
    mostrarAlcanzadas({Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10});
    Text13->show();
    Text11->hide();
    Text12->hide();
    Shape1->show();
    Label11->show();
    Label13->hide();
    Label14->show();
    Label15->show();
    // The file's texts were put straight into the controls: each grows to
    // its text as a step's would.
    crecerControles();
}

void Form10::restaurarValores() { ::form10::restaurar(e_, *vista_); }

// ---------------------------------------------------------------- handlers

void Form10::Command1_Click() {
    ::form10::cerrarPanel(*vista_);
}

void Form10::Image1_MouseDown(int Button, int Shift) {
    if (Button != plat::vbRightButton) return;
    const char* nombre = Shift == plat::vbCtrlMask ? "mnuOp" : Shift == plat::vbShiftMask ? "mnuayu" : "mnuCirc";
    if (auto* m = shell::MDIForm1::siExiste())
        if (QMenu* menu = m->menu(QString::fromLatin1(nombre))) menu->popup(QCursor::pos());
}

void Form10::Image3_Click() { clonar(Image3, Image4, true); }

void Form10::Image4_Click() { clonar(Image4, Image3, false); }

void Form10::Image5_Click() { abrirInforme(); }

void Form10::Informe() {
    ::form10::DatosInforme d;
    llenarInforme(d, e_.v);
    ponerInforme(::form10::informe(d, plat::IdiomaIngles));
}

} // namespace disenos
