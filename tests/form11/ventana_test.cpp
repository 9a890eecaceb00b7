// The class B Darlington designer through the real window: its opening
// state by every road, the worked values typed box by box through both
// panels in both languages, the supply notices and the analysis sheet, the
// panel's back button bound to its window, the icons.
#include "apoyo.h"
#include "designers/form11/textos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "windows/form6.h"
#include "windows/transistores.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// This file's own names, kept from its folder's other files compiled with it.
namespace ventana_test {

using prueba11::Ventana11;

namespace {

// Turns a QString into a std::string so that EXPECT_EQ against plain literals compares text and
// prints it readably on failure.
std::string s(const QString& q) { return q.toStdString(); }

} // namespace

TEST_F(Ventana11, OpensWithThePowerAndLoadBoxesAndTheFirstStepByEveryRoad) {
    // One set of opening checks for both roads: the default power "10", the two headings each
    // padded by 33 spaces, and Image7 shown while Image5 and Image34 stay hidden.
    auto apertura = [](disenos::Form11* g) {
        comprobarApertura(g);
        EXPECT_EQ(s(g->Text1->text()), "10");
        EXPECT_EQ(g->Label28->text(), QString(33, ' ') + "Potencia   (W)\n" + QString(33, ' ') + "Impedancia  (ohm)");
        EXPECT_TRUE(g->Image7->isVisible());
        EXPECT_FALSE(g->Image5->isVisible());
        EXPECT_FALSE(g->Image34->isVisible());
    };
    apertura(f);
    // The two roads give different titles, so each title is checked outside the shared lambda.
    EXPECT_EQ(s(f->windowTitle()), "Clase B Complementaria");
    // From File, New (the shell's circuit table).
    auto* g = qobject_cast<disenos::Form11*>(disenos::Disenador::abrirDisenador(
        QStringLiteral("Form11"), form11::rotulos::TituloVentana.espanol(), form11::rotulos::TituloVentana.ingles()));
    // qobject_cast yields null if the designer opened under "Form11" is not a Form11, and the
    // ASSERT then stops before it is used.
    ASSERT_NE(g, nullptr);
    // Lets the new window's queued events run before its state is read.
    QApplication::processEvents();
    apertura(g);
    EXPECT_EQ(s(g->windowTitle()), "  Amplificador de Potencia Clase B Mejorado");
}

TEST_F(Ventana11, WorkedDesignTypedThroughTheWindowAndBothPanelsInBothLanguages) {
    // The Spanish pass uses the fixture's window; the English pass needs a fresh one because the
    // first design has already reached its end.
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        if (ingles) f = nuevaVentana();
        comprobarCadaPaso = true;
        hastaPanelRb1();
        // Eq is half of the 36 V supply that hastaPanelRb1 typed.
        EXPECT_EQ(s(f->Label3->text()), "Eq=18 V");
        EXPECT_EQ(s(f->Label4->text()), "ERl =  15.6 Volts\nRL(total) : 5.2 K");
        EXPECT_TRUE(f->Image4->isVisible());
        // The Rb1 sheet is matched by substrings so its wording may differ by language; 328.8462
        // minus 30 gives the 298.8462 microA listed after it.
        const QString hoja = panel()->Label3->text();
        for (const char* v : {"52  Kohms  ( S=10)", "17.1 Volts", "328.8462 microA", "30 microA", "298.8462 microA",
                              "3.0116 Kohms"})
            EXPECT_TRUE(hoja.contains(v)) << v;
        // Opened from this window, the panel offers only its back button.
        EXPECT_FALSE(panel()->Picture1->isVisible());
        EXPECT_FALSE(panel()->Command4->isVisible());
        EXPECT_TRUE(panel()->SSCommand2->isVisible());
        volver();
        EXPECT_FALSE(panel()->isVisible());
        // Back from the panel, the Rb1 box is locked and the preset box of step 8 appears.
        EXPECT_FALSE(f->Text6->isEnabled());
        EXPECT_TRUE(f->Text7->isVisible());
        EXPECT_TRUE(f->Label1->text().startsWith(ingles ? "Step 8 :" : "Paso 8 :"));
        EXPECT_EQ(s(f->Label8->text()), "Rb1(total) =\n52 Kohms\nERb1 = 17.1 V");
        // Clicking the preset box shows its proposal, 46.8, which the student replaces with 47.
        clic(f->Text7);
        EXPECT_EQ(s(f->Text7->text()), "46.8");
        teclear(QStringLiteral("47"));
        enterEn("Text7");
        EXPECT_EQ(s(f->Text6->text()), "46.8");
        enterEn("Text6");
        EXPECT_EQ(s(f->Text8->text()), "3.0116");
        EXPECT_EQ(s(f->Label26->text()), "Cba= 0.1701 mF");
        teclear(QStringLiteral("3"));
        enterEn("Text8");
        // The RLb and RLa boxes come up empty, unlike the Rb1a and Rb2 boxes, which carry
        // proposals.
        EXPECT_EQ(s(f->Text3->text()), "");
        teclear(QStringLiteral("1.2"));
        enterEn("Text3");
        EXPECT_EQ(s(f->Text4->text()), "");
        teclear(QStringLiteral("3.9"));
        enterEn("Text4");
        EXPECT_EQ(s(f->Text5->text()), "3.5294");
        const QString red = panel()->Label3->text();
        // Only the gain's word changes with the language; 2577 Ohms is twice the 1288.7119 Ohms,
        // rounded down.
        for (const char* v : {"1288.7119 Ohms", "1288 ohms", "2577 Ohms", ingles ? "16  gain" : "16  veces", "1.3785 Volts"})
            EXPECT_TRUE(red.contains(v)) << v;
        volver();
        ASSERT_EQ(nombreFoco(), "Text9");
        // The Rs proposal is the network's 1288.7119 Ohms written in K with four decimals.
        EXPECT_EQ(s(f->Text9->text()), "1.2887");
        EXPECT_EQ(s(f->Label10->text()), "Coo=995 microF\n (fo = 200 c/s)");
        EXPECT_EQ(s(f->Label9->text()), "Cin = 6 microF");
        EXPECT_EQ(s(f->Label12->text()), "Cbp1 = 2.0415 microF");
        // Before Rs is typed Z is 2.5774 K; with Rs 1.2 it becomes 1.2 + 1.2887 = 2.4887 K, and
        // Ein joins it on a second row.
        EXPECT_EQ(s(f->Label2->text()), "Z = 2.5774 K");
        teclear(QStringLiteral("1.2"));
        enterEn("Text9");
        EXPECT_EQ(s(f->Label2->text()), "Z = 2.4887 K\nEin = 0.9746  Volts (r.ms.)");
        // Focus moves on to the Ic(max) box with its proposal 1, then to Vce(sat).
        ASSERT_EQ(nombreFoco(), "Text11");
        EXPECT_EQ(s(f->Text11->text()), "1");
        enterEn("Text11");
        EXPECT_EQ(s(f->Text12->text()), "1");
        enterEn("Text12");
        EXPECT_EQ(s(f->Text13->text()), "2.0875 Amps");
        EXPECT_TRUE(f->Shape1->isVisible());
    }
    // Resets the process-wide language so later tests begin in Spanish.
    plat::IdiomaIngles = false;
}

