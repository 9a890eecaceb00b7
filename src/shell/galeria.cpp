#include "shell/galeria.h"

#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/circuitos.h"
#include "schematic/iconos.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/presentacion.h"
#include "shell/registro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace shell {

namespace {

const shell::Registro<Form16> registroForm16("Form16");

// A small gap keeps the gallery off the edge of what it leaves clear.
constexpr int kHueco = 3;
// The window manager may shift the gallery's own moves by a few pixels.
constexpr int kTolerancia = 8;
// How long after the student's last move of the gallery it is let go of.
constexpr int kSoltadaMs = 400;
// While a window manager has not framed the gallery yet, it looks for its
// place again this often, this many times at most.
constexpr int kEsperaMarcoMs = 40;
constexpr int kEsperasMarco = 25;

// The thumbnail of a schematic painted over a label.
class Miniatura : public QObject {
public:
    Miniatura(QLabel* l, esquema::Dibujo d) : QObject(l), l_(l), d_(std::move(d)) { l->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == l_ && e->type() == QEvent::Paint) {
            QPainter p(l_);
            p.fillRect(l_->rect(), Qt::white);
            esquema::pintar(p, d_, QRectF(l_->rect()).adjusted(1, 1, -1, -1));
            p.setPen(Qt::gray);
            p.drawRect(l_->rect().adjusted(0, 0, -1, -1));
            return true;
        }
        return false;
    }

private:
    QLabel* l_;
    esquema::Dibujo d_;
};

// The lock of this user's runs: in the user's own runtime folder, so that
// another user's run never counts, whatever their home folders are called.
QString& rutaCandado() {
    static QString ruta;
    return ruta;
}

struct Candado {
    std::unique_ptr<QLockFile> archivo;
    bool probado = false;
    bool otra = false;
};

Candado& candado() {
    static Candado c;
    return c;
}

QString tituloGaleria() { return plat::L("        Diseños posibles en Velmora.", "Designing..."); }

} // namespace

void Form16::usarCandado(const QString& ruta) {
    Candado& c = candado();
    c.archivo.reset();
    c.probado = false;
    c.otra = false;
    rutaCandado() = ruta;
}

QString Form16::rutaCandadoDelUsuario() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!carpeta.isEmpty()) return QDir(carpeta).filePath(QStringLiteral("velmora.lock"));
    // No runtime folder to be had: the shared temporary folder, under the user's number.
    return QDir::temp().filePath(QStringLiteral("velmora-%1.lock").arg(::getuid()));
}

bool Form16::otraInstanciaEnMarcha() {
    Candado& c = candado();
    if (!c.probado) {
        c.probado = true;
        if (rutaCandado().isEmpty()) rutaCandado() = rutaCandadoDelUsuario();
        c.archivo = std::make_unique<QLockFile>(rutaCandado());
        c.archivo->setStaleLockTime(0);
        c.otra = !c.archivo->tryLock(0);
        if (c.otra) c.archivo.reset();
    }
    return c.otra;
}

