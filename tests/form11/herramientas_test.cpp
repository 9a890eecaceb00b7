// The class B Darlington window's tools and life cycle: the report icon, the
// resistor table on the right button, the mouse-over texts, the step-8
// display on activation (also of a reopened design, whose values read 0),
// a reopened design's texts as saved, and closing, which unloads the
// analysis sheet and the results panel.
#include "apoyo.h"
#include "editors/informes.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "windows/form14.h"
#include "windows/form6.h"
#include "support/informe.h"

#include <QAction>
#include <QTemporaryDir>

using prueba11::Ventana11;

namespace {
std::string s(const QString& q) { return q.toStdString(); }
} // namespace

TEST_F(Ventana11, ReportIconWritesTheSheetOnceAndThenOnlyShowsTheEditor) {
    const QString hoja = prueba::informeSinPregunta(f->Image6, *guion);
    EXPECT_TRUE(hoja.contains(QString::fromUtf8("Elaboración de Informe : Clase B Darlington")));
    EXPECT_TRUE(hoja.contains(QString::fromUtf8("\tIcmáx (A)=   QIc")));
    EXPECT_FALSE(hoja.contains("Pg = "));
}

TEST_F(Ventana11, RightButtonOnTheResistorBoxesShowsTheResistorTable) {
    hastaPanelRed();
    volver();
    plat::Predeterminada<ventanas::Form14>::descargar();
    const QString antes = f->Text9->text();
    QTest::mouseClick(f->Text9, Qt::RightButton);
    auto* tabla = plat::Predeterminada<ventanas::Form14>::siExiste();
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_EQ(f->Text9->text(), antes);
    EXPECT_EQ(nombreFoco(), "Text9");
    plat::Predeterminada<ventanas::Form14>::descargar();
}

TEST_F(Ventana11, MouseOverBoxesIconsAndTheSchematic) {
    f->ev.on(f->Text2).MouseMove(0, 0, 5, 5);
    EXPECT_TRUE(f->Label7->isVisible());
    EXPECT_TRUE(f->Label7->text().startsWith("Esta carga representa la impedancia del parlante"));
    f->ev.on(f->Image1).MouseMove(0, 0, 5, 5);
    EXPECT_FALSE(f->Label7->isVisible());
    plat::IdiomaIngles = true;
    f->ev.on(f->SSCommand3).MouseMove(0, 0, 5, 5);
    EXPECT_EQ(s(f->Label29->text()), " Calculator");
    plat::IdiomaIngles = false;
}

TEST_F(Ventana11, ActivationShowsStepEightAgainWhileRb1aIsLocked) {
    hastaPanelRb1();
    volver();
    f->Label1->setText("otro");
    f->Label9->move(0, 0);
    f->ev.ejecutar([this] { f->Form_Activate(); });
    EXPECT_TRUE(f->Label1->text().startsWith("Paso 8 :"));
    EXPECT_TRUE(f->Label1->text().endsWith("Haga CLICK sobre Rb1b..."));
    EXPECT_EQ(f->Label9->pos(), QPoint(plat::px(3360), plat::px(4800)));
    EXPECT_TRUE(f->Image5->isVisible());
}

TEST_F(Ventana11, AReopenedDesignShowsItsSavedTextsAndStepEightFromZerosWhenActivated) {
    disenoCompleto();
    QTemporaryDir dir;
    auto* g = guardarYReabrir(dir.filePath("a.CBC"));
    ASSERT_EQ(g->ev.ActiveControl(), g->Text1);
    // The power box's entering step does not run for the design read: the
    // last step's text and Cin stay as saved, the substitute circuit's note
    // stays away.
    EXPECT_EQ(s(g->Label1->text()), s(f->Label1->text()));
    EXPECT_TRUE(g->Label1->text().startsWith(" La corriente pico que circula a máxima potencia es :2.0875  Amper"));
    EXPECT_EQ(s(g->Label9->text()), "Cin = 6 microF");
    EXPECT_FALSE(g->Label27->isVisible());
    // The student comes back to the window: the preset step shows again.
    g->ev.ejecutar([g] { g->Form_Activate(); });
    EXPECT_EQ(s(g->Label8->text()), "Rb1(total) =\n0 Kohms\nERb1 = 0 V");
    EXPECT_EQ(s(g->Label10->text()), "IRb2 =0 microA\n Rb2=0 Kohms");
    EXPECT_TRUE(g->Label1->text().startsWith("Paso 8 :"));
}

TEST_F(Ventana11, ClosingUnloadsTheAnalysisSheetAndTheResultsPanel) {
    hastaPanelRb1();
    plat::Predeterminada<ventanas::Form6>::obtener()->show();
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
    QApplication::processEvents();
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form6>::existe());
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form7>::existe());
}
