#include "designers/framework/disenador.h"

#include "designers/framework/ajuste.h"

#include "designers/framework/anfitrion.h"
#include "designers/framework/visibles.h"
#include "platform/lugares.h"
#include "editors/editor.h"
#include "platform/activacion.h"
#include "platform/ansi.h"
#include "platform/aplicacion.h"
#include "windows/form6.h"
#include "platform/commondialog.h"
#include "platform/dialogos.h"
#include "platform/guardia.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"

#include <algorithm>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <algorithm>

namespace disenos {

namespace {

// The flags of the classic save and open dialogs (overwrite prompt, hide
// read-only, keep the current folder, explorer style, long names ...).
constexpr int kFlagsGuardar = 0x28440E;
constexpr int kFlagsAbrir = 0x285C0C;

// A file's size in megabytes, to a tenth ("200 MB", "4.5 MB").
QString megabytes(qint64 bytes) {
    QString n = QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
    if (n.endsWith(QStringLiteral(".0"))) n.chop(2);
    return n + QStringLiteral(" MB");
}

} // namespace

// ---------------------------------------------------------------- the window

Disenador::Disenador(QWidget* padre) : QWidget(padre) {
    // Construction: the four fields start clear.
    CierreCancelado_ = false;
    OperCancelo_ = false;
    NombreArchivo_.clear();
    modificado_ = false;
    setAttribute(Qt::WA_DeleteOnClose);
    ev.on(this).MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
    // After what the handlers wrote, the balloons keep clear of it.
    connect(&ev, &plat::ModeloEventos::manejadoresTerminados, this, [this] {
        colocarCajasAyuda();
        colocarGlobos();
        raton_ = nullptr;
    });
}

Disenador::~Disenador() {
    // Unloaded directly (not through its frame): the empty frame goes too.
    if (auto* sw = subventana()) {
        sw->hide();
        sw->deleteLater();
    }
}

ventanas::Form6* hojaAnalisisAbajo() {
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->Top(4100);
    h->Left(40);
    return h;
}

esquema::Esquema* nuevoEsquema(QWidget* padre, const QString& nombre, esquema::Dibujo d, const esquema::Colocacion& k) {
    auto* e = new esquema::Esquema(std::move(d), padre);
    e->setObjectName(nombre);
    plat::moverTw(e, k.rectangulo());
    e->lower();
    return e;
}

void colocarEn(QWidget* w, const esquema::Colocacion& k, const QRectF& r) {
    plat::moverTw(w, k.enTwips(r));
    w->raise();
}

void Disenador::prepararVentana(const Ventana& v) {
    setObjectName(v.nombre);
    if (!v.caption.isEmpty()) setWindowTitle(v.caption);
    resize(plat::px(v.anchoTw), plat::px(v.altoTw));
    setMinimumSize(plat::px(v.anchoTw), plat::px(v.altoTw));
    if (v.letraChica) {
        QFont letra = font();
        letra.setPointSizeF(8);
        setFont(letra);
    }
    ponerRasgos(v.rasgos);
    ponerFiltro(v.filtro.espanol(), v.filtro.ingles());
    titulo_ = v.titulo;
    guia_ = v.guia;
    crecerAlAbrir_ = v.crecerAlAbrir;
}

void Disenador::cargar() {
    // Mouse moves over a label or a picture belong to it, not to the bare
    // window underneath (whose own mouse move hides the balloons).
    for (QLabel* l : findChildren<QLabel*>()) (void)ev.on(l);
    for (Imagen* i : findChildren<Imagen*>()) (void)ev.on(i);
    // Every edit the student makes to a box changes the design, also those
    // that raise no key press (Delete, cut, paste, undo, a drop); a step's
    // own writes do not.
    for (QLineEdit* c : findChildren<QLineEdit*>())
        connect(c, &QLineEdit::textEdited, this, [this] { setModificado(true); });
    // A designer opens with the main window's side panel out of the way.
    anfitrion().ocultarPanel();
    Form_Load();
}

QMdiSubWindow* Disenador::subventana() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void Disenador::setVisible(bool visible) {
    if (visible) mostrada_ = true;
    QMdiArea* area = visible && !parentWidget() && !metiendo_ ? anfitrion().area() : nullptr;
    if (area) {
        metiendo_ = true;
        const QSize tam = size();
        // In a frame whose changes of state run no step.
        QMdiSubWindow* sw = plat::meterEnMarco(area, this);
        if (!conectadoArea_) {
            conectadoArea_ = true;
            // Only a move from another child activates the window: the same
            // child made active again as the program gets the activation back
            // (a message box closing) keeps the step in progress.
            connect(plat::ActivacionHijas::de(area), &plat::ActivacionHijas::activada, this,
                    [this](QMdiSubWindow* w) {
                        if (w == subventana()) ev.ejecutar([this] { Form_Activate(); });
                    });
        }
        // The frame takes its size before the window shows: showing the
        // window shows its frame, which the workspace maximises at once when
        // its active child is maximised, and a maximised frame given a size
        // keeps that size and no longer covers the workspace.
        sw->resize(sw->sizeHint().expandedTo(tam));
        QWidget::setVisible(true);
        sw->show();
        area->setActiveSubWindow(sw);
        metiendo_ = false;
        // Offscreen or without a window manager the system never activates
        // the main window, so no focus event would bring the first box in.
        if (!entrarPrimeraCaja()) return;
        // A window that opens with no box to type in (the student begins
        // with a click) holds the toolkit's focus itself (not in its frame,
        // which would hand it to its first box): the workspace keeps it the
        // active child when the program gets the activation back (a file
        // dialog closing), instead of handing it to the window that held the
        // focus before.
        if (!ev.ActiveControl() && !sw->isAncestorOf(QApplication::focusWidget())) ev.focoEnVentana();
        return;
    }
    QWidget::setVisible(visible);
    if (metiendo_) return;
    if (auto* sw = subventana()) {
        if (visible) sw->show();
        else sw->hide();
    }
}

void Disenador::cerrarVentana() {
    if (auto* sw = subventana()) sw->close();
    else close();
}

void Disenador::ocultarBarrasPrincipal() {
    anfitrion().ocultarPanel();
    anfitrion().ocultarBarra();
}

void Disenador::Form_Activate() {
    anfitrion().cerrarTemas();
    ocultarBarrasPrincipal();
    if (rasgos_.ocultaGaleria)
        if (QWidget* g = anfitrion().galeria()) g->hide();
    alActivar();
    entrarPrimeraCaja();
}

bool Disenador::entrarPrimeraCaja() {
    if (primeraEntrada_ || !primeraCaja_) return true;
    // The window may go away under a message of the box's entering step.
    if (!ev.ActiveControl() && !ev.ejecutar([this] { ev.SetFocus(primeraCaja_); })) return false;
    // Done once a control holds the focus (this box, or one the student
    // clicked first); a box that could not take it yet is tried again at
    // the next activation.
    primeraEntrada_ = ev.ActiveControl() != nullptr;
    return true;
}

void Disenador::paintEvent(QPaintEvent* e) {
    ocultarBarrasPrincipal();
    QWidget::paintEvent(e);
}

void Disenador::changeEvent(QEvent* e) {
    // A window outside the workspace is activated as a top-level window.
    if (e->type() == QEvent::ActivationChange && !subventana() && isActiveWindow()
        && !ev.ejecutar([this] { Form_Activate(); }))
        return;
    QWidget::changeEvent(e);
}

void Disenador::Form_MouseMove() {
    ocultarGlobos();
    alMoverSobreVentana();
}

void Disenador::closeEvent(QCloseEvent* e) {
    bool cierra = false;
    // The window may go away under its save question or the save dialog.
    if (!plat::enVentana(this, [&] { cierra = Form_Unload(); })) return;
    if (!cierra) {
        e->ignore();
        return;
    }
    e->accept();
    if (auto* sw = subventana()) sw->deleteLater();
}

bool Disenador::Form_Unload() {
    // A window the student never saw (loaded by another window and never
    // shown) holds no design of theirs: it closes without the question.
    if (!OperCancelo_ && mostrada_ && !GuardarSiCambio()) CierreCancelado_ = true;
    if (CierreCancelado_) {
        CierreCancelado_ = false;
        return false;
    }
    alDescargar();
    if (rasgos_.cierraCalculadora) cerrarCalculadora();
    return true;
}

bool Disenador::GuardarSiCambio() {
    if (!NombreArchivo_.isEmpty()) {
        if (!modificado_) return true;
        if (PreguntarGuardar()) return Guardar();
        return !CierreCancelado_;
    }
    // Never saved, changed or not.
    if (PreguntarGuardar()) return CDL_GuardarDatos() && Guardar();
    return !CierreCancelado_;
}

bool Disenador::PreguntarGuardar() {
    const QString texto = plat::L(QStringLiteral("El presente archivo ha cambiado. ") + QStringLiteral("¿Desea guardar los cambios?"),
                                  QStringLiteral("The present file has changed. ") +
                                      QStringLiteral("does you want to keep the changes?"));
    const int r = plat::MsgBox(texto, plat::vbYesNoCancel + plat::vbInformation, plat::TituloPrograma());
    if (r == plat::vbYes) return true;
    if (r == plat::vbNo) return false;
    CierreCancelado_ = true;
    return false;
}

// ---------------------------------------------------------------- document

QString Disenador::MiFiltro() const { return plat::L(filtroEs_, filtroEn_); }

QString Disenador::Datos() const {
    return datosArchivo(lineas_, [this](int id) { return textoDeControl(controlArchivo_(id)); });
}

plat::CommonDialog& Disenador::dialogo(const QString& titulo, int flags) const {
    plat::CommonDialog& cd = anfitrion().dialogoArchivos();
    cd.DialogTitle = titulo;
    cd.Filter = MiFiltro();
    // The design's own file and folder; for a design never saved an empty
    // name (never the name another design left in the shared dialog) and,
    // with no folder given, the folder last used in this run, else the
    // user's documents (the program's own folder is not writable once
    // installed).
    cd.FileName = NombreArchivo_;
    cd.InitDir = NombreArchivo_.isEmpty() ? QString() : QFileInfo(NombreArchivo_).absolutePath();
    cd.Flags = flags;
    return cd;
}

bool Disenador::CDL_GuardarDatos() {
    plat::CommonDialog& cd = dialogo(shell::TituloGuardarCircuito(), kFlagsGuardar);
    if (!cd.ShowSave()) return false;
    NombreArchivo_ = cd.FileName;
    return true;
}

void Disenador::CDL_AbrirDatos() {
    plat::CommonDialog& cd = dialogo(shell::TituloAbrirCircuito(), kFlagsAbrir);
    const bool elegido = cd.ShowOpen();
    const QString titulo = cd.FileTitle;
    if (!elegido || titulo.size() < 4) {
        OperCancelo_ = true;
        cerrarVentana();
        return;
    }
    NombreArchivo_ = cd.FileName;
    // The file title less its last four characters: a three-letter extension
    // goes with its dot, a four-letter one leaves the dot.
    setWindowTitle(titulo.left(titulo.size() - 4));
    OperCancelo_ = false;
    Abrir();
}

bool Disenador::Guardar() {
    if (NombreArchivo_.isEmpty()) return false;
    QString motivo;
    if (!plat::escribirArchivoAnsi(NombreArchivo_, Datos() + QStringLiteral("\r\n"), &motivo)) {
        const QString nombre = QDir::toNativeSeparators(NombreArchivo_);
        avisoArchivo(QStringLiteral("No se pudo guardar el diseño en el archivo\n%1\n%2").arg(nombre, motivo),
                     QStringLiteral("The design could not be saved to the file\n%1\n%2").arg(nombre, motivo));
        return false;
    }
    modificado_ = false;
    return true;
}

void Disenador::avisoArchivo(const QString& es, const QString& en) {
    plat::MsgBox(plat::L(es, en), plat::vbExclamation, plat::L("Archivo", "File"));
}

void Disenador::ponerLeidos(const LecturaArchivo& r) {
    for (int i = 0; i < r.leidas(); ++i) {
        const LineaArchivo& l = lineas_[size_t(i)];
        if (l.tipo == LineaArchivo::Tipo::Omitida) continue;
        QWidget* w = controlArchivo_(l.control);
        if (!w) continue;
        switch (l.tipo) {
        case LineaArchivo::Tipo::RotuloVisible: w->show(); break;
        case LineaArchivo::Tipo::CajaTardia:
            w->setEnabled(false);
            w->show();
            break;
        case LineaArchivo::Tipo::CajaVisible: w->show(); break;
        default: break;
        }
        ponerTextoEnControl(w, r.valores[i]);
    }
}

bool Disenador::leerAjeno(Ajeno por, int lineasEnArchivo) const {
    const QString nombre = QDir::toNativeSeparators(NombreArchivo_);
    QString es, en;
    if (por == Ajeno::Lineas) {
        const bool una = lineasEnArchivo == 1;
        es = (una ? QStringLiteral("tiene %1 línea de valores y un diseño de este circuito tiene %2")
                  : QStringLiteral("tiene %1 líneas de valores y un diseño de este circuito tiene %2"))
                 .arg(lineasEnArchivo)
                 .arg(lineas_.size());
        en = (una ? QStringLiteral("holds %1 value line and a design of this circuit holds %2")
                  : QStringLiteral("holds %1 value lines and a design of this circuit holds %2"))
                 .arg(lineasEnArchivo)
                 .arg(lineas_.size());
    } else {
        const QStringList propias = extensionesPropias();
        const auto lista = [&propias](const QString& o) {
            QStringList l;
            for (const QString& e : propias) l << QStringLiteral(".") + e;
            return l.join(o);
        };
        es = QStringLiteral("no lleva la extensión de los diseños de este circuito (%1)").arg(lista(QStringLiteral(" o ")));
        en = QStringLiteral("does not carry the extension of this circuit's designs (%1)").arg(lista(QStringLiteral(" or ")));
    }
    const int respuesta = plat::MsgBox(
        plat::L(QStringLiteral("El archivo\n%1\n%2: puede ser el diseño de otro circuito.\n"
                               "Aceptar lo lee en el orden de este circuito (el diseño quedará sin nombre, para no "
                               "escribir sobre ese archivo); Cancelar no lo abre.")
                    .arg(nombre, es),
                QStringLiteral("The file\n%1\n%2: it may be another circuit's design.\n"
                               "OK reads it in this circuit's order (the design stays without a name, so that file "
                               "is not written over); Cancel does not open it.")
                    .arg(nombre, en)),
        plat::vbOKCancel + plat::vbExclamation, plat::L("Archivo", "File"));
    return respuesta == plat::vbOK;
}

QStringList Disenador::extensionesPropias() const {
    QStringList r = extensionesDeFiltro(filtroEs_);
    for (const QString& e : extensionesDeFiltro(filtroEn_))
        if (!r.contains(e, Qt::CaseInsensitive)) r << e;
    return r;
}

void Disenador::Abrir() {
    const LecturaArchivo r = leerArchivo(NombreArchivo_, int(lineas_.size()));
    if (r.estado == LecturaArchivo::Estado::NoAbierta || r.estado == LecturaArchivo::Estado::Grande) {
        const QString nombre = QDir::toNativeSeparators(NombreArchivo_);
        if (r.estado == LecturaArchivo::Estado::Grande)
            avisoArchivo(QStringLiteral("El archivo\n%1\nocupa %2: es demasiado grande para ser un diseño (un diseño "
                                        "ocupa unos pocos kilobytes). No se abre.")
                             .arg(nombre, megabytes(r.tamano)),
                         QStringLiteral("The file\n%1\ntakes %2: it is too large to be a design (a design takes a "
                                        "few kilobytes). It is not opened.")
                             .arg(nombre, megabytes(r.tamano)));
        else
            avisoArchivo(QStringLiteral("No se pudo abrir el archivo\n%1\n%2").arg(nombre, r.motivo),
                         QStringLiteral("The file could not be opened\n%1\n%2").arg(nombre, r.motivo));
        OperCancelo_ = true;
        cerrarVentana();
        return;
    }
    // A file in another layout (another circuit's design, a line lost or
    // added, another circuit's extension) is read only on the student's
    // word, by position, and leaves the design without a name: a later save
    // asks for one instead of writing this layout over that file.
    const Ajeno por = ajeno(r.lineasEnArchivo, int(lineas_.size()), NombreArchivo_, extensionesPropias());
    if (por != Ajeno::No || !r.completa()) {
        if (!leerAjeno(por == Ajeno::No ? Ajeno::Lineas : por, r.lineasEnArchivo)) {
            OperCancelo_ = true;
            cerrarVentana();
            return;
        }
        ponerLeidos(r);
        if (r.completa()) terminarLectura(r);
        NombreArchivo_.clear();
        modificado_ = true;
        return;
    }
    ponerLeidos(r);
    terminarLectura(r);
    modificado_ = false;
}

void Disenador::ponerTextosLeidos(const LecturaArchivo& r) {
    for (int i = 0; i < r.leidas(); ++i) {
        const LineaArchivo& l = lineas_[size_t(i)];
        if (l.tipo == LineaArchivo::Tipo::Omitida) continue;
        QWidget* w = controlArchivo_(l.control);
        if (w && textoDeControl(w) != r.valores[i]) ponerTextoEnControl(w, r.valores[i]);
    }
}

void Disenador::terminarLectura(const LecturaArchivo& r) {
    restaurarValores();
    alAbrir();
    // A design read whole shows what it was saved with: the designer's own
    // reading work shows and places, and a text it wrote over a line's
    // control goes back to the line read. Saved again unchanged, the design
    // is the same file.
    ponerTextosLeidos(r);
    // Each text stands where the step that wrote it put it, whatever step
    // the design was saved at.
    if (colocarLeido_)
        for (const LineaArchivo& l : lineas_)
            if (l.tipo != LineaArchivo::Tipo::Omitida) colocarLeido_(l.control);
    // No step runs for the design read: the first box's entering step ran
    // when the window opened, on the empty window, and is not tried again.
    primeraEntrada_ = true;
    if (!crecerAlAbrir_) return;
    for (const LineaArchivo& l : lineas_)
        if (QWidget* w = controlArchivo_(l.control)) crecerATexto(w);
}

// ---------------------------------------------------------------- markers

QString Disenador::Tag(const QWidget* w) { return w ? w->property("Tag").toString() : QString(); }

void Disenador::ponerTag(QWidget* w, const QString& valor) {
    if (w) w->setProperty("Tag", valor);
}

bool Disenador::marcada(const QWidget* w) {
    const QString t = Tag(w).trimmed();
    if (t.isEmpty()) return false;
    return plat::Val(t) == 1.0;
}

void Disenador::LimpiarMarcas() {
    for (QWidget* w : marcasALimpiar_) ponerTag(w, QStringLiteral("0"));
}

const Disenador::Tema* Disenador::temaMarcado() const {
    for (const auto& t : temas_) {
        if (!marcada(t.caja)) continue;
        if (t.cuando && !t.cuando()) continue;
        return &t;
    }
    return nullptr;
}

void Disenador::AyudaCampo(const QWidget* pidio) {
    PaginaTema p;
    p.junto = junto(pidio);
    p.titulada = rasgos_.ayudaTitulada;
    const Tema* t = temaMarcado();
    if (!plat::IdiomaIngles) {
        p.donde = PaginaTema::Donde::Pista;
        if (t) {
            p.clave = t->clave;
            p.pista = t->pista;
        }
    } else if (rasgos_.pistaInglesEnRotulo) {
        p.donde = PaginaTema::Donde::PistaEnRotulo;
        if (t) {
            p.clave = t->claveIngles.isEmpty() ? t->clave : t->claveIngles;
            p.pista = t->pistaIngles.isEmpty() ? t->pista : t->pistaIngles;
        }
    } else {
        // The window's own English page; the topic button keeps its caption.
        p.donde = PaginaTema::Donde::PaginaInglesa;
    }
    anfitrion().mostrarTema(p);
}

// ---------------------------------------------------------------- panel, line, balloons

void Disenador::ponerPanel(QLabel* panel, int abiertoTw, int cerradoTw) {
    panel_ = panel;
    panelAbierto_ = abiertoTw;
    panelCerrado_ = cerradoTw;
    ev.on(panel).Click = [this] { SSPanel1_Click(); };
    // The gallery stands at its fixed place over the designers that leave it
    // shown: the panel's text keeps clear of it.
    mantenerTextoLibre(panel, [this]() -> QWidget* {
        return rasgos_.ocultaGaleria ? nullptr : anfitrion().galeria();
    });
}

void Disenador::RestaurarAyuda() {
    if (panel_ && plat::tw(panel_->width()) == panelCerrado_) panel_->setText(plat::L("Ayuda", "Help"));
}

void Disenador::SSPanel1_Click() {
    if (!panel_) return;
    if (plat::tw(panel_->width()) == panelAbierto_) {
        panel_->resize(plat::px(panelCerrado_), panel_->height());
        panel_->setText(plat::L("Ayuda", "Help"));
    } else {
        panel_->resize(plat::px(panelAbierto_), panel_->height());
    }
}

void Disenador::STA70_Click() {
    if (indicaciones_) indicaciones_->setVisible(indicaciones_->isHidden());
}

void Disenador::explicar(const QString& es, const QString& en) {
    if (panel_) panel_->setText(plat::L(es, en));
}

void Disenador::indicar(const QString& es, const QString& en) {
    if (indicaciones_) indicaciones_->setText(plat::L(es, en));
}

void Disenador::ponerGlobos(std::vector<std::pair<QWidget*, QWidget*>> globos) {
    globos_.clear();
    for (const auto& [globo, linea] : globos) {
        Globo g;
        g.globo = globo;
        g.linea = linea;
        if (globo) g.lugar = globo->pos();
        g.trazo = extremosLinea(linea);
        globos_.push_back(std::move(g));
    }
}

void Disenador::ocultarGlobos() {
    for (Globo& g : globos_) {
        if (g.globo) g.globo->hide();
        if (g.linea) g.linea->hide();
    }
}

void Disenador::mostrarGlobo(QLabel* globo, QWidget* linea, const QString& es, const QString& en) {
    if (globo) {
        globo->setText(plat::L(es, en));
        ajustarGlobo(globo);
        globo->show();
        globo->raise();
        for (Globo& g : globos_)
            if (g.globo == globo) {
                g.raton = raton_;
                g.visto = true;
            }
    }
    if (linea) {
        linea->show();
        linea->raise();
    }
    colocarGlobos();
}

void Disenador::colocarGlobos() {
    // In the order they are painted: each keeps clear of those placed before.
    std::vector<Globo*> vistos;
    for (Globo& g : globos_) {
        if (!g.globo || g.globo->isHidden()) {
            g.visto = false;
            g.raton = nullptr;
            continue;
        }
        if (!g.visto) g.raton = raton_;
        g.visto = true;
        vistos.push_back(&g);
    }
    if (vistos.empty()) return;
    if (vistos.size() > 1) {
        const QObjectList& hijos = children();
        // Each balloon's turn among the window's children, then its place in
        // the list (a balloon that is not a direct child keeps its order).
        std::vector<std::pair<std::pair<qsizetype, size_t>, Globo*>> turnos;
        for (size_t i = 0; i < vistos.size(); ++i) turnos.push_back({{hijos.indexOf(vistos[i]->globo), i}, vistos[i]});
        std::sort(turnos.begin(), turnos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < turnos.size(); ++i) vistos[i] = turnos[i].second;
    }
    // Nothing showed, hid, moved, changed size or text since the last placing
    // (the balloons' own places and their lines, which the placing sets, left
    // out), and every balloon stands where it was put: they stand where they
    // should.
    std::vector<const QWidget*> puestos;
    for (const Globo& g : globos_) {
        if (g.globo) puestos.push_back(g.globo);
        if (g.linea) puestos.push_back(g.linea);
    }
    std::sort(puestos.begin(), puestos.end());
    size_t firma = 0;
    const auto mezclar = [&firma](size_t h) { firma ^= h + 0x9e3779b97f4a7c15ULL + (firma << 6) + (firma >> 2); };
    std::vector<const QWidget*> pendientes{this};
    while (!pendientes.empty()) {
        const QWidget* p = pendientes.back();
        pendientes.pop_back();
        for (const QObject* o : p->children()) {
            if (!o->isWidgetType()) continue;
            const auto* h = static_cast<const QWidget*>(o);
            if (h->isHidden() || h->isWindow()) continue;
            mezclar(qHash(h));
            if (!std::binary_search(puestos.begin(), puestos.end(), h)) mezclar(qHash(std::pair(h->x(), h->y())));
            mezclar(qHash(std::pair(h->width(), h->height())));
            if (const auto* l = qobject_cast<const QLabel*>(h)) mezclar(qHash(l->text()));
            pendientes.push_back(h);
        }
    }
    for (const Globo* g : vistos) mezclar(qHash(g->raton.data()));
    const QRect cliente = plat::areaCliente(this);
    mezclar(qHash(std::pair(cliente.width(), cliente.height())));
    if (firma == firmaGlobos_ &&
        std::all_of(vistos.begin(), vistos.end(), [](const Globo* g) { return g->globo->pos() == g->lugarDado.topLeft(); }))
        return;
    firmaGlobos_ = firma;
    // What they keep clear of, in this window's coordinates, found once; a
    // balloon's own place follows it as it goes.
    std::vector<TextoPintado> textos = textosPintados(this);
    for (Globo* g : vistos) {
        QWidget* w = g->globo;
        if (w->parentWidget() != this) continue;
        QRect raton;
        if (g->raton && g->raton != w && !g->raton->isHidden())
            raton = QRect(g->raton->mapTo(this, QPoint()), g->raton->size());
        std::vector<QRect> estorbos = estorbosDeGlobo(textos, w, raton);
        const QRect pedido(g->lugar, w->size());
        if (pedido != g->pedido || cliente != g->cliente || estorbos != g->estorbos) {
            g->lugarDado = QRect(plat::lugarLibre(pedido.size(), pedido.topLeft(), cliente, estorbos, kSolapeTexto), pedido.size());
            g->pedido = pedido;
            g->cliente = cliente;
            g->estorbos = std::move(estorbos);
        }
        const QRect r = g->lugarDado;
        if (r.topLeft() != w->pos()) w->move(r.topLeft());
        for (TextoPintado& t : textos)
            if (t.control == w) t.huella = r & rect();
        if (g->linea && !g->trazo.isNull()) {
            // The end at the balloon (the one nearer its designed place)
            // goes to the nearest point of the balloon where it stands now;
            // the other stays at what it points to.
            const auto junto = [](const QRectF& r, QPointF p) {
                return QPointF(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
            };
            const QRectF designado(QRect(g->lugar, w->size())), ahora(r);
            const auto lejos = [&](QPointF p) { return QLineF(p, junto(designado, p)).length(); };
            QLineF l = g->trazo;
            if (r.topLeft() != g->lugar) {
                if (lejos(l.p2()) <= lejos(l.p1())) l.setP2(junto(ahora, l.p1()));
                else l.setP1(junto(ahora, l.p2()));
            }
            if (extremosLinea(g->linea) != l) ponerExtremosLinea(g->linea, l);
        }
    }
}

// ---------------------------------------------------------------- step cards

// The right button over a box asks for its help; with derechoSinFoco it does
// not enter the box. Qt gives a box the focus on any button: the focus goes
// back where the event model holds it, before the model sees the change.
// (Installed after the event model's filter, it sees a box's events first.)
class Disenador::FiltroDerecho : public QObject {
public:
    explicit FiltroDerecho(Disenador* d) : QObject(d), d_(d) {}

    bool eventFilter(QObject* obj, QEvent* e) override {
        auto* w = qobject_cast<QLineEdit*>(obj);
        if (!w) return false;
        const auto it = d_->pasos_.find(w);
        if (it == d_->pasos_.end() || !it->second.derechoSinFoco) return false;
        const Qt::MouseButtons b = QGuiApplication::mouseButtons();
        const bool soloDerecho = (b & Qt::RightButton) && !(b & Qt::LeftButton);
        QWidget* activo = d_->ev.ActiveControl();
        auto devolver = [w, activo] {
            if (activo && activo != w) activo->setFocus(Qt::OtherFocusReason);
            else w->clearFocus();
        };
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason &&
            soloDerecho && w != activo) {
            devolver();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton &&
            w->window()->focusWidget() == w && w != activo)
            devolver();
        return false;
    }

private:
    Disenador* d_;
};

namespace {
class FocoClicIzquierdo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isEnabled() && !w->hasFocus())
                w->setFocus(Qt::MouseFocusReason);
        return false;
    }
};
} // namespace

