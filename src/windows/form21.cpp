/*
 * Builds the topic help window, a tool window registered as "Form21". The topic button's caption
 * is a key for textoTema. Clicking it shows that topic's long text and, for some keys, replaces
 * the button with a "more" button in the same rectangle. The "more" button's caption then chooses
 * between a second page, the bootstrap schematic and unloading the window. The schematic starts at
 * x 3900 twips and is mostly outside the initial 4380 twip width, so the bootstrap steps widen the
 * window to reveal it.
 */
#include "windows/form21.h"

#include "platform/instancias.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/dibujos.h"

#include <QCloseEvent>

namespace ventanas {

namespace {
const shell::Registro<Form21> registroForm21("Form21");
} // namespace

Form21::Form21() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Ayuda"));
    resize(plat::px(4380), plat::px(8355));

    Image1 = new esquema::Esquema(dibujoBootstrap(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 is declared as a plain QWidget, so the cast is needed to reach setFondo; the object
    // was created as an Esquema on the line before.
    static_cast<esquema::Esquema*>(Image1)->setFondo(Qt::white);
    plat::moverTw(Image1, 3900, 0, 10500, 9200);
    Image1->hide();

    Text22 = nuevaEtiqueta(this, QStringLiteral("Text22"), QStringLiteral("         Emisor Común "), 120, 0, 3735, 7215);
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QStringLiteral("Not available"), 120, 240, 3615, 6735);
    Label1->hide();

    // The English page stands where the hint label stands: whoever shows it
    // hides the hint label.
    Text23 = new QPlainTextEdit(this);
    Text23->setObjectName(QStringLiteral("Text23"));
    Text23->setPlainText(TextoIngles());
    plat::moverTw(Text23, 120, 0, 3735, 6480);
    Text23->hide();

    // Both buttons occupy the same rectangle, and only one is visible at a time; mostrarMas and
    // SSCommand2_Click swap them.
    SSCommand1 = nuevoBoton(this, QStringLiteral("SSCommand1"), QStringLiteral("Para saber mäs..."), 840, 6600, 1935, 255);
    SSCommand2 = nuevoBoton(this, QStringLiteral("SSCommand2"), QStringLiteral("mas..."), 840, 6600, 1935, 255);
    SSCommand2->hide();
    // raise puts the buttons above the sibling widgets created before them.
    SSCommand1->raise();
    SSCommand2->raise();

    ev.on(Text22);
    ev.on(Label1);
    ev.on(Text23);
    // Only the two buttons get Click handlers; the other widgets are registered with ev without
    // any handler.
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand2).Click = [this] { SSCommand2_Click(); };
}

Form21::~Form21() = default;

void Form21::ponerTamanoTw(int ancho, int alto) { resize(plat::px(ancho), plat::px(alto)); }

void Form21::mostrarMas(const QString& caption) {
    SSCommand1->hide();
    SSCommand2->setText(caption);
    SSCommand2->show();
}

void Form21::SSCommand1_Click() {
    // The key is the caption exactly as written, leading spaces included. " QIc..." and "
    // QIc..." are therefore different topics.
    const QString clave = SSCommand1->text();
    const QString texto = textoTema(clave);
    // textoTema returns a null string only when the key is missing, so a topic whose text is empty
    // would still pass this check.
    if (texto.isNull()) return;  // a caption without a topic does nothing

    // Keys that only put their long text.
    static const QStringList soloTexto = {
        QStringLiteral(" Delta QIc..."), QStringLiteral(" Temperatura"), QStringLiteral(" Temperatura..."),
        QStringLiteral(" Delta Vbe..."), QStringLiteral(" QIc..."),       QStringLiteral("   QIc..."),
        QStringLiteral(" Resistor Emisor"), QStringLiteral(" Res.."),      QStringLiteral("   Res.."),
        QStringLiteral(" RLw.."),        QStringLiteral(" S.."),           QStringLiteral(" S..."),
    };
    // These keys replace the text and leave the topic button as it is.
    if (soloTexto.contains(clave)) {
        Text22->setText(texto);
        return;
    }
    // The two gain keys share one text. They differ only in the "more" caption, which is what
    // SSCommand2_Click uses to pick the second page.
    if (clave == QStringLiteral(" Vg..")) {
        mostrarMas(QStringLiteral(" mas sobre Vg.."));
        Text22->setText(texto);
        return;
    }
    if (clave == QStringLiteral(" Vg")) {
        mostrarMas(QStringLiteral(" mas sobre Vg"));
        Text22->setText(texto);
        return;
    }
    // This closes a loop. "Mas información" shows its text and the "Esquema de Boots.." button;
    // that button widens the window and sets " Volver..."; " Volver..." shows TextoBootstrap and
    // puts "Mas información" back on the topic button, narrowing the window to 14475 twips.
    if (clave == QStringLiteral(" Volver...")) {
        SSCommand1->setText(QStringLiteral("Mas información"));
        Image1->show();
        Text22->show();
        Text22->setText(texto);
        ponerTamanoTw(14475, 9285);
        return;
    }
    // The keys whose long text comes with an exit or next-page button.
    struct Fila { const char* clave; const char* boton; };
    // The rows are scanned in order and the first exact match wins. No key here also appears in
    // soloTexto or in the branches above. A key with a topic but no row, such as " Volver..."
    // handled earlier, never reaches this loop.
    static const Fila filas[] = {
        {" más sobre RL..", " Salir de RL"}, {" fo...", " Salir de fo"},   {" Eopp...", "   mas Eopp..."},
        {"  mas Eopp....", "  Salir de Eopp"}, {" Eopp", "   mas Eopp"},   {" más sobre RL", " Salir de RL"},
        {"RL..", " Salir de RL"},             {"Rb1", "Rb1"},              {"Rb1.", "Rb1"},
        {"Mas información", "Esquema de Boots.."},
    };
    for (const auto& f : filas) {
        if (clave == QString::fromUtf8(f.clave)) {
            Text22->setText(texto);
            mostrarMas(QString::fromUtf8(f.boton));
            return;
        }
    }
}

void Form21::SSCommand2_Click() {
    const QString c = SSCommand2->text();
    // The second page is shown and the topic button comes back with the key that leads to the
    // first page, so clicking it again returns to the start.
    if (c == QStringLiteral(" mas sobre Vg..")) {
        Text22->setText(textoVgRes());
        SSCommand1->show();
        SSCommand2->hide();
        SSCommand1->setText(QStringLiteral(" Vg.."));
    } else if (c == QStringLiteral(" mas sobre Vg")) {
        Text22->setText(textoVgRe());
        SSCommand1->show();
        SSCommand2->hide();
        SSCommand1->setText(QStringLiteral(" Vg"));
    } else if (c == QStringLiteral("Esquema de Boots..")) {
        ponerTamanoTw(15480, 9285);
        SSCommand1->show();
        SSCommand2->hide();
        Text22->show();
        Image1->show();
        SSCommand1->setText(QStringLiteral(" Volver..."));
    } else {
        // " Salir de RL", " Salir de fo", "  Salir de Eopp", "   mas Eopp", "   mas Eopp...", "Rb1" and
        // anything else: the window closes.
        descargarDesdeDentro(this);
    }
}

void Form21::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
