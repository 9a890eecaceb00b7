// The main window's furniture: the strip, the side panel and its controls
// at their places, load and activation of the panel, resizing, minimising,
// and the mouse over the panel's contents.
#include "apoyo.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QTest>

using namespace prueba_shell;
using plat::px;
using plat::tw;
using shell::MDIForm1;

namespace {

// Fixture for the panel tests. Its helpers turn widget geometry into twips, check places given in
// twips, move the mouse over a widget, and reset the panel's contents to shown.
class Panel : public ConPrincipal {
protected:
    static QRect enTw(const QWidget* w) {
        const QRect g = w->geometry();
        // Each of x, y, width and height goes through tw separately, so each value is rounded on
        // its own rather than at the right or bottom edge.
        return QRect(tw(g.x()), tw(g.y()), tw(g.width()), tw(g.height()));
    }
    // Places in twips compare within one pixel's rounding.
    static void cerca(const QWidget* w, int l, int t, int ancho, int alto) {
        const QRect g = w->geometry();
        // The expected rectangle is built from twips with plat::rectTw and must equal the pixel
        // geometry exactly.
        EXPECT_EQ(g, plat::rectTw(l, t, ancho, alto)) << w->objectName().toStdString();
    }
    void moverSobre(QWidget* w) {
        // A move with no buttons at local (5, 5), with the global point mapped from the same
        // place. sendEvent delivers it synchronously to w, so no real cursor is involved.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    void mostrarTodo() {
        // Each case starts with the panel and all six content labels shown, so hiding left over
        // from an earlier case can't pass for the current one.
        m->SSPanel1->show();
        for (QLabel* l : {m->Label20, m->Label22, m->Label24, m->Label25, m->Label26, m->Label33}) l->show();
    }
};

} // namespace

