/*
 * Builds the designer window for the common-base stage: a column of data boxes on the left, the
 * schematic with its boxes and labels laid over it, an icon row above, and an instruction line at
 * the bottom. The nested Vista is the steps' view of the window: it shifts their classic-twips
 * positions by kDesplazamiento and lets labels grow to fit their text. Dragging the generator onto
 * C3 calls arreglo(true), which swaps in the common-emitter drawing and fills the Form6 sheet with
 * the comparison. Picture1 restores the common base and unloads the sheet. The design values in v_
 * are shared by the analysis, the comparison and the return.
 */
#include "designers/form4/form4.h"

#include "designers/form4/archivo.h"
#include "designers/form4/esquema_form4.h"
#include "designers/form4/informe.h"
#include "designers/framework/ajuste.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace disenos {

namespace {
// This is the same name that abrirCopia passes to Disenador::abrirDisenador when it opens a second
// window.
const shell::Registro<Form4> registro("Form4");

using C = ::form4::Control;
namespace e4 = esquema4;

// Left column: captions and boxes, one row every 360 twips; the boxes are
// wide enough for a gain or a stability factor in full form.
constexpr int kCaptionLeft = 120, kCaptionWidth = 2040;
// The boxes start where the captions end (120 + 2040 = 2160 twips), so caption and box touch.
constexpr int kBoxLeft = 2160, kBoxWidth = 1860, kBoxHeight = 330;
constexpr int kFila = 360;
// There are nine rows at 360 twips from 480, so the last box spans 3360 to 3690, inside Shape4
// (top 60, height 3720, bottom 3780).
constexpr int kFilaCircuito = 480;     // first row of the upper frame
// There are five rows from 4260, so the last box spans 5700 to 6030, inside Shape3 (3840 + 2280 =
// 6120); Label33 starts at 6180.
constexpr int kFilaTransistor = 4260;  // first row of the lower frame
// The icon row above the drawing.
constexpr int kIconoTop = 40, kIconoAncho = 435, kIconoAlto = 375;


// The analysis button: a sheet with a sine trace.
void hojaAnalisis(QPainter& p, const QRectF& r) {
    fondoIcono(p, r, QColor(235, 245, 235));
    // The trace keeps a 15% margin on each side of the icon.
    const QRectF h = r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    p.setPen(QPen(QColor(0, 110, 0), 1.5));
    QPainterPath onda;
    // Forty-one points make one full sine period across the inner width. The amplitude is 40% of
    // the inner height, subtracted because screen y grows downwards, so the wave rises first.
    for (int i = 0; i <= 40; ++i) {
        const double x = h.left() + h.width() * i / 40.0;
        const double y = h.center().y() - h.height() * 0.4 * std::sin(2 * M_PI * i / 40.0);
        if (i == 0) onda.moveTo(x, y);
        else onda.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(onda);
}

// The return from the analysis: an arrow back.
void volverCircuito(QPainter& p, const QRectF& r) {
    fondoIcono(p, r, QColor(245, 235, 220));
    const QPointF c = r.center();
    // With a 40 x 30 icon, w = 12 and h = 7.5: a 24-pixel shaft with two 7.5-pixel strokes forming
    // the head at its left end.
    const double w = r.width() * 0.3, h = r.height() * 0.25;
    p.setPen(QPen(QColor(140, 60, 0), 2));
    p.drawLine(QPointF(c.x() + w, c.y()), QPointF(c.x() - w, c.y()));
    p.drawLine(QPointF(c.x() - w, c.y()), QPointF(c.x() - w + h, c.y() - h));
    p.drawLine(QPointF(c.x() - w, c.y()), QPointF(c.x() - w + h, c.y() + h));
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form4::Vista : public disenos::Vista<::form4::Superficie> {
public:
    // The view holds a reference to the form; vista_ owns it, so it never outlives the form.
    Vista(plat::ModeloEventos& ev, Form4& f) : disenos::Vista<::form4::Superficie>(ev), f_(f) {}
    void letraIndicaciones(int puntos) override {
        QFont letra = f_.Label33->font();
        letra.setPointSize(puntos);
        f_.Label33->setFont(letra);
    }
    // The steps place labels in the twips of the classic window; the drawing
    // stands kDesplazamiento further right here, and so do they.
    void mover(C c, int top, int left) override {
        // Only a non-negative left gets the offset (7200 becomes 8220); a negative left is passed
        // through unchanged.
        disenos::Vista<::form4::Superficie>::mover(c, top, left >= 0 ? left + e4::kDesplazamiento : left);
    }
    // A label on the drawing grows downwards to hold the text a step gives it
    // (the window's type runs taller than the classic one's).
    void ponerTexto(C c, const QString& t) override {
        disenos::Vista<::form4::Superficie>::ponerTexto(c, t);
        // Label33, the instruction line, keeps its fixed size; every other label is grown after
        // its text changes.
        if (auto* l = qobject_cast<QLabel*>(control(c)); l && l != f_.Label33) crecer(l);
    }
    // A label placed with a size keeps that height as its own (crecer).
    void ponerEnLugar(C c, const disenos::Lugar& l) override {
        mover(c, l.top, l.left);
        QWidget* w = control(c);
        // A negative width or height means move only: the control keeps its size and no own height
        // is recorded.
        if (!w || l.width < 0 || l.height < 0) return;
        w->resize(plat::px(l.width), plat::px(l.height));
        // The size given here becomes the floor that crecer never shrinks below.
        w->setProperty(kAltoPropio, w->height());
        if (auto* r = qobject_cast<QLabel*>(w)) crecer(r);
    }
    // Its own height, or the height its text needs when that is more.
    static void crecer(QLabel* l) {
        // On the first call, the label's current height is recorded as its own.
        if (!l->property(kAltoPropio).isValid()) l->setProperty(kAltoPropio, l->height());
        const int propio = l->property(kAltoPropio).toInt();
        // The label is reset to its own height before measuring, so one that grew for a long text
        // shrinks back for a short one.
        l->resize(l->width(), propio);
        // The margin is the part of the height that is not text rectangle. For example, with an
        // own height of 30 px and a text rectangle of 26, the margin is 4; a text needing 40 px
        // then gives 44.
        const int margen = l->height() - rectanguloTexto(l).height();
        const int alto = tamanoTexto(l, rectanguloTexto(l).width()).height() + margen;
        if (alto > propio) l->resize(l->width(), alto);
    }
    static constexpr const char* kAltoPropio = "altoPropio";
    bool hojaVisible() const override {
        // siExiste does not create the sheet, so a Form6 that was never opened counts as not
        // visible.
        auto* h = plat::Predeterminada<ventanas::Form6>::siExiste();
        return h && h->isVisible();
    }
    // The ambient temperature is read from and written to the shell-wide value, so every window
    // shares it.
    double temperaturaAmbiente() const override { return shell::TemperaturaAmbiente.toDouble(); }
    void ponerTemperaturaAmbiente(double t) override { shell::TemperaturaAmbiente = t; }

private:
    Form4& f_;
};

// ---------------------------------------------------------------- the window

Form4::Form4() : vista_(std::make_unique<Vista>(ev, *this)) {
    // The order matters: the window is set up first, construir creates the widgets, and then the
    // file lines, tab order, steps and wiring can refer to them. cargar runs last.
    prepararVentana({.nombre = QStringLiteral("Form4"), .anchoTw = kAnchoTw, .altoTw = kAltoTw,
                     .rasgos = ::form4::kRasgos, .filtro = ::form4::rotulos::Filtro,
                     .guia = {::form4::rotulos::GuiaEspanol, ::form4::rotulos::GuiaIngles}});
    // The light grey of the window.
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fondo);
    setAutoFillBackground(true);
    construir();
    ponerArchivo(::form4::lineasArchivo(), *vista_);
    // Tab order runs down the circuit frame, then the transistor frame, then the boxes on the
    // drawing.
    ponerOrdenCajas({"Text1", "Text3", "Text4", "Text8", "Text9", "Text13", "Text11", "Text14", "Text10", "Text2",
                     "Text12", "Text5", "Text6", "Text7", "Text18", "Text20", "Text15", "Text16", "Text17"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form4::~Form4() = default;

QWidget* Form4::control(C c) const { return vista_->control(c); }

void Form4::construir() {
    // Frames are in twips: Shape4 covers 60 to 3780 and Shape3 covers 3840 to 6120.
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), 60, 60, 4020, 3720);
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), 60, 3840, 4020, 2280);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), QStringLiteral("Parametros del Circuito"), 120, 120, 3900,
                          285);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), QStringLiteral("Parametros del transistor"), 120, 3900,
                         3900, 285);

    const ColumnaDatos columna{kCaptionLeft, kCaptionWidth, 45, kBoxLeft, kBoxWidth, kBoxHeight, kFila};
    const FilasDe fila{::form4::tabla()};
    colocarFilas(this, columna, kFilaCircuito,
                 {fila(Label1, Text1, C::Text1), fila(Label3, Text3, C::Text3), fila(Label4, Text4, C::Text4),
                  fila(Label12, Text8, C::Text8), fila(Label13, Text9, C::Text9), fila(Label17, Text13, C::Text13),
                  fila(Label15, Text11, C::Text11), fila(Label18, Text14, C::Text14),
                  fila(Label14, Text10, C::Text10)});
    colocarFilas(this, columna, kFilaTransistor,
                 {fila(Label7, Text2, C::Text2), fila(Label16, Text12, C::Text12), fila(Label8, Text5, C::Text5),
                  fila(Label9, Text6, C::Text6), fila(Tipo, Text7, C::Text7)});

    // Bottom: the instruction line, the whole width.
    Label33 = nuevoRotulo(this, QStringLiteral("Label33"), QString(), 60, 6180, kAnchoTw - 120, 720);
    // The sunken panel sets the instruction line apart from the frames above it.
    Label33->setFrameShape(QFrame::Panel);
    Label33->setFrameShadow(QFrame::Sunken);
    Label33->setMargin(2);
    colorTexto(Label33, QColor(0, 0, 128));
    ponerIndicaciones(Label33);

    // The drawing and the icon row come after Label33; the steps' labels and boxes on the drawing
    // are created inside construirEsquema.
    construirEsquema();
    construirIconos();

    nuevasCajasAyuda(Text22, Text23, ::form4::rotulos::AyudaCaja, kLugarAyuda);

    colorTexto(Text20, kRojo);
    ponerPrimeraCaja(Text1);
    // The table is handed to the view here; describirPasos later finds every box through
    // vista_->control.
    vista_->ponerTabla(this, ::form4::tabla());
    vista_->alFrenteAlMostrar({C::Picture1, C::Picture2, C::Image8, C::Image9, C::Image34, C::Image35});
}

