#include "shell/mdiform1.h"

#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/instancias.h"
#include "platform/locale.h"
#include "platform/twips.h"
#include "shell/menus.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

namespace shell {

namespace {
const shell::Registro<MDIForm1> registro("MDIForm1");
} // namespace

MDIForm1* MDIForm1::instancia() { return plat::Predeterminada<MDIForm1>::obtener(); }
MDIForm1* MDIForm1::siExiste() { return plat::Predeterminada<MDIForm1>::siExiste(); }

MDIForm1::MDIForm1() {
    setObjectName(QStringLiteral("MDIForm1"));
    auto* central = new QWidget(this);
    auto* caja = new QVBoxLayout(central);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    Picture14 = new QWidget(central);
    Picture14->setObjectName(QStringLiteral("Picture14"));
    Picture14->setFixedHeight(plat::px(375));
    Picture14->hide();
    SSPanel1 = new QFrame(central);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFixedHeight(plat::px(8070));
    SSPanel1->hide();
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("mdi"));
    caja->addWidget(Picture14);
    caja->addWidget(SSPanel1);
    caja->addWidget(mdi_, 1);
    setCentralWidget(central);
    resize(plat::px(9645), plat::px(5520) + 40);
    construirMenus();
    plat::ponerVentanaPrincipal(this);
}

MDIForm1::~MDIForm1() {
    if (plat::ventanaPrincipal() == this) plat::ponerVentanaPrincipal(nullptr);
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
    setWindowTitle(plat::L(" El que no sabe dar, no sabe vivir...",
                           "Who doesn't know how to give, doesn't know how to live... "));
}

void MDIForm1::MDIForm_Load() {
    mdi_->cascadeSubWindows();
    move(0, 0);
    item(QStringLiteral("mnuLenguaje(0)"))->setChecked(IdiomaIngles);
    item(QStringLiteral("mnuLenguaje(1)"))->setChecked(!IdiomaIngles);
}

void MDIForm1::MDIForm_Activate() {
    item(QStringLiteral("mnuEsp"))->setChecked(!IdiomaIngles);
    item(QStringLiteral("mnuIng"))->setChecked(IdiomaIngles);
    aplicarCaptions();
}

void MDIForm1::mnuIng_Click() {
    IdiomaIngles = true;
    item(QStringLiteral("mnuIng"))->setChecked(true);
    item(QStringLiteral("mnuEsp"))->setChecked(false);
    MDIForm_Activate();
}

void MDIForm1::mnuEsp_Click() {
    IdiomaIngles = false;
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
}

void MDIForm1::GuardarPredeterminados() {
    QString texto = QStringLiteral("1");
    if (item(QStringLiteral("mnuLenguaje(0)"))->isChecked()) texto = QStringLiteral("1");
    else if (item(QStringLiteral("mnuLenguaje(1)"))->isChecked()) texto = QStringLiteral("0");
    const QString app = plat::TituloPrograma();
    plat::SaveSetting(app, QStringLiteral("Predeterminados"), QStringLiteral("fCastIng"), texto);
    plat::SaveSetting(app, QStringLiteral("Predeterminados"), QStringLiteral("Pantalla"),
                      QString::number(ModoPantalla));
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
                               plat::vbYesNo + plat::vbQuestion, windowTitle());
    if (r == plat::vbYes) MDIForm_Unload();
}

bool MDIForm1::MDIForm_QueryUnload() {
    const int r = plat::MsgBox(plat::L("¿Desea abandonar Velmora?", "¿Do you wish EXIT of Velmora?"),
                               plat::vbYesNo + plat::vbQuestion, windowTitle());
    if (r != plat::vbYes) return false;
    // Every child closes in turn; one that cancels stops the whole exit.
    const auto hijas = mdi_->subWindowList();
    for (QMdiSubWindow* sw : hijas) {
        if (!sw->close()) return false;
    }
    MDIForm_Unload();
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
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) MDIForm_Activate();
    QMainWindow::changeEvent(e);
}

} // namespace shell
