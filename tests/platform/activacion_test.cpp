// Which activations of a workspace child count as the window's activation:
// moving from another child does; the same child made active again as the
// program gets the activation back from a message box does not.
#include "platform/activacion.h"
#include "support/prueba.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

TEST(ActivacionHijas, OnlyAMoveFromAnotherChildActivates) {
    QMdiArea area;
    QMdiSubWindow* a = area.addSubWindow(new QWidget);
    QMdiSubWindow* b = area.addSubWindow(new QWidget);
    ASSERT_EQ(plat::ActivacionHijas::de(&area), plat::ActivacionHijas::de(&area));
    std::vector<QMdiSubWindow*> activadas;
    int delArea = 0;
    QObject::connect(plat::ActivacionHijas::de(&area), &plat::ActivacionHijas::activada,
                     [&](QMdiSubWindow* w) { activadas.push_back(w); });
    QObject::connect(&area, &QMdiArea::subWindowActivated, [&](QMdiSubWindow* w) { delArea += w != nullptr; });
    prueba::mostrarYEsperar(&area);
    area.setActiveSubWindow(b);
    activadas.clear();
    area.setActiveSubWindow(a);
    area.setActiveSubWindow(b);
    area.setActiveSubWindow(a);
    ASSERT_EQ(activadas, (std::vector<QMdiSubWindow*>{a, b, a}));

    // A message box takes the activation; as it closes the program loses it
    // as a whole (no window manager hands it on) and its window gets it back:
    // the workspace makes its child active again, which is no activation.
    const int antes = delArea;
    ASSERT_TRUE(prueba::volverDeUnaCaja(&area));
    ASSERT_EQ(delArea, antes + 1);
    EXPECT_EQ(area.activeSubWindow(), a);
    EXPECT_EQ(activadas.size(), 3u);

    // The other child closing hands the activation to the one left, which
    // is a move: it counts.
    area.setActiveSubWindow(b);
    b->close();
    QApplication::processEvents();
    EXPECT_EQ(activadas, (std::vector<QMdiSubWindow*>{a, b, a, b, a}));
}

} // namespace
