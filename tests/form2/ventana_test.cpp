// The common-emitter designer's window: field markers and topic help in
// both languages and variants, the variant buttons, the icons and the
// report overwrite question.
#include "designers/form2/form2.h"
#include "editors/informes.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/prueba.h"
#include "windows/form21.h"
#include "support/informe.h"
#include "support/ventana.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using disenos::Disenador;
using disenos::Form2;

namespace {

class Ventana : public prueba::VentanaDe<Form2> {
protected:
    ventanas::Form21* ayuda() { return plat::Predeterminada<ventanas::Form21>::obtener(); }
    // Enables the box first because a disabled Qt widget receives no mouse events, so the right
    // click then reaches the window's own handlers.
    void derecho(QLineEdit* c) {
        c->setEnabled(true);
        QTest::mouseClick(c, Qt::RightButton);
    }
    // Sets every line edit's tag to "0" and then only c to "1", so AyudaCampo finds exactly one
    // marked box.
    void soloMarcada(QLineEdit* c) {
        for (QLineEdit* x : f->findChildren<QLineEdit*>()) Disenador::ponerTag(x, "0");
        Disenador::ponerTag(c, "1");
    }
};

// In a fresh window only Text1, Text3 and Text4 accept input. Every other line edit must be
// disabled, and a failure names the box that differs.
TEST_F(Ventana, StartStateOfTheWindow) {
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) {
        const bool primera = c == f->Text1 || c == f->Text3 || c == f->Text4;
        EXPECT_EQ(plat::Enabled(c), primera) << c->objectName().toStdString();
    }
    EXPECT_TRUE(f->Text21->isHidden());
    EXPECT_EQ(Disenador::Tag(f->Text1), "1");
    EXPECT_EQ(Disenador::Tag(f->Text8), "4");
    EXPECT_EQ(Disenador::Tag(f->Text10), "");
    // Picture10 stands visible behind Picture11; the others as designed.
    EXPECT_TRUE(plat::Visible(f->Picture10));
    EXPECT_TRUE(plat::Visible(f->Picture11));
    EXPECT_TRUE(plat::Visible(f->Picture6));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_TRUE(f->PolarizacionOfrecida());
    EXPECT_FALSE(f->EsPolarizadoPorEmisor());
    EXPECT_FALSE(f->EsEmisorDesacoplado());
    EXPECT_EQ(plat::tw(f->SSPanel1->width()), 9315);
    EXPECT_EQ(f->Label11->text(), "Parámetros del Circuito");
    EXPECT_EQ(f->Label7->text(), " Beta");
}

// Right-clicking Text4 marks it "1", yet the topic shown is the Delta QIc one with its six-line
// hint, the same topic the table below gives for Text1.
TEST_F(Ventana, FreshWindowShowsTheDeltaQIcTopicForAnyBox) {
    derecho(f->Text4);
    EXPECT_EQ(Disenador::Tag(f->Text4), "1");
    EXPECT_EQ(ayuda()->SSCommand1->text(), " Delta QIc...");
    EXPECT_EQ(ayuda()->windowTitle(), " Ayuda");
    EXPECT_FALSE(ayuda()->Text22->isHidden());
    EXPECT_TRUE(ayuda()->Label1->isHidden());
    EXPECT_TRUE(ayuda()->Text23->isHidden());
    EXPECT_EQ(ayuda()->Text22->text().split('\n').size(), 6);
}

// One row of the topic table: the box to mark, whether the negative-supply variant is on, the
// topic button's text in Spanish and in English, one hint line to look for, and the hint's line
// count.
struct FilaTema {
    const char* caja;
    bool polarizado;  // Text21 and image2 shown
    const char* claveEs;
    const char* claveEn;
    const char* lineaFormula;  // a line the hint must hold, or ""
    int lineas;
};