Form16::Form16() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Form16"));
    // A fixed tool window: no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(plat::px(6450), plat::px(435));
    setWindowTitle(QStringLiteral("        Diseños posibles en Velmora."));
    setWindowIcon(esquema::iconoVentana(esquema::Icono::Galeria));
    // On the screen the program works on: the main window's.
    QPoint origen;
    if (MDIForm1* m = MDIForm1::siExiste(); m && m->screen()) origen = m->screen()->geometry().topLeft();
    move(origen + QPoint(plat::px(3480), plat::px(7620)));
    lugarPropio_ = puesto_ = pos();

    const int lefts[12] = {30, 390, 750, 1104, 1488, 1848, 2232, 2550, 2910, 3270, 3630, 3990};
    for (int i = 0; i < 12; ++i) {
        const int lado = (i >= 3 && i <= 6) ? 336 : 340;
        auto* b = new BotonImagen(this, esquema::iconoDeBoton(i));
        b->setObjectName(QStringLiteral("imgButton(%1)").arg(i));
        plat::moverTw(b, lefts[i], 0, lado, lado);
        imgButton[static_cast<size_t>(i)] = b;
        auto& h = ev.on(b);
        h.MouseMove = [this, i](int Button, int Shift, double X, double Y) { imgButton_MouseMove(i, Button, Shift, X, Y); };
        h.MouseDown = [this, i](int, int, double, double) { imgButton_MouseDown(i); };
        h.MouseUp = [this, i](int, int, double, double) { imgButton_MouseUp(i); };
        h.Click = [this, i] { imgButton_Click(i); };
    }
    Image1 = new BotonImagen(this, esquema::Icono::Electrolitico);
    Image1->setObjectName(QStringLiteral("Image1"));
    plat::moverTw(Image1, 4368, 0, 495, 340);
    auto& h1 = ev.on(Image1);
    h1.MouseMove = [this](int, int, double, double) { Image1_MouseMove(); };
    h1.Click = [this] { Image1_Click(); };

    image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("image2"));
    plat::moverTw(image2, 5040, 0, 400, 340);
    new Miniatura(image2, esquema::emisorComunParcial());
    auto& h2 = ev.on(image2);
    h2.MouseMove = [this](int, int, double, double) { image2_MouseMove(); };
    h2.Click = [this] { image2_Click(); };

    lblButton = new QLabel(this);
    lblButton->setObjectName(QStringLiteral("lblButton"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    f.setBold(true);
    lblButton->setFont(f);
    plat::moverTw(lblButton, 5500, 0, 348, 348);
    auto& hl = ev.on(lblButton);
    lblButton->setText(QStringLiteral(" F"));
    hl.MouseMove = [this](int, int, double, double) { lblButton_MouseMove(); };
    hl.MouseDown = [this](int, int, double, double) { lblButton_MouseDown(); };
    hl.MouseUp = [this](int, int, double, double) { lblButton_MouseUp(); };
    hl.Click = [this] { lblButton_Click(); };

    Image29 = new BotonImagen(this, esquema::Icono::Editor);
    Image29->setObjectName(QStringLiteral("Image29"));
    plat::moverTw(Image29, 6000, 0, 375, 300);
    auto& he = ev.on(Image29);
    he.MouseMove = [this](int, int, double, double) { Image29_MouseMove(); };
    he.Click = [this] { Image29_Click(); };

    const int marcos[13] = {30, 390, 750, 1110, 1470, 1830, 2190, 2550, 2910, 3270, 3630, 3990, 3990};
    for (int i = 0; i < 13; ++i) {
        auto* s = new Marco(this);
        s->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        plat::moverTw(s, marcos[i], 0, 345, 345);
        s->raise();
        Shape1[static_cast<size_t>(i)] = s;
    }
    ev.on(this).MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
    // What the program's windows show decides where the gallery stands.
    qApp->installEventFilter(this);
    soltada_ = new QTimer(this);
    soltada_->setSingleShot(true);
    soltada_->setInterval(kSoltadaMs);
    connect(soltada_, &QTimer::timeout, this, &Form16::apartarse);
}

Form16::~Form16() = default;

// ---- Load and activation ----

void Form16::showEvent(QShowEvent* e) {
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
    }
    QWidget::showEvent(e);
    apartarseLuego();
}

// ---- Its place ----

bool Form16::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::ZOrderChange:
    case QEvent::WindowStateChange:
        break;
    default: return false;
    }
    if (isHidden() || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // Any window of the program but the gallery, and what it holds; not
    // the menus and tips that pop up over them.
    const QWidget* ventana = w->window();
    if (ventana == this || ventana->windowType() == Qt::Popup || ventana->windowType() == Qt::ToolTip) return false;
    // An editor's lines move with its text and its scroll bars.
    if (auto* editor = qobject_cast<QPlainTextEdit*>(w); editor && e->type() == QEvent::Show) {
        connect(editor, &QPlainTextEdit::textChanged, this, &Form16::apartarseLuego, Qt::UniqueConnection);
        connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &Form16::apartarseLuego, Qt::UniqueConnection);
        for (QScrollBar* barra : {editor->verticalScrollBar(), editor->horizontalScrollBar()})
            connect(barra, &QScrollBar::valueChanged, this, &Form16::apartarseLuego, Qt::UniqueConnection);
    }
    apartarseLuego();
    return false;
}

void Form16::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Moved by the student (or the window manager): where it is let go of
    // is its own place, and it moves aside from there if it covers a text.
    if ((pos() - puesto_).manhattanLength() > kTolerancia) soltada_->start();
}

void Form16::apartarseLuego() {
    // Once for a whole run of changes, when they are all done.
    if (apartandose_) return;
    apartandose_ = true;
    QTimer::singleShot(0, this, [this] {
        apartandose_ = false;
        apartarse();
    });
}

