// The worked design of the stabilised voltage-feedback designer typed
// through the real window from the texts it opens with: the signal step,
// the load line, the RL band, the supply question, the supply, the bias
// network, the current obtained, the analysis sheet and the input networks.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

#include <QPointer>

using prueba18::Ventana18;
using C = form18::Control;

namespace {

// Adds nothing to Ventana18, so each test here starts from the window as it opens, with the focus
// in Text12 as the first test checks.
class Ejemplo18 : public Ventana18 {};

// Pins the opening state that the other tests rely on: Text8 is disabled while Text17 is enabled,
// and the late boxes Text18 and Text15 stay hidden until the design reaches them.
TEST_F(Ejemplo18, WindowOpensAtTheFrequencyBoxWithItsHint) {
    EXPECT_EQ(nombreFoco(), "Text12");
    EXPECT_TRUE(f->Label33->text().startsWith(" Como los valores de impedancia de entrada (Zin)"));
    EXPECT_EQ(f->Text16->text(), "       Es");
    EXPECT_FALSE(plat::Enabled(f->Text8));
    EXPECT_TRUE(plat::Enabled(f->Text17));
    EXPECT_FALSE(plat::Visible(f->Text18));
    EXPECT_FALSE(plat::Visible(f->Text15));
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Circuito Realimentado por Tensión Estable"));
}

TEST_F(Ejemplo18, SignalStepProposesEinAndZeroComputesItInFull) {
    // The Enter order is Text12, Text5, Text6, Text7, Text8, Text9, Text13, Text11, so eight
    // Enters land in Text14, the Ein box.
    for (int i = 0; i < 8; ++i) enter();
    ASSERT_EQ(nombreFoco(), "Text14");
    EXPECT_EQ(f->Text14->text(), "0.0088");
    // The window proposes 0.0088. Typing 0 asks it to compute the value instead, and it keeps
    // every digit (0.0088375) rather than the rounded proposal.
    poner("0");
    EXPECT_EQ(f->Text14->text(), "0.0088375");
    // The Eopp box, which opens with 2.5, now shows 2.4922 after Ein is computed.
    EXPECT_EQ(f->Text13->text(), "2.4922");
    EXPECT_EQ(nombreFoco(), "Text10");
}

TEST_F(Ejemplo18, LoadLineFromTheOpeningValues) {
    hastaBeta();
    EXPECT_EQ(f->Label32->text(), "r'e = 25 Ohms");
    EXPECT_EQ(f->statu18->text(), " (Rlac)=           2500  ohm");
    EXPECT_TRUE(plat::Visible(f->statu18));
    EXPECT_EQ(f->Text17->text(), "6.66666666666667");
    EXPECT_EQ(f->Label10->text(), "RL (Kohm)");
    EXPECT_EQ(f->Label22->text(), "ERl = 6.66666666666667 Volt");
    EXPECT_EQ(f->Label23->text(), "Eq =1.65 Volts");
    EXPECT_EQ(f->Text16->text(), "8.3167");
    EXPECT_TRUE(f->Label33->text().contains("BC548"));
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Ejemplo18, LoadOfOneKohmGivesANegativeRlAndSendsTheStudentToQIc) {
    // Five Enters from Text12 reach Text9, the load box.
    for (int i = 0; i < 5; ++i) enter();
    ASSERT_EQ(nombreFoco(), "Text9");
    // A 1 K load instead of the opening 4 K drives the calculated RL below zero.
    poner("1");
    // Typing into Text9 moves the focus to Text13, so three more Enters go through Text13, Text11
    // and Text14 and leave the focus in Text10.
    for (int i = 0; i < 3; ++i) enter();
    avisos(1);
    enter();  // into the Beta box: the load line
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Soluciones: De ser posible elevar valor de  QIc.");
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Tensión de ERl mínima debe ser la mitad de Eopp..."));
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbCritical);
    // The critical message sends the focus back to the QIc box (Text8), the remedy the message
    // names.
    EXPECT_EQ(nombreFoco(), "Text8");
    EXPECT_TRUE(plat::Enabled(f->Text17));
    // The negative RL stays in the still-enabled RL box for the student to see.
    EXPECT_TRUE(f->Text17->text().startsWith("-"));
}

