/*
 * Implements the text editor windows and their menus, file commands, clipboard, colours, fonts and
 * printing, in three classes whose texts and behaviour come from one Perfil row each. The
 * constructor builds the text box and the menus, then runs Form_Load, which reads the guide file
 * named by shell::ArchivoEditor. Class 1 stays a window of its own; classes 2 and 3 go into a
 * SubVentanaEditor frame in the main window's workspace the first time they are shown. The file
 * commands share Cambiado_, DocumentoNuevo_ and OperacionCancelada_. A Save as that is cancelled
 * or fails sets OperacionCancelada_, which stops the New or Open that asked for it.
 */
#include "editors/editor.h"

#include "editors/buscar.h"
#include "editors/impresora.h"
#include "editors/informes.h"
#include "platform/ansi.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/propias.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <exception>
#include <functional>

namespace editores {

// Every text of a window class.
struct Perfil {
    const char* tituloDiseno;        // before any load, or when the load fails
    const char* tituloCargado;       // after the guide was read, followed by ArchivoActual
    const char* tituloArchivo;       // after Open or Save as, followed by the path
    const char* tituloNuevo;         // after New
    const char* tituloCierre;        // while closing, followed by NombrePrograma
    const char* cambio;              // New and Open, changed text
    const char* tituloCambio;
    const char* cambioSalir;         // Exit, changed text
    const char* tituloCambioSalir;
    const char* fallaComando;        // New and Open failure
    const char* fallaNuevo;          // New document failure
    const char* tituloFalla;
    const char* reemplazar;          // Save as over an existing file
    const char* tituloReemplazar;
    const char* salir;               // Exit confirmation
    const char* tituloSalir;
    const char* cierreEs;            // close question, Spanish and English
    const char* cierreEn;
    const char* filtro;
    // When true, setVisible puts the editor into a sub-window of the main window's workspace. When
    // false, the constructor makes it a window of its own through plat::hacerPropia, and Form_Load
    // centres it on the screen.
    bool hija;                       // child of the main window
    // When false, the size chosen in the font dialog never reaches the text box, and printing
    // leaves the printer's font size as it was.
    bool conTamano;                  // fonts and printing carry the font size
};

namespace {

// Pairs of description and pattern separated by '|'. The first two profiles share this filter; the
// third has an English one.
const char* const kFiltroEs =
    "Archivos de Laboratorio (*.LAB)|*.Lab|Archivos detexto(*.txt)|*.txt|Todos los archivos (*.*)|*.*";

// Row k-1 belongs to class k (see perfil()). Row 0 is the own-window editor without font sizes.
// Rows 1 and 2 are child windows that carry the size. Row 2 is the class whose menus
// construirMenus builds in English.
const Perfil kPerfiles[3] = {
    {
        "Editor de textos Velmora ...doble click ",
        "Laboratorio Velmora",
        "Laboratorio Velmora",
        "Visor de fuentes - Sin título",
        " Editor de texto: ",
        "Este documento ha cambiado\n¿Desea guardar los cambios?",
        "Laboratorio Velmora",
        "Este documento ha cambiado... \nguarda los cambios ...?",
        "Laboratorio Velmora ",
        "Experimento problemas. Guarde la información y reinicie el editor",
        "Experimento problemas. Guarde la información y reinicie el editor",
        "Problemas de funcionamiento",
        "Desea reemplazar el archivo existente?",
        "Laboratorio Velmora",
        "abandona el editor ?",
        "Laboratorio Velmora ",
        "¿Desea abandonar Editor de Textos?",
        "¿Do you wish EXIT of Text Editor?",
        kFiltroEs,
        false,
        false,
    },
    {
        "Editor de Informes Velmora ...",
        "Informe Velmora",
        "Informes Velmora",
        "Visor de fuentes - Sin título",
        " Informes Velmora: ",
        "Este documento ha cambiado\n¿Desea guardar los cambios?",
        "Laboratorio Velmora",
        "Este documento ha cambiado... \nguarda los cambios ...?",
        "Laboratorio Velmora ",
        "Experimento problemas. Guarde la información y reinicie el editor de Informes",
        "Experimento problemas. Guarde la información y reinicie el editor",
        "Problemas de funcionamiento",
        "Desea reemplazar el archivo existente?",
        "Informes Velmora",
        "Abandona el editor de Informes ?",
        "Informe Velmora ",
        "¿Desea abandonar Informes Velmora?\n Recuerde salvar el Archivo...",
        "¿Do you wish EXIT of Velmora Reports?\n Remember to Save Archive...",
        kFiltroEs,
        true,
        true,
    },
    {
        "Velmora Report editor ",
        " Velmora Report",
        "Report Velmora ",
        "Velmora Report - Untitle",
        " Report Velmora: ",
        "This document has changed \nkeep the changes ...?",
        "Laboratory Velmora ",
        "This document has changed \nkeep the changes ...?",
        "Laboratory Velmora ",
        "I experience problems.  Keep the information and restart Report Editor ",
        "I experience problems.  Keep the information and restart editor ",
        "Operation problems",
        "replace the existent file ?",
        " Velmora Report",
        "abandon the editor ?",
        "Report Velmora ",
        "¿Desea abandonar Editor de Informes?\n Recuerde salvar el Archivo...",
        "¿Do you wish EXIT of Report Editor?\n Remember to Save Archive...",
        "Files of Laboratory   (*.LAB)|*.Lab|text Files (*.txt)|*.txt|All Files  (*.*)|*.*",
        true,
        true,
    },
};

// The profile and menu texts are UTF-8 literals with accented characters, so they are converted as
// UTF-8.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The main window's Arrange: 0 cascade, 1 tile horizontally, 2 tile vertically.
template <class M>
void organizar(M* m, int modo) {
    // Checked at compile time: a main window type that has Arrange(int) does its own arranging.
    // Otherwise the workspace is used directly, where modes 1 and 2 both tile.
    if constexpr (requires(M* x) { x->Arrange(0); }) {
        m->Arrange(modo);
    } else {
        if (modo == 0) m->mdi()->cascadeSubWindows();
        else m->mdi()->tileSubWindows();
    }
}

// Registers each editor class under its object name at static initialisation. mnuFileItem_Click
// asks shell::crearVentana for windows by two of these names.
const shell::Registro<frmEdito1> registro1("frmEdito1");
const shell::Registro<frmEdito2> registro2("frmEdito2");
const shell::Registro<frmEdito3> registro3("frmEdito3");

} // namespace

// The order matters. The text box and its font exist before tomarFuenteDelTexto copies them into
// the dialog. Form_Load runs last, because it centres an own-window editor using the size set just
// before it.
EditorTexto::EditorTexto(Clase c) : clase_(c) {
    // Closing the editor destroys it; the destructor then disposes of its workspace frame, if it
    // has one.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmEdito%1").arg(int(c)));
    txtEdit = new QPlainTextEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    txtEdit->setFont(f);
    setCentralWidget(txtEdit);
    // Seeds the dialog's size with the box's 8.25 points. For class 1, tomarFuenteDelTexto only
    // overwrites a size that is not positive, so this value stands there.
    CMDialog1.Fuente.puntos = f.pointSizeF();
    tomarFuenteDelTexto();
    // Every change of the text marks the document changed.
    connect(txtEdit, &QPlainTextEdit::textChanged, this, [this] { Cambiado_ = true; });
    setWindowTitle(u8(perfil().tituloDiseno));
    // The Spanish text editor is a window of its own that the main window
    // owns; its dialogs and questions are its own.
    if (!perfil().hija) plat::hacerPropia(this, plat::Propia::Documento);
    CMDialog1.Propietaria = this;
    construirMenus();
    // Sizes are given in twips and converted to pixels by plat::px.
    if (perfil().hija) resize(plat::px(9000), plat::px(6300));
    else resize(plat::px(9600), plat::px(6900));
    Form_Load();
}

namespace {
// The sub-window of an editor: it tells the editor when it goes, so that an
// editor destroyed on its own takes its empty sub-window with it and one
// destroyed with its sub-window does not touch it any more.
class SubVentanaEditor : public QMdiSubWindow {
public:
    // Set by entrarEnAreaHijas to clear the editor's sub_. ~EditorTexto empties it first, so a
    // frame that outlives its editor never writes into it.
    std::function<void()> alDestruir;
    ~SubVentanaEditor() override {
        if (alDestruir) alDestruir();
    }
};

// Where a window that would open at `r` inside `area` opens when other
// windows already stand there (`otras`, their top-left corners): as a
// classic workspace does, a title bar's height down and to the right of the
// one it would cover, again while that place is taken, cut at the area's
// edges where it runs past them; back to the area's top-left corner at its
// own size when that would cut away half of it.
QRect escalonar(QRect r, const QRect& area, const std::vector<QPoint>& otras) {
    // The step is one title bar's height, but never less than 8 pixels, whatever the style
    // reports.
    const int paso = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 8);
    // A place counts as taken when another window's corner is less than one step away from it in
    // Manhattan distance.
    const auto tomado = [&](const QPoint& q) {
        return std::any_of(otras.begin(), otras.end(), [&](const QPoint& o) { return (o - q).manhattanLength() < paso; });
    };
    const QSize tam = r.size();
    // At most otras.size()+1 moves, so the loop ends even when every place is taken. Example: with
    // a step of 24, r at (200,150), and windows at (200,150) and (224,174), the first move lands
    // on (224,174), which is taken. The second lands on (248,198), which is free.
    for (size_t vuelta = 0; vuelta <= otras.size() && tomado(r.topLeft()); ++vuelta) {
        r = r.translated(paso, paso) & area;
        // Example: in an 800-wide area, a 400-wide rectangle moved to x=620 is cut to 180 wide.
        // Since 360 < 400, it goes back to the area's corner at 400 wide.
        if (2 * r.width() < tam.width() || 2 * r.height() < tam.height()) r = QRect(area.topLeft(), tam);
    }
    return r;
}
} // namespace