// Lets gtest print a failing row by its box and variant instead of by its raw bytes.
void PrintTo(const FilaTema& t, std::ostream* os) { *os << t.caja << (t.polarizado ? " polarizado" : ""); }

class Temas : public Ventana, public ::testing::WithParamInterface<FilaTema> {};

TEST_P(Temas, TopicOfTheMarkedBoxInBothLanguages) {
    const FilaTema& t = GetParam();
    auto* c = f->findChild<QLineEdit*>(t.caja);
    ASSERT_NE(c, nullptr);
    {
        // Copies the current variant, sets both fuenteNegativa and capacitor from the row and
        // applies it, so every row runs in one of two variants.
        auto v = f->variante();
        v.fuenteNegativa = v.capacitor = t.polarizado;
        f->ponerVariante(v);
    }
    soloMarcada(c);
    f->AyudaCampo();
    EXPECT_EQ(ayuda()->SSCommand1->text(), QString::fromUtf8(t.claveEs));
    const QString pista = ayuda()->Text22->text();
    EXPECT_EQ(pista.split('\n').size(), t.lineas);
    // An empty lineaFormula starts with '\0', so the row skips the line check and tests only the
    // line count.
    if (*t.lineaFormula) {
        EXPECT_TRUE(pista.split('\n').contains(QString::fromUtf8(t.lineaFormula))) << pista.toStdString();
    }

    // English pass: the Spanish hint box Text22 must hide and Label1 must show instead. Label1 is
    // first set to a marker text so the last check proves AyudaCampo rewrote it, and the title
    // stays " Ayuda" in both languages.
    plat::IdiomaIngles = true;
    ayuda()->Label1->setText("Not available");
    f->AyudaCampo();
    EXPECT_EQ(ayuda()->SSCommand1->text(), QString::fromUtf8(t.claveEn));
    EXPECT_TRUE(ayuda()->Text22->isHidden());
    EXPECT_FALSE(ayuda()->Label1->isHidden());
    EXPECT_EQ(ayuda()->windowTitle(), " Ayuda");
    EXPECT_NE(ayuda()->Label1->text(), "Not available");
}

INSTANTIATE_TEST_SUITE_P(
    Cajas, Temas,
    ::testing::Values(FilaTema{"Text1", false, " Delta QIc...", " Delta QIc...", "", 6},
                      FilaTema{"Text3", true, " Temperatura...", " Temperatura...", "", 2},
                      FilaTema{"Text3", false, " Temperatura", " Temperatura...", "", 2},
                      FilaTema{"Text4", false, " Delta Vbe...", " Delta Vbe...", "", 1},
                      FilaTema{"Text8", false, " QIc...", " QIc...", "", 1},
                      FilaTema{"Text15", true, " Res", " Res", "  r'e = 25 mV / QIc ", 3},
                      FilaTema{"Text15", false, " Res..", " Res..", "         r'e = 25 mV / QIc ", 3},
                      FilaTema{"Text9", false, " RLw..", " RLw..", "", 4},
                      FilaTema{"Text10", false, " S..", " S..", "", 1},
                      FilaTema{"Text11", true, "...Vg", "...Vg", "     Vg = RLac / r'e ", 5},
                      FilaTema{"Text11", false, " Vg..", " Vg..", "     Vg = RLac / Res ", 5},
                      FilaTema{"Text17", true, "RL..", "RL..", " RLac = Vg x r'e ", 11},
                      FilaTema{"Text17", false, " más sobre RL..", " más sobre RL..", " RLac = Vg x Res ", 11},
                      FilaTema{"Text12", false, " fo...", " fo...", "  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )", 6},
                      FilaTema{"Text13", false, " Eopp...", " Eopp...", "    Eq(min) = Eopp + 1 Volt ", 10},
                      FilaTema{"Text16", false, "Es...", "Es...", " Es(min) = ERes + EQ + ERL", 9},
                      FilaTema{"Text21", true, "-Es...", "-Es...", " -Es(min) = ERes + disponibilidad de tensión", 7},
                      FilaTema{"Text2", false, "Beta...", "Beta...", "", 4},
                      FilaTema{"Text5", false, "Ec(max)", "Ec(max)", "", 3},
                      FilaTema{"Text6", false, "Ic(max)", "Ic(max)", "", 3},
                      FilaTema{"Text7", false, "Si/Ge", "Si/Ge", "", 1},
                      FilaTema{"Text18", false, "Rb2", "Rb2", " Rb2 = S x Res", 6},
                      FilaTema{"Text19", false, "Rb1", "Rb1", "", 2}),
    [](const ::testing::TestParamInfo<FilaTema>& i) {
        // Names each case by its box and variant, such as Text15Polarizado and Text15Plano, so two
        // rows with the same box still get distinct names.
        return std::string(i.param.caja) + (i.param.polarizado ? "Polarizado" : "Plano");
    });

