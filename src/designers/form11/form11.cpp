/*
 * Builds the designer window for the Darlington class B stage and connects it to the form11 steps.
 * The constructor configures the window, then creates its widgets over the schematic, sets the
 * file lines, box order, step wiring and events, and finally loads. The nested Vista turns the
 * steps' calls (show, text, focus, analysis, panel) into actions on these widgets. The schematic
 * has no state of its own: redibujar rebuilds it from whether the widgets Image3 and Image4 are
 * hidden, so it must run after either one's visibility changes. Reading a design (alAbrir) shows
 * the later controls and both pictures, then redraws and regrows the controls.
 */
#include "designers/form11/form11.h"

#include "designers/claseb/vista_claseb.h"
#include "designers/form11/esquema_form11.h"
#include "designers/form11/informe.h"
#include "designers/form11/textos.h"
#include "designers/framework/hoja.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form6.h"
#include "windows/form7.h"
#include "windows/transistores.h"

#include <QPainter>

namespace disenos {

namespace {
// A namespace-scope object constructed during static initialization, before main runs, that pairs
// this window type with the name "Form11".
const shell::Registro<Form11> registro("Form11");

using C = ::form11::Control;


// The start-up instructions icon: a page with an "i".
void instrucciones(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    // Insets the page 20% on each side horizontally and 8% vertically; in a 40 x 40 rectangle the
    // page is 24 x 33.6, starting at (8, 3.2).
    const QRectF hoja = r.adjusted(r.width() * 0.2, r.height() * 0.08, -r.width() * 0.2, -r.height() * 0.08);
    p.setPen(QPen(QColor(0, 0, 128), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(hoja);
    QFont f = p.font();
    f.setBold(true);
    // The glyph is 70% of the page's height, truncated to whole pixels: a 33.6-high page gives 23.
    f.setPixelSize(int(hoja.height() * 0.7));
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(hoja, Qt::AlignCenter, QStringLiteral("i"));
}

} // namespace

// ---------------------------------------------------------------- the steps' view of the window

class Form11::Vista : public claseb::VistaClaseB<::form11::Superficie> {
public:
    Vista(plat::ModeloEventos& ev, Form11* ventana) : VistaClaseB(ev, ventana), ev_(ev), f_(ventana) {}

    void mostrar(C c, bool si) override {
        // The base call must run first: redibujar reads whether Image3 and Image4 are hidden, so
        // redrawing first would draw the previous state.
        VistaClaseB::mostrar(c, si);
        if (c == C::Image3 || c == C::Image4) f_->redibujar();
    }
    void ponerTexto(C c, const QString& t) override {
        // Restores Label1 to its fixed width in twips before the base writes the text, so each
        // instruction starts from that width rather than the width Label1 has at that moment.
        if (c == C::Label1) f_->Label1->resize(plat::px(kAnchoLabel1Tw), f_->Label1->height());
        VistaClaseB::ponerTexto(c, t);
    }
    void foco(C c) override { ev_.SetFocusAhora(control(c)); }
    void volver(C c) override { ev_.SetFocus(control(c)); }
    void analisis(const QString& caption, ::form11::Lamina l, const QString& texto) override {
        // Only the Image3 sheet passes true to hoja; every other Lamina passes false.
        hoja(caption, l == ::form11::Lamina::Image3, texto);
    }
    void panel(::form11::Panel p, const QString& texto) override {
        // Reuses the shared Form7 window. Its pictures and two commands are always hidden; the Rb1
        // panel also hides Command4, Command5 and Label5.
        auto* f = plat::Predeterminada<ventanas::Form7>::obtener();
        f->show();
        const bool rb1 = p == ::form11::Panel::Rb1;
        f->Picture2->hide();
        f->Picture1->hide();
        f->Command2->hide();
        f->Command3->hide();
        if (rb1) {
            f->Command5->hide();
            f->Command4->hide();
        }
        // The titles of the two circuits would stand over the results.
        f->Label1->hide();
        f->Label2->hide();
        f->Label3->show();
        if (rb1) f->Label5->hide();
        f->SSCommand2->show();
        f->Label3->setText(texto);
        // Lends Form7 to this window. The callback captures the window pointer and, through the
        // event model, runs form11::volver on this window's state and view.
        f->prestar(f_, [v = f_] { v->ev.ejecutar([v] { ::form11::volver(v->e_, *v->vista_); }); });
    }

private:
    plat::ModeloEventos& ev_;
    Form11* f_;
};

// ---------------------------------------------------------------- the window

Form11::Form11() : vista_(std::make_unique<Vista>(ev, this)) {
    prepararVentana({.nombre = QStringLiteral("Form11"),
                     .caption = QString::fromUtf8(::form11::rotulos::CaptionDiseno),
                     .anchoTw = kAnchoTw, .altoTw = kAltoTw, .rasgos = ::form11::kRasgos,
                     .filtro = ::form11::rotulos::Filtro, .titulo = ::form11::rotulos::TituloVentana,
                     .guia = {::form11::rotulos::ArchivoGuia, ::form11::rotulos::ArchivoGuia}});
    // construir creates the widgets that the following calls name, so it has to come first; cargar
    // comes last, after the steps and events are wired.
    construir();
    ponerArchivo(::form11::lineasArchivo(), *vista_);
    ponerOrdenCajas({"Text1", "Text2", "Text10", "Text5", "Text7", "Text6", "Text8", "Text3", "Text4", "Text9",
                     "Text11", "Text12"});
    describirPasos();
    cablearVentana();
    cargar();
}

Form11::~Form11() = default;

QWidget* Form11::control(C c) const { return vista_->control(c); }

void Form11::construir() {
    namespace s = esquemaform11::sitio;
    // The schematic under everything.
    Image1 = nuevoEsquema(this, QStringLiteral("Image1"), esquemaform11::dibujo(), esquemaform11::kColocacion);
    // Each zone is a plain child widget at the picture's grid rectangle, converted to twips. It
    // paints nothing, because the schematic already draws both pictures; only its visibility
    // matters to redibujar.
    auto zona = [this](const char* nombre, const QRectF& r) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(nombre));
        plat::moverTw(w, esquemaform11::kColocacion.enTwips(r));
        return w;
    };
    Image3 = zona("Image3", esquemaform11::zona::Image3);
    Image4 = zona("Image4", esquemaform11::zona::Image4);

