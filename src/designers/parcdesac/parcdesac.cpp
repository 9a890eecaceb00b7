#include "designers/parcdesac/parcdesac.h"

#include "designers/framework/anfitrion.h"
#include "designers/framework/hoja.h"
#include "designers/parcdesac/esquema_parcdesac.h"
#include "designers/parcdesac/informe.h"
#include "designers/parcdesac/textos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"

#include <QPlainTextEdit>

namespace disenos {

namespace {
const shell::Registro<ParcDesac> registro("ParcDesac");

namespace ep = esquemaparcdesac;

// Left column: the common-emitter window's data column (Columna).
// The balloons stand in a column over the schematic's left part, under the
// instruction line.
constexpr int kGlobosLeft = 3540, kGlobosWidth = 2520;
// Top right: the keys, 24 x 22 pixels each, left to right bootstrapping,
// bypass, emitter polarisation and clone; the key name label under them.
constexpr int kTeclaAncho = 360, kTeclaAlto = 330, kTeclaTop = 120;
constexpr int kTecla1 = 9240, kTeclaPaso = 420;
// Right column: the icons.
constexpr int kIconoLeft = 11160, kIcono = 600;
// The help boxes: near the main window's right edge.
constexpr int kAyudaTop = 5, kAyudaAncho = 3735, kAyudaAlto = 6000, kAyudaMargen = 5000;


const char* const kTituloEs = "  Emisor Común Realimentado por Corriente, Parcialmente Desacoplado";
const char* const kTituloEn = "  Common Emitter, Feedback for Current, Parcial Bypass";

// The help boxes: what the stage is good for, and a small exercise guide.
const char* const kAyudaEs =
    "Emisor Común Parcialmente\n"
    "Desacoplado\n\n"
    "Este tipo de diseño permite trabajar con cargas menores de 10 Kohms manteniendo impedancias de entrada "
    "mayores de 3 Kohms, con ganancias de 10 a 20 veces la señal de entrada, y todo ello con fuentes de "
    "alimentación relativamente pequeñas.\n\n"
    "El resistor de emisor se divide en dos: Res, sin desacoplar, fija la ganancia (Vg = Rlac / Res) y la "
    "impedancia de entrada; el resto, Rbp, queda desacoplado por un capacitor y sólo aporta a la estabilidad "
    "térmica (ERes).\n\n"
    "Botones: Boots... agrega dos capacitores (Cbp1, Cbp2) que elevan la impedancia de entrada; Desacoplado "
    "pone a masa todo el emisor para la señal (más ganancia, menos Zin); Polarizado p/Emisor usa una fuente "
    "negativa en lugar de Rb1. El botón de la derecha abre un circuito nuevo.\n\n"
    "Esc escribe el valor predeterminado donde lo hay. Click derecho en Res, RL, Rb2 o Rb1 abre la tabla de "
    "valores normalizados; en T, el conversor de temperatura.";
const char* const kAyudaEn =
    "Common Emitter.\n"
    "Partially Bypassed\n\n"
    "A small exercise guide:\n\n"
    "1. Pressing the key \"Boots...\" adds two capacitors (Cbp1, Cbp2) that give a bigger input impedance.\n\n"
    "2. First see how the load RLw acts on the working current QIc.\n\n"
    "3. Then change the ambient temperature and see how it acts on the emitter polarisation ERes, or on the "
    "minimum voltage for the stability S asked for.\n\n"
    "4. The design is good when the assigned QIc is reached: for that, Rb1 is replaced by a preset of a higher "
    "value and adjusted.\n\n"
    "5. Bypassing the whole emitter raises the gain Vg and lowers Zin.\n\n"
    "6. Polarise by the emitter and describe the differences in a report.\n\n"
    "A new circuit, polarised by the base or by the emitter, or bypassed, begins with a click on the clone key "
    "(the key on the right).";

} // namespace

// ---------------------------------------------------------------- the window

ParcDesac::ParcDesac() {
    prepararVentana({.nombre = QStringLiteral("ParcDesac"), .caption = QString::fromUtf8(kTituloEs),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::parcdesac::kRasgos,
                     .filtro = {"Emisor Común Realimentado por Corriente Parcialmente Desacoplado(*.RPCD)|*.RPCD",
                                "Bypass Common Emitter Feedback Current (*.CECB)|*.CECB"},
                     .guia = {"Parcdesac.Lab", "Feedback Current.Lab"}, .letraChica = false});
    construir();
    ponerArchivo(::parcdesac::lineasArchivo(), [this](int id) { return control(static_cast<C>(id)); });
    describirPasos();
    cablearVentana();
    cargar();
}

ParcDesac::~ParcDesac() = default;

::parcdesac::Variante ParcDesac::variante() const { return ::parcdesac::varianteDe(v_.variante); }

void ParcDesac::ponerVariante(const ::form2::Variante& v) {
    v_.variante = v;
    ::form2::mostrarVariante(v_.variante, superficie());
    redibujar();
}

void ParcDesac::construir() {
    // ---- left column: frames, titles (the language's, see titulos) and rows ----
    construirColumnaDatos(::parcdesac::tabla(), QString(), QString());
    const auto& tabla = ::parcdesac::tabla();

    // ---- top row: the instruction line, the keys' names ----
    STA70 = nuevoRotulo(this, QStringLiteral("STA70"), QString::fromUtf8(tabla.fila(C::STA70)->inicio), kGlobosLeft, 60,
                        5580, 840);
    colorTexto(STA70, QColor(0, 0, 160));
    // Right of the instruction line's end.
    Boost = nuevoRotulo(this, QStringLiteral("Boost"), QString(), kTecla1 - 60, 540, 2640, 300);
    colorTexto(Boost, QColor(192, 0, 0));

    // ---- bottom: the explanation panel ----
    // Tall enough that the longest explanation fits beside or below the
    // gallery standing over the panel.
    SSPanel1 = nuevoRotulo(this, QStringLiteral("SSPanel1"), QString(), 60, 6600, 9315, 1980);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    // The small type and narrow side margins let the folded panel, 600
    // twips wide, hold its whole caption.
    {
        QFont letra = SSPanel1->font();
        letra.setPointSizeF(8);
        SSPanel1->setFont(letra);
    }
    SSPanel1->setIndent(0);
    SSPanel1->setContentsMargins(1, 4, 1, 4);
    ponerPanel(SSPanel1);
    ponerIndicaciones(STA70);

    construirEsquema();
    construirGlobos();
    construirTeclas();
    construirIconos();

    Text22 = nuevaCajaAyuda(this, QStringLiteral("Text22"), QString::fromUtf8(kAyudaEs), 0, kAyudaTop, kAyudaAncho,
                            kAyudaAlto);
    Text23 = nuevaCajaAyuda(this, QStringLiteral("Text23"), QString::fromUtf8(kAyudaEn), 0, kAyudaTop, kAyudaAncho,
                            kAyudaAlto);

    ponerPrimeraCaja(Text1);
    // Every control the table names takes its start state from its row.
    ponerTablaControles(tabla);
}

void ParcDesac::construirEsquema() {
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), ep::dibujo(), ep::kColocacion);

    const auto& tabla = ::parcdesac::tabla();
    namespace s = ep::sitio;
    colocarEnEsquema(tabla, ep::kColocacion,
                     {{C::Text16, s::Text16}, {C::Text17, s::Text17}, {C::Text19, s::Text19}, {C::Text18, s::Text18},
                      {C::Text15, s::Text15}, {C::Text21, s::Text21}, {C::sta1, s::sta1}, {C::sta2, s::sta2},
                      {C::sta3, s::sta3}, {C::sta4, s::sta4}, {C::statu30, s::statu30}, {C::statu24, s::statu24},
                      {C::Label20, s::Label20}, {C::ER, s::ER}, {C::Label24, s::Label24}, {C::statu25, s::statu25},
                      {C::statu17, s::statu17}, {C::statu33, s::statu33}, {C::statu35, s::statu35},
                      {C::statu18, s::statu18}, {C::statu32, s::statu32}, {C::statu23, s::statu23},
                      {C::statu31, s::statu31}, {C::statu22, s::statu22}, {C::res, s::res}, {C::VRes, s::VRes},
                      {C::Text20, s::Text20}, {C::Label19, s::Label19}, {C::statu61, s::statu61},
                      {C::statu62, s::statu62}, {C::statu71, s::statu71}, {C::statu72, s::statu72}});
    colorTexto(Text16, QColor(192, 0, 0));
    // Result balloons on the schematic.
    statu19 = nuevoGlobo(this, QStringLiteral("statu19"), QString(), 0, 0, 100, 100);
    colocarEn(statu19, ep::kColocacion, s::statu19);
    colocarEnEsquema(tabla, ep::kColocacion, {{C::statu21, s::statu21}});

    // The bypass capacitor is drawn by the schematic; its picture answers
    // the mouse over it.
    image2 = new Imagen(this, QStringLiteral("image2"), [](QPainter&, const QRectF&) {});
    colocarEn(image2, ep::kColocacion, ep::zona::image2);
    Text20->raise();

    // The bootstrapping capacitors Cbp1 and Cbp2 and their line belong to
    // the drawing too (it draws them while bootstrapping is chosen); these
    // carry their names and paint nothing of their own.
    auto marca = [this](const char* nombre) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(nombre));
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setGeometry(0, 0, 0, 0);
        return w;
    };
    Picture3 = marca("Picture3");
    Picture5 = marca("Picture5");
    Line[20] = marca("Line20");
}

