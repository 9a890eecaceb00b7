// The simple voltage-feedback window: start state, every box's clamp and
// message, the worked design typed box by box, the supply question, the
// preset, the generator and the analysis sheet, the capacitor icons.
#include "apoyo.h"
#include "designers/form8/textos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "windows/form6.h"

#include <QGroupBox>

using prueba8::Ventana8;

namespace {

// Widget texts are compared as std::string, the same form the expected C strings and the form8
// text tables are given in.
std::string s(const QString& t) { return t.toStdString(); }

// At load, the transistor data boxes and the supply, RL and preset boxes take input, while the
// circuit boxes stay locked until the Enter chain reaches them. Nothing is marked modified and no
// message box has been raised.
TEST_F(Ventana8, StartStateFocusInTheFrequencyBoxWithItsStep) {
    EXPECT_EQ(nombreFoco(), "Text12");
    for (QLineEdit* c : {f->Text12, f->Text5, f->Text6, f->Text7, f->Text17, f->Text16, f->Text19})
        EXPECT_TRUE(plat::Enabled(c)) << c->objectName().toStdString();
    for (QLineEdit* c : {f->Text8, f->Text9, f->Text13, f->Text11, f->Text14, f->Text10, f->Text2, f->Text1, f->Text3,
                         f->Text4})
        EXPECT_FALSE(plat::Enabled(c)) << c->objectName().toStdString();
    EXPECT_FALSE(plat::Visible(f->Text15));
    EXPECT_FALSE(plat::Visible(f->Label25));
    // The placeholder differs in case between Text10 ("s/uso") and Text1 ("S/uso"), and both are
    // compared exactly. The Beta test later shows "s/uso" read as 0 and clamped to 1.
    EXPECT_EQ(f->Text10->text(), "s/uso");
    EXPECT_EQ(f->Text1->text(), "S/uso");
    EXPECT_EQ(f->Voltaje->text(), "S/uso");
    // The first box's entering step: its hint, the results cleared.
    EXPECT_EQ(s(f->Label33->text()), s(form8::tabla().pista(form8::Control::Text12)->espanol()));
    EXPECT_EQ(f->Text16->text(), "Es");
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    EXPECT_EQ(f->Label5->text(), QString::fromUtf8("Tensión de estabilidad"));
    EXPECT_EQ(f->MiFiltro(), QString::fromUtf8("Realimentado por Tensión Simple(*.RPT)|*.RPT"));
    EXPECT_EQ(f->lineasDeArchivo(), 30);
    for (QWidget* w : {f->Image3, f->Image35, f->Image5, f->Image6, f->Image7}) EXPECT_TRUE(plat::Visible(w));
    for (QWidget* w : {f->Image8, f->image2, f->Image4, f->Image34, f->Picture4, static_cast<QWidget*>(f->Frame1)})
        EXPECT_FALSE(plat::Visible(w));
    // guion records each message box the window raises (texto, titulo, estilo) and hands out
    // scripted answers from respuestas. An empty list means no box appeared.
    EXPECT_FALSE(f->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

// The English captions are taken when the window is built, so the flag is set before nuevaVentana.
TEST_F(Ventana8, EnglishCaptionsAtLoad) {
    plat::IdiomaIngles = true;
    disenos::Form8* g = nuevaVentana();
    EXPECT_EQ(g->Label6->text(), "Transistor Parameters");
    EXPECT_EQ(g->Label11->text(), "Circuit Parameters");
    EXPECT_EQ(g->Label5->text(), "Stability Voltage");
    EXPECT_EQ(g->MiFiltro(), "Feedback Voltage Simple(*.FVS)|*.FVS");
    // The activation sets two headings again; the third keeps its language.
    plat::IdiomaIngles = false;
    g->Form_Activate();
    EXPECT_EQ(g->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    EXPECT_EQ(g->Label5->text(), "Stability Voltage");
}

// One row of the clamp table: the box's object name, the text typed, the text the box must hold
// after Enter, and Label24's caption when it is checked.
struct FilaRecorte {
    const char* caja;
    const char* tecleado;
    const char* queda;
    const char* label24;  // the load's caption afterwards, or nullptr
};

// Lets gtest name a failing row by box and typed text instead of printing the struct's raw bytes.
void PrintTo(const FilaRecorte& f, std::ostream* os) { *os << f.caja << " '" << f.tecleado << "'"; }

class Recortes : public Ventana8, public ::testing::WithParamInterface<FilaRecorte> {};

// Enter along the chain until the box holds the focus, type, Enter.
TEST_P(Recortes, LeavingTheBoxClampsItsValue) {
    const FilaRecorte& r = GetParam();
    poner(r.caja, QString::fromUtf8(r.tecleado));
    // The focus must have moved on. A clamp accepts the value and advances, unlike the warning
    // cases, which keep the focus.
    EXPECT_NE(nombreFoco(), r.caja);
    auto* c = f->findChild<QLineEdit*>(r.caja);
    EXPECT_EQ(s(c->text()), r.queda);
    // Only the RLw rows set label24, because leaving Text9 also rewrites the load caption with the
    // clamped value: a typed 0.01 gives "RLw = 0.05 K".
    if (r.label24) {
        EXPECT_EQ(s(f->Label24->text()), r.label24);
    }
    // Even a row whose text stays the same marks the design modified, and no clamp raises a
    // message.
    EXPECT_TRUE(f->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

// Worked rows: frequency 0 becomes 20 while 50 stays; a lone "." in Text6 becomes 100; Vbe is held
// between 0.2 and 0.6, and ".45" gets its leading zero; QIc 0 becomes 0.01; Eopp 0.0005 becomes
// 0.001; Vg 0.5 becomes 1; S 250 becomes 1 while 200 stays; Beta 0 becomes 100. The rows repeat
// boxes, so the index is prefixed to keep each test name unique.
INSTANTIATE_TEST_SUITE_P(
    Cajas, Recortes,
    ::testing::Values(FilaRecorte{"Text12", "0", "20", nullptr}, FilaRecorte{"Text12", "50", "50", nullptr},
                      FilaRecorte{"Text6", ".", "100", nullptr}, FilaRecorte{"Text7", "0.7", "0.6", nullptr},
                      FilaRecorte{"Text7", "0.1", "0.2", nullptr}, FilaRecorte{"Text7", ".45", "0.45", nullptr},
                      FilaRecorte{"Text7", ".6", "0.6", nullptr}, FilaRecorte{"Text8", "0", "0.01", nullptr},
                      FilaRecorte{"Text8", "40", "40", nullptr}, FilaRecorte{"Text9", "4", "4", "RLw = 4 K"},
                      FilaRecorte{"Text9", "0.01", "0.05", "RLw = 0.05 K"},
                      FilaRecorte{"Text13", "0.0005", "0.001", nullptr}, FilaRecorte{"Text11", "0.5", "1", nullptr},
                      FilaRecorte{"Text10", "250", "1", nullptr}, FilaRecorte{"Text10", "200", "200", nullptr},
                      FilaRecorte{"Text2", "0", "100", nullptr}),
    [](const ::testing::TestParamInfo<FilaRecorte>& i) { return std::to_string(i.index) + i.param.caja; });

// With this fixture's Ic max, QIc 45 breaks the 40 % rule that 40 (a clamp row) passes. The
// critical box appears, the typed 45 is kept, and the focus stays for another try.
TEST_F(Ventana8, FortyPercentOfIcMaxWarnsAndKeepsTheQIcBox) {
    poner("Text8", "45");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto,
              QString::fromUtf8("La corriente de Colector  no debe superar el 40% de la máxima del manual."));
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Criterio de diseño..."));
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbCritical);
    EXPECT_EQ(nombreFoco(), "Text8");
    EXPECT_EQ(f->Text8->text(), "45");
}

// Eopp 50 sets Eq to 0.66 × 50 = 33. Ec max is checked against that, so 0 rewritten to 30 still
// warns because 33 is above 30.
TEST_F(Ventana8, EcMaxCheckAfterEoppFiftyAndWithZero) {
    poner("Text13", "50");
    // SetFocusAhora jumps straight to the Ec max box, skipping the Enter chain, so only this box's
    // check runs on Enter.
    f->ev.SetFocusAhora(f->Text5);
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Criterio de diseño..."));
    EXPECT_EQ(nombreFoco(), "Text5");
    teclear("0");
    enter();
    EXPECT_EQ(f->Text5->text(), "30");
    EXPECT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(nombreFoco(), "Text5");
}

// The wording depends on box and language: Text12 and Text19 share an English text with a leading
// space, while the supply box Text16 has its own.
TEST_F(Ventana8, EmptyBoxOnEnterInBothLanguages) {
    const struct {
        bool ingles;
        const char* caja;
        const char* texto;
    } casos[] = {{false, "Text12", "Debe colocar una cifra..."},
                 {true, "Text12", " Place a number..."},
                 {false, "Text16", "Debe colocar una cifra..."},
                 {true, "Text16", "It should place a value..."},
                 {true, "Text19", " Place a number..."}};
    for (const auto& c : casos) {
        // The flag is read when the message is raised, so one window can switch language between
        // cases.
        plat::IdiomaIngles = c.ingles;
        guion->mensajes.clear();
        auto* caja = f->findChild<QLineEdit*>(c.caja);
        f->ev.SetFocusAhora(caja);
        caja->clear();
        enter();
        ASSERT_EQ(guion->mensajes.size(), 1u) << c.caja;
        EXPECT_EQ(s(guion->mensajes[0].texto), c.texto);
        EXPECT_EQ(guion->mensajes[0].titulo, "Error");
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
        EXPECT_EQ(nombreFoco(), c.caja);
    }
}

// Vg 100 and Eopp 2.5 give Ein 0.0088 after four-place rounding. Leaving with that rounded value
// writes Eopp 2.4816, not 2.5, while typing 0 restores the unrounded 0.0088375, which writes
// 2.4922.
TEST_F(Ventana8, EinFromEoppAndEoppFromEin) {
    poner("Text11", "100");
    ASSERT_EQ(nombreFoco(), "Text14");
    EXPECT_EQ(f->Text14->text(), "0.0088");
    enter();
    EXPECT_EQ(f->Text13->text(), "2.4816");
    f->Text13->setText("2.5");
    f->ev.SetFocusAhora(f->Text14);
    teclear("0");
    enter();
    EXPECT_EQ(f->Text14->text(), "0.0088375");
    EXPECT_EQ(f->Text13->text(), "2.4922");
}

// Default data into the Beta box: Eq is 0.66 × 2.5 = 1.65, and RL 6.6667 kohm at QIc 1 mA gives
// ERl 6.6667 V. Rlac 2500 is RL in parallel with RLw 4 kohm (6.6667 × 4 / 10.6667 = 2.5 k), and
// the supply is 6.6667 + 1.65 = 8.3167.
TEST_F(Ventana8, WorkedDesignThroughTheLoadLine) {
    hastaBeta();
    EXPECT_EQ(f->Text10->text(), "1");  // "s/uso" reads 0
    EXPECT_EQ(s(f->Label32->text()), "r'e = 25 Ohms");
    EXPECT_TRUE(plat::Visible(f->statu18));
    EXPECT_EQ(s(f->statu18->text()), " (Rlac)=           2500  ohms");
    EXPECT_EQ(f->Text17->text(), "6.6667");
    EXPECT_EQ(f->Label10->text(), "RL (Kohms)");
    EXPECT_EQ(s(f->Label22->text()), "ERl = 6.6667 Volts");
    EXPECT_EQ(s(f->Label23->text()), "Eq =1.65 Volt");
    EXPECT_EQ(f->Text16->text(), "8.3167");
    EXPECT_EQ(s(f->Label33->text()), " Si utiliza transistor BC548 es aconsejable un valor de Beta = 480 ");
    // Enter in the RL box: the supply question; the data boxes are closed.
    enter();
    // 6.8 lies inside the ±20 % band around RLmin 6.6667, so the supply question opens and the
    // other data boxes are locked while it is up.
    teclear("6.8");
    enter();
    EXPECT_EQ(nombreFoco(), "Text17");
    EXPECT_TRUE(plat::Visible(f->Frame1));
    EXPECT_EQ(f->Frame1->title(), QString::fromUtf8("Cambia Fuente de Alimentación?"));
    EXPECT_EQ(f->Command2->text(), "Continuar");
    for (QLineEdit* c : {f->Text12, f->Text8, f->Text2}) EXPECT_FALSE(plat::Enabled(c));
    // "Continuar" keeps the 8.3167 supply: ERl becomes 6.8 V, Eq becomes 8.3167 − 6.8 = 1.5167,
    // and the calculated Rb1 of 91.67 kohm goes into the preset box.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_FALSE(plat::Visible(f->Frame1));
    EXPECT_FALSE(plat::Visible(f->Shape2));
    EXPECT_EQ(s(f->Label22->text()), "6.8 Volt");
    EXPECT_EQ(s(f->Label23->text()), "Eq= 1.5167 volt");
    EXPECT_EQ(f->Text19->text(), "91.67");
    EXPECT_EQ(nombreFoco(), "Text19");
    EXPECT_TRUE(plat::Visible(f->Image8));
    EXPECT_TRUE(guion->mensajes.empty());
}

// Vg 10 drops Rlac to 250 and RL to 0.2667, so ERl is below half of Eopp 2.5. The load-line step
// refuses it with this message instead of computing Eq, and the focus goes to QIc.
TEST_F(Ventana8, TheErlMessageSendsBackToQIc) {
    poner("Text11", "10");
    enter();
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Soluciones: De ser posible elevar o disminuir valor de  QIc.");
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Tensión de ERl mínima debe ser la mitad de Eopp..."));
    EXPECT_EQ(nombreFoco(), "Text8");
}

// 8.2 is above the band's top of 6.6667 × 1.2 = 8.0, so leaving RL asks whether to change the
// supply. respuestas scripts which button the question returns.
TEST_F(Ventana8, RlQuestionYesGoesToTheSupplyNoRewritesRl) {
    conRL("8.2");
    guion->respuestas = {plat::vbNo};
    QTest::mouseClick(f->Text16, Qt::LeftButton);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Cambiar el valor de fuente..? ");
    EXPECT_EQ(guion->mensajes[0].titulo, "    El valor de RL asignado no es posible...");
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbYesNo + plat::vbQuestion);
    EXPECT_EQ(nombreFoco(), "Text17");
    EXPECT_EQ(f->Text17->text(), "8.2");
    // Yes, with the supply box disabled as a reopened design leaves it.
    f->Text16->setEnabled(false);
    guion->respuestas = {plat::vbYes};
    // Answering Yes re-enables the supply box even though it was disabled beforehand.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(guion->mensajes.size(), 2u);
    EXPECT_TRUE(plat::Enabled(f->Text16));
}

// "Cambiar" with a supply of 12 keeps Eq at 1.65, so ERl and RL are 12 − 1.65 = 10.35. Rlac 2885
// is 10.35 in parallel with 4 (41.4 / 14.35 = 2.885 k), and the calculated Rb1 is 105 kohm.
TEST_F(Ventana8, CambiarPresetGeneratorAndTheSheets) {
    hastaPreset();
    EXPECT_EQ(f->Text17->text(), "10.35");
    EXPECT_EQ(s(f->Label22->text()), "ERl = 10.35 Volts");
    EXPECT_EQ(s(f->statu18->text()), "Rlac= 2885 ohms");
    EXPECT_EQ(f->Text19->text(), "105");
    // Around the calculated 105 kohm, 90 and 120 are accepted while 80 and 130 are refused; a
    // refusal keeps the focus in the preset box.
    teclear("130");
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].titulo, "Que no le tiemble el pulso..!");
    EXPECT_EQ(nombreFoco(), "Text19");
    // Preset 100 is accepted: Vg becomes 115 (115.4007 shown as an integer), S becomes 9, and the
    // focus moves to the Rg box. The RL and supply boxes are locked from here.
    teclear("100");
    enter();
    ASSERT_EQ(nombreFoco(), "Text15");
    EXPECT_EQ(f->Text11->text(), "115");
    EXPECT_EQ(s(f->Label21->text()), "Zin= 667 ohms");
    EXPECT_EQ(s(f->statu32->text()), "Cin= 119.3515 mF");
    EXPECT_EQ(s(f->statu33->text()), "Cco= 19.9045 mF");
    EXPECT_EQ(f->Text10->text(), "9");
    EXPECT_EQ(f->Label25->text(), "Zin del Generador (Kohm)");
    EXPECT_FALSE(plat::Enabled(f->Text17));
    EXPECT_FALSE(plat::Enabled(f->Text16));

    // The analysis sheet is the shared default Form6, opened by Enter in the Rg box. Here it sits
    // at its own place, 1200 twips from the top.
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    // Rg 0.5 shows sheet A with the output power Eo² / RLw = 195 microW and image2. Rg 1 switches
    // to sheet B with Pg and Image5.
    teclear("0.5");
    enter();
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(plat::tw(h->y()), 1200);
    EXPECT_TRUE(h->Label1->text().startsWith("Potencia de salida :\n         Eo(eficaz)^2 / RLw =\n           195 microW"));
    EXPECT_TRUE(plat::Visible(h->image2));
    EXPECT_FALSE(plat::Visible(h->Image5));
    teclear("1");
    enter();
    EXPECT_TRUE(h->Label1->text().contains("             Pg = "));
    EXPECT_FALSE(plat::Visible(h->image2));
    EXPECT_TRUE(plat::Visible(h->Image5));
    // 0 becomes the floor 0.001. The count still at one (the refused preset) shows the clamp
    // raised no box.
    teclear("0");
    enter();
    EXPECT_EQ(f->Text15->text(), "0.001");
    EXPECT_EQ(guion->mensajes.size(), 1u);
}

// A supply of 3 leaves ERl at 3 − 1.65 = 1.35, below Eq 1.65. Entering the Rg box therefore marks
// S with "..?", turns statu18 red and sends the focus back to the supply box.
TEST_F(Ventana8, SupplyThreeWarnsOnTheGeneratorBox) {
    hastaPreset("3");
    teclear("100");
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto,
              QString::fromUtf8("El valor de tensión en ERl debe ser superior a EQ para conservar la estabilidad S"));
    EXPECT_EQ(f->Text10->text(), "..?");
    EXPECT_EQ(f->statu18->text(), " Asigne un nuevo valor de ES");
    EXPECT_EQ(f->statu18->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_EQ(s(f->Label33->text()), s(form8::notas::Rg.espanol()));
}

// The decoupled network (Image8) raises Zin from 667 to 2386 ohms and lowers Cin to 33.3637,
// showing the extra capacitor in Picture4. image2 restores exactly the values the preset step
// showed.
TEST_F(Ventana8, CapacitorIconsRedrawTheInputNetwork) {
    hastaRg();
    ASSERT_TRUE(plat::Visible(f->Image8));
    QTest::mouseClick(f->Image8, Qt::LeftButton);
    EXPECT_TRUE(plat::Visible(f->image2));
    EXPECT_FALSE(plat::Visible(f->Image8));
    EXPECT_TRUE(plat::Visible(f->Picture4));
    EXPECT_EQ(s(f->stas->text()), "1.5165 mF");
    EXPECT_EQ(s(f->Label21->text()), "Zin= 2386 ohms");
    EXPECT_EQ(s(f->statu32->text()), "Cin= 33.3637 mF");
    QTest::mouseClick(f->image2, Qt::LeftButton);
    EXPECT_FALSE(plat::Visible(f->Picture4));
    EXPECT_FALSE(plat::Visible(f->stas));
    EXPECT_EQ(s(f->Label21->text()), "Zin= 667 ohms");
    EXPECT_EQ(s(f->statu32->text()), "Cin= 119.3515 mF");
}

// What the student types into the box a message sent the focus to lands the
// same however long the message stayed up: QIc after the ERl message, the
// preset after the one that refuses it.
TEST_F(Ventana8, WhatIsTypedAfterAMessageLandsTheSameHoweverLongItStayedUp) {
    // Each case gives a name, the steps that lead up to it, the action that raises the message,
    // the box the focus must end in, and the text typed there.
    tecleadoTrasMensaje({
        {"the ERl message",
         [this] {
             poner("Text11", "10");
             enter();
         },
         [this] { enter(); }, "Text8", "2"},
        {"the preset refused", [this] { hastaPreset(); },
         [this] {
             teclear("130");
             enter();
         },
         "Text19", "100"},
    });
}

} // namespace

