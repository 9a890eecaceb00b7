/*
 * Builds and wires the compound differential-pair designer window. construir lays the two
 * schematic pictures, boxes, labels, current markers, folding panels, help boxes and icons on the
 * esquema13 grid; describirPasos hooks each box to the ::form13 step functions and hover hints;
 * cablearVentana attaches the click and mouse-move handlers. The nested Vista gives the step
 * functions access to the controls and sends each text change either to colocarPanel (the three
 * folding panels) or to a grow-to-text resize. The panels' heights (alturas_) and fixed tops
 * (topes_) are shared by construir, plegar and colocarPanel. The constructor must call construir
 * before the wiring steps, because those steps read the controls it creates.
 */
#include "designers/form13/form13.h"

#include "designers/form12/form12.h"
#include "designers/form13/esquema_form13.h"
#include "designers/form13/informe.h"
#include "designers/form13/textos.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <algorithm>

namespace disenos {

namespace {
// A namespace-scope object built during static initialisation that ties the name "Form13" to this
// class.
const shell::Registro<Form13> registro("Form13");

using C = ::form13::Control;
namespace e13 = esquema13;

// The help boxes.
constexpr int kAyudaTop = 50, kAyudaAncho = 3735, kAyudaAlto = 6400, kAyudaMargen = 100;
// The folding panels: (open height, first height) in twips; folded is 200.
constexpr int kPlegado = 200;

// Sets both the Base role (painted by text boxes) and the Window role (painted by auto-filled
// labels), so one call colours either kind of widget. palette() returns a copy, so the copy is
// changed and then set back.
void fondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form13::Vista : public disenos::Vista<::form13::Superficie> {
public:
    // The window owns this view through vista_, so the raw back-pointer ventana_ stays valid for
    // the view's whole life.
    Vista(plat::ModeloEventos& ev, Form13* ventana) : disenos::Vista<::form13::Superficie>(ev), ventana_(ventana) {
        focoAVentana(ventana);
    }

    // Reads the shell-wide value that alActivar overwrites with this window's activation
    // temperature each time the window is activated.
    double temperaturaAmbiente() const override { return shell::TemperaturaAmbiente.toDouble(); }
    // A control that was never created counts as not visible. isHidden reflects only the widget's
    // own hidden state, so a box reads as visible even before the window itself is shown.
    bool esVisible(C c) const override {
        const QWidget* w = control(c);
        return w && !w->isHidden();
    }
    // A schematic label grows to the text a step gives it; the panels keep
    // their size and wrap.
    void ponerTexto(C c, const QString& t) override {
        disenos::Vista<::form13::Superficie>::ponerTexto(c, t);
        switch (c) {
        // The panels keep their width. colocarPanel recomputes their height from alturas_ and may
        // grow them to fit the new text.
        case C::Label26: case C::Label27: case C::Label29: ventana_->colocarPanel(static_cast<QLabel*>(control(c)));
            break;
        // These three keep their fixed rectangles: the instruction line and the explanation wrap,
        // and the tooltip has its own site.
        case C::Label25: case C::Label6: case C::Label34: break;
        default: crecerATexto(control(c));
        }
    }

private:
    // Used only to reach colocarPanel when a step changes a panel's text.
    Form13* ventana_;
};

// ---------------------------------------------------------------- the window

Form13::Form13() : vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form13"), .caption = ::form13::rotulos::TituloVentana.espanol(),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form13::kRasgos,
                     .filtro = ::form13::rotulos::Filtro, .titulo = ::form13::rotulos::TituloVentana,
                     .guia = ::form13::rotulos::ArchivoGuia, .crecerAlAbrir = true});
    construir();
    ponerArchivo(::form13::tabla().lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form13::~Form13() = default;

QWidget* Form13::control(C c) const { return vista_->control(c); }

void Form13::construir() {
    // The two drawings under everything, the mirror view lowest.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), e13::dibujoCompleto(), e13::kLugar);
    image2 = nuevoEsquema(this, QStringLiteral("image2"), e13::dibujoEspejo(), e13::kLugar);

    const auto& tabla = ::form13::tabla();
    auto colocar = [](QWidget* w, const QRectF& r) { colocarEn(w, e13::kColocacion, r); };
    namespace s = e13::sitio;
    // Writes the new box into the member passed by reference, so each Text member is set by the
    // time construir returns.
    auto caja = [&](QLineEdit*& c, C control, const QRectF& r) { c = cajaEn(this, tabla, control, e13::kColocacion, r); };
    // Text1 to Text5 and Text8 to Text10 share one place.
    caja(Text1, C::Text1, s::Text1);
    caja(Text2, C::Text2, s::Text1);
    caja(Text3, C::Text3, s::Text1);
    caja(Text4, C::Text4, s::Text1);
    caja(Text5, C::Text5, s::Text1);
    caja(Text8, C::Text8, s::Text1);
    caja(Text9, C::Text9, s::Text1);
    caja(Text10, C::Text10, s::Text1);
    caja(Text6, C::Text6, s::Text6);
    caja(Text7, C::Text7, s::Text7);
    caja(Text11, C::Text11, s::Text11);
    // Text8 takes no typing; the hand cursor presents it as something to click.
    Text8->setReadOnly(true);
    Text8->setCursor(Qt::PointingHandCursor);

    auto forma = [&](QWidget*& w, const char* nombre, const QRectF& r) {
        // The 0,0,100,100 geometry given here is replaced at once by colocar, which puts the shape
        // on its grid site.
        w = nuevaForma(this, QString::fromLatin1(nombre), Forma{true, QColor(192, 0, 0), 1, QColor(255, 255, 192)}, 0,
                       0, 100, 100);
        colocar(w, r);
    };
    forma(Shape1, "Shape1", s::Shape1);
    forma(Shape2, "Shape2", s::Shape2);
    forma(Shape3, "Shape3", s::Shape3);

    // ajustar defaults to false: only the instruction line, the three panels and the explanation
    // label turn on word wrap.
    auto rotulo = [&](QLabel*& l, C control, const QRectF& r, bool ajustar = false) {
        l = rotuloEn(this, tabla, control, e13::kColocacion, r);
        l->setWordWrap(ajustar);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    rotulo(Label1, C::Label1, s::Label1);
    rotulo(Label2, C::Label2, s::Label2);
    rotulo(Label3, C::Label3, s::Label3);
    rotulo(Label4, C::Label4, s::Label4);
    rotulo(Label5, C::Label5, s::Label5);
    rotulo(Label7, C::Label7, s::Label7);
    rotulo(Label8, C::Label8, s::Label8);
    rotulo(Label9, C::Label9, s::Label9);
    rotulo(Label10, C::Label10, s::Label10);
    rotulo(Label11, C::Label11, s::Label11);
    rotulo(Label12, C::Label12, s::Label12);
    rotulo(Label13, C::Label13, s::Label13);
    rotulo(Label14, C::Label14, s::Label14);
    rotulo(Label15, C::Label15, s::Label15);
    rotulo(Label16, C::Label16, s::Label16);
    rotulo(Label17, C::Label17, s::Label17);
    rotulo(Label18, C::Label18, s::Label18);
    rotulo(Label19, C::Label19, s::Label19);
    rotulo(Label20, C::Label20, s::Label20);
    rotulo(Label21, C::Label21, s::Label21);
    rotulo(Label22, C::Label22, s::Label22);
    rotulo(Label23, C::Label23, s::Label23);
    rotulo(Label24, C::Label24, s::Label24);
    rotulo(Label30, C::Label30, s::Label30);
    rotulo(Label31, C::Label31, s::Label31);
    rotulo(Label32, C::Label32, s::Label32);
    rotulo(Label33, C::Label33, s::Label33);
    rotulo(Label35, C::Label35, s::Label35);
    // The number labels inside the three current markers are centred on their circles and take
    // mouse events, which cablearVentana uses to show each pair's current.
    for (QLabel* l : {Label4, Label31, Label33}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    // The instruction line, the folding panels and the explanation wrap.
    rotulo(Label25, C::Label25, s::Label25, true);
    // The instruction text is shown literally, never read as rich text.
    Label25->setTextFormat(Qt::PlainText);
    ponerIndicaciones(Label25);
    rotulo(Label26, C::Label26, s::Label26, true);
    rotulo(Label27, C::Label27, s::Label27, true);
    rotulo(Label29, C::Label29, s::Label29, true);
    rotulo(Label6, C::Label6, s::Label6, true);
    rotulo(Label28, C::Label28, s::Label28);
    Label28->setText(QString());
    // Label28 carries no text; it is drawn only as the sunken vertical bar beside the icons.
    Label28->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    for (QLabel* p : {Label26, Label27, Label29}) {
        QFont chica = p->font();
        chica.setPointSizeF(7);
        p->setFont(chica);
        p->setFrameStyle(QFrame::Box | QFrame::Plain);
        p->setAutoFillBackground(true);
        p->setCursor(Qt::PointingHandCursor);
    }
    // These starting heights in twips are the first-open sizes. plegar moves each panel onto its
    // own open/folded cycle.
    alturas_ = {{Label26, 1845}, {Label27, 1335}, {Label29, 1935}};
    for (auto& [panel, alto] : alturas_) {
        // Each panel's top is recorded once, in twips, from the place rotuloEn gave it.
        // colocarPanel always puts the panel back at this top, so a panel only ever grows or
        // shrinks downward.
        topes_[panel] = plat::tw(panel->y());
        colocarPanel(panel);
    }
    colorTexto(Label6, QColor(255, 0, 0));
    colorTexto(Label17, QColor(255, 0, 0));
    colorTexto(Label18, QColor(255, 0, 0));
    QFont subrayada = Label18->font();
    subrayada.setUnderline(true);
    Label18->setFont(subrayada);
    Label18->setCursor(Qt::PointingHandCursor);
    Label25->setCursor(Qt::PointingHandCursor);
    // The current tooltip, light yellow, at a fixed place clear of the drawing.
    Label34 = nuevoRotulo(this, QStringLiteral("Label34"), QStringLiteral("Label34"), 0, 0, 0, 0);
    colocar(Label34, s::Label34);
    Label34->setAutoFillBackground(true);
    // The light-yellow colour shows because auto-fill paints the Window role that fondo sets.
    fondo(Label34, QColor(255, 255, 192));
    Label34->setFrameStyle(QFrame::Box | QFrame::Plain);

    SSCommand1 = new QPushButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    colocar(SSCommand1, s::SSCommand1);

    auto ayuda = [this](const char* nombre, const QString& texto) {
        // Both help boxes start at x 0 with the same size. Image35_Click and Image34_Click show
        // and hide them together.
        QPlainTextEdit* t = nuevaCajaAyuda(this, QString::fromLatin1(nombre), texto, 0, kAyudaTop, kAyudaAncho,
                                           kAyudaAlto);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return t;
    };
    Text13 = ayuda("Text13", ::form13::rotulos::AyudaCaja.espanol());
    Text12 = ayuda("Text12", ::form13::rotulos::AyudaCaja.ingles());

    construirIconos();

    ponerPrimeraCaja(Text1);
    vista_->ponerTabla(this, tabla);
    vista_->alFrenteAlMostrar({C::Text13, C::Text12, C::Label34, C::Label6});
}

void Form13::construirIconos() {
    namespace s = e13::sitio;
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, const QRectF& r) {
        // Icons are placed directly in twips from the grid rectangle. raise keeps them above the
        // drawings created earlier.
        const QRect tw = e13::kColocacion.enTwips(r);
        w = nuevoIcono(this, nombre, std::move(pintor), tw.x(), tw.y(), tw.width(), tw.height());
        w->raise();
    };
    icono(Image3, "Image3", pictogramas::clonar, s::Image3);
    // Image3/Image4 and Image35/Image34 share one site each. Each pair's click handlers pass the
    // two widgets to clonar or to the help-box functions.
    icono(Image4, "Image4", pictogramas::clonarAlterno, s::Image3);
    icono(Image5, "Image5", pictogramas::calculadora, s::Image5);
    icono(Image6, "Image6", pictogramas::guia, s::Image6);
    icono(Image7, "Image7", pictogramas::informe, s::Image7);
    icono(Image35, "Image35", pictogramas::ayuda, s::Image35);
    icono(Image34, "Image34", pictogramas::ayuda, s::Image35);
}

// ---------------------------------------------------------------- steps

void Form13::describirPasos() {
    const auto& tabla = ::form13::tabla();
    // Walks every Control value from 0 through Text11 and static_casts each one's widget to
    // QLineEdit, so any enum value placed before Text11 must be a box.
    for (int i = 0; i <= static_cast<int>(C::Text11); ++i) {
        const C c = static_cast<C>(i);
        namespace f = ::form13;
        cablearCorredores(*vista_, e_, {f::entrar, f::aceptar, f::salir, f::clic}, {c});
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        // The mouse over a box: its hint in the explanation label, or the
        // label hidden.
        if (const std::optional<Texto> t = tabla.sobre(c)) {
            // The optional hint is captured by value and evaluated on each hover, so the text is
            // built when the mouse arrives, not when the handler is wired.
            p.alPasarRaton = [this, t] {
                Label6->setText((*t)());
                Label6->show();
                Label6->raise();
            };
        } else if (c == C::Text7 || c == C::Text10 || c == C::Text11) {
            // These three boxes hide the explanation so a hint from another control does not
            // linger. Other boxes without a hint leave the label as it is.
            p.alPasarRaton = [this] { Label6->hide(); };
        }
        // Only these four boxes name Form14 and only Text1 names Form22; every other box keeps
        // PasoCaja's default.
        if (c == C::Text6 || c == C::Text7 || c == C::Text10 || c == C::Text11)
            p.derechoDespues = QStringLiteral("Form14");
        if (c == C::Text1) p.derechoDespues = QStringLiteral("Form22");
    }
}

void Form13::cablearVentana() {
    ev.on(Image3).Click = [this] { Image3_Click(); };
    ev.on(Image4).Click = [this] { Image4_Click(); };
    ev.on(Image5).Click = [this] { mostrarCalculadora(Image5); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    // Each icon names itself in the explanation label.
    const std::pair<QWidget*, Texto> pistas[] = {
        {Image3, {"Clonar Circuito", "Clon Crcuits"}},
        {Image4, {"Clonar Circuito", "Circuit Clon"}},
        {Image5, {"Calculadora Velmora", "Velmora Calculator"}},
        {Image6, {"Editor de Textos Velmora", "Velmora Text Editor"}},
        {Image7, {"Ïnforme...", "Report..."}},
        {Image35, {"Ayuda, quien necesita..?", "Help, who need you..?"}},
        {Image34, {"Click y adíos...", "Touch and go..."}},
    };
    for (const auto& [icono, pista] : pistas)
        ev.on(icono).MouseMove = [this, pista](int, int, double, double) {
            Label6->show();
            Label6->raise();
            Label6->setText(pista());
        };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand1).MouseMove = [this](int, int, double, double) {
        Label6->show();
        Label6->raise();
        Label6->setText(plat::L(QString::fromUtf8("El circuito espejo representa en forma simplificada el mismo "
                                                  "diagrama circuital..."),
                                QStringLiteral("The circuit mirror represents in simplified form the same circuit "
                                               "diagram ...")));
    };
    // The mouse over the English help box's text takes the explanation away.
    ev.on(Text12->viewport()).MouseMove = [this](int, int, double, double) { Label6->hide(); };
    ev.on(Label18).Click = [this] { Label18_Click(); };
    ev.on(Label25).Click = [this] { Label25_Click(); };
    // Each lambda captures its own panel pointer, so one handler serves all three panels through
    // plegar.
    for (QLabel* p : {Label26, Label27, Label29}) ev.on(p).Click = [this, p] { plegar(p); };
    for (C c : {C::Label4, C::Label31, C::Label33})
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { ::form13::corriente(c, e_, *vista_); };
    // Releasing the mouse over the Q3-Q4 marker number hides the current tooltip.
    ev.on(Label31).MouseUp = [this](int, int, double, double) { Label34->hide(); };
    for (QWidget* dibujo : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(image2)}) {
        ev.on(dibujo).MouseMove = [this](int, int, double, double) {
            Label6->hide();
            Label34->hide();
        };
        // A click on either drawing, or on the window's bare background, closes the calculator.
        ev.on(dibujo).Click = [] { cerrarCalculadora(); };
    }
    ev.on(this).Click = [] { cerrarCalculadora(); };
}

// ---------------------------------------------------------------- life cycle

void Form13::Form_Load() {
    ::form13::captions(*vista_);
}

void Form13::alActivar() {
    // Runs on every activation, so returning to this window restores its own ambient temperature
    // for temperaturaAmbiente.
    shell::TemperaturaAmbiente = ::form13::kTemperaturaActivacion;
    // The two resistor boxes on the drawing take this window's own
    // button-face colour.
    for (QWidget* w : {static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text7)})
        fondo(w, palette().color(QPalette::Button));
    Text1->show();
    // If Text1 already holds focus, the entering step is called directly; otherwise focus is moved
    // to Text1.
    if (ev.ActiveControl() == Text1) ::form13::entrar(C::Text1, e_, *vista_);
    else ev.SetFocusAhora(Text1);
    ::form13::captions(*vista_);
}