void ParcDesac::construirGlobos() {
    // Balloon of each row: status[n] beside the box of its row.
    construirGlobosColumnaDatos(kGlobosLeft, kGlobosWidth);
    // The formula balloons of the result labels on the schematic: r'e's
    // left of it, over the emitter, Rlac's over the picture right of it, the
    // input resistance's under it.
    namespace s = ep::sitio;
    const esquema::Colocacion& k = ep::kColocacion;
    const QPoint re = k.enTwips(QPointF(s::statu17.left(), s::statu17.center().y()));
    sta5 = nuevoGlobo(this, QStringLiteral("sta5"), QString(), re.x() - 2700, re.y() - 1900, 2400, 1900);
    Line[19] = nuevaLinea(this, QStringLiteral("Line19"), re.x(), re.y(), re.x() - 300, re.y() - 300);
    const QPoint rl = k.enTwips(QPointF(s::statu18.right(), s::statu18.center().y()));
    statu36 = nuevoGlobo(this, QStringLiteral("statu36"), QString(), rl.x() + 300, rl.y() - 1300, 2700, 1000);
    Line[17] = nuevaLinea(this, QStringLiteral("Line17"), rl.x(), rl.y(), rl.x() + 300, rl.y() - 300);
    const QPoint ri = k.enTwips(s::statu23.bottomLeft());
    Label21 = nuevoGlobo(this, QStringLiteral("Label21"), QString(), ri.x(), ri.y() + 60, 1800, 1300);

    ponerOrdenGlobos();
}