void Form16::apartarse() {
    // Not while the student is moving it: once let go of.
    if (isHidden() || soltada_->isActive()) return;
    // A place the gallery did not move itself to is the student's choice.
    if ((pos() - puesto_).manhattanLength() > kTolerancia) lugarPropio_ = pos();
    puesto_ = pos();
    MDIForm1* m = MDIForm1::siExiste();
    if (!m || !m->isVisible() || m->isMinimized()) return;
    if (sinMarcoAun()) return;
    // Where it stands covers nothing (no text, nothing to click, no
    // drawing): it stays, whichever window became active or came and went.
    const QRect aqui = frameGeometry();
    auto tapa = [&](const QRect& t) { return t.intersects(aqui); };
    std::vector<QRect> dibujoCerca;
    const std::vector<QRect> cerca = loQueNoTapa(this, aqui, &dibujoCerca);
    if (std::none_of(cerca.begin(), cerca.end(), tapa) && std::none_of(dibujoCerca.begin(), dibujoCerca.end(), tapa))
        return;
    std::vector<QRect> dibujo;
    std::vector<QRect> libres = loQueNoTapa(this, {}, &dibujo);
    for (QRect& t : libres) t.adjust(-kHueco, -kHueco, kHueco, kHueco);
    // Else the nearest place to its own that covers nothing, inside the
    // main window's client area on its screen; where there is none, one
    // that covers no text and the least of the drawings.
    const QWidget* cliente = m->centralWidget();
    QRect zona(cliente->mapToGlobal(QPoint(0, 0)), cliente->size());
    if (QScreen* pantalla = m->screen()) zona &= pantalla->availableGeometry();
    const QPoint lugar = lugarLibre(aqui.size(), lugarPropio_, zona, libres, dibujo);
    puesto_ = lugar;
    if (lugar != pos()) move(lugar);
}

bool Form16::sinMarcoAun() {
    // Shown again, the gallery is framed by the window manager a moment
    // later: until then neither its size on the screen nor where a move
    // puts it is known. The program's other windows have frames when a
    // window manager frames them.
    if (frameGeometry() != geometry()) {
        esperasMarco_ = 0;
        return false;
    }
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    const bool enmarcan = std::any_of(ventanas.cbegin(), ventanas.cend(), [this](const QWidget* w) {
        return w != this && w->isVisible() && w->frameGeometry() != w->geometry();
    });
    if (!enmarcan || esperasMarco_ >= kEsperasMarco) return false;
    ++esperasMarco_;
    QTimer::singleShot(kEsperaMarcoMs, this, &Form16::apartarseLuego);
    return true;
}

void Form16::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) Form_Activate();
        else Form_Deactivate();
    }
    QWidget::changeEvent(e);
}

void Form16::Form_Load() {
    if (otraInstanciaEnMarcha()) {
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        plat::MsgBox(plat::L("El programa ", "The program ") + exe +
                         plat::L(" ya se esta ejecutando.", " already  this executing ."),
                     plat::vbExclamation, plat::TituloPrograma(), this);
    }
    QPalette pal = lblButton->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    lblButton->setPalette(pal);
    lblButton->setAutoFillBackground(true);
    setWindowTitle(tituloGaleria());
}

void Form16::Form_Activate() {
    setWindowTitle(tituloGaleria());
    lblButton->setText(QStringLiteral(" M"));
}

void Form16::Form_Deactivate() {
    for (auto* s : Shape1) s->ponerColor(Qt::black);
}

void Form16::Form_MouseMove() { Form_Deactivate(); }

// ---- Picture buttons ----

void Form16::imgButton_MouseMove(int Index, int Button, int Shift, double X, double Y) {
    for (auto* s : Shape1) s->ponerBorde(true, s->color);
    if (Index >= 0 && Index < 13) Shape1[static_cast<size_t>(Index)]->ponerBorde(false, colorResalte());
    PresentarCircuito(Index, Button, Shift, X, Y);
}

void Form16::imgButton_MouseDown(int Index) {
    if (Index < 0 || Index > 11) return;
    imgButton[static_cast<size_t>(Index)]->setBorde(true);
    Shape1[static_cast<size_t>(Index)]->hide();
}

void Form16::imgButton_MouseUp(int Index) {
    if (Index < 0 || Index > 11) return;
    Shape1[static_cast<size_t>(Index)]->show();
    imgButton[static_cast<size_t>(Index)]->setBorde(false);
}