// The RL band: 5.3333 to 8 around the calculated 6.6667.
TEST_F(Ejemplo18, RlInsideTheBandPassesOutsideItAsks) {
    // A full pass from Text12 to Beta, then one more Enter, reaches the RL box.
    hastaBeta();
    enter();
    ASSERT_EQ(nombreFoco(), "Text17");
    EXPECT_FALSE(plat::Enabled(f->Text12));  // the first steps are locked
    EXPECT_FALSE(plat::Enabled(f->Text2));
    // Both values fall outside the 5.3333 to 8 band, one below it and one above it.
    for (const char* rl : {"5", "8.5"}) {
        SCOPED_TRACE(rl);
        guion->mensajes.clear();
        teclear(QString::fromLatin1(rl));
        // Answering No keeps the focus and the typed value in the RL box, and asks again on the
        // next exit.
        guion->respuestas = {plat::vbNo};
        ir(f->Text16);  // leaving the RL box
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, "Cambiar el valor de fuente..? ");
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbYesNo + plat::vbQuestion);
        EXPECT_EQ(nombreFoco(), "Text17");
        EXPECT_EQ(f->Text17->text(), QString::fromLatin1(rl));
    }
    guion->mensajes.clear();
    // 6.8 lies inside the band, so leaving the box raises no question.
    teclear("6.8");
    ir(f->Text16);
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Ejemplo18, YesToTheBandQuestionGoesToTheSupply) {
    hastaBeta();
    enter();
    teclear("5");
    guion->respuestas = {plat::vbYes};
    // Text16 is disabled here so the test can show that the Yes answer enables it again before
    // moving the focus there.
    f->Text16->setEnabled(false);  // as a reopened design leaves it
    f->Text19->setEnabled(true);
    // Leaving RL for Text19 runs the band check. With Yes the focus goes to the supply box, not to
    // Text19.
    ir(f->Text19);
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_TRUE(plat::Enabled(f->Text16));
    EXPECT_TRUE(f->Label33->text().startsWith(" Es aconsejable asignar un valor mas elevado"));
}

TEST_F(Ejemplo18, ContinuarKeepsTheSupplyAndProposesRb1) {
    hastaBeta();
    enter();
    // An in-band RL brings up the Frame1 question rather than moving on.
    poner("6.8");
    EXPECT_EQ(f->Frame1->title(), QString::fromUtf8("Cambia Fuente de Alimentación?"));
    EXPECT_EQ(f->Command1->text(), "Cambiar");
    EXPECT_EQ(f->Command2->text(), "Continuar");
    EXPECT_EQ(nombreFoco(), "Text17");  // the focus stays with the question
    clic(f->Command2);
    EXPECT_FALSE(plat::Visible(f->Frame1));
    EXPECT_EQ(f->Label23->text(), "Eq= 1.65 Volt");
    // Rb1 is proposed as 112.88 when the supply is kept. The same figure comes back after a supply
    // of 15 in SupplyOfFifteenAndItsNewMinimum.
    EXPECT_EQ(f->Text19->text(), "112.88");
    EXPECT_EQ(nombreFoco(), "Text19");
    EXPECT_TRUE(f->Label33->text().startsWith(" Coloque un valor normalizado para Rb1")) << f->Label33->text().toStdString();
    EXPECT_EQ(f->Label32->text(), "Rb2(Kohm)=");
    EXPECT_TRUE(plat::Visible(f->Image8));
    // Rb1 120: the current through Rb2 comes out negative, so does Rb2.
    poner("120");
    // The focus goes to the supply box so the student can raise the supply.
    ASSERT_EQ(nombreFoco(), "Text16");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "La tensión de fuente no es suficiente, pruebe cambiarla...");
    EXPECT_EQ(guion->mensajes[0].titulo, "Error");
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
}

