#include "platform/dialogos.h"

#include "platform/aplicacion.h"
#include "platform/guardia.h"
#include "platform/traduccion.h"
#include "platform/twips.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>

namespace plat {

namespace {
std::unique_ptr<Dialogos>& actual() {
    static std::unique_ptr<Dialogos> d;
    return d;
}
QPointer<QWidget>& principal() {
    static QPointer<QWidget> w;
    return w;
}
// The window asking now, while a Preguntando lives.
struct Pregunta {
    bool hay = false;
    QPointer<QWidget> ventana;
};
Pregunta& pregunta() {
    static Pregunta p;
    return p;
}
} // namespace

Dialogos& dialogos() {
    auto& d = actual();
    if (!d) d = std::make_unique<DialogosQt>();
    return *d;
}

std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> d) {
    auto previo = std::move(actual());
    actual() = std::move(d);
    return previo;
}

void ponerVentanaPrincipal(QWidget* w) { principal() = w; }
QWidget* ventanaPrincipal() { return principal(); }

Preguntando::Preguntando(const QWidget* quien) : antes_(pregunta().ventana), habia_(pregunta().hay) {
    if (!quien) return;
    pregunta().hay = true;
    pregunta().ventana = quien->window();
}

Preguntando::~Preguntando() {
    pregunta().hay = habia_;
    pregunta().ventana = antes_;
}

QWidget* padreDialogos() {
    // A window that went away meanwhile leaves its questions to the main window.
    if (pregunta().hay && pregunta().ventana) return pregunta().ventana;
    return ventanaPrincipal();
}

int MsgBox(const QString& texto, int estilo, const QString& titulo, const QWidget* quien) {
    comprobarVentana();
    const Preguntando p(quien);
    const int r = dialogos().msgBox(texto, estilo, titulo.isNull() ? TituloPrograma() : titulo);
    comprobarVentana();
    return r;
}

std::optional<QString> InputBox(const QString& texto, const QString& titulo, const QString& predeterminado,
                                std::optional<QPoint> lugarTw, const QWidget* quien) {
    comprobarVentana();
    const Preguntando p(quien);
    auto r = dialogos().inputBox(texto, titulo.isNull() ? TituloPrograma() : titulo, predeterminado, lugarTw);
    comprobarVentana();
    return r;
}

void Beep() { dialogos().beep(); }

int anchoParaTitulo(const QString& titulo, const QWidget* w) {
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    const QStyle* estilo = QApplication::style();
    const int cuadro = estilo->pixelMetric(QStyle::PM_TitleBarHeight);
    const int ancho = QFontMetrics(fuente).horizontalAdvance(titulo) + cuadro * 9 / 2;
    // Within the screen, frame and all.
    const QScreen* pantalla = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return ancho;
    int marco = 2 * estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    if (w && w->isWindow()) marco = std::max(marco, w->frameGeometry().width() - w->width());
    return std::min(ancho, pantalla->availableGeometry().width() - marco);
}

QString filtroQt(const QString& filtro) {
    const QStringList partes = filtro.split(u'|');
    QStringList salida;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patrones = partes[i + 1];
        patrones.replace(u';', u' ');
        const QString descripcion = partes[i].trimmed();
        // "Colector Común (*.CCC)" with "*.CCC" already shows its pattern
        // (the file dialog matches names without regard to case).
        QString enDescripcion;
        if (descripcion.endsWith(u')')) {
            const qsizetype abre = descripcion.lastIndexOf(u'(');
            if (abre >= 0) enDescripcion = descripcion.mid(abre + 1, descripcion.size() - abre - 2).simplified();
        }
        if (enDescripcion.compare(patrones.simplified(), Qt::CaseInsensitive) == 0) salida << descripcion;
        else salida << QStringLiteral("%1 (%2)").arg(descripcion, patrones);
    }
    if (salida.isEmpty() && !filtro.isEmpty()) salida << filtro;
    return salida.join(QStringLiteral(";;"));
}

// ---- the real dialogs ----