void ParcDesac::construirTeclas() {
    // The two faces of one key lie at the same place; the pressed face above.
    auto tecla = [this](const char* nombre, bool presionado, Pintor pintor, int lugar) {
        auto* b = new BotonImagen(this, QString::fromLatin1(nombre), presionado, std::move(pintor));
        plat::moverTw(b, kTecla1 + lugar * kTeclaPaso, kTeclaTop, kTeclaAncho, kTeclaAlto);
        return b;
    };
    Picture2 = tecla("Picture2", false, pictogramas::bootstrap, 0);
    Picture7 = tecla("Picture7", true, pictogramas::bootstrap, 0);
    Picture6 = tecla("Picture6", false, pictogramas::desacoplado, 1);
    Picture1 = tecla("Picture1", true, pictogramas::desacoplado, 1);
    Picture11 = tecla("Picture11", false, pictogramas::polarizadoEmisor, 2);
    Picture10 = tecla("Picture10", true, pictogramas::polarizadoEmisor, 2);
    Picture8 = tecla("Picture8", false, pictogramas::parcial, 3);
    // The offer lies above the pressed face it turns into.
    Picture11->raise();
}

void ParcDesac::construirIconos() {
    SSCommand3 = icono("SSCommand3", pictogramas::informe, kIconoLeft, 1020, kIcono);
    SSCommand1 = icono("SSCommand1", pictogramas::guia, kIconoLeft, 1740, kIcono);
    Image3 = icono("Image3", pictogramas::calculadora, kIconoLeft, 2460, kIcono);
    Image34 = icono("Image34", preguntaDe(QColor(192, 192, 192), QColor(0, 0, 160)), kIconoLeft, 3180, kIcono);
    Image35 = icono("Image35", pictogramas::ayudaAmarilla, kIconoLeft, 3180, kIcono);
    Image34->hide();
}

void ParcDesac::redibujar() {
    const auto& x = v_.variante;
    Image1->setDibujo(ep::dibujo(ep::Teclas{x.capacitor, x.picture1, x.picture10, x.picture11, x.bootstrapPuesto}));
}

// ---------------------------------------------------------------- steps

