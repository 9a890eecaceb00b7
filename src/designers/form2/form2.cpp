/*
 * Builds and drives the designer window for the common-emitter stage with current feedback. The
 * constructor sets the window up, creates every widget, then describes the file lines, field
 * markers, help topics and input steps, wires the handlers and finally loads. The state shared by
 * the handlers lives in v_ (the values and the current Variante); the ::form2 free functions read
 * and change it through superficie(). Bootstrapping is shown by laying a second full schematic
 * (Picture3) over the plain one and swapping the labels it replaces, and undone by hiding them
 * again.
 */
#include "designers/form2/form2.h"

#include "designers/form2/calculos.h"
#include "designers/form2/esquema_form2.h"
#include "designers/form2/informe.h"
#include "designers/form2/pasos.h"
#include "designers/form2/textos.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QPainter>

namespace disenos {

namespace {
// Registers the window under the same name "Form2" that Image5_Click and Image4_Click pass to
// abrirDisenador to open another copy.
const shell::Registro<Form2> registro("Form2");

// Left column: the common-emitter window's data column (Columna).
// Centre: the schematic (form2::kColocacion); the balloons stand in a column
// over its left part, under the instruction line.
constexpr int kGlobosLeft = 3540, kGlobosWidth = 2520;
// Right column: the icons.
constexpr int kIconoLeft = 11160, kIcono = 600;
// Top row: the variant button places.
constexpr int kBoton = 375;
// The four places are 435 twips apart: a 375-twip button plus a 60-twip gap, so 8940 + 435 = 9375,
// and so on up to 10245.
constexpr int kLugar1 = 8940, kLugar2 = 9375, kLugar3 = 9810, kLugar4 = 10245, kBotonTop = 120;

// Picks the Spanish or English text through plat::L, so each call site carries both languages side
// by side.
QString tr2(const char* es, const char* en) { return plat::L(es, en); }

using C = ::form2::Control;

} // namespace

// The describe steps refer to controls that construir creates, so construir must run first.
// describirPasos wraps the leave handlers that cablearPasos installs inside it, and cargar runs
// last, once every handler is in place.
Form2::Form2() {
    // Both file filters are passed: the Spanish one for .RPC files and the English one for .CEC
    // files.
    prepararVentana({.nombre = QStringLiteral("Form2"), .caption = QStringLiteral("  Emisor Común Realimentado por Corriente"),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form2::kRasgos,
                     .filtro = {"Emisor Común Realimentado por Corriente (*.RPC)|*.RPC",
                                "Common Emitter Feedback Current (*.CEC)|*.CEC"},
                     .letraChica = false});
    ponerVentanaTemas(true);
    construir();
    describirArchivo();
    describirMarcas();
    describirTemas();
    describirPasos();
    cablearVentana();
    cargar();
}

Form2::~Form2() = default;

void Form2::construir() {
    // ---- left column: frames, titles and rows ----
    construirColumnaDatos(::form2::tabla(), QStringLiteral("Parametros del transistor"),
                          QStringLiteral(" Parametros del circuito"));

    // ---- top row ----
    STA70 = nuevoRotulo(this, QStringLiteral("STA70"), QStringLiteral("   Mueva el Mouse y encontrara ayuda..."),
                        kGlobosLeft, 60, 5280, 840);
    {
        // Colours the instruction line dark blue (0, 0, 160) by changing its palette, which leaves
        // its font and frame as they are.
        QPalette p = STA70->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 160));
        STA70->setPalette(p);
    }
    Label22 = nuevoRotulo(this, QStringLiteral("Label22"), QStringLiteral("Botones"), 10680, 180, 1140, 300);
    // The variant caption sits at the first button place, 540 twips down, under the row of variant
    // buttons; it starts hidden, and moving the mouse over Label10 hides it again.
    Boost = nuevoRotulo(this, QStringLiteral("Boost"), QString(), kLugar1, 540, 2880, 300);
    Boost->hide();

    // ---- bottom: the explanation panel ----
    // Tall enough that the longest explanation fits beside or below the
    // gallery standing over the panel.
    SSPanel1 = nuevoRotulo(this, QStringLiteral("SSPanel1"), QString(), 60, 6600, 9315, 1980);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    SSPanel1->setMargin(4);
    // Hands the panel and the instruction line to the base window, which writes explanations and
    // hints into them.
    ponerPanel(SSPanel1);
    ponerIndicaciones(STA70);

    // The schematic is built before the balloons because construirGlobos places some balloons from
    // the grid rectangles of the schematic's labels.
    construirEsquema();
    construirGlobos();
    construirBotones();
    construirIconos();

    // Every control the table names takes its start state from its row
    // (the chain starts at the first boxes; each step enables the next).
    ponerTablaControles(::form2::tabla());
}

