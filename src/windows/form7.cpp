/*
 * Shows the voltage-feedback circuits panel: the simple and stable schematics side by side under
 * bold headings, with Simple and Estable buttons. While it is up, a butterfly picture (Main) flies
 * and flaps on a 200 ms timer. Simple or Estable swaps the drawings for a criteria text and brings
 * up a begin button and the formulas button. FORMULAS swaps in the formulas tables and stops the
 * animation. A begin button opens the matching designer in the main workspace and unloads this
 * panel. Texts follow plat::IdiomaIngles and are set again on every show and activation.
 */
#include "windows/form7.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/dibujos.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ventanas {

namespace {
const shell::Registro<Form7> registroForm7("Form7");

// Builds a hidden 1155-twip square label holding a butterfly pixmap with open or closed wings.
// OpenWings and CloseWings are never shown here; they only supply pixmaps to Main.
QLabel* alas(QWidget* padre, const char* nombre, bool abiertas) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setPixmap(mariposa(plat::px(1155), abiertas));
    plat::moverTw(l, 0, 0, 1155, 1155);
    l->hide();
    return l;
}

// Indents the left entry by four spaces and pads it to 52 characters, so the right entry starts at
// the same column on every line. For example, "r'e = 25mV/QIc" (14 characters) becomes 18
// characters plus 34 spaces. leftJustified does not cut longer text, so a left entry over 48
// characters pushes its right entry further out.
QString dosColumnas(const char* izquierda, const char* derecha) {
    QString i = QStringLiteral("    ") + QString::fromUtf8(izquierda);
    return i.leftJustified(52, QLatin1Char(' ')) + QString::fromUtf8(derecha);
}

} // namespace

Form7::Form7() : plat::VentanaPropia(plat::Propia::Documento) {
    setObjectName(QStringLiteral("Form7"));
    setFixedSize(plat::px(9615), plat::px(7440));

    // Picture2 holds the simple feedback drawing and Picture1 the stable one, both
    // esquema::Esquema widgets on a white background.
    auto* simple = new esquema::Esquema(dibujoRealimSimple(), this);
    simple->setFondo(Qt::white);
    Picture2 = simple;
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* estable = new esquema::Esquema(dibujoRealimEstable(), this);
    estable->setFondo(Qt::white);
    Picture1 = estable;
    Picture1->setObjectName(QStringLiteral("Picture1"));

    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 0, 480, 4445, 375);
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 4560, 480, 4935, 375);
    for (QLabel* l : {Label1, Label2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Command2 = nuevoBoton(this, QStringLiteral("Command2"), QStringLiteral("Simple"), 360, 5520, 1695, 495);
    Command3 = nuevoBoton(this, QStringLiteral("Command3"), QStringLiteral("Estable"), 6120, 5520, 1695, 495);
    Label3 = nuevaEtiqueta(this, QStringLiteral("Label3"), QString(), 120, 120, 9255, 6495);
    Label3->hide();
    Label4 = nuevaEtiqueta(this, QStringLiteral("Label4"), QString(), 0, 80, 8415, 3735);
    Label4->hide();
    Label5 = nuevaEtiqueta(this, QStringLiteral("Label5"), QString(), 0, 3760, 8175, 2655);
    Label5->hide();
    // The formulas stand in two columns: a fixed-width font keeps them aligned.
    QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Keeps the system fixed font's size but caps it at 8.5 points. For example, a 10-point font
    // drops to 8.5, while a 7-point one stays 7.
    fija.setPointSizeF(std::min(fija.pointSizeF(), 8.5));
    Label4->setFont(fija);
    // Command1 and Command4 share one rectangle, as do Command5 and SSCommand1. Which button of
    // each pair is seen depends on the view the click handlers set up.
    Command1 = nuevoBoton(this, QStringLiteral("Command1"), QStringLiteral(" EMPEZAR.."), 2280, 6720, 1935, 495);
    Command4 = nuevoBoton(this, QStringLiteral("Command4"), QStringLiteral(" EMPEZAR.."), 2280, 6720, 1935, 495);
    Command5 = nuevoBoton(this, QStringLiteral("Command5"), QStringLiteral("FORMULAS"), 5280, 6720, 1935, 495);
    SSCommand1 = nuevoBoton(this, QStringLiteral("SSCommand1"), QStringLiteral("Mas..."), 5280, 6720, 1935, 495);
    SSCommand2 = nuevoBoton(this, QStringLiteral("SSCommand2"), QStringLiteral("Volver"), 7560, 6720, 1815, 495);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command4),
                       static_cast<QWidget*>(Command5), static_cast<QWidget*>(SSCommand1),
                       static_cast<QWidget*>(SSCommand2)})
        w->hide();

    OpenWings = alas(this, "OpenWings", true);
    CloseWings = alas(this, "CloseWings", false);
    Main = alas(this, "Main", true);
    Main->show();
    // Main starts at mainLeft_ and mainTop_, the same pair that Timer1_Timer advances on each
    // tick.
    plat::moverTw(Main, mainLeft_, mainTop_, 1155, 1155);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    // Each tick runs Timer1_Timer through ev.ejecutar, the event model that the controls' handlers
    // are registered in.
    connect(Timer1, &QTimer::timeout, this, [this] { ev.ejecutar([this] { Timer1_Timer(); }); });
    Timer1->start();

    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Main}) ev.on(l);
    ev.on(Picture1);
    ev.on(Picture2);
    ev.on(Command1).Click = [this] { Command1_Click(); };
    ev.on(Command2).Click = [this] { Command2_Click(); };
    ev.on(Command3).Click = [this] { Command3_Click(); };
    ev.on(Command4).Click = [this] { Command4_Click(); };
    ev.on(Command5).Click = [this] { Command5_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand2).Click = [this] { SSCommand2_Click(); };

    // Load: the drawings in place and the formulas table.
    plat::moverTw(Picture1, 4560, 960, 4935, 4335);
    plat::moverTw(Picture2, 0, 960, 4445, 4335);
    plat::moverTw(Label3, 120, 120, 9255, 6495);
    plat::moverTw(Label4, 0, 80, 8415, 3735);
    Label4->setText(TextoFormulas());
    // Raising Main puts the butterfly above every sibling, so its path crosses over the drawings
    // and labels.
    Main->raise();
}

