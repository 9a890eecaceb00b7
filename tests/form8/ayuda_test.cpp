// The simple voltage-feedback window's field markers and topic help, the
// clone, calculator and help-box icons and the two report icons.
#include "apoyo.h"
#include "designers/form8/informe.h"
#include "designers/form8/textos.h"
#include "editors/informes.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"
#include "support/temas.h"
#include "support/informe.h"
#include "support/ajuste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using disenos::Disenador;
using disenos::Form8;
using prueba8::Ventana8;

namespace {

using prueba::ayuda;
using prueba::FilaTema;
QString marca(QWidget* w) { return Disenador::Tag(w); }

class Ayuda8 : public Ventana8 {
protected:
    // Enter along the chain until the box holds the focus.
    void hasta(const char* caja) {
        for (int i = 0; i < 12 && nombreFoco() != caja; ++i) enter();
        ASSERT_EQ(nombreFoco(), caja);
    }
    void derecho(QLineEdit* c) { QTest::mouseClick(c, Qt::RightButton); }
};

TEST_F(Ayuda8, RightClickAddsAMarkAndTheFirstMarkedBoxInOrderWins) {
    hasta("Text13");
    derecho(f->Text9);
    EXPECT_EQ(marca(f->Text13), "1");
    EXPECT_EQ(marca(f->Text9), "1");
    EXPECT_EQ(ayuda()->SSCommand1->text(), " RLw..");
    EXPECT_TRUE(ayuda()->Text22->text().startsWith(
        "En este cuadro UD, puede asignar un valor de resistencia de carga (RLw)"));
    EXPECT_EQ(nombreFoco(), "Text13");
    // Again on Eopp: RLw keeps its mark and comes first.
    derecho(f->Text13);
    EXPECT_EQ(ayuda()->SSCommand1->text(), " RLw..");
    // The focus in RLw (its marker step clears Eopp), right click on Eopp.
    f->ev.SetFocusAhora(f->Text9);
    EXPECT_EQ(marca(f->Text13), "0");
    derecho(f->Text13);
    EXPECT_EQ(ayuda()->SSCommand1->text(), " RLw..");
}

TEST_F(Ayuda8, MarkerStepExceptions) {
    // A click marks the box alone among the fourteen; the Rb1 box's mark,
    // once set, is never cleared.
    QTest::mouseClick(f->Text19, Qt::LeftButton);
    EXPECT_EQ(marca(f->Text19), "1");
    QTest::mouseClick(f->Text16, Qt::LeftButton);
    EXPECT_EQ(marca(f->Text16), "1");
    EXPECT_EQ(marca(f->Text19), "1");
    for (QLineEdit* c : {f->Text12, f->Text17, f->Text5}) EXPECT_EQ(marca(c), "0") << c->objectName().toStdString();
    // The generator box's step leaves the supply box marked: its topic wins.
    f->Text17->setText("10.35");
    f->Text19->setText("100");
    f->Text15->show();
    QTest::mouseClick(f->Text15, Qt::LeftButton);
    EXPECT_EQ(marca(f->Text15), "1");
    EXPECT_EQ(marca(f->Text16), "1");
    derecho(f->Text15);
    EXPECT_EQ(ayuda()->SSCommand1->text(), "Es...");
}

class Temas : public Ayuda8, public ::testing::WithParamInterface<FilaTema> {};

// With every other marker cleared, a right click shows the box's own topic
// (and the resistor table for RL and Rb1).
TEST_P(Temas, RightClickShowsTheBoxTopic) {
    const FilaTema& t = GetParam();
    auto* c = f->findChild<QLineEdit*>(t.caja);
    ASSERT_NE(c, nullptr);
    c->show();
    c->setEnabled(true);
    for (QLineEdit* x : f->findChildren<QLineEdit*>()) Disenador::ponerTag(x, "0");
    plat::Predeterminada<ventanas::Form14>::descargar();
    derecho(c);
    EXPECT_EQ(marca(c), "1");
    prueba::comprobarTema(t);
}

INSTANTIATE_TEST_SUITE_P(
    Cajas, Temas,
    ::testing::Values(FilaTema{"Text8", " QIc...", 1, false}, FilaTema{"Text9", " RLw..", 4, false},
                      FilaTema{"Text10", " S ", 4, false}, FilaTema{"Text11", " Vg", 6, false},
                      FilaTema{"Text17", " más sobre RL", 11, true}, FilaTema{"Text12", " fo...", 6, false},
                      FilaTema{"Text13", " Eopp", 10, false}, FilaTema{"Text16", "Es...", 7, false},
                      FilaTema{"Text2", "Beta...", 4, false}, FilaTema{"Text5", "Ec(max)", 4, false},
                      FilaTema{"Text6", "Ic(max)", 3, false}, FilaTema{"Text7", "Si/Ge", 1, false},
                      FilaTema{"Text14", "Ein", 4, false}, FilaTema{"Text15", "Rg..", 4, false},
                      FilaTema{"Text19", "Rb1", 2, true}),
    prueba::nombreTema);

TEST_F(Ayuda8, EnglishShowsTheWindowsOwnPageAndLeftOrMiddleClicksNoHelp) {
    QTest::mouseClick(f->Text12, Qt::LeftButton);
    QTest::mouseClick(f->Text12, Qt::MiddleButton);
    EXPECT_EQ(plat::Predeterminada<ventanas::Form21>::siExiste(), nullptr);
    plat::IdiomaIngles = true;
    const QString clave = ayuda()->SSCommand1->text();
    derecho(f->Text17);
    EXPECT_FALSE(ayuda()->Text23->isHidden());
    EXPECT_TRUE(ayuda()->Text22->isHidden());
    EXPECT_EQ(ayuda()->SSCommand1->text(), clave);
    EXPECT_TRUE(plat::Predeterminada<ventanas::Form14>::obtener()->isVisible());
}

TEST_F(Ayuda8, CloneIconsAlternateAndOpenEmptyDesigners) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    const int antes = int(area->subWindowList().size());
    auto nueva = [area] { return qobject_cast<Form8*>(area->subWindowList().last()->widget()); };
    f->Text12->setText("55");
    QTest::mouseClick(f->Image3, Qt::LeftButton);
    ASSERT_EQ(int(area->subWindowList().size()), antes + 1);
    Form8* primera = nueva();
    ASSERT_NE(primera, nullptr);
    EXPECT_EQ(primera->windowTitle(), QString::fromUtf8("  Circuito Realimentado por Tensión Simple"));
    EXPECT_EQ(primera->Text12->text(), "20");
    EXPECT_TRUE(plat::Visible(primera->Image4));
    f->subventana()->raise();
    QTest::mouseClick(f->Image4, Qt::LeftButton);
    Form8* segunda = nueva();
    EXPECT_TRUE(plat::Visible(segunda->Image3));
    EXPECT_FALSE(plat::Visible(segunda->Image4));
    QTest::mouseClick(f->Image3, Qt::LeftButton);
    EXPECT_TRUE(plat::Visible(nueva()->Image4));
    EXPECT_EQ(int(area->subWindowList().size()), antes + 3);
    EXPECT_TRUE(plat::Visible(f->Image4));
    plat::IdiomaIngles = true;
    QTest::mouseClick(f->Image4, Qt::LeftButton);
    EXPECT_EQ(nueva()->windowTitle(), "  Feedback  Voltage Circuits Simple");
}