    construirMarcos(QString::fromUtf8(::form11::tabla().fila(C::Label28)->inicio));

    const auto& tb = ::form11::tabla();
    // Looks up the row by name and dereferences the result without a check, so every name passed
    // here must have a row in the table.
    auto inicio = [&tb](const char* nombre) {
        return QString::fromUtf8(tb.fila(*tb.porNombre(QString::fromLatin1(nombre)))->inicio);
    };
    auto rotulo = [&](QLabel*& l, const char* nombre, const QRectF& grid) {
        const QRect r = esquemaform11::kColocacion.enTwips(grid);
        l = nuevoRotulo(this, QString::fromLatin1(nombre), inicio(nombre), r.x(), r.y(), r.width(), r.height());
    };
    auto rotuloTw = [&](QLabel*& l, const char* nombre, int left, int top, int width, int height) {
        l = nuevoRotulo(this, QString::fromLatin1(nombre), inicio(nombre), left, top, width, height);
    };
    // The instruction line and the explanation stand partly off the sheet:
    // their places in twips.
    rotuloTw(Label1, "Label1", 180, 1590, kAnchoLabel1Tw, 3300);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Label2, Label8, Label9, Label10 and Label12 stand where the text a step
    // writes there puts them (form11::lugar).
    rotuloTw(Label2, "Label2", 7800, 840, 2250, 650);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rotulo(Label3, "Label3", s::Label3);
    colorTexto(Label3, kRojo);
    rotulo(Label4, "Label4", s::Label4);
    rotulo(Label5, "Label5", s::Label5);
    rotulo(Label6, "Label6", s::Label6);
    rotulo(Label8, "Label8", s::Label8);
    rotulo(Label9, "Label9", s::Label9);
    rotulo(Label10, "Label10", s::Label10);
    rotulo(Label11, "Label11", s::Label11);
    rotulo(Label12, "Label12", s::Label12);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignTop);
    rotulo(Label13, "Label13", s::Label13);
    rotulo(Label14, "Label14", s::Label14);
    rotulo(Label15, "Label15", s::Label15);
    rotulo(Label16, "Label16", s::Label16);
    rotulo(Label17, "Label17", s::Label17);
    rotulo(Label18, "Label18", s::Label18);
    rotulo(Label19, "Label19", s::Label19);
    rotulo(Label20, "Label20", s::Label20);
    rotulo(Label21, "Label21", s::Label21);
    rotulo(Label22, "Label22", s::Label22);
    rotulo(Label23, "Label23", s::Label23);
    rotulo(Label24, "Label24", s::Label24);
    rotulo(Label25, "Label25", s::Label25);
    rotulo(Label26, "Label26", s::Label26);
    rotulo(Label27, "Label27", s::Label27);
    rotulo(Label30, "Label30", s::Label30);
    Label30->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label30->setWordWrap(true);
    rotuloTw(Label7, "Label7", 1950, 6600, 3500, 900);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rotuloTw(Label29, "Label29", 6480, 240, 1800, 300);
    // The values and tags with room on their right keep their rows as the
    // steps write them (line feeds only) and grow to the right: the places on
    // the sheet were drawn for a narrower type. The others, between two
    // wires, wrap.
    for (QLabel* l : {Label3, Label4, Label5, Label8, Label9, Label10, Label11, Label13, Label14, Label17, Label18,
                      Label25, Label26, Label27, Label29})
        l->setWordWrap(false);