// In English the first boxes get English text in Label1, and Text1's text has eight lines. The
// Beta hint keeps the spelling "câlculo" in English, while its Spanish hint reads "cálculo".
TEST_F(Ventana, EnglishHintsOfTheFirstBoxesAreEnglishAndBetaKeepsItsOwnSpelling) {
    plat::IdiomaIngles = true;
    soloMarcada(f->Text1);
    f->AyudaCampo();
    EXPECT_EQ(ayuda()->Label1->text().split('\n').size(), 8);
    EXPECT_TRUE(ayuda()->Label1->text().startsWith(" You are in the textbox corresponding to"));
    soloMarcada(f->Text4);
    f->AyudaCampo();
    EXPECT_TRUE(ayuda()->Label1->text().startsWith("In this Box you will enter the variation"));
    soloMarcada(f->Text2);
    f->AyudaCampo();
    EXPECT_TRUE(ayuda()->Label1->text().contains("câlculo"));
    plat::IdiomaIngles = false;
    f->AyudaCampo();
    EXPECT_TRUE(ayuda()->Text22->text().contains("cálculo"));
}

// Marks Text9 and shows its topic, then clears every mark. With no box marked, AyudaCampo keeps
// the last topic (" RLw..") but still hides Text23.
TEST_F(Ventana, NoMarkedBoxLeavesTheTopicAsItWas) {
    soloMarcada(f->Text9);
    f->AyudaCampo();
    Disenador::ponerTag(f->Text9, "");
    ayuda()->Text23->show();
    f->AyudaCampo();
    EXPECT_EQ(ayuda()->SSCommand1->text(), " RLw..");
    EXPECT_TRUE(ayuda()->Text23->isHidden());
}

TEST_F(Ventana, MarkersOfClickFocusAndLeave) {
    // Values with which leaving the gain box finds a usable RL (otherwise
    // its step sends the focus back to the current box).
    {
        auto v = f->variante();
        v.picture6 = false;
        f->ponerVariante(v);
    }
    f->Text15->setText("1000");
    // Every box is enabled and tagged "1", so each focus change below shows exactly which tags it
    // clears or sets.
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) c->setEnabled(true);
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) Disenador::ponerTag(c, "1");
    f->ev.SetFocusAhora(f->Text11);
    // Focusing Text11 clears the tag of Text10, the box before it.
    EXPECT_EQ(Disenador::Tag(f->Text10), "0");
    f->ev.SetFocusAhora(f->Text16);  // all cleared, then its own
    EXPECT_EQ(Disenador::Tag(f->Text11), "0");
    EXPECT_EQ(Disenador::Tag(f->Text16), "1");
    EXPECT_EQ(Disenador::Tag(f->Text1), "1");  // LimpiarMarcas leaves Text1 to Text4 and Text14
    EXPECT_EQ(Disenador::Tag(f->Text14), "1");
    f->ev.SetFocusAhora(f->Text3);
    // Focusing Text3 sets its own tag to "2", not "1", and clears Text1.
    EXPECT_EQ(Disenador::Tag(f->Text3), "2");
    EXPECT_EQ(Disenador::Tag(f->Text1), "0");
    // Leaving the supply box locked the boxes before it.
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) c->setEnabled(true);
    // Text21 ends with tag "0" after taking the focus.
    f->ev.SetFocusAhora(f->Text21);
    EXPECT_EQ(Disenador::Tag(f->Text21), "0");
    f->ev.SetFocusAhora(f->Text8);
    EXPECT_EQ(Disenador::Tag(f->Text8), "0");  // no focus marker of its own
    // A hand-set tag on Text8 is cleared when Text9 takes the focus and marks itself "1".
    Disenador::ponerTag(f->Text8, "1");
    f->ev.SetFocusAhora(f->Text9);
    EXPECT_EQ(Disenador::Tag(f->Text8), "0");
    EXPECT_EQ(Disenador::Tag(f->Text9), "1");
}