namespace {
// Keeps a dialog at least `ancho` wide, as wide as its title needs: message
// and input boxes size themselves to the least width of their layout, which
// a minimum width set on the dialog does not change.
void anchoDelTitulo(QDialog* d, int ancho) {
    QLayout* l = d->layout();
    if (!l) return;
    const QMargins m = l->contentsMargins();
    auto* hueco = new QSpacerItem(ancho - m.left() - m.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* rejilla = qobject_cast<QGridLayout*>(l))
        rejilla->addItem(hueco, rejilla->rowCount(), 0, 1, rejilla->columnCount());
    else l->addItem(hueco);
}

struct Boton {
    QMessageBox::StandardButton qt;
    int codigo;
};
// The buttons of a message box style, in the classic order.
std::vector<Boton> botonesDe(int estilo) {
    switch (estilo & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}
} // namespace

std::unique_ptr<QMessageBox> DialogosQt::cajaMensaje(const QString& texto, int estilo, const QString& titulo) const {
    IdiomaDelToolkit();
    auto box = std::make_unique<QMessageBox>(padreDialogos());
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(titulo);
    box->setText(texto);
    switch (estilo & 0x70) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case vbQuestion: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case vbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<Boton> botones = botonesDe(estilo);
    QMessageBox::StandardButtons todos;
    for (const auto& b : botones) todos |= b.qt;
    box->setStandardButtons(todos);
    size_t porDefecto = (estilo & vbDefaultButton3) ? 2 : (estilo & vbDefaultButton2) ? 1 : 0;
    if (porDefecto < botones.size()) box->setDefaultButton(botones[porDefecto].qt);
    // Set up last: setting the icon or the text lays the box out anew.
    anchoDelTitulo(box.get(), anchoParaTitulo(titulo, box->parentWidget()));
    return box;
}

int DialogosQt::msgBox(const QString& texto, int estilo, const QString& titulo) {
    const auto box = cajaMensaje(texto, estilo, titulo);
    box->exec();
    const std::vector<Boton> botones = botonesDe(estilo);
    auto pulsado = box->standardButton(box->clickedButton());
    for (const auto& b : botones)
        if (b.qt == pulsado) return b.codigo;
    // Closed by Esc or the close box: Cancel where there is one, else the only button.
    for (const auto& b : botones)
        if (b.codigo == vbCancel) return vbCancel;
    return botones.front().codigo;
}

namespace {
// Puts a dialog's frame, not only its client area, at a point of the screen.
// The window system places a new window by its client area, and how large
// its frame is becomes known only once the window manager has framed it:
// then the dialog moves once more, by that frame. (Moved before it shows, a
// dialog is not centred over its parent.)
class EsquinaDelMarco : public QObject {
public:
    EsquinaDelMarco(QWidget* w, QPoint esquina) : QObject(w), esquina_(esquina) {
        // Its frame will most likely be as large as its parent's.
        QPoint margen;
        if (const QWidget* padre = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            margen = padre->geometry().topLeft() - padre->frameGeometry().topLeft();
        w->move(esquina + margen);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        // The frame is there once the dialog is painted or activated (or
        // moved by the window manager); a move asked for before that may be
        // lost, so it is asked again, a few times at most, until it holds.
        const auto t = e->type();
        const bool mira = t == QEvent::Move || t == QEvent::Paint || t == QEvent::WindowActivate;
        if (mira && w->isVisible() && w->frameGeometry() != w->geometry()) {
            if (w->frameGeometry().topLeft() == esquina_ || ++intentos_ > 3) w->removeEventFilter(this);
            else w->move(esquina_);
        }
        return false;
    }

private:
    QPoint esquina_;
    int intentos_ = 0;
};
} // namespace

std::unique_ptr<QInputDialog> DialogosQt::cajaEntrada(const QString& texto, const QString& titulo,
                                                      const QString& predeterminado,
                                                      std::optional<QPoint> lugarTw) const {
    IdiomaDelToolkit();
    QWidget* padre = padreDialogos();
    auto dlg = std::make_unique<QInputDialog>(padre);
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setWindowTitle(titulo);
    dlg->setLabelText(texto);
    dlg->setTextValue(predeterminado);
    // The classic box's 4800 twips at the least. (The box lays itself out
    // when it is first measured.)
    (void)dlg->minimumSizeHint();
    anchoDelTitulo(dlg.get(), std::max(px(4800), anchoParaTitulo(titulo, padre)));
    if (lugarTw) {
        // From the corner of the screen the asking window is on; a dialog
        // moved before it shows is not centred over its parent.
        QScreen* pantalla = padre && padre->screen() ? padre->screen() : QGuiApplication::primaryScreen();
        const QPoint esquina = pantalla ? pantalla->geometry().topLeft() : QPoint();
        new EsquinaDelMarco(dlg.get(), esquina + QPoint(px(lugarTw->x()), px(lugarTw->y())));
    }
    return dlg;
}

std::optional<QString> DialogosQt::inputBox(const QString& texto, const QString& titulo,
                                            const QString& predeterminado, std::optional<QPoint> lugarTw) {
    const auto dlg = cajaEntrada(texto, titulo, predeterminado, lugarTw);
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue();
}

void DialogosQt::beep() { QApplication::beep(); }

QString DialogosQt::carpetaDe(const PedidoArchivo& p) const {
    // The dialog takes the last part of a folder that does not exist for a
    // file name ("Documents" in a fresh home folder): only folders that
    // exist are offered.
    for (const QString& c : {p.carpetaInicial, ultimaCarpeta_,
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!c.isEmpty() && QFileInfo(c).isDir()) return c;
    return QDir::homePath();
}

std::unique_ptr<QFileDialog> DialogosQt::dialogoArchivo(const PedidoArchivo& p) const {
    IdiomaDelToolkit();
    auto dlg = std::make_unique<QFileDialog>(padreDialogos(), p.titulo, carpetaDe(p), filtroQt(p.filtro));
    dlg->setAcceptMode(p.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(p.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (p.guardar && !p.confirmarSobrescribir) dlg->setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filtros = dlg->nameFilters();
    if (p.indiceFiltro >= 1 && p.indiceFiltro <= filtros.size()) dlg->selectNameFilter(filtros[p.indiceFiltro - 1]);
    if (!p.nombreInicial.isEmpty()) dlg->selectFile(p.nombreInicial);
    if (p.guardar) {
        // Append the filter's extension when the student types a bare name.
        const QString primero = p.filtro.section(u'|', 1, 1);
        const int punto = primero.lastIndexOf(u'.');
        if (punto >= 0 && !primero.mid(punto + 1).contains(u'*')) dlg->setDefaultSuffix(primero.mid(punto + 1));
    }
    return dlg;
}

std::optional<QString> DialogosQt::archivo(const PedidoArchivo& p) {
    const auto dlg = dialogoArchivo(p);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    const QString ruta = dlg->selectedFiles().first();
    ultimaCarpeta_ = QFileInfo(ruta).absolutePath();
    return ruta;
}

std::optional<unsigned> DialogosQt::color(unsigned inicial) {
    IdiomaDelToolkit();
    QColor c = QColorDialog::getColor(QColor::fromRgb(inicial), padreDialogos());
    if (!c.isValid()) return std::nullopt;
    return unsigned(c.rgb() & 0xFFFFFF);
}

std::optional<PedidoFuente> DialogosQt::fuente(const PedidoFuente& inicial) {
    IdiomaDelToolkit();
    return elegirFuente(inicial, padreDialogos());
}

// ---- the scripted stand-in ----

namespace {
template <class T>
bool sacar(std::vector<T>& cola, T& valor) {
    if (cola.empty()) return false;
    valor = cola.front();
    cola.erase(cola.begin());
    return true;
}
} // namespace

int DialogosGuion::msgBox(const QString& texto, int estilo, const QString& titulo) {
    if (alMostrar) alMostrar();
    mensajes.push_back({texto, estilo, titulo, padreDialogos()});
    int r = 0;
    if (sacar(respuestas, r)) return r;
    inesperados << QStringLiteral("MsgBox: ") + texto;
    switch (estilo & 7) {
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbAbortRetryIgnore: return vbAbort;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

std::optional<QString> DialogosGuion::inputBox(const QString& texto, const QString&, const QString&,
                                               std::optional<QPoint> lugarTw) {
    if (alMostrar) alMostrar();
    pedidosEntrada.push_back(texto);
    padresEntrada.emplace_back(padreDialogos());
    lugaresEntrada.push_back(lugarTw);
    std::optional<QString> r;
    if (sacar(entradas, r)) return r;
    inesperados << QStringLiteral("InputBox: ") + texto;
    return std::nullopt;
}

std::optional<QString> DialogosGuion::archivo(const PedidoArchivo& pedido) {
    if (alMostrar) alMostrar();
    pedidosArchivo.push_back(pedido);
    padresArchivo.emplace_back(padreDialogos());
    std::optional<QString> r;
    if (sacar(archivos, r)) return r;
    inesperados << QStringLiteral("Archivo: ") + pedido.titulo;
    return std::nullopt;
}

std::optional<unsigned> DialogosGuion::color(unsigned) {
    if (alMostrar) alMostrar();
    std::optional<unsigned> r;
    if (sacar(colores, r)) return r;
    inesperados << QStringLiteral("Color");
    return std::nullopt;
}

std::optional<PedidoFuente> DialogosGuion::fuente(const PedidoFuente& inicial) {
    if (alMostrar) alMostrar();
    pedidosFuente.push_back(inicial);
    std::optional<PedidoFuente> r;
    if (sacar(fuentes, r)) return r;
    inesperados << QStringLiteral("Fuente");
    return std::nullopt;
}

} // namespace plat
