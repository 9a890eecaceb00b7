// Field markers and the right button's help: which box the help explains,
// the resistor table for the resistor boxes, the English page, and the left
// click's markers.
#include "apoyo.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/form21.h"

using disenos::Disenador;
using prueba18::Ventana18;

namespace {

class Marcas18 : public Ventana18 {
protected:
    static ventanas::Form21* ayuda() { return plat::Predeterminada<ventanas::Form21>::siExiste(); }
    static QWidget* tabla() { return shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form14")); }
    void derecho(QWidget* w) {
        QTest::mouseClick(w, Qt::RightButton);
        QApplication::processEvents();
    }
    std::string clave() const { return ayuda() ? ayuda()->SSCommand1->text().toStdString() : std::string(); }
};

TEST_F(Marcas18, NewWindowRightClickOnRlFindsItAmongEmptyMarkers) {
    derecho(f->Text17);
    EXPECT_EQ(nombreFoco(), "Text12");
    EXPECT_TRUE(plat::Enabled(f->Text12));  // the RL step did not run
    ASSERT_NE(ayuda(), nullptr);
    EXPECT_TRUE(plat::Visible(ayuda()));
    EXPECT_EQ(clave(), " más sobre RL..");
    EXPECT_TRUE(ayuda()->Text22->text().startsWith(" En este cuadro UD, puede asignar un valor de resistor de Colector"));
    EXPECT_TRUE(ayuda()->Text22->text().endsWith("\n..emtonces?? "));
    EXPECT_FALSE(plat::Visible(ayuda()->Text23));
    ASSERT_NE(tabla(), nullptr);
    EXPECT_TRUE(plat::Visible(tabla()));
}

TEST_F(Marcas18, RightClickOnFoClearsTheOthersFirst) {
    Disenador::ponerTag(f->Text8, "1");
    Disenador::ponerTag(f->Text19, "1");
    derecho(f->Text12);
    EXPECT_EQ(clave(), " fo...");
    EXPECT_EQ(Disenador::Tag(f->Text8), "0");
    EXPECT_EQ(Disenador::Tag(f->Text19), "1");  // never cleared by LimpiarMarcas
    EXPECT_FALSE(tabla() && plat::Visible(tabla()));
    EXPECT_EQ(nombreFoco(), "Text12");
}

// Only six boxes clear the markers before marking themselves: the Beta box
// finds the gain box still marked, which comes first in the topic order.
TEST_F(Marcas18, RightClickOnBetaAfterALeftClickOnVgShowsVg) {
    for (QLineEdit* c : {f->Text11, f->Text2}) c->setEnabled(true);
    clic(f->Text11);
    EXPECT_EQ(Disenador::Tag(f->Text11), "1");
    derecho(f->Text2);
    EXPECT_EQ(nombreFoco(), "Text11");  // the right button does not enter the box
    EXPECT_EQ(clave(), " Vg");
    EXPECT_TRUE(ayuda()->Text22->text().contains("     Vg = RLac / r'e "));
}

TEST_F(Marcas18, ResistorBoxesShowTheHelpAndThenTheTable) {
    hastaGenerador();
    for (QLineEdit* c : {f->Text19, f->Text18}) {
        SCOPED_TRACE(c->objectName().toStdString());
        if (QWidget* t = tabla()) t->hide();
        derecho(c);
        EXPECT_TRUE(plat::Visible(ayuda()));
        ASSERT_NE(tabla(), nullptr);
        EXPECT_TRUE(plat::Visible(tabla()));
    }
}

TEST_F(Marcas18, LeftAndMiddleButtonsOnlyMoveTheMarkers) {
    QTest::mouseClick(f->Text5, Qt::MiddleButton);
    clic(f->Text5);
    EXPECT_EQ(ayuda(), nullptr);
    EXPECT_EQ(Disenador::Tag(f->Text5), "1");
    EXPECT_EQ(Disenador::Tag(f->Text12), "0");
    EXPECT_EQ(Disenador::Tag(f->Text18), "");  // outside the base set
}

TEST_F(Marcas18, EnglishShowsTheWindowsOwnPageAndChangesNothing) {
    derecho(f->Text12);
    ASSERT_EQ(clave(), " fo...");
    const QString pista = ayuda()->Text22->text();
    plat::IdiomaIngles = true;
    derecho(f->Text5);
    EXPECT_TRUE(plat::Visible(ayuda()->Text23));
    EXPECT_FALSE(plat::Visible(ayuda()->Text22));
    EXPECT_EQ(clave(), " fo...");
    EXPECT_EQ(ayuda()->Text22->text(), pista);
}

TEST_F(Marcas18, StepFocusMarksItsBoxAmongItsList) {
    hastaBeta();
    EXPECT_EQ(Disenador::Tag(f->Text2), "1");
    EXPECT_EQ(Disenador::Tag(f->Text10), "0");
    EXPECT_EQ(Disenador::Tag(f->Text16), "0");
    enter();  // the RL box: the list of sixteen
    EXPECT_EQ(Disenador::Tag(f->Text17), "1");
    EXPECT_EQ(Disenador::Tag(f->Text2), "0");
    EXPECT_EQ(Disenador::Tag(f->Text19), "0");
    EXPECT_EQ(Disenador::Tag(f->Text18), "0");
    // Every topic of the topic order has its key and its paragraphs.
    const struct {
        QLineEdit* caja;
        const char* clave;
        int parrafos;
    } temas[] = {{f->Text8, " QIc...", 1},   {f->Text14, "Ein", 4},    {f->Text9, " RLw..", 4},
                 {f->Text10, " S...", 3},    {f->Text11, " Vg", 6},    {f->Text17, " más sobre RL..", 11},
                 {f->Text12, " fo...", 6},   {f->Text13, " Eopp..", 10}, {f->Text2, "Beta...", 5},
                 {f->Text5, "Ec(max)", 4},   {f->Text6, "Ic(max)", 3}, {f->Text7, "Si/Ge", 1},
                 {f->Text18, "Rb2", 4},      {f->Text19, "Rb1", 2},    {f->Text15, "Rg..", 4}};
    for (const auto& t : temas) {
        SCOPED_TRACE(t.clave);
        for (QLineEdit* c : {f->Text2, f->Text5, f->Text6, f->Text7, f->Text8, f->Text9, f->Text10, f->Text11,
                             f->Text12, f->Text13, f->Text14, f->Text15, f->Text16, f->Text17, f->Text18, f->Text19})
            Disenador::ponerTag(c, "0");
        Disenador::ponerTag(t.caja, "1");
        f->AyudaCampo();
        EXPECT_EQ(clave(), t.clave);
        EXPECT_EQ(ayuda()->Text22->text().count(QChar(10)) + 1, t.parrafos);
    }
}

} // namespace