void Form2::construirEsquema() {
    // The plain drawing uses the default Estado (no bypass capacitor, no bootstrapping); every
    // overlay below is placed on the same kColocacion grid.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), form2::dibujo(), form2::kColocacion);

    // The boxes and labels on the schematic, named and filled as their rows
    // of the control table say (their start states are set from it too).
    namespace s = form2::sitio;
    // The labels and boxes come from the control table, each paired with its free rectangle in
    // sitio; the second call below places the rest after Label10.
    colocarEnEsquema(::form2::tabla(), form2::kColocacion,
                     {{C::Text16, s::Text16}, {C::Text19, s::Text19}, {C::Text17, s::Text17}, {C::Text18, s::Text18},
                      {C::Text15, s::Text15}, {C::Text21, s::Text21}, {C::sta4, s::sta4}, {C::sta2, s::sta2},
                      {C::sta3, s::sta3}, {C::sta1, s::sta1}, {C::statu30, s::statu30}, {C::statu24, s::statu24},
                      {C::Label20, s::Label20}, {C::ER, s::ER}, {C::Label24, s::Label24}, {C::statu25, s::statu25},
                      {C::statu17, s::statu17}, {C::statu33, s::statu33}, {C::statu35, s::statu35},
                      {C::statu18, s::statu18}});
    // The geometry 0, 0, 100, 100 is only a placeholder: colocarEn moves the label onto its grid
    // rectangle. Word wrap is off so "Ein" stays on one line in a box only 2.4 units wide.
    Label10 = nuevoRotulo(this, QStringLiteral("Label10"), QStringLiteral("Ein"), 0, 0, 100, 100);
    Label10->setWordWrap(false);
    colocarEn(Label10, form2::kColocacion, s::Label10);
    colocarEnEsquema(::form2::tabla(), form2::kColocacion,
                     {{C::statu32, s::statu32}, {C::statu23, s::statu23}, {C::statu31, s::statu31},
                      {C::statu22, s::statu22}, {C::res, s::res}, {C::VRes, s::VRes}, {C::Text20, s::Text20},
                      {C::Label19, s::Label19}, {C::statu71, s::statu71}, {C::statu72, s::statu72},
                      {C::statu61, s::statu61}, {C::statu62, s::statu62}});
    // Result balloons on the schematic.
    statu19 = nuevoGlobo(this, QStringLiteral("statu19"), QString(), 0, 0, 100, 100);
    colocarEn(statu19, form2::kColocacion, s::statu19);
    statu21 = nuevoGlobo(this, QStringLiteral("statu21"), QStringLiteral("Es"), 0, 0, 100, 100);
    colocarEn(statu21, form2::kColocacion, s::statu21);
    statu19->hide();
    statu21->hide();

    // The emitter bypass capacitor, drawn over the schematic beside Res.
    image2 = new Imagen(this, QStringLiteral("image2"), [](QPainter& p, const QRectF& r) {
        // The drawing takes the size and top-left corner of sitio::image2, the same rectangle the
        // widget is placed on, so the capacitor drawn in sheet coordinates lands over the emitter
        // node of the plain schematic beneath.
        esquema::pintar(p, esquema::Dibujo{s::image2.size(), form2::capacitorDesacople, s::image2.topLeft()}, r);
    });
    colocarEn(image2, form2::kColocacion, s::image2);
    image2->hide();

    // The bootstrapped stage: the whole schematic again with the divider in
    // halves and the two capacitors, laid exactly over the plain one while
    // bootstrapping is on (the boxes and labels stay above it). Picture5 and
    // Line20, shown and hidden with it, belong to that one drawing and paint
    // nothing of their own.
    {
        // Estado{false, true} means no bypass capacitor and bootstrapping on: the divider is drawn
        // in halves with Cbp1 and Cbp2.
        auto* b = new esquema::Esquema(form2::dibujo(form2::Estado{false, true}), this);
        b->setObjectName(QStringLiteral("Picture3"));
        // Gives the overlay the window's background colour.
        b->setFondo(palette().color(QPalette::Window));
        // Mouse events pass through the overlay to the widgets under it.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        plat::moverTw(b, form2::kColocacion.rectangulo());
        b->hide();
        // These two calls leave the overlay directly above Image1. The first call puts it just
        // under Image1, and therefore under every box created after Image1; the second then moves
        // Image1 under it, so the boxes and labels still stay on top.
        b->stackUnder(Image1);
        Image1->stackUnder(b);
        Picture3 = b;
    }
    // A child of Picture3 with zero size, so it is shown and hidden with the overlay and draws
    // nothing.
    Picture5 = new QWidget(Picture3);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture5->setGeometry(0, 0, 0, 0);
    Picture5->hide();
    // Zero-sized as well; Picture2_Click shows it, and it is hidden again on failure and by
    // Picture7_Click.
    Line[20] = new QWidget(this);
    Line[20]->setObjectName(QStringLiteral("Line20"));
    Line[20]->setAttribute(Qt::WA_TransparentForMouseEvents);
    Line[20]->setGeometry(0, 0, 0, 0);
    Line[20]->hide();
}