// Covers construction only, with no Load or Activate. Every expected number is in twips, converted
// by px or rectTw.
TEST_F(Panel, ControlsAsCreated) {
    EXPECT_EQ(m->objectName(), "MDIForm1");
    EXPECT_TRUE(m->Picture14->isHidden());
    EXPECT_TRUE(m->SSPanel1->isHidden());
    EXPECT_EQ(m->Picture14->height(), px(375));
    EXPECT_EQ(m->SSPanel1->height(), px(8070));
    // Client area 9645 x 5520.
    m->show();
    EXPECT_EQ(m->centralWidget()->size(), QSize(px(9645), px(5520)));
    cerca(m->Picture16, 12240, 0, 3015, 5175);
    cerca(m->Picture15, 12480, 0, 3375, 5055);
    cerca(m->Picture13, 0, 0, 7275, 6735);
    cerca(m->Picture12, 15000, 0, 6855, 6615);
    cerca(m->Picture11, 15000, 0, 7335, 6615);
    cerca(m->Picture9, 15000, 0, 7335, 6615);
    cerca(m->Picture8, 15000, 0, 7695, 5895);
    cerca(m->Picture7, 15000, 0, 7215, 6375);
    cerca(m->Picture6, 15000, 0, 7215, 6645);
    cerca(m->Picture5, 15000, 0, 7215, 5805);
    cerca(m->Picture4, 15000, 0, 7215, 6750);
    cerca(m->Picture3, 15000, 0, 7215, 5805);
    cerca(m->Picture2, 15000, 30, 2535, 7935);
    cerca(m->Picture1, 15000, 0, 7215, 7965);
    cerca(m->Picture10, 15000, 0, 7095, 7455);
    cerca(m->Label35, 750, 1260, 8565, 2415);
    cerca(m->Label2, 696, 3672, 7068, 1812);
    cerca(m->Label3, 2160, 510, 4935, 615);
    cerca(m->Label4, 2184, 5340, 4332, 252);
    cerca(m->Label20, 240, 5760, 6975, 615);
    cerca(m->Label18, 3120, 5520, 615, 255);
    cerca(m->Label22, 120, 120, 6855, 375);
    cerca(m->Label26, 150, 5640, 2175, 855);
    cerca(m->Label21, 390, 15000, 1815, 855);
    cerca(m->Label25, 120, 5760, 2175, 495);
    cerca(m->Label24, 240, 5640, 1815, 855);
    cerca(m->Label33, 0, 5640, 2415, 855);
    cerca(m->Label1, 160, 120, 2205, 7335);
    // Where each label lives.
    EXPECT_EQ(m->Label20->parentWidget(), m->Picture7);
    EXPECT_EQ(m->Label18->parentWidget(), m->Picture7);
    EXPECT_EQ(m->Label22->parentWidget(), m->Picture5);
    for (QLabel* l : {m->Label1, m->Label21, m->Label24, m->Label25, m->Label26, m->Label33})
        EXPECT_EQ(l->parentWidget(), m->Picture2);
    for (QWidget* w : {static_cast<QWidget*>(m->Label35), static_cast<QWidget*>(m->Label2),
                       static_cast<QWidget*>(m->Label3), static_cast<QWidget*>(m->Label4),
                       static_cast<QWidget*>(m->Picture1), static_cast<QWidget*>(m->Picture16)})
        EXPECT_EQ(w->parentWidget(), m->SSPanel1);
    EXPECT_EQ(m->Label21->text(), "Talkative mouse ");
    EXPECT_EQ(m->Label20->text(), "Label20");
    EXPECT_EQ(m->Label18->text(), "-  Ebias");
    EXPECT_TRUE(m->Label21->isHidden());
    EXPECT_TRUE(m->Label20->isHidden());
    EXPECT_TRUE(m->Label33->isHidden());
    // The initial visibility of the pictures.
    for (int n : {16, 15, 13, 12, 11, 6, 2}) EXPECT_FALSE(m->picture(n)->isHidden()) << n;
    for (int n : {9, 8, 7, 5, 4, 3, 1, 10}) EXPECT_TRUE(m->picture(n)->isHidden()) << n;
    // The lines.
    EXPECT_EQ(m->Line1[0]->objectName(), "Line1(0)");
    EXPECT_EQ(m->Line1[0]->color, QColor(223, 223, 223));
    EXPECT_EQ(m->Line1[1]->color, QColor(192, 192, 192));
    EXPECT_EQ(m->Line2->color, QColor(Qt::white));
    // A QRect from two points with the same x gives a one-pixel-wide vertical line, from 20 to
    // 5870 twips down; Line1(0) below is likewise one pixel tall.
    EXPECT_EQ(m->Line2->geometry(), QRect(QPoint(px(20), px(20)), QPoint(px(20), px(5870))));
    EXPECT_EQ(m->Line1[0]->geometry(), QRect(QPoint(0, 0), QPoint(px(8670), 0)));
}

// Load hides pictures 1 to 13 and keeps 15 and 16. Picture2 becomes the left column, 2600 twips
// wide at x 0. Every other numbered picture but 7 starts right of it at the column's height, while
// Picture7 stays at 15000 twips.
TEST_F(Panel, LoadArrangesTheColumnAndThePictures) {
    m->MDIForm_Load();
    for (int n = 1; n <= 13; ++n) EXPECT_TRUE(m->picture(n)->isHidden()) << n;
    EXPECT_FALSE(m->Picture15->isHidden());
    EXPECT_FALSE(m->Picture16->isHidden());
    EXPECT_EQ(m->Picture2->x(), 0);
    EXPECT_EQ(m->Picture2->width(), px(2600));
    for (int n : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) {
        EXPECT_EQ(m->picture(n)->x(), px(2600)) << n;
        EXPECT_EQ(m->picture(n)->height(), m->Picture2->height()) << n;
        // The width is worked out in twips, the panel's width less the column's, then converted
        // back with px. The expected value therefore carries twips rounding rather than a plain
        // pixel subtraction.
        EXPECT_EQ(m->picture(n)->width(), px(tw(m->SSPanel1->width()) - tw(px(2600)))) << n;
    }
    EXPECT_EQ(m->Picture7->x(), px(15000));
    EXPECT_EQ(m->Picture15->x(), px(12480));
    EXPECT_EQ(m->Picture16->x(), px(12240));
    EXPECT_EQ(m->pos(), QPoint(0, 0));
}