void Form13::alMoverSobreVentana() { Label34->hide(); }

void Form13::alAbrir() {
    // Shows the three current markers each time the window opens.
    for (QWidget* s : {Shape1, Shape2, Shape3}) s->show();
}

// ---------------------------------------------------------------- icons and labels

void Form13::Image3_Click() { clonar(Image3, Image4, true); }

void Form13::Image4_Click() { clonar(Image4, Image3, false); }

void Form13::Image35_Click() {
    mostrarCajasAyudaALaDerecha(Text13, Text12, Image35, Image34, kAyudaMargen, kAyudaTop, kAyudaAncho, kAyudaAlto);
}

void Form13::Image34_Click() { ocultarCajasAyuda(Text13, Text12, Image35, Image34); }

void Form13::Image6_Click() {
    abrirGuia();
}

void Form13::Image7_Click() { abrirInforme(false); }

void Form13::Label18_Click() { Form12::mostrarPredeterminada(); }

void Form13::Label25_Click() {
    Text1->show();
    ev.SetFocus(Text1);
}

void Form13::plegar(QLabel* panel) {
    int& alto = alturas_[panel];
    // Worked example for Label26: it starts at 1845; the first click gives 1575, the next 200,
    // then 1575 again. Label27 runs 1335, 975, 200, 975. Label29 runs 1935, 200, 1935. The
    // construir heights apply only until the first click.
    if (panel == Label26) alto = alto == 1575 ? kPlegado : 1575;
    else if (panel == Label27) alto = alto == 975 ? kPlegado : 975;
    else alto = alto == kPlegado ? 1935 : kPlegado;
    colocarPanel(panel);
}