void Form2::construirGlobos() {
    // The data-column balloons are created first, so status[1] exists before its start text is
    // set.
    construirGlobosColumnaDatos(kGlobosLeft, kGlobosWidth);
    status[1]->setText(QStringLiteral(" Para comenzar: \n CLICK aqui..."));
    // The explanation balloons of the schematic labels.
    namespace s = form2::sitio;
    const esquema::Colocacion& k = form2::kColocacion;
    // The right-middle point of R'e's label, at grid (51.2, 24.3): 37.4 + 13.8 across and 23.4 +
    // 0.9 down. sta5 sits 600 twips right of it and 300 twips above, and Line19 joins the label to
    // the balloon's left edge.
    const QPoint re = k.enTwips(QPointF(s::statu17.right(), s::statu17.center().y()));
    sta5 = nuevoGlobo(this, QStringLiteral("sta5"), QString(), re.x() + 600, re.y() - 300, 2400, 1900);
    Line[19] = nuevaLinea(this, QStringLiteral("Line19"), re.x(), re.y(), re.x() + 600, re.y());
    // The left-middle point of Rlac's label, at grid (41.6, 36.0). The balloon starts 3000 twips
    // left of it and is 2700 wide, so its right edge falls 300 twips left of the point and 450
    // below, exactly where Line17 ends.
    const QPoint rl = k.enTwips(QPointF(s::statu18.left(), s::statu18.center().y()));
    statu36 = nuevoGlobo(this, QStringLiteral("statu36"), QString(), rl.x() - 3000, rl.y() + 450, 2700, 1000);
    Line[17] = nuevaLinea(this, QStringLiteral("Line17"), rl.x(), rl.y(), rl.x() - 300, rl.y() + 450);
    // The bottom-left corner of Rint's label, at grid (0.3, 28.0); Label21 opens 60 twips under
    // it.
    const QPoint ri = k.enTwips(s::statu23.bottomLeft());
    Label21 = nuevoGlobo(this, QStringLiteral("Label21"), QString(), ri.x(), ri.y() + 60, 1800, 1300);
    // The order in which the bare window hides them.
    ponerOrdenGlobos({1, 3, 2, 5, 4});
}

void Form2::construirBotones() {
    // Each button is 375 twips square on the top row at kBotonTop; only its left edge differs.
    auto boton = [this](const char* nombre, bool presionado, Pintor pintor, int left) {
        auto* b = new BotonImagen(this, QString::fromLatin1(nombre), presionado, std::move(pintor));
        plat::moverTw(b, left, kBotonTop, kBoton, kBoton);
        return b;
    };
    // Buttons come in pressed and unpressed pairs sharing one place (bootstrap at place 1, bypass
    // at place 2, emitter bias at place 3), and the handlers swap which one of each pair shows.
    // Picture4 stands alone at place 4.
    Picture2 = boton("Picture2", false, pictogramas::bootstrap, kLugar1);
    Picture7 = boton("Picture7", true, pictogramas::bootstrap, kLugar1);
    Picture6 = boton("Picture6", false, pictogramas::desacoplado, kLugar2);
    Picture1 = boton("Picture1", true, pictogramas::desacoplado, kLugar2);
    Picture10 = boton("Picture10", true, pictogramas::polarizadoEmisor, kLugar3);
    Picture11 = boton("Picture11", false, pictogramas::polarizadoEmisor, kLugar3);
    Picture4 = boton("Picture4", false, pictogramas::parcial, kLugar4);
    // At the start both bootstrap buttons are hidden and only the unpressed bypass button
    // (Picture6) shows.
    Picture2->hide();
    Picture7->hide();
    Picture1->hide();
    // Picture10 stays visible behind Picture11: the steps read its visibility.
    Picture11->raise();
}

