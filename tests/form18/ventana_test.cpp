// The stabilised voltage-feedback window itself: every box and result label
// of the drawing has a place of its own on it; the supply question, the
// toolbar and the instruction line lie inside the window; the help switch,
// the clone pair and the icon names.
#include "support/sitios.h"
#include "apoyo.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "support/ajuste.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using prueba18::Ventana18;

namespace {

// Adds nothing to Ventana18, so each test below starts from a fresh Ventana18 fixture with f as
// the window under test.
class Ventana18Test : public Ventana18 {};

TEST_F(Ventana18Test, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    // Every placement check below is measured against this rectangle, taken from the drawing as it
    // is laid out.
    const QRect dibujo = f->Image1->geometry();
    const QList<QWidget*> sitios{f->Text15, f->Text16, f->Text17, f->Text18, f->Text19, f->Label10, f->Label19,
                                 f->Label20, f->Label21, f->Label22, f->Label23, f->Label24, f->Label25,
                                 f->Label26, f->Label27, f->Label28, f->Label29, f->Label32, f->statu18,
                                 f->statu32, f->statu33, f->stas, f->Shape6};
    // The same list goes to both checks, so a widget added to the drawing is tested both for lying
    // inside it and for not overlapping its neighbours.
    prueba::dentroDe(dibujo, sitios);
    // The frame drawn around the network's boxes is left out.
    prueba::sinSolapes(sitios, [this](const QWidget* w) { return w != f->Shape6; });
    // These widgets are checked only against the window's own rectangle, not the drawing. The
    // casts give the braced list the single element type QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(f->Label33), f->Image3, f->Image35, f->Image6, f->image2,
                       static_cast<QWidget*>(f->Voltaje)})
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
    // The data column ends before the drawing starts.
    for (QLineEdit* c : {f->Text5, f->Text12, f->Text10, f->Text4})
        EXPECT_LT(c->geometry().right(), dibujo.left()) << c->objectName().toStdString();
}

TEST_F(Ventana18Test, HelpSwitchShowsTheBoxOfTheLanguageAtTheRightEdge) {
    // Each pass must end with the help hidden and Image35 shown again. Otherwise the next pass's
    // click on Image35 would not open the help for the other language.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image35);
        QWidget* visible = ingles ? static_cast<QWidget*>(f->Text23) : f->Text22;
        QWidget* oculta = ingles ? static_cast<QWidget*>(f->Text22) : f->Text23;
        EXPECT_TRUE(plat::Visible(visible));
        EXPECT_FALSE(plat::Visible(oculta));
        // The expected place is worked out from the window f itself, so this check follows the
        // window's size.
        prueba::ayudaEnSuLugar(visible, prueba::lugarALaDerecha(f, 100, 0, 3735, 6500));
        EXPECT_TRUE(f->rect().contains(visible->geometry()));
        EXPECT_FALSE(plat::Visible(f->Image35));
        EXPECT_TRUE(plat::Visible(f->Image34));
        clic(f->Image34);
        EXPECT_FALSE(plat::Visible(visible));
        EXPECT_TRUE(plat::Visible(f->Image35));
    }
    // These texts are checked after both passes, so switching languages must leave both boxes'
    // contents in place. fromUtf8 keeps the accented character intact.
    EXPECT_TRUE(f->Text22->toPlainText().startsWith(QString::fromUtf8("Realimentado por Tensión\nEstabilizado por Base")));
    EXPECT_TRUE(f->Text23->toPlainText().startsWith("Feedback for Voltage\nStabilized by Base"));
}

TEST_F(Ventana18Test, CloneIconsAlternateAndEachOpensANewDesign) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    // Counted before the clicks so that the two new subwindows can be told apart from windows
    // other tests left open.
    const int antes = int(area->subWindowList().size());
    clic(f->Image3);
    EXPECT_FALSE(plat::Visible(f->Image3));
    EXPECT_TRUE(plat::Visible(f->Image4));
    clic(f->Image4);
    EXPECT_TRUE(plat::Visible(f->Image3));
    // One click on each of the two alternating icons gives two new designs.
    EXPECT_EQ(int(area->subWindowList().size()), antes + 2);
    // Qt lists subwindows in creation order by default, so back() is the newest design.
    auto* nueva = qobject_cast<disenos::Form18*>(area->subWindowList().back()->widget());
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->windowTitle(), QString::fromUtf8("  Circuito Realimentado por Tensión Estable"));
    // The new design starts from the opening texts, not from the values in f.
    EXPECT_EQ(nueva->Text16->text(), "       Es");
}

TEST_F(Ventana18Test, IconNamesFollowTheMouse) {
    // A synthetic move with no button pressed at the local point (3, 3). sendEvent delivers it at
    // once, so the label can be checked right after without running the event loop.
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), f->Image5->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Image5, &e);
    EXPECT_EQ(f->Label28->text(), "  Calculadora");
    EXPECT_TRUE(plat::Visible(f->Label28));
    QMouseEvent sobreDibujo(QEvent::MouseMove, QPointF(3, 3), f->Image1->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Image1, &sobreDibujo);
    // Moving over the drawing hides the name shown for the previous icon.
    EXPECT_FALSE(plat::Visible(f->Label28));
    // image2 names itself without showing the label.
    f->image2->show();
    QMouseEvent sobreBoton(QEvent::MouseMove, QPointF(3, 3), f->image2->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->image2, &sobreBoton);
    EXPECT_EQ(f->Label28->text(), "  Desacople ");
    EXPECT_FALSE(plat::Visible(f->Label28));
}

TEST_F(Ventana18Test, EveryActivationBringsTheFrequencyBox) {
    // The focus is moved away from Text12 first, so the later check shows that activation brings
    // it back.
    hastaBeta();
    auto* otra = nuevaVentana();
    ASSERT_NE(otra, f);
    shell::MDIForm1::instancia()->mdi()->setActiveSubWindow(f->subventana());
    // Lets the activation handlers run before the focus and labels are read.
    QApplication::processEvents();
    EXPECT_EQ(nombreFoco(), "Text12");
    EXPECT_TRUE(plat::Enabled(f->Text12));
    EXPECT_EQ(f->Label25->text(), "Rg del Generador (kohms)");
}

} // namespace