TEST_F(Ventana, RightClickOnRb2ShowsTheResistorTableAndTheTopicOfTheFirstMarkedBox) {
    soloMarcada(f->Text1);
    // The topic comes from the first marked box, not from the box clicked. While Text1 is marked
    // it wins; once Text1 is cleared, Rb2's own topic shows.
    derecho(f->Text18);  // the click's focus marks Rb2, but Text1 comes first
    EXPECT_EQ(Disenador::Tag(f->Text18), "1");
    EXPECT_EQ(ayuda()->SSCommand1->text(), " Delta QIc...");
    Disenador::ponerTag(f->Text1, "0");
    derecho(f->Text18);
    EXPECT_EQ(ayuda()->SSCommand1->text(), "Rb2");
    // The resistor table is looked up by its name, Form14, and must exist and be visible after the
    // right click.
    QWidget* tabla = shell::ventanaPredeterminadaSiExiste("Form14");
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(tabla->isVisible());
}

// ---- variants ----

TEST_F(Ventana, EmitterPolarisationButtonSwitchesTheVariant) {
    // The scripted reply answers OK. Exactly one message with style 0 must appear, after which the
    // window is in the emitter-polarised variant with a negative supply, a bypass capacitor and
    // the gain set to 55.
    guion->respuestas = {plat::vbOK};
    f->Picture11_Click();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "El programa asignara la condicion DESACOPLADO..");
    EXPECT_EQ(guion->mensajes[0].titulo, "ATENCIÓN !!");
    EXPECT_EQ(guion->mensajes[0].estilo, 0);
    EXPECT_TRUE(f->EsPolarizadoPorEmisor());
    EXPECT_TRUE(f->HayFuenteNegativa());
    EXPECT_TRUE(f->HayCapacitorDesacople());
    EXPECT_EQ(f->Text11->text(), "55");
    EXPECT_EQ(f->Boost->text(), "Polarizado p/Emisor");
    // QTRY_COMPARE keeps running the event loop until the focus reaches Text1, because the switch
    // moves the focus only after the click returns.
    QTRY_COMPARE(f->ev.ActiveControl(), static_cast<QWidget*>(f->Text1));
    // The first box's focus offers the bypass again; leaving it takes the
    // offer away, and the emitter stays bypassed.
    EXPECT_TRUE(plat::Visible(f->Picture6));
    // Return leaves the first box: the bypass offer Picture6 hides, while both variant flags stay
    // set.
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_FALSE(plat::Visible(f->Picture6));
    EXPECT_TRUE(f->EsPolarizadoPorEmisor());
    EXPECT_TRUE(f->EsEmisorDesacoplado());
    // Picture10 undoes only the emitter polarisation; the negative supply and the gain of 55
    // remain.
    f->Picture10_Click();
    EXPECT_FALSE(f->EsPolarizadoPorEmisor());
    EXPECT_TRUE(f->HayFuenteNegativa());
    EXPECT_EQ(f->Text11->text(), "55");
}

