/*
 * Implements the drag-and-run launcher. A drive combo, a folder list and a file list browse the
 * disk, and a file dragged from the file list onto the picture of a computer is shown, started or
 * opened in the simulator, depending on its last three letters. Choosing a drive reloads Dir1, and
 * each folder change reloads File1, so the file list always mirrors Dir1's path. The drop rebuilds
 * the full path from File1's folder and selection at that moment. Programs start through a
 * replaceable launcher that tests can swap with ponerLanzador.
 */
#include "windows/frmdrag.h"

#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/acerca.h"
#include "windows/dibujos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>

namespace ventanas {

namespace {
const shell::Registro<frmDrag> registrofrmDrag("frmDrag");

// Private drag format: the event filter accepts only drags carrying it, so drops from other
// programs are refused.
const char* const kTipoArrastre = "application/x-velmora-archivo";

// A function-local static exists on first use, whatever the static initialisation order; while it
// is empty, real processes are started.
Lanzador& lanzadorActual() {
    static Lanzador l;
    return l;
}

QString separador() { return QStringLiteral("/"); }
} // namespace

// The old launcher is moved out before the new one goes in, so a caller can restore it by passing
// the returned value back.
Lanzador ponerLanzador(Lanzador l) {
    Lanzador antes = std::move(lanzadorActual());
    lanzadorActual() = std::move(l);
    return antes;
}

// An installed launcher fully replaces QProcess and its result is returned as is;
// QProcess::startDetached gets the argument list directly, with no shell in between.
bool lanzarPrograma(const QString& programa, const QStringList& argumentos) {
    if (lanzadorActual()) return lanzadorActual()(programa, argumentos);
    return QProcess::startDetached(programa, argumentos);
}

QString RutaSimulador() {
    return plat::GetSetting(plat::TituloPrograma(), QStringLiteral("Predeterminados"), QStringLiteral("Ewb32"),
                            QString::fromUtf8(kRutaSimuladorPredeterminada));
}

// ---------------------------------------------------------------- lists

ListaCarpetas::ListaCarpetas(QWidget* padre) : QListWidget(padre) {
    // Double-clicking ".." goes to the parent of path_, and any other item goes to that subfolder.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        const QString destino = i->text() == QStringLiteral("..")
                                    ? QFileInfo(path_).dir().absolutePath()
                                    : QDir(path_).absoluteFilePath(i->text());
        // A root has no parent, so ".." there is ignored.
        if (QDir(path_).isRoot() && i->text() == QStringLiteral("..")) return;
        // cambio is emitted only when the new folder could be read; otherwise the list keeps its
        // old path and items.
        if (setPath(destino)) emit cambio();
    });
}

bool ListaCarpetas::setPath(const QString& carpeta) {
    QDir d(carpeta);
    // A missing or unreadable folder returns before anything is cleared, so path_ and the items
    // stay consistent.
    if (!d.exists() || !d.isReadable()) return false;
    // cleanPath keeps path_ canonical: "/a/b/../c" becomes "/a/c".
    path_ = QDir::cleanPath(d.absolutePath());
    clear();
    if (!d.isRoot()) addItem(QStringLiteral(".."));
    // Only subfolders, by name and ignoring case; the ".." entry comes from the line above, not
    // from this listing.
    const auto carpetas = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& c : carpetas) addItem(c);
    return true;
}

