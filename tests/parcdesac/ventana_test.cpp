// The partially bypassed window itself: how it opens, its explanation panel
// and instruction line, the title picture's buttons, the mouse texts of its
// icons, keys, capacitor and result labels, and where its keys stand.
#include "ventana.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "support/ajuste.h"

#include <QMenu>

using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

// Checks the state a fresh window opens in: focus on the temperature box, the three stability
// boxes shown, the negative supply box hidden with its start text, Spanish captions and no message
// box.
TEST_F(VentanaParc, OpensOnTheFirstBoxWithTheStartState) {
    EXPECT_EQ(nombreFoco(), "Text1");
    for (QWidget* w : {static_cast<QWidget*>(f->Text1), static_cast<QWidget*>(f->Text3),
                       static_cast<QWidget*>(f->Text4)})
        EXPECT_TRUE(w->isVisible()) << s(w->objectName());
    // Text21 is hidden but already holds its start text; EnterText21 reads this same text as 20.
    EXPECT_FALSE(f->Text21->isVisible());
    EXPECT_EQ(s(f->Text21->text()), "  - Es = 20 V");
    EXPECT_EQ(s(f->Label1->text()), " Delta QIc        ( *C )");
    EXPECT_EQ(s(f->Label4->text()), " /\\Vbe            ( mV )");
    EXPECT_EQ(s(f->Label2->text()), " Eres             (Volt)");
    EXPECT_EQ(s(f->Label6->text()), "Parámetros del transistor");
    EXPECT_EQ(s(f->Label11->text()), "Parámetros del Circuito");
    // The open panel starts at 9315 twips; the fold test shows that its first click makes it 8775,
    // not 600.
    EXPECT_EQ(plat::tw(f->SSPanel1->width()), 9315);
    // Every key hidden but the clone key, the capacitor drawn: a partially
    // bypassed design.
    for (QWidget* w : {static_cast<QWidget*>(f->Picture1), static_cast<QWidget*>(f->Picture2),
                       static_cast<QWidget*>(f->Picture6), static_cast<QWidget*>(f->Picture7),
                       static_cast<QWidget*>(f->Picture10), static_cast<QWidget*>(f->Picture11)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_TRUE(f->Picture8->isVisible());
    // The start variant is the partially bypassed one, so the capacitor picture image2 is drawn
    // and only the clone key Picture8 is offered.
    EXPECT_TRUE(f->variante().parcialmenteDesacoplado());
    EXPECT_FALSE(f->variante().polarizadoEmisor());
    EXPECT_TRUE(f->image2->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f->status[1]), static_cast<QWidget*>(f->statu17),
                       static_cast<QWidget*>(f->statu18), static_cast<QWidget*>(f->Boost),
                       static_cast<QWidget*>(f->Text22), static_cast<QWidget*>(f->Text23),
                       static_cast<QWidget*>(f->Image34)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_TRUE(f->Image35->isVisible());
    // Opening must raise no message box.
    EXPECT_TRUE(guion->mensajes.empty());
    // The frame titles follow the language at every activation.
    plat::IdiomaIngles = true;
    // The titles change only when Form_Activate runs, so the language is switched first and the
    // activation is called by hand.
    f->Form_Activate();
    EXPECT_EQ(s(f->Label6->text()), "Transistor Parameters");
    EXPECT_EQ(s(f->Label11->text()), "Circuit Parameters");
}

// Checks that the key row reads left to right, does not overlap, stays inside the window and sits
// above the drawing.
TEST_F(VentanaParc, KeysStandInARowAtTheTopRightTwoFacesToAPlace) {
    // 24 x 22 pixels each, left to right bootstrapping, bypass, emitter
    // polarisation, clone; both faces of one key at one place.
    const QList<QList<QWidget*>> lugares{{f->Picture2, f->Picture7},
                                         {f->Picture6, f->Picture1},
                                         {f->Picture11, f->Picture10},
                                         {f->Picture8}};
    // Starting at -1 lets a first key at x 0 pass. Each later key must start past the previous
    // right edge: a key at x 300 and 24 wide has right() 323, so the next one must start at 324 or
    // more.
    int antes = -1;
    for (const auto& lugar : lugares) {
        for (QWidget* w : lugar) {
            EXPECT_EQ(w->size(), QSize(24, 22)) << s(w->objectName());
            // Both faces of a key share the first face's rectangle, so showing one face instead of
            // the other never moves the key.
            EXPECT_EQ(w->geometry(), lugar[0]->geometry()) << s(w->objectName());
        }
        EXPECT_GT(lugar[0]->x(), antes);
        antes = lugar[0]->geometry().right();
        EXPECT_TRUE(f->rect().contains(lugar[0]->geometry()));
        EXPECT_LT(lugar[0]->y(), f->Image1->y());
    }
}

// The panel toggles between 8775 and 600 twips on each click, starting from its opening width.
// Folded, it shows "Ayuda".
TEST_F(VentanaParc, PanelNarrowsFoldsAndUnfoldsAndTheFoldedPanelGetsItsCaptionBack) {
    const struct {
        int ancho;
        const char* texto;  // nullptr: whatever it showed
    } pasos[] = {{8775, nullptr}, {600, "Ayuda"}, {8775, nullptr}, {600, "Ayuda"}};
    for (const auto& p : pasos) {
        clic(f->SSPanel1);
        EXPECT_EQ(plat::tw(f->SSPanel1->width()), p.ancho);
        if (p.texto) {
            EXPECT_EQ(s(f->SSPanel1->text()), p.texto);
        }
    }
    // A mouse text goes into the folded panel and stays there ...
    f->ev.on(f->Image3).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(s(f->SSPanel1->text()), " Calculadora");
    // ... until a box calls RestaurarAyuda, in the language of the moment.
    plat::IdiomaIngles = true;
    // RestaurarAyuda writes the folded caption in the language set at the time of the call, so it
    // reads "Help" here even though the panel was folded in Spanish.
    f->RestaurarAyuda();
    EXPECT_EQ(s(f->SSPanel1->text()), "Help");
    clic(f->SSPanel1);
    EXPECT_EQ(plat::tw(f->SSPanel1->width()), 8775);
    f->ev.on(f->Image3).MouseMove(0, 0, 0, 0);
    f->RestaurarAyuda();  // open: nothing to give back
    // With the panel open, RestaurarAyuda leaves the mouse text alone.
    EXPECT_EQ(s(f->SSPanel1->text()), " Calculator");
}

// A click on the instruction line hides it. Later mouse texts still change its text but never show
// it again.
TEST_F(VentanaParc, InstructionLineHiddenForGoodByItsClick) {
    clic(f->STA70);
    EXPECT_FALSE(f->STA70->isVisible());
    // Later texts still go into it; it stays hidden.
    f->ev.on(f->image2).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->STA70->text().startsWith(QString::fromUtf8("r´e es la resistencia")));
    f->ev.on(f->Text1).MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(f->STA70->isVisible());
}

// Each row of the table is a button and a shift mask on the title picture. Right with Ctrl opens
// mnuOp, right with Shift opens mnuCirc, right with both or with neither opens the general help
// Form19, left with Shift opens mnuArchivo, and middle with Ctrl opens nothing.
TEST_F(VentanaParc, TitlePictureByButtonAndShiftThenTheHelpBoxesGo) {
    auto* m = shell::MDIForm1::instancia();
    const QStringList menus{"mnuOp", "mnuCirc", "mnuArchivo"};
    // Gives the names of the visible menus in list order, or an empty string. It then hides all of
    // them, so the next case starts with none open.
    auto abierto = [&]() {
        QString r;
        for (const QString& n : menus)
            if (m->menu(n)->isVisible()) r += n;
        for (const QString& n : menus) m->menu(n)->hide();
        return r;
    };
    // Reports whether Form19 exists and shows, then hides it so the answer does not carry over to
    // the next case.
    auto ayudaGeneral = [] {
        QWidget* w = shell::ventanaPredeterminadaSiExiste("Form19");
        const bool si = w && w->isVisible();
        if (w) w->hide();
        return si;
    };
    const struct {
        int boton, shift;
        const char* menu;
        bool ayuda;
    } casos[] = {
        {plat::vbRightButton, plat::vbCtrlMask, "mnuOp", false},
        {plat::vbRightButton, plat::vbShiftMask, "mnuCirc", false},
        {plat::vbRightButton, plat::vbCtrlMask | plat::vbShiftMask, "", true},
        {plat::vbRightButton, 0, "", true},
        {plat::vbLeftButton, plat::vbShiftMask, "mnuArchivo", false},
        {plat::vbMiddleButton, plat::vbCtrlMask, "", false},
    };
    for (const auto& c : casos) {
        // The help boxes are opened first so that the mouse-down has something to hide.
        f->Image35_Click();
        ASSERT_TRUE(f->Text22->isVisible());
        f->Image1_MouseDown(c.boton, c.shift);
        EXPECT_EQ(s(abierto()), c.menu) << c.boton << " " << c.shift;
        EXPECT_EQ(ayudaGeneral(), c.ayuda) << c.boton << " " << c.shift;
        // Whatever the button, the mouse-down closes both help boxes and gives back the open key
        // Image35.
        EXPECT_FALSE(f->Text22->isVisible());
        EXPECT_FALSE(f->Text23->isVisible());
        EXPECT_FALSE(f->Image34->isVisible());
        EXPECT_TRUE(f->Image35->isVisible());
    }
}

TEST_F(VentanaParc, HelpBoxesNearTheMainWindowsRightEdgeInTheLanguage) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image35);
        // Only the box of the current language opens; the other one stays hidden.
        QPlainTextEdit* propia = ingles ? f->Text23 : f->Text22;
        QPlainTextEdit* otra = ingles ? f->Text22 : f->Text23;
        EXPECT_TRUE(propia->isVisible());
        EXPECT_FALSE(otra->isVisible());
        prueba::ayudaEnSuLugar(propia, prueba::lugarALaDerecha(f, 5000, 5, 3735, 6000));
        EXPECT_TRUE(f->rect().contains(propia->geometry()));
        // While a help box is open, the close key Image34 takes the place of the open key Image35.
        EXPECT_FALSE(f->Image35->isVisible());
        EXPECT_TRUE(f->Image34->isVisible());
        EXPECT_TRUE(propia->toPlainText().startsWith(ingles ? "Common Emitter." : "Emisor Común Parcialmente\nDesacoplado"));
        clic(f->Image34);
        EXPECT_FALSE(propia->isVisible());
        EXPECT_TRUE(f->Image35->isVisible());
    }
}

