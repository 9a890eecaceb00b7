// The class B designer through the real window: its opening state by every
// road, the worked values typed box by box, the supply notices and the
// analysis window, the panels, the schematic's menus and the clones.
#include "apoyo.h"
#include "designers/form10/textos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "support/nombres.h"
#include "windows/form6.h"

#include <QMdiArea>
#include <QMenu>
#include <functional>
#include <vector>

using prueba10::Ventana10;

namespace {

// Converts to std::string so a failed EXPECT_EQ prints readable text.
std::string s(const QString& q) { return q.toStdString(); }

} // namespace

// The same opening checks run on the fixture's window and on one opened by name through
// abrirDisenador, the way the shell's circuit table opens it.
TEST_F(Ventana10, OpensWithThePowerAndLoadBoxesAndTheFirstStepByEveryRoad) {
    auto apertura = [](disenos::Form10* g) {
        comprobarApertura(g);
        // The heading is padded with 33 spaces before "Potencia" and 42 before "Impedancia" to sit
        // over its boxes.
        EXPECT_EQ(g->Label28->text(), QString(33, ' ') + "Potencia   (W)" + QString(42, ' ') + "Impedancia  (ohm)");
        EXPECT_FALSE(g->SSPanel2->isVisible());
        EXPECT_FALSE(g->Command1->isVisible());
    };
    apertura(f);
    // From File, New (the shell's circuit table) and from a clone.
    auto* g = qobject_cast<disenos::Form10*>(disenos::Disenador::abrirDisenador(
        QStringLiteral("Form10"), form10::rotulos::TituloVentana.espanol(), form10::rotulos::TituloVentana.ingles()));
    ASSERT_NE(g, nullptr);
    // Lets the new window's pending events run before its visibility is checked.
    QApplication::processEvents();
    apertura(g);
    // The title starts with two spaces.
    EXPECT_EQ(s(g->windowTitle()), "  Amplificador de Potencia Clase B");
}

// The Spanish pass uses the fixture's window and the English pass a new one. comprobarCadaPaso
// makes every step also check that its texts fit. The worked values are Po 4 W into 8 ohm on 24 V:
// the least supply is 23.0571, Eq is half of 24, and ERl is 1.2 V below Eq.
TEST_F(Ventana10, WorkedExampleTypedThroughTheWindowInBothLanguagesFitsEveryStep) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        if (ingles) f = nuevaVentana();
        comprobarCadaPaso = true;
        enterEn("Text1");
        enterEn("Text2");
        EXPECT_TRUE(f->Label2->text().contains("23.0571"));
        ASSERT_EQ(nombreFoco(), "Text10");
        enterEn("Text10");
        EXPECT_EQ(s(f->Label3->text()), "Eq=12 V");
        EXPECT_EQ(s(f->Label4->text()), "ERl =  10.8 Volts");
        EXPECT_EQ(s(f->Text5->text()), "6 mA");
        enterEn("Text5");
        // RL(total) 1.8 K is 10.8 V divided by the 6 mA driver current.
        EXPECT_EQ(s(f->Label4->text()), "ERl =  10.8 Volt\nRL(total) : 1.8 K");
        EXPECT_EQ(s(f->Label13->text()), "Rd= 100\nOhms");
        clic(f->Text6);
        const QString hoja = f->SSPanel2->text();
        for (const char* v : {"18 Kohms", "11.4 Volts", "633.3333 microA", "60 microA", "573.3333 microA",
                              "1.0465 Kohms"})
            EXPECT_TRUE(hoja.contains(v)) << v;
        // The Rb1 panel covers the window from its top-left corner, 9555 by 6855 twips converted
        // to pixels.
        EXPECT_EQ(f->SSPanel2->geometry(), QRect(0, 0, plat::px(9555), plat::px(6855)));
        EXPECT_FALSE(f->Text1->isVisible());
        clic(f->Command1);
        EXPECT_FALSE(f->SSPanel2->isVisible());
        ASSERT_EQ(nombreFoco(), "Text7");
        // No step of a box the panel hid ran when the chain moved on.
        EXPECT_EQ(s(f->Label4->text()), "ERl =  10.8 Volt\nRL(total) : 1.8 K");
        clic(f->Text7);
        EXPECT_EQ(s(f->Text7->text()), "10");
        enterEn("Text7");
        EXPECT_EQ(s(f->Text6->text()), "12");
        enterEn("Text6");
        EXPECT_EQ(s(f->Text8->text()), "1");
        enterEn("Text8");
        teclear("0.47");
        enterEn("Text3");
        teclear("1.5");
        enterEn("Text4");
        EXPECT_TRUE(f->SSPanel2->isVisible());
        EXPECT_TRUE(f->SSPanel2->text().contains(ingles ? "Entrance Impedance :" : "Impedancia de entrada:"));
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text9");
        EXPECT_TRUE(f->Text9->isEnabled());
        EXPECT_EQ(s(f->Text5->text()), "6.6667");
        EXPECT_EQ(s(f->Label4->text()), "ERl =  10.8 Volts\nRL(total) : 1.8 K");
        EXPECT_EQ(s(f->Label13->text()), "Rd= 100\nOhms");
        teclear("0");
        enterEn("Text9");
        EXPECT_TRUE(f->Label2->text().startsWith("Z = "));
        enterEn("Text11");
        enterEn("Text12");
        EXPECT_TRUE(f->Text13->text().endsWith(" Amps"));
        EXPECT_TRUE(f->Shape1->isVisible());
    }
}