namespace {

// The analysis sheet stands beside the designer where the screen has room
// for it (clear of it, on its screen), else at its own place, 1200 twips
// from the top. The parameter: the screen, and whether it has that room.
class Hoja8 : public Ventana8, public ::testing::WithParamInterface<std::pair<QSize, bool>> {};

TEST_P(Hoja8, BesideTheDesignerWhereTheScreenHasRoom) {
    const auto [tam, cabe] = GetParam();
    QScreen* pantalla = prueba::pantallaDe(tam);
    // A screen of the wanted size may not be available, so the case is skipped instead of failing.
    if (!pantalla) GTEST_SKIP() << "no screen of that size";
    enPantalla(pantalla);
    hastaRg();
    teclear("1");
    enter();
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    ASSERT_TRUE(h->isVisible());
    // libreDeLasHijas tells whether the sheet landed clear of the designer. Only without room is
    // its vertical place pinned to 1200 twips.
    EXPECT_EQ(prueba::libreDeLasHijas(h), cabe);
    if (!cabe) {
        EXPECT_EQ(plat::tw(h->y()), 1200);
    }
}

// 1024×768 leaves no room beside the designer, while 1920×1080 does. Each case is named by the
// screen width.
INSTANTIATE_TEST_SUITE_P(Pantallas, Hoja8,
                         ::testing::Values(std::pair{QSize(1024, 768), false}, std::pair{QSize(1920, 1080), true}),
                         [](const auto& i) { return std::to_string(i.param.first.width()); });

} // namespace
