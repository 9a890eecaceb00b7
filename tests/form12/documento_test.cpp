// The constant-current source design file: a new window saved at once, the
// worked design saved, compared line by line and reopened, the caption from
// the file's name, a short file.
#include "apoyo.h"

#include "designers/form12/esquema_form12.h"
#include "designers/form12/textos.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "support/guardado.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using prueba12::Ventana12;

namespace {

using prueba::bytes;

// ASSERT_TRUE inside a void helper only returns from the helper, so the calling test keeps running
// after the failure is recorded; the bytes are written as given, with no line-ending translation.
void escribir(const QString& r, const QByteArray& b) {
    QFile f(r);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

// A window with nothing typed is saved straight away, so the file holds each box's opening text,
// Text1 to Text10 in order, one per CR LF line, followed by one empty line.
TEST_F(Ventana12, NewWindowSavedAtOnceAndReopened) {
    QTemporaryDir dir;
    const QString r = dir.filePath("nombre.FCC");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    // Saving clears the modified flag, so a later close has nothing to ask about.
    EXPECT_FALSE(f->modificado());
    EXPECT_EQ(bytes(r).toStdString(), "1 mA\r\n  Eb\r\n   Eq\r\nRes\r\n Ibias\r\nRb1\r\nRb2 \r\nERes\r\n\r\n"
                                      " Click... para recomenzar\r\n\r\n");

    // Read by an English window: the Spanish restart prompt stays.
    plat::IdiomaIngles = true;
    // The title comes from the file name without its extension: "nombre.FCC" gives "nombre".
    disenos::Form12* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "nombre");
    EXPECT_FALSE(g->modificado());
    for (QLineEdit* c : {g->Text1, g->Text2, g->Text3, g->Text4, g->Text5, g->Text6, g->Text7, g->Text8, g->Text9,
                         g->Text10})
        EXPECT_TRUE(c->isVisible()) << s(c->objectName());
    // Text10 shows the text read from the file, not the English label of the current language.
    EXPECT_EQ(s(g->Text10->text()), " Click... para recomenzar");
    EXPECT_EQ(s(g->Text7->text()), "Rb2 ");
    // A reopened file shows every layer of the drawing, not the opening layer.
    EXPECT_EQ(g->capas(), disenos::esquema12::kTodas);
    EXPECT_EQ(s(g->SSPanel1->text()), "\n                    Archive circuits");
    // The labels stay hidden and only Text1 is enabled, so the reopened design can only be resumed
    // from the current box.
    for (QLabel* l : {g->Label1, g->Label2, g->Label3, g->Label4, g->Label5, g->Label6, g->Label7})
        EXPECT_FALSE(l->isVisible()) << s(l->objectName());
    EXPECT_TRUE(g->Text1->isEnabled());
    for (QLineEdit* c : {g->Text2, g->Text3, g->Text4, g->Text5, g->Text6, g->Text7, g->Text9})
        EXPECT_FALSE(c->isEnabled()) << s(c->objectName());
}

// The saved lines follow Text1 to Text10 in order, then an empty line and a trailing empty entry;
// for example "7.2" is Ebias in Text9.
TEST_F(Ventana12, WorkedDesignSavedComparedAndReopened) {
    disenoCompleto();
    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("FUENTE.FCC"));
    EXPECT_EQ(l, QStringList({"0.951mA", "3.1765 v", "3.1765V", "3.6 K", "0.5294", "6  K", "6.8  K", "3.4235V",
                              "7.2", " Click... para recomenzar", "", ""}));

    disenos::Form12* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "FUENTE");
    EXPECT_EQ(s(g->Text8->text()), "3.4235V");
    // With the language left at Spanish, the archive caption is the Spanish one, unlike the
    // English caption in the previous test.
    EXPECT_EQ(s(g->SSPanel1->text()), "\n                   Circuito de Archivo");
    // The report of the reopened design copies its boxes.
    clic(g->image2);
    QWidget* editor = shell::ventanaPredeterminadaSiExiste(QStringLiteral("frmEdito2"));
    ASSERT_NE(editor, nullptr);
    auto* txt = editor->findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
    ASSERT_NE(txt, nullptr);
    const QString hoja = txt->toPlainText();
    for (const char* v : {"\tRes= 3.6 K", "\tRb2= 6.8  K", "\tRb1= 6  K", "\tQIc = 0.951mA", "\tEb = 3.1765 v",
                          "\tERes = 3.4235V", "\t-Ebias = 7.2", "\tIbias = 0.5294", "\tEq = 3.1765V"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(v) + '\n')) << v;
    // Saving the reopened design under another name must give byte-for-byte the same file, so
    // reading and writing lose nothing.
    const QString r2 = dir.filePath("OTRA.FCC");
    g->setNombreArchivo(r2);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(r2), b);
}

// The second line holds a bare LF, which does not split it: Text2 gets "2\nV" and Text10 still
// gets the tenth line. guion->archivos is the path the open dialog returns.
TEST_F(Ventana12, ALineEndsOnlyAtCarriageReturn) {
    QTemporaryDir dir;
    const QString r = dir.filePath("lf.FCC");
    escribir(r, "1 mA\r\n2\nV\r\n3 V\r\nRes\r\n Ibias\r\nRb1\r\nRb2\r\nERes\r\n\r\n Click...\r\n\r\n");
    guion->archivos = {r};
    f->CDL_AbrirDatos();
    EXPECT_EQ(s(f->Text2->text()), "2\nV");
    EXPECT_EQ(s(f->Text10->text()), " Click...");
}

// Only nine lines are given: the one question is answered OK, Text1 to Text9 take the nine values,
// Text10 keeps its hidden Spanish label and the drawing stays at its opening layer. The window
// keeps no file name and counts as modified, so its data is not yet saved anywhere.
TEST_F(Ventana12, NineLineFileIsShownAsReadAndLeftUnnamed) {
    QTemporaryDir dir;
    const QString r = dir.filePath("corto.FCC");
    escribir(r, "2 mA\r\n4 V\r\n4 V\r\n3.3 K\r\n0.5\r\n6  K\r\n7  K\r\n3V\r\n8.4 V\r\n");
    guion->respuestas = {plat::vbOK};
    guion->archivos = {r};
    f->CDL_AbrirDatos();
    EXPECT_EQ(guion->mensajes.size(), 1u);  // the question before a file in another layout, answered OK
    EXPECT_EQ(s(f->Text9->text()), "8.4 V");
    EXPECT_TRUE(f->Text9->isVisible());
    EXPECT_EQ(s(f->Text10->text()), form12::rotulos::Text10.es.toStdString());
    EXPECT_FALSE(f->Text10->isVisible());
    EXPECT_EQ(f->capas(), unsigned(disenos::esquema12::Inicio));
    EXPECT_TRUE(f->NombreArchivo().isEmpty());
    EXPECT_TRUE(f->modificado());
}