void Form4::construirEsquema() {
    // Image1 covers the whole grid sheet at kColocacion's place, and both stage drawings fill it.
    const QRect lugar = e4::kColocacion.rectangulo();
    Image1 = new QWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    plat::moverTw(Image1, lugar);
    auto etapa = [&](const char* nombre, e4::Arreglo a) {
        auto* e = new esquema::Esquema(e4::dibujo(a), Image1);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setGeometry(Image1->rect());
        // The drawings let mouse events through to Image1, whose mouse moves pasarRaton reports.
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        return e;
    };
    // Both arrangements are built at once and stacked; arreglo shows only one of them.
    Image3 = etapa("Image3", e4::Arreglo::BaseComun);
    Image5 = etapa("Image5", e4::Arreglo::Emisor);

    auto colocar = [](QWidget* w, const QRectF& r) { colocarEn(w, e4::kColocacion, r); };
    // The generator is a child of the window, not of Image1, so arreglo can move it in window
    // twips and it stays above the drawing.
    image2 = new esquema::Esquema(e4::generador(e4::Arreglo::BaseComun), this);
    image2->setObjectName(QStringLiteral("image2"));
    image2->setCursor(Qt::OpenHandCursor);
    // The event filter turns a press on image2 and a release over Image4 into the drop.
    image2->installEventFilter(this);
    colocar(image2, e4::sitio::image2Base);

    // The drop target is a plain widget whose geometry only eventFilter tests.
    Image4 = new QWidget(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    colocar(Image4, e4::aparte::Image4);

    auto caja = [&](QLineEdit*& c, C control, const QRectF& r) {
        c = cajaEn(this, ::form4::tabla(), control, e4::kColocacion, r);
        c->setTextMargins(0, 0, 0, 0);  // the places on the drawing are narrow
    };
    auto rotulo = [&](QLabel*& l, C control, const QRectF& r) {
        l = rotuloEn(this, ::form4::tabla(), control, e4::kColocacion, r);
    };
    namespace s = e4::sitio;
    caja(Text20, C::Text20, s::Text20);
    caja(Text15, C::Text15, s::Text15);
    caja(Text17, C::Text17, s::Text17);
    caja(Text16, C::Text16, s::Text16);
    caja(Text18, C::Text18, s::Text18);

    rotulo(Label19, C::Label19, s::Label19);
    rotulo(Label22, C::Label22, s::Label22);
    rotulo(Label2, C::Label2, s::Label2);
    rotulo(Label27, C::Label27, s::Label27);
    rotulo(Label23, C::Label23, s::Label23);
    rotulo(Label26, C::Label26, s::Label26);
    rotulo(Label31, C::Label31, s::Label31);
    rotulo(Label10, C::Label10, s::Label10);
    rotulo(Label30, C::Label30, s::Label30);
    rotulo(Label24, C::Label24, s::Label24);
    rotulo(Label28, C::Label28, s::Label28);
    rotulo(Label21, C::Label21, s::Label21);
    rotulo(Label20, C::Label20, s::Label20);
    rotulo(Label32, C::Label32, s::Label32);
    // Label25 starts in its parked place because the window opens in the common-base arrangement.
    rotulo(Label25, C::Label25, e4::aparte::Label25Base);
    Label20->setAlignment(Qt::AlignRight | Qt::AlignTop);
    colorTexto(Label22, kRojo);
    colorTexto(Label23, kRojo);
    colorTexto(Label2, kRojo);
    // Without auto-fill, the white window colour of the palette would not be painted.
    Label2->setAutoFillBackground(true);
    QPalette blanco = Label2->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    Label2->setPalette(blanco);
    // Raising Image4 puts the drop target above the boxes and labels built after it.
    Image4->raise();
}

void Form4::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, kIconoTop, kIconoAncho, kIconoAlto);
    };
    // The icon row starts at the drawing's left edge, with a step of 435 + 105 = 540 twips.
    const int inicio = e4::kColocacion.left;
    const int paso = kIconoAncho + 105;
    // The analysis button takes the focus (a key press in it is a click).
    Picture2 = new BotonImagen(this, QStringLiteral("Picture2"), false, hojaAnalisis);
    plat::moverTw(Picture2, inicio, kIconoTop, kIconoAncho, kIconoAlto);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    icono(Picture1, "Picture1", volverCircuito, inicio);
    const int fin = nuevosIconos(this,
                                 {{Image8, "Image8"}, {Image9, "Image9"}, {Image10, "Image10"}, {Image6, "Image6"},
                                  {Image7, "Image7"}, {Image35, "Image35"}, {Image34, "Image34"}},
                                 inicio + paso, kIconoTop, kIconoAncho, kIconoAlto);

    // nuevosIconos returns where its row ends, and the two hover labels follow it, with Label5
    // 1860 twips further on.
    Label29 = nuevoRotulo(this, QStringLiteral("Label29"), QString(), fin, 0, 1800, 470);
    Label5 = nuevoRotulo(this, QStringLiteral("Label5"), QString(), fin + 1860, 0, 1500, 470);
    colorTexto(Label29, QColor(0, 0, 160));
    colorTexto(Label5, QColor(0, 0, 160));
}