// Builds the criteria text for the simple view (estable false) or the stable view (true). In
// English, the fourth line and the last one depend on estable; in Spanish, only the last line
// does.
QString Form7::TextoCriterios(bool estable) {
    if (plat::IdiomaIngles) {
        return lineas(QStringList{
            QStringLiteral("          Approaches and Formulate... "),
            QString(),
            QStringLiteral("  With a supply of very low voltage, (3 volts or less), this circuit"),
            estable ? QStringLiteral("  provides us a voltage of output sign Eopp 50 % bigger that")
                    : QStringLiteral("  provides us a voltage of output sign Eopp 50 bigger% that"),
            QStringLiteral("  in the circuits fed back by current.."),
            QStringLiteral("  Diagram of flow... "),
            QStringLiteral("  1)   Assign Qic, (minimum of the manual) "),
            QStringLiteral("  2)   Fix the operative load and the peak-peak output voltage"),
            QStringLiteral("  3)  With the estimated voltages of  Eq  and  ERl that the"),
            QStringLiteral("       program gives us, we fix Beta and stability 'S'."),
            QStringLiteral("  4)   Assign the cut-off frequency Fo. "),
            QStringLiteral("  5)   Assign the available supply voltage Es for"),
            estable ? QStringLiteral("        the stable circuit") : QStringLiteral("        the simple circuit"),
        });
    }
    return lineas(QStringList{
        QStringLiteral("Criterios y Formulas... "),
        QString(),
        QString::fromUtf8("  Con una tensión de fuente muy baja, (3 volts o menos), este circuito"),
        QString::fromUtf8("  nos proporciona una tensión de salida Eopp"),
        QString::fromUtf8(" un 50 % mayor que en los circuitos realimentados por corriente.."),
        QStringLiteral("   Diagrama de flujo... "),
        QString::fromUtf8("  1)   Asignar Qic, (mínima del manual) "),
        QString::fromUtf8("  2)   Fijar carga operativa y tensión pico-pico de salida"),
        QString::fromUtf8("  3)  Con tensiones estimativas de  Eq  y  ERl que nos"),
        QString::fromUtf8("       proporciona  el programa, fijamos Beta y estabilidad 'S'."),
        QString::fromUtf8("  4)   Asignar frecuencia de corte Fo. "),
        QString::fromUtf8("  5)   Asignar tensión de fuente disponible Es para"),
        estable ? QStringLiteral("         el circuito estable") : QStringLiteral("         el circuito simple"),
    });
}