TEST_F(Panel, ActivationResetsThePicturesToThePanelLessTheStrip) {
    m->MDIForm_Load();
    m->SSPanel1->resize(m->SSPanel1->width(), px(9000));
    m->Picture2->move(px(300), m->Picture2->y());
    m->Picture2->resize(px(2415), m->Picture2->height());
    m->Picture7->move(px(2415), 0);
    m->Picture5->show();
    m->Picture9->move(px(100), 0);
    // Activate runs after the layout was disturbed: a taller panel, a moved and narrowed column,
    // Picture5 shown, and Picture7 and Picture9 moved.
    m->MDIForm_Activate();
    for (int n = 1; n <= 13; ++n) {
        EXPECT_TRUE(m->picture(n)->isHidden()) << n;
        // Every picture's height becomes the panel's height less the 375-twip strip, worked in
        // twips as tw(px(9000)) - tw(px(375)) and converted back through px.
        EXPECT_EQ(m->picture(n)->height(), px(tw(px(9000)) - tw(px(375)))) << n;
    }
    EXPECT_EQ(m->Picture2->x(), 0);
    EXPECT_EQ(m->Picture2->width(), px(2600));
    // Picture9 is put back against the column's right edge at 2600 twips; Picture7 is left out of
    // that step.
    EXPECT_EQ(m->Picture9->x(), px(2600));
    EXPECT_EQ(m->Picture7->x(), px(2415));  // keeps its own left edge
}

// The central widget stacks the strip, the panel and the workspace from the top; each hidden part
// gives its height to the next.
TEST_F(Panel, StripPanelAndWorkspaceStackFromTheTop) {
    m->MDIForm_Load();
    m->resize(800, 700);
    m->show();
    QWidget* c = m->centralWidget();
    // Neither shown: the workspace has the whole client area.
    EXPECT_EQ(m->mdi()->geometry(), c->rect());
    m->Picture14->show();
    EXPECT_EQ(m->Picture14->geometry(), QRect(0, 0, c->width(), px(375)));
    EXPECT_EQ(m->mdi()->geometry(), QRect(0, px(375), c->width(), c->height() - px(375)));
    // The width of 10 is not kept: the shown panel spans the full client width below the strip and
    // is 3000 twips tall.
    m->SSPanel1->resize(10, px(3000));
    m->SSPanel1->show();
    EXPECT_EQ(m->SSPanel1->geometry(), QRect(0, px(375), c->width(), px(3000)));
    EXPECT_EQ(m->mdi()->y(), px(375) + px(3000));
    // A panel taller than the client area leaves the workspace nothing.
    m->SSPanel1->resize(m->SSPanel1->width(), 2000);
    // The height comes out 0, not negative, when the panel alone is taller than the client area.
    EXPECT_EQ(m->mdi()->height(), 0);
    // Without the strip the panel moves up to the top edge.
    m->Picture14->hide();
    EXPECT_EQ(m->SSPanel1->y(), 0);
    m->SSPanel1->hide();
    EXPECT_EQ(m->mdi()->geometry(), c->rect());
}

TEST_F(Panel, MaximisingSizesThePanelToTheWindowLessTheStrip) {
    m->MDIForm_Load();
    m->show();
    m->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m->isMaximized());
    // When the window is maximised, the panel's height is the frame height less the strip's
    // height, subtracted in twips and converted back with px.
    EXPECT_EQ(m->SSPanel1->height(), px(tw(m->frameGeometry().height()) - tw(m->Picture14->height())));
    // In normal state a resize leaves the panel's height alone.
    m->showNormal();
    QCoreApplication::processEvents();
    m->SSPanel1->resize(m->SSPanel1->width(), 123);
    m->resize(500, 400);
    EXPECT_EQ(m->SSPanel1->height(), 123);
}