TEST_F(Ejemplo18, SupplyBelowTheMinimumIsRefusedInEitherLanguage) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        plat::IdiomaIngles = ingles;
        QPointer<disenos::Form18> viejo = f;
        // Each language needs a fresh window, because the previous pass has left its own window
        // past the supply step.
        f = nuevaVentana();
        guion->mensajes.clear();
        hastaBeta();
        enter();
        poner("6.8");
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text16");
        // 5 is below even the 6.8 across RL, so it is refused. The check is the same in both
        // languages; only the text changes.
        poner("5");
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, ingles ? "To change the source value..! " : "Cambiar el valor de fuente..! ");
        // A style of 0 is a plain message with an OK button only.
        EXPECT_EQ(guion->mensajes[0].estilo, 0);
        EXPECT_EQ(nombreFoco(), "Text16");
    }
}

TEST_F(Ejemplo18, SupplyOfFifteenAndItsNewMinimum) {
    hastaBeta();
    enter();
    poner("6.8");
    clic(f->Command1);
    // With the supply at 15, Eq becomes 8.3333 and ERl takes the typed 6.8.
    poner("15");
    EXPECT_EQ(f->Label23->text(), "Eq= 8.3333 Volt");
    EXPECT_EQ(f->Label22->text(), "ERl= 6.8 Volt");
    EXPECT_EQ(f->Text19->text(), "112.88");
    EXPECT_EQ(nombreFoco(), "Text19");
    EXPECT_TRUE(guion->mensajes.empty());
    // The minimum is now 6.8 + 8.3333 = 15.1333.
    ir(f->Text16);
    // 15 is now below 15.1333, so the supply that was just accepted is refused.
    poner("15");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(nombreFoco(), "Text16");
    // 15.2 clears the minimum; no second message appears, and the focus moves on to Rb1.
    poner("15.2");
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(nombreFoco(), "Text19");
}

TEST_F(Ejemplo18, BiasNetworkCurrentObtainedAndTheAnalysisSheets) {
    hastaBeta();
    enter();
    poner("6.8");
    clic(f->Command1);
    poner("15");
    // With the supply at 15, Rb1 120 gives a positive Rb2 of 11.0204. With the kept supply
    // (ContinuarKeepsTheSupplyAndProposesRb1) it went negative.
    poner("120");
    EXPECT_EQ(f->Text18->text(), "11.0204");
    EXPECT_EQ(f->Text11->text(), "100");
    EXPECT_EQ(f->statu18->text(), "Rlac= 2518 ohms");
    EXPECT_EQ(f->Label21->text(), "Zin= 751.7401 ohms");
    EXPECT_EQ(f->statu32->text(), "Cin= 105.9114 mF");
    EXPECT_EQ(f->statu33->text(), "Cco= 19.9045 mF");
    ASSERT_EQ(nombreFoco(), "Text18");
    // The design only counts as preset once the generator step is reached.
    EXPECT_FALSE(f->preset());
    // Rb2 10 finishes the bias network and opens the generator box (Text15).
    poner("10");
    ASSERT_EQ(nombreFoco(), "Text15");
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(f->Label26->text(), "0.0004A");
    EXPECT_TRUE(plat::Visible(f->Label29));
    // The current the network gives, 0.0004 A, differs from the QIc the student asked for, so
    // Label29 says so.
    EXPECT_EQ(f->Label29->text(), "El valor de QIc es distinto al calculado...");
    EXPECT_TRUE(plat::Visible(f->Label27));
    EXPECT_TRUE(f->preset());
    EXPECT_TRUE(plat::Visible(f->image2));
    EXPECT_TRUE(plat::Visible(f->Image8));  // both buttons until one is clicked
    EXPECT_FALSE(plat::Visible(f->statu18));
    EXPECT_TRUE(plat::Visible(f->Label25));
    // The supply and RL boxes are locked once the generator step is reached.
    EXPECT_FALSE(plat::Enabled(f->Text16));
    EXPECT_FALSE(plat::Enabled(f->Text17));

    // Rg 0.6 K is 600 ohms, below the Zin of 751.7401 ohms, so the analysis sheet in Form6 says
    // the input does not load the generator.
    poner("0.6");
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    EXPECT_TRUE(plat::Visible(h));
    EXPECT_EQ(h->Label1->text(), "Potencia de salida :\n         Eo(eficaz)^2 / RLw =\n           195 microW\n"
                                 " La Zin de entrada es lo suficientemente elevada y no presentara una carga "
                                 "'pesada'  al generador");
    EXPECT_TRUE(plat::Visible(h->image2));
    EXPECT_FALSE(plat::Visible(h->Image5));
    EXPECT_EQ(nombreFoco(), "Text15");
    // Rg 1 K is 1000 ohms, above Zin. The sheet then adds the generator power and the power Zin
    // needs, and swaps image2 for Image5.
    poner("1");
    EXPECT_EQ(h->Label1->text(),
              QString::fromUtf8("Potencia de salida :\n       Eo(eficaz)^2 / RLw =\n           195.2535 microW\n"
                                "La potencia que puede desarrollar el generador es:\n"
                                "             Pg = 0.0781 microW\n"
                                " La Zin de entrada es mas pequeña que la del generador, este necesitará suministrar "
                                "una potencia de :\n"
                                "                 Ein^2 / Zin =0.1039 microW"));
    EXPECT_FALSE(plat::Visible(h->image2));
    EXPECT_TRUE(plat::Visible(h->Image5));
    // An Rg of 0 is raised to 0.001 rather than accepted.
    poner("0");
    EXPECT_EQ(f->Text15->text(), "0.001");
}