void ParcDesac::describirPasos() {
    namespace p = ::parcdesac;
    cablearPasos(v_, Pasos<p::Valores>{p::entrar, p::aceptar, p::escapar, p::salir, p::clic, p::pasarRaton,
                                       p::tieneEsc});
    // The resistor boxes open the table of standard values, the temperature
    // box the converter.
    for (QLineEdit* c : {Text15, Text17, Text18, Text19}) paso(c).derechoDespues = QStringLiteral("Form14");
    paso(Text3).derechoDespues = QStringLiteral("Form22");

    // The variant keys play their steps.
    for (C c : {C::Picture6, C::Picture1, C::Picture11, C::Picture10, C::Picture2, C::Picture7}) {
        auto& m = ev.on(control(c));
        m.Click = [this, c] { p::clic(c, v_, superficie()); };
        m.LostFocus = [this, c] { p::salir(c, v_, superficie()); };
    }
    ev.on(Picture2).KeyPress = [this](int&) { p::teclaEn(C::Picture2, v_, superficie()); };
}

// ---------------------------------------------------------------- mouse texts and commands

void ParcDesac::cablearVentana() {
    // The schematic, the capacitor, the formula balloons, the bypass key and
    // the icons explain themselves as in the other common-emitter windows;
    // the clone is a key here, not an icon.
    cablearComunes(Texto{}, Texto{});
    ev.on(STA70).Click = [this] { STA70_Click(); };
    ev.on(SSPanel1).Click = [this] { SSPanel1_Click(); };
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };
    ev.on(Picture8).Click = [this] { Picture8_Click(); };

    // The variant keys name themselves in Boost; the bootstrapping key
    // offered also takes this window's balloons and their lines away.
    ev.on(Picture2).MouseMove = [this](int, int, double, double) {
        ratonSobre(Picture2);
        for (int n = 5; n <= 9; ++n) {
            status[n]->hide();
            Line[n]->hide();
        }
        rotuloVariante(::form2::textos::variante::kBoostBoots);
    };
    nombrarTeclasVariante(Picture11, Picture10, Picture7, Picture8);
}

// The mouse over the schematic: the balloons standing over it go, and the
// r'e balloon's arrow line with them; Rlac's arrow line stays until the
// mouse crosses the bare window.
void ParcDesac::Image1_MouseMove() {
    for (QWidget* w : {static_cast<QWidget*>(status[13]), Line[13], static_cast<QWidget*>(status[16]), Line[16],
                       static_cast<QWidget*>(status[2]), Line[2], static_cast<QWidget*>(Boost),
                       static_cast<QWidget*>(statu36), static_cast<QWidget*>(sta5), static_cast<QWidget*>(Label21),
                       Line[19]})
        w->hide();
}

void ParcDesac::alPulsarEsquema() { Image34_Click(); }

// The capacitors are part of the drawing: a key or a capacitor shown or
// hidden draws the stage as the variant now says.
void ParcDesac::alMostrarControl(C c, bool) {
    switch (c) {
    case C::image2:
    case C::Picture1:
    case C::Picture10:
    case C::Picture11:
    case C::Picture7:
    case C::Picture3:
    case C::Text21: redibujar(); break;
    default: break;
    }
}

// The r'e balloon shows only while the bootstrapping key is offered.
bool ParcDesac::formulaReOculta() const { return !v_.variante.bootstrap; }

void ParcDesac::Image3_Click() { mostrarCalculadora(Image3); }

void ParcDesac::Image35_Click() {
    mostrarCajasAyudaALaDerecha(Text22, Text23, Image35, Image34, kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void ParcDesac::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void ParcDesac::SSCommand1_Click() {
    abrirGuia();
}

void ParcDesac::SSCommand3_Click() { abrirInforme(); }

void ParcDesac::Picture8_Click() {
    abrirDisenador(QStringLiteral("ParcDesac"), QString::fromUtf8(kTituloEs), QString::fromUtf8(kTituloEn));
}

void ParcDesac::Informe() {
    ponerInforme(::parcdesac::Informe(::parcdesac::datosInforme(superficie(), v_, fechaCorta(), horaCorta())));
}

// ---------------------------------------------------------------- life cycle

void ParcDesac::Form_Load() {
    for (QWidget* w : {static_cast<QWidget*>(status[1]), static_cast<QWidget*>(statu17),
                       static_cast<QWidget*>(statu18)})
        w->hide();
    v_.ERes = plat::Val(Voltaje->text());
    ponerTitulos();
    ponerVariante(v_.variante);
}

void ParcDesac::alActivar() {
    ::parcdesac::activar(v_, superficie());
    ponerTitulos();
}

void ParcDesac::alAbrir() {
    ::form2::ver(v_, superficie(), C::image2, true);
    SSPanel1->setText(plat::L("Circuito de Archivo : Emisor Común", "Archive Circuit : Common Emitter"));
}

void ParcDesac::restaurarValores() { ::parcdesac::restaurar(v_, superficie()); }

} // namespace disenos
