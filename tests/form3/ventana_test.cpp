// The simple differential-pair window driven as a student does: the worked
// design typed box by box in both walks, saved, compared line by line and
// reopened; the report sheets; icons, help boxes, clones and the pictures'
// menus.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/modulo.h"
#include "schematic/esquema.h"
#include "support/guardado.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using prueba3::Ventana3;

namespace {

using prueba::bytes;

} // namespace

// The worked design walked with every step checked for fit, then saved, compared entry by entry,
// reopened and saved again under another name; the two files must hold the same bytes.
TEST_F(Ventana3, WorkedDesignSavedComparedAndReopened) {
    comprobarCadaPaso = true;
    enterHasta("Text15");
    EXPECT_EQ(f->Text15->text(), "0.0552");
    enter();
    // The Enter on Text15 rewrites Text14 as 9.9625. Every later figure of this walk follows from
    // that value: the minimum supply is 18.9625 and EQ1 is 10.9625, not the 19 and 11 of the walk
    // with Eopp at ten.
    EXPECT_EQ(f->Text14->text(), "9.9625");
    enterHasta("Text8");
    EXPECT_EQ(f->Text8->text(), "20.25");
    enter();
    EXPECT_EQ(f->Text16->text(), "20.25");
    // One Enter in Text16 writes r'e, the Res label, Text9 and the Rlac label at once, and the
    // focus moves on to Text17.
    enter();
    EXPECT_EQ(f->Label22->text(), "r'e = 50 ohms");
    EXPECT_EQ(f->Label28->text(), "Res: 20.25  K\nERes: 19.65 V");
    EXPECT_EQ(f->Text9->text(), "0.5");
    EXPECT_EQ(f->Label29->text(), "Rlac = 8000 ohms");
    EXPECT_EQ(nombreFoco(), "Text17");
    EXPECT_EQ(f->Text17->text(), "16");
    enter();
    EXPECT_EQ(f->Label30->text(), "Rl= 16 K\n ERl = 8 Volts");
    EXPECT_EQ(f->Label31->text(), QString::fromUtf8("Es mínima = 18.9625 V"));
    EXPECT_EQ(f->Text18->text(), "18.9625");
    enter();
    // The last Enter, in the supply box, fills the collector, Rb2 and capacitor labels, switches
    // to the finished picture, shows the multimeter icon and sends the focus back to Text1 without
    // any message.
    EXPECT_EQ(f->Label32->text(), "EQ1=  10.9625   V ");
    EXPECT_EQ(f->Label33->text(), "Rb2=\n20.25 K");
    EXPECT_EQ(f->Label38->text(), "Cci = 7.9618 microF");
    EXPECT_EQ(f->Label39->text(), "Cco = 4.9761 microF");
    EXPECT_EQ(f->Text12->text(), "64");
    EXPECT_TRUE(f->image2->isVisible());
    EXPECT_FALSE(f->Image1->isVisible());
    EXPECT_TRUE(f->Image33->isVisible());
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(guion->mensajes.empty());
    // The computed supply box is greyed while the first box, which has the focus again, stays
    // white.
    EXPECT_EQ(f->Text18->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(f->Text1->palette().color(QPalette::Base), QColor(255, 255, 255));

    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("PAR.CDS"));
    // The CRLF pairs are counted rather than bare newlines, because several saved labels carry a
    // bare newline inside a single entry.
    EXPECT_EQ(b.count("\r\n"), 30);
    const QStringList esperado{"1", "30", "100", "0.6", "100", "90", "2.75", "20.25", "0.5", "16", "1", "64", "20",
                               "9.9625", "0.0552", "20.25", "16", "18.9625", "r'e = 50 ohms",
                               "Res: 20.25  K\nERes: 19.65 V", " RL=16  K\n ERl =8  Volts",
                               " RL=16  K\n ERl =8  Volts", QString::fromUtf8("tensión mínima:18.9625 V"),
                               "EQ1=  10.9625   V ", "Rb2=\n20.25 K", "EQ2=  10.9625   V ", "Cci = 7.9618 microF",
                               "Cco = 4.9761 microF", "Cci = 7.9618 microF", "", ""};
    EXPECT_EQ(l, esperado);

    // A reopened design is unmodified and takes its title from the file's base name.
    auto* g = abrirArchivo(r);
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->windowTitle(), "PAR");
    EXPECT_EQ(g->NombreArchivo(), r);
    EXPECT_TRUE(g->Text1->isEnabled());
    // The other boxes show the values read from the file but stay locked; only Text1 accepts input
    // until the student walks the design again.
    for (QLineEdit* c : {g->Text2, g->Text9, g->Text15, g->Text8, g->Text16, g->Text17, g->Text18}) {
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_TRUE(g->image2->isVisible());
    EXPECT_FALSE(g->Image1->isVisible());
    // Neither the generator icon nor the multimeter icon shows after opening a file.
    EXPECT_FALSE(g->Image30->isVisible());
    EXPECT_FALSE(g->Image33->isVisible());
    EXPECT_FALSE(g->Label42->isVisible());
    EXPECT_TRUE(g->Label33->isVisible());
    const QString r2 = dir.filePath("OTRO.CDS");
    g->setNombreArchivo(r2);
    ASSERT_TRUE(g->Guardar());
    // An identical second file shows that opening and saving lose nothing and reformat nothing.
    EXPECT_EQ(bytes(r2), b);
}

