// The phase-splitter window driven as a student does: the worked design
// typed box by box, saved, compared line by line and reopened; the low
// collector-emitter voltage panel, the traffic light and the analysis
// sheet, the icons, the report and the design file's odd cases.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"
#include "windows/form6.h"
#include "support/guardado.h"
#include "support/ajuste.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using prueba9::Ventana9;

namespace {

using prueba::bytes;

} // namespace

TEST_F(Ventana9, WorkedDesignSavedComparedAndReopened) {
    ejemplo();
    EXPECT_EQ(f->Text14->text(), "1.7675");
    EXPECT_EQ(f->Text20->text(), "10.96875");
    EXPECT_EQ(f->Text16->text(), "19.95");
    EXPECT_EQ(f->Text17->text(), "47.0509");
    EXPECT_EQ(f->Label26->text(), "4.3103 mF");
    EXPECT_EQ(f->Label27->text(), "7.9618 mF");
    EXPECT_EQ(f->Text18->text(), "1.2407 mA");
    EXPECT_EQ(nombreFoco(), "Text17");
    EXPECT_TRUE(f->Picture2->isVisible());
    EXPECT_FALSE(f->Picture1->isVisible());
    ASSERT_EQ(guion->mensajes.size(), 2u);  // the supply question, the current check

    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("PARAFASE.CIF"));
    EXPECT_EQ(b.count("\r\n"), 31);
    ASSERT_EQ(l.size(), 32);
    const QStringList esperado{
        " s/uso", "100", " s/uso", "10", "30", "100", "0.6", "1", "10", "8.00497552363374", "1", "20", "4.98435",
        "1.7675", "2.4922", "19.95", "47.0509", "1.2407 mA", "10.96875", "RL=2.4922 Kohm", "Rb2 = 19.95 K",
        "ERl = 2.4922 Volts", "Eq =5.9844 Volts", "Rb1 = 47.0509 Kohm", "Zin=18 K", "4.3103 mF", "7.9618 mF",
        "7.9618 mF", "10\nK", "  A", "", ""};
    EXPECT_EQ(l, esperado);

    auto* g = abrirArchivo(r);
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->windowTitle(), "PARAFASE");
    for (QLineEdit* c : {g->Text15, g->Text16, g->Text17, g->Text18, g->Text20}) {
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    // RL and the accepted Rb2 where the steps put them.
    EXPECT_EQ(g->Label19->pos(), f->Label19->pos());
    EXPECT_EQ(g->Label19->y(), plat::px(900));
    EXPECT_EQ(g->Label21->pos(), f->Label21->pos());
    EXPECT_EQ(g->Label21->y(), plat::px(4560));
    EXPECT_EQ(g->Label31->text(), "10\nK");
    EXPECT_FALSE(g->Picture2->isVisible());
    const QString r2 = dir.filePath("OTRA.CIF");
    g->setNombreArchivo(r2);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(r2), b);
}

TEST_F(Ventana9, FileOpenOfTheShellReadsADesignIntoANewWindow) {
    ejemplo();
    QTemporaryDir dir;
    const QString r = dir.filePath("DISENO.CIF");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    auto* m = shell::MDIForm1::instancia();
    guion->archivos = {r};
    m->pulsar(QStringLiteral("cincoB"));
    auto* g = qobject_cast<disenos::Form9*>(m->hijaActiva());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g, f);
    EXPECT_EQ(g->windowTitle(), "DISENO");
    EXPECT_EQ(g->Text18->text(), "1.2407 mA");
    EXPECT_EQ(g->NombreArchivo(), r);
}