TEST_F(Ventana11, FourWattsIntoEightOhmAndTheSupplyNotices) {
    // Entering the untouched power box keeps the default 10; a fresh window follows because this
    // one has moved on a step.
    enterEn("Text1");
    EXPECT_EQ(s(f->Text1->text()), "10");
    f = nuevaVentana();
    teclear(QStringLiteral("4"));
    enterEn("Text1");
    enterEn("Text2");
    // 4 W into 8 ohm proposes a 23.12 V supply, shown both in Label2 and in the supply box.
    EXPECT_TRUE(f->Label2->text().contains("23.12"));
    EXPECT_EQ(s(f->Text10->text()), "23.12");
    ventanas::Form6* h = plat::Predeterminada<ventanas::Form6>::obtener();
    // Hidden first, so the sheet being visible afterwards shows that entering the supply brought
    // it up.
    h->hide();
    teclear(QStringLiteral("10"));
    // A 10 V supply raises two notices; both are answered Cancel, and the design still moves on to
    // the Ibias box.
    guion->respuestas = {plat::vbCancel, plat::vbCancel};
    guion->mensajes.clear();
    enterEn("Text10");
    EXPECT_EQ(guion->mensajes.size(), 2u);
    ASSERT_EQ(nombreFoco(), "Text5");
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(s(h->windowTitle()), "Análisis de tensiones en Driver ");
    EXPECT_TRUE(h->Image3->isVisible());
    EXPECT_FALSE(h->Image4->isVisible());
    EXPECT_TRUE(h->Label1->text().contains("mínima  Erl de 8 ,"));
}

