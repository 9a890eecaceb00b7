// The common-collector window: start state, field markers and topic help,
// left clicks, mouse-over texts, the traffic light and the analysis sheet,
// the icons and the report.
#include "apoyo.h"
#include "designers/form17/informe.h"
#include "designers/form17/textos.h"
#include "designers/framework/hoja.h"
#include "schematic/esquema.h"
#include "windows/comun.h"
#include "editors/informes.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/temas.h"
#include "windows/form6.h"
#include "support/orden.h"
#include "support/informe.h"
#include "support/ajuste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using disenos::Disenador;
using disenos::Form17;
using prueba17::Ventana17;

namespace {

using prueba::ayuda;
using prueba::FilaTema;

// A hidden or disabled widget gets no mouse click in Qt, so the box is shown and enabled first.
void derecho(QLineEdit* c) {
    c->show();
    c->setEnabled(true);
    QTest::mouseClick(c, Qt::RightButton);
}

// The mouse passing over a control (or over the bare window at a point).
void moverSobre(QWidget* w, QPointF p) {
    // A move with no button pressed, sent synchronously to the widget, so its handler runs before
    // the next check. The global point is derived from the local one.
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
// Without a point, the mouse rests on the widget's centre.
void moverSobre(QWidget* w) { moverSobre(w, QPointF(w->width() / 2.0, w->height() / 2.0)); }

TEST_F(Ventana17, StartStateFocusInTheFrequencyBoxWithItsStep) {
    EXPECT_EQ(nombreFoco(), "Text12");
    // At the start only the frequency box is enabled; every other QLineEdit, used or not, is
    // disabled.
    for (QLineEdit* c : f->findChildren<QLineEdit*>())
        EXPECT_EQ(plat::Enabled(c), c == f->Text12) << c->objectName().toStdString();
    for (QLineEdit* c : {f->Text15, f->Text16, f->Text17, f->Text18}) EXPECT_FALSE(plat::Visible(c));
    EXPECT_TRUE(plat::Visible(f->Text20));
    EXPECT_EQ(f->Text1->text(), " s/uso");
    EXPECT_EQ(f->Text11->text(), "1");
    // Entering the frequency box: all lamps, the tags of the drawing, the hint.
    EXPECT_TRUE(plat::Visible(f->Picture3));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_EQ(f->Label20->text(), "  Res");
    EXPECT_EQ(f->Label21->text(), "\n\n                   Rb2");
    EXPECT_TRUE(plat::Visible(f->Label23));
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Como los valores de impedancia de entrada (Zin)"));
    // Captions of the load.
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del Transistor"));
    EXPECT_EQ(f->Label4->text(), "Rg de generador (Kohm)");
    EXPECT_EQ(f->MiFiltro(), QString::fromUtf8("Colector Común (*.CCC)|*.CCC"));
    // The same count of 30 lines that the save test reads back.
    EXPECT_EQ(f->lineasDeArchivo(), 30);
    EXPECT_FALSE(f->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Ventana17, EnglishCaptionsAtLoad) {
    plat::IdiomaIngles = true;
    // A window built after the switch to English loads its headings in English.
    Form17* g = nuevaVentana();
    EXPECT_EQ(g->Label6->text(), "Transistor Parameters");
    EXPECT_EQ(g->Label11->text(), "Circuits Parameters");
    EXPECT_EQ(g->Label4->text(), "Rg of generator (Kohm)");
    // The headings keep the language they were loaded in.
    plat::IdiomaIngles = false;
    // Activation does not redo the headings, so they stay in the language they were loaded in.
    g->Form_Activate();
    EXPECT_EQ(g->Label6->text(), "Transistor Parameters");
}

// ---- right button: markers and topic help ----

class Temas : public Ventana17, public ::testing::WithParamInterface<FilaTema> {};

TEST_P(Temas, RightClickMarksOnlyThisBoxAndShowsItsTopic) {
    const FilaTema& t = GetParam();
    auto* c = f->findChild<QLineEdit*>(t.caja);
    ASSERT_NE(c, nullptr);
    // On a finished design, in the box being worked on.
    ejemplo();
    abrirCaja(c);
    const size_t mensajes = guion->mensajes.size();
    // Every box is tagged 1 first. The check below then shows the right click resets all the
    // others to 0, not just that it sets its own box.
    for (QLineEdit* x : f->findChildren<QLineEdit*>()) Disenador::ponerTag(x, "1");
    plat::Predeterminada<ventanas::Form14>::descargar();
    const QString antes = c->text();
    // The right click goes to the box that has just been opened; the mark and the topic must
    // follow this box.
    derecho(c);
    for (QLineEdit* x : f->findChildren<QLineEdit*>()) {
        if (x == f->Text1 || x == f->Text3) continue;  // LimpiarMarcas leaves the unused boxes alone
        EXPECT_EQ(Disenador::Tag(x), x == c ? "1" : "0") << x->objectName().toStdString();
    }
    prueba::comprobarTema(t);
    // The right click only marks and shows help: the text is unchanged and no message is raised.
    EXPECT_EQ(c->text(), antes);
    EXPECT_EQ(guion->mensajes.size(), mensajes);
}

// Each row names a box and the caption its help page must show; the remaining fields are checked
// by prueba::comprobarTema. nombreTema builds the test names.
INSTANTIATE_TEST_SUITE_P(Cajas, Temas,
                         ::testing::Values(FilaTema{"Text4", "Rg..", 3, false}, FilaTema{"Text8", "   QIc...", 3, false},
                                           FilaTema{"Text15", "   Res..", 2, true}, FilaTema{"Text9", " RLw..", 4, false},
                                           FilaTema{"Text12", " fo...", 6, false},
                                           FilaTema{"Text13", "  mas Eopp....", 11, false},
                                           FilaTema{"Text14", "  Ein(rms)", 12, false},
                                           FilaTema{"Text20", "Es...", 9, false}, FilaTema{"Text2", "Beta...", 4, false},
                                           FilaTema{"Text5", "Ec(max)", 3, false}, FilaTema{"Text6", "Ic(max)", 3, false},
                                           FilaTema{"Text7", "Si/Ge", 1, false}, FilaTema{"Text16", "Rb2", 6, true},
                                           FilaTema{"Text17", "Rb1.", 2, true}),
                         prueba::nombreTema);

TEST_F(Ventana17, SecondRightClickMovesTheMarkAndTheRb2TopicHasNoLongText) {
    derecho(f->Text9);
    derecho(f->Text4);
    // A second right click takes the mark from the first box, so at most one box is marked.
    EXPECT_EQ(Disenador::Tag(f->Text9), "0");
    EXPECT_EQ(Disenador::Tag(f->Text4), "1");
    EXPECT_EQ(ayuda()->SSCommand1->text(), "Rg..");
    derecho(f->Text16);
    const QString corta = ayuda()->Text22->text();
    // On the Rb2 page the button leaves the short text in place, because there is no long text to
    // swap in.
    ayuda()->SSCommand1_Click();
    EXPECT_EQ(ayuda()->Text22->text(), corta);
    // Left and middle buttons mark nothing; the stability and gain boxes
    // have no help.
    Disenador::ponerTag(f->Text16, "0");
    f->Text9->setEnabled(true);
    QTest::mouseClick(f->Text9, Qt::MiddleButton);
    EXPECT_EQ(Disenador::Tag(f->Text9), "0");
    // The help window and pending state are cleared first. Its absence after the clicks on Text10
    // and Text11 then shows those boxes opened no help.
    ventanas::descargar<ventanas::Form21>();
    borrar();
    derecho(f->Text10);
    derecho(f->Text11);
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form21>::existe());
    EXPECT_EQ(Disenador::Tag(f->Text10), "0");
}

TEST_F(Ventana17, EnglishRightClickShowsTheEnglishPageAndKeepsTheKey) {
    derecho(f->Text9);
    plat::IdiomaIngles = true;
    derecho(f->Text16);
    EXPECT_EQ(Disenador::Tag(f->Text16), "1");
    // The mark moves to Text16 but the help button keeps the caption of the first box's topic,
    // RLw.
    EXPECT_EQ(ayuda()->SSCommand1->text(), " RLw..");
    EXPECT_FALSE(ayuda()->Text23->isHidden());
    EXPECT_TRUE(ayuda()->Text22->isHidden());
    EXPECT_TRUE(ayuda()->Label1->isHidden());
    // Only the page language changes; the help window's own title stays in Spanish.
    EXPECT_EQ(ayuda()->windowTitle(), "Ayuda");  // the window keeps its own title
}

TEST_F(Ventana17, ActivationClearsEveryMarkerAndClosesTheHelpWindow) {
    derecho(f->Text17);
    ASSERT_TRUE(plat::Predeterminada<ventanas::Form21>::existe());
    // Activation resets every mark to 0 and unloads the help window opened by the right click.
    f->Form_Activate();
    EXPECT_EQ(Disenador::Tag(f->Text17), "0");
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form21>::existe());
}

// ---- left clicks ----

TEST_F(Ventana17, LeftClicksPutTheDefaults) {
    const struct {
        QLineEdit* caja;
        const char* queda;
    } casos[] = {{f->Text5, "30"}, {f->Text6, "100"}, {f->Text7, "0.6"}, {f->Text2, "100"},
                 {f->Text4, "10"}, {f->Text13, "1"},  {f->Text10, "10"}, {f->Text12, "20"}};
    for (const auto& c : casos) {
        c.caja->setEnabled(true);
        c.caja->setText("7");
        QTest::mouseClick(c.caja, Qt::LeftButton);
        EXPECT_EQ(c.caja->text(), c.queda) << c.caja->objectName().toStdString();
        EXPECT_EQ(foco(), c.caja);
    }
    // Ein from the Eopp and gain boxes.
    f->Text13->setText("1");
    f->Text14->setEnabled(true);
    QTest::mouseClick(f->Text14, Qt::LeftButton);
    // With Eopp at 1 and the gain box still at its start value of 1, Ein comes out as 0.3535, the
    // same figure the chain proposes.
    EXPECT_EQ(f->Text14->text(), "0.3535");
    // With a zero gain there is nothing to compute: the message, and the
    // student is sent to the box to change.
    f->Text11->setText("0");
    avisos(1);
    // A gain of 0 would divide by zero, so a message is shown instead and the focus goes to
    // Text13. The box must not show an infinite result.
    QTest::mouseClick(f->Text14, Qt::LeftButton);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(nombreFoco(), "Text13");
    EXPECT_FALSE(f->Text14->text().contains("inf"));
}

// ---- mouse-over texts ----

TEST_F(Ventana17, MouseOverBoxesIconsAndTheBareWindow) {
    // Label19 is shown and Text8 enabled so the mouse-over can reach the box and its text can be
    // checked.
    f->Label19->show();
    f->Text8->setEnabled(true);
    moverSobre(f->Text8);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Este valor de corriente resulta de la  formula"));
    EXPECT_TRUE(f->Label19->text().startsWith("Este valor representa la corriente necesaria"));
    // The bare window: the minimise hint, Label29 hidden.
    f->Label29->show();
    // A point just inside the bottom-right corner, clear of every control, stands for the bare
    // window.
    moverSobre(f, QPointF(f->width() - 4, f->height() - 2));
    EXPECT_EQ(f->SSPanel2->text(),
              QString::fromUtf8("\n Al minimizar haga Click sobre la pantalla para obtener más circuitos"));
    EXPECT_TRUE(f->Label29->isHidden());
    // From the bare window to the calculator: the caption changes, hidden.
    moverSobre(f->Image5);
    // Passing from the bare window to the calculator icon changes Label29's caption but leaves it
    // hidden.
    EXPECT_TRUE(f->Label29->isHidden());
    EXPECT_EQ(f->Label29->text(), "Calculadora Velmora");
    // From the clone icon: visible, with the date after the panel text.
    moverSobre(f->Image3);
    // The clone icon shows Label29 again. From there, the calculator icon keeps it visible.
    EXPECT_FALSE(f->Label29->isHidden());
    EXPECT_TRUE(f->SSPanel2->text().endsWith(disenos::fechaCorta()));
    moverSobre(f->Image5);
    EXPECT_FALSE(f->Label29->isHidden());
    // The all-lamps light hides the main window's strip.
    auto* m = shell::MDIForm1::instancia();
    m->Picture14->show();
    // Hovering over the all-lamps light hides the strip in the main window.
    moverSobre(f->Picture3);
    EXPECT_TRUE(m->Picture14->isHidden());
    EXPECT_EQ(f->SSPanel2->text(), QString::fromUtf8("Cuando el Semaforo esté en Verde , podrá ver la Hoja de Análisis"));
    plat::IdiomaIngles = true;
    moverSobre(f->Image1);
    EXPECT_EQ(f->SSPanel2->text(), "\n If Minimized, Click in screen and obtain more circuits...");
}

// ---- traffic light and analysis sheet ----

TEST_F(Ventana17, GreenLightOpensTheSheetAmberClosesIt) {
    ejemplo();
    // The Eopp box is set back to 1 before the light is clicked.
    f->Text13->setText("1");
    auto* hoja = plat::Predeterminada<ventanas::Form6>::obtener();
    // The worked example: Zin 8.4638 kohm (the preset counts) is below the
    // generator's 10 kohm: text B and the clipped trace.
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    EXPECT_TRUE(hoja->isVisible());
    EXPECT_EQ(hoja->y(), plat::px(4100));
    EXPECT_EQ(hoja->x(), plat::px(40));
    EXPECT_TRUE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_TRUE(plat::Visible(hoja->Image5));
    EXPECT_FALSE(plat::Visible(hoja->image2));
    EXPECT_EQ(hoja->Label1->text(),
              QString::fromUtf8("Potencia de salida :\n       Eo(eficaz)^2 / RLw =\n           262.4207 microW\nLa potencia "
                                "que puede desarrollar el generador es:\n             Pg = 12.4962 microW\n La Zin de "
                                "entrada es mas pequeña que la del generador, este necesitara suministrar una potencia "
                                "de :\n                 Ein^2 / Zin =14.7644 microW"));
    // The amber light closes the sheet and puts the green light back.
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_TRUE(plat::Visible(f->Picture2));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    // A generator of 5 kohm is below Zin: text A and the clean trace.
    f->Text4->setText("5");
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    EXPECT_TRUE(plat::Visible(hoja->image2));
    EXPECT_FALSE(plat::Visible(hoja->Image5));
    EXPECT_EQ(hoja->Label1->text(), QString::fromUtf8("Potencia de salida :\n         Eo(eficaz)^2 / RLw =\n           "
                                                      "262.4207 microW\n La Zin de entrada es lo suficientemente elevada "
                                                      "y no presentara una carga 'pesada'  al generador"));
    // Closing the designer closes the sheet.
    EXPECT_TRUE(guion->mensajes.size() == 1u);
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
    borrar();
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form6>::existe());
}