void Form13::colocarPanel(QLabel* panel) {
    const int alto = alturas_[panel];
    // A folded panel is always exactly 200 twips high; only an open panel can grow.
    int h = plat::px(alto);
    if (alto != kPlegado) {
        // An open panel whose text runs past its height grows down to show
        // it all: the two bottom panels into the band under the drawing,
        // the formulas panel over the drawing (until the student folds it).
        // The last line keeps a few pixels clear of the bottom border.
        constexpr int kAire = 4;
        // marco is the part of the widget height outside the text area (frame and margins),
        // measured before the new height is applied.
        const int marco = panel->height() - rectanguloTexto(panel).height();
        // Example: a text needing 150 px with marco 2 gives at least 156 px; a shorter text keeps
        // the nominal open height.
        h = std::max(h, tamanoTexto(panel, rectanguloTexto(panel).width()).height() + marco + kAire);
    }
    // Only the height changes: x and width stay as they are, and the top comes from topes_.
    panel->setGeometry(panel->x(), plat::px(topes_[panel]), panel->width(), h);
    // Raised only when grown past its nominal height, so the enlarged panel covers whatever it now
    // overlaps.
    if (h > plat::px(alto)) panel->raise();
}

// Switches between the full and mirror pictures and their label places through the step module.
void Form13::SSCommand1_Click() { ::form13::espejo(*vista_); }

// Builds the report with the short date and time and the current language flag.
void Form13::Informe() { ponerInforme(::form13::informe(fechaCorta(), horaCorta(), plat::IdiomaIngles)); }

} // namespace disenos
