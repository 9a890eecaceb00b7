// Every text the class B Darlington window shows fits its control, in both
// languages: through the supply notices and the analysis sheet, a design
// restart, and a reopened design.
#include "apoyo.h"
#include "platform/idioma.h"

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
