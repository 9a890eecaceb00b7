// The Window, Tools, Options and Help commands of the main window, and the
// wiring of every menu item to its handler.
#include "platform/idioma.h"
#include "platform/propias.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>

namespace shell {

namespace {

// Window classes that live as children of the main window; every other
// class is a top-level window.
bool esHija(const QString& clase) {
    static const QStringList hijas = {
        QStringLiteral("frmEdito2"), QStringLiteral("frmEdito3"), QStringLiteral("frmFind"),
        QStringLiteral("frmReplace"), QStringLiteral("frmDrag"), QStringLiteral("trbaja"), QStringLiteral("altapot"),
    };
    if (hijas.contains(clase)) return true;
    for (const auto& c : tablaCircuitos())
        if (clase == QLatin1String(c.clase)) return true;
    return false;
}

// Show, modeless: a child in front of the other children, a top-level
// window in front of the program's windows, at its size again when the
// student had minimised it.
void mostrar(MDIForm1* principal, const QString& clase, QWidget* w) {
    if (esHija(clase)) {
        principal->mostrarHija(w);
        return;
    }
    w->show();
    plat::traerAlFrente(w);
}

// The window state of a window, or of its frame when it is a child.
void ponerEstado(QWidget* w, Qt::WindowState estado) {
    QWidget* v = MDIForm1::marcoDe(w) ? MDIForm1::marcoDe(w) : w;
    if (estado == Qt::WindowMaximized) v->showMaximized();
    else v->showNormal();
}

// Waits until a window that is not a dialog is hidden or gone.
class EsperaCierre : public QObject {
public:
    explicit EsperaCierre(QWidget* w) : w_(w) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, &bucle_, &QEventLoop::quit);
    }
    void esperar() {
        if (w_ && !w_->isHidden()) bucle_.exec();
        if (w_) w_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) bucle_.quit();
        return false;
    }

private:
    QPointer<QWidget> w_;
    QEventLoop bucle_;
};

// Show, modal: the program waits here until the window closes.
void mostrarModal(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    EsperaCierre espera(w);
    w->show();
    espera.esperar();
}

// A control of another window by its name (it names its controls so).
QWidget* control(QWidget* ventana, const char* nombre) {
    return ventana->findChild<QWidget*>(QString::fromUtf8(nombre));
}

} // namespace

void MDIForm1::conectarComandos() {
    for (const auto& c : tablaCircuitos()) {
        const QString nuevo = QString::fromUtf8(c.nuevo);
        const QString abrir = QString::fromUtf8(c.abrir);
        if (!nuevo.isEmpty()) alPulsar(nuevo, [this, nuevo] { NuevoCircuito(nuevo); });
        if (!abrir.isEmpty()) alPulsar(abrir, [this, abrir] { AbrirCircuito(abrir); });
    }
    for (int i = 1; i <= 3; ++i)
        alPulsar(QStringLiteral("mnuFile(%1)").arg(i), [this, i] { mnuFile_Click(i); });
    alPulsar(QStringLiteral("mnuCas"), [this] { mnuCas_Click(); });
    alPulsar(QStringLiteral("mnuHoriz"), [this] { mnuHoriz_Click(); });
    alPulsar(QStringLiteral("mnuVert"), [this] { mnuVert_Click(); });
    alPulsar(QStringLiteral("mnuEdit"), [this] { mnuEdit_Click(); });
    alPulsar(QStringLiteral("mnuImpor"), [this] { mnuImpor_Click(); });
    alPulsar(QStringLiteral("mnuBaja"), [this] { mnuBaja_Click(); });
    alPulsar(QStringLiteral("mnuFlotante"), [this] { mnuFlotante_Click(); });
    alPulsar(QStringLiteral("mnuScreen(1)"), [this] { mnuScreen_Click(1); });
    alPulsar(QStringLiteral("mnuayuda"), [this] { mnuayuda_Click(); });
    alPulsar(QStringLiteral("mnuAcerca"), [this] { mnuAcerca_Click(); });
    alPulsar(QStringLiteral("mnuActu"), [this] { mnuActu_Click(); });
    alPulsar(QStringLiteral("mnuProy"), [this] { mnuProy_Click(); });
    alPulsar(QStringLiteral("mnudise"), [this] { mnudise_Click(); });
    // Opening the Options menu, from the menu bar or as a designer's pop-up.
    connect(menu(QStringLiteral("mnuOp")), &QMenu::aboutToShow, this, [this] { mnuOp_Click(); });
}

// ---- Window menu ----