ListaArchivos::ListaArchivos(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Unlike the folder list, this never fails: a missing folder just gives an empty list.
void ListaArchivos::setPath(const QString& carpeta) {
    path_ = QDir::cleanPath(QDir(carpeta).absolutePath());
    clear();
    QDir d(path_);
    // Pattern is split on ';' with empty pieces dropped, so "*.bmp;*.exe;*.ewb" gives three name
    // filters.
    d.setNameFilters(Pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& f : d.entryList()) addItem(f);
}

QString ListaArchivos::FileName() const {
    const QListWidgetItem* i = currentItem();
    // A current item that is not selected counts as no selection.
    return i && i->isSelected() ? i->text() : QString();
}

bool ListaArchivos::seleccionar(const QString& nombre) {
    const auto hallados = findItems(nombre, Qt::MatchExactly);
    if (hallados.isEmpty()) return false;
    // With several matches the first is made current and selected.
    setCurrentItem(hallados.first());
    hallados.first()->setSelected(true);
    return true;
}

void ListaArchivos::mousePressEvent(QMouseEvent* e) {
    QListWidget::mousePressEvent(e);
    // A drag can start only from a left press on an item; the press point is kept to measure how
    // far the pointer travels.
    presionado_ = e->button() == Qt::LeftButton && itemAt(e->position().toPoint());
    inicio_ = e->position().toPoint();
}

void ListaArchivos::mouseMoveEvent(QMouseEvent* e) {
    // Until the pointer moves the platform's drag distance with the left button held, the move is
    // handled as an ordinary list move.
    if (!presionado_ || !(e->buttons() & Qt::LeftButton)
        || (e->position().toPoint() - inicio_).manhattanLength() < QApplication::startDragDistance()) {
        QListWidget::mouseMoveEvent(e);
        return;
    }
    // Cleared first so one press starts at most one drag.
    presionado_ = false;
    // The press may have left nothing selected, and then nothing is dragged.
    if (FileName().isEmpty()) return;
    if (alEmpezarArrastre) alEmpezarArrastre();
    auto* drag = new QDrag(this);
    auto* datos = new QMimeData;
    // Only the file name travels, as UTF-8; the drop handler ignores it and reads File1's
    // selection instead.
    datos->setData(QString::fromUtf8(kTipoArrastre), FileName().toUtf8());
    drag->setMimeData(datos);
    // exec blocks until the drop or cancel; the drag is parented to this list.
    drag->exec(Qt::CopyAction);
}

// ---------------------------------------------------------------- window

frmDrag::frmDrag() {
    setObjectName(QStringLiteral("frmDrag"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    plat::moverTw(Drive1, 120, 120, 2295, 315);
    Dir1 = new ListaCarpetas(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    plat::moverTw(Dir1, 120, 480, 2295, 1680);
    File1 = new ListaArchivos(this);
    File1->setObjectName(QStringLiteral("File1"));
    plat::moverTw(File1, 2520, 120, 2055, 2040);
    // Image1 is a child label covering the computer drawing, so a dropped bitmap is scaled over it
    // and drops land on the label.
    Picture1 = new Pintura([](QPainter& p, const QRectF& r) { pintarComputadora(p, r); }, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    plat::moverTw(Picture1, 4680, 120, 1935, 2040);
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(Picture1->rect());
    Image1->setAcceptDrops(true);
    // The window filters Image1's drag events instead of subclassing the label.
    Image1->installEventFilter(this);
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 120, 2220, 6495, 495);

    ev.on(Label1);
    ev.on(Picture1);
    ev.on(Image1);
    ev.on(Drive1);
    ev.on(Dir1);
    ev.on(File1);

    llenarUnidades();
    // Browsing starts in the program's folder.
    if (!Dir1->setPath(plat::CarpetaPrograma())) Dir1->setPath(QDir::currentPath());
    // File1 starts in whichever folder Dir1 ended up in.
    File1->setPath(Dir1->path());
    connect(Drive1, &QComboBox::activated, this, [this](int) { ev.ejecutar([this] { Drive1_Change(); }); });
    connect(Dir1, &ListaCarpetas::cambio, this, [this] { ev.ejecutar([this] { Dir1_Change(); }); });

    // Load.
    ponerTamanoTw(6900, 3525);
}

// Lists each drive root in native form and preselects the one holding the program folder; if it is
// not listed, the combo's current item is left as it is.
void frmDrag::llenarUnidades() {
    Drive1->clear();
    for (const QFileInfo& u : QDir::drives()) Drive1->addItem(QDir::toNativeSeparators(u.absolutePath()));
    const QString raiz = QDir(plat::CarpetaPrograma()).rootPath();
    const int i = Drive1->findText(QDir::toNativeSeparators(raiz));
    if (i >= 0) Drive1->setCurrentIndex(i);
}

void frmDrag::Form_Activate() {
    setWindowTitle(plat::L("Arrastre y Ejecute", "Drag and Drop"));
    Label1->setText(plat::L("Haga click sobre la fila que ud desea ver ó ejecutar y arrastrela a la P.C.",
                            "Make Click over the file, drag and drop over the P.C."));
}

void frmDrag::showEvent(QShowEvent* e) {
    // Texts are set on every show, so a language change appears the next time the window is shown.
    Form_Activate();
    HijaMdi::showEvent(e);
}

void frmDrag::Drive1_Change() {
    // The combo shows native separators, so they are converted back before Dir1 uses the path.
    const QString unidad = QDir::fromNativeSeparators(Drive1->currentText());
    if (Dir1->setPath(unidad)) {
        Dir1_Change();
        return;
    }
    // A drive that does not exist is reported as not ready; one that exists but cannot be read
    // gets the general error.
    if (!QDir(unidad).exists()) {
        plat::MsgBox(plat::L("No esta... Coloque el disco en disquetera.", "Drive not ready. Please insert disk in drive."),
                     plat::vbExclamation, plat::TituloPrograma());
    } else {
        plat::MsgBox(plat::L("Error de aplicación.", "Application error."), plat::vbExclamation,
                     plat::TituloPrograma());
    }
    // Back to the drive of the folder list.
    const int i = Drive1->findText(QDir::toNativeSeparators(QDir(Dir1->path()).rootPath()));
    if (i >= 0) Drive1->setCurrentIndex(i);
}

void frmDrag::Dir1_Change() { File1->setPath(Dir1->path()); }

QString frmDrag::rutaCompleta() const {
    const QString carpeta = File1->path();
    const QString nombre = File1->FileName();
    // A separator is added only when the folder lacks one: "/" gives "/x.bmp", "/a" gives
    // "/a/x.bmp".
    return carpeta.endsWith(separador()) ? carpeta + nombre : carpeta + separador() + nombre;
}

void frmDrag::aviso(const QString& linea1, const QString& linea2) {
    // Reuses the default info window, with Label1 hidden and Label2 carrying the two lines.
    auto* info = plat::Predeterminada<infoform>::obtener();
    info->Label1->hide();
    info->Label2->show();
    if (auto* principal = shell::MDIForm1::siExiste()) {
        // Places it 400 twips in from the main window's bottom-right corner, when the main window
        // exists.
        const int top = plat::tw(principal->height()) - altoTw(info) - 400;
        const int left = plat::tw(principal->width()) - anchoTw(info) - 400;
        info->move(plat::px(left), plat::px(top));
    }
    info->Label2->setText(linea1 + QChar(10) + linea2);
    info->show();
}

void frmDrag::Image1_DragDrop() {
    const QString nombre = File1->FileName();
    // The type is the last three characters, case-sensitive: "a.bmp" is shown, while "a.BMP" falls
    // through to the list of types.
    const QString extension = nombre.right(3);
    const QString ruta = rutaCompleta();
    // The previous picture is cleared on every drop, even one that ends in a warning.
    Image1->clear();
    if (extension == QStringLiteral("bmp")) {
        QPixmap imagen;
        if (imagen.load(ruta)) {
            Image1->setPixmap(imagen);
        } else {
            aviso(plat::L("La ruta de acceso al programa no es la correcta...", "Not found file ..."),
                  plat::L(" Busquela...", "Search..."));
        }
    } else if (extension == QStringLiteral("exe")) {
        if (!lanzarPrograma(ruta, {}))
            aviso(plat::L("La ruta de acceso al programa no es la correcta...", "Not found file ..."),
                  plat::L(" Busquela...", "Search..."));
    } else if (extension == QStringLiteral("ewb")) {
        // The simulator file is the only argument to the program at RutaSimulador, so a failure is
        // reported as a wrong simulator path.
        if (!lanzarPrograma(RutaSimulador(), {ruta}))
            aviso(plat::L("La ruta de acceso al programa Ewb32 no es la correcta...", "Not found Ewb32 ..."),
                  plat::L(" Ruta predeterminada : c:\\Ewb50\\Wewb32", " Default tree : c:\\Ewb50\\Wewb32"));
    } else {
        const QString saltoRetorno = QStringLiteral("\n\r");
        plat::MsgBox(saltoRetorno + plat::L("Intente uno de estos tipos de fila:", "Try one of these file types:")
                         + saltoRetorno + saltoRetorno + QStringLiteral("      .bmp, .exe, .ewb"),
                     plat::vbOKOnly, plat::TituloPrograma());
    }
}

// Every drag event on Image1 is consumed here; a foreign format is never accepted, so no drop of
// it arrives.
bool frmDrag::eventFilter(QObject* o, QEvent* e) {
    if (o == Image1) {
        const auto tipo = QString::fromUtf8(kTipoArrastre);
        switch (e->type()) {
        case QEvent::DragEnter: {
            auto* de = static_cast<QDragEnterEvent*>(e);
            if (de->mimeData()->hasFormat(tipo)) de->acceptProposedAction();
            return true;
        }
        case QEvent::DragMove: {
            auto* dm = static_cast<QDragMoveEvent*>(e);
            if (dm->mimeData()->hasFormat(tipo)) dm->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* dr = static_cast<QDropEvent*>(e);
            if (!dr->mimeData()->hasFormat(tipo)) return true;
            dr->acceptProposedAction();
            // The drop is accepted before the handler runs.
            ev.ejecutar([this] { Image1_DragDrop(); });
            return true;
        }
        default:
            break;
        }
    }
    return HijaMdi::eventFilter(o, e);
}

void frmDrag::closeEvent(QCloseEvent* e) {
    // The default instance is dropped only when it is this window.
    if (plat::Predeterminada<frmDrag>::siExiste() == this) plat::Predeterminada<frmDrag>::adoptar(nullptr);
    e->accept();
    // deleteLater lets the close event finish first; it is skipped when marco() is set.
    if (!marco()) deleteLater();
}

} // namespace ventanas