void Disenador::focoSoloConClicIzquierdo(QLineEdit* caja) {
    caja->setFocusPolicy(Qt::TabFocus);
    caja->installEventFilter(new FocoClicIzquierdo(caja));
}

PasoCaja& Disenador::paso(QLineEdit* caja) {
    auto it = pasos_.find(caja);
    if (it != pasos_.end()) return it->second;
    PasoCaja& p = pasos_[caja];
    p.caja = caja;
    cablear(p);
    return p;
}

void Disenador::cablear(PasoCaja& p) {
    QLineEdit* c = p.caja;
    // Text pasted or dropped into the box passes the key filter as typed keys do.
    if (auto* caja = qobject_cast<Caja*>(c)) caja->filtroPegado = shell::FiltrarTextoNumerico;
    auto& m = ev.on(c);
    m.KeyPress = [this, c](int& k) { teclaCaja(pasos_.at(c), k); };
    m.LostFocus = [this, c] { salirCaja(pasos_.at(c)); };
    m.GotFocus = [this, c] {
        PasoCaja& q = pasos_.at(c);
        aplicarMarcas(q.marcasEntrar, c);
        if (q.alEntrar) q.alEntrar();
    };
    m.Click = [this, c] {
        PasoCaja& q = pasos_.at(c);
        aplicarMarcas(q.marcasClick, c);
        if (q.alClick) q.alClick();
    };
    m.MouseMove = [this, c](int, int, double, double) {
        ratonSobre(c);
        PasoCaja& q = pasos_.at(c);
        if (q.alPasarRaton) q.alPasarRaton();
    };
    m.MouseDown = [this, c](int Button, int, double, double) { derechoCaja(pasos_.at(c), Button); };
    if (!filtroDerecho_) filtroDerecho_ = new FiltroDerecho(this);
    c->installEventFilter(filtroDerecho_);
}