TEST_F(Ventana9, NewWindowSavedAtOnceAndAShortFile) {
    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("nuevo.CIF"));
    ASSERT_EQ(l.size(), 32);
    EXPECT_EQ(l[0], " s/uso");
    EXPECT_EQ(l[2], " s/uso");
    EXPECT_EQ(l.mid(3, 11), QStringList({"10", "30", "100", ".6", "1", "10", "10", "1", "20", "5", ".3535"}));
    EXPECT_EQ(l[17], "Text18");
    EXPECT_EQ(l[25], "C1");
    EXPECT_EQ(l[29], "  A");

    // A file that ends after its 20th line: the boxes and Label19, nothing
    // else; a message says so and the design counts as never saved, so that
    // a save cannot overwrite the file with half a design.
    QFile corto(dir.filePath("corto.CIF"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 19; ++i) corto.write(QByteArray::number(i) + "\r\n");
    corto.write("Label19 leido\r\n");
    corto.close();
    auto* g = nuevaVentana();
    g->setModificado(true);
    guion->mensajes.clear();
    guion->archivos = {corto.fileName()};
    g->CDL_AbrirDatos();
    EXPECT_EQ(g->Text14->text(), "14");
    EXPECT_EQ(g->Text20->text(), "19");
    EXPECT_EQ(g->Label19->text(), "Label19 leido");
    EXPECT_EQ(g->Label26->text(), "C1");
    EXPECT_TRUE(g->modificado());
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
}

TEST_F(Ventana9, LowVcePanelLeadsToRb2OrBackToEopp) {
    hastaFuente();
    guion->respuestas = {plat::vbNo};
    enter();
    ASSERT_EQ(nombreFoco(), "Text15");
    f->Text13->setText(QStringLiteral("1.9"));
    enter();
    ASSERT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(f->Frame1->title(), QString::fromUtf8("Tensión COLECTOR - EMISOR es menor a 3 Volts..."));
    EXPECT_EQ(f->Command1->text(), "Continuar");
    clic(f->Command1);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_TRUE(f->Label21->text().endsWith("Coloque un valor comercial."));

    // Again, and "Cambiar Eopp": back to the Eopp box.
    f->Text15->setEnabled(true);
    ir(f->Text15);
    enter();
    ir(f->Text15);
    f->Text13->setText(QStringLiteral("1.9"));
    ir(f->Text4);  // leaving RL shows the panel
    ASSERT_TRUE(f->Frame1->isVisible());
    clic(f->Command2);
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(nombreFoco(), "Text13");
}

// The panel's Continuar with a value it cannot work out shows its message;
// the window closed by the window manager under it, the step ends there:
// nothing more shows, and the window goes with its frame.
TEST_F(Ventana9, ContinueUnderWhoseMessageTheWindowIsClosedEndsQuietly) {
    hastaFuente();
    guion->respuestas = {plat::vbNo};
    enter();
    f->Text13->setText(QStringLiteral("1.9"));
    enter();
    ASSERT_TRUE(f->Frame1->isVisible());
    f->Text10->setText(QStringLiteral("1E300"));
    guion->mensajes.clear();
    guion->respuestas = {plat::vbOK};
    QPointer<disenos::Form9> ventana = f;
    QPointer<QWidget> marco = f->subventana();
    {
        const prueba::CierreBajoDialogo cierre(*guion, f);
        clic(f->Command1);
        EXPECT_TRUE(cierre.cerrada());
        EXPECT_EQ(int(guion->mensajes.size()), 1 + cierre.preguntas());
    }
    QApplication::processEvents();
    EXPECT_TRUE(ventana.isNull());
    EXPECT_TRUE(marco.isNull());
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(" | ").toStdString();
}

TEST_F(Ventana9, TrafficLightOpensAndClosesTheAnalysisSheet) {
    ejemplo();
    clic(f->Picture2);
    auto* h = plat::Predeterminada<ventanas::Form6>::siExiste();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    EXPECT_TRUE(h->Label1->text().contains("310 microW")) << h->Label1->text().toStdString();  // Eopp 4.98435
    clic(f->Picture1);
    EXPECT_EQ(plat::Predeterminada<ventanas::Form6>::siExiste(), nullptr);
    EXPECT_TRUE(f->Picture2->isVisible());

    // An empty Rb2 box: nothing happens at all.
    const QString rb2 = f->Text16->text();
    f->Text16->setText(QString());
    clic(f->Picture2);
    EXPECT_EQ(plat::Predeterminada<ventanas::Form6>::siExiste(), nullptr);
    EXPECT_TRUE(f->Picture2->isVisible());

    // Closing the window (No to the save question) unloads the sheet.
    f->Text16->setText(rb2);
    clic(f->Picture2);
    ASSERT_NE(plat::Predeterminada<ventanas::Form6>::siExiste(), nullptr);
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->Form_Unload());
    EXPECT_EQ(plat::Predeterminada<ventanas::Form6>::siExiste(), nullptr);
}

