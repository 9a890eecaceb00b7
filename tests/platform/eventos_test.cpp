#include "platform/activacion.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "support/prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace plat;

namespace {

// A small window with three boxes and a label whose handlers write a log.
struct Ventana : QWidget {
    QLineEdit* A = new QLineEdit(this);
    QLineEdit* B = new QLineEdit(this);
    QLineEdit* C = new QLineEdit(this);
    QLabel* etiqueta = new QLabel(QStringLiteral("etiqueta"), this);
    ModeloEventos ev{this};
    QStringList log;

    Ventana() {
        A->setObjectName("A");
        B->setObjectName("B");
        C->setObjectName("C");
        auto* caja = new QVBoxLayout(this);
        caja->addWidget(A);
        caja->addWidget(B);
        caja->addWidget(C);
        caja->addWidget(etiqueta);
        caja->addStretch();
        resize(200, 300);
        for (QLineEdit* t : {A, B, C}) {
            ev.on(t).GotFocus = [this, t] { log << "Got " + t->objectName(); };
            ev.on(t).LostFocus = [this, t] { log << "Lost " + t->objectName() + "=" + t->text(); };
        }
    }
};

class ModeloEventosTest : public prueba::ConGuion {
protected:
    Ventana* v = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        v = new Ventana;
        prueba::mostrarYEsperar(v);
        v->ev.SetFocus(v->A);
        QCoreApplication::processEvents();
        v->log.clear();
    }
};

} // namespace

TEST_F(ModeloEventosTest, StudentFocusMoveRunsLeaveThenEnter) {
    QTest::keyClick(v->A, Qt::Key_Tab);
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got B"}));
    EXPECT_EQ(v->ev.ActiveControl(), v->B);
    QTest::mouseClick(v->C, Qt::LeftButton);
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got B", "Lost B=", "Got C"}));
}

TEST_F(ModeloEventosTest, FocusMoveAskedInAHandlerRunsAfterIt) {
    // Enter asks for the next box first and rewrites its own text afterwards:
    // the leave handler must see the rewritten text.
    v->ev.on(v->A).KeyPress = [this](int& k) {
        if (k != 13) return;
        v->log << "Enter";
        v->ev.SetFocus(v->B);
        v->A->setText("12 V");
        v->log << "Enter done";
    };
    QTest::keyClick(v->A, Qt::Key_Return);
    EXPECT_EQ(v->log, QStringList({"Enter", "Enter done", "Lost A=12 V", "Got B"}));
    EXPECT_EQ(QApplication::focusWidget(), v->B);
}

TEST_F(ModeloEventosTest, LeaveHandlerThatSendsTheFocusBackDoesNotCascade) {
    // B refuses to be left empty: a message, and the focus goes back to B.
    v->ev.SetFocus(v->B);
    v->log.clear();
    v->ev.on(v->B).LostFocus = [this] {
        v->log << "Lost B";
        if (v->B->text().isEmpty()) {
            MsgBox("Debe colocar una cifra", vbExclamation, "Error de datos");
            v->ev.SetFocus(v->B);
        }
    };
    guion->respuestas = {vbOK};
    QTest::mouseClick(v->C, Qt::LeftButton);
    // C never got the focus as far as the window's steps are concerned.
    EXPECT_EQ(v->log, QStringList({"Lost B", "Got B"}));
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].titulo, "Error de datos");
    EXPECT_EQ(v->ev.ActiveControl(), v->B);
    EXPECT_EQ(QApplication::focusWidget(), v->B);
}

TEST_F(ModeloEventosTest, ImmediateMoveRunsInsideTheCall) {
    v->ev.on(v->A).KeyPress = [this](int& k) {
        if (k != 13) return;
        v->ev.SetFocusAhora(v->B);
        v->log << "after move";
        v->B->setText("written after");
    };
    v->ev.on(v->B).GotFocus = [this] {
        v->log << "Got B";
        v->B->setText("proposal");
    };
    QTest::keyClick(v->A, Qt::Key_Return);
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got B", "after move"}));
    EXPECT_EQ(v->B->text(), "written after");
}

TEST_F(ModeloEventosTest, AnotherWindowTakingTheActivationRaisesNoFocusEvents) {
    QWidget otra;
    otra.resize(100, 100);
    prueba::mostrarYEsperar(&otra);
    QCoreApplication::processEvents();
    prueba::mostrarYEsperar(v);
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();
    EXPECT_EQ(v->ev.ActiveControl(), v->A);
}