    {
        const QRect r = esquemaform11::kColocacion.enTwips(s::Shape1);
        // A red ring with a white fill. Text13 is placed inside it below, using the same
        // rectangle.
        Shape1 = nuevaForma(this, QStringLiteral("Shape1"), Forma{true, kRojo, 2, claseb::kBlanco}, r.x(), r.y(),
                            r.width(), r.height());
    }

    auto caja = [&](QLineEdit*& c, const char* nombre, int left, int top, int width, int height) {
        c = VentanaClaseB::caja(nombre, inicio(nombre), left, top, width, height);
    };
    auto cajaEn = [&](QLineEdit*& c, const char* nombre, const QRectF& grid) {
        const QRect r = esquemaform11::kColocacion.enTwips(grid);
        caja(c, nombre, r.x(), r.y(), r.width(), r.height());
    };
    caja(Text1, "Text1", 1920, 345, 615, 360);
    caja(Text2, "Text2", 1920, 900, 615, 360);
    cajaEn(Text10, "Text10", s::Text10);
    cajaEn(Text5, "Text5", s::Text5);
    cajaEn(Text6, "Text6", s::Text6);
    cajaEn(Text7, "Text7", s::Text7);
    cajaEn(Text8, "Text8", s::Text8);
    cajaEn(Text3, "Text3", s::Text3);
    cajaEn(Text4, "Text4", s::Text4);
    cajaEn(Text9, "Text9", s::Text9);
    // Text11 and Text12 take the exact places of Text1 and Text2; cubrirAlMostrar pairs them so
    // the later box covers the earlier one.
    caja(Text11, "Text11", 1920, 345, 615, 360);
    caja(Text12, "Text12", 1920, 900, 615, 360);
    encabezarCajas();
    {
        const QRect r = esquemaform11::kColocacion.enTwips(s::Shape1);
        // Sits 60 twips in from each side and 150 down: a ring 1400 twips wide holds a box 1280
        // wide and 315 high.
        caja(Text13, "Text13", r.x() + 60, r.y() + 150, r.width() - 120, 315);
        ventanas::ponerFondo(Text13, claseb::kBlanco);
        Text13->setFrame(false);
        Text13->setAlignment(Qt::AlignCenter);
        QPalette p = Text13->palette();
        // The disabled colour is set as well, so the peak current stays red when the box is
        // disabled.
        p.setColor(QPalette::Disabled, QPalette::Text, kRojo);
        p.setColor(QPalette::Text, kRojo);
        Text13->setPalette(p);
    }

    construirAyuda(::form11::rotulos::AyudaCaja);

    construirIconos();

    ponerPrimeraCaja(Text1);
    vista_->ponerTabla(this, tb);
    // These controls are brought to the front whenever they are shown, so the other widgets do not
    // hide them.
    vista_->alFrenteAlMostrar({C::Text13, C::Text22, C::Text23, C::Label7});
    vista_->cubrirAlMostrar({{C::Text11, C::Text1}, {C::Text12, C::Text2}});
    crecerControles();
}

void Form11::crecerControles() {
    // Each control the table lists grows to fit its current text.
    for (const auto& fila : ::form11::tabla().filas()) Vista::crecer(control(fila.control));
}

void Form11::construirIconos() {
    auto icono = [this](QWidget*& w, const char* nombre, Pintor pintor, int left, int top, int width, int height) {
        w = nuevoIcono(this, nombre, std::move(pintor), left, top, width, height);
    };
    icono(image2, "image2", instrucciones, 3000, 180, 435, 405);
    icono(Image7, "Image7", pictogramas::clonar, 3560, 180, 435, 405);
    // Image5 shares Image7's place; the two click handlers call clonar with each other's icon,
    // swapping which one stands there.
    icono(Image5, "Image5", pictogramas::clonarAlterno, 3560, 180, 435, 405);
    icono(Image6, "Image6", pictogramas::informe, 4120, 180, 435, 405);
    icono(SSCommand3, "SSCommand3", pictogramas::calculadora, 4680, 180, 525, 405);
    icono(SSCommand1, "SSCommand1", pictogramas::guia, 5340, 180, 465, 405);
    icono(Image35, "Image35", pictogramas::ayuda, 5940, 210, 372, 372);
    // Image34 and Image35 share one place.
    icono(Image34, "Image34", pictogramas::ayuda, 5940, 210, 372, 372);
}