void Form2::construirIconos() {
    // The icons sit 720 twips apart down the right column (a 600-twip icon plus a 120 gap). Image4
    // and Image5 share one spot, as do Image34 and Image35, and only one of each pair is visible.
    Image4 = icono("Image4", pictogramas::clonarAlterno, kIconoLeft, 1020, kIcono);
    Image5 = icono("Image5", pictogramas::clonar, kIconoLeft, 1020, kIcono);
    SSCommand3 = icono("SSCommand3", pictogramas::informe, kIconoLeft, 1740, kIcono);
    SSCommand1 = icono("SSCommand1", pictogramas::guia, kIconoLeft, 2460, kIcono);
    Image3 = icono("Image3", pictogramas::calculadora, kIconoLeft, 3180, kIcono);
    Image34 = icono("Image34", pictogramas::ayuda, kIconoLeft, 3900, kIcono);
    Image35 = icono("Image35", pictogramas::ayuda, kIconoLeft, 3900, kIcono);
    Image4->hide();
    Image34->hide();
}

// ---------------------------------------------------------------- document

void Form2::describirArchivo() {
    // Maps each file line's id back to its widget by casting the id to form2::Control.
    ponerArchivo(::form2::lineasArchivo(), [this](int id) { return control(static_cast<C>(id)); });
}

void Form2::alAbrir() {
    // Opening a file counts as starting, so the "click here" balloon stays hidden.
    empezar();
    // An empty bypass-capacitor value (Text20) marks a plain common-emitter file, so the capacitor
    // and the -Es box are hidden; any value marks an emitter-polarised file, and the capacitor is
    // shown.
    if (Text20->text().isEmpty()) {
        SSPanel1->setText(tr2("Circuito de Archivo : Emisor Común", "Archive Circuit : Common Emitter"));
        ::form2::ver(v_, superficie(), C::image2, false);
        ::form2::ver(v_, superficie(), C::Text21, false);
    } else {
        SSPanel1->setText(tr2("Circuito de Archivo : Polarizado por Emisor ", "Archive Circuit : Emmiter polarized"));
        ::form2::ver(v_, superficie(), C::image2, true);
    }
}

void Form2::restaurarValores() { ::form2::restaurar(v_, superficie()); }

// ---------------------------------------------------------------- variants

bool Form2::EsPolarizadoPorEmisor() const { return v_.variante.polarizadoEmisor(); }
// Reads the variant's gananciaContraRe flag.
bool Form2::EsEmisorDesacoplado() const { return v_.variante.gananciaContraRe(); }
const ::form2::Variante& Form2::variante() const { return v_.variante; }
bool Form2::PolarizacionOfrecida() const { return v_.variante.picture11; }
bool Form2::HayCapacitorDesacople() const { return v_.variante.capacitor; }
bool Form2::HayFuenteNegativa() const { return v_.variante.fuenteNegativa; }

// Stores the variant before updating the widgets, so the getters above and later steps see the new
// one.
void Form2::ponerVariante(const ::form2::Variante& v) {
    v_.variante = v;
    ::form2::mostrarVariante(v, superficie());
}

// ---------------------------------------------------------------- steps