void Form16::imgButton_Click(int Index) {
    switch (Index) {
    case 0: NuevoDiferencialSimple(); break;
    case 1: NuevoDiferencialCompuesto(); break;
    case 2: NuevoBaseComun(); break;
    case 3: NuevoFuenteCorriente(); break;
    case 4: NuevoParafase(); break;
    case 5: NuevoColectorComun(); break;
    case 6: NuevoClaseADarlington(); break;
    case 7: NuevoClaseASimple(); break;
    case 8: NuevoClaseB(); break;
    case 9: NuevoClaseBDarlington(); break;
    case 10: NuevoEmisorComun(); break;
    case 11:
        if (QWidget* w = ventanaPredeterminada(QStringLiteral("Form7"))) {
            w->show();
            w->raise();
            w->activateWindow();
        }
        break;
    default: break;
    }
}

// ---- Openers: a new designer behind the ones in front ----

void Form16::abrir(const char* itemNuevo, bool ocultarPanel) {
    MDIForm1* m = MDIForm1::instancia();
    if (ocultarPanel) m->SSPanel1->hide();
    m->NuevoCircuito(QString::fromUtf8(itemNuevo), false);
}

void Form16::NuevoDiferencialSimple() { abrir("uno", true); }
void Form16::NuevoDiferencialCompuesto() { abrir("Dos", true); }
// The common-base designer hides the panel itself when it comes up.
void Form16::NuevoBaseComun() { abrir("tres", false); }
void Form16::NuevoFuenteCorriente() { abrir("cuatro", true); }
void Form16::NuevoParafase() { abrir("cinco", true); }
void Form16::NuevoColectorComun() { abrir("seis", true); }
void Form16::NuevoClaseADarlington() { abrir("siete", true); }
void Form16::NuevoClaseASimple() { abrir("ocho", true); }
void Form16::NuevoClaseB() { abrir("nueve", true); }
void Form16::NuevoClaseBDarlington() { abrir("diez", true); }
void Form16::NuevoEmisorComun() { abrir("once", true); }

// ---- The two bypassed stages ----

void Form16::Image1_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("desaco"))) MDIForm1::instancia()->mostrarHija(w);
}

void Form16::image2_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("ParcDesac"))) MDIForm1::instancia()->mostrarHija(w);
}

void Form16::Image1_MouseMove() { descripcionDesacoplo(0); }
void Form16::image2_MouseMove() { descripcionDesacoplo(1); }

void Form16::descripcionDesacoplo(int cual) {
    MDIForm1* m = MDIForm1::instancia();
    const DescripcionDesacoplo& t = shell::descripcionDesacoplo(cual);
    QLabel* pic = cual == 0 ? m->Picture15 : m->Picture16;
    QLabel* otra = cual == 0 ? m->Picture16 : m->Picture15;
    ponerAlto(m->Label1, altoTw(m->Picture2) - 500);
    ponerAncho(m->Label1, anchoTw(m->Picture2) - 50);
    ponerAlto(m->Picture2, altoTw(m->SSPanel1) + 50);
    m->Label1->show();
    m->Label21->setText(t.proverbio());
    plat::moverTw(m->Label21, 20, 3500, 2000, 2000);
    m->ponerCaption(t.titulo());
    setWindowTitle(t.tituloGaleria());
    m->Label1->setText(t.descripcion());
    if (m->isMinimized()) {
        ordenarColumna(m);
        return;
    }
    ponerLeft(m->Picture2, 0);
    m->SSPanel1->show();
    m->Label1->show();
    m->Label21->show();
    ponerAncho(m->Picture2, 2415);
    for (int n = 1; n <= 13; ++n)
        if (n != 2)
            if (QLabel* p = m->picture(n)) p->hide();
    otra->hide();
    ponerLeft(pic, anchoTw(m->Picture2));
    pic->show();
    ponerAncho(pic, anchoTw(m->SSPanel1) - anchoTw(m->Picture2));
    ponerAlto(pic, altoTw(m->SSPanel1) + 50);
    m->Picture2->show();
    ordenarColumna(m);
}

// ---- Descriptions ----