// ---------------------------------------------------------------- steps, markers and topics

void Form4::describirPasos() {
    const auto& tabla = ::form4::tabla();
    auto marcas = [this](const ::form4::Marcas& m) {
        CambioMarcas r;
        r.todas = m.todas;
        for (C c : m.limpiar) r.limpiar.push_back(control(c));
        if (m.propia) r.propia = QString::fromLatin1(*m.propia);
        return r;
    };
    // This walks every Caja from 0 to Text17, so it relies on Text17 being the last value and the
    // values being contiguous.
    for (int i = 0; i <= static_cast<int>(::form4::Caja::Text17); ++i) {
        const C c = ::form4::control(static_cast<::form4::Caja>(i));
        namespace f = ::form4;
        // Each box gets the step runners for entering, accepting, leaving and clicking.
        cablearCorredores(*vista_, v_, {f::entrar, f::aceptar, f::salir, f::clic}, {c});
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        p.marcasEntrar = marcas(::form4::marcasAlEntrar(c));
        p.marcasClick = marcas(::form4::marcasAlClic(c));
        // Right button: most boxes mark themselves; the boxes whose value
        // comes from elsewhere show the topic of the box marked before.
        p.derechoAyuda = true;
        // The six boxes excluded here take their right-button topic from the box marked before.
        p.derechoMarca = c != C::Text9 && c != C::Text10 && c != C::Text12 && c != C::Text13 && c != C::Text14 &&
                         c != C::Text17;
        // The else below also runs for Text3, so a topic with despues replaces Form22.
        if (c == C::Text3) p.derechoDespues = QStringLiteral("Form22");
        if (c == C::Text17) p.derechoAntes = QStringLiteral("Form14");
        else if (const disenos::Tema* t = tabla.tema(c); t && t->despues) p.derechoDespues = QString::fromLatin1(t->despues);
    }
    ponerMarcasALimpiar(tabla, *vista_);
    ponerTemas(tabla, *vista_);
}