// When the editor dies alone, its empty frame is scheduled for deletion. When the frame dies
// first, alDestruir has already cleared sub_, so nothing is done here.
EditorTexto::~EditorTexto() {
    if (auto* sub = static_cast<SubVentanaEditor*>(sub_)) {
        // Detached first, so the frame's later destructor does not touch this dying editor.
        sub->alDestruir = nullptr;
        sub->deleteLater();
    }
}

// Assumes Clase values 1 to 3; kPerfiles has exactly three rows.
const Perfil& EditorTexto::perfil() const { return kPerfiles[int(clase_) - 1]; }

QString EditorTexto::Texto() const {
    // toRawText keeps Unicode paragraph and line separators instead of newlines. Both become CRLF,
    // so "ab", a break, then "c" gives "ab\r\nc", with no break after the last line.
    QString t = txtEdit->document()->toRawText();
    t.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    t.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return t;
}

// Null for a name that construirMenus never registered. Submenus are found here too, through their
// menu actions.
QAction* EditorTexto::item(const QString& nombre) const {
    auto it = items_.find(nombre);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* EditorTexto::menu(const QString& nombre) const {
    auto it = menus_.find(nombre);
    return it == menus_.end() ? nullptr : it->second;
}

// Runs a menu item by name as if it had been chosen; unknown names do nothing.
void EditorTexto::pulsar(const QString& nombre) {
    if (QAction* a = item(nombre)) a->trigger();
}

QMdiSubWindow* EditorTexto::subVentana() const { return sub_; }

// Registering a name a second time replaces the earlier action in items_. A null f leaves the
// action unconnected, so the caller can connect an indexed handler or none.
QAction* EditorTexto::agregar(QMenu* m, const QString& nombre, const QString& texto, void (EditorTexto::*f)()) {
    QAction* a = m->addAction(texto);
    a->setObjectName(nombre);
    if (f) connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    items_[nombre] = a;
    return a;
}

// The item names differ by class, and other code finds items by these names. Class 1 gets a Buscar
// menu, Clonar, and "(0)" after the settings names. The others get a Circuit Bar item and
// different separator names.
void EditorTexto::construirMenus() {
    const bool es1 = clase_ == Clase::Edito1;
    const bool en = clase_ == Clase::Edito3;
    // Only class 3 takes the English text of each pair.
    auto T = [en](const char* es, const char* in) { return en ? u8(in) : u8(es); };
    auto nuevoMenu = [this](QMenu* padre, const QString& nombre, const QString& texto) {
        QMenu* m = padre ? padre->addMenu(texto) : menuBar()->addMenu(texto);
        m->setObjectName(nombre);
        menus_[nombre] = m;
        // A submenu is also stored as an item, so item() can enable or hide it like any action.
        items_[nombre] = m->menuAction();
        return m;
    };
    auto separador = [this](QMenu* m, const QString& nombre) {
        QAction* a = m->addSeparator();
        a->setObjectName(nombre);
        items_[nombre] = a;
    };

    QMenu* archivo = nuevoMenu(nullptr, QStringLiteral("mnuFile"), T("&Archivo", "&Archive"));
    agregar(archivo, QStringLiteral("mnuFilenew"), T("&Nuevo", "&New"), &EditorTexto::mnuFilenew_Click);
    agregar(archivo, QStringLiteral("mnuFileOpen"), T("&Abrir...", "&Open..."), &EditorTexto::mnuFileOpen_Click);
    agregar(archivo, QStringLiteral("mnuFileSaveAs"), T("G&uardar como...", "S&ave as..."),
            &EditorTexto::mnuFileSaveAs_Click);
    if (es1) {
        agregar(archivo, QStringLiteral("mnuFileItem"), u8("&Clonar"), &EditorTexto::mnuFileItem_Click);
        agregar(archivo, QStringLiteral("mnuImprimir"), u8("Imprimir"), &EditorTexto::mnuImprimir_Click);
        separador(archivo, QStringLiteral("mnuCaca"));
    } else {
        // Nothing is connected here, so the item does nothing unless other code connects it
        // through item().
        agregar(archivo, QStringLiteral("mnuCircuit"), T("&Barra de circuitos", "&Circuit Bar"), nullptr);
        separador(archivo, en ? QStringLiteral("mnuFileArray") : QStringLiteral("mnuFileItem"));
        agregar(archivo, QStringLiteral("mnuImprimir"), T("Imprimir", "Print"), &EditorTexto::mnuImprimir_Click);
        separador(archivo, QStringLiteral("mnuN"));
    }
    agregar(archivo, QStringLiteral("mnuFileexit"), T("&Salir", "&Exit"), &EditorTexto::mnuFileexit_Click);

    QMenu* editar = nuevoMenu(nullptr, QStringLiteral("mnuEdit"), T("&Editar", "&Edit"));
    const char* edicionEs[3] = {"Co&rtar", "C&opiar", "&Pegar"};
    const char* edicionEn[3] = {"C&ut", "C&opy", "&Paste"};
    // Each item passes its index to mnuEditItem_Click: 0 cuts, 1 copies, 2 pastes.
    for (int i = 0; i < 3; ++i) {
        QAction* a = agregar(editar, QStringLiteral("mnuEditItem(%1)").arg(i), T(edicionEs[i], edicionEn[i]), nullptr);
        connect(a, &QAction::triggered, this, [this, i] { mnuEditItem_Click(i); });
    }
    // Refreshes which items are enabled every time, just before the Edit menu opens.
    connect(editar, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });

    if (es1) {
        QMenu* buscar = nuevoMenu(nullptr, QStringLiteral("mnuBus"), u8("Buscar"));
        agregar(buscar, QStringLiteral("mnuBuscar"), u8("Buscar"), &EditorTexto::mnuBuscar_Click);
        agregar(buscar, QStringLiteral("mnuBr"), u8("Buscar y Reemplazar"), &EditorTexto::mnuBr_Click);
    }

    QMenu* ventana = nuevoMenu(nullptr,
                               es1 ? QStringLiteral("mnuVent") : (en ? QStringLiteral("mnuWin") : QStringLiteral("mnuVentana")),
                               T("&Ventana", "&Window"));
    const char* arreglosEs[3] = {"Cascada", "Horizontal", "Vertical"};
    const char* arreglos1[3] = {"&Cascada", "&Horizontal", "&Vertical"};
    const char* arreglosEn[3] = {"Cascade", "Tile", "Vertical"};
    const char* nombres[3] = {"mnuCas", "mnuHoriz", "mnuVert"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = agregar(ventana, u8(nombres[i]), es1 ? u8(arreglos1[i]) : T(arreglosEs[i], arreglosEn[i]), nullptr);
        // The index becomes the arrange mode: 0 cascade, 1 horizontal, 2 vertical.
        connect(a, &QAction::triggered, this, [this, i] { mnuArrange_Click(i); });
    }

    // Only class 1's settings names end in "(0)", as in "mnuBackColorItem(0)".
    const QString sufijo = es1 ? QStringLiteral("(0)") : QString();
    QMenu* otros = nuevoMenu(nullptr, QStringLiteral("mnuSettings"), T("&Otros", "&Others"));
    QMenu* colores = nuevoMenu(otros, QStringLiteral("mnuSettingsItem") + sufijo, T("&Colores", "&Color"));
    agregar(colores, QStringLiteral("mnuBackColorItem") + sufijo, T("&Fondo", "&Bottoms"),
            &EditorTexto::mnuBackColorItem_Click);
    agregar(colores, QStringLiteral("mnuForeColorItem") + sufijo, T("&Letras", "&Fonts"),
            &EditorTexto::mnuForeColorItem_Click);
    agregar(otros, QStringLiteral("mnuFontSizesItem") + sufijo, T("Fuentes", "Fonts"),
            &EditorTexto::mnuFontSizesItem_Click);

    // About is an action placed directly on the menu bar, not a menu.
    QAction* acerca = menuBar()->addAction(es1 ? u8("&Acerca..") : T("A&cerca..", "&About.."));
    acerca->setObjectName(QStringLiteral("mnuAbout"));
    items_[QStringLiteral("mnuAbout")] = acerca;
    connect(acerca, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

// ---- loading, showing, closing ----

void EditorTexto::Form_Load() {
    Cambiado_ = false;
    DocumentoNuevo_ = true;
    // A Save as cancelled in an earlier life of the window does not stop this load.
    OperacionCancelada_ = false;
    // Only an own-window editor is placed here. A child editor is placed by entrarEnAreaHijas when
    // first shown.
    if (!perfil().hija) {
        // The screen the program works on: the main window's.
        const shell::MDIForm1* principal = shell::MDIForm1::siExiste();
        // Falls back to the primary screen when no main window exists; with no screen at all, the
        // window keeps its place.
        if (QScreen* s = principal ? principal->screen() : QGuiApplication::primaryScreen()) {
            // Centred, and clear of another editor that stands there.
            const QRect r = s->availableGeometry();
            std::vector<QPoint> otras;
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w != this && w->isVisible() && qobject_cast<const EditorTexto*>(w)) otras.push_back(w->pos());
            const QRect lugar = escalonar(
                QRect(QPoint(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2), size()), r, otras);
            move(lugar.topLeft());
            // Resized as well, because escalonar may have cut the rectangle at the screen's edges.
            resize(lugar.size());
        }
    }
    if (OperacionCancelada_) return;
    setCursor(Qt::WaitCursor);
    txtEdit->clear();
    const QString carpeta = plat::CarpetaPrograma();
    const QString nombre = shell::ArchivoEditor;
    // The Spanish report editor reads its guide in the "Archivos" folder; the
    // English one reads it in the program folder and names it in "Archivos".
    QString buscarEn = carpeta;
    // ArchivoActual_ only feeds the caption. For class 1 it is not set here, so its caption keeps
    // whatever it held.
    if (clase_ != Clase::Edito1) ArchivoActual_ = carpeta + QStringLiteral("/Archivos/") + nombre;
    if (clase_ == Clase::Edito2) buscarEn = carpeta + QStringLiteral("/Archivos");
    const auto texto =
        nombre.isEmpty() ? std::nullopt : leerTexto(plat::BuscarSinMayusculas(buscarEn, nombre), nullptr);
    if (texto) txtEdit->setPlainText(*texto);
    unsetCursor();
    if (!texto) {
        // The clear at the top already set Cambiado_ through textChanged.
        Cambiado_ = false;
        return;
    }
    setWindowTitle(u8(perfil().tituloCargado) + ArchivoActual_);
    DocumentoNuevo_ = false;
    Cambiado_ = false;
}

std::optional<QString> EditorTexto::leerTexto(const QString& ruta, QString* motivo) {
    // motivo may be null, as Form_Load passes it; on failure it receives the reason.
    const auto contenido = plat::leerArchivoAnsi(ruta, motivo);
    if (!contenido) return std::nullopt;
    // Every line followed by a line break, the last one too.
    QString texto;
    for (const QString& linea : plat::partirLineas(*contenido)) texto += plat::lineaCRLF(linea);
    return texto;
}

// Wraps the editor in a new SubVentanaEditor inside the main window's workspace, carrying its
// size, state, title and icon over to the frame. Only setVisible calls it, and only while sub_ is
// null.
void EditorTexto::entrarEnAreaHijas() {
    auto* principal = shell::MDIForm1::instancia();
    QMdiArea* mdi = principal->mdi();
    // Taken before setWidget reparents the editor, and given to the frame afterwards.
    const Qt::WindowStates estado = windowState();
    const QSize tam = size();
    auto* sub = new SubVentanaEditor;
    sub->alDestruir = [this] { sub_ = nullptr; };
    sub->setWidget(this);
    // Closing the frame deletes it, and the editor inside it with it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub_ = sub;
    mdi->addSubWindow(sub_);
    sub_->setWindowTitle(windowTitle());
    sub_->setWindowIcon(windowIcon());
    const QSize area = mdi->viewport()->size();
    QSize t = tam + marcoSubVentana(sub_);
    // The viewport bounds the size only once it is larger than 50x50. Example: 600x420 plus a
    // 10x30 frame is 610x450, which becomes 500x400 in a 500x400 viewport.
    if (area.width() > 50 && area.height() > 50) t = t.boundedTo(area);
    sub_->resize(t);
    // Centred in the workspace of the main window, clear of another window
    // that stands there.
    std::vector<QPoint> otras;
    for (const QMdiSubWindow* sw : mdi->subWindowList())
        if (sw != sub_ && sw->isVisible() && !sw->isMinimized() && !sw->isMaximized()) otras.push_back(sw->pos());
    sub_->setGeometry(escalonar(
        QRect(QPoint(std::max(0, (area.width() - t.width()) / 2), std::max(0, (area.height() - t.height()) / 2)), t),
        QRect(QPoint(), area), otras));
    if (estado & Qt::WindowMaximized) sub_->setWindowState(Qt::WindowMaximized);
    else if (estado & Qt::WindowMinimized) sub_->setWindowState(Qt::WindowMinimized);
    // A null w (the workspace losing focus) is ignored. Form_Deactivate runs once, when another
    // sub-window becomes active after this one was active.
    connect(mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (!w || !sub_) return;
        if (w == sub_) {
            activa_ = true;
        } else if (activa_) {
            activa_ = false;
            Form_Deactivate();
        }
    });
    // Later caption changes of the editor follow onto its frame.
    connect(this, &QWidget::windowTitleChanged, sub_, &QWidget::setWindowTitle);
}