TEST_F(Ventana, PressedBypassButtonReturnsToThePlainDesign) {
    {
        // Starts from the pressed bypass: Picture1 shown, Picture6 hidden and the capacitor on.
        auto v = f->variante();
        v.picture6 = false;
        v.picture1 = true;
        v.capacitor = true;
        f->ponerVariante(v);
    }
    // A disabled widget cannot take the focus, so the focus check below can pass only if the click
    // enables Text1 again.
    f->Text1->setEnabled(false);
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    QTRY_COMPARE(f->ev.ActiveControl(), static_cast<QWidget*>(f->Text1));
    EXPECT_TRUE(f->image2->isHidden());
    EXPECT_TRUE(plat::Visible(f->Picture6));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture10));
    EXPECT_FALSE(plat::Visible(f->Picture11));
    EXPECT_EQ(f->STA70->text(), " Pulsando DESACOPLADO, obtendra mas ganancia..");
}

// With fo at 20, an Rb1 of 10 gives Cbp2 15.9236 and an Rb1 of 47 gives 3.388. Both products come
// to about 159.24 (15.9236 x 10 and 3.388 x 47), so the capacitor falls in proportion as Rb1
// rises.
TEST_F(Ventana, BootstrappingCapacitor) {
    const struct {
        const char* rb1;
        const char* texto;
    } casos[] = {{"10", "Cbp2=\n15.9236"}, {"47", "Cbp2=\n3.388"}};
    for (const auto& c : casos) {
        {
            auto v = f->variante();
            // bootstrapPuesto off with bootstrap on is the state just before Picture2 is pressed,
            // and it is reset on every pass.
            v.bootstrapPuesto = false;
            v.bootstrap = true;
            f->ponerVariante(v);
        }
        f->Text12->setText("20");
        f->Text19->setText(c.rb1);
        f->Picture2_Click();
        EXPECT_EQ(f->statu72->text(), c.texto);
        EXPECT_TRUE(plat::Visible(f->Picture7));
        EXPECT_TRUE(plat::Visible(f->Picture3));
        EXPECT_TRUE(f->image2->isHidden());
        // Pressing Picture2 also opens the topic window on "Mas información". Picture7 then
        // restores Picture2 and hides Picture3, and the topic window must be gone or hidden.
        EXPECT_EQ(ayuda()->SSCommand1->text(), "Mas información");
        f->Picture7_Click();
        EXPECT_TRUE(plat::Visible(f->Picture2));
        EXPECT_FALSE(plat::Visible(f->Picture3));
        EXPECT_FALSE(plat::Predeterminada<ventanas::Form21>::existe() &&
                     plat::Predeterminada<ventanas::Form21>::siExiste()->isVisible());
    }
}

// The bootstrapping page comes up at its own size, given before the window
// is shown: a window manager may keep the size a window was mapped with.
TEST_F(Ventana, BootstrappingPageIsSizedBeforeItIsShown) {
    // Records the widget's size at the moment its Show event arrives. It returns false so the
    // event still reaches the widget.
    struct TamanoAlMostrar : QObject {
        QSize tamano;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show) tamano = static_cast<QWidget*>(o)->size();
            return false;
        }
    } alMostrar;
    // The topic window as the Rb2 step leaves it: loaded, hidden, short.
    ventanas::Form21* a = ayuda();
    // Gives the hidden topic window a smaller size first, so the check can tell whether the
    // bootstrapping page set its own size before the window appeared.
    a->ponerTamanoTw(4380, 7380);
    ASSERT_TRUE(a->isHidden());
    a->installEventFilter(&alMostrar);
    {
        auto v = f->variante();
        v.bootstrapPuesto = false;
        v.bootstrap = true;
        f->ponerVariante(v);
    }
    f->Text12->setText("20");
    f->Text19->setText("10");
    f->Picture2_Click();
    a->removeEventFilter(&alMostrar);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(alMostrar.tamano, QSize(plat::px(14475), plat::px(9285)));
    EXPECT_EQ(a->size(), QSize(plat::px(14475), plat::px(9285)));
}

