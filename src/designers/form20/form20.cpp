#include "designers/form20/form20.h"

#include "designers/clasea/ventana_clasea.h"
#include "designers/form20/archivo.h"
#include "designers/form20/esquema_form20.h"
#include "designers/form20/informe.h"
#include "designers/form20/perfil.h"
#include "designers/form20/textos.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"

#include <QDateTime>
#include <QLocale>

namespace disenos {

namespace {
const shell::Registro<Form20> registro("form20");

using C = clasea::Control;
using F = clasea::Fondo;
using ventanaclasea::colorVentana;
using ventanaclasea::ponerFondo;
namespace s20 = esquemaform20::sitio;

QString u(const char* s) { return QString::fromUtf8(s); }

const char* const kCaption = "  Clase A mejorada...";
const char* const kCaptionEn = "  Power Amplifier. (Class A - Darlington)";

// A control as designed: its place (in the schematic's grid) and its
// background; its name, text and state are its row of the table.
struct Diseno {
    C control;
    QRectF sitio;
    std::optional<F> fondo = std::nullopt;
};

// The stacked places of the power and the load, inside the heading frame.
const QRectF kCajaArriba = esquema::enRejilla(esquemaform20::kColocacion, 1980, 480, 720, 360);
const QRectF kCajaAbajo = esquema::enRejilla(esquemaform20::kColocacion, 1980, 930, 720, 360);

const std::vector<Diseno>& disenoControles() {
    namespace a = esquema::ventanaClaseA::sitio;
    static const std::vector<Diseno> t = {
        {C::Text1, kCajaArriba, F::Gris},
        {C::Text2, kCajaAbajo, F::Gris},
        {C::Text10, kCajaArriba},
        {C::Text11, kCajaAbajo},
        {C::Text12, a::Text12},
        {C::Text3, s20::Text3},
        {C::Text4, a::Text4},
        {C::Text5, s20::Text5, F::GrisClaro},
        {C::Text6, a::Text6, F::GrisClaro},
        {C::Text7, a::Text7, F::GrisClaro},
        {C::Text8, a::Text8, F::GrisClaro},
        {C::Text9, a::Text9, F::GrisClaro},
        {C::Label15, a::Label15},
        {C::Label16, a::Label16},
        {C::SSPanel1, a::SSPanel1},
        {C::Label1, s20::Label1},
        {C::Q1, s20::Q1},
        {C::Label2, a::Label2},
        {C::Label3, a::Label3},
        {C::Label4, a::Label4},
        {C::Label5, s20::Label5},
        {C::Label6, a::Label6},
        {C::Label7, a::Label7},
        {C::Label8, a::Label8},
        {C::Label9, s20::Label9},
        {C::Label10, s20::Label10},
        {C::Label11, a::Label11},
        {C::Label12, s20::Label12},
        {C::Label13, a::Label13},
        {C::Label14, s20::Label14},
        {C::Label17, s20::Label17},
        {C::Label18, a::Label18},
        {C::Label19, s20::Label19},
        {C::Label20, a::Label20},
        {C::Label21, s20::Label21},
        {C::Label22, s20::Label22},
        {C::Shape2, a::Shape2},
        {C::Image1, esquemaform20::zona::Image1},
        {C::image2, esquemaform20::zona::image2Eleccion},
    };
    return t;
}

// The help boxes' own texts.
const char* const kAyudaEs =
    "Amplificador Clase A Mejorada\n"
    "(Par Darlington)\n"
    "\n"
    "Que hay para ver..?\n"
    "Q1 es una etapa realimentada por tensión de gran ganancia de tensión: "
    "excita al par de salida Q2 - Q3, que trabaja como seguidor por emisor, con "
    "ganancia de tensión menor que uno y gran ganancia de corriente.\n"
    "Su impedancia de entrada es el producto de los dos Beta por la carga:\n"
    "Zin (Q2-Q3) = Beta x Beta x Rlw\n"
    "Esta Zin tan alta no carga al excitador, que puede trabajar con una QIc mucho "
    "menor y resulta más estable. A Q2 se le puede dar un Beta menor y más real que "
    "el que tenía Q1 en el Clase A simple.\n"
    "El capacitor de bootstrap sobre RL eleva la Eopp del excitador y su "
    "impedancia de entrada, por la realimentación positiva al extremo de RLb.\n"
    "\n"
    "Que hay para hacer..?\n"
    "Pruebe distintas potencias y cargas RLw, y juzgue qué circuitos se pueden "
    "construir con los transistores del mercado. Dé a los resistores valores "
    "comerciales (o imaginados).\n"
    "Escriba un informe que responda: la corriente máxima de salida, ¿depende de la "
    "QIc de Q1? La Eopp, ¿es mayor, menor o igual que la señal en el colector de "
    "Q1? ¿Qué ganancia en db tiene la etapa comparada con la simple?\n"
    "El paso siguiente es la etapa Clase B simple.\n"
    "\n"
    "Fin";
const char* const kAyudaEn =
    "Amplifier Class A Improved\n"
    "(Pair Darlington)\n"
    "\n"
    "That it is necessary to see..?\n"
    "Q1 is a voltage-feedback stage of high voltage gain: it drives the output "
    "pair Q2 - Q3, which works as an emitter follower, with a voltage gain below "
    "one and a high current gain.\n"
    "Its input impedance is the product of both Betas and the load:\n"
    "Zin (Q2-Q3) = Beta x Beta x Rlw\n"
    "Such a high Zin does not load the driver, which can work with a much smaller "
    "QIc and is more stable. Q2 may be given a smaller, more realistic Beta than "
    "Q1 had in the simple class A stage.\n"
    "The bootstrap capacitor on RL raises the driver's Eopp and its input "
    "impedance, through the positive feedback to the top of RLb.\n"
    "\n"
    "That it is necessary to make..?\n"
    "Try different powers and loads RLw, and judge which circuits can be built "
    "with the transistors on the market. Give the resistors commercial (or "
    "imagined) values.\n"
    "Write a report answering: does the maximum output current depend on QIc of "
    "Q1? Is Eopp larger than, smaller than or like the signal at Q1's collector? "
    "What gain in db has the stage compared with the simple one?\n"
    "The next step is the simple class B stage.\n"
    "\n"
    "End";

// Right-aligned 50 twips inside the picture, over the criteria and formulas
// panels and the output pair; their left edge just right of the Rb1b box
// and the "Es" tag, so that they hide each control they reach whole.
constexpr int kAyudaTop = 55, kAyudaAncho = 3550, kAyudaAlto = 6450, kAyudaMargen = 50;

} // namespace

// ---------------------------------------------------------------- the window

Form20::Form20()
    : VentanaClaseA({.perfil = form20::kPerfil,
                     .rasgos = form20::kRasgos,
                     .clase = "form20",
                     .caption = kCaption,
                     .tituloClon = {kCaption, kCaptionEn},
                     .filtro = {"Clase A Darlington (*.CAD)|*.CAD", "Class A Darlington (*.DAC)|*.DAC"},
                     .ayuda = {kAyudaEs, kAyudaEn},
                     .guia = "Emisor común realimentado por corriente.Lab",
                     .nombreClon = "Image5"}) {
    construir();
    ev.on(SSPanel1).Click = [this] { Form_Click(); };
    cablearPistas();
    terminar();
    // The first box's entering step runs as the window is made: the first
    // step's texts, and the betas hidden under the power and the load.
    ev.ejecutar([this] { motor().entrar(C::Text1); });
}

Form20::~Form20() = default;

void Form20::construir() {
    const auto& k = esquemaform20::kColocacion;
    Image3 = new esquema::Esquema(esquemaform20::dibujo(), Picture1);
    Image3->setObjectName(QStringLiteral("Image3"));
    plat::moverTw(Image3, k.rectangulo());

    // The frames of the stacked boxes, drawn on the schematic.
    SS = nuevoMarco(Picture1, QStringLiteral("SS"), 240, 180, 2565, 1395);
    Shape1 = nuevoMarco(Picture1, QStringLiteral("Shape1"), 300, 240, 2415, 1275);

    for (const auto& d : disenoControles()) {
        const QRect r = k.enTwips(d.sitio);
        QWidget* w = crearControl(d.control, r, d.fondo);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(r.height() > 400);
    }
    for (C c : {C::Text22, C::Text23})
        crearControl(c, QRect(plat::tw(Picture1->width()) - kAyudaAncho - kAyudaMargen, kAyudaTop, kAyudaAncho,
                              kAyudaAlto));
    SSPanel1 = static_cast<QLabel*>(control(C::SSPanel1));
    Label22 = static_cast<QLabel*>(control(C::Label22));

    // The transistor tags: never written, not saved.
    auto tag = [&](QLabel*& l, const char* nombre, const char* texto, const QRectF& sitio) {
        l = nuevoRotulo(Picture1, QString::fromLatin1(nombre), QString::fromLatin1(texto), 0, 0, 100, 100);
        plat::moverTw(l, k.enTwips(sitio));
    };
    tag(Label23, "Label23", "Q1", s20::Label23);
    tag(Label24, "Label24", "Q2", s20::Label24);
    tag(Label25, "Label25", "Q4", s20::Label25);
    StatusBar1 = nuevoRotulo(Picture1, QStringLiteral("StatusBar1"), QString(), 0, 0, 100, 100);
    plat::moverTw(StatusBar1, k.enTwips(s20::StatusBar1));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    colorTexto(StatusBar1, QColor(0, 0, 160));

    asignarControles();
    Image5 = clon();
    // The column of results between the driver and the output pair is
    // narrow: its labels, like the criteria and formulas panels, are written
    // a little smaller than the window's type.
    // The Darlington's resistors run to more digits than the simple stage's:
    // Rb2 reaches left over the free room beside its tag, RL right.
    QRect rb2 = Text8->geometry();
    rb2.setLeft(rb2.left() - plat::px(120));
    Text8->setGeometry(rb2);
    Text5->resize(Text5->width() + plat::px(90), Text5->height());
    for (QLabel* l : {Label15, Label16, Q1, Label1, Label9, Label10, Label14, Label17, Label19, Label21, Label22}) {
        QFont f = l->font();
        f.setPointSizeF(7);
        l->setFont(f);
    }
    // The label spans the frames; its headings stand in the room left of
    // the stacked boxes, from just inside the inner frame.
    QMargins margenes = SSPanel1->contentsMargins();
    margenes.setLeft(plat::px(105));
    margenes.setRight(SSPanel1->width() - (Text1->x() - plat::px(15) - SSPanel1->x()));
    SSPanel1->setContentsMargins(margenes);
    // Under everything: the schematic, the heading label, its frames.
    Shape1->lower();
    SS->lower();
    SSPanel1->lower();
    Image3->lower();
    Image1->raise();
    image2->raise();
    Text22->raise();
    Text23->raise();
}

// The drawing follows the load pictures: the loudspeaker offered beside the
// resistor at the prompt, in the resistor's place once chosen.
void Form20::mostrarCarga() {
    using esquema::CargaClaseA;
    CargaClaseA c = CargaClaseA::Resistor;
    if (image2 && !image2->isHidden())
        c = image2->x() == plat::px(form20::kPerfil.leftParlanteElegido) ? CargaClaseA::Altavoz
                                                                          : CargaClaseA::Eleccion;
    Image3->setDibujo(esquemaform20::dibujo(c, medidores()));
}

// ---------------------------------------------------------------- document

// A complete read: the later boxes shown with the window colour, still
// open to the student; the load's labels at their place for a read design.
void Form20::alAbrir() {
    for (const auto& l : form20::lineasArchivo())
        if (l.tipo == LineaArchivo::Tipo::CajaTardia) control(static_cast<C>(l.control))->setEnabled(true);
    VentanaClaseA::alAbrir();
}

// ---------------------------------------------------------------- life cycle

void Form20::alActivar() {
    ponerFondo(SSPanel1, colorVentana());
    motor().activar();
}

// ---------------------------------------------------------------- handlers

void Form20::cablearPistas() {
    struct Pista {
        QWidget* w;
        const char* es;
        const char* en;
    };
    const Pista pistas[] = {
        {Image3, "   Si desea ver en ' Cascada ' el ó los  circuitos clones, haga Click en ' Ventana '  ",
         "   If you wants to see in ' Cascade ' the  clone circuits , make Click in 'Window ' "},
        {Image35, " Toqueme y  ayuda...   ", " Touch and Help... "},
        {Image34, " Toqueme y  ayuda...   ", " Touch and Help... "},
        {Image4,
         " Click, Clonar Circuito   Si desea ver en ' Cascada ' el ó los  circuitos clones, haga Click en ' Ventana '  ",
         " Click, Clon Circuits     If you wants to see in ' Cascade ' the  circuits clone, make Click in ' Window '  "},
        {Image5,
         " Click, Clonar Circuito   Si desea ver en ' Cascada ' el ó los  circuitos clones, haga Click en ' Ventana '   ",
         " Click, Clon Circuits     If you wants to see in ' Cascade ' the  circuits clone, make Click in ' Window '   "},
        {SSCommand1,
         " Editor de Textos                   Puede obtener Clones del Editor de Textos en la Barra de Menus            ",
         " Text editor                    You can obtained clone Notes in the Menu Bar            "},
        {SSCommand3, " Toqueme y  Calculadora...   ", " Touch and Calculator... "},
        {sscommand5, " Click, Informe, si desea puede CLONAR el Informe...   ",
         " Click, Report     If you wants, make CLONE to the Report.   "},
    };
    for (const Pista& p : pistas) {
        const QString es = u(p.es), en = u(p.en);
        ev.on(p.w).MouseMove = [this, es, en](int, int, double, double) { estado(es, en); };
    }
}

// The status line: the text of the control under the mouse and the current
// date and time; nothing clears it.
void Form20::estado(const QString& es, const QString& en) {
    StatusBar1->setText((plat::IdiomaIngles ? en : es) +
                        QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

// The help boxes stand right-aligned in the picture, over the panels.
QRect Form20::lugarAyuda() const {
    return QRect(plat::tw(Picture1->width()) - kAyudaAncho - kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void Form20::Informe() {
    form20::DatosInforme d;
    d.Text1 = Text1->text();
    d.Text2 = Text2->text();
    d.Text3 = Text3->text();
    d.Label3 = Label3->text();
    d.Vg = v_.Vg;
    d.Eopp = v_.Eopp;
    d.fecha = fechaCorta();
    d.hora = horaCorta();
    ponerInforme(form20::informe(d, plat::IdiomaIngles));
}

} // namespace disenos
