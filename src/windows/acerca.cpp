/*
 * Builds two small windows, an about window and a contact window, each with a butterfly picture
 * that flaps its wings on a timer. The about window starts on a title page with a picture. Its
 * "Click" button stops the wings, swaps the title labels for the story and credits labels, and
 * puts an "OK" button, which unloads the window, in the same spot. mostrarModal shows it and runs
 * a local event loop until the window is destroyed or hidden; hideEvent emits the signal that ends
 * that wait. The contact window sets its text and its title from the current language on every
 * show and activation. Both windows are registered with the shell by name.
 */
#include "windows/acerca.h"

#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/dibujos.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace ventanas {

namespace {
// These static objects register each class under its name while the program starts, before main
// runs.
const shell::Registro<frmAbout> registroAcerca("frmAbout");
const shell::Registro<infoform> registroInfo("infoform");

// Builds a label that holds the butterfly with open or closed wings, named so that it can be found
// by name. Each window hides its OpenWings and CloseWings copies and only uses them as picture
// sources for its visible Main label.
QLabel* alas(QWidget* padre, const char* nombre, bool abiertas, int left, int top) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setPixmap(mariposa(plat::px(1155), abiertas));
    plat::moverTw(l, left, top, 1155, 1155);
    return l;
}

// Sends the Form16 window behind other windows, when the shell lookup returns one, so that the
// window shown next stays in front of it.
void galeriaAtras() {
    if (QWidget* g = shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form16"))) g->lower();
}
} // namespace

// ---------------------------------------------------------------- frmAbout

frmAbout::frmAbout() : plat::VentanaPropia(plat::Propia::Documento) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(plat::px(6720), plat::px(5460));
    Label3 = nuevaEtiqueta(this, QStringLiteral("Label3"), QString(), 240, 120, 6240, 1020);
    QFont titulo = Label3->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.15);
    Label3->setFont(titulo);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = nuevaEtiqueta(this, QStringLiteral("Label4"), QString(), 240, 1200, 6240, 840);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1 = new Pintura([](QPainter& p, const QRectF& r) { pintarInstrumento(p, r); }, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    plat::moverTw(Image1, 600, 2100, 4200, 2520);
    // This label covers the area of the title and basis labels. Form_Activate hides it, and
    // Command1_Click shows it once those labels are hidden.
    Label1[0] = nuevaEtiqueta(this, QStringLiteral("Label1(0)"), QString(), 240, 120, 6240, 3240);
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 240, 3480, 4440, 1320);
    Command1 = nuevoBoton(this, QStringLiteral("Command1"), QStringLiteral("Click"), 5040, 4800, 1440, 435);
    // This button sits exactly on Command1 and stays hidden until Command1_Click replaces one with
    // the other.
    Command2 = nuevoBoton(this, QStringLiteral("Command2"), QStringLiteral("OK"), 5040, 4800, 1440, 435);
    Command2->hide();
    OpenWings = alas(this, "OpenWings", true, 0, 0);
    CloseWings = alas(this, "CloseWings", false, 0, 0);
    OpenWings->hide();
    CloseWings->hide();
    Main = alas(this, "Main", true, 5160, 3000);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { ev.ejecutar([this] { AleteoMariposa(); }); });
    // The timer runs from construction, so the wings flap whenever the window exists, even while
    // it is hidden.
    Timer1->start();

    for (QLabel* l : {Label3, Label4, Label1[0], Label2, Main}) ev.on(l);
    ev.on(Image1);
    ev.on(Command1).Click = [this] { Command1_Click(); };
    ev.on(Command2).Click = [this] { Command2_Click(); };

    // Load.
    const QColor fondo = palette().color(QPalette::Window);
    // These labels get the window's own background colour, so their area does not stand out from
    // the window.
    for (QLabel* l : {Label1[0], Label2, Label3, Label4}) ponerFondo(l, fondo);
    galeriaAtras();
    raise();
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        // Centres the window on the primary screen. For example, a 1920x1080 screen at 0,0 and a
        // 400x300 window give the position 960-200 = 760 and 540-150 = 390.
        move(r.left() + r.width() / 2 - width() / 2, r.top() + r.height() / 2 - height() / 2);
    }
    if (!plat::IdiomaIngles) {
        Label3->setText(QString::fromUtf8("Velmora\nDiseño de amplificadores con transistores bipolares"));
        Label4->setText(lineas({"Basado en: ", "«Título del libro de prácticas de laboratorio»", "«Nombre del autor»"}));
        Label1[0]->setText(lineas({
            "Estas prácticas de diseño se realizaron a partir del libro de prácticas de laboratorio citado, y se "
            "convirtieron en un programa didáctico: Velmora.",
            "",
            "Agradecimientos:",
            "A los alumnos de los cursos de Laboratorio de Electrónica II y III, por sus críticas y por su paciencia "
            "con los errores 'Type Mismatch'.",
            "A los ayudantes del laboratorio de computación.",
            "A los ayudantes del laboratorio de electrónica.",
            "A los directivos de las escuelas que usan el programa y a los profesores de la materia.",
        }));
        Label2->setText(lineas({"Velmora (32 bits)", "Programa: «Nombre del autor»", "Dibujos: «Nombre del artista»",
                                "1999"}));
    } else {
        Label3->setText(QStringLiteral("Velmora\nDesign of bipolar transistor amplifiers"));
        Label4->setText(lineas({"Based on: ", "«Title of the laboratory practice book»", "«Name of the author»"}));
        Label1[0]->setText(lineas({
            "These practice of design they were carried out based on: the laboratory practice book named above, "
            "and they were turned into a teaching program: Velmora.",
            "",
            "Thanks:",
            "To the students of the Electronics Laboratory courses II and III, for their criticism and their "
            "patience with the 'Type Mismatch' errors.",
            "To the assistants of the computing laboratory.",
            "To the assistants of the electronics laboratory.",
            "To the directors of the schools that use the program and to the teachers of the subject.",
        }));
        Label2->setText(lineas({"Velmora (32 bits)", "Program: «Name of the author»", "Drawings: «Name of the artist»",
                                "1999"}));
    }
}

