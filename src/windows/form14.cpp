/*
 * Builds the standard resistor-value tool window: a fixed-size frame holding a text box filled
 * from TextoTabla, registered under "Form14" at static initialisation. TextoTabla produces the CR
 * LF form of the table, and the constructor converts it for display. Each show or activation
 * resets the caption and frame title, and closing accepts the event and unloads the window through
 * descargarDesdeDentro.
 */
#include "windows/form14.h"

#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/comun.h"

#include <QCloseEvent>

namespace ventanas {

namespace {
const shell::Registro<Form14> registroForm14("Form14");
} // namespace

QString Form14::TextoTabla() {
    static const char* const filas[] = {
        " 20, 10  ", " y  5 %  ", "1", "1.5", "2.2", "3.3", "4.7", "6.8", "10",
        "  10  y 5 %", "1.2 ", "1.8", "2.7", "3.9", "5.6", "8.2",
        "      5 %", "1.1", "1.3", "1.6", "2", "2.4", "3", "3.6", "4.3", "5.1", "6.2", "7.5", "9.1",
        "Mult :", "x 10", "x 100", "x 1000", "x 10000", "x 1 mega", "x 10 mega",
    };
    QString t;
    // Every row, the last one included, gets "\r\n", so the result always ends with a line break.
    for (const char* f : filas) t += QString::fromUtf8(f) + QStringLiteral("\r\n");
    return t;
}

Form14::Form14() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Resistores"));
    // Wide enough for the title bar to show the caption whole, next to the
    // frame's icon and buttons, in either language.
    setFixedSize(plat::px(2880), plat::px(8520));
    Frame1 = new QGroupBox(QStringLiteral("Normalizados"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    plat::moverTw(Frame1, 60, 0, 2760, 8460);
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The box shows the lines; the CR of each line end is the file form.
    QString mostrado = TextoTabla();
    // Turning CR LF into LF leaves a single trailing "\n", which chop removes so the box shows no
    // empty last line. For example, "1\r\n" becomes "1\n" and then "1".
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mostrado.chop(1);
    Text1->setPlainText(mostrado);
    plat::moverTw(Text1, 120, 300, 2520, 8040);
    ev.on(Text1);
}

void Form14::Form_Activate() {
    // Runs on every show and every activation, so the caption and frame title follow the current
    // language.
    setWindowTitle(plat::L("  Resistores", "   Resistor"));
    Frame1->setTitle(plat::L("Normalizado", "Normalized"));
    ponerFondo(Frame1, palette().color(QPalette::Window));
}

void Form14::changeEvent(QEvent* e) {
    // Form_Activate runs only when the change makes the window active, not when it loses
    // activation. The base handler runs in both cases.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void Form14::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

void Form14::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
