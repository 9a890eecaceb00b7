#include "platform/arrastre.h"
#include "platform/eventos.h"
#include "support/prueba.h"

#include <QLabel>
#include <QTest>

using namespace plat;

namespace {

// A picture that can be dragged onto two others, one of which takes drops;
// the source also answers clicks, as a picture of a window does.
struct Mesa : QWidget {
    QLabel* origen = new QLabel(QStringLiteral("origen"), this);
    QLabel* destino = new QLabel(QStringLiteral("destino"), this);
    QLabel* sordo = new QLabel(QStringLiteral("sordo"), this);
    ModeloEventos ev{this};
    QStringList log;

    Mesa() {
        origen->setObjectName(QStringLiteral("origen"));
        origen->setGeometry(0, 0, 40, 40);
        destino->setGeometry(60, 0, 40, 40);
        sordo->setObjectName(QStringLiteral("sordo"));
        sordo->setGeometry(120, 0, 40, 40);
        resize(200, 60);
        ev.on(origen).Click = [this] { log << QStringLiteral("Click"); };
        ev.on(origen).MouseDown = [this](int b, int, double, double) { log << QStringLiteral("Down %1").arg(b); };
        arrastrable(origen);
        alSoltar(destino, [this](QWidget* s, double x, double y) {
            log << QStringLiteral("Drop %1 %2 %3").arg(s ? s->objectName() : QStringLiteral("-")).arg(x).arg(y);
        });
    }
};

class ArrastreTest : public prueba::ConGuion {
protected:
    Mesa* m = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        m = new Mesa;
        prueba::mostrarYEsperar(m);
    }
    void clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(w, b, {}, QPoint(5, 5));
        QTest::mouseRelease(w, b, {}, QPoint(5, 5));
    }
};

} // namespace

// The left button going down starts the drag at once: the source gets no
// press and no click of its own, and the target receives the source and the
// drop position in twips.
TEST_F(ArrastreTest, PressStartsTheDragAndTheTargetReceivesTheSource) {
    arrastre->destinos.push_back({m->destino, QPointF(4, 6)});
    clic(m->origen);
    ASSERT_EQ(arrastre->origenes.size(), 1u);
    EXPECT_EQ(arrastre->origenes[0], m->origen);
    EXPECT_FALSE(arrastre->iconoVacio);  // the control's own look when no icon is given
    EXPECT_EQ(m->log, QStringList({QStringLiteral("Drop origen 60 90")}));
}

// A drop on a control that takes no drops, or nowhere, is lost; the right
// button does not drag and reaches the control's own handlers.
TEST_F(ArrastreTest, DropsOutsideTargetsAreLostAndOtherButtonsDoNotDrag) {
    arrastre->destinos.push_back({m->sordo, QPointF()});
    clic(m->origen);
    clic(m->origen);  // nothing queued: dropped nowhere
    EXPECT_EQ(arrastre->origenes.size(), 2u);
    EXPECT_TRUE(m->log.isEmpty()) << m->log.join(QLatin1Char('|')).toStdString();
    clic(m->origen, Qt::RightButton);
    EXPECT_EQ(arrastre->origenes.size(), 2u);
    EXPECT_EQ(m->log, QStringList({QStringLiteral("Down 2")}));
    EXPECT_FALSE(soltar(m->sordo, m->origen));
    EXPECT_TRUE(soltar(m->destino, m->sordo));
    EXPECT_EQ(m->log.last(), QStringLiteral("Drop sordo 0 0"));
}