void Form2::describirPasos() {
    // Every box of the chain plays its events through the step runners
    // (pasos.h); the variant buttons' clicks too (cablearVentana).
    namespace f = ::form2;
    // Wires each box of the chain, and the variant clicks, to the step functions in ::form2, all
    // sharing v_.
    cablearPasos(v_, Pasos<f::Valores>{f::entrar, f::aceptar, f::escapar, f::salir, f::clic, f::pasarRaton, f::tieneEsc});

    // A leave step that disables the box the student is moving to keeps
    // the focus in the box being left (the chain has locked the other one).
    for (QLineEdit* c : findChildren<QLineEdit*>()) {
        // Boxes without a leave step are left as they are.
        auto& m = ev.on(c);
        auto salir = m.LostFocus;
        if (!salir) continue;
        m.LostFocus = [this, c, salir] {
            // The target and whether it could take focus are read before the leave step runs,
            // because the step may disable it. For example, if leaving Text1 toward Text3 disables
            // Text3, Text3 had been usable, so the focus goes back to Text1. No target, the same
            // box, or a target that was already unusable leaves the focus alone.
            QWidget* destino = ev.ActiveControl();
            const bool podia = destino && plat::Enabled(destino) && plat::Visible(destino);
            salir();
            if (!destino || destino == c || !podia) return;
            if (qobject_cast<QLineEdit*>(destino) && !(plat::Enabled(destino) && plat::Visible(destino)))
                ev.SetFocus(c);
        };
    }
    // Wrapped after the loop, so leaving Text1 first calls empezar and then the loop's wrapper
    // with Text1's own step inside it.
    auto& primera = ev.on(Text1);
    primera.LostFocus = [this, salir = primera.LostFocus] {
        empezar();
        if (salir) salir();
    };
}

void Form2::empezar() {
    // Lets alActivar know not to bring the start balloon back.
    empezado_ = true;
    status[1]->hide();
    Line[1]->hide();
}

// ---------------------------------------------------------------- field markers and topics

void Form2::describirMarcas() {
    // Tags shared by two boxes: Text2 and Text3 both take "2", and Text9 and Text15 both take "0".
    ponerTag(Text1, QStringLiteral("1"));
    ponerTag(Text2, QStringLiteral("2"));
    ponerTag(Text3, QStringLiteral("2"));
    ponerTag(Text4, QStringLiteral("3"));
    ponerTag(Text8, QStringLiteral("4"));
    ponerTag(Text9, QStringLiteral("0"));
    ponerTag(Text15, QStringLiteral("0"));
    std::vector<QWidget*> limpiar;
    for (C c : ::form2::tabla().marcasALimpiar()) limpiar.push_back(control(c));
    ponerMarcasALimpiar(std::move(limpiar));

    const QString uno = QStringLiteral("1"), cero = QStringLiteral("0"), dos = QStringLiteral("2");
    // Sets the marker change for each of the box's three events: click, enter and leave.
    auto marcar = [](PasoCaja& p, const CambioMarcas& click, const CambioMarcas& entrar, const CambioMarcas& salir) {
        p.marcasClick = click;
        p.marcasEntrar = entrar;
        p.marcasSalir = salir;
    };
    // The right button: the field help, with the window its topic names after it.
    auto derecho = [](PasoCaja& p, bool marca, const char* antes = "") {
        p.derechoMarca = marca;
        p.derechoAyuda = true;
        p.derechoAntes = QString::fromLatin1(antes);
        const auto c = ::form2::tabla().porNombre(p.caja->objectName());
        const disenos::Tema* t = c ? ::form2::tabla().tema(*c) : nullptr;
        p.derechoDespues = t && t->despues ? QString::fromLatin1(t->despues) : QString();
    };
    const CambioMarcas nada;
    // Sets the box's own marker to v and lists the boxes whose markers are cleared at the same
    // time.
    auto propia = [](const QString& v, std::vector<QWidget*> l = {}) {
        CambioMarcas m;
        m.propia = v;
        m.limpiar = std::move(l);
        return m;
    };
    CambioMarcas todasY1;
    todasY1.todas = true;
    todasY1.propia = uno;
    CambioMarcas todas;
    todas.todas = true;

    // The first three boxes mark "0" on a click. On entering, Text1 marks "1", and Text3 and Text4
    // each mark "2" while clearing the box before them.
    marcar(paso(Text1), propia(cero), propia(uno), nada);
    derecho(paso(Text1), true);
    marcar(paso(Text3), propia(cero), propia(dos, {Text1}), nada);
    derecho(paso(Text3), true);
    marcar(paso(Text4), propia(cero), propia(dos, {Text3}), nada);
    derecho(paso(Text4), true);
    // Text8 marks only on a click or on leaving; entering it changes no markers.
    marcar(paso(Text8), propia(uno, {Text15, Text9, Text11, Text12, Text10, Text17}), nada, propia(cero));
    derecho(paso(Text8), true);
    marcar(paso(Text9), propia(uno, {Text15, Text8, Text11, Text12, Text10, Text17}), propia(uno), propia(cero));
    derecho(paso(Text9), false);
    {
        const auto m = propia(uno, {Text15, Text8, Text9, Text11, Text12, Text17, Text13});
        marcar(paso(Text10), m, m, propia(cero));
        derecho(paso(Text10), false);
    }
    marcar(paso(Text11), propia(uno, {Text15, Text8, Text9, Text12, Text10, Text17}), propia(uno, {Text10}),
           propia(cero));
    derecho(paso(Text11), false);
    {
        const auto m = propia(uno, {Text15, Text8, Text9, Text11, Text10, Text17});
        marcar(paso(Text12), m, m, nada);
        derecho(paso(Text12), false);
    }
    {
        const auto m = propia(uno, {Text15, Text8, Text9, Text11, Text12, Text10, Text17});
        marcar(paso(Text13), m, m, nada);
        derecho(paso(Text13), false);
    }
    (void)paso(Text14);  // no markers, no right-button action
    marcar(paso(Text15), propia(uno, {Text8, Text9, Text11, Text10, Text17}), nada, propia(cero));
    derecho(paso(Text15), true);
    marcar(paso(Text16), todasY1, todasY1, nada);
    derecho(paso(Text16), true);
    marcar(paso(Text17), propia(uno, {Text15, Text8, Text9, Text11, Text10}), propia(uno, {Text11}), propia(cero));
    derecho(paso(Text17), true);

    // The transistor's boxes and the two resistors after them: each marks
    // itself and clears the markers of the circuit's boxes and of the boxes
    // of this run before it.
    std::vector<QWidget*> antes{Text15, Text8, Text9, Text11, Text12, Text10, Text17, Text13, Text16};
    const struct {
        QLineEdit* caja;
        bool marca;
        const char* ventana;  // the window the right button opens before the help
    } cadena[] = {{Text2, true, ""},       {Text5, true, ""},         {Text6, true, ""},
                  {Text7, true, ""},       {Text18, false, "Form14"}, {Text19, false, "Form14"}};
    for (const auto& e : cadena) {
        const auto m = propia(uno, antes);
        marcar(paso(e.caja), m, m, nada);
        derecho(paso(e.caja), e.marca, e.ventana);
        antes.push_back(e.caja);
    }
    // Text21 only sets the todas flag, without any marker of its own.
    marcar(paso(Text21), todas, todas, nada);
    derecho(paso(Text21), true);
}