TEST_F(Ventana11, TheBackButtonMovesOnlyTheWindowThatOpenedThePanel) {
    hastaPanelRb1();
    const QString label1 = f->Label1->text();
    // A second window is opened while the panel is up; the back button must act on the window that
    // opened the panel, not on the newest one.
    auto* otra = nuevaVentana();
    ASSERT_NE(otra, f);
    clic(panel()->SSCommand2);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(f->Text6->isEnabled());
    EXPECT_EQ(f->Label1->text(), label1);
    // The other window stays in its opening state: its power box enabled and its preset box
    // hidden.
    EXPECT_TRUE(otra->Text1->isEnabled());
    EXPECT_FALSE(otra->Text7->isVisible());
}

TEST_F(Ventana11, IconsInstructionsHelpAndClones) {
    clic(f->image2);
    // siExiste gives null when the instructions window was never made, so clicking the icon must
    // have created it.
    auto* i = plat::Predeterminada<ventanas::Form5>::siExiste();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->isVisible());
    EXPECT_TRUE(i->Label3->isVisible());
    // Unloaded so the help and clone checks start without it.
    plat::Predeterminada<ventanas::Form5>::descargar();
    ayudaDelIdioma();
    clonesAlternan(&disenos::Form11::Image7, &disenos::Form11::Image5, [](disenos::Form11* v) {
        // A clone opens on its first step too.
        EXPECT_EQ(v->ev.ActiveControl(), v->Text1);
        EXPECT_EQ(s(v->windowTitle()), "  Amplificador de Potencia Clase B Mejorado");
    });
    // Leaving the power box locks the instructions icon until the Rs step.
    enterEn("Text1");
    EXPECT_FALSE(f->image2->isEnabled());
}

