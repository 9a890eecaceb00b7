// What the mouse does on the fully bypassed window besides the boxes: the
// icons name themselves in the panel, the bypass key in its label, the
// capacitor and the formula labels explain themselves, the schematic hides
// the balloons over it and pops up the main window's menus, a click on the
// instruction line hides it.
#include "apoyo.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "shell/registro.h"

#include <QMenu>

using prueba_desaco::s;
using prueba_desaco::VentanaDesaco;

namespace {

// Every hover in these tests goes straight to a control's handler, so no background move runs
// between two hovers and whatever an earlier hover showed stays up unless the next handler hides
// it.
class RatonDesaco : public VentanaDesaco {
protected:
    // Calls the control's MouseMove handler directly with button, shift and both coordinates at 0,
    // outside the event model's run.
    void sobre(QWidget* w) { f->ev.on(w).MouseMove(0, 0, 0, 0); }
    // Tests below switch to English partway through; an ASSERT failing before their own reset
    // would skip it, so the language goes back to Spanish here before the base teardown.
    void TearDown() override {
        plat::IdiomaIngles = false;
        VentanaDesaco::TearDown();
    }
};

// Each icon, hovered in each language in turn, must write its own text in the panel; both clone
// icons share the same text.
TEST_F(RatonDesaco, IconsNameThemselvesInThePanelInBothLanguages) {
    struct Caso {
        QWidget* icono;
        const char* es;
        const char* en;
    };
    // The English help text of SSCommand1 and the short English report text are compared exactly
    // as the window writes them.
    const Caso casos[] = {
        {f->Image3, " Calculadora", " Calculator"},
        {f->Image35, " Click para recibir ayuda ...", " Click and Help"},
        {f->Image34, " Click y Ayuda se va...", " Click and go Help"},
        {f->Image5, " Clonar circuito ", " Circuit Clon"},
        {f->Image4, " Clonar circuito ", " Circuit Clon"},
        {f->SSCommand1,
         "Puede abrir los archivos de texto que ud. desee y editarlos. Para ello haga click aqui. Minimizando el "
         "circuito que este diseñando, tiene acceso a todos ellos...",
         "You can open the text files that you want and to publish them. For you makes it here click. Minimizing the "
         "circuit that this designing, you has access to all them..."},
        {f->SSCommand3,
         " Elaborar informe : Le permite tomar los datos del circuito y guardarlos a través del Editor de Textos",
         " Make Report"},
    };
    // The language is switched on the same window without reopening it, so the panel text must be
    // picked at each hover, not when the window was built.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (const Caso& c : casos) {
            sobre(c.icono);
            // The failure message names the icon, since one loop covers all seven icons in both
            // languages.
            EXPECT_EQ(s(f->SSPanel1->text()), ingles ? c.en : c.es) << s(c.icono->objectName());
        }
    }
}

// Both bypass keys, Picture6 and Picture1, must bring up the same Boost label.
TEST_F(RatonDesaco, BypassKeyAndCapacitorExplainThemselves) {
    for (QWidget* tecla : {static_cast<QWidget*>(f->Picture6), static_cast<QWidget*>(f->Picture1)}) {
        // Boost is hidden before each hover, so seeing it afterwards proves that this hover showed
        // it.
        f->Boost->hide();
        sobre(tecla);
        EXPECT_TRUE(f->Boost->isVisible());
        EXPECT_EQ(s(f->Boost->text()), "Desacoplado");
    }
    // The instruction line is kept before the English hover to check that only the Spanish hover
    // rewrites it.
    const QString antes = f->STA70->text();
    plat::IdiomaIngles = true;
    sobre(f->image2);
    EXPECT_EQ(s(f->SSPanel1->text()),
              "  The signal of A.C. is absorbed by this  capacitor, (Bypass) in consequence the voltage gain in  the "
              "circuit will depend exclusively on the relationship: Vg = Rlac/r´e\nRLac = Rl // RLw and r´e = 25 mV/QIc");
    EXPECT_EQ(f->STA70->text(), antes);  // English leaves the instruction line alone
    // Back in Spanish, the same hover fills the panel and also replaces the instruction line with
    // the r´e explanation.
    plat::IdiomaIngles = false;
    sobre(f->image2);
    EXPECT_EQ(s(f->SSPanel1->text()),
              " La señal de alterna es absorbida por este capacitor de desacople, (Bypass) en consecuencia la ganancia "
              "en tensión el circuito dependera exclusivamente de la relación: Vg = Rlac/r´e \nSiendo RLac = Rl // RLw "
              "y r´e = 25 mV/QIc");
    EXPECT_EQ(s(f->STA70->text()), "r´e es la resistencia interna entre la juntura Base-Emisor y depende de la "
                                   "tensión de shockley (25 mv) y la corriente de reposo (QIc)");
}

