// Find and replace in the text editor.
#include "comun.h"
#include "editors/buscar.h"
#include "platform/aplicacion.h"
#include "platform/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

using editores::EditorTexto;
using editores::frmEdito1;
using editores::frmFind;
using editores::frmReplace;

namespace {

// Fixture for the find and replace tests. Its helpers build a Spanish text editor holding a given
// text with the caret at a given place, and reach the find and replace windows through
// plat::Predeterminada.
class Buscar : public prueba::Editores {
protected:
    // principal() runs first so the main window is up before the editor is made. The editor gets
    // an empty guide name, so it loads nothing and holds only the text set here. It is not shown;
    // tests that need it on screen call mostrarYEsperar themselves.
    frmEdito1* editor(const QString& texto, int caret) {
        principal();
        auto* e = nuevo<frmEdito1>(QString());
        e->txtEdit->setPlainText(texto);
        // The caret is placed after setPlainText, so that the position counts within the new text.
        ponerCaret(e, caret);
        return e;
    }
    // Collapses any selection: the cursor gets no anchor of its own, so nothing is selected and
    // the search starts from p.
    static void ponerCaret(EditorTexto* e, int p) {
        QTextCursor c = e->txtEdit->textCursor();
        c.setPosition(p);
        e->txtEdit->setTextCursor(c);
    }
    // obtener() hands out the one default window of each class, so consecutive commands reach the
    // same window and what was typed in it stays.
    static frmFind* find() { return plat::Predeterminada<frmFind>::obtener(); }
    static frmReplace* replace() { return plat::Predeterminada<frmReplace>::obtener(); }
};

// One row of the find table: the editor's text and caret, what to look for, whether case is
// ignored, the expected start of the match and the expected miss message.
struct CasoBuscar {
    const char* nombre;
    const char* texto;
    int caret;
    const char* buscar;
    bool ignorar;
    int inicio;             // -1: not found
    const char* mensaje;    // the miss message, or nullptr
};

// Each row runs on a fresh editor. The search runs forward from the caret and does not wrap. For
// "abc uno abc" with the caret at 5, the "abc" at 0 is behind the caret, so the match starts at 8.
// For "abc uno" with the caret at 4, the only "abc" is behind it, so the search misses.
TEST_F(Buscar, BuscaDesdeElCaretHaciaAdelante) {
    // In "en la segunda linea", "línea uno" is 9 characters and the line break takes one position,
    // so "ñandú" starts at 9 + 1 + 6 = 16. In "fallo ignorando", the miss message shows the
    // searched text in upper case when case is ignored.
    const CasoBuscar casos[] = {
        {"exacto", "uno ABC dos abc", 0, "abc", false, 12, nullptr},
        {"solo mayusculas", "uno ABC dos", 0, "abc", false, -1, "No se ha encontrado abc"},
        {"ignorando mayusculas", "uno ABC dos", 0, "abc", true, 4, nullptr},
        {"fallo ignorando", "uno dos", 0, "xyz", true, -1, "No se ha encontrado XYZ"},
        {"antes del caret no", "abc uno abc", 5, "abc", false, 8, nullptr},
        {"sin vuelta al principio", "abc uno", 4, "abc", false, -1, "No se ha encontrado abc"},
        {"al final del texto", "fin abc", 0, "abc", false, 4, nullptr},
        {"en la segunda linea", "línea uno\r\nlínea ñandú", 0, "ñandú", false, 16, nullptr},
        {"acentos ignorando", "línea uno\r\nLÍNEA ÑANDÚ", 2, "línea", true, 10, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The message log is cleared for each row, so the counts below see only this row's
        // messages.
        guion->mensajes.clear();
        auto* e = editor(QString::fromUtf8(c.texto), c.caret);
        e->mnuBuscar_Click();
        // The find command records the editor it was issued from as the target of the search.
        EXPECT_EQ(editores::EditorDestino(), e);
        find()->txtFind->setText(QString::fromUtf8(c.buscar));
        find()->chkIgnoreCase->setChecked(c.ignorar);
        find()->cmdFind->click();
        // The find window hides after a search, whether it hits or misses.
        EXPECT_FALSE(find()->isVisible());
        const QTextCursor cur = e->txtEdit->textCursor();
        if (c.inicio >= 0) {
            EXPECT_EQ(cur.selectionStart(), c.inicio);
            // Only the length of the selection is compared, because a case-blind match can differ
            // in case from the searched text.
            EXPECT_EQ(cur.selectionEnd() - cur.selectionStart(), QString::fromUtf8(c.buscar).size());
            EXPECT_TRUE(guion->mensajes.empty());
        } else {
            EXPECT_FALSE(cur.hasSelection());
            // On a miss the caret goes to the end of the text. characterCount() includes the
            // closing paragraph separator, so the last caret position is one less.
            EXPECT_EQ(cur.position(), e->txtEdit->document()->characterCount() - 1);
            ASSERT_EQ(guion->mensajes.size(), 1u);
            EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8(c.mensaje));
            // The miss message has the title "Buscar" and the information style.
            EXPECT_EQ(guion->mensajes[0].titulo, QStringLiteral("Buscar"));
            EXPECT_EQ(guion->mensajes[0].estilo, plat::vbInformation);
        }
        // Searching again without moving the caret finds the same occurrence.
        if (c.inicio >= 0) {
            // The window is opened again because the hit hid it. The same start shows that a
            // search begun from a selected match does not skip past it.
            e->mnuBuscar_Click();
            find()->cmdFind->click();
            EXPECT_EQ(e->txtEdit->textCursor().selectionStart(), c.inicio);
        }
        // Only the editor is deleted; the shared find window lives on into the next row.
        delete e;
    }
}

// "abc abc" with the caret at 2: an empty search text moves nothing and shows no message. Pressing
// Enter with "abc" searches and finds the match at 4.
TEST_F(Buscar, UnTextoVacioNoHaceNadaYEnterPulsaBuscar) {
    auto* e = editor(QStringLiteral("abc abc"), 2);
    e->mnuBuscar_Click();
    find()->txtFind->clear();
    find()->cmdFind->click();
    // The caret is still at 2, with nothing selected.
    EXPECT_EQ(e->txtEdit->textCursor().position(), 2);
    EXPECT_TRUE(guion->mensajes.empty());
    // Enter in the text box presses Buscar; Esc presses Cancelar.
    e->mnuBuscar_Click();
    ASSERT_TRUE(find()->isVisible());
    find()->txtFind->setText(QStringLiteral("abc"));
    // Enter in the text box acts as the default button, so the search runs and the window hides.
    QTest::keyClick(find()->txtFind, Qt::Key_Return);
    EXPECT_FALSE(find()->isVisible());
    EXPECT_EQ(e->txtEdit->textCursor().selectionStart(), 4);
    e->mnuBuscar_Click();
    // Escape cancels: the window hides and the selection at 4 from the previous search stays.
    QTest::keyClick(find()->txtFind, Qt::Key_Escape);
    EXPECT_FALSE(find()->isVisible());
    EXPECT_EQ(e->txtEdit->textCursor().selectionStart(), 4);
    // What was typed stays for the next time.
    e->mnuBuscar_Click();
    // The shared window kept "abc" from the earlier search.
    EXPECT_EQ(find()->txtFind->text(), QStringLiteral("abc"));
}

// Each click replaces only the next match and hides the window, so the loop reopens the window
// every time. Replacing "a" with "bb" adds no new "a", so three clicks reach all three matches. A
// fourth click misses and produces two messages: the replace window's own message, then the common
// one, titled with the program title.
TEST_F(Buscar, ReemplazarUnoPorClicYAvisarAlFinal) {
    auto* e = editor(QStringLiteral("a x a x a"), 0);
    e->mnuBr_Click();
    replace()->txtFind->setText(QStringLiteral("a"));
    replace()->txtReplace->setText(QStringLiteral("bb"));
    for (int i = 0; i < 3; ++i) {
        e->mnuBr_Click();
        replace()->cmdReplace->click();
    }
    // All three matches are replaced, and no message was shown along the way.
    EXPECT_EQ(e->Texto(), QStringLiteral("bb x bb x bb"));
    EXPECT_TRUE(guion->mensajes.empty());
    e->mnuBr_Click();
    replace()->cmdReplace->click();
    // The miss leaves the text as it was.
    EXPECT_EQ(e->Texto(), QStringLiteral("bb x bb x bb"));
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("No se ha encontrado a"));
    EXPECT_EQ(guion->mensajes[1].texto, QStringLiteral("No found a"));
    EXPECT_EQ(guion->mensajes[1].estilo, plat::vbOKOnly);
    EXPECT_EQ(guion->mensajes[1].titulo, plat::TituloPrograma());
}