void EditorTexto::setVisible(bool visible) {
    if (!perfil().hija) {
        // Shown again: to the front.
        const bool yaMostrada = visible && !isHidden();
        QMainWindow::setVisible(visible);
        if (yaMostrada && !isMinimized()) plat::alFrente(this);
        return;
    }
    // mostrando_ is set while this method or changeEvent shows or hides the frame. Any call nested
    // inside them only changes the editor itself, without recursing into the frame.
    if (mostrando_) {
        QMainWindow::setVisible(visible);
        return;
    }
    mostrando_ = true;
    if (visible) {
        // The first show builds the workspace frame; later shows reuse it.
        if (!sub_) entrarEnAreaHijas();
        QMainWindow::setVisible(true);
        if (sub_) sub_->show();
    } else {
        QMainWindow::setVisible(false);
        if (sub_) sub_->hide();
    }
    mostrando_ = false;
}

void EditorTexto::Show() {
    setVisible(true);
    if (sub_) {
        // Makes the frame the workspace's active sub-window, not just a visible one.
        if (QMdiArea* mdi = sub_->mdiArea()) mdi->setActiveSubWindow(sub_);
        sub_->raise();
    } else {
        raise();
        activateWindow();
    }
}

void EditorTexto::WindowState(int estado) {
    // 2 maximises, 1 minimises, and any other value restores, as in 0 or 5 giving the normal
    // state.
    const Qt::WindowStates s = estado == 2 ? Qt::WindowMaximized : estado == 1 ? Qt::WindowMinimized : Qt::WindowNoState;
    setWindowState(s);
}

