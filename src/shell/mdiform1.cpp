// The main window: construction, menus, the side panel's furniture, load,
// activation, language, resizing and the exit roads. The File menu's
// commands live in circuitos.cpp, the Window, Tools, Options and Help
// commands in ventanas.cpp.
#include "shell/mdiform1.h"

#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/instancias.h"
#include "platform/locale.h"
#include "platform/traduccion.h"
#include "platform/twips.h"
#include "schematic/iconos.h"
#include "shell/menus.h"
#include "shell/modulo.h"
#include "shell/presentacion.h"
#include "shell/registro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QWindow>

namespace shell {

namespace {
const shell::Registro<MDIForm1> registroMDIForm1("MDIForm1");

void ponerAltoTw(QWidget* w, int twips) { w->resize(w->width(), plat::px(twips)); }
void ponerAnchoTw(QWidget* w, int twips) { w->resize(plat::px(twips), w->height()); }
void ponerLeftTw(QWidget* w, int twips) { w->move(plat::px(twips), w->y()); }

// A child in one of these states has left its place in the workspace.
constexpr Qt::WindowStates kFueraDeLugar = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The toolkit's message, input and file dialogs: they are not windows of
// the program, and handing the activation back from them is no activation.
bool esDialogoEstandar(const QWindow* w) {
    for (QWidget* v : QApplication::topLevelWidgets()) {
        if (v->windowHandle() != w) continue;
        return qobject_cast<QMessageBox*>(v) || qobject_cast<QInputDialog*>(v) || qobject_cast<QFileDialog*>(v)
               || qobject_cast<QColorDialog*>(v) || qobject_cast<QFontDialog*>(v);
    }
    return false;
}

QFont fuente(const char* familia, double puntos, bool negrita, bool cursiva) {
    QFont f(QString::fromUtf8(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

void ponerColorTexto(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// While the active child is hidden (a window that sends itself away, as the
// find window does) or none is (the one used last before a closed child is
// hidden), the child the student used last that is still shown becomes the
// active one: the toolkit would leave a hidden child active.
void activarLaUsadaAntes(QMdiArea* mdi) {
    if (QMdiSubWindow* activa = mdi->activeSubWindow(); activa && !activa->isHidden()) return;
    const QList<QMdiSubWindow*> usadas = mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = usadas.crbegin(); it != usadas.crend(); ++it) {
        if ((*it)->isHidden()) continue;
        mdi->setActiveSubWindow(*it);
        return;
    }
}
} // namespace

// ---- Line control ----

Linea::Linea(QWidget* padre, const QString& nombre, int x1, int y1, int x2, int y2, const QColor& c)
    : QWidget(padre), color(c), desde_(plat::px(x1), plat::px(y1)), hasta_(plat::px(x2), plat::px(y2)) {
    setObjectName(nombre);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect caja(QPoint(std::min(desde_.x(), hasta_.x()), std::min(desde_.y(), hasta_.y())),
                     QPoint(std::max(desde_.x(), hasta_.x()), std::max(desde_.y(), hasta_.y())));
    setGeometry(caja);
    desde_ -= caja.topLeft();
    hasta_ -= caja.topLeft();
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(color);
    p.drawLine(desde_, hasta_);
}

// ---- The window ----

MDIForm1* MDIForm1::instancia() { return plat::Predeterminada<MDIForm1>::obtener(); }
MDIForm1* MDIForm1::siExiste() { return plat::Predeterminada<MDIForm1>::siExiste(); }

MDIForm1::MDIForm1() {
    setObjectName(QStringLiteral("MDIForm1"));
    // The program's icon on every window it opens, children and top-level
    // windows alike (a window with an icon of its own keeps it).
    QApplication::setWindowIcon(esquema::iconoVentana(esquema::Icono::Programa));
    // The strip and the panel are attached to the top edge and span the
    // client width; the workspace of child windows takes what is left below
    // them. The panel keeps its own height and may reach past the bottom.
    marco_ = new QWidget(this);
    marco_->setObjectName(QStringLiteral("marco"));
    mdi_ = new QMdiArea(marco_);
    mdi_->setObjectName(QStringLiteral("mdi"));
    // A closed child hands the front to the one the student used before it,
    // not to the first one made.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    Picture14 = new QWidget(marco_);
    Picture14->setObjectName(QStringLiteral("Picture14"));
    Picture14->setAutoFillBackground(true);
    plat::moverTw(Picture14, 0, 0, 9645, 375);
    Picture14->hide();
    SSPanel1 = new QFrame(marco_);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    plat::moverTw(SSPanel1, 0, 375, 9645, 8070);
    SSPanel1->hide();
    setCentralWidget(marco_);
    for (QWidget* w : {static_cast<QWidget*>(marco_), Picture14, static_cast<QWidget*>(SSPanel1)})
        w->installEventFilter(this);
    // Every child window that enters the workspace is watched (its designed
    // size, its place when shown, its icon).
    mdi_->viewport()->installEventFilter(this);
    construirPanel();
    construirMenus();
    conectarComandos();
    // Client area 9645 x 5520 twips.
    resize(plat::px(9645), plat::px(5520) + menuBar()->sizeHint().height());
    plat::ponerVentanaPrincipal(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && w != windowHandle()) volviendoDeDialogo_ = esDialogoEstandar(w);
    });
}

MDIForm1::~MDIForm1() {
    if (plat::ventanaPrincipal() == this) plat::ponerVentanaPrincipal(nullptr);
}

void MDIForm1::ubicarMarco() {
    const int ancho = marco_->width();
    int y = 0;
    if (!Picture14->isHidden()) {
        Picture14->setGeometry(0, 0, ancho, Picture14->height());
        y = Picture14->height();
    }
    if (!SSPanel1->isHidden()) {
        SSPanel1->setGeometry(0, y, ancho, SSPanel1->height());
        y += SSPanel1->height();
    }
    mdi_->setGeometry(0, y, ancho, std::max(0, marco_->height() - y));
}

void MDIForm1::volverASuLugar(QMdiSubWindow* sw) {
    if (sw->property("vuelveASuLugar").toBool()) return;
    sw->setProperty("vuelveASuLugar", true);
    // The workspace restores a window at least as large as its contents ask
    // for, which may be more than the tile it had: a restored window gets
    // back its own place and size (its tile), and covers no other.
    connect(sw, &QMdiSubWindow::windowStateChanged, this, [sw](Qt::WindowStates antes, Qt::WindowStates ahora) {
        if (!(antes & kFueraDeLugar) || (ahora & kFueraDeLugar)) return;
        const QRect lugar = sw->property("lugarNormal").toRect();
        if (lugar.isValid() && sw->geometry() != lugar) sw->setGeometry(lugar);
    });
}

bool MDIForm1::eventFilter(QObject* obj, QEvent* e) {
    if (obj == mdi_->viewport() && e->type() == QEvent::ChildRemoved)
        QMetaObject::invokeMethod(mdi_, [m = mdi_] { activarLaUsadaAntes(m); }, Qt::QueuedConnection);
    if (obj == mdi_->viewport() && e->type() == QEvent::ChildAdded) {
        // A frame made with the workspace as its parent is not a frame yet
        // while it is being built: watch every child, test when it shows.
        vigilarHija(static_cast<QChildEvent*>(e)->child());
        return QMainWindow::eventFilter(obj, e);
    }
    if (auto* sw = qobject_cast<QMdiSubWindow*>(obj); sw && sw->parentWidget() == mdi_->viewport()) {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange) {
            // The first size seen in normal state is the designed size.
            if (!tamanoDisenado(sw).isValid() && !sw->isHidden() && !sw->isMaximized() && !sw->isMinimized())
                sw->setProperty("tamanoDisenado", sw->size());
        }
        if (e->type() == QEvent::WindowStateChange) {
            // Leaving the normal state: the place it leaves is where it comes
            // back to. A maximised frame the workspace resizes (the workspace
            // changed size) loses its state for a moment and gets it back
            // through an override: it leaves no place.
            const auto* cambio = static_cast<QWindowStateChangeEvent*>(e);
            if (!cambio->isOverride() && !(cambio->oldState() & kFueraDeLugar) && (sw->windowState() & kFueraDeLugar)
                && !sw->isHidden())
                sw->setProperty("lugarNormal", sw->geometry());
        }
        // A frame is hidden for a moment while its state changes too: what
        // stands in front is judged once the change is over.
        if (e->type() == QEvent::Hide && sw->isHidden() && sw == mdi_->activeSubWindow())
            QMetaObject::invokeMethod(mdi_, [m = mdi_] { activarLaUsadaAntes(m); }, Qt::QueuedConnection);
        if (e->type() == QEvent::Show) {
            // No frame shows the toolkit's logo: one without an icon gets the program's.
            if (sw->windowIcon().isNull()) sw->setWindowIcon(QApplication::windowIcon());
            meterEnArea(sw);
            volverASuLugar(sw);
        }
        return QMainWindow::eventFilter(obj, e);
    }
    if (obj == marco_ || obj == Picture14 || obj == SSPanel1) {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            ubicarMarco();
            break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

QLabel* MDIForm1::picture(int n) const {
    switch (n) {
    case 1: return Picture1;
    case 2: return Picture2;
    case 3: return Picture3;
    case 4: return Picture4;
    case 5: return Picture5;
    case 6: return Picture6;
    case 7: return Picture7;
    case 8: return Picture8;
    case 9: return Picture9;
    case 10: return Picture10;
    case 11: return Picture11;
    case 12: return Picture12;
    case 13: return Picture13;
    case 15: return Picture15;
    case 16: return Picture16;
    default: return nullptr;
    }
}

void MDIForm1::construirPanel() {
    // The splash background: the gallery's artwork may replace this brush.
    SSPanel1->setAutoFillBackground(true);
    QPalette fondo = SSPanel1->palette();
    fondo.setColor(QPalette::Window, QColor(16, 24, 72));
    SSPanel1->setPalette(fondo);

    auto etiqueta = [](QWidget* padre, const char* nombre, const char* texto, int l, int t, int w, int h) {
        auto* e = new QLabel(padre);
        e->setObjectName(QString::fromUtf8(nombre));
        e->setTextFormat(Qt::PlainText);
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        e->setText(QString::fromUtf8(texto));
        plat::moverTw(e, l, t, w, h);
        return e;
    };
    auto caja = [this](const char* nombre, int l, int t, int w, int h, bool visible) {
        auto* c = new QLabel(SSPanel1);
        c->setObjectName(QString::fromUtf8(nombre));
        c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        c->setAutoFillBackground(true);
        c->setBackgroundRole(QPalette::Button);
        plat::moverTw(c, l, t, w, h);
        c->setVisible(visible);
        return c;
    };

    // Lightweight controls of the panel lie under its picture boxes.
    Label35 = etiqueta(SSPanel1, "Label35", "Velmora", 750, 1260, 8565, 2415);
    Label35->setFont(fuente("Times New Roman", 48, false, true));
    ponerColorTexto(Label35, Qt::white);
    Label2 = etiqueta(SSPanel1, "Label2", "", 696, 3672, 7068, 1812);
    Label2->setFont(fuente("Times New Roman", 12, true, false));
    ponerColorTexto(Label2, QColor(192, 192, 255));
    Label3 = etiqueta(SSPanel1, "Label3", "Design and Analysis of: ", 2160, 510, 4935, 615);
    Label3->setFont(fuente("Times New Roman", 8.25, true, false));
    ponerColorTexto(Label3, QColor(224, 224, 224));
    Label4 = etiqueta(SSPanel1, "Label4", "Software of Analysis and Design ", 2184, 5340, 4332, 252);
    Label4->setFont(fuente("MS Sans Serif", 8.25, false, true));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ponerColorTexto(Label4, Qt::white);
    Line1[0] = new Linea(SSPanel1, QStringLiteral("Line1(0)"), 8670, 0, 0, 0, QColor(223, 223, 223));
    Line1[1] = new Linea(SSPanel1, QStringLiteral("Line1(1)"), 8660, 10, 10, 10, QColor(192, 192, 192));
    Line2 = new Linea(SSPanel1, QStringLiteral("Line2"), 20, 20, 20, 5870, Qt::white);

    // Picture boxes, the first of the list on top.
    Picture10 = caja("Picture10", 15000, 0, 7095, 7455, false);
    Picture1 = caja("Picture1", 15000, 0, 7215, 7965, false);
    Picture2 = caja("Picture2", 15000, 30, 2535, 7935, true);
    Picture3 = caja("Picture3", 15000, 0, 7215, 5805, false);
    Picture4 = caja("Picture4", 15000, 0, 7215, 6750, false);
    Picture5 = caja("Picture5", 15000, 0, 7215, 5805, false);
    Picture6 = caja("Picture6", 15000, 0, 7215, 6645, true);
    Picture7 = caja("Picture7", 15000, 0, 7215, 6375, false);
    Picture8 = caja("Picture8", 15000, 0, 7695, 5895, false);
    Picture9 = caja("Picture9", 15000, 0, 7335, 6615, false);
    Picture11 = caja("Picture11", 15000, 0, 7335, 6615, true);
    Picture12 = caja("Picture12", 15000, 0, 6855, 6615, true);
    Picture13 = caja("Picture13", 0, 0, 7275, 6735, true);
    Picture15 = caja("Picture15", 12480, 0, 3375, 5055, true);
    Picture16 = caja("Picture16", 12240, 0, 3015, 5175, true);

    Label20 = etiqueta(Picture7, "Label20", "Label20", 240, 5760, 6975, 615);
    Label20->hide();
    Label18 = etiqueta(Picture7, "Label18", "-  Ebias", 3120, 5520, 615, 255);
    Label22 = etiqueta(Picture5, "Label22", "", 120, 120, 6855, 375);
    Label1 = etiqueta(Picture2, "Label1", "", 160, 120, 2205, 7335);
    Label33 = etiqueta(Picture2, "Label33", "", 0, 5640, 2415, 855);
    Label33->hide();
    Label24 = etiqueta(Picture2, "Label24", "", 240, 5640, 1815, 855);
    Label25 = etiqueta(Picture2, "Label25", "", 120, 5760, 2175, 495);
    Label21 = etiqueta(Picture2, "Label21", "Talkative mouse ", 390, 15000, 1815, 855);
    Label21->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ponerColorTexto(Label21, Qt::blue);
    Label21->hide();
    Label26 = etiqueta(Picture2, "Label26", "", 150, 5640, 2175, 855);
    // The sayings have no text until the mouse over the proverb gives them
    // theirs and shows the one of the circuit shown: hidden till then.
    for (QLabel* l : {Label24, Label25, Label26}) l->hide();
    // The description, the proverb and the sayings share the column's lower
    // part: they are transparent, and the column stands each text below the
    // one above it (ordenarColumna), so none hides another.

    // Moving the mouse over the panel's contents closes the panel.
    auto cierra = [this](QWidget* sobre, std::initializer_list<QLabel*> antes) {
        std::vector<QLabel*> lista(antes);
        ev.on(sobre).MouseMove = [this, lista](int, int, double, double) {
            for (QLabel* l : lista) l->hide();
            SSPanel1->hide();
        };
    };
    cierra(Picture1, {});
    cierra(Picture10, {});
    for (QLabel* p : {Picture2, Picture3, Picture4, Picture6, Picture11, Picture12, Picture13})
        cierra(p, {Label26, Label25});
    cierra(Picture5, {Label22});
    for (QLabel* p : {Picture7, Picture8, Picture9}) cierra(p, {Label20, Label26, Label25});
    cierra(Label1, {Label20, Label22, Label24, Label25, Label33});
    cierra(Label2, {});
    cierra(Label35, {});
    // Labels without a handler of their own keep the mouse to themselves.
    for (QLabel* l : {Label3, Label4, Label18, Label20, Label22, Label24, Label25, Label26, Label33}) ev.on(l);

    // The workspace: a right press hides the strip, a click shows the gallery.
    auto& fondoMdi = ev.on(mdi_->viewport());
    fondoMdi.MouseDown = [this](int Button, int, double, double) { MDIForm_MouseDown(Button); };
    fondoMdi.Click = [this] { MDIForm_Click(); };
}

void MDIForm1::construirMenus() {
    const auto& arbol = arbolMenus();
    auto tieneHijos = [&](const char* nombre) {
        for (const auto& i : arbol)
            if (QString::fromUtf8(i.padre) == QString::fromUtf8(nombre)) return true;
        return false;
    };
    for (const auto& i : arbol) {
        const QString nombre = QString::fromUtf8(i.nombre);
        const QString padre = QString::fromUtf8(i.padre);
        QAction* a = nullptr;
        if (QString::fromUtf8(i.es) == QStringLiteral("-")) {
            a = menus_.at(padre)->addSeparator();
        } else if (tieneHijos(i.nombre)) {
            QMenu* m = padre.isEmpty() ? menuBar()->addMenu(QString()) : menus_.at(padre)->addMenu(QString());
            m->setObjectName(nombre);
            menus_[nombre] = m;
            a = m->menuAction();
        } else {
            a = padre.isEmpty() ? menuBar()->addAction(QString()) : menus_.at(padre)->addAction(QString());
            connect(a, &QAction::triggered, this, [this, a, nombre]() {
                // Check marks are the handlers' business, not Qt's own toggle.
                if (a->isCheckable()) {
                    QSignalBlocker b(a);
                    a->setChecked(!a->isChecked());
                }
                auto it = acciones_.find(nombre);
                if (it != acciones_.end() && it->second) it->second();
            });
        }
        a->setObjectName(nombre);
        if (i.fijo) a->setText(QString::fromUtf8(i.es));
        items_[nombre] = a;
    }
    for (const char* n : {"mnuIng", "mnuEsp", "mnuLenguaje(0)", "mnuLenguaje(1)", "mnuCas", "mnuHoriz", "mnuVert",
                          "mnuScreen(1)"})
        items_.at(QString::fromUtf8(n))->setCheckable(true);
    alPulsar(QStringLiteral("mnuSalir2"), [this] { mnuSalir2_Click(); });
    alPulsar(QStringLiteral("mnuIng"), [this] { mnuIng_Click(); });
    alPulsar(QStringLiteral("mnuEsp"), [this] { mnuEsp_Click(); });
    alPulsar(QStringLiteral("mnuLenguaje(0)"), [this] { mnuLenguaje_Click(0); });
    alPulsar(QStringLiteral("mnuLenguaje(1)"), [this] { mnuLenguaje_Click(1); });
    aplicarCaptions();
}

QAction* MDIForm1::item(const QString& nombre) const {
    auto it = items_.find(nombre);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MDIForm1::menu(const QString& nombre) const {
    auto it = menus_.find(nombre);
    return it == menus_.end() ? nullptr : it->second;
}

void MDIForm1::alPulsar(const QString& nombre, std::function<void()> f) { acciones_[nombre] = std::move(f); }

void MDIForm1::pulsar(const QString& nombre) {
    if (QAction* a = item(nombre)) a->trigger();
}

void MDIForm1::aplicarCaptions() {
    for (const auto& i : arbolMenus()) {
        if (i.fijo || QString::fromUtf8(i.es) == QStringLiteral("-")) continue;
        if (QAction* a = item(QString::fromUtf8(i.nombre))) a->setText(plat::L(i.es, i.en));
    }
    ponerCaption(plat::L(" El que no sabe dar, no sabe vivir...",
                         "Who doesn't know how to give, doesn't know how to live... "));
}

void MDIForm1::ponerCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
}

// ---- Load, activation, language ----

void MDIForm1::MDIForm_Load() {
    Arrange(vbCascade);
    // The top left corner of the screen it stands on.
    move(screen() ? screen()->geometry().topLeft() : QPoint(0, 0));
    for (int n = 1; n <= 13; ++n) picture(n)->hide();
    Picture2->move(0, Picture2->y());
    ponerAnchoTw(Picture2, 2600);
    for (int n : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) ponerLeftTw(picture(n), anchoTw(Picture2));
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) ponerAltoTw(picture(n), altoTw(Picture2));
    const int ancho = anchoTw(SSPanel1) - anchoTw(Picture2);
    for (int n : {3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) ponerAnchoTw(picture(n), ancho);
    item(QStringLiteral("mnuLenguaje(0)"))->setChecked(IdiomaIngles);
    item(QStringLiteral("mnuLenguaje(1)"))->setChecked(!IdiomaIngles);
}

void MDIForm1::MDIForm_Activate() {
    if (QWidget* tabla = ventanaPredeterminada(QStringLiteral("Form14"))) tabla->hide();
    item(QStringLiteral("mnuEsp"))->setChecked(!IdiomaIngles);
    item(QStringLiteral("mnuIng"))->setChecked(IdiomaIngles);
    Label35->setText(QStringLiteral("Velmora"));
    Label3->setText(plat::L("Diseño y Análisis de : ", "Design and Analysis of: "));
    Label2->setText(plat::L("Software Didáctico para Escuelas Técnicas \n"
                            "Autor: el equipo de Velmora\n"
                            "Arte gráfico: el taller de dibujo de Velmora\n"
                            "Correo: velmora@escuela.example",
                            "Didactic software for Technical Schools \n"
                            "Author: the Velmora team\n"
                            "Graphic art: the Velmora drawing workshop\n"
                            "E-mail: velmora@escuela.example"));
    Label4->setText(plat::L("Software de Análisis y Diseño", "Software of Analysis and Design "));
    const int alto = altoTw(SSPanel1) - altoTw(Picture14);
    for (int n : {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) ponerAltoTw(picture(n), alto);
    for (int n = 1; n <= 13; ++n) picture(n)->hide();
    Picture2->move(0, Picture2->y());
    ponerAnchoTw(Picture2, 2600);
    for (int n : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) ponerLeftTw(picture(n), anchoTw(Picture2));
    aplicarCaptions();
}

void MDIForm1::mnuIng_Click() {
    IdiomaIngles = true;
    plat::IdiomaDelToolkit();
    item(QStringLiteral("mnuIng"))->setChecked(true);
    item(QStringLiteral("mnuEsp"))->setChecked(false);
    MDIForm_Activate();
}

void MDIForm1::mnuEsp_Click() {
    IdiomaIngles = false;
    plat::IdiomaDelToolkit();
    item(QStringLiteral("mnuIng"))->setChecked(false);
    item(QStringLiteral("mnuEsp"))->setChecked(true);
    MDIForm_Activate();
}

void MDIForm1::mnuLenguaje_Click(int Index) {
    QAction* ing = item(QStringLiteral("mnuLenguaje(0)"));
    QAction* esp = item(QStringLiteral("mnuLenguaje(1)"));
    if (Index == 0) {
        const bool antes = ing->isChecked();
        ing->setChecked(true);
        esp->setChecked(false);
        IdiomaIngles = antes;
    } else if (Index == 1) {
        const bool antes = esp->isChecked();
        esp->setChecked(true);
        ing->setChecked(false);
        IdiomaIngles = !antes;
    }
    plat::IdiomaDelToolkit();
}

// ---- Size, minimising, the workspace's mouse ----

void MDIForm1::MDIForm_Resize() {
    if (isMaximized()) ponerAltoTw(SSPanel1, plat::tw(frameGeometry().height()) - altoTw(Picture14));
    if (QWidget* contacto = ventanaPredeterminadaSiExiste(QStringLiteral("infoform"))) Descargar(contacto);
    if (isMinimized()) Picture14->hide();
}

void MDIForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

void MDIForm1::MDIForm_MouseDown(int Button) {
    if (Button == plat::vbRightButton) Picture14->hide();
}

// ---- Exit ----

bool MDIForm1::GuardarPredeterminados() {
    QString texto = QStringLiteral("1");
    if (item(QStringLiteral("mnuLenguaje(0)"))->isChecked()) texto = QStringLiteral("1");
    else if (item(QStringLiteral("mnuLenguaje(1)"))->isChecked()) texto = QStringLiteral("0");
    return GuardarAjustes({{QStringLiteral("Predeterminados"), QStringLiteral("fCastIng"), texto},
                           {QStringLiteral("Predeterminados"), QStringLiteral("Pantalla"), QString::number(ModoPantalla)}});
}

void MDIForm1::MDIForm_Unload() {
    GuardarPredeterminados();
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral(","));
    terminando_ = true;
    plat::End();
}

void MDIForm1::mnuSalir2_Click() {
    const int r = plat::MsgBox(plat::L("¿Desea abandonar Velmora? (sin salvar circuitos...)",
                                       "¿Do you wish EXIT of Velmora? (circuits no save...)"),
                               plat::vbYesNo + plat::vbQuestion, caption_);
    if (r == plat::vbYes) MDIForm_Unload();
}

bool MDIForm1::MDIForm_QueryUnload() {
    const int r = plat::MsgBox(plat::L("¿Desea abandonar Velmora?", "¿Do you wish EXIT of Velmora?"),
                               plat::vbYesNo + plat::vbQuestion, caption_);
    if (r != plat::vbYes) return false;
    if (!cerrarHijas()) return false;
    MDIForm_Unload();
    return true;
}

bool MDIForm1::cerrarHijas() {
    // Every child closes in turn; one that cancels stops the whole exit.
    // Each comes to the front first, restored if it was minimised: the
    // student sees the design a save question is about.
    const auto hijas = mdi_->subWindowList();
    for (QMdiSubWindow* sw : hijas) {
        QPointer<QMdiSubWindow> marco(sw);
        if (marco && !marco->isHidden()) {
            if (marco->isMinimized()) marco->showNormal();
            if (marco) mdi_->setActiveSubWindow(marco);
            if (marco) marco->raise();
        }
        if (marco && !marco->close()) return false;
    }
    return true;
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (terminando_) {
        e->accept();
        return;
    }
    e->ignore();
    MDIForm_QueryUnload();
}

void MDIForm1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A message box or file dialog closing gives the activation back
        // without activating the window anew.
        if (!volviendoDeDialogo_) MDIForm_Activate();
        volviendoDeDialogo_ = false;
    }
    if (e->type() == QEvent::WindowStateChange) MDIForm_Resize();
    QMainWindow::changeEvent(e);
}

} // namespace shell
