// The class B design file: the worked design saved line by line, reopened
// into a new window and saved again unchanged; the report of the window.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"
#include "support/guardado.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using prueba10::Ventana10;

namespace {

using prueba::bytes;

} // namespace

TEST_F(Ventana10, NewWindowSavedAtOnceWritesTwentyEightLinesAndAnEmptyOne) {
    QTemporaryDir dir;
    const QStringList l = prueba::guardarComo(f, dir.filePath("nuevo.CBS")).lineas;
    ASSERT_EQ(l.size(), 30);  // 29 CR LF
    EXPECT_EQ(l.mid(0, 13), QStringList({"4", "8", "RLb", "RLa", "6", "Rb1a", "Rb1b", "Rb2", "", "24", "", "",
                                         "  QIc"}));
    EXPECT_EQ(l[28], "");
    EXPECT_EQ(l[29], "");
}

TEST_F(Ventana10, WorkedDesignSavedReopenedAndSavedAgainUnchanged) {
    disenoCompleto();
    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("CLASEB.CBS"));
    ASSERT_EQ(l.size(), 30);
    EXPECT_EQ(l[0], "4");
    EXPECT_EQ(l[1], "8");
    EXPECT_EQ(l[2], "0.3");  // the load checks gave RLb the rest of RL
    EXPECT_EQ(l[3], "1.5");
    EXPECT_EQ(l[4], "6.6667");
    EXPECT_EQ(l[9], "24");
    EXPECT_EQ(l[10], "1");
    EXPECT_EQ(l[11], "1");
    EXPECT_TRUE(l[12].endsWith(" Amps"));
    EXPECT_EQ(l[16], "Eq=12 V");
    // Lines 24 to 28 repeat lines 15, 16, 17, 14 and 18.
    EXPECT_EQ(l[23], l[14]);
    EXPECT_EQ(l[24], l[15]);
    EXPECT_EQ(l[25], l[16]);
    EXPECT_EQ(l[26], l[13]);
    EXPECT_EQ(l[27], l[17]);
    EXPECT_TRUE(l[14].contains('\n'));  // a caption of several rows stays one line

    auto* g = abrirArchivo(r);
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->Text13->text(), f->Text13->text());
    EXPECT_TRUE(g->Text13->isVisible());
    EXPECT_TRUE(g->Shape1->isVisible());
    EXPECT_TRUE(g->Label14->isVisible());
    EXPECT_FALSE(g->Text11->isVisible());
    EXPECT_FALSE(g->Label13->isVisible());
    EXPECT_EQ(g->Label2->pos(), QPoint(plat::px(560), plat::px(4500)));
    EXPECT_EQ(prueba::guardarComo(g, dir.filePath("OTRA.CBS")).bytes, b);
}

TEST_F(Ventana10, ReportOfANewWindowHasNoPgLine) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image5);
        QWidget* editor = shell::ventanaPredeterminadaSiExiste(ingles ? "frmEdito3" : "frmEdito2");
        ASSERT_NE(editor, nullptr);
        auto* txt = editor->findChild<QPlainTextEdit*>("txtEdit");
        ASSERT_NE(txt, nullptr);
        const QString hoja = txt->toPlainText();
        EXPECT_FALSE(hoja.contains("Pg = "));
        EXPECT_TRUE(hoja.contains(QString::fromUtf8("Icmáx (A)=   QIc")));
    }
}