// "conservar" is selected and the search text is empty. The click neither replaces the selection
// with "perder" nor shows a message, but the window still hides.
TEST_F(Buscar, ReemplazarConTextoVacioNoHaceNada) {
    auto* e = editor(QStringLiteral("conservar esto"), 0);
    QTextCursor c = e->txtEdit->textCursor();
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    e->txtEdit->setTextCursor(c);
    e->mnuBr_Click();
    replace()->txtFind->clear();
    replace()->txtReplace->setText(QStringLiteral("perder"));
    replace()->cmdReplace->click();
    EXPECT_EQ(e->Texto(), QStringLiteral("conservar esto"));
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_FALSE(replace()->isVisible());
}

// Two editors exist. Replace works on e, whose menu opened it, and leaves the other editor
// untouched. With the English flag set, the replace window takes English captions when it is
// opened.
TEST_F(Buscar, EnInglesActuaSobreLaVentanaQueLosAbrio) {
    auto* otra = editor(QStringLiteral("zzz zzz"), 0);
    auto* e = editor(QStringLiteral("zzz QQQ"), 0);
    plat::IdiomaIngles = true;
    e->mnuBr_Click();
    EXPECT_EQ(replace()->windowTitle(), QStringLiteral("Replace"));
    EXPECT_EQ(replace()->Label2->text(), QStringLiteral("Replace with.."));
    EXPECT_EQ(replace()->chkIgnoreCase->text(), QStringLiteral("Ignore Word"));
    replace()->txtFind->setText(QStringLiteral("qqq"));
    replace()->txtReplace->setText(QStringLiteral("w"));
    // With case ignored, "qqq" matches "QQQ".
    replace()->chkIgnoreCase->setChecked(true);
    replace()->cmdReplace->click();
    EXPECT_EQ(e->Texto(), QStringLiteral("zzz w"));
    EXPECT_EQ(otra->Texto(), QStringLiteral("zzz zzz"));
    // A miss in English: the replace window's own message, then the common one.
    replace()->chkIgnoreCase->setChecked(false);
    replace()->txtFind->setText(QStringLiteral("nada"));
    e->mnuBr_Click();
    replace()->cmdReplace->click();
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("No Found nada"));
    EXPECT_EQ(guion->mensajes[1].texto, QStringLiteral("No found nada"));
    // The find window keeps the Spanish message in English.
    guion->mensajes.clear();
    e->mnuBuscar_Click();
    EXPECT_EQ(find()->windowTitle(), QStringLiteral("Looking for someone..."));
    EXPECT_EQ(find()->cmdFind->text(), QStringLiteral("Find"));
    find()->txtFind->setText(QStringLiteral("nada"));
    find()->cmdFind->click();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("No se ha encontrado nada"));
    // Back in Spanish the captions follow at the next activation.
    plat::IdiomaIngles = false;
    // With the flag cleared, the next opening brings back the Spanish captions.
    e->mnuBuscar_Click();
    EXPECT_EQ(find()->windowTitle(), QStringLiteral("Buscando a alguien..."));
    EXPECT_EQ(find()->chkIgnoreCase->text(), QString::fromUtf8("Ignorar Mayúsculas/Minúsculas"));
    // Over the Spanish text editor the find window is not a workspace child. It is placed at or
    // below and right of the text box's top-left corner, in screen coordinates.
    EXPECT_EQ(find()->subVentana(), nullptr);
    const QPoint texto = e->txtEdit->mapToGlobal(QPoint(0, 0));
    EXPECT_GE(find()->pos().x(), texto.x());
    EXPECT_GE(find()->pos().y(), texto.y());
}