// Builds Label4's table: a title, a heading for the simple and stabilized columns, and six
// formulas, each written in both columns through dosColumnas. Then come an adjustment note, a
// blank line and the simple circuit's two base-resistor formulas.
QString Form7::TextoFormulas() {
    const bool en = plat::IdiomaIngles;
    QStringList l;
    l << (en ? QStringLiteral("                             Formulate")
             : QStringLiteral("                             Formulas "));
    l << (en ? QStringLiteral("    Simple Circuit :                                Stabilizated : ")
             : QStringLiteral("    Circuito simple:                                Estabilizado : "));
    for (const char* f : {"QIc = (min. manual)", "r'e = 25mV/QIc", "RLac = Vg x r'e", "RL = (RLw x RLac)/(RLw-RLac)",
                          "ERl = QIc x RL", "EQ = 0.66 x Eopp"})
        l << dosColumnas(f, f);
    l << (en ? QStringLiteral("    Adjust 'Es' and changed RL y  ERl     Adjust 'Es' y change EQ")
             : QStringLiteral("    Ajustar 'Es' y cambiara RL y  ERl     Ajustar 'Es' y cambiara EQ"));
    l << QString();
    l << (en ? QStringLiteral("    Calculate of resistor of base in Circuit Simple")
             : QString::fromUtf8("    Cálculos de resistor de base en Circuito Simple"));
    l << QStringLiteral("    Ib = QIc / B");
    l << QStringLiteral("    Rb1 = (EQ - Vj)/ Ib");
    return lineas(l);
}

// Sets the title, headings and button captions in the current language. It runs on every show and
// on every activation, so a language change appears the next time the panel comes to the front.
void Form7::Form_Activate() {
    if (plat::IdiomaIngles) {
        setWindowTitle(QStringLiteral("Feedback Voltage Circuits"));
        Label2->setText(QStringLiteral("    Stick the point ' Q '"));
        Label1->setText(QStringLiteral("    Simple Circuit"));
        SSCommand2->setText(QStringLiteral("Back"));
        Command2->setText(QStringLiteral("Simple"));
        Command3->setText(QStringLiteral("Stable"));
    } else {
        setWindowTitle(QString::fromUtf8("Circuitos Realimentados por Tensión"));
        Label2->setText(QStringLiteral("    Fijando el punto ' Q '"));
        Label1->setText(QStringLiteral("    Circuito Simple"));
        Command2->setText(QStringLiteral("Simple"));
        Command3->setText(QStringLiteral("Estable"));
        SSCommand2->setText(QStringLiteral("Volver"));
    }
}

// Hides both drawings, their headings and the Simple and Estable buttons, then fills Label3 over
// the whole panel with the criteria text. Each caller then shows its own begin button together
// with Command5.
void Form7::mostrarCriterios(bool estable) {
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), Picture2, Picture1,
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
        w->hide();
    Label3->show();
    Label3->setText(TextoCriterios(estable));
}

void Form7::Command2_Click() {
    shell::ventanaPredeterminada(QStringLiteral("Form8"));
    mostrarCriterios(false);
    Command4->show();
    Command5->show();
    Command4->setText(plat::L("Empezar", "Begin"));
    Command5->setText(plat::L("Formulas", "Formulate"));
}

// The view changes only while both drawings are visible. Otherwise, only the ventanaPredeterminada
// call runs.
void Form7::Command3_Click() {
    shell::ventanaPredeterminada(QStringLiteral("Form18"));
    if (plat::Visible(Picture1) && plat::Visible(Picture2)) {
        mostrarCriterios(true);
        Command1->show();
        Command5->show();
        Command1->setText(plat::L("Empezar", "Begin"));
        Command5->setText(plat::L("Formulas", "Formulate"));
    }
}