// An empty Text19 means there is no Rb1. Exactly one message must come up, statu72 must show no
// "inf", Picture2 stays in place, and Text19 stays enabled and receives the focus.
TEST_F(Ventana, BootstrappingWithoutRb1AsksForItInsteadOfDividingByZero) {
    {
        auto v = f->variante();
        v.bootstrap = true;
        f->ponerVariante(v);
    }
    f->Text12->setText("20");
    f->Text19->setText("");
    guion->respuestas = {plat::vbOK};
    f->Picture2_Click();
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_FALSE(f->statu72->text().contains("inf"));
    EXPECT_TRUE(plat::Visible(f->Picture2));
    EXPECT_TRUE(plat::Enabled(f->Text19));
    QTRY_COMPARE(f->ev.ActiveControl(), static_cast<QWidget*>(f->Text19));
}

// Image1's mouse-down picks a menu by button and modifiers: right with Ctrl opens mnuOp, right
// with Shift opens mnuCirc, and left opens mnuArchivo. Each menu is hidden before the next press,
// so the last checks see only the middle press and the right press with both Shift and Ctrl,
// neither of which opens a menu.
TEST_F(Ventana, CircuitPictureMenus) {
    auto* m = shell::MDIForm1::instancia();
    f->Image1_MouseDown(plat::vbRightButton, plat::vbCtrlMask);
    EXPECT_TRUE(m->menu("mnuOp")->isVisible());
    m->menu("mnuOp")->hide();
    f->Image1_MouseDown(plat::vbRightButton, plat::vbShiftMask);
    EXPECT_TRUE(m->menu("mnuCirc")->isVisible());
    m->menu("mnuCirc")->hide();
    f->Image1_MouseDown(plat::vbLeftButton, 0);
    EXPECT_TRUE(m->menu("mnuArchivo")->isVisible());
    m->menu("mnuArchivo")->hide();
    f->Image1_MouseDown(plat::vbMiddleButton, 0);
    f->Image1_MouseDown(plat::vbRightButton, plat::vbShiftMask | plat::vbCtrlMask);
    EXPECT_FALSE(m->menu("mnuOp")->isVisible());
    EXPECT_FALSE(m->menu("mnuCirc")->isVisible());
    EXPECT_FALSE(m->menu("mnuArchivo")->isVisible());
}

// The clone icons alternate. Image5 opens a designer that shows Image4, and Image4 then opens one
// that shows Image5, while the first window shows whichever icon was used last.
TEST_F(Ventana, CloneIconsAlternateAndOpenNewDesigners) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    f->Image5_Click();
    ASSERT_EQ(area->subWindowList().size(), 2);
    auto* nueva = qobject_cast<Form2*>(area->subWindowList().last()->widget());
    ASSERT_NE(nueva, nullptr);
    EXPECT_TRUE(plat::Visible(nueva->Image4));
    EXPECT_FALSE(plat::Visible(nueva->Image5));
    EXPECT_EQ(nueva->windowTitle(), "  Emisor Común Realimentado por Corriente");
    EXPECT_TRUE(plat::Visible(f->Image4));
    f->Image4_Click();
    ASSERT_EQ(area->subWindowList().size(), 3);
    auto* otra = qobject_cast<Form2*>(area->subWindowList().last()->widget());
    EXPECT_TRUE(plat::Visible(otra->Image5));
    EXPECT_TRUE(plat::Visible(f->Image5));
}