TEST_F(Ventana11, WorkedValuesOfTheFirstStepsTypedThroughTheWindow) {
    // 4 W into 8 ohm on the proposed supply, Ibias 3: the Rb1 panel.
    teclear(QStringLiteral("4"));
    enterEn("Text1");
    enterEn("Text2");
    EXPECT_EQ(s(f->Text10->text()), "23.12");
    guion->mensajes.clear();
    enterEn("Text10");
    // An accepted proposal raises no notice; Eq is again half the supply, 23.12 / 2 = 11.56.
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(s(f->Label3->text()), "Eq=11.56 V");
    EXPECT_EQ(s(f->Label4->text()), "ERl =  9.16 Volts");
    enterEn("Text5");
    // Entering Ibias adds the total RL on a second row of the same label.
    EXPECT_EQ(s(f->Label4->text()), "ERl =  9.16 Volts\nRL(total) : 3.0533 K");
    EXPECT_EQ(s(f->Label13->text()), "Res = 100 Ohms");
    EXPECT_EQ(s(f->Label14->text()), "Rd = 100 Ohms");
    clic(f->Text6);
    ASSERT_TRUE(panel() && panel()->isVisible());
    // As before, 349.1266 minus the 30 microA gives 319.1266 microA.
    for (const char* v : {"30.5333  Kohms", "10.66 Volts", "349.1266 microA", "30 microA", "319.1266 microA",
                          "2.8202 Kohms"})
        EXPECT_TRUE(panel()->Label3->text().contains(v)) << v;
    volver();

    // 1 W into 4 ohm: the proposal 9.467 warns.
    f = nuevaVentana();
    teclear(QStringLiteral("1"));
    enterEn("Text1");
    teclear(QStringLiteral("4"));
    enterEn("Text2");
    EXPECT_EQ(s(f->Text10->text()), "9.467");
    guion->mensajes.clear();
    guion->respuestas = {plat::vbOK};
    enterEn("Text10");
    // A 9.467 V supply raises one design notice; after OK, focus stays in the supply box for
    // another value.
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(s(guion->mensajes[0].titulo), "Criterio de diseño");
    EXPECT_EQ(nombreFoco(), "Text10");

    // Supply 60 and Ibias 7: Res and Rd 42; Ibias 3: RL 9.2, the preset 82.8 and Cba.
    f = nuevaVentana();
    teclear(QStringLiteral("4"));
    enterEn("Text1");
    enterEn("Text2");
    teclear(QStringLiteral("60"));
    guion->respuestas = {plat::vbOK};
    enterEn("Text10");
    teclear(QStringLiteral("7"));
    enterEn("Text5");
    // Ibias 7 on a 60 V supply gives Res 42 Ohms; the student then returns to Ibias and enters 3.
    EXPECT_EQ(s(f->Label13->text()), "Res = 42 Ohms");
    ir(f->Text5);
    teclear(QStringLiteral("3"));
    enterEn("Text5");
    clic(f->Text6);
    volver();
    ir(f->Text7);
    // Before a click the preset box shows 82; clicking it shows the full proposal, 82.8.
    EXPECT_EQ(s(f->Text7->text()), "82");
    clic(f->Text7);
    EXPECT_EQ(s(f->Text7->text()), "82.8");
    enterEn("Text7");
    EXPECT_EQ(s(f->Text6->text()), "82.8");
    enterEn("Text6");
    EXPECT_EQ(s(f->Label26->text()), "Cba= 0.0962 mF");
    EXPECT_TRUE(f->Label26->isVisible());
}

// Back from the Rb1 panel the preset box, whose step is running, holds the
// focus, for the window and for the toolkit; maximising and restoring the
// window keep it there and run no step, and the preset's step goes on.
TEST_F(Ventana11, BackFromTheRb1PanelThePresetBoxHoldsTheFocusThroughWindowStateChanges) {
    hastaPanelRb1();
    volver();
    // The shell is shown and waited for so the toolkit gives real focus, which focusWidget needs.
    prueba::mostrarYEsperar(shell::MDIForm1::instancia());
    QApplication::processEvents();
    ASSERT_EQ(nombreFoco(), "Text7");
    EXPECT_EQ(QApplication::focusWidget(), f->Text7);
    const QString label1 = f->Label1->text(), text7 = f->Text7->text(), text3 = f->Text3->text();
    QMdiSubWindow* sw = f->subventana();
    // Maximise and restore twice each; after every change the focus, the step text and the boxes'
    // contents must stay as they were.
    for (void (QWidget::*hacer)() : {&QWidget::showMaximized, &QWidget::showNormal, &QWidget::showMaximized,
                                     &QWidget::showNormal}) {
        (sw->*hacer)();
        QApplication::processEvents();
        EXPECT_EQ(nombreFoco(), "Text7");
        EXPECT_EQ(QApplication::focusWidget(), f->Text7);
        EXPECT_EQ(f->Label1->text(), label1);
        EXPECT_EQ(f->Text7->text(), text7);
        EXPECT_EQ(f->Text3->text(), text3);
    }
    // The preset's step carries on as before: its proposal, then 47, then the Rb1a box.
    clic(f->Text7);
    EXPECT_EQ(s(f->Text7->text()), "46.8");
    teclear(QStringLiteral("47"));
    enterEn("Text7");
    EXPECT_EQ(nombreFoco(), "Text6");
}

} // namespace ventana_test