TEST_F(Ventana17, SheetThatCannotBeWorkedOutSaysSoAndSendsToTheBox) {
    ejemplo();
    // A generator resistance of 0 leaves the sheet without a value to work with.
    f->Text4->setText("0");
    avisos(1);
    const size_t n = guion->mensajes.size();
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    ASSERT_EQ(guion->mensajes.size(), n + 1);
    EXPECT_EQ(guion->mensajes.back().titulo, QString::fromUtf8("Hoja de Análisis"));
    EXPECT_EQ(nombreFoco(), "Text4");
    EXPECT_TRUE(plat::Enabled(f->Text4));
    // The sheet stays hidden and the light stays green, so the student can correct Text4 and try
    // again.
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form6>::obtener()->isVisible());
    EXPECT_TRUE(plat::Visible(f->Picture2));
    EXPECT_FALSE(plat::Visible(f->Picture1));
}

// ---- icons ----

TEST_F(Ventana17, CloneIconsAlternateAndOpenEmptyDesigners) {
    // Window count taken before the clicks, so each click can be shown to add exactly one
    // designer.
    auto* area = shell::MDIForm1::instancia()->mdi();
    const int antes = int(area->subWindowList().size());
    // The changed frequency is not carried over: the new designer starts with its default of 20.
    f->Text12->setText("55");
    QTest::mouseClick(f->Image3, Qt::LeftButton);
    EXPECT_FALSE(plat::Visible(f->Image3));
    EXPECT_TRUE(plat::Visible(f->Image4));
    ASSERT_EQ(int(area->subWindowList().size()), antes + 1);
    auto* nueva = qobject_cast<Form17*>(area->subWindowList().last()->widget());
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->windowTitle(), QString::fromUtf8("  Colector Común"));
    // The new designer starts with the opposite icon to the one that was clicked, so the icons
    // keep alternating across windows.
    EXPECT_TRUE(plat::Visible(nueva->Image4));
    EXPECT_FALSE(plat::Visible(nueva->Image3));
    EXPECT_EQ(nueva->Text12->text(), "20");
    QTest::mouseClick(f->Image4, Qt::LeftButton);
    EXPECT_TRUE(plat::Visible(f->Image3));
    ASSERT_EQ(int(area->subWindowList().size()), antes + 2);
    auto* otra = qobject_cast<Form17*>(area->subWindowList().last()->widget());
    ASSERT_NE(otra, nullptr);
    EXPECT_TRUE(plat::Visible(otra->Image3));
}