TEST_F(Ventana9, IconsHelpAndTheBackground) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image35);
        EXPECT_EQ(f->Text22->isVisible(), !ingles);
        EXPECT_EQ(f->Text23->isVisible(), ingles);
        prueba::ayudaDeSuTamano(f->Text23, plat::rectTw(10, 0, 3735, 6500));
        EXPECT_TRUE(f->Image34->isVisible());
        clic(f->Image34);
        EXPECT_FALSE(f->Text22->isVisible());
        EXPECT_FALSE(f->Text23->isVisible());
        EXPECT_TRUE(f->Image35->isVisible());
    }
    plat::IdiomaIngles = false;
    // Mouse over an icon names it; over a clone icon the date follows the hint.
    f->ev.on(f->Image10).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->Label29->isVisible());
    EXPECT_EQ(f->Label29->text(), "Calculadora Velmora\nClick");
    EXPECT_EQ(f->SSPanel2->text(), "Calculadora\nPuede obtener ganancias en db");
    f->ev.on(f->Image8).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Si desea ver en ' Cascada '"));
    EXPECT_GT(f->SSPanel2->text().size(), 100);
    // A background click hides a report editor that exists and creates none.
    f->Form_Click();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("frmEdito3"), nullptr);
    // The English report editor, hidden by the click also while Spanish is in use.
    plat::IdiomaIngles = true;
    clic(f->Image7);
    plat::IdiomaIngles = false;
    QWidget* editor = shell::ventanaPredeterminadaSiExiste("frmEdito3");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    f->Form_Click();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(Ventana9, ReportOfANewWindow) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image7);
        QWidget* editor = shell::ventanaPredeterminadaSiExiste(ingles ? "frmEdito3" : "frmEdito2");
        ASSERT_NE(editor, nullptr);
        auto* txt = editor->findChild<QPlainTextEdit*>("txtEdit");
        ASSERT_NE(txt, nullptr);
        const QStringList l = txt->toPlainText().split(QRegularExpression("\r?\n"));
        EXPECT_GE(l.size(), 56);
        EXPECT_TRUE(l.contains("\tRg (Kohm) = 10"));
        EXPECT_TRUE(l.contains(ingles ? "\tQic (instrument) = Text18" : "\tQic (instrumento) = Text18"));
    }
}

TEST_F(Ventana9, RightButtonOnTheLateBoxesOpensTheResistorTable) {
    ejemplo();
    auto abierta = [] {
        QWidget* w = shell::ventanaPredeterminadaSiExiste("Form14");
        return w && w->isVisible();
    };
    ASSERT_FALSE(abierta());
    QTest::mouseClick(f->Text17, Qt::LeftButton);
    EXPECT_FALSE(abierta());
    QTest::mousePress(f->Text17, Qt::RightButton);
    EXPECT_TRUE(abierta());
}

TEST_F(Ventana9, CloneIconsOpenANewDesign) {
    ejemplo();
    auto* m = shell::MDIForm1::instancia();
    clic(f->Image8);
    EXPECT_FALSE(f->Image8->isVisible());
    EXPECT_TRUE(f->Image9->isVisible());
    auto* g = qobject_cast<disenos::Form9*>(m->hijaActiva());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g, f);
    EXPECT_EQ(g->windowTitle(), "  Parafase");
    EXPECT_TRUE(g->Image9->isVisible());
    EXPECT_FALSE(g->Image8->isVisible());
    // Nothing of the design is copied.
    EXPECT_EQ(g->Text13->text(), "5");
    EXPECT_FALSE(g->Text17->isVisible());
}