TEST_F(ModeloEventosTest, ClicksAndKeysInAnInactiveWindowStillMoveTheFocus) {
    // Another window holds the activation (no window manager, or the student
    // clicked the gallery): Qt sends the boxes no focus events, yet the click
    // and the keys reach them.
    QWidget otra;
    otra.resize(100, 100);
    prueba::mostrarYEsperar(&otra);
    ASSERT_FALSE(v->isActiveWindow());
    QTest::mouseClick(v->B, Qt::LeftButton);
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got B"}));
    EXPECT_EQ(v->ev.ActiveControl(), v->B);
    // A step that asks for the box the model held before the click now
    // leaves the clicked one.
    v->ev.SetFocus(v->A);
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got B", "Lost B=", "Got A"}));
    // A key arriving in another box moves the focus there before it is typed.
    v->log.clear();
    QTest::keyClicks(v->C, "7");
    EXPECT_EQ(v->log, QStringList({"Lost A=", "Got C"}));
    EXPECT_EQ(v->C->text(), "7");
}

TEST_F(ModeloEventosTest, AKeyInABoxWhoseLeaveSendsTheFocusBackIsDropped) {
    QWidget otra;
    otra.resize(100, 100);
    prueba::mostrarYEsperar(&otra);
    v->ev.on(v->A).LostFocus = [this] {
        v->log << "Lost A";
        v->ev.SetFocus(v->A);
    };
    QTest::keyClicks(v->B, "7");
    EXPECT_EQ(v->log, QStringList({"Lost A", "Got A"}));
    EXPECT_EQ(v->ev.ActiveControl(), v->A);
    EXPECT_EQ(v->B->text(), "");
}

TEST_F(ModeloEventosTest, FocusOnHiddenOrDisabledControlIsIgnored) {
    v->B->setEnabled(false);
    v->C->hide();
    v->ev.SetFocus(v->B);
    v->ev.SetFocus(v->C);
    v->ev.SetFocusAhora(v->C);
    EXPECT_TRUE(v->log.isEmpty());
    EXPECT_EQ(v->ev.ActiveControl(), v->A);
}

TEST_F(ModeloEventosTest, KeyPressCanChangeOrDropTheKey) {
    v->ev.on(v->A).KeyPress = [](int& k) {
        if (k == ',') k = '.';
        if (k == 'x') k = 0;
    };
    QTest::keyClicks(v->A, "1,5x");
    EXPECT_EQ(v->A->text(), "1.5");
}