// ---------------------------------------------------------------- life cycle

void Form4::alActivar() {
    // The icon buttons take the window's grey as their button colour.
    for (QWidget* p : {Picture1, Picture2}) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Button, palette().color(QPalette::Window));
        p->setPalette(pal);
    }
    image2->show();
    // The common-base drawing comes back unless the comparison's stands there.
    if (Image5->isHidden()) Image3->show();
    namespace r = ::form4::rotulos;
    Label11->setText(r::Label11());
    Label6->setText(r::Label6());
}

void Form4::alMoverSobreVentana() { Label29->hide(); }

void Form4::alDescargar() { ventanas::descargar<ventanas::Form6>(); }

void Form4::alAbrir() {
    image2->show();
    // Past the stability step Label20 held the stability voltage, which the
    // file does not keep, not the tag "Res" it opens with: the tag would
    // stand under Res's value (Label32).
    if (!Label32->text().isEmpty()) Label20->hide();
    // After a file is read, each label is refitted to the text it was given.
    for (QLabel* l : {Label2, Label10, Label19, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28,
                      Label31, Label32})
        Vista::crecer(l);
}

// ---------------------------------------------------------------- handlers

void Form4::pasarRaton(C c) {
    // Every entry for this control is applied, and more than one may match. Label5 is shown
    // explicitly because other moves hide it.
    for (const auto& t : ::form4::textosRaton()) {
        if (t.control != c) continue;
        QLabel* l = static_cast<QLabel*>(control(t.rotulo));
        if (t.rotulo == C::Label5) l->show();
        // Entries marked conFecha get the short date and time appended.
        l->setText(t.texto() + (t.conFecha ? fechaCorta() + QLatin1Char(' ') + horaCorta() : QString()));
    }
    switch (c) {
    case C::Image6: Label5->hide(); break;
    case C::Image8:
    case C::Image9:
        Label29->show();
        Label29->setText(::form4::rotulos::Clones());
        break;
    case C::Picture2:
        Label29->show();
        Label29->setText(::form4::rotulos::Analisis());
        break;
    case C::Picture1: Label29->show(); break;
    case C::Image1: Label5->hide(); break;
    case C::Label10: Label29->hide(); break;
    default: break;
    }
}