void Disenador::aplicarMarcas(const CambioMarcas& m, QWidget* propia) {
    if (m.todas) LimpiarMarcas();
    for (QWidget* w : m.limpiar) ponerTag(w, QStringLiteral("0"));
    if (m.propia) ponerTag(propia, *m.propia);
}

void Disenador::teclaCaja(PasoCaja& p, int& KeyAscii) {
    shell::FiltroTeclaNumerica(KeyAscii);
    setModificado(true);
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (p.vacioEnter && p.caja->text().isEmpty()) {
            mostrar(*p.vacioEnter);
            ev.SetFocus(p.caja);
            return;
        }
        if (p.enter) p.enter();
    } else if (KeyAscii == 27) {
        if (!p.escDefecto && !p.esc) return;
        KeyAscii = 0;
        if (p.escDefecto) p.caja->setText(*p.escDefecto);
        if (p.esc) p.esc();
    }
}

void Disenador::salirCaja(PasoCaja& p) {
    aplicarMarcas(p.marcasSalir, p.caja);
    if (p.antesDeSalir) p.antesDeSalir();
    if (p.vacioSalir && p.caja->text().isEmpty()) {
        mostrar(*p.vacioSalir);
        QWidget* destino = p.focoSiVacio;
        if (!destino || !plat::Enabled(destino) || !plat::Visible(destino)) destino = p.caja;
        ev.SetFocus(destino);
        return;
    }
    if (p.limite) {
        const double v = plat::Val(p.caja->text());
        shell::ValorPrueba = v;
        const Recorte r = recortar(*p.limite, v);
        shell::ValorPrueba = r.valor;
        if (r.texto) p.caja->setText(*r.texto);
    }
    if (p.alSalir) p.alSalir();
}