// Each formula label, when hovered, must show its balloon with the Spanish text; two of them also
// show a connecting line.
TEST_F(RatonDesaco, FormulaBalloonsAndWhatTheSchematicHides) {
    struct Caso {
        QLabel* rotulo;
        QLabel* globo;
        QWidget* linea;
        const char* es;
    };
    const Caso casos[] = {
        {f->statu17, f->sta5, f->Line[19],
         " La resistencia de juntura   Base-Emisor, R'e se          obtiene de dividir la          tensión de "
         "juntura,            tensión Shockley, y la       corriente de reposo Qic:       R'e= 25 mV/Qic"},
        {f->statu18, f->statu36, f->Line[17],
         "Rlac es el valor de la resistencia de carga a la corriente alterna, resultado del paralelo de RL y RLw"},
        {f->statu23, f->Label21, nullptr,
         "  Resistencia que       encontraria el            generador de           señales, sin estar         Rb1"},
    };
    for (const Caso& c : casos) {
        sobre(c.rotulo);
        EXPECT_TRUE(c.globo->isVisible()) << s(c.globo->objectName());
        // Label21's balloon has no line, so its case carries nullptr and the check is skipped.
        if (c.linea) {
            EXPECT_TRUE(c.linea->isVisible());
        }
        EXPECT_EQ(s(c.globo->text()), c.es);
    }
    // Picture6 brings up Boost, and status[2] and status[5] are shown by hand, so the schematic
    // hover that follows has something to hide.
    sobre(f->Picture6);
    f->status[2]->show();
    f->status[5]->show();
    sobre(f->Image1);
    for (QWidget* w : {static_cast<QWidget*>(f->sta5), static_cast<QWidget*>(f->statu36),
                       static_cast<QWidget*>(f->Label21), static_cast<QWidget*>(f->Boost),
                       static_cast<QWidget*>(f->status[2])})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_TRUE(f->status[5]->isVisible());  // not over the schematic: only the window's background hides it
    // Form_MouseMove is the window background's handler, the only one here that takes status[5]
    // away.
    f->Form_MouseMove();
    EXPECT_FALSE(f->status[5]->isVisible());
}

// Five button and shift cases press the schematic; each opens the help first and must end with it
// closed and the icons swapped back.
TEST_F(RatonDesaco, SchematicPressedPopsUpMenusAndPutsTheHelpAway) {
    auto* m = shell::MDIForm1::instancia();
    struct Caso {
        int boton, shift;
        const char* menu;  // nullptr: no menu (the general help, or nothing)
    };
    const Caso casos[] = {{plat::vbRightButton, plat::vbCtrlMask, "mnuOp"},
                          {plat::vbRightButton, plat::vbShiftMask, "mnuCirc"},
                          {plat::vbLeftButton, 0, "mnuArchivo"},
                          {plat::vbMiddleButton, 0, nullptr},
                          {plat::vbRightButton, plat::vbCtrlMask | plat::vbShiftMask, nullptr}};
    // Each menu is hidden after its check, so the next case starts with none showing.
    for (const Caso& c : casos) {
        f->Image35_Click();
        ASSERT_TRUE(f->Text22->isVisible());
        f->Image1_MouseDown(c.boton, c.shift);
        for (const char* n : {"mnuOp", "mnuCirc", "mnuArchivo"}) {
            // Only the case's named menu may be visible; with nullptr, none of the three is.
            EXPECT_EQ(m->menu(n)->isVisible(), c.menu && std::string(c.menu) == n) << n;
            m->menu(n)->hide();
        }
        EXPECT_FALSE(f->Text22->isVisible());
        EXPECT_FALSE(f->Image34->isVisible());
        EXPECT_TRUE(f->Image35->isVisible());
    }
    // Right with Ctrl and Shift: the general help window.
    QWidget* ayuda = shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form19"));
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->isVisible());
    ayuda->close();
}

// A click on the instruction line hides it.
TEST_F(RatonDesaco, InstructionLineClickedAway) {
    ASSERT_TRUE(f->STA70->isVisible());
    clic(f->STA70);
    EXPECT_FALSE(f->STA70->isVisible());
}

} // namespace
