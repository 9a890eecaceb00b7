/*
 * Builds the general help window, a document window registered as "Form19" that holds a Spanish
 * and an English page at the same place, both hidden. Callers make one of the pages visible. The
 * constructor sizes the window and places it near the right edge of the main window. Each show or
 * activation centres it vertically on the main window again, and resizing keeps both pages filling
 * it.
 */
#include "windows/form19.h"

#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/comun.h"

#include <QCloseEvent>

namespace ventanas {

namespace {
const shell::Registro<Form19> registroForm19("Form19");

// pagina creates a hidden text page under padre, with the vertical scroll bar always shown and no
// horizontal one. Making a page visible is left to the caller.
QPlainTextEdit* pagina(QWidget* padre, const char* nombre, const QString& texto) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    t->setPlainText(texto);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->hide();
    return t;
}
} // namespace

Form19::Form19() : plat::VentanaPropia(plat::Propia::Documento) {
    setObjectName(QStringLiteral("Form19"));
    Text1 = pagina(this, "Text1", TextoEspanol());
    Text2 = pagina(this, "Text2", TextoIngles());
    ev.on(Text1);
    ev.on(Text2);

    // Load. (The program reads its files by full path, so the current folder
    // is left alone.)
    resize(plat::px(3735), plat::px(6400));
    // At this point the pages only take the window's width and keep their height; resizeEvent
    // later makes both of them fill the window.
    Text1->setGeometry(0, 0, width(), Text1->height());
    Text2->setGeometry(0, 0, width(), Text2->height());
    int left = 0;
    // left is measured in twips: the main window's width, minus this window's 3735, minus a 100
    // margin. For example, a 12000 twip main window gives 8165. Without a main window, left stays
    // 0. The top is 630 twips in either case.
    if (auto* principal = shell::MDIForm1::siExiste()) left = plat::tw(principal->width()) - 3735 - 100;
    move(plat::px(left), plat::px(630));
    unsetCursor();
}

void Form19::Form_Activate() {
    if (auto* principal = shell::MDIForm1::siExiste()) {
        // top is half of the main window's height minus this window's height, both in twips. For
        // example, 9000 and 6400 give 1300. x is kept, and without a main window the position is
        // left unchanged.
        const int top = (plat::tw(principal->height()) - altoTw(this)) / 2;
        move(x(), plat::px(top));
    }
}

void Form19::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Both pages always get the same geometry; visibility alone decides which one is seen.
    Text1->setGeometry(0, 0, width(), height());
    Text2->setGeometry(0, 0, width(), height());
}

void Form19::changeEvent(QEvent* e) {
    // Form_Activate runs only on becoming active, so losing activation leaves the position alone.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void Form19::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

void Form19::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

// The page is built by lineas from one string per line, with empty strings making the blank lines.
// The Spanish page has two items the English one lacks: the recommended first design and the
// question on how many designs to open.
QString Form19::TextoEspanol() {
    return lineas({
        "               Para que Ayuda..?",
        "",
        "Esta ayuda del menú no es contextual: cada diseño tiene su propio icono de ayuda y su barra de "
        "herramientas, que explican cada valor a medida que se avanza.",
        "(Si aun así necesita ayuda, tal vez le convenga tomarse unos días en las playas de su ciudad natal... "
        "si es que las tiene.)",
        "Le recomendamos empezar por el diseño de Emisor Común realimentado por corriente, con polarización de "
        "Base y sin desacoplar (el anteúltimo icono de la barra de circuitos).",
        "",
        "P) ¿Cómo llego a los diseños?",
        "R) Por la barra de circuitos o por la barra de menú (Archivo, Nuevo).",
        "",
        "P) ¿Puedo quitar la barra de circuitos?",
        "R) Sí; la barra de menú o un click sobre la pantalla la traen de vuelta.",
        "",
        "P) ¿Cómo llego a la barra de circuitos?",
        "R) Haciendo click sobre la pantalla, o eligiendo en la barra de menú la barra fija o la flotante.",
        "",
        "P) No veo los circuitos que minimicé, ¿qué hago?",
        "R) Restáurelos o minimícelos otra vez; también puede mantener pulsado el botón derecho del mouse sobre "
        "la pantalla y arrastrar.",
        "",
        "P) ¿Puedo minimizar el circuito actual y la pantalla principal?",
        "R) Sí, la barra flotante de circuitos queda a la vista.",
        "",
        "P) ¿Puedo abrir más ventanas del mismo circuito?",
        "R) Sí, con el icono de archivo (Clonar Circuitos), a costa de los recursos del sistema.",
        "",
        "P) ¿Cuántos diseños conviene abrir a la vez?",
        "R) No más de 5 (cinco).",
        "",
        "P) ¿Cómo sé cuántos hay abiertos?",
        "R) Restáurelos y ordénelos: el menú Ventana los acomoda en cascada o en mosaico.",
        "",
        "P) ¿Puedo abrir el editor de textos muchas veces?",
        "R) Sí: cada diseño abre su propio archivo de práctica, y lo mismo ocurre con el editor de informes. "
        "Conserve los archivos de práctica tal como se entregaron: guarde los que complete con otro nombre, "
        "usando Guardar como.",
        "",
        "P) ¿Puedo editar esta ayuda?",
        "R) Puede escribir en ella todo lo que quiera... no se guardará nada.",
        "",
        "P) ¿Puedo volver el tiempo atrás?",
        "R) Todavía no; estamos trabajando en ello.",
        "",
        "         ........  FIN  ................",
    });
}

// This page ends with the translation note instead of the "FIN" line of the Spanish page.
QString Form19::TextoIngles() {
    return lineas({
        "So that  Helps..? ",
        "",
        "This menu help is not contextual: every design has its own help icon and toolbar, which explain each "
        "value as you go.",
        "(If you still need help, maybe a few days on the beaches of your home town would do you good... if it "
        "has any.)",
        "",
        "Q) How do I reach the designs?",
        "A) Through the circuit bar or through the menu bar (File, New).",
        "",
        "Q) Can the circuit bar be removed?",
        "A) Yes; the menu bar or a click on the screen brings it back.",
        "",
        "Q) How do I reach the circuit bar?",
        "A) Click on the screen, or choose the fixed or the floating bar in the menu bar.",
        "",
        "Q) I cannot see the circuits I minimised. What can I do?",
        "A) Restore them or minimise them again; you can also hold the right mouse button down on the screen "
        "and drag.",
        "",
        "Q) Can the current circuit and the main screen be minimised?",
        "A) Yes, the floating circuit bar stays in view.",
        "",
        "Q) Can more windows of the same circuit be opened?",
        "A) Yes, with the file icon (Clone Circuits), at the cost of system resources.",
        "",
        "Q) How do I know how many are open?",
        "A) Restore them and arrange them: the Window menu sets them in cascade or tiles.",
        "",
        "Q) May the text editor be opened many times?",
        "A) Yes: every design opens its own practice file, and so does the report editor. Keep the practice "
        "files as they were delivered: save the ones you fill in under another name with Save As.",
        "",
        "Q) Can I edit this help?",
        "A) You may type into it as much as you like... nothing is saved.",
        "",
        "Q) Can I go back in time?",
        "A) Not yet; we are working on it.",
        "",
        "Note: the English texts of this program were produced with translation software.",
    });
}

} // namespace ventanas