TEST_F(Ventana3, WorkedDesignWithEoppTypedBackToTen) {
    ejemplo(true);
    // Each figure here is 0.0375 above the 9.9625 walk (19 against 18.9625, 11 against 10.9625),
    // which is exactly 10 minus 9.9625, while Cci does not change.
    EXPECT_EQ(f->Label31->text(), QString::fromUtf8("tensión mínima:19 V"));
    EXPECT_EQ(f->Text18->text(), "19");
    EXPECT_EQ(f->Label32->text(), "EQ1=  11   V ");
    EXPECT_EQ(f->Label38->text(), "Cci = 7.9618 microF");
    EXPECT_TRUE(f->image2->isVisible());
}

// The design dialogs list this designer's own file type in each language.
TEST_F(Ventana3, FileTypeByLanguage) {
    // The filter takes the form description, bar, pattern; Spanish lists *.CDS and English lists
    // *.LTP.
    EXPECT_EQ(f->MiFiltro(), "Circuito Diferencial Simple (*.CDS)|*.CDS");
    plat::IdiomaIngles = true;
    EXPECT_EQ(f->MiFiltro(), "Long Tail Pair (*.LTP)|*.LTP");
}

TEST_F(Ventana3, AShortFileKeepsWhatWasRead) {
    QTemporaryDir dir;
    QFile corto(dir.filePath("corto.CDS"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 19; ++i) corto.write(QByteArray::number(i) + "\r\n");
    corto.write("Res leida\r\n");
    corto.close();
    auto* g = nuevaVentana();
    g->setModificado(true);
    guion->archivos = {corto.fileName()};
    avisos(1);
    g->CDL_AbrirDatos();
    EXPECT_EQ(g->Text14->text(), "14");
    EXPECT_EQ(g->Text18->text(), "18");
    EXPECT_EQ(g->Label22->text(), "19");
    EXPECT_EQ(g->Label28->text(), "Res leida");
    EXPECT_TRUE(g->Label28->isVisible());
    // The design picture stays up, and the window keeps its modified flag and its empty file name.
    EXPECT_TRUE(g->Image1->isVisible());
    EXPECT_FALSE(g->image2->isVisible());
    EXPECT_TRUE(g->modificado());
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
}

TEST_F(Ventana3, IconsHelpBoxesClonesAndTheRestingText) {
    // The resting text: padded to 102 characters, then the date and time.
    EXPECT_EQ(f->StatusBar1->text().left(102).trimmed(),
              QString::fromUtf8("Mueva el Mouse sobre las especificaciones y encontrara ayuda..."));
    // Any characters past the 102 padded ones are the date and time.
    EXPECT_GT(f->StatusBar1->text().size(), 102);
    // The help box of the language at the click stays when the language changes.
    plat::IdiomaIngles = true;
    // The box that opens follows the language at the moment of the click. Switching the language
    // afterwards does not swap it.
    f->Image35_Click();
    EXPECT_TRUE(f->Text19->isVisible());
    EXPECT_FALSE(f->Text20->isVisible());
    EXPECT_TRUE(f->Image34->isVisible());
    plat::IdiomaIngles = false;
    EXPECT_TRUE(f->Text19->isVisible());
    f->Image34_Click();
    EXPECT_TRUE(f->Image35->isVisible());
    // Two clones: the first swaps the pair in both windows, the second not.
    auto* m = shell::MDIForm1::instancia();
    f->Image32_Click();
    auto* c1 = qobject_cast<disenos::Form3*>(m->hijaActiva());
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c1, f);
    EXPECT_EQ(c1->windowTitle(), "  Diferencial Simple");
    EXPECT_TRUE(c1->Image31->isVisible());
    EXPECT_TRUE(f->Image31->isVisible());
    // The second clone is started from the original window and leaves both windows showing
    // Image32.
    f->Image31_Click();
    auto* c2 = qobject_cast<disenos::Form3*>(m->hijaActiva());
    ASSERT_NE(c2, nullptr);
    EXPECT_TRUE(c2->Image32->isVisible());
    EXPECT_TRUE(f->Image32->isVisible());
    // The report icon writes the sheet into the report editor.
    f->Image28_Click();
    // The report editor is looked up by name on the host, and its txtEdit must carry the sheet's
    // heading.
    auto* e = disenos::anfitrion().ventana(QStringLiteral("frmEdito2"));
    ASSERT_NE(e, nullptr);
    auto* t = e->findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->toPlainText().contains(QString::fromUtf8("Elaboración de Informe : Diferencial Simple")));
}