void EditorTexto::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // mostrando_ keeps the frame's own state change from being copied back while it happens.
    if (e->type() == QEvent::WindowStateChange && sub_ && !mostrando_) {
        // The state asked of the editor is the state of its sub-window.
        mostrando_ = true;
        const Qt::WindowStates s = windowState();
        if (s & Qt::WindowMaximized) sub_->showMaximized();
        else if (s & Qt::WindowMinimized) sub_->showMinimized();
        else sub_->showNormal();
        mostrando_ = false;
    }
}

// Called from the workspace activation handler in entrarEnAreaHijas; Form_Unload sets InformeEnUso
// back to false.
void EditorTexto::Form_Deactivate() { InformeEnUso = true; }

bool EditorTexto::Form_QueryUnload() {
    const int r = plat::MsgBox(plat::L(u8(perfil().cierreEs), u8(perfil().cierreEn)), plat::vbYesNo + plat::vbQuestion,
                               windowTitle(), this);
    // Any answer other than No lets the close go on.
    return r != plat::vbNo;
}

void EditorTexto::Form_Unload() {
    InformeEnUso = false;
    txtEdit->clear();
    // NombrePrograma is set here, before it goes into the closing caption.
    shell::NombrePrograma = QStringLiteral("Velmora");
    setWindowTitle(u8(perfil().tituloCierre) + shell::NombrePrograma);
}