// Any resize of the main window unloads the infoform window if one exists; a second resize with
// none open creates nothing.
TEST_F(Panel, EveryResizeUnloadsTheContactWindow) {
    registrarFalsa("infoform", [] { return new QWidget; });
    // The QPointer goes null once the widget is deleted; vaciarBorrados runs before the check so
    // that the deletion has taken place.
    QPointer<QWidget> contacto = shell::ventanaPredeterminada("infoform");
    contacto->show();
    m->show();
    m->resize(m->width() + 10, m->height());
    vaciarBorrados();
    EXPECT_FALSE(contacto);
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("infoform"), nullptr);
    m->resize(m->width() + 10, m->height());  // not open: nothing happens
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("infoform"), nullptr);
}

// The strip is shown explicitly first, so its hidden state afterwards comes from the minimise
// alone, and it stays hidden after the later maximise.
TEST_F(Panel, MinimisingHidesTheStripForGood) {
    m->show();
    m->Picture14->show();
    m->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->Picture14->isHidden());
    m->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->Picture14->isHidden());
}

TEST_F(Panel, MouseOverTheContentsClosesThePanel) {
    struct Caso { QWidget* sobre; std::vector<QLabel*> ocultas; std::vector<QLabel*> quedan; };
    m->MDIForm_Load();
    const std::vector<QLabel*> todas = {m->Label20, m->Label22, m->Label24, m->Label25, m->Label26, m->Label33};
    // Returns the labels of todas that are missing from ocultas, which are the ones a case must
    // leave shown.
    auto resto = [&](std::vector<QLabel*> ocultas) {
        std::vector<QLabel*> r;
        for (QLabel* l : todas)
            if (std::find(ocultas.begin(), ocultas.end(), l) == ocultas.end()) r.push_back(l);
        return r;
    };
    // Each case pairs the widget the mouse moves over with the labels that move must hide. Every
    // case also closes the panel, and the remaining labels of todas must stay shown.
    std::vector<std::pair<QWidget*, std::vector<QLabel*>>> casos = {
        {m->Picture1, {}},
        {m->Picture10, {}},
        {m->Picture5, {m->Label22}},
        {m->Label1, {m->Label20, m->Label22, m->Label24, m->Label25, m->Label33}},
        {m->Label2, {}},
        {m->Label35, {}},
    };
    // These seven pictures hide Label26 and Label25; the next three also hide Label20.
    for (QLabel* p : {m->Picture2, m->Picture3, m->Picture4, m->Picture6, m->Picture11, m->Picture12, m->Picture13})
        casos.push_back({p, {m->Label26, m->Label25}});
    for (QLabel* p : {m->Picture7, m->Picture8, m->Picture9}) casos.push_back({p, {m->Label20, m->Label26, m->Label25}});
    for (const auto& [sobre, ocultas] : casos) {
        mostrarTodo();
        moverSobre(sobre);
        EXPECT_TRUE(m->SSPanel1->isHidden()) << sobre->objectName().toStdString();
        for (QLabel* l : ocultas) EXPECT_TRUE(l->isHidden()) << sobre->objectName().toStdString() << " hides "
                                                             << l->objectName().toStdString();
        for (QLabel* l : resto(ocultas)) EXPECT_FALSE(l->isHidden()) << sobre->objectName().toStdString()
                                                                     << " keeps " << l->objectName().toStdString();
    }
    // Labels without a handler keep the mouse: the panel stays.
    for (QLabel* l : {m->Label3, m->Label4, m->Label24}) {
        // Label24 is a content label, yet moving over it keeps the panel open, unlike Label1,
        // Label2 and Label35.
        mostrarTodo();
        moverSobre(l);
        EXPECT_FALSE(m->SSPanel1->isHidden()) << l->objectName().toStdString();
    }
}