TEST_F(Ejemplo18, EqAboveEcMaxSendsTheStudentBackToEcMax) {
    hastaBeta();
    enter();
    poner("6.8");
    clic(f->Command1);
    poner("15");
    poner("120");
    // Ec max 5 against Eq 8.3333.
    f->Text5->setText("5");
    poner("10");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("El valor de tensión en ERl debe ser superior a Ecmáx..."));
    EXPECT_EQ(guion->mensajes[0].titulo, "El resultado NO es el esperado...");
    // The S box shows "..?" to mark the result as invalid.
    EXPECT_EQ(f->Text10->text(), "..?");
    EXPECT_EQ(nombreFoco(), "Text5");
    EXPECT_TRUE(plat::Enabled(f->Text5));
    // The network buttons stay hidden until the design is fixed.
    EXPECT_FALSE(plat::Visible(f->image2));
}

// The input-network buttons with Rb1 10, Beta 100, Rb2 10, Fo 20, RLw 4.
TEST_F(Ejemplo18, DecoupledAndPlainInputNetworks) {
    hastaGenerador();
    // Setting Rb1 and Rb2 directly skips their step checks and gives the round figures that this
    // test's numbers come from.
    f->Text19->setText("10");
    f->Text18->setText("10");
    clic(f->image2);
    EXPECT_TRUE(f->desacoplado());
    EXPECT_EQ(f->Label21->text(), "Zin= 1428 ohms");
    // stas holds the decoupling capacitor, shown only with the decoupled network.
    EXPECT_EQ(f->stas->text(), "15.9236 mF");
    EXPECT_TRUE(plat::Visible(f->stas));
    EXPECT_EQ(f->statu32->text(), "Cin= 55.7325 mF");
    EXPECT_EQ(f->statu33->text(), "Cco= 19.9045 mF");
    EXPECT_FALSE(plat::Visible(f->image2));
    EXPECT_TRUE(plat::Visible(f->Image8));
    clic(f->Image8);
    EXPECT_FALSE(f->desacoplado());
    // Without decoupling, Zin drops from 1428 to 95 ohms, and Cin grows from 55.7325 to 835.9873
    // mF.
    EXPECT_EQ(f->Label21->text(), "Zin= 95 ohms");
    EXPECT_EQ(f->statu32->text(), "Cin= 835.9873 mF");
    EXPECT_FALSE(plat::Visible(f->stas));
    EXPECT_EQ(f->stas->text(), "15.9236 mF");  // kept for the reports
    EXPECT_TRUE(plat::Visible(f->image2));
    // A zero divisor (no Rb2): the click changes nothing.
    f->Text18->setText("0");
    clic(f->image2);
    // The click with Rb2 at 0 leaves the plain network and its Zin as they were.
    EXPECT_FALSE(f->desacoplado());
    EXPECT_TRUE(plat::Visible(f->image2));
    EXPECT_EQ(f->Label21->text(), "Zin= 95 ohms");
    // The Rb1 box's click draws the plain network again.
    clic(f->Image8);
    f->Text18->setText("10");
    clic(f->image2);
    ASSERT_TRUE(f->desacoplado());
    // The generator step disables Text19, and a disabled widget receives no mouse click, so it is
    // enabled first.
    f->Text19->setEnabled(true);
    clic(f->Text19);
    EXPECT_FALSE(f->desacoplado());
    // Besides undoing the decoupling, the Rb1 box's click hides the generator box and shows only
    // Image8.
    EXPECT_FALSE(plat::Visible(f->Text15));
    EXPECT_TRUE(plat::Visible(f->Image8));
    EXPECT_FALSE(plat::Visible(f->image2));
    EXPECT_FALSE(plat::Visible(f->stas));
}