TEST_F(Ventana17, HelpBoxOfTheCurrentLanguage) {
    plat::IdiomaIngles = true;
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    EXPECT_TRUE(f->Text22->isHidden());
    EXPECT_FALSE(f->Text23->isHidden());
    // The English box must take the size given here in twips.
    prueba::ayudaDeSuTamano(f->Text23, plat::rectTw(10, 0, 3735, 6500));
    EXPECT_TRUE(f->Text23->toPlainText().contains("Common Collector"));
    EXPECT_TRUE(plat::Visible(f->Image34));
    EXPECT_FALSE(plat::Visible(f->Image35));
    // Switching the language while the box is open does not hide it. The next open after closing
    // picks the Spanish box.
    plat::IdiomaIngles = false;  // a language change leaves the box shown
    EXPECT_FALSE(f->Text23->isHidden());
    QTest::mouseClick(f->Image34, Qt::LeftButton);
    EXPECT_TRUE(f->Text23->isHidden());
    EXPECT_TRUE(plat::Visible(f->Image35));
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    EXPECT_FALSE(f->Text22->isHidden());
    EXPECT_TRUE(f->Text22->toPlainText().contains("Que hay para imaginar..?"));
}

TEST_F(Ventana17, GuideIconCascadesAndOpensTheGuideEditor) {
    auto* m = shell::MDIForm1::instancia();
    // The window-arrangement menu is first left with no item checked. The checked cascade item
    // below can then only come from the icon.
    prueba::sinOrdenMarcado(m);
    QTest::mouseClick(f->Image6, Qt::LeftButton);
    ASSERT_NE(m->item("mnuCas"), nullptr);
    EXPECT_TRUE(m->item("mnuCas")->isChecked());
    // The guide editor is given the common-collector guide, compared in lower case.
    EXPECT_EQ(shell::ArchivoEditor.toLower(), "coleco.lab");
}