void Form11::redibujar() {
    // The substitute follows Image3 and the capacitor Image4. isHidden reflects explicit hide and
    // show only, so this works even before the window itself is shown.
    Image1->setDibujo(esquemaform11::dibujo({!Image3->isHidden(), !Image4->isHidden()}));
}

// ---------------------------------------------------------------- steps

void Form11::describirPasos() {
    namespace f = ::form11;
    cablearCorredores(*vista_, e_, {f::entrar, f::aceptar, f::salir, f::clic},
                      {C::Text1, C::Text2, C::Text10, C::Text5, C::Text6, C::Text7, C::Text8, C::Text3, C::Text4,
                       C::Text9, C::Text11, C::Text12},
                      [this](C c, PasoCaja& p) {
                          // The hover explanation is attached only to boxes the table has an entry
                          // for.
                          if (f::tabla().sobre(c)) p.alPasarRaton = [this, c] { f::sobre(c, *vista_); };
                          // The resistor boxes of the later steps open the resistor table.
                          if (c == C::Text8 || c == C::Text3 || c == C::Text4 || c == C::Text9)
                              p.derechoDespues = QStringLiteral("Form14");
                      });
}

void Form11::cablearVentana() {
    // Moving the mouse over the icons or the schematic shows that control's explanation through
    // form11::sobre.
    for (C c : {C::Image7, C::Image6, C::SSCommand1, C::SSCommand3, C::Image34, C::Image35, C::Image1})
        ev.on(control(c)).MouseMove = [this, c](int, int, double, double) { ::form11::sobre(c, *vista_); };
    ev.on(image2).Click = [this] { image2_Click(); };
    ev.on(Image7).Click = [this] { Image7_Click(); };
    ev.on(Image5).Click = [this] { Image5_Click(); };
    ev.on(Image6).Click = [this] { Image6_Click(); };
    cablearIconos();
}

// ---------------------------------------------------------------- life cycle

void Form11::Form_Load() {
    // Label28 gets the window's own background colour, so it blends into the window.
    ventanas::ponerFondo(Label28, palette().color(QPalette::Window));
    Label28->setText(::form11::textos::Label28Inicio());
    Vista::crecer(Label28);
}

void Form11::alActivar() { ::form11::activar(e_, *vista_); }

void Form11::alAbrir() {
    // What reading a design shows besides the lines' own controls.
    mostrarAlcanzadas({Text3, Text4, Text6, Text7, Text8, Text9});
    // A design that was read always shows the peak-current ring and both pictures, whatever the
    // file's lines hold.
    for (QWidget* w : {static_cast<QWidget*>(Text13), Shape1, Image3, Image4}) w->show();
    // The output capacitor's value stands where the lower emitter resistor's
    // tag is: as the Rs step does, the tag gives way to it.
    if (Label10->text().startsWith(QStringLiteral("Coo"))) Label17->hide();
    // Must follow the show calls above, because the drawing is built from whether Image3 and
    // Image4 are hidden.
    redibujar();
    // The file's texts were put straight into the controls: each grows to
    // its text as a step's would.
    crecerControles();
}

// ---------------------------------------------------------------- handlers

void Form11::image2_Click() {
    // Opens the shared Form5 window and shows its three labels.
    auto* f = plat::Predeterminada<ventanas::Form5>::obtener();
    f->show();
    f->Label1->show();
    f->Label2->show();
    f->Label3->show();
}

void Form11::Image7_Click() { clonar(Image7, Image5, true); }

void Form11::Image5_Click() { clonar(Image5, Image7, false); }

void Form11::Image6_Click() { abrirInforme(); }

void Form11::Informe() {
    ::form11::DatosInforme d;
    // Fills the report data from the state's values first; Text5 and Text10 are then copied from
    // the boxes as they stand, and the report is written in English.
    llenarInforme(d, e_.v);
    d.Text5 = Text5->text();
    d.Text10 = Text10->text();
    ponerInforme(::form11::informe(d, plat::IdiomaIngles));
}

} // namespace disenos