// 5000 filler lines of at least 21 characters each put the needle far down the text. Its start
// must lie past 32767, the largest signed 16-bit value, so the whole text is searched.
TEST_F(Buscar, UnTextoLargoSeBuscaEntero) {
    QString largo;
    for (int i = 0; i < 5000; ++i) largo += QStringLiteral("renglon de relleno %1\r\n").arg(i);
    largo += QStringLiteral("la aguja");
    auto* e = editor(largo, 0);
    e->mnuBuscar_Click();
    find()->txtFind->setText(QStringLiteral("aguja"));
    find()->cmdFind->click();
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(e->txtEdit->textCursor().selectedText(), QStringLiteral("aguja"));
    EXPECT_GT(e->txtEdit->textCursor().selectionStart(), 32767);
}

} // namespace

// Over the Spanish text editor, a window of its own, find and replace are
// tool windows that the editor owns: the window system keeps them in front
// of it, over its text, and a click into them does not bring the main
// window up over the editor; the match is selected in the editor and a miss
// is the editor's own message. Over an editor in the workspace they are
// child windows of the workspace again, and back.
TEST_F(Buscar, SobreElEditorDeTextosSonVentanasDelEditor) {
    auto* m = principal();
    // The same checks run for find (false) and for replace (true).
    for (const bool reemplazar : {false, true}) {
        SCOPED_TRACE(reemplazar ? "reemplazar" : "buscar");
        guion->mensajes.clear();
        auto* e = editor(QStringLiteral("uno dos tres"), 0);
        // The editor is shown and waited for so that it has a native window, which the
        // transient-parent check needs.
        prueba::mostrarYEsperar(e);
        if (reemplazar) e->mnuBr_Click();
        else e->mnuBuscar_Click();
        // Both windows are checked through their common VentanaBuscar base.
        editores::VentanaBuscar* w = reemplazar ? static_cast<editores::VentanaBuscar*>(replace())
                                                : static_cast<editores::VentanaBuscar*>(find());
        EXPECT_FALSE(w->isHidden());
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->subVentana(), nullptr);
        // A Tool window whose transient parent is the editor's native window. The window system
        // keeps it in front of the editor.
        EXPECT_EQ(w->windowType(), Qt::Tool);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), e->windowHandle());
        // The window opens inside the editor's frame.
        EXPECT_TRUE(e->geometry().contains(w->pos()));

        QLineEdit* buscar = reemplazar ? replace()->txtFind : find()->txtFind;
        buscar->setText(QStringLiteral("dos"));
        if (reemplazar) {
            replace()->txtReplace->setText(QStringLiteral("2"));
            replace()->cmdReplace->click();
            EXPECT_EQ(e->Texto(), QStringLiteral("uno 2 tres"));
        } else {
            find()->cmdFind->click();
            EXPECT_EQ(e->txtEdit->textCursor().selectedText(), QStringLiteral("dos"));
        }
        // After a hit, whether found or replaced, the window hides.
        EXPECT_TRUE(w->isHidden());
        // A miss: the message box belongs to the editor.
        if (reemplazar) e->mnuBr_Click();
        else e->mnuBuscar_Click();
        buscar->setText(QStringLiteral("nada"));
        (reemplazar ? replace()->cmdReplace : find()->cmdFind)->click();
        ASSERT_FALSE(guion->mensajes.empty());
        // Every message from the miss, both of the replace window's included, has the editor as
        // its parent.
        for (const auto& msj : guion->mensajes) EXPECT_EQ(msj.padre, e) << msj.texto.toStdString();
        delete e;
    }
    // Over a report editor in the workspace: a child window of the workspace.
    auto* informe = nuevo<editores::frmEdito2>(QString());
    informe->Show();
    informe->mnuBuscar_Click();
    ASSERT_NE(find()->subVentana(), nullptr);
    EXPECT_EQ(find()->subVentana()->mdiArea(), m->mdi());
    EXPECT_FALSE(find()->isWindow());
    // Cancel hides the window before it moves back over a text editor.
    find()->cmdCancel->click();
    // And over a text editor again a window of its own, in front of it.
    auto* e = editor(QStringLiteral("otra vez"), 0);
    prueba::mostrarYEsperar(e);
    e->mnuBuscar_Click();
    // Over a text editor again, the find window drops its workspace child and is a top-level
    // window in front of the editor.
    EXPECT_EQ(find()->subVentana(), nullptr);
    EXPECT_TRUE(find()->isWindow());
    EXPECT_FALSE(find()->isHidden());
    ASSERT_NE(find()->windowHandle(), nullptr);
    EXPECT_EQ(find()->windowHandle()->transientParent(), e->windowHandle());
    terminarCierres();
    // After the closes, the report editor's child window is the only one left in the workspace.
    // The find window took none with it.
    EXPECT_TRUE(m->mdi()->subWindowList().contains(informe->subVentana()));
    EXPECT_EQ(m->mdi()->subWindowList().size(), 1);
}