namespace {

// Where a window of the given size may stand so that it stays inside the
// area: as near to `deseado` as the area lets it, never left of or above it.
QPoint dentroDe(const QRect& area, QPoint deseado, const QSize& tam) {
    deseado.setX(std::max(area.left(), std::min(deseado.x(), area.left() + area.width() - tam.width())));
    deseado.setY(std::max(area.top(), std::min(deseado.y(), area.top() + area.height() - tam.height())));
    return deseado;
}

// The frame's size, at least its designed size.
QSize tamanoMinimo(const QMdiSubWindow* sw, const QSize& tam) {
    const QSize disenado = MDIForm1::tamanoDisenado(sw);
    return disenado.isValid() ? tam.expandedTo(disenado) : tam;
}

// Windows that are of no use cut: the transistor pictures, the launcher and
// the find windows keep at least their designed size in every arrangement.
// Any other window takes its tile as it is and shows the part of it that
// fits; maximising it or a cascade brings it whole again.
bool conservaSuTamano(const QMdiSubWindow* sw) {
    static const QStringList enteras = {QStringLiteral("trbaja"), QStringLiteral("altapot"),
                                        QStringLiteral("frmDrag"), QStringLiteral("frmFind"),
                                        QStringLiteral("frmReplace")};
    return sw->widget() && enteras.contains(sw->widget()->objectName());
}

// The workspace without the rows at its bottom where the minimised windows
// lie: the workspace lines them up from its bottom-left corner, left to
// right, one row above the other when a row is full, each as large as the
// first of them. Every arrangement leaves those rows free.
QRect sinFilaDeMinimizadas(const QRect& area, const QList<QMdiSubWindow*>& minimizadas) {
    if (minimizadas.isEmpty()) return area;
    const QSize icono = minimizadas.front()->size();
    const int porFila = std::max(area.width() / std::max(icono.width(), 1), 1);
    const int filas = (static_cast<int>(minimizadas.size()) + porFila - 1) / porFila;
    QRect libre = area;
    libre.setBottom(area.bottom() - filas * icono.height());
    // Rows that take the whole workspace leave the arrangement all of it.
    return libre.height() > 0 ? libre : area;
}

} // namespace

QSize MDIForm1::tamanoDisenado(const QMdiSubWindow* sw) { return sw->property("tamanoDisenado").toSize(); }

void MDIForm1::vigilarHija(QObject* hija) {
    hija->removeEventFilter(this);
    hija->installEventFilter(this);
}

void MDIForm1::meterEnArea(QMdiSubWindow* sw) {
    if (!sw) return;
    // Nothing to fit into while the workspace has no size of its own yet.
    const QRect area = mdi_->viewport()->rect();
    if (area.width() < 50 || area.height() < 50) return;
    if (sw->isMaximized() || sw->isMinimized()) {
        // Shown so before it ever stood in the workspace: the place it
        // comes back to, where the workspace put it as it came in, is
        // fitted in as a window shown in its normal state is.
        QRect lugar = sw->property("lugarNormal").toRect();
        if (sw->property("enElArea").toBool() || !lugar.isValid()) return;
        lugar.moveTopLeft(dentroDe(area, lugar.topLeft(), lugar.size()));
        sw->setProperty("lugarNormal", lugar);
    } else {
        const QPoint lugar = dentroDe(area, sw->pos(), sw->size());
        if (lugar != sw->pos()) sw->move(lugar);
    }
    sw->setProperty("enElArea", true);
}

void MDIForm1::Arrange(int arreglo) {
    if (arreglo != vbCascade && arreglo != vbTileHorizontal && arreglo != vbTileVertical) return;
    // The windows that are neither hidden nor minimised, back to front.
    QList<QMdiSubWindow*> lista, minimizadas;
    for (QMdiSubWindow* sw : mdi_->subWindowList(QMdiArea::StackingOrder)) {
        if (sw->isHidden()) continue;
        if (sw->isMinimized()) minimizadas << sw;
        else lista << sw;
    }
    if (lista.isEmpty()) return;
    for (QMdiSubWindow* sw : lista)
        if (sw->isMaximized()) sw->showNormal();
    const QRect area = sinFilaDeMinimizadas(mdi_->viewport()->rect(), minimizadas);
    const int n = static_cast<int>(lista.size());

    if (arreglo == vbCascade) {
        // Each window one title bar down and right of the one behind it, the
        // front one last; a window that would reach past the workspace starts
        // the staircase again at the top-left corner. A window keeps its
        // size, but one grown past the room left to it comes back towards
        // its designed size.
        int k = 0;
        for (QMdiSubWindow* sw : lista) {
            const int paso = std::max(sw->contentsMargins().top(), 20);
            const QSize minimo = tamanoMinimo(sw, QSize(0, 0));
            QPoint p(area.left() + k * paso, area.top() + k * paso);
            if (k > 0 && (p.x() + minimo.width() > area.right() + 1 || p.y() + minimo.height() > area.bottom() + 1)) {
                k = 0;
                p = area.topLeft();
            }
            const QSize sitio(area.right() + 1 - p.x(), area.bottom() + 1 - p.y());
            sw->setGeometry(QRect(p, tamanoMinimo(sw, sw->size().boundedTo(sitio))));
            ++k;
        }
        return;
    }

    // Tiles: every window its own band, the front window the first one. A
    // window that keeps its size overlaps the next band where its band is
    // smaller, moved back inside the workspace as far as it fits.
    std::reverse(lista.begin(), lista.end());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sw = lista[i];
        QRect banda;
        if (arreglo == vbTileHorizontal) {
            // One above the other, each the full width.
            const int y0 = area.height() * i / n, y1 = area.height() * (i + 1) / n;
            banda = QRect(area.x(), area.y() + y0, area.width(), y1 - y0);
        } else {
            // Side by side, each the full height.
            const int x0 = area.width() * i / n, x1 = area.width() * (i + 1) / n;
            banda = QRect(area.x() + x0, area.y(), x1 - x0, area.height());
        }
        if (!conservaSuTamano(sw)) {
            sw->setGeometry(banda);
            continue;
        }
        const QSize tam = tamanoMinimo(sw, banda.size());
        sw->setGeometry(QRect(dentroDe(area, banda.topLeft(), tam), tam));
    }
}