void Form4::cablearVentana() {
    ev.on(this).Click = [this] { Form_Click(); };
    const std::pair<QWidget*, C> conTexto[] = {
        {Image1, C::Image1},   {Label10, C::Label10}, {Picture1, C::Picture1}, {Picture2, C::Picture2},
        {Image6, C::Image6},   {Image7, C::Image7},   {Image8, C::Image8},     {Image9, C::Image9},
        {Image10, C::Image10}, {Image34, C::Image34}, {Image35, C::Image35},
    };
    // The init-capture copies each control into its own handler.
    for (const auto& [w, c] : conTexto) ev.on(w).MouseMove = [this, c = c](int, int, double, double) { pasarRaton(c); };
    ev.on(Picture2).Click = [this] { Picture2_Click(); };
    // Any key with a non-zero code acts as a click; k is not changed.
    ev.on(Picture2).KeyPress = [this](int& k) {
        if (k != 0) Picture2_Click();
    };
    // Focusing the analysis button puts its hint on the instruction line.
    ev.on(Picture2).GotFocus = [this] {
        Label33->show();
        Label33->setText(::form4::rotulos::PistaBotonAnalisis());
    };
    ev.on(Picture1).Click = [this] { Picture1_Click(); };
    ev.on(Image8).Click = [this] { Image8_Click(); };
    ev.on(Image9).Click = [this] { Image9_Click(); };
    ev.on(Image10).Click = [this] { mostrarCalculadora(Image10); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
}

// Dragging the generator: pressed on it, released over the drop target.
bool Form4::eventFilter(QObject* o, QEvent* e) {
    // The drag works only while image2 is enabled: Picture2_Click enables it and Picture1_Click
    // disables it.
    if (o == image2 && image2->isEnabled()) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // Only the left button starts a drag, and the event is consumed so the widget does not
            // act on it.
            arrastrando_ = true;
            image2->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        // A release without a preceding press falls through to Disenador::eventFilter.
        if (e->type() == QEvent::MouseButtonRelease && arrastrando_) {
            arrastrando_ = false;
            image2->setCursor(Qt::OpenHandCursor);
            // The release point is mapped from image2 to the window because Image4's geometry is
            // in window coordinates.
            const QPoint donde = image2->mapTo(this, static_cast<QMouseEvent*>(e)->position().toPoint());
            if (Image4->isEnabled() && Image4->geometry().contains(donde)) Image4_DragDrop(image2);
            return true;
        }
    }
    return Disenador::eventFilter(o, e);
}