void Form2::describirTemas() {
    // The rows' topics in table order; a box whose topic differs in the
    // emitter-polarised circuit has both, each with its condition.
    const auto& tabla = ::form2::tabla();
    auto tema = [](QWidget* caja, std::function<bool()> cuando, const disenos::Tema& t) {
        return Tema{caja, std::move(cuando), t.clave.es, t.texto.es, t.texto.en, t.clave.en};
    };
    std::vector<Tema> temas;
    // A box with an emitter-polarised topic gets two entries whose conditions are exact opposites,
    // so exactly one applies at any moment. rige reads the current variant each time it is called,
    // not when it is built.
    for (C c : tabla.conTema()) {
        QWidget* caja = control(c);
        const disenos::Tema* polarizado = ::form2::temaPolarizado(c);
        if (!polarizado) {
            temas.push_back(tema(caja, {}, *tabla.tema(c)));
            continue;
        }
        auto rige = [this, c] { return ::form2::rigeTemaPolarizado(c, HayCapacitorDesacople(), HayFuenteNegativa()); };
        temas.push_back(tema(caja, rige, *polarizado));
        temas.push_back(tema(caja, [rige] { return !rige(); }, *tabla.tema(c)));
    }
    ponerTemas(std::move(temas));
}

// ---------------------------------------------------------------- life cycle

void Form2::Form_Load() {
    // Hides the start balloon and the R'e and Rlac labels, then sets the start text in the current
    // language; alActivar shows that balloon again while nothing has been started.
    status[1]->hide();
    statu17->hide();
    statu18->hide();
    ponerTitulos();
    status[1]->setText(plat::IdiomaIngles ? QStringLiteral(" Beginning with CLICK here....")
                                          : QStringLiteral(" Para comenzar: \n CLICK aqui..."));
}