TEST_F(Ventana17, ReportIconWritesTheSheetOnceAndThenOnlyShowsTheEditor) {
    // In use: the next click only shows it, without a question.
    const QString hoja = prueba::informeSinPregunta(f->Image7, *guion);
    EXPECT_TRUE(hoja.contains(QString::fromUtf8("Elaboración de Informe : Colector Común")));
    EXPECT_TRUE(hoja.contains("\tRb1 (kohm) = 20"));
}

TEST_F(Ventana17, CalculatorIconShowsTheCalculatorWhichStaysWhenTheDesignerCloses) {
    QTest::mouseClick(f->Image5, Qt::LeftButton);
    QWidget* c = shell::ventanaPredeterminadaSiExiste("Calculator");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    // A queued No answers the question asked when the changed designer closes.
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
    borrar();
    // The calculator outlives the designer that opened it.
    EXPECT_NE(shell::ventanaPredeterminadaSiExiste("Calculator"), nullptr);
}

} // namespace

namespace {

// The analysis sheet the traffic light opens stands beside the designer
// where the screen has room for it (clear of it, on its screen), else at
// its own place under the picture. The parameter: the screen, and whether
// it has that room.
class Hoja17 : public prueba17::Ventana17, public ::testing::WithParamInterface<std::pair<QSize, bool>> {};

TEST_P(Hoja17, BesideTheDesignerWhereTheScreenHasRoom) {
    // Each parameter pairs a screen size with whether the sheet is expected to fit beside the
    // designer.
    const auto [tam, cabe] = GetParam();
    QScreen* pantalla = prueba::pantallaDe(tam);
    // Skipped rather than failed when the machine has no screen of that size.
    if (!pantalla) GTEST_SKIP() << "no screen of that size";
    enPantalla(pantalla);
    ejemplo();
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    ASSERT_TRUE(h->isVisible());
    // The sheet counts as beside the designer when it overlaps none of the designer's child
    // widgets.
    EXPECT_EQ(prueba::libreDeLasHijas(h), cabe);
    if (!cabe) {
        // Without room, the sheet goes to its fixed place of 40 and 4100 twips, the same position
        // the other sheet tests check.
        EXPECT_EQ(h->pos(), QPoint(plat::px(40), plat::px(4100)));
    }
}

// Each case is named by its screen width, for example 1024.
INSTANTIATE_TEST_SUITE_P(Pantallas, Hoja17,
                         ::testing::Values(std::pair{QSize(1024, 768), false}, std::pair{QSize(1920, 1080), true}),
                         [](const auto& i) { return std::to_string(i.param.first.width()); });

} // namespace