TEST_F(Ventana, ActivationHidesTheStripAndClosesTheTopicWindow) {
    auto* m = shell::MDIForm1::instancia();
    m->Picture14->show();
    ayuda()->show();
    // Activation hides the main window's Picture14 and deletes the topic window; sendPostedEvents
    // runs that deferred deletion so existe() can report the window gone.
    f->Form_Activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m->Picture14->isHidden());
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form21>::existe());
    EXPECT_FALSE(f->status[1]->isHidden());
    EXPECT_EQ(f->status[1]->text(), " Para comenzar: \n CLICK aqui...\nDerecho del Mouse da Ayuda");
}

// The start balloon: each activation shows it until the student begins,
// however they begin (Enter, Esc or Tab in the first box, or a design read
// from a file); from then on no activation brings it back.
TEST_F(Ventana, StartBalloonGoesOnceTheStudentBegins) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    // Activates w's subwindow and processes events so its activation handlers have run before any
    // check. An ASSERT inside this lambda returns only from the lambda.
    auto activar = [&](Form2* w) {
        area->setActiveSubWindow(w->subventana());
        QApplication::processEvents();
        ASSERT_EQ(area->activeSubWindow(), w->subventana());
    };
    // The balloon counts as shown only when both status[1] and Line[1] are visible, and as hidden
    // only when both are hidden; a mix satisfies neither.
    auto globo = [](Form2* w) { return !w->status[1]->isHidden() && !w->Line[1]->isHidden(); };
    auto oculto = [](Form2* w) { return w->status[1]->isHidden() && w->Line[1]->isHidden(); };
    QTemporaryDir dir;
    const QString archivo = dir.filePath("empezado.RPC");
    // Saves a file for the last case, which returns the window abrirArchivo gives back rather than
    // f.
    f->setNombreArchivo(archivo);
    ASSERT_TRUE(f->Guardar());
    const struct {
        const char* como;
        std::function<Form2*()> empezar;
    } casos[] = {
        {"Enter in the first box",
         [&] {
             QTest::keyClicks(f->Text1, "10");
             QTest::keyClick(f->Text1, Qt::Key_Return);
             return f;
         }},
        {"Esc in the first box",
         [&] {
             QTest::keyClick(f->Text1, Qt::Key_Escape);
             return f;
         }},
        {"Tab out of the first box",
         [&] {
             QTest::keyClick(f->Text1, Qt::Key_Tab);
             return f;
         }},
        {"a design read from a file", [&] { return abrirArchivo(archivo); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // Each case starts in a new window, so one case's start cannot hide the balloon of
        // another.
        f = nuevaVentana();
        activar(f);
        ASSERT_TRUE(globo(f));
        // The first box holds the focus, as the window opens for the student.
        ir(f->Text1);
        ASSERT_EQ(nombreFoco(), "Text1");
        ASSERT_TRUE(globo(f));
        Form2* w = c.empezar();
        activar(w);
        EXPECT_TRUE(oculto(w));
        // A newly opened window still shows its balloon, and reactivating the begun window keeps
        // its balloon hidden, so the state belongs to each window.
        Form2* otra = nuevaVentana();
        activar(otra);
        EXPECT_TRUE(globo(otra));
        activar(w);
        EXPECT_TRUE(oculto(w));
    }
}

TEST_F(Ventana, FrameHeadingsFollowTheLanguageOnActivation) {
    const struct {
        bool ingles;
        const char* transistor;
        const char* circuito;
    } casos[] = {{true, "Transistor Parameters", "Circuit Parameters"},
                 {false, "Parámetros del transistor", "Parámetros del Circuito"}};
    for (const auto& c : casos) {
        // The headings follow IdiomaIngles on every Form_Activate, switching into English and back
        // into Spanish.
        plat::IdiomaIngles = c.ingles;
        f->Form_Activate();
        EXPECT_EQ(f->Label6->text(), QString::fromUtf8(c.transistor));
        EXPECT_EQ(f->Label11->text(), QString::fromUtf8(c.circuito));
    }
}

// The variant keys name themselves in Boost under the mouse; over the
// pressed emitter key only the name changes.
TEST_F(Ventana, VariantKeysNameThemselvesUnderTheMouse) {
    const struct {
        const char* tecla;
        bool ingles;
        const char* nombre;
        bool visible;
    } casos[] = {
        {"Picture11", false, "Polarizado p/emisor", true}, {"Picture11", true, "Polarized by Emitter", true},
        {"Picture10", false, "Polarizado p/Emisor", false}, {"Picture2", false, "Boots...", true},
        {"Picture7", true, "Boots...", true},                {"Picture4", false, "Parcialmente desacoplado", true},
        {"Picture4", true, "Parcial Bypass", true},          {"Picture6", false, "Desacoplado", true},
        {"Picture1", true, "Bypass", true},
    };
    for (const auto& c : casos) {
        plat::IdiomaIngles = c.ingles;
        // Boost is reset to "antes" and hidden before each move, so every key must write its own
        // name. Over Picture10 the name changes but Boost stays hidden.
        f->Boost->setText("antes");
        f->Boost->hide();
        QWidget* w = f->findChild<QWidget*>(c.tecla);
        ASSERT_NE(w, nullptr) << c.tecla;
        f->ev.on(w).MouseMove(0, 0, 0, 0);
        EXPECT_EQ(f->Boost->text(), QString::fromUtf8(c.nombre)) << c.tecla;
        EXPECT_EQ(f->Boost->isVisible(), c.visible) << c.tecla;
    }
    // Restores Spanish for the tests that follow.
    plat::IdiomaIngles = false;
}

TEST_F(Ventana, GuideFollowsLanguageAndBypass) {
    const struct {
        bool ingles;
        bool capacitor;
        const char* guia;
    } casos[] = {{false, false, "guia1.Lab"}, {false, true, "polemisor.Lab"}, {true, true, "Feedback Current.Lab"}};
    // SSCommand1 opens a guide picked by language and bypass capacitor. The file names are
    // compared without regard to case.
    for (const auto& c : casos) {
        plat::IdiomaIngles = c.ingles;
        auto v = f->variante();
        v.capacitor = c.capacitor;
        f->ponerVariante(v);
        shell::ArchivoEditor.clear();
        f->SSCommand1_Click();
        EXPECT_EQ(shell::ArchivoEditor.toLower(), QString(c.guia).toLower());
    }
}

// ---- the report button ----

class ConInforme : public Form2 {
protected:
    // Replaces the report with the fixed text "HOJA", so the test exercises only the overwrite
    // question.
    void Informe() override { ponerInforme(QStringLiteral("HOJA")); }
};

TEST_F(Ventana, ReportAsksBeforeOverwritingTheStudentsText) {
    auto* g = new ConInforme;
    g->show();
    // informeConPregunta runs the click with the scripted replies; both the sheet produced and the
    // text left afterwards must be "HOJA".
    const auto r = prueba::informeConPregunta([g] { g->SSCommand3_Click(); }, *guion);
    EXPECT_EQ(r.hoja, "HOJA");
    EXPECT_EQ(r.despues, "HOJA");
}

} // namespace

namespace {

// The report goes into the current report editor and contains Text1's value.
TEST_F(Ventana, ReportOfTheDesignGoesIntoTheEditorOfTheLanguage) {
    f->SSCommand3_Click();
    editores::EditorInformes* e = editores::EditorInformesActual();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->txtEdit->toPlainText().contains(f->Text1->text()));
    EXPECT_TRUE(shell::MDIForm1::instancia()->item("mnuVert")->isChecked());  // none was checked: tiled vertically
}

// The calculator opened from Image3 must close with the window. A No reply to the closing question
// still lets the close succeed, and the deferred deletions run before the check.
TEST_F(Ventana, CalculatorClosesWithTheWindow) {
    f->Image3_Click();
    ASSERT_NE(shell::ventanaPredeterminadaSiExiste("Calculator"), nullptr);
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("Calculator"), nullptr);
}

} // namespace
