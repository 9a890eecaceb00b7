// The File menu of the main window: new designers through the circuit
// table, reopening a design into a new designer, and Save, Save as and
// Close on the active child through the circuit document interface. Also
// the helpers that put windows into the workspace.
#include "platform/guardia.h"
#include "platform/idioma.h"
#include "shell/documento.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"

#include <QPointer>

namespace shell {

const std::vector<Circuito>& tablaCircuitos() {
    static const std::vector<Circuito> t = {
        {"uno", "unoB", "Form3", "  Diferencial Simple", "  Long Tail Pairs  -  Differential Amplifier"},
        {"Dos", "dosB", "Form13", "  Diferencial Compuesto ó Cascode", "Long Tail Pairs Compound"},
        {"tres", "tresB", "Form4", "  Base Común", "  Common Base"},
        {"cuatro", "cuatroB", "Form12", "  Fuente de Corriente Constante", "  D.C. source"},
        {"cinco", "cincoB", "Form9", "  Parafase", "  Paraphase"},
        {"seis", "seisB", "Form17", "  Colector Común", "  Common Collector"},
        // Each class A Open item opens the circuit its caption names.
        {"siete", "ochoB", "form20", "  Clase A mejorada...", "  Power Amplifier. (Class A - Darlington)"},
        {"ocho", "sieteB", "Form15", "  Amplificador Clase A Simple", "  Power Amplifier Class A Simple"},
        {"nueve", "nueveB", "Form10", "  Amplificador de Potencia Clase B", "  Power Amplifier Class B"},
        {"diez", "diezB", "Form11", "  Amplificador de Potencia Clase B Mejorado",
         "  Power Amplifier Class B Darlington"},
        {"once", "", "Form2", "  Emisor Común Realimentado por Corriente", "  Common Emitter, Feedback for Current"},
        {"doce", "doceB", "Form8", "  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple"},
        {"trece", "treceB", "Form18", "  Circuito Realimentado por Tensión Estable",
         "  Feedback  Voltage Circuits Stable"},
        // The three common-emitter Open items have no New item of their own.
        {"", "mnuEmisor", "Form2", "  Emisor Común Realimentado por Corriente",
         "  Common Emitter, Feedback for Current"},
        {"", "mnuDesac", "desaco", "  Emisor Común Totalmente  Desacoplado", "  Common Emitter, Bypass"},
        {"", "MnuParc", "ParcDesac", "  Emisor Común Parcialmente Desacoplado", "  Common Emitter, Bypass"},
    };
    return t;
}

namespace {
const Circuito* filaNueva(const QString& item) {
    for (const auto& c : tablaCircuitos())
        if (*c.nuevo && item == QLatin1String(c.nuevo)) return &c;
    return nullptr;
}
const Circuito* filaAbrir(const QString& item) {
    for (const auto& c : tablaCircuitos())
        if (*c.abrir && item == QLatin1String(c.abrir)) return &c;
    return nullptr;
}
// A File command on a designer's document, run as the designer's own code:
// the window may go away under a dialog or a message the command shows, and
// the command ends there, touching nothing of it (plat::enVentana).
template <class F> void enDocumento(DocumentoCircuito* doc, F&& f) {
    if (doc) plat::enVentana(dynamic_cast<QWidget*>(doc), [doc, &f] { f(*doc); });
}
} // namespace

// ---- Child windows ----

QMdiSubWindow* MDIForm1::marcoDe(QWidget* w) {
    if (!w) return nullptr;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w)) return sw;
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

QMdiSubWindow* MDIForm1::mostrarHija(QWidget* w) {
    QPointer<QWidget> v(w);
    QMdiSubWindow* sw = marcoDe(w);
    if (!sw) {
        // The program's child windows put themselves into the workspace when
        // they are shown; show it off the screen to let it do so.
        const bool oculta = w->testAttribute(Qt::WA_DontShowOnScreen);
        w->setAttribute(Qt::WA_DontShowOnScreen, true);
        w->show();
        if (!v) return nullptr;
        w->setAttribute(Qt::WA_DontShowOnScreen, oculta);
        sw = marcoDe(w);
    }
    if (!sw) {
        // The frame holds the window at the size it was made with.
        const QSize tam = w->size();
        sw = mdi_->addSubWindow(w);
        sw->setAttribute(Qt::WA_DeleteOnClose);
        const QMargins m = sw->contentsMargins();
        sw->resize(tam.grownBy(m).expandedTo(sw->minimumSizeHint()));
        // A window that unloads itself takes its empty frame with it.
        connect(w, &QObject::destroyed, sw, [sw] { sw->close(); }, Qt::QueuedConnection);
    }
    sw->show();
    if (!v) return nullptr;
    w->show();
    sw->raise();
    mdi_->setActiveSubWindow(sw);
    return sw;
}