TEST_F(ModeloEventosTest, OnlyCharacterKeysRaiseKeyPress) {
    QList<int> codigos;
    v->ev.on(v->A).KeyPress = [&](int& k) { codigos << k; };
    QTest::keyClick(v->A, Qt::Key_Left);
    QTest::keyClick(v->A, Qt::Key_Delete);
    QTest::keyClick(v->A, Qt::Key_F1);
    QTest::keyClick(v->A, Qt::Key_Backspace);
    QTest::keyClick(v->A, Qt::Key_Return);
    QTest::keyClick(v->A, Qt::Key_Escape);
    QTest::keyClick(v->A, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(v->A, '7');
    EXPECT_EQ(codigos, QList<int>({8, 13, 27, 22, '7'}));
}

TEST_F(ModeloEventosTest, MouseOverALabelStaysOnTheLabel) {
    int sobreForm = 0, sobreEtiqueta = 0, clicks = 0;
    v->ev.on(v).MouseMove = [&](int, int, double, double) { ++sobreForm; };
    v->ev.on(v->etiqueta).MouseMove = [&](int, int, double, double) { ++sobreEtiqueta; };
    v->ev.on(v->etiqueta).Click = [&] { ++clicks; };
    QTest::mouseMove(v->etiqueta, QPoint(5, 5));
    QMouseEvent mueve(QEvent::MouseMove, QPointF(5, 5), v->etiqueta->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->etiqueta, &mueve);
    EXPECT_GT(sobreEtiqueta, 0);
    EXPECT_EQ(sobreForm, 0);
    QTest::mouseClick(v->etiqueta, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QMouseEvent bare(QEvent::MouseMove, QPointF(190, 290), v->mapToGlobal(QPointF(190, 290)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &bare);
    EXPECT_EQ(sobreForm, 1);
}

TEST_F(ModeloEventosTest, MouseOverAButtonOrBoxStaysThere) {
    int sobreForm = 0, sobreBoton = 0;
    auto* boton = new QPushButton("ok", v);
    boton->setGeometry(10, 200, 60, 25);
    boton->show();
    v->ev.on(v).MouseMove = [&](int, int, double, double) { ++sobreForm; };
    v->ev.on(boton).MouseMove = [&](int, int, double, double) { ++sobreBoton; };
    for (QWidget* w : {static_cast<QWidget*>(boton), static_cast<QWidget*>(v->C)}) {
        QMouseEvent mueve(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &mueve);
    }
    EXPECT_EQ(sobreBoton, 1);
    EXPECT_EQ(sobreForm, 0);
}

TEST_F(ModeloEventosTest, RightButtonOnABoxReachesTheHandlerWithoutAContextMenu) {
    int derecho = 0;
    v->ev.on(v->B).MouseDown = [&](int boton, int shift, double, double) {
        if (boton == vbRightButton && shift == vbShiftMask) ++derecho;
    };
    QTest::mouseClick(v->B, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(derecho, 1);
    EXPECT_EQ(v->B->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST(Banderas, AreTheControlsOwnWhileTheWindowIsHidden) {
    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    EXPECT_TRUE(Visible(caja));
    EXPECT_FALSE(caja->isVisible());
    caja->hide();
    EXPECT_FALSE(Visible(caja));
    ventana.setEnabled(false);
    EXPECT_TRUE(Enabled(caja));
    caja->setEnabled(false);
    EXPECT_FALSE(Enabled(caja));
}

TEST_F(ModeloEventosTest, AWindowClosedInsideAHandlerDoesNotCrash) {
    v->ev.on(v->A).KeyPress = [this](int& k) {
        if (k == 13) {
            v->ev.SetFocus(v->B);
            delete v;
        }
    };
    QTest::keyClick(v->A, Qt::Key_Return);
    v = nullptr;
    SUCCEED();
}

namespace {

// The window inside a frame of a larger window, as a workspace holds it,
// with the focus in its middle box.
class EnMarco : public prueba::ConGuion {
protected:
    QWidget* exterior = nullptr;
    QWidget* marco = nullptr;
    Ventana* v = nullptr;
    QLineEdit* fuera = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        exterior = new QWidget;
        exterior->resize(400, 400);
        marco = new QWidget(exterior);
        marco->setGeometry(0, 0, 250, 350);
        v = new Ventana;
        v->setParent(marco);
        fuera = new QLineEdit(exterior);
        fuera->setGeometry(260, 0, 100, 30);
        prueba::mostrarYEsperar(exterior);
        v->ev.SetFocus(v->B);
        QCoreApplication::processEvents();
        v->log.clear();
    }
};

} // namespace

TEST_F(EnMarco, AChangeOfTheFrameMovesNoFocusAndGivesItBack) {
    // The frame's change hides and shows it, and the toolkit puts its focus
    // on another box meanwhile.
    v->ev.sinMoverFoco([this] {
        marco->hide();
        marco->show();
        v->C->setFocus(Qt::OtherFocusReason);
    });
    EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();
    EXPECT_EQ(v->ev.ActiveControl(), v->B);
    EXPECT_EQ(QApplication::focusWidget(), v->B);
    // The focus where the student put it outside the window stays there.
    fuera->setFocus(Qt::MouseFocusReason);
    v->ev.sinMoverFoco([this] {
        marco->hide();
        marco->show();
    });
    EXPECT_EQ(QApplication::focusWidget(), fuera);
    EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();
}

// The window in a workspace frame, beside another child, with the focus in
// its middle box: maximising, minimising and restoring the frame enter no
// box, leave none, and end with the same box focused.
TEST(MarcoHija, ItsChangesOfStateMoveNoFocus) {
    QMdiArea area;
    area.resize(600, 500);
    area.addSubWindow(new QLineEdit)->show();
    auto* v = new Ventana;
    QMdiSubWindow* sw = plat::meterEnMarco(&area, v);
    EXPECT_TRUE(sw->testAttribute(Qt::WA_DeleteOnClose));
    sw->show();
    prueba::mostrarYEsperar(&area);
    area.setActiveSubWindow(sw);
    v->ev.SetFocus(v->B);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), v->B);
    v->log.clear();
    const struct {
        const char* cambio;
        void (QWidget::*hacer)();
    } cambios[] = {{"maximise", &QWidget::showMaximized},
                   {"restore", &QWidget::showNormal},
                   {"minimise", &QWidget::showMinimized},
                   {"restore from minimised", &QWidget::showNormal}};
    for (const auto& c : cambios) {
        SCOPED_TRACE(c.cambio);
        (sw->*c.hacer)();
        QCoreApplication::processEvents();
        EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();
        EXPECT_EQ(v->ev.ActiveControl(), v->B);
        if (!sw->isMinimized()) {
            EXPECT_EQ(QApplication::focusWidget(), v->B);
        }
    }
}