// The QPointer notices if the window is deleted while it is being shown. Both the destroyed signal
// and oculta end the wait, so the call returns whether the window is unloaded or only hidden.
void frmAbout::mostrarModal() {
    QPointer<frmAbout> yo(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop bucle;
    connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
    // A window hidden without being unloaded also ends the wait.
    connect(this, &frmAbout::oculta, &bucle, &QEventLoop::quit);
    // If the window is already gone or hidden when show() returns, the quit signals have already
    // fired, and entering the loop would wait forever.
    if (yo && !yo->isHidden()) bucle.exec();
}

// This runs on every show and on every activation. It keeps the Form16 window behind this one and
// hides the second-page labels each time.
void frmAbout::Form_Activate() {
    galeriaAtras();
    raise();
    Image1->show();
    Label1[0]->hide();
    Label2->hide();
    setWindowTitle(plat::L(" gracias...", " thank..."));
}

// Stopping Timer1 freezes the wings. Main is hidden anyway, and the other labels give the page to
// the story and the credits.
void frmAbout::Command1_Click() {
    Timer1->stop();
    Image1->hide();
    Command1->hide();
    Command2->show();
    Label1[0]->show();
    Label2->show();
    Label3->hide();
    Label4->hide();
    Main->hide();
}

void frmAbout::Command2_Click() { descargarDesdeDentro(this); }

// The flag flips on every tick. Starting from false, the first tick shows closed wings and sets
// alasAbiertas_ to false, and the next tick shows open wings and sets it to true.
void frmAbout::AleteoMariposa() {
    Main->move(Main->pos());
    Main->setPixmap(bandera_ ? OpenWings->pixmap() : CloseWings->pixmap());
    alasAbiertas_ = bandera_;
    bandera_ = !bandera_;
}

// Only a change that leaves this window active runs Form_Activate. Losing the focus does not.
void frmAbout::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void frmAbout::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

// The signal is emitted after the base handling, so any loop in mostrarModal that is still waiting
// quits once the window is really hidden.
void frmAbout::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit oculta();
}

// The close is accepted and the window unloads itself, instead of only hiding.
void frmAbout::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

// ---------------------------------------------------------------- infoform

QString infoform::TextoContacto() {
    // plat::IdiomaIngles is read on each call, so a language change shows up the next time the
    // text is built.
    if (plat::IdiomaIngles) {
        return lineas({
            "Velmora is a teaching program for the design of transistor circuits.",
            "The designs are based on the laboratory practices of «Name of the author».",
            "The different designs taken to the  practices, it they are exclusive responsibility of the operative "
            "armador.",
            "For updates:",
            "«Name of the author»",
            "E-mail: «e-mail address»",
            "Telephone: «telephone number»",
            "«Town» - «Country»",
            "Free and gratuitous distribution.",
            "Drawings: «Name of the artist»",
        });
    }
    return lineas({
        "Velmora es un programa didáctico para el diseño de circuitos con transistores.",
        "Los diseños se basan en las prácticas de laboratorio de «Nombre del autor».",
        "Los distintos diseños llevados a la práctica son responsabilidad exclusiva del realizador de su armado",
        "Para recibir actualizaciones:",
        "«Nombre del autor»",
        "Correo electrónico: «dirección de correo»",
        "Teléfono: «número de teléfono»",
        "«Localidad» - «País»",
        "Distribución libre y gratuita.",
        "Dibujos: «Nombre del artista»",
    });
}

infoform::infoform() : plat::VentanaPropia(plat::Propia::Documento) {
    setObjectName(QStringLiteral("infoform"));
    setFixedSize(plat::px(6480), plat::px(3720));
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 120, 120, 4800, 3480);
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QStringLiteral("Label2"), 120, 120, 4800, 3480);
    // Label2 has the same geometry as Label1 and starts hidden, so only one of the two texts shows
    // at a time.
    Label2->hide();
    OpenWings = alas(this, "OpenWings", true, 0, 0);
    CloseWings = alas(this, "CloseWings", false, 0, 0);
    OpenWings->hide();
    CloseWings->hide();
    Main = alas(this, "Main", true, 5100, 1200);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Flaps five times a second, faster than the about window's one-second timer.
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, [this] { ev.ejecutar([this] { AleteoMariposa(); }); });
    Timer2->start();

    for (QLabel* l : {Label1, Label2, Main}) ev.on(l);

    // Load.
    Label1->setText(TextoContacto());
    setWindowTitle(plat::L("Buscando a alguien...", "looking for someone..."));
}

// The text and the background are applied again on every activation and show, so the window
// follows the current language and palette without being rebuilt.
void infoform::Form_Activate() {
    ponerFondo(Label1, palette().color(QPalette::Window));
    Label1->setText(TextoContacto());
    setWindowTitle(plat::L("Buscando a alguien...", "looking for someone..."));
}

void infoform::AleteoMariposa() {
    Main->move(Main->pos());
    Main->setPixmap(bandera_ ? OpenWings->pixmap() : CloseWings->pixmap());
    alasAbiertas_ = bandera_;
    bandera_ = !bandera_;
}

void infoform::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void infoform::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

// Closing unloads the window just as the about window's closeEvent does.
void infoform::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