void EditorTexto::closeEvent(QCloseEvent* e) {
    // Once the question has been answered yes, later close events are accepted without asking
    // again.
    if (cerrando_) {
        e->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    cerrando_ = true;
    Form_Unload();
    e->accept();
}

// ---- document commands ----

bool EditorTexto::preguntarCambios(bool salir) {
    // An untitled document asks only when it has text; a loaded or saved-over one asks only when
    // Cambiado_ is set. Example: an empty new document returns true at once.
    const bool vacio = txtEdit->document()->isEmpty();
    const bool preguntar = DocumentoNuevo_ ? !vacio : Cambiado_;
    if (!preguntar) return true;
    const Perfil& p = perfil();
    const int r = plat::MsgBox(u8(salir ? p.cambioSalir : p.cambio), plat::vbYesNoCancel + plat::vbQuestion,
                               u8(salir ? p.tituloCambioSalir : p.tituloCambio), this);
    if (r == plat::vbCancel) return false;
    // Returns true after a Yes even when the save was cancelled. NuevoSinTitulo and AbrirDocumento
    // stop on the OperacionCancelada_ that GuardarComo sets; ConfirmarSalida does not check it.
    if (r == plat::vbYes) GuardarComo();
    return true;
}

void EditorTexto::avisarFalla(bool nuevo) {
    const Perfil& p = perfil();
    plat::MsgBox(u8(nuevo ? p.fallaNuevo : p.fallaComando), plat::vbOKOnly + plat::vbInformation, u8(p.tituloFalla),
                 this);
}

void EditorTexto::mnuFilenew_Click() {
    try {
        // Cleared first, so a cancel left by an earlier command does not stop this one.
        OperacionCancelada_ = false;
        // An untitled empty document: nothing to do.
        if (DocumentoNuevo_ && txtEdit->document()->isEmpty()) return;
        if (!preguntarCambios(false)) return;
        NuevoSinTitulo();
    } catch (const std::exception&) {
        avisarFalla(false);
    }
}

void EditorTexto::mnuFileOpen_Click() {
    try {
        OperacionCancelada_ = false;
        if (!preguntarCambios(false)) return;
        AbrirDocumento();
    } catch (const std::exception&) {
        avisarFalla(false);
    }
}

void EditorTexto::mnuFileSaveAs_Click() {
    OperacionCancelada_ = false;
    GuardarComo();
}

void EditorTexto::mnuFileexit_Click() {
    OperacionCancelada_ = false;
    if (!preguntarCambios(true)) return;
    ConfirmarSalida();
}

// A successful save changes only ArchivoActual_ and the caption; Cambiado_ and DocumentoNuevo_
// stay as they were.
void EditorTexto::GuardarComo() {
    const Perfil& p = perfil();
    CMDialog1.Filter = u8(p.filtro);
    // The file dialogs never take over the flags of the colour and font dialogs.
    CMDialog1.Flags = 0;
    if (!CMDialog1.ShowSave()) {
        OperacionCancelada_ = true;
        return;
    }
    const QString ruta = CMDialog1.FileName;
    if (QFileInfo::exists(ruta)) {
        // The second button, Cancel, is the default, so pressing Enter does not overwrite.
        const int r = plat::MsgBox(u8(p.reemplazar), plat::vbOKCancel + plat::vbQuestion + plat::vbDefaultButton2,
                                   u8(p.tituloReemplazar), this);
        if (r == plat::vbCancel) {
            // Not saved: the New or Open that asked for the save does not go on.
            OperacionCancelada_ = true;
            return;
        }
    }
    ArchivoActual_ = ruta;
    QString error;
    // Texto() has no break after the last line, so one is appended. Example: "ab\r\nc" is written
    // as "ab\r\nc\r\n".
    if (!plat::escribirArchivoAnsi(ruta, Texto() + QStringLiteral("\r\n"), &error)) {
        // The old file is as it was, the text still counts as changed and
        // the caption still names the file the text came from.
        OperacionCancelada_ = true;
        plat::MsgBox(plat::L("No se ha podido guardar el archivo:", "The file could not be saved:") +
                         QStringLiteral("\n") + QDir::toNativeSeparators(ruta) + QStringLiteral("\n") + error,
                     plat::vbOKOnly + plat::vbExclamation, u8(p.tituloReemplazar), this);
        return;
    }
    setWindowTitle(u8(p.tituloArchivo) + ArchivoActual_);
}

void EditorTexto::AbrirDocumento() {
    // Stops here when the Save as asked for by preguntarCambios was cancelled or failed.
    if (OperacionCancelada_) return;
    CMDialog1.Filter = u8(perfil().filtro);
    CMDialog1.Flags = 0;
    // Cancelling the open dialog leaves the text, file name and caption as they were.
    if (!CMDialog1.ShowOpen()) return;
    const QString ruta = CMDialog1.FileName;
    setCursor(Qt::WaitCursor);
    QString motivo;
    const auto texto = leerTexto(ruta, &motivo);
    unsetCursor();
    if (!texto) {
        // The student hears why, and the text, file name and caption that
        // were there stay as they were.
        const QString nombre = QDir::toNativeSeparators(ruta);
        plat::MsgBox(plat::L("No se pudo abrir el archivo\n", "The file could not be opened\n") + nombre
                         + QStringLiteral("\n") + motivo,
                     plat::vbOKOnly + plat::vbExclamation, u8(perfil().tituloReemplazar), this);
        return;
    }
    // Filled before the flags are reset, because filling the box sets Cambiado_ through
    // textChanged.
    txtEdit->setPlainText(*texto);
    ArchivoActual_ = ruta;
    setWindowTitle(u8(perfil().tituloArchivo) + ArchivoActual_);
    DocumentoNuevo_ = false;
    Cambiado_ = false;
}

void EditorTexto::NuevoSinTitulo() {
    // Stops here when the Save as asked for by preguntarCambios was cancelled or failed.
    if (OperacionCancelada_) return;
    try {
        txtEdit->clear();
        setWindowTitle(u8(perfil().tituloNuevo));
        DocumentoNuevo_ = true;
        Cambiado_ = false;
    } catch (const std::exception&) {
        avisarFalla(true);
    }
}

void EditorTexto::ConfirmarSalida() {
    const Perfil& p = perfil();
    const int r = plat::MsgBox(u8(p.salir), plat::vbOKCancel + plat::vbQuestion, u8(p.tituloSalir), this);
    if (r == plat::vbOK) {
        // A child editor closes through its frame, so frame and editor go together.
        if (sub_) sub_->close();
        else close();
    }
}

void EditorTexto::mnuFileItem_Click() {
    // The class of the new window follows the program language, not the class of this editor. A
    // null result shows nothing.
    QWidget* w = shell::crearVentana(plat::IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1"));
    if (w) w->show();
}

// ---- edit menu ----

void EditorTexto::mnuEdit_Click() {
    const bool seleccion = txtEdit->textCursor().hasSelection();
    // Cut and copy need a selection; paste is always enabled.
    item(QStringLiteral("mnuEditItem(0)"))->setEnabled(seleccion);
    item(QStringLiteral("mnuEditItem(1)"))->setEnabled(seleccion);
    item(QStringLiteral("mnuEditItem(2)"))->setEnabled(true);
}

void EditorTexto::mnuEditItem_Click(int Index) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    QTextCursor c = txtEdit->textCursor();
    switch (Index) {
    case 0:
        // The clipboard gets the selection as plain text before the text is removed, so formatting
        // never travels.
        portapapeles->clear();
        portapapeles->setText(c.selection().toPlainText());
        c.removeSelectedText();
        txtEdit->setTextCursor(c);
        Cambiado_ = true;
        break;
    case 1:
        portapapeles->clear();
        portapapeles->setText(c.selection().toPlainText());
        break;
    case 2:
        // insertText replaces any selection with the clipboard text.
        c.insertText(portapapeles->text());
        txtEdit->setTextCursor(c);
        Cambiado_ = true;
        break;
    default: break;
    }
}

// ---- colours and fonts ----

namespace {
// Only the Active and Inactive colour groups change; the Disabled group keeps its colours.
void ponerColor(QPlainTextEdit* t, QPalette::ColorRole rol, unsigned rgb) {
    QPalette p = t->palette();
    const QColor c = QColor::fromRgb(QRgb(rgb));
    p.setColor(QPalette::Active, rol, c);
    p.setColor(QPalette::Inactive, rol, c);
    t->setPalette(p);
}
} // namespace

void EditorTexto::mnuBackColorItem_Click() {
    // The dialog opens with this fixed colour, not with the box's current colour.
    CMDialog1.Color = 0xFF0000;
    CMDialog1.Flags = 0;
    if (!CMDialog1.ShowColor()) return;
    ponerColor(txtEdit, QPalette::Base, CMDialog1.Color);
}

void EditorTexto::mnuForeColorItem_Click() {
    CMDialog1.Color = 0xFF0000;
    CMDialog1.Flags = 0;
    if (!CMDialog1.ShowColor()) return;
    ponerColor(txtEdit, QPalette::Text, CMDialog1.Color);
}

void EditorTexto::mnuFontSizesItem_Click() {
    CMDialog1.Flags = 259;
    if (!CMDialog1.ShowFont()) return;
    // Name, style, effects and colour go to the text box (the size only in
    // the report editors)...
    const plat::PedidoFuente& elegida = CMDialog1.Fuente;
    QFont f = txtEdit->font();
    f.setFamily(elegida.familia);
    // A size of 0 or less from the dialog keeps the current size.
    if (perfil().conTamano && elegida.puntos > 0) f.setPointSizeF(elegida.puntos);
    f.setBold(elegida.negrita);
    f.setItalic(elegida.cursiva);
    f.setStrikeOut(elegida.tachado);
    f.setUnderline(elegida.subrayado);
    txtEdit->setFont(f);
    ponerColor(txtEdit, QPalette::Text, elegida.color);
    // ...and back: the dialog opens next time with the text box's settings.
    tomarFuenteDelTexto();
}

void EditorTexto::tomarFuenteDelTexto() {
    const QFont f = txtEdit->font();
    plat::PedidoFuente& d = CMDialog1.Fuente;
    d.familia = f.family();
    // For class 1, the size the dialog returned stays in it. Example: with the text at 8.25 and 12
    // chosen, the text stays at 8.25 and the dialog opens at 12 next time.
    if (perfil().conTamano || d.puntos <= 0) d.puntos = f.pointSizeF();
    d.negrita = f.bold();
    d.cursiva = f.italic();
    d.tachado = f.strikeOut();
    d.subrayado = f.underline();
    // Masked to 24 bits, so the alpha byte never reaches the dialog.
    d.color = txtEdit->palette().color(QPalette::Text).rgb() & 0xFFFFFF;
}

// ---- printing ----

void EditorTexto::mnuImprimir_Click() {
    Impresora& p = Impresora::Printer();
    const QFont f = txtEdit->font();
    p.FontName = f.family();
    // Only the report editors send their size; class 1 prints at the printer's current size.
    if (perfil().conTamano) p.FontSize = f.pointSizeF();
    p.FontBold = f.bold();
    p.FontItalic = f.italic();
    p.FontStrikethru = f.strikeOut();
    p.FontUnderline = f.underline();
    p.ForeColor = txtEdit->palette().color(QPalette::Text);
    bool ok = true;
    // Each distinct character is measured on the printer once and then served from this table.
    QHash<QChar, double> anchos;
    const QString texto = AjustarLineas(Texto(), [&](QChar c) {
        auto it = anchos.constFind(c);
        if (it != anchos.constEnd()) return *it;
        bool medido = false;
        const double a = p.TextWidth(QString(c), &medido);
        // One character the printer cannot measure makes the whole job fail: nothing is printed,
        // the job is killed and the message is shown.
        if (!medido) ok = false;
        anchos.insert(c, a);
        return a;
    });
    // Each step runs only when the one before succeeded.
    if (ok) ok = p.Print(texto);
    if (ok) ok = p.EndDoc();
    if (!ok) {
        p.KillDoc();
        plat::MsgBox(QStringLiteral("No se ha podido imprimir el documento."), plat::vbOKOnly, plat::TituloPrograma(),
                     this);
    }
}

// ---- windows, find, about ----

void EditorTexto::mnuArrange_Click(int modo) { organizar(shell::MDIForm1::instancia(), modo); }

void EditorTexto::mnuBuscar_Click() { mostrarBuscar(this, false); }
void EditorTexto::mnuBr_Click() { mostrarBuscar(this, true); }

void EditorTexto::mnuAbout_Click() {
    QWidget* w = shell::ventanaPredeterminada(QStringLiteral("frmAbout"));
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // A dialog runs modally and returns when it closes. Any other widget is shown
        // application-modal without waiting.
        d->exec();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

// Accepts a workspace frame or the editor itself; anything else, null included, gives null.
EditorTexto* editorDe(QWidget* w) {
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w)) w = sw->widget();
    return qobject_cast<EditorTexto*>(w);
}

// The class follows plat::IdiomaIngles: frmEdito3 when it is set, frmEdito2 otherwise. This goes
// through Predeterminada::obtener; EditorInformesSiExiste goes through siExiste.
EditorInformes* EditorInformesActual() {
    if (plat::IdiomaIngles) return plat::Predeterminada<frmEdito3>::obtener();
    return plat::Predeterminada<frmEdito2>::obtener();
}

EditorInformes* EditorInformesSiExiste() {
    if (plat::IdiomaIngles) return plat::Predeterminada<frmEdito3>::siExiste();
    return plat::Predeterminada<frmEdito2>::siExiste();
}

} // namespace editores