TEST_F(Ayuda8, HelpBoxesStandAtTheRightInTheLanguageOfTheClick) {
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    EXPECT_FALSE(f->Text22->isHidden());
    EXPECT_TRUE(f->Text23->isHidden());
    EXPECT_TRUE(f->Text22->toPlainText().startsWith(QString::fromUtf8("Circuito Realimentado por Tensión.")));
    EXPECT_TRUE(f->Text22->toPlainText().endsWith("Fin, (por fin...) de Ayuda y comentarios"));
    prueba::ayudaEnSuLugar(f->Text22, prueba::lugarALaDerecha(f, 100, 0, 3735, 6500));
    EXPECT_LE(f->Text22->geometry().right(), f->width());  // on the window
    plat::IdiomaIngles = true;
    QTest::mouseClick(f->Image34, Qt::LeftButton);
    EXPECT_TRUE(f->Text22->isHidden());
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    EXPECT_FALSE(f->Text23->isHidden());
    EXPECT_TRUE(f->Text23->toPlainText().startsWith("Feedback for Voltage Circuit"));
}

TEST_F(Ayuda8, ReportIconsFillTheirEditors) {
    // Into frmEdito2; in use, only shown.
    const QString hoja = prueba::informeSinPregunta(f->Image7, *guion);
    EXPECT_EQ(hoja.split('\n').size(), 72);  // 71 lines and the end after the last CR LF
    EXPECT_TRUE(hoja.contains("\t%/\\Qic = S/uso\n"));
    // The results sheet goes to the Spanish text editor every time.
    QTest::mouseClick(f->Image6, Qt::LeftButton);
    auto* t = qobject_cast<editores::EditorTexto*>(shell::ventanaPredeterminadaSiExiste("frmEdito1"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->txtEdit->toPlainText().split('\n').size(), 45);
    t->txtEdit->setPlainText("borrador");
    QTest::mouseClick(f->Image6, Qt::LeftButton);
    EXPECT_NE(t->txtEdit->toPlainText(), "borrador");
    // In English, into the English editor, whatever it holds.
    plat::IdiomaIngles = true;
    QTest::mouseClick(f->Image6, Qt::LeftButton);
    auto* en = qobject_cast<editores::EditorTexto*>(shell::ventanaPredeterminadaSiExiste("frmEdito3"));
    ASSERT_NE(en, nullptr);
    EXPECT_TRUE(en->txtEdit->toPlainText().startsWith("                Report Design"));
    EXPECT_TRUE(guion->mensajes.empty());
}

} // namespace