void Form2::alActivar() {
    // The start balloon and its line come back on each activation until the student starts.
    if (!empezado_) {
        status[1]->show();
        Line[1]->show();
    }
    ponerTitulos();
    if (plat::IdiomaIngles) {
        Label22->setText(QStringLiteral("Bottons"));
        status[1]->setText(QStringLiteral(" Beginning with CLICK here...."));
    } else {
        Label22->setText(QStringLiteral("Botones"));
        status[1]->setText(QStringLiteral(" Para comenzar: \n CLICK aqui...\nDerecho del Mouse da Ayuda"));
    }
    // Resizes the balloon to fit the text just set, which differs in length between the two
    // languages.
    ajustarGlobo(status[1]);
}

// ---------------------------------------------------------------- handlers

void Form2::cablearVentana() {
    // Sets up the handlers all designers share, with this window's texts for opening a new circuit
    // and for cloning.
    cablearComunes({"Abrir un nuevo circuito...", "Clon Circuit"}, {});
    ev.on(Label10).MouseMove = [this](int, int, double, double) { Label10_MouseMove(); };

    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };

    ev.on(Picture6).Click = [this] { Picture6_Click(); };
    ev.on(Picture6).LostFocus = [this] { Picture6_LostFocus(); };
    ev.on(Picture1).Click = [this] { Picture1_Click(); };
    ev.on(Picture1).LostFocus = [this] { Picture1_LostFocus(); };
    ev.on(Picture11).Click = [this] { Picture11_Click(); };
    ev.on(Picture10).Click = [this] { Picture10_Click(); };
    ev.on(Picture2).Click = [this] { Picture2_Click(); };
    // Besides the shared hover handling, hovering the bootstrap button shows its caption and hides
    // balloons 5 to 9.
    ev.on(Picture2).MouseMove = [this](int, int, double, double) {
        ratonSobre(Picture2);
        rotuloVariante(::form2::textos::variante::kBoostBoots);
        for (int n = 5; n <= 9; ++n) status[n]->hide();
    };
    ev.on(Picture2).KeyPress = [this](int&) { status[13]->hide(); };
    ev.on(Picture7).Click = [this] { Picture7_Click(); };
    ev.on(Picture4).Click = [this] { Picture4_Click(); };
    // Names the variant buttons for keyboard handling; Picture7 is passed, not Picture2.
    nombrarTeclasVariante(Picture11, Picture10, Picture7, Picture4);
}

void Form2::Label10_MouseMove() { Boost->hide(); }

void Form2::Image3_Click() { mostrarCalculadora(Image3); }

void Form2::Image35_Click() { mostrarAyudaGeneral(); }

namespace {
const char* const kTituloEs = "  Emisor Común Realimentado por Corriente";
const char* const kTituloEn = "  Common Emitter, Feedback for Current";
} // namespace

void Form2::Image5_Click() {
    // A hidden icon ignores the click. The icon swaps with Image4, and the new copy of this window
    // gets the same swap.
    if (!plat::Visible(Image5)) return;
    Image4->show();
    Image5->hide();
    QWidget* nueva = abrirDisenador(QStringLiteral("Form2"), QString::fromUtf8(kTituloEs), QString::fromUtf8(kTituloEn));
    if (auto* f = qobject_cast<Form2*>(nueva)) {
        f->Image4->show();
        f->Image5->hide();
    }
}

void Form2::Image4_Click() {
    // Swaps back to Image5 and opens another copy, leaving the new window's icons as they start.
    if (!plat::Visible(Image4)) return;
    Image5->show();
    Image4->hide();
    abrirDisenador(QStringLiteral("Form2"), QString::fromUtf8(kTituloEs), QString::fromUtf8(kTituloEn));
}

// Opens the separate "desaco" designer instead of changing this window.
void Form2::Picture6_Click() {
    abrirDisenador(QStringLiteral("desaco"), QStringLiteral("  Emisor Común Realimentado por Corriente, Desacoplado"),
                   QStringLiteral("  Common Emitter, Feedback for Current, Bypass"));
}

void Form2::Picture6_LostFocus() {
    Text1->setEnabled(true);
    // Already on its way there: asking again would run its focus twice.
    if (ev.ActiveControl() != Text1) ev.SetFocus(Text1);
}

void Form2::Picture4_Click() {
    abrirDisenador(QStringLiteral("ParcDesac"),
                   QStringLiteral("  Emisor Común Realimentado por Corriente, Parcialmente Desacoplado"),
                   QStringLiteral("  Common Emitter, Feedback for Current, Parcial Bypass"));
}