void Disenador::derechoCaja(PasoCaja& p, int Button) {
    if (Button != plat::vbRightButton) return;
    if (p.derechoLimpia) LimpiarMarcas();
    if (p.derechoMarca) ponerTag(p.caja, QStringLiteral("1"));
    if (!p.derechoAntes.isEmpty()) anfitrion().mostrarJunto(p.derechoAntes, junto(p.caja));
    if (p.derechoAyuda) AyudaCampo(p.caja);
    if (!p.derechoDespues.isEmpty()) anfitrion().mostrarJunto(p.derechoDespues, junto(p.caja));
}

void Disenador::alPulsar(QAbstractButton* boton, std::function<void()> f) {
    connect(boton, &QAbstractButton::clicked, this, [this, f = std::move(f)] { plat::enVentana(this, f); });
}

void Disenador::enfocarParaCorregir(QWidget* w) {
    if (!w) return;
    w->setEnabled(true);
    if (w->isHidden()) w->show();
    ev.SetFocus(w);
}

// ---------------------------------------------------------------- icons

void Disenador::OrdenarVentanas(Orden para) {
    anfitrion().ordenarVentanas(para == Orden::Guia      ? Arreglo::Cascada
                                : para == Orden::Informe ? Arreglo::Vertical
                                                         : Arreglo::Ninguno);
}