namespace {
const char* const kItemsVentana[] = {"mnuCas", "mnuHoriz", "mnuVert"};
}

void MDIForm1::mnuCas_Click() {
    Arrange(vbCascade);
    for (int i = 0; i < 3; ++i) item(QString::fromUtf8(kItemsVentana[i]))->setChecked(i == vbCascade);
}

void MDIForm1::mnuHoriz_Click() {
    Arrange(vbTileHorizontal);
    for (int i = 0; i < 3; ++i) item(QString::fromUtf8(kItemsVentana[i]))->setChecked(i == vbTileHorizontal);
}

void MDIForm1::mnuVert_Click() {
    Arrange(vbTileVertical);
    for (int i = 0; i < 3; ++i) item(QString::fromUtf8(kItemsVentana[i]))->setChecked(i == vbTileVertical);
}

void MDIForm1::OrdenarVentanas(int sinMarca, int marcar) {
    for (int i = 0; i < 3; ++i) {
        if (item(QString::fromUtf8(kItemsVentana[i]))->isChecked()) {
            Arrange(i);
            return;
        }
    }
    Arrange(sinMarca);
    if (marcar >= 0 && marcar < 3) item(QString::fromUtf8(kItemsVentana[marcar]))->setChecked(true);
}

// ---- Tools ----

void MDIForm1::mnuEdit_Click() { AbrirEditorGuia(QStringLiteral("guia1.Lab")); }

void MDIForm1::AbrirEditorGuia(const QString& guiaEspanol) {
    OrdenarVentanas(vbTileHorizontal, vbCascade);
    const QString clase = IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1");
    ArchivoEditor = IdiomaIngles ? QStringLiteral("Feedback current.Lab") : guiaEspanol;
    QPointer<QWidget> editor = crearVentana(clase);
    if (!editor) return;
    mostrar(this, clase, editor);
    if (editor) ponerEstado(editor, Qt::WindowNoState);
}

void MDIForm1::mnuImpor_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("frmDrag"))) mostrar(this, QStringLiteral("frmDrag"), w);
}

// ---- Options ----

void MDIForm1::mnuBaja_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("trbaja"))) mostrar(this, QStringLiteral("trbaja"), w);
}

void MDIForm1::mnuFlotante_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("altapot"))) mostrar(this, QStringLiteral("altapot"), w);
}

void MDIForm1::mnuOp_Click() {
    if (ModoPantalla == 1) item(QStringLiteral("mnuScreen(1)"))->setChecked(true);
    else if (ModoPantalla == 0) item(QStringLiteral("mnuScreen(1)"))->setChecked(false);
}

void MDIForm1::mnuScreen_Click(int Index) {
    ModoPantalla = static_cast<std::uint8_t>(Index);
    mnudise_Click();
}

void MDIForm1::mnudise_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("Form16"))) mostrar(this, QStringLiteral("Form16"), w);
}

void MDIForm1::MDIForm_Click() { mnudise_Click(); }

// ---- Help ----

void MDIForm1::mnuayuda_Click() {
    QWidget* w = ventanaPredeterminada(QStringLiteral("Form19"));
    if (!w) return;
    mostrar(this, QStringLiteral("Form19"), w);
    w->setWindowTitle(plat::L("Ayuda,(no necesito a nadie..)", "Help. (ain't got nobody)"));
    if (QWidget* t = control(w, "Text1")) t->setVisible(!IdiomaIngles);
    if (QWidget* t = control(w, "Text2")) t->setVisible(IdiomaIngles);
    if (w->isMinimized()) w->showNormal();
}

void MDIForm1::mnuAcerca_Click() {
    if (QWidget* w = ventanaPredeterminada(QStringLiteral("frmAbout"))) mostrarModal(w);
}

void MDIForm1::mnuActu_Click() {
    QWidget* w = ventanaPredeterminada(QStringLiteral("infoform"));
    if (!w) return;
    if (QWidget* l = control(w, "Label1")) l->show();
    if (QWidget* l = control(w, "Label2")) l->hide();
    mostrar(this, QStringLiteral("infoform"), w);
}

void MDIForm1::mnuProy_Click() {
    OrdenarVentanas(vbCascade, vbCascade);
    ArchivoEditor = QStringLiteral("Proy.Lab");
    const QString clase = IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1");
    QWidget* editor = ventanaPredeterminada(clase);
    if (!editor) return;
    mostrar(this, clase, editor);
    ponerEstado(editor, Qt::WindowMaximized);
}

} // namespace shell