// One flag moves the generator, Label25 and the visible drawing together, converting grid places
// to twips with kColocacion.
void Form4::arreglo(bool emisor) {
    image2->setDibujo(e4::generador(emisor ? e4::Arreglo::Emisor : e4::Arreglo::BaseComun));
    plat::moverTw(image2, e4::kColocacion.enTwips(emisor ? e4::sitio::image2Emisor : e4::sitio::image2Base));
    plat::moverTw(Label25, e4::kColocacion.enTwips(emisor ? e4::sitio::Label25 : e4::aparte::Label25Base));
    Image5->setVisible(emisor);
    Image3->setVisible(!emisor);
}

void Form4::Picture2_Click() {
    // This arms the drop: Image4 and image2 are enabled so the generator can be dragged onto C3.
    Image4->setEnabled(true);
    image2->setEnabled(true);
    vista_->mostrar(C::Picture1, true);
    Picture2->hide();
    vista_->letraIndicaciones(12);
    // obtener creates the sheet if needed, unlike siExiste in hojaVisible.
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->show();
    const ::form4::Analisis a = ::form4::analizar(v_);
    Label33->setText(::form4::notas::PistaRb1Hoja());
    if (auto t = ::form4::hojaAnalisis(a)) h->Label1->setText(*t);
    (a.recortada ? h->Image3 : h->image2)->show();
    alLado(h);
}