// The working QIc stays in mA after the generator step, so passing the Rb1
// box again gives the same bias network.
TEST_F(Ejemplo18, PassingTheRb1BoxAgainAfterTheGeneratorStep) {
    hastaGenerador();
    // QIc is held as 1 (mA), not 0.001 (A), even though the generator step shows the obtained
    // current in amperes.
    ASSERT_DOUBLE_EQ(f->valores().QIc, 1);
    ir(f->Text19);
    ir(f->Text18);
    // These are the same Rb2, Zin and Cin that BiasNetworkCurrentObtainedAndTheAnalysisSheets gets
    // from Rb1 120.
    EXPECT_EQ(f->Text18->text(), "11.0204");
    EXPECT_EQ(f->Label21->text(), "Zin= 751.7401 ohms");
    EXPECT_EQ(f->statu32->text(), "Cin= 105.9114 mF");
}

TEST_F(Ejemplo18, EmptyBoxOnEnterKeepsTheFocusAndMarksTheDesign) {
    // Clearing the flag first shows that the empty Enter alone marks the design as changed.
    f->setModificado(false);
    teclear("");
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Debe colocar una cifra...");
    EXPECT_EQ(guion->mensajes[0].titulo, "Error");
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
    // The empty box keeps the focus, so the next Enter reports the same error again.
    EXPECT_EQ(nombreFoco(), "Text12");
    EXPECT_TRUE(f->modificado());
    plat::IdiomaIngles = true;
    // The box is still empty, so after switching language the same Enter gives the English text.
    enter();
    EXPECT_EQ(guion->mensajes.back().texto, "It should place a value...");
}

// What the student types into the box a message sent the focus to lands the
// same however long the message stayed up, at each step that shows one.
TEST_F(Ejemplo18, WhatIsTypedAfterAMessageLandsTheSameHoweverLongItStayedUp) {
    // Reaches the RL box and answers it with 6.8, which brings up the supply question.
    auto hastaRL = [this] {
        hastaBeta();
        enter();
        poner("6.8");
    };
    // Each entry gives a name, the steps that lead up to the message, the action that shows it,
    // the box the message must send the focus to, and the text then typed into that box.
    tecleadoTrasMensaje({
        {"the ERl message, back to QIc",
         [this] {
             for (int i = 0; i < 5; ++i) enter();
             ASSERT_EQ(nombreFoco(), "Text9");
             poner("1");
             // As in LoadOfOneKohmGivesANegativeRlAndSendsTheStudentToQIc: the next Enter runs the
             // load line and shows the ERl message.
             for (int i = 0; i < 3; ++i) enter();
         },
         [this] { enter(); }, "Text8", "2"},
        {"a supply below the minimum",
         [this, hastaRL] {
             hastaRL();
             // Cambiar opens the supply box; then 5 falls below the minimum.
             clic(f->Command1);
         },
         [this] { poner("5"); }, "Text16", "15"},
        {"a supply that is not enough for Rb1",
         [this, hastaRL] {
             hastaRL();
             // Continuar keeps the supply, and Rb1 120 then needs more supply than it gives.
             clic(f->Command2);
         },
         [this] { poner("120"); }, "Text16", "15"},
        {"Eq above Ec max, back to Ec max",
         [this, hastaRL] {
             hastaRL();
             clic(f->Command1);
             poner("15");
             poner("120");
             // Ec max 5 against Eq 8.3333; Rb2 10 then shows the message that sends the student
             // back to Text5.
             f->Text5->setText("5");
         },
         [this] { poner("10"); }, "Text5", "30"},
    });
}

} // namespace