QWidget* Disenador::abrirDisenador(const QString& clase, const QString& captionEs, const QString& captionEn) {
    QWidget* w = anfitrion().nuevaVentana(clase);
    if (!w) return nullptr;
    w->show();
    w->setWindowTitle(plat::L(captionEs, captionEn));
    return w;
}

void Disenador::clonarConPar(QWidget* pulsado, QWidget* otro, const QString& clase, const QString& captionEs,
                             const QString& captionEn, bool copiaIgual) {
    if (!plat::Visible(pulsado)) return;
    otro->show();
    pulsado->hide();
    QWidget* copia = abrirDisenador(clase, captionEs, captionEn);
    if (!copiaIgual || !copia) return;
    if (auto* o = copia->findChild<QWidget*>(otro->objectName())) o->show();
    if (auto* q = copia->findChild<QWidget*>(pulsado->objectName())) q->hide();
}

void Disenador::abrirGuia(const QString& archivo, const QString& claseEditor) const {
    OrdenarVentanas(Orden::Guia);
    // The guide as it is named in the data folder, whatever the case.
    const QString ruta = plat::BuscarSinMayusculas(plat::CarpetaPrograma(), archivo);
    shell::ArchivoEditor = QFileInfo::exists(ruta) ? QFileInfo(ruta).fileName() : archivo;
    // The window that shows the guide opens in its normal state; no other
    // window of the class is made for it.
    if (QWidget* w = anfitrion().nuevaVentana(claseEditor)) {
        // A window of its own opens beside the designer where the screen
        // has room for it.
        colocarEnLibre(w, junto(this));
        w->show();
        w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}

void Disenador::abrirGuia() const {
    abrirGuia(guia_(), plat::IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1"));
}

void Disenador::clonar(QWidget* pulsado, QWidget* otro, bool copiaIgual) const {
    clonarConPar(pulsado, otro, objectName(), titulo_.espanol(), titulo_.ingles(), copiaIgual);
}

void Disenador::ocultarEditorIngles() {
    if (QWidget* e = anfitrion().ventanaSiExiste(QStringLiteral("frmEdito3"))) e->hide();
}

void Disenador::abrirInforme(bool preguntar, Orden orden) {
    OrdenarVentanas(orden);
    editores::EditorTexto* editor = anfitrion().editorInformes();
    if (!editor) return;
    if (!editor->InformeEnUso) {
        editor->Show();
        editor->WindowState(0);
        Informe();
        return;
    }
    if (!preguntar) {
        editor->Show();
        return;
    }
    const int r = plat::MsgBox(
        plat::L("Si Acepta, lo escrito por ud. se perdera, (los datos del circuito no se pierden)",
                " Acept, delete edit date, Cancel return... "),
        plat::vbOKCancel + plat::vbInformation, plat::L(" Cuidado!!!", "Warning !!!!"));
    editor->Show();
    if (r == plat::vbOK) Informe();
}

void Disenador::abrirInforme() { abrirInforme(rasgos_.preguntaSobrescribirInforme); }

void Disenador::mostrarResultados(const QString& hoja, Orden orden) {
    OrdenarVentanas(orden);
    auto* editor = qobject_cast<editores::EditorTexto*>(
        anfitrion().ventana(plat::IdiomaIngles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito1")));
    if (!editor) return;
    editor->Show();
    editor->WindowState(0);
    editor->txtEdit->setPlainText(hoja);
}

void Disenador::ponerInforme(const QString& hoja) {
    if (editores::EditorTexto* editor = anfitrion().editorInformes()) editor->txtEdit->setPlainText(hoja);
}

void Disenador::mostrarCajasAyudaALaDerecha(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi,
                                            QWidget* iconoNo, int margen, int top, int ancho, int alto) {
    const int anchoPrincipal = plat::tw(anfitrion().anchoPrincipal().value_or(width()));
    // Inside the window at the size it was designed for too, so that no
    // size the student gives it cuts the box.
    const int anchoVentana = std::min(width(), plat::areaCliente(this).width());
    const int left = std::clamp(anchoPrincipal - ancho - margen, 0, std::max(0, plat::tw(anchoVentana) - ancho));
    mostrarCajasAyuda(es, en, iconoSi, iconoNo, left, top, ancho, alto);
}

void Disenador::mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo,
                                  int left, int top, int width, int height) {
    auto a = std::find_if(ayudas_.begin(), ayudas_.end(), [es](const CajasAyuda& x) { return x.es == es; });
    if (a == ayudas_.end()) a = ayudas_.insert(ayudas_.end(), {es, en, iconoNo, {}});
    disenos::mostrarCajasAyuda(es, en, iconoSi, iconoNo, left, top, width, height);
    a->lugar = es->geometry();
    colocarCajasAyuda();
}

void Disenador::colocarCajasAyuda() {
    const auto visto = [this](const QWidget* w) { return w && !w->isHidden() && w->isVisibleTo(this); };
    const auto enVentana = [this](const QWidget* w) { return QRect(w->mapTo(this, QPoint()), w->size()); };
    for (const CajasAyuda& a : ayudas_) {
        for (QPlainTextEdit* t : {a.es.data(), a.en.data()}) {
            if (!t || t->isHidden()) continue;
            const QPoint en = t->parentWidget()->mapTo(this, QPoint());
            // Over what the steps have shown since, unless a panel laid over
            // all of its place (the results) hides it with the rest.
            const QObjectList& hermanos = t->parentWidget()->children();
            const bool tapada = std::any_of(hermanos.begin() + hermanos.indexOf(t) + 1, hermanos.end(), [&](QObject* o) {
                const auto* h = qobject_cast<const QWidget*>(o);
                return h && !h->isHidden() && !h->isWindow() && h->geometry().contains(a.lugar);
            });
            if (!tapada && hermanos.last() != t) t->raise();
            // What the student keeps in sight: the icons (its close icon
            // among them), the instruction, the box typed into and the next.
            std::vector<QRect> libres;
            for (const Imagen* i : findChildren<const Imagen*>())
                if (i->icono() && visto(i)) libres.push_back(enVentana(i));
            if (a.cierre && visto(a.cierre)) libres.push_back(enVentana(a.cierre));
            std::vector<const QLabel*> instruccion{indicaciones_.data()};
            for (const QPointer<QLabel>& l : indicacionesJunto_) instruccion.push_back(l.data());
            for (const QLabel* l : instruccion)
                if (visto(l)) libres.push_back(areaVista(l).translated(l->mapTo(this, QPoint())));
            auto* ahora = qobject_cast<const QLineEdit*>(ev.ActiveControl());
            for (const QWidget* c : {static_cast<const QWidget*>(ahora), static_cast<const QWidget*>(cajaSiguiente(ahora))})
                if (visto(c) && isAncestorOf(c)) libres.push_back(enVentana(c));
            const QRect r = lugarTapando(this, t, a.lugar.translated(en), libres).translated(-en);
            if (t->geometry() != r) t->setGeometry(r);
        }
    }
}

void Disenador::mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo,
                                  const QRect& lugar) {
    mostrarCajasAyuda(es, en, iconoSi, iconoNo, lugar.x(), lugar.y(), lugar.width(), lugar.height());
}

void Disenador::mostrarCalculadora(const QWidget* icono) {
    anfitrion().mostrarJunto(QStringLiteral("Calculator"), junto(icono));
}

void Disenador::alLado(QWidget* ventana) const { colocarEnLibre(ventana, junto(this)); }

Junto Disenador::junto(const QWidget* pidio) const {
    QWidget* foco = ev.ActiveControl();
    Junto j{pidio, foco, cajaSiguiente(foco), {}};
    for (const Globo& g : globos_)
        if (g.globo) j.globos.push_back(g.globo);
    return j;
}

QLineEdit* Disenador::cajaSiguiente(const QWidget* caja) const {
    if (!caja) return nullptr;
    const auto es = std::find(ordenCajas_.begin(), ordenCajas_.end(), caja->objectName());
    if (es == ordenCajas_.end() || !isAncestorOf(caja)) return nullptr;
    for (auto n = std::next(es); n != ordenCajas_.end(); ++n)
        if (auto* c = findChild<QLineEdit*>(*n); c && !c->isHidden() && c->isVisibleTo(this)) return c;
    return nullptr;
}

void Disenador::nuevasCajasAyuda(QPlainTextEdit*& es, QPlainTextEdit*& en, const Texto& texto, const QRect& lugar) {
    es = nuevaCajaAyuda(this, QStringLiteral("Text22"), texto.espanol(), lugar.x(), lugar.y(), lugar.width(),
                        lugar.height());
    en = nuevaCajaAyuda(this, QStringLiteral("Text23"), texto.ingles(), lugar.x(), lugar.y(), lugar.width(),
                        lugar.height());
}

void Disenador::cerrarCalculadora() {
    if (QWidget* c = anfitrion().ventanaSiExiste(QStringLiteral("Calculator"))) {
        c->hide();
        c->deleteLater();
    }
}

void Disenador::mostrarAyudaGeneral() { anfitrion().ayudaGeneral(); }

void Disenador::menuPorBoton(int Button, int Shift) {
    auto emergente = [](const char* nombre) {
        if (auto* m = shell::MDIForm1::instancia())
            if (QMenu* menu = m->menu(QString::fromLatin1(nombre))) menu->popup(QCursor::pos());
    };
    if (Button == plat::vbRightButton) {
        if (Shift == plat::vbCtrlMask) emergente("mnuOp");
        else if (Shift == plat::vbShiftMask) emergente("mnuCirc");
        else mostrarAyudaGeneral();
    } else if (Button == plat::vbLeftButton) {
        emergente("mnuArchivo");
    }
}

} // namespace disenos