void Form4::Image4_DragDrop(QWidget* fuente) {
    // Only the generator's own drop switches the arrangement.
    if (fuente != image2) return;
    // Label30 holds the common base's Zin, which does not apply to the common emitter.
    Label30->hide();
    arreglo(true);
    image2->show();
    Label25->show();
    // The comparison uses the Res typed in Text18, parsed with Val.
    const ::form4::Comparacion c = ::form4::comparar(v_, plat::Val(Text18->text()));
    if (c.ZinEC) vista_->ponerTexto(C::Label25, QStringLiteral(" Zin = ") + plat::TextoEntero(*c.ZinEC) + QStringLiteral(" Ohms"));
    // A capacitor label is rewritten only when the comparison gives a value, so missing ones keep
    // their previous text.
    const auto mf = [](const std::optional<double>& x, QLabel* l) {
        if (x) l->setText(plat::Cuatro(*x) + QStringLiteral(" mF"));
    };
    mf(c.CeMicro, Label26);
    mf(c.CoutMicro, Label27);
    mf(c.CinMicro, Label28);
    vista_->letraIndicaciones(12);
    Label33->setText(::form4::notas::PistaVolver());
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->show();
    const auto hojas = ::form4::hojaComparacion(v_, c);
    if (hojas.first) h->Label1->setText(*hojas.first);
    // The common-emitter panel takes the sheet's left half, where the trace
    // stood: the trace goes so that the panel can be read.
    for (QWidget* traza : {h->image2, h->Image3, h->Image4, h->Image5}) traza->hide();
    h->Label2->show();
    if (hojas.second) h->Label2->setText(*hojas.second);
    alLado(h);
}

void Form4::Picture1_Click() {
    // volver works from the design values in v_; its capacitances are optional.
    const ::form4::Retorno r = ::form4::volver(v_);
    Label25->hide();
    Label30->show();
    const QString zin = QStringLiteral("Zin=") + plat::TextoEntero(v_.Zin) + QStringLiteral(" Ohm");
    vista_->ponerTexto(C::Label30, zin);
    // Label25 also gets the common-base Zin while hidden, then is overwritten below once arreglo
    // has moved it back.
    vista_->ponerTexto(C::Label25, zin);
    if (r.CinMicro) {
        // C1 and C3 both get the input capacitance from the return.
        Label26->setText(plat::Cuatro(*r.CinMicro) + QStringLiteral(" mF"));
        Label28->setText(plat::Cuatro(*r.CinMicro) + QStringLiteral(" mF"));
    }
    if (r.CoutMicro) Label27->setText(plat::Cuatro(*r.CoutMicro) + QStringLiteral(" mF"));
    Picture1->hide();
    vista_->mostrar(C::Picture2, true);
    Image4->setEnabled(false);
    image2->setEnabled(false);
    // Switching back hides Image5, and alActivar relies on that to show Image3.
    arreglo(false);
    vista_->ponerTexto(C::Label25, QStringLiteral(" Zin = ") + plat::TextoEntero(v_.Zin) + QStringLiteral(" Ohms"));
    // The sheet is unloaded, not just hidden, so the next analysis rebuilds it.
    ventanas::descargar<ventanas::Form6>();
}

namespace {
QWidget* abrirCopia() {
    namespace r = ::form4::rotulos;
    return Disenador::abrirDisenador(QStringLiteral("Form4"), r::TituloVentana.espanol(), r::TituloVentana.ingles());
}
} // namespace

void Form4::Image8_Click() {
    // The click does nothing unless the icon is visible.
    if (!plat::Visible(Image8)) return;
    vista_->mostrar(C::Image9, true);
    Image8->hide();
    // The copy gets the same icon state as this window: Image9 shown, Image8 hidden.
    if (auto* f = qobject_cast<Form4*>(abrirCopia())) {
        f->vista_->mostrar(C::Image9, true);
        f->Image8->hide();
    }
}

void Form4::Image9_Click() {
    if (!plat::Visible(Image9)) return;
    vista_->mostrar(C::Image8, true);
    Image9->hide();
    // Unlike Image8_Click, this leaves the new copy's icons as they open.
    abrirCopia();
}

void Form4::Image6_Click() { abrirGuia(); }

void Form4::Image7_Click() { abrirInforme(); }

// The icon that takes the other's place comes to the front.
void Form4::Image35_Click() {
    // Showing the help boxes swaps Image35 for Image34, which is raised to be clickable.
    mostrarCajasAyuda(Text22, Text23, Image35, Image34, kLugarAyuda);
    Image34->raise();
}

void Form4::Image34_Click() {
    ocultarCajasAyuda(Text22, Text23, Image35, Image34);
    Image35->raise();
}

void Form4::Informe() {
    // The report is built from each control's current text through the view, with the date, time
    // and language.
    ponerInforme(::form4::informe([this](C c) { return vista_->texto(c); }, fechaCorta(), horaCorta(),
                                  plat::IdiomaIngles));
}

} // namespace disenos