// Switches to the formulas view. Label4 shows the table built in the constructor, and Label5 shows
// the stabilized circuit's base-resistor steps, each indented four spaces under a heading in the
// current language. The animation stops here: Timer1 is halted and Main is hidden. Command5 gives
// way to SSCommand1 at the same place, and that button unloads the panel.
void Form7::Command5_Click() {
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), Picture2, Picture1,
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3),
                       static_cast<QWidget*>(Label3)})
        w->hide();
    Command4->show();
    Label4->show();
    Label5->show();
    plat::moverTw(Label5, 0, 3760, 8175, 2655);
    const QStringList formulas = {QStringLiteral("Rb1 = S x RL"),     QStringLiteral("ERb1 = Eq - Vj"),
                                  QStringLiteral("IRb1 = ERb1 / Rb1"), QStringLiteral("Ib = QIc / B"),
                                  QStringLiteral("IRb2 = IRb1 - Ib"),  QStringLiteral("Rb2 = Vj / IRb2")};
    QStringList l;
    if (plat::IdiomaIngles) {
        SSCommand1->setText(QStringLiteral(" Exit..."));
        Command4->setText(QStringLiteral(" Begin"));
        l << QStringLiteral("   Calculate of resistor of Base in Circuit Stable : ");
    } else {
        SSCommand1->setText(QStringLiteral(" 'Salir..."));
        Command4->setText(QStringLiteral(" Empezar"));
        l << QString::fromUtf8("   Cálculo del resistor de Base del Circuito Estabilizado : ");
    }
    for (const QString& f : formulas) l << QStringLiteral("    ") + f;
    Label5->setText(lineas(l));
    Timer1->stop();
    Main->hide();
    SSCommand1->show();
    Command5->hide();
}

// Creates the window registered under clase. When there is none, nothing happens and the panel
// stays open. Otherwise, the window is shown as a child of the main window, given its title in the
// current language, and the main window is maximized. This panel is unloaded only after all of
// these steps.
void Form7::abrirDisenador(const char* clase, const char* es, const char* en) {
    QWidget* w = shell::crearVentana(QString::fromUtf8(clase));
    if (!w) return;  // that designer is not part of this build
    // Shown the way the File menu shows it, so that the designer puts itself
    // into the workspace and its first box's entering step runs.
    auto* principal = shell::MDIForm1::instancia();
    principal->mostrarHija(w);
    w->setWindowTitle(plat::L(es, en));
    principal->setWindowState(principal->windowState() | Qt::WindowMaximized);
    descargarDesdeDentro(this);
}

void Form7::Command1_Click() {
    abrirDisenador("Form18", "  Circuito Realimentado por Tensión Estable", "  Feedback  Voltage Circuits Stable");
}

void Form7::Command4_Click() {
    abrirDisenador("Form8", "  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple");
}

// Unloads the panel with no further step.
void Form7::SSCommand1_Click() { descargarDesdeDentro(this); }

// "Volver": the class B Darlington designer reads its results here and goes
// on to its next box. The window works on the active child of the main
// window, through the designer's controls named Image3, Label8 and Text1 to
// Text10, and only when that child is the class B Darlington designer (its
// object or class name "Form11"); any other window in front is left alone.
void Form7::prestar(QWidget* abridor, std::function<void()> alVolver) {
    // A later call replaces both the opener and its step, so only the most recent opener moves on.
    abridor_ = abridor;
    alVolver_ = std::move(alVolver);
}

// The panel is only hidden here, not unloaded, so abridor_, alVolver_ and the current view remain
// for the next time it is shown.
void Form7::SSCommand2_Click() {
    hide();
    // Only the window that opened the panel moves on, and only while it is
    // open and in front: the panel may still show another window's results.
    auto* principal = shell::MDIForm1::siExiste();
    if (!principal || !abridor_ || !alVolver_) return;
    QMdiSubWindow* sw = principal->mdi()->activeSubWindow();
    if (!sw || sw->widget() != abridor_) return;
    abridor_->activateWindow();
    alVolver_();
}

// Each tick moves Main 20 twips right and 5 up, so five ticks (one second) move it 100 right and
// 25 up. The picture alternates between open and closed wings: when bandera_ is true, the open
// wings are shown and bandera_ turns false for the next tick. alasAbiertas_ records the wings just
// shown.
void Form7::Timer1_Timer() {
    mainLeft_ += 20;
    mainTop_ -= 5;
    plat::moverTw(Main, mainLeft_, mainTop_, 1155, 1155);
    Main->setPixmap(bandera_ ? OpenWings->pixmap() : CloseWings->pixmap());
    alasAbiertas_ = bandera_;
    bandera_ = !bandera_;
}

// ActivationChange arrives both when the window gains activation and when it loses it. The
// isActiveWindow check limits the refresh to gaining activation.
void Form7::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

// Form_Activate runs before the base handler, so the texts are already in place when the panel is
// shown.
void Form7::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

// A close is accepted and unloads the panel the same way SSCommand1 does.
void Form7::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
