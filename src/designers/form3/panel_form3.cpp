// The simple differential-pair window's analysis panel: the instrument laid
// over the left of the drawing, its keys, options, signals and display, the
// explanation column over the data column, the pictures of the inputs and
// the measuring points; what they do is form3's panel runners (panel.h).
#include "designers/form3/esquema_form3.h"
#include "designers/form3/form3.h"
#include "designers/form3/panel.h"
#include "designers/framework/controles.h"
#include "platform/arrastre.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "schematic/instrumento.h"

namespace disenos {

namespace {

using C = ::form3::Control;
namespace e3 = esquema3;

// The instrument and its face (window twips).
constexpr QRect kInstrumento{2760, 420, 1940, 1920};
// The message area on the instrument face, in window twips like the instrument itself.
constexpr QRect kMensaje{2880, 1040, 1560, 390};
// The exclamation in the scale's upper left, clear of its frame and of the dial.
constexpr QRect kExclamacion{2925, 640, 720, 240};
// Image25 and Image23 share this rect and are drawn one over the other. explicar and efecto set
// each of them on its own.
constexpr QRect kFase{4080, 620, 360, 270};
// The options and keys share two rows. The top row holds AC, W and Z; the bottom row holds DC, A
// and V.
constexpr int kOpcionLeft = 2830, kOpcionAncho = 570, kFilaArriba = 1500, kFilaAbajo = 1760;
// Two key columns of square keys, 252 twips a side.
constexpr int kTeclaIzq = 3430, kTeclaDer = 3710, kTecla = 252;
// The generator's two draggable signals, in-phase on the left and inverted on the right.
constexpr QRect kSenalEnFase{2900, 1620, 372, 252}, kSenalInvertida{3960, 1620, 372, 252};
constexpr QRect kPruebaSMC{3000, 2060, 252, 195}, kPruebaCMRR{3400, 2060, 252, 195};
// The reading on the display's window the instrument draws.
QRect enInstrumento(const QRectF& f) {
    // Maps a rectangle given as fractions of the instrument (0 to 1) into window twips. A left of
    // 0.5 gives 2760 + 0.5 × 1940 = 3730, and a width of 0.25 gives 485.
    return QRectF(kInstrumento.left() + f.left() * kInstrumento.width(), kInstrumento.top() + f.top() * kInstrumento.height(),
                  f.width() * kInstrumento.width(), f.height() * kInstrumento.height())
        .toRect();
}
// The explanation column over the data column.
constexpr QRect kExplicacion{30, 30, 2670, 6240};

// Panel labels are top-left aligned and word-wrapped. blanco adds a white filled background inside
// a box frame.
QLabel* rotuloPanel(QWidget* padre, const char* nombre, const QRect& r, bool blanco) {
    QLabel* l = nuevoRotulo(padre, QString::fromLatin1(nombre), QString(), r.left(), r.top(), r.width(), r.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    if (blanco) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
    }
    return l;
}

// NoFocus means a click on a key does not take the keyboard focus from the widget that holds it.
QPushButton* tecla(QWidget* padre, const char* nombre, const char* letra, int left, int top, int ancho, int alto) {
    auto* b = new QPushButton(QString::fromLatin1(letra), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFocusPolicy(Qt::NoFocus);
    plat::moverTw(b, left, top, ancho, alto);
    return b;
}

// Every option sits in the same column with a fixed height of 252 twips; only the row changes.
QRadioButton* opcion(QWidget* padre, const char* nombre, const char* rotulo, int top) {
    auto* o = new QRadioButton(QString::fromLatin1(rotulo), padre);
    o->setObjectName(QString::fromLatin1(nombre));
    o->setFocusPolicy(Qt::NoFocus);
    plat::moverTw(o, kOpcionLeft, top, kOpcionAncho, 252);
    return o;
}

// A picture that lets the mouse through to the measuring point under it.
QWidget* pintura(QWidget* padre, const char* nombre, const QRect& r, Pintor pintor) {
    auto* w = new Imagen(padre, QString::fromLatin1(nombre), std::move(pintor));
    plat::moverTw(w, r);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

} // namespace

// Sibling widgets created later lie on top of earlier ones, so creation order and the raise calls
// set the stacking. Points are raised over the drawing, and the boxes and result labels are then
// raised over the points. The pictures, the column and the instrument come after and lie over
// both.
void Form3::construirPanel() {
    // ---- the measuring points, transparent over the drawing ----
    const QCursor sonda = esquema::cursorSonda();
    // Each point is an Imagen with no painter: an invisible area that shows the probe cursor.
    auto punto = [&](QWidget*& w, const char* nombre, const QRect& r) {
        w = new Imagen(this, QString::fromLatin1(nombre), nullptr);
        plat::moverTw(w, r);
        w->setCursor(sonda);
        w->raise();
    };
    namespace pt = e3::punto;
    punto(Image4, "Image4", pt::Image4);
    punto(Image8, "Image8", pt::Image8);
    punto(Image5, "Image5", pt::Image5);
    punto(Image6, "Image6", pt::Image6);
    punto(Image7, "Image7", pt::Image7);
    punto(Image9, "Image9", pt::Image9);
    punto(Image10, "Image10", pt::Image10);
    punto(Image11, "Image11", pt::Image11);
    punto(Image12, "Image12", pt::Image12);
    punto(Image22, "Image22", pt::Image22);
    punto(Image26, "Image26", pt::Image26);
    punto(Image24, "Image24", pt::Image24);  // in front of Image4
    // The boxes on the drawing stay in front of every point.
    for (QWidget* w : {static_cast<QWidget*>(Text8), static_cast<QWidget*>(Text16), static_cast<QWidget*>(Text17),
                       static_cast<QWidget*>(Text18), static_cast<QWidget*>(Label22), static_cast<QWidget*>(Label30)})
        w->raise();

    // ---- what each input carries, over Ent 1 and Ent 2 ----
    const QRect ent1 = e3::kColocacion.enTwips(e3::sitio::Image16);
    // Each input site gets three pictures in the same rect, and mostrarEntradas shows at most one
    // per input.
    const QRect ent2 = e3::kColocacion.enTwips(e3::sitio::Image18);
    // The input pictures and the phase pictures (fase below) both draw a sine wave and differ only
    // in the last flag given to pintarSeno.
    auto seno = [](bool invertida) {
        return [invertida](QPainter& p, const QRectF& r) { esquema::pintarSeno(p, r, invertida, true); };
    };
    Image16 = pintura(this, "Image16", ent1, seno(false));
    Image20 = pintura(this, "Image20", ent1, seno(true));
    Image19 = pintura(this, "Image19", ent1, esquema::pintarMasaSenal);
    Image18 = pintura(this, "Image18", ent2, seno(false));
    Image21 = pintura(this, "Image21", ent2, seno(true));
    Image17 = pintura(this, "Image17", ent2, esquema::pintarMasaSenal);

    // ---- the explanation column ----
    SSPanel4 = rotuloPanel(this, "SSPanel4", kExplicacion, false);
    // The explanation column is opaque with a raised panel frame, unlike the white boxed labels.
    SSPanel4->setAutoFillBackground(true);
    SSPanel4->setFrameShape(QFrame::Panel);
    SSPanel4->setFrameShadow(QFrame::Raised);
    SSPanel4->setMargin(4);

    // ---- the instrument and its face ----
    Image3 = new Imagen(this, QStringLiteral("Image3"), esquema::pintarInstrumento);
    plat::moverTw(Image3, kInstrumento);
    Image3->setCursor(esquema::cursorInstrumento());
    // A 7-point copy of the window font, so the message fits the face.
    QFont chica = font();
    chica.setPointSizeF(7);
    SSPanel3 = rotuloPanel(this, "SSPanel3", kMensaje, true);
    SSPanel3->setFont(chica);
    Label37 = rotuloPanel(this, "Label37", kExclamacion, false);
    // The exclamation stays on one line and is drawn in dark red.
    Label37->setWordWrap(false);
    QPalette rojo = Label37->palette();
    rojo.setColor(QPalette::WindowText, QColor(176, 0, 0));
    Label37->setPalette(rojo);
    auto fase = [](bool invertida) {
        return [invertida](QPainter& p, const QRectF& r) { esquema::pintarSeno(p, r, invertida, false); };
    };
    Image25 = pintura(this, "Image25", kFase, fase(false));
    Image23 = pintura(this, "Image23", kFase, fase(true));
    Option1 = opcion(this, "Option1", "AC", kFilaArriba);
    Option2 = opcion(this, "Option2", "DC", kFilaAbajo);
    // DC is the checked option at start.
    Option2->setChecked(true);
    c5 = tecla(this, "c5", "W", kTeclaIzq, kFilaArriba, kTecla, kTecla);
    C3 = tecla(this, "C3", "Z", kTeclaDer, kFilaArriba, kTecla, kTecla);
    c4 = tecla(this, "c4", "A", kTeclaIzq, kFilaAbajo, kTecla, kTecla);
    c1 = tecla(this, "c1", "V", kTeclaDer, kFilaAbajo, kTecla, kTecla);
    // The generator signals are draggable, with an open-hand cursor. Unlike pintura, they are not
    // transparent to the mouse, since they must receive the press.
    auto senal = [&](const char* nombre, const QRect& r, bool invertida) {
        QWidget* w = new Imagen(this, QString::fromLatin1(nombre), seno(invertida));
        plat::moverTw(w, r);
        w->setCursor(Qt::OpenHandCursor);
        return w;
    };
    Image14 = senal("Image14", kSenalEnFase, false);
    Image15 = senal("Image15", kSenalInvertida, true);
    // The display takes its rect from the instrument's own fractional screen rect, so the reading
    // sits inside the drawn window. It is right-aligned on a single line.
    SSPanel2 = rotuloPanel(this, "SSPanel2", enInstrumento(esquema::kPantallaInstrumento), true);
    SSPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SSPanel2->setWordWrap(false);
    // The two test buttons carry no caption.
    c6 = tecla(this, "c6", "", kPruebaSMC.left(), kPruebaSMC.top(), kPruebaSMC.width(), kPruebaSMC.height());
    c7 = tecla(this, "c7", "", kPruebaCMRR.left(), kPruebaCMRR.top(), kPruebaCMRR.width(), kPruebaCMRR.height());
}

// Both icons share the click and double-click handlers. Only MouseMove passes which icon it was,
// so each shows its own caption.
void Form3::cablearPanel() {
    using ::form3::Funcion;
    using ::form3::PruebaModoComun;
    for (QWidget* icono : {Image30, Image33}) {
        const C c = icono == Image30 ? C::Image30 : C::Image33;
        // A click on either icon runs Image30_Click. abrirAnalisis then picks the generator or the
        // multimeter from the view, not from the icon.
        ev.on(icono).Click = [this] { Image30_Click(); };
        ev.on(icono).DblClick = [this] { Image30_DblClick(); };
        ev.on(icono).MouseMove = [this, c](int, int, double, double) {
            ::form3::pasarSobreIcono(panel_, sup(), c);
        };
    }
    const std::pair<QPushButton*, Funcion> teclas[] = {
        {c1, Funcion::V}, {C3, Funcion::Z}, {c4, Funcion::A}, {c5, Funcion::W}};
    for (const auto& [b, f] : teclas) ev.on(b).Click = [this, f] { ::form3::pulsarTecla(panel_, sup(), f); };
    // toggled fires both when an option is unchecked and when it is checked. Acting only on true
    // gives one call per change.
    connect(Option1, &QRadioButton::toggled, this, [this](bool si) {
        if (si) ::form3::elegirAcoplamiento(panel_, ::form3::Acoplamiento::AC);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool si) {
        if (si) ::form3::elegirAcoplamiento(panel_, ::form3::Acoplamiento::DC);
    });
    for (const auto& [b, prueba] : {std::pair{c6, PruebaModoComun::SMC}, std::pair{c7, PruebaModoComun::CMRR}}) {
        ev.on(b).Click = [this, prueba] { ::form3::probarModoComun(panel_, sup(), prueba); };
        ev.on(b).MouseMove = [this, prueba](int, int, double, double) {
            ::form3::pasarSobrePrueba(panel_, sup(), prueba);
        };
    }
    const std::pair<QWidget*, C> puntos[] = {
        {Image4, C::Image4},   {Image5, C::Image5},   {Image6, C::Image6},   {Image7, C::Image7},
        {Image8, C::Image8},   {Image9, C::Image9},   {Image10, C::Image10}, {Image11, C::Image11},
        {Image12, C::Image12}, {Image22, C::Image22}, {Image24, C::Image24}, {Image26, C::Image26}};
    // Each point passes v_ at click time, so a reading uses the values the design steps last
    // stored.
    for (const auto& [w, c] : puntos) ev.on(w).Click = [this, c] { ::form3::medir(panel_, sup(), c, v_); };
    ev.on(Image8).MouseMove = [this](int, int, double, double) { ::form3::pasarSobreEmisor(panel_, sup()); };
    ev.on(Image3).MouseMove = [this](int, int, double, double) { ::form3::pasarSobreInstrumento(sup()); };

    // The generator's signals and the instrument are dragged (the press
    // starts the drag before the window's own handlers see it); the two
    // inputs and Out 2 take the signals.
    (void)ev.on(Image14);
    (void)ev.on(Image15);
    // The instrument is draggable too. Drops read it as Arrastre::Otro because it is neither
    // generator signal.
    plat::arrastrable(Image3);
    plat::arrastrable(Image14);
    plat::arrastrable(Image15);
    // Only the two inputs and Out 2 take drops. The source widget decides the kind: Image14 is in
    // phase, Image15 inverted, anything else Otro.
    for (const auto& [w, c] : {std::pair{Image12, C::Image12}, std::pair{Image11, C::Image11},
                               std::pair{Image26, C::Image26}}) {
        plat::alSoltar(w, [this, c](QWidget* origen, double, double) {
            const auto a = origen == Image14   ? ::form3::Arrastre::EnFase
                           : origen == Image15 ? ::form3::Arrastre::Invertida
                                               : ::form3::Arrastre::Otro;
            ::form3::soltarSenal(panel_, sup(), c, a);
        });
    }
}

void Form3::Image30_Click() { ::form3::abrirAnalisis(panel_, sup()); }

void Form3::Image30_DblClick() { CerrarAnalisis(); }

void Form3::CerrarAnalisis() { ::form3::cerrarAnalisis(panel_, sup()); }

void Form3::Label34_Click() { ::form3::clicGlobo(panel_, sup()); }

// A click on image2 only clears the display; it changes no Panel state.
void Form3::image2_Click() { SSPanel2->clear(); }

// The drawings show the probe cursor while the instrument is visible, and the default cursor
// otherwise.
void Form3::punteroEsquemas() {
    const QCursor puntero = Image3->isVisible() ? esquema::cursorSonda() : QCursor();
    Image1->setCursor(puntero);
    image2->setCursor(puntero);
}

} // namespace disenos