// ---- mouse texts ----

struct TextoRaton {
    // The object name of the control the mouse moves over.
    const char* control;
    bool ingles;
    const char* panel;  // nullptr: the panel keeps its text
    const char* boost;  // nullptr: Boost keeps its text
    // The expected visibility of Boost afterwards. The test hides Boost first, so true means the
    // move showed it; Picture10 in Spanish sets the text but leaves Boost hidden.
    bool boostVisible;
};

// Names each case in the test output by control and language, since the struct cannot be printed
// otherwise.
void PrintTo(const TextoRaton& t, std::ostream* os) { *os << t.control << (t.ingles ? " en" : " es"); }

class RatonParc : public VentanaParc, public ::testing::WithParamInterface<TextoRaton> {};

TEST_P(RatonParc, IconAndKeyTextsGoIntoThePanelOrTheKeyName) {
    const TextoRaton& t = GetParam();
    plat::IdiomaIngles = t.ingles;
    // The "antes" marks and the hidden Boost show which of the three things the mouse move left
    // untouched.
    f->SSPanel1->setText("antes");
    f->Boost->setText("antes");
    f->Boost->hide();
    // The control is found by object name; the assertion stops a misspelt name from being reported
    // as a missing text.
    QWidget* w = f->findChild<QWidget*>(t.control);
    ASSERT_NE(w, nullptr);
    f->ev.on(w).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(s(f->SSPanel1->text()), t.panel ? t.panel : "antes");
    EXPECT_EQ(s(f->Boost->text()), t.boost ? t.boost : "antes");
    EXPECT_EQ(f->Boost->isVisible(), t.boostVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, RatonParc,
    ::testing::Values(
        TextoRaton{"Image3", false, " Calculadora", nullptr, false},
        TextoRaton{"Image3", true, " Calculator", nullptr, false},
        TextoRaton{"Image34", false, " Click y Ayuda se va...", nullptr, false},
        TextoRaton{"Image34", true, " Click and go Help", nullptr, false},
        TextoRaton{"Image35", false, " Click para recibir ayuda ...", nullptr, false},
        TextoRaton{"Image35", true, " Click and Help", nullptr, false},
        TextoRaton{"SSCommand1", true,
                   "You can open the text files that you want and to publish them. For you makes it here click. "
                   "Minimizing the circuit that this designing, you has access to all them...",
                   nullptr, false},
        TextoRaton{"SSCommand3", false,
                   " Elaborar informe : Le permite tomar los datos del circuito y guardarlos a través del Editor de "
                   "Textos",
                   nullptr, false},
        TextoRaton{"SSCommand3", true, " Make Report", nullptr, false},
        TextoRaton{"Picture1", false, nullptr, "Desacoplado", true},
        TextoRaton{"Picture6", true, nullptr, "Bypass", true},
        TextoRaton{"Picture10", false, nullptr, "Polarizado p/Emisor", false},
        TextoRaton{"Picture11", false, nullptr, "Polarizado p/emisor", true},
        TextoRaton{"Picture11", true, nullptr, "Polarized by Emitter", true},
        TextoRaton{"Picture2", false, nullptr, "Boots...", true},
        TextoRaton{"Picture7", true, nullptr, "Boots...", true},
        TextoRaton{"Picture8", false, nullptr, "Parcialmente desacoplado", true},
        TextoRaton{"Picture8", true, nullptr, "Parcial Bypass", true}));

TEST_F(VentanaParc, CapacitorExplainsItselfInTwoLinesAndOnlySpanishWritesTheInstructionLine) {
    f->ev.on(f->image2).MouseMove(0, 0, 0, 0);
    // The panel text is split at line feeds; the explanation must be exactly two lines in each
    // language.
    const QStringList es = f->SSPanel1->text().split(QChar(10));
    ASSERT_EQ(es.size(), 2);
    EXPECT_TRUE(es[0].endsWith(QString::fromUtf8("relación: Vg = Rlac/r´e ")));
    EXPECT_EQ(s(es[1]), "Siendo RLac = Rl // RLw y r´e = 25 mV/QIc");
    EXPECT_TRUE(f->STA70->text().startsWith(QString::fromUtf8("r´e es la resistencia interna")));
    plat::IdiomaIngles = true;
    // The "antes" mark proves that the English move leaves the instruction line untouched.
    f->STA70->setText("antes");
    f->ev.on(f->image2).MouseMove(0, 0, 0, 0);
    const QStringList en = f->SSPanel1->text().split(QChar(10));
    ASSERT_EQ(en.size(), 2);
    EXPECT_TRUE(en[0].startsWith("  The signal of A.C. is absorbed by this  capacitor"));
    EXPECT_EQ(s(en[1]), "RLac = Rl // RLw and r´e = 25 mV/QIc");
    EXPECT_EQ(s(f->STA70->text()), "antes");
}

// Checks which result balloons show on which mouse moves, and which moves hide them again.
TEST_F(VentanaParc, ResultLabelBalloonsAndWhatHidesThem) {
    // r'e: the balloon's caption is written, but it shows only while the
    // bootstrapping key is offered.
    f->ev.on(f->statu17).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->sta5->text().startsWith(" La resistencia de juntura   Base-Emisor"));
    EXPECT_FALSE(f->sta5->isVisible());
    EXPECT_FALSE(f->Line[19]->isVisible());
    // The balloon of r'e shows once both the bootstrap flag and the Picture2 key are set; before
    // that, only its caption is written.
    f->valores().variante.bootstrap = true;
    f->Picture2->show();
    f->ev.on(f->statu17).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->sta5->isVisible());
    EXPECT_TRUE(f->Line[19]->isVisible());
    f->ev.on(f->statu18).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->statu36->isVisible());
    EXPECT_TRUE(f->Line[17]->isVisible());
    EXPECT_TRUE(f->statu36->text().startsWith("Rlac es el valor"));
    plat::IdiomaIngles = true;
    f->ev.on(f->statu23).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->Label21->isVisible());
    EXPECT_EQ(s(f->Label21->text()), "Resistance that would find the generator of signs, without Rb1 being");
    // The title picture hides them and Boost (Rlac's arrow line stays).
    f->ev.on(f->Picture8).MouseMove(0, 0, 0, 0);
    f->status[2]->show();
    f->Line[2]->show();
    f->ev.on(f->Image1).MouseMove(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(f->sta5), f->Line[19], static_cast<QWidget*>(f->statu36),
                       static_cast<QWidget*>(f->Label21), static_cast<QWidget*>(f->Boost),
                       static_cast<QWidget*>(f->status[2]), f->Line[2]})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    // The Image1 move leaves Line[17], the arrow of Rlac, in place; only the move over the bare
    // window removes it.
    EXPECT_TRUE(f->Line[17]->isVisible());
    // The bare window hides every balloon and its line.
    f->Form_MouseMove();
    EXPECT_FALSE(f->Line[17]->isVisible());
    // The mouse over status2 keeps it.
    f->ev.on(f->status[2]).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->status[2]->isVisible());
    EXPECT_TRUE(f->Line[2]->isVisible());
}

TEST_F(VentanaParc, AnyKeyOnTheBootstrappingKeyHidesTheBetaBalloon) {
    f->status[13]->show();
    // The letter 'a' stands for any key; the beta balloon status[13] is shown first so its hiding
    // can be seen.
    int k = 'a';
    f->ev.on(f->Picture2).KeyPress(k);
    EXPECT_FALSE(f->status[13]->isVisible());
}

} // namespace
