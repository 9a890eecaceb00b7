// Every text the class B Darlington window shows fits its control, in both
// languages: through the supply notices and the analysis sheet, a design
// restart, and a reopened design.
#include "apoyo.h"
#include "platform/idioma.h"
#include "support/lectura.h"

#include <QStringList>
#include <QTemporaryDir>

using prueba11::Ventana11;

TEST_F(Ventana11, TextsFitThroughTheNoticesARestartAndAReopenedDesign) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        f = nuevaVentana();
        comprobarCadaPaso = true;
        comprobar("opening");
        enterEn("Text1");
        enterEn("Text2");
        teclear(QStringLiteral("10"));
        guion->respuestas = {plat::vbCancel, plat::vbCancel};
        enterEn("Text10");
        propuestasHastaRLa(QStringLiteral("1"));
        teclear(QStringLiteral("0"));
        avisos(1);
        enterEn("Text4");  // the restart
        ASSERT_EQ(nombreFoco(), "Text1");
        comprobar("restart");
        disenoCompleto();
        zYEinEnUnaLinea(f, "design finished");
        QTemporaryDir dir;
        auto* g = guardarYReabrir(dir.filePath("a.CBC"));
        prueba::comprobarAjuste(g, "reopened");
        zYEinEnUnaLinea(g, "reopened");
        // The power box of a reopened design tells about the substitute circuit.
        f = g;
        ASSERT_EQ(nombreFoco(), "Text1");
        comprobar("reopened, power box");
    }
    plat::IdiomaIngles = false;
}

TEST_F(Ventana11, TheHeadingsStandBesideTheirBoxesWhichTheLastBoxesCoverWhole) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        f = nuevaVentana();
        encabezadosYCajasEnSuLugar([this] { disenoCompleto(); });
    }
    plat::IdiomaIngles = false;
}

// A supply whose ERl has four decimals ("ERl =  15.2968 Volts"), the
// proposals of the Rb1 boxes taken as they come and RLa in full (fifteen
// digits): the long values stay clear of the output pairs' wires and of the
// tags beside them, at every step and in the design read back.
TEST_F(Ventana11, LongValuesStayClearOfTheDrawingToTheEndAndReadBack) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        f = nuevaVentana();
        comprobarCadaPaso = true;
        ochoWattsEnOchoOhm(QStringLiteral("35.3936"));
        propuestasHastaRLa(QStringLiteral("1"));
        EXPECT_TRUE(f->Label4->text().startsWith(QStringLiteral("ERl =  15.2968 Volts")))
            << f->Label4->text().toStdString();
        // RLa as the whole number a calculator gives.
        teclear(QStringLiteral("4.09893333333333"));
        enterEn("Text4");
        volver();
        teclear(QStringLiteral("1.2"));
        enterEn("Text9");
        enterEn("Text11");
        enterEn("Text12");
        ASSERT_TRUE(f->Text13->isVisible());
        QTemporaryDir dir;
        prueba::comprobarAjuste(guardarYReabrir(dir.filePath("b.CBC")), "reopened");
    }
    plat::IdiomaIngles = false;
}

// The instruction line a step widens for a value (step 3's formulas, the
// RLa proposal's value in full), and as wide in a design saved there and
// read back: the word wrap parts none of its values. (Only the instruction
// line is judged here: the rest of a design read back part-way is the
// read-back walks' business.)
TEST_F(Ventana11, ADesignSavedWhereTheInstructionLineHoldsAValueReadsBackWithItWhole) {
    auto partidos = [](const QWidget* w) {
        QStringList r;
        for (const prueba::Hallazgo& h : prueba::revisarLectura(w))
            if (h.regla == prueba::Regla::Partido && h.control == QLatin1String("Label1")) r << h.detalle;
        return r.join(QLatin1Char('\n')).toStdString();
    };
    QTemporaryDir dir;
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        f = nuevaVentana();
        enterEn("Text1");
        enterEn("Text2");
        ASSERT_EQ(partidos(f), "");
        const disenos::Form11* g = guardarYReabrir(dir.filePath(ingles ? "paso3en.CBC" : "paso3.CBC"));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Label1->text(), f->Label1->text());
        EXPECT_EQ(partidos(g), "");
        f = nuevaVentana();
        ochoWattsEnOchoOhm(QStringLiteral("35.3936"));
        propuestasHastaRLa(QStringLiteral("1"));
        ASSERT_TRUE(f->Label1->text().contains(QStringLiteral("4.09893333333333"))) << f->Label1->text().toStdString();
        g = guardarYReabrir(dir.filePath(ingles ? "rlaen.CBC" : "rla.CBC"));
        ASSERT_TRUE(g);
        EXPECT_EQ(partidos(g), "");
    }
    plat::IdiomaIngles = false;
}