void Form16::PresentarCircuito(int Index, int, int, double, double) {
    if (Index < 0 || Index > 11) return;
    MDIForm1* m = MDIForm1::instancia();
    const DescripcionGaleria& t = descripcionGaleria(Index);
    const bool conProverbio = !t.proverbio.es.isEmpty();
    if (Index == 7) {
        ponerAlto(m->Label1, altoTw(m->Picture2) - 500);
        ponerAncho(m->Label1, anchoTw(m->Picture2) - 50);
    }
    m->ponerCaption(t.titulo());
    setWindowTitle(t.tituloGaleria());
    m->Label1->setText(unirLineas(t.lineasEs, t.lineasEn));
    if (conProverbio) {
        m->Label21->setText(t.proverbio());
        plat::moverTw(m->Label21, 20, t.top, t.ancho, t.alto);
    }
    if (m->isMinimized()) {
        ordenarColumna(m);
        return;
    }
    if (Index != 10 && Index != 11) {
        ponerLeft(m->Picture2, 0);
        ponerAncho(m->Picture2, 2415);
    }
    ponerAlto(m->Picture2, altoTw(m->SSPanel1) + 50);
    m->Picture2->show();
    QLabel* pic = m->picture(pictureDeCircuito(Index));
    ponerLeft(pic, anchoTw(m->Picture2));
    ponerAncho(pic, anchoTw(m->SSPanel1) - anchoTw(m->Picture2));
    ponerAlto(pic, altoTw(m->SSPanel1) + ((Index == 8 || Index == 9) ? 0 : 50));
    ocultarPicturesSalvo(m, pictureDeCircuito(Index));
    pic->show();
    if (Index != 5 && Index != 7) ponerLeft(m->Label1, 20);
    m->Label1->show();
    m->Label21->setVisible(conProverbio);
    m->SSPanel1->show();
    ordenarColumna(m);
}

void Form16::TodosLosCircuitos(int, int, double, double) {
    MDIForm1* m = MDIForm1::instancia();
    m->ponerCaption(QStringLiteral("   Velmora"));
    setWindowTitle(plat::L(" Todos...", " All circuits..."));
    ocultarPicturesSalvo(m, 0);
    m->Picture2->hide();
    m->Label1->hide();
    ponerLeft(m->Label1, 20);
    m->SSPanel1->show();
}

// ---- Lettered button and editor button ----

void Form16::lblButton_MouseMove() {
    TodosLosCircuitos();
    for (auto* s : Shape1) s->ponerBorde(true, s->color);
    Shape1[12]->ponerColor(colorResalte());
}

void Form16::lblButton_MouseDown() {
    lblButton->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1[12]->hide();
}

void Form16::lblButton_MouseUp() {
    lblButton->setFrameStyle(QFrame::NoFrame);
    Shape1[12]->show();
}

void Form16::lblButton_Click() {
    MDIForm1* m = MDIForm1::instancia();
    if (!m->isMinimized()) {
        m->show();
        m->setWindowState((m->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        m->SSPanel1->hide();
        for (int n = 1; n <= 13; ++n) m->picture(n)->hide();
        m->Label1->hide();
        m->Picture15->hide();
    } else {
        m->setWindowState((m->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        for (int n = 1; n <= 13; ++n) m->picture(n)->hide();
        m->Picture16->hide();
        m->Picture15->hide();
        m->Label1->hide();
        m->SSPanel1->show();
        show();
    }
    raise();
    activateWindow();
}

void Form16::Image29_MouseMove() {
    MDIForm1::instancia()->ponerCaption(QStringLiteral("Editor de Texto"));
    setWindowTitle(QStringLiteral("Editor de Texto"));
}

void Form16::Image29_Click() { MDIForm1::instancia()->AbrirEditorGuia(QStringLiteral("guia2.Lab")); }

// ---- Closing ----

bool Form16::Form_QueryUnload() {
    const int r = plat::MsgBox(plat::L("¿Desea abandonar Velmora?", "¿Do you wish EXIT of Velmora?"),
                               plat::vbYesNo + plat::vbQuestion, windowTitle(), this);
    if (r != plat::vbYes) return false;
    // The same road as closing the main window: every open child closes in
    // turn and a designer asks to save its design; a Cancel there keeps the
    // program running.
    if (MDIForm1* m = MDIForm1::siExiste(); m && !m->cerrarHijas()) return false;
    GuardarPredeterminados();
    terminando_ = true;
    plat::End();
    return true;
}

void Form16::GuardarPredeterminados() {
    // A store that could not be written has been reported once already.
    if (MDIForm1* m = MDIForm1::siExiste(); m && !m->GuardarPredeterminados()) return;
    GuardarAjustes({{QStringLiteral("international"), QStringLiteral("sDecimal"), QStringLiteral(".")}});
}

void Form16::closeEvent(QCloseEvent* e) {
    if (terminando_) {
        e->accept();
        return;
    }
    e->ignore();
    ev.ejecutar([this] { Form_QueryUnload(); });
}

} // namespace shell