bool MDIForm1::Descargar(QWidget* w) {
    if (!w) return true;
    if (QMdiSubWindow* sw = marcoDe(w)) {
        const bool borrar = !sw->testAttribute(Qt::WA_DeleteOnClose);
        if (!sw->close()) return false;
        if (borrar) sw->deleteLater();
        return true;
    }
    const bool borrar = !w->testAttribute(Qt::WA_DeleteOnClose);
    if (!w->close()) return false;
    if (borrar) w->deleteLater();
    return true;
}

QMdiSubWindow* MDIForm1::marcoAlFrente() const {
    if (QMdiSubWindow* activa = mdi_->activeSubWindow(); activa && !activa->isHidden()) return activa;
    const QList<QMdiSubWindow*> hijas = mdi_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = hijas.crbegin(); it != hijas.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) return *it;
    // Only minimised ones shown: the one used last.
    const QList<QMdiSubWindow*> usadas = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = usadas.crbegin(); it != usadas.crend(); ++it)
        if (!(*it)->isHidden()) return *it;
    return nullptr;
}

QWidget* MDIForm1::hijaActiva() const {
    QMdiSubWindow* sw = marcoAlFrente();
    return sw ? sw->widget() : nullptr;
}

// ---- New and Open ----

QWidget* MDIForm1::AbrirDisenador(const QString& clase, const QString& tituloEs, const QString& tituloEn,
                                  bool alFrente) {
    QWidget* nueva = crearVentana(clase);
    if (!nueva) return nullptr;
    QPointer<QWidget> w(nueva);
    QMdiSubWindow* sw = mostrarHija(nueva);
    if (!w || !sw) return nullptr;
    w->setWindowTitle(plat::L(tituloEs, tituloEn));
    if (alFrente) {
        sw->raise();
        mdi_->setActiveSubWindow(sw);
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    return w;
}

QWidget* MDIForm1::NuevoCircuito(const QString& itemNuevo, bool alFrente) {
    const Circuito* c = filaNueva(itemNuevo);
    if (!c) return nullptr;
    QWidget* w = AbrirDisenador(QString::fromUtf8(c->clase), QString::fromUtf8(c->es), QString::fromUtf8(c->en),
                                alFrente);
    // The voltage-feedback designers close the voltage-feedback introduction.
    if (itemNuevo == QLatin1String("doce") || itemNuevo == QLatin1String("trece")) {
        if (QWidget* intro = ventanaPredeterminadaSiExiste(QStringLiteral("Form7"))) Descargar(intro);
    }
    return w;
}

void MDIForm1::AbrirCircuito(const QString& itemAbrir) {
    const Circuito* c = filaAbrir(itemAbrir);
    if (!c) return;
    QPointer<QWidget> w = *c->nuevo ? NuevoCircuito(QString::fromUtf8(c->nuevo))
                                    : AbrirDisenador(QString::fromUtf8(c->clase), QString::fromUtf8(c->es),
                                                     QString::fromUtf8(c->en));
    // The new designer asks for the file; on a cancel it closes itself.
    enDocumento(documentoDe(w), [](DocumentoCircuito& doc) { doc.CDL_AbrirDatos(); });
}

// ---- Save, Save as, Close ----

void MDIForm1::mnuFile_Click(int Index) {
    // The window the student sees in front, whatever holds the activation.
    QMdiSubWindow* activa = marcoAlFrente();
    DocumentoCircuito* doc = documentoDe(activa);
    switch (Index) {
    case 1:  // Save: a never-saved design asks for a name first; a cancel writes nothing
        enDocumento(doc, [](DocumentoCircuito& d) {
            if (d.NombreArchivo().isEmpty() && !d.CDL_GuardarDatos()) return;
            d.Guardar();
        });
        break;
    case 2:  // Save as: always asks; a cancel writes nothing, not even to the old file
        enDocumento(doc, [](DocumentoCircuito& d) {
            if (d.CDL_GuardarDatos()) d.Guardar();
        });
        break;
    case 3:  // Close whatever window is active; a designer may ask and refuse
        if (activa) activa->close();
        break;
    default: break;
    }
}

} // namespace shell