// Each supply gives one notice per reply in respuestas. For 23 V, picture 4 shows Eopp 15.9523 and
// 0.66 × Eopp = 10.5285. For 10 V, picture 3 shows 15.9523 and Eopp / 2 = 7.9762. For 50 V, Eq is
// 25, over 20, so only the "Cuidado !!" warning appears.
TEST_F(Ventana10, SupplyNoticesAndTheAnalysisWindow) {
    const struct {
        const char* es;
        std::vector<int> respuestas;
        int imagen;  // 0 none, 3 or 4: the picture shown
        const char* numeros[2];
    } casos[] = {
        {"23", {plat::vbCancel}, 4, {"15.9523", "10.5285"}},
        {"10", {plat::vbCancel, plat::vbCancel}, 3, {"15.9523", "7.9762"}},
        {"50", {plat::vbOK}, 0, {"", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.es);
        f = nuevaVentana();
        // The analysis window is a single shared instance. It is hidden and retitled "otro" first,
        // so its visibility and title below can only come from this case's step.
        ventanas::Form6* h = plat::Predeterminada<ventanas::Form6>::obtener();
        h->hide();
        h->setWindowTitle("otro");
        enterEn("Text1");
        enterEn("Text2");
        teclear(c.es);
        guion->respuestas = c.respuestas;
        guion->mensajes.clear();
        enterEn("Text10");
        EXPECT_EQ(nombreFoco(), "Text5");
        EXPECT_EQ(guion->mensajes.size(), c.respuestas.size());
        if (c.imagen == 0) {
            EXPECT_FALSE(h->isVisible());
            ASSERT_FALSE(guion->mensajes.empty());
            EXPECT_EQ(s(guion->mensajes.back().titulo), "Cuidado !!");
            continue;
        }
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(s(h->windowTitle()), "Análisis de tensiones en Driver ");
        EXPECT_EQ(h->Image4->isVisible(), c.imagen == 4);
        EXPECT_EQ(h->Image3->isVisible(), c.imagen == 3);
        // The analysis text must contain both expected numbers of the case.
        for (const char* n : c.numeros) EXPECT_TRUE(h->Label1->text().contains(n)) << n;
    }
}

// A right click on the schematic opens one of the main window's menus. Control opens mnuOp, Shift
// opens mnuayu, and no modifier or both open mnuCirc.
TEST_F(Ventana10, TheSchematicPopsUpTheMainWindowsMenusByShiftState) {
    auto* m = shell::MDIForm1::instancia();
    const struct {
        Qt::KeyboardModifiers mods;
        const char* menu;
    } casos[] = {{Qt::ControlModifier, "mnuOp"},
                 {Qt::ShiftModifier, "mnuayu"},
                 {Qt::NoModifier, "mnuCirc"},
                 {Qt::ControlModifier | Qt::ShiftModifier, "mnuCirc"}};
    for (const auto& c : casos) {
        QMenu* menu = m->menu(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        QTest::mouseClick(f->Image1, Qt::RightButton, c.mods, QPoint(20, 20));
        EXPECT_TRUE(menu->isVisible()) << c.menu;
        // All three menus are hidden after each click so the next case's visibility check cannot
        // see a menu left open by the one before.
        for (const char* n : {"mnuOp", "mnuayu", "mnuCirc"})
            if (QMenu* x = m->menu(n)) x->hide();
    }
}

TEST_F(Ventana10, TwoClonesSwapTheCloneIcons) { clonesAlternan(&disenos::Form10::Image3, &disenos::Form10::Image4); }

TEST_F(Ventana10, HelpBoxInTheCurrentLanguage) { ayudaDelIdioma(); }

// The window's tags of the bootstrap capacitors and the preset (" Cba",
// "  Cbb", then "Rb1b") are the parts' only names: the drawing does not
// write them too.
TEST_F(Ventana10, NoPartIsNamedTwiceByALabelAndTheDrawing) {
    // Each step is replayed from a new window in both languages, and at each one no part may be
    // named both by a label and by the drawing.
    const struct {
        const char* hasta;
        std::function<void()> andar;
    } pasos[] = {
        {"opened", [] {}},
        {"the Rb1 step", [this] { hastaPanelRb1(); }},
        {"the Rb1 panel closed", [this] {
             hastaPanelRb1();
             clic(f->Command1);
         }},
        {"the main panel", [this] { hastaPanelPrincipal(); }},
        {"the design finished", [this] { disenoCompleto(); }},
    };
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (const auto& p : pasos) {
            SCOPED_TRACE(std::string(p.hasta) + (ingles ? ", English" : ", Spanish"));
            f = nuevaVentana();
            p.andar();
            EXPECT_EQ(prueba::nombresRepetidos(f), std::vector<std::string>{});
        }
    }
    // These checks run on the last window built: English, design finished.
    EXPECT_TRUE(f->Label12->isVisible());
    EXPECT_TRUE(f->Label11->isVisible());
    // Resets the language to Spanish so the tests that follow start from it.
    plat::IdiomaIngles = false;
}