void Form2::Picture11_Click() {
    // Shows the emitter-bias caption before the step runs the click.
    rotuloVariante(::form2::textos::variante::kBoostEmisor);
    ::form2::clic(C::Picture11, v_, superficie());
}

void Form2::Picture10_Click() { ::form2::clic(C::Picture10, v_, superficie()); }

void Form2::Picture1_Click() { ::form2::clic(C::Picture1, v_, superficie()); }

void Form2::Picture1_LostFocus() {
    ::form2::ver(v_, superficie(), C::image2, false);
    Text1->setEnabled(true);
    if (ev.ActiveControl() != Text1) ev.SetFocus(Text1);
}

void Form2::Picture2_Click() {
    rotuloVariante(::form2::textos::variante::kBoostBootstrapping);
    // Line20 is shown before the check and hidden again if the check fails.
    Line[20]->show();
    // The capacitor whose reactance at fo is a tenth of half of Rb1.
    const double fo = plat::Val(Text12->text());
    // TextoCbp2 returns no text unless fo and Rb1 are both above zero. Focus then goes to the box
    // at fault: with fo = 0 it goes to Text12; with fo > 0, Rb1 must be the bad one, so it goes to
    // Text19.
    const auto texto = ::form2::TextoCbp2(fo, plat::Val(Text19->text()));
    if (!texto) {
        plat::MsgBox(tr2("Para calcular los capacitores de bootstrapping, fo y Rb1 deben ser mayores que cero.",
                         "To work out the bootstrapping capacitors, fo and Rb1 must be greater than zero."),
                     plat::vbOKOnly, tr2("Error de datos", "Error of data"));
        Line[20]->hide();
        enfocarParaCorregir(fo > 0 ? Text19 : Text12);
        return;
    }
    statu72->setText(*texto);
    ::form2::ver(v_, superficie(), C::image2, false);
    ::form2::ver(v_, superficie(), C::Picture7, true);
    ::form2::ver(v_, superficie(), C::Picture2, false);
    for (QWidget* w : {static_cast<QWidget*>(statu61), Picture3, Picture5, static_cast<QWidget*>(statu62),
                       static_cast<QWidget*>(statu72), static_cast<QWidget*>(statu71)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(sta1), static_cast<QWidget*>(statu32), static_cast<QWidget*>(statu31)})
        w->hide();
    for (int n = 5; n <= 9; ++n) status[n]->hide();
    // Opens the bootstrapping topic beside the button.
    anfitrion().temaBootstrap(junto(Picture2));
}

void Form2::Picture7_Click() {
    // Undoes Picture2_Click: swaps the buttons back, hides the overlay and its labels, restores
    // the Cin and Zin labels, and closes the open topics.
    rotuloVariante(::form2::textos::variante::kBoostBootstrapping);
    ::form2::ver(v_, superficie(), C::Picture2, true);
    ::form2::ver(v_, superficie(), C::Picture7, false);
    for (QWidget* w : {static_cast<QWidget*>(statu61), Picture3, Line[20], Picture5, static_cast<QWidget*>(statu62),
                       static_cast<QWidget*>(statu72), static_cast<QWidget*>(statu71)})
        w->hide();
    statu32->show();
    statu31->show();
    anfitrion().cerrarTemas();
}

void Form2::SSCommand1_Click() {
    // The English guide is a single file. In Spanish, the guide depends on whether the bypass
    // capacitor is present.
    if (plat::IdiomaIngles) abrirGuia(QStringLiteral("Feedback Current.Lab"), QStringLiteral("frmEdito3"));
    else
        abrirGuia(HayCapacitorDesacople() ? QStringLiteral("polemisor.Lab") : QStringLiteral("guia1.Lab"),
                  QStringLiteral("frmEdito1"));
}

void Form2::SSCommand3_Click() { abrirInforme(true); }

void Form2::Informe() {
    ::form2::DatosInforme d;
    // Fills the report data from the boxes, then adds the variant flags, the date and time, and
    // the collector current v_.Ic from the steps.
    leerDatos(d);
    d.image2 = HayCapacitorDesacople();
    d.text21Visible = HayFuenteNegativa();
    d.fecha = ::form2::FechaActual();
    d.hora = ::form2::HoraActual();
    d.corrienteObtenida = v_.Ic;
    ponerInforme(::form2::Informe(d));
}

// The R'e formula is hidden while bootstrapping is on.
bool Form2::formulaReOculta() const { return v_.variante.bootstrap; }

} // namespace disenos
