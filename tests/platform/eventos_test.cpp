#include "platform/activacion.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "platform/twips.h"
#include "support/prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <functional>

using namespace plat;

namespace {

// A box that notes the last focus event it got, with its reason.
struct CajaNotada : QLineEdit {
    using QLineEdit::QLineEdit;
    QString ultimoFoco;
    static QString razon(const QFocusEvent* e) {
        switch (e->reason()) {
        case Qt::ActiveWindowFocusReason: return QStringLiteral("window");
        case Qt::OtherFocusReason: return QStringLiteral("code");
        default: return QStringLiteral("student");
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        ultimoFoco = "in, " + razon(e);
        QLineEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        ultimoFoco = "out, " + razon(e);
        QLineEdit::focusOutEvent(e);
    }
};

// A small window with three boxes and a label whose handlers write a log.
struct Ventana : QWidget {
    CajaNotada* A = new CajaNotada(this);
    CajaNotada* B = new CajaNotada(this);
    CajaNotada* C = new CajaNotada(this);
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

// The window hears once that the handlers are over: after the outermost
// one and the focus moves it asked for (their handlers included), by the
// student's keys and clicks or by the window's own code alike.
TEST_F(ModeloEventosTest, TheEndOfTheHandlersIsSignalledOnceAfterTheFocusMoves) {
    QObject::connect(&v->ev, &ModeloEventos::manejadoresTerminados, v, [this] { v->log << "done"; });
    v->ev.on(v->A).KeyPress = [this](int& k) {
        if (k != 13) return;
        v->ev.ejecutar([this] { v->log << "nested"; });
        v->ev.SetFocus(v->B);
        v->log << "Enter";
    };
    QTest::keyClick(v->A, Qt::Key_Return);
    EXPECT_EQ(v->log, QStringList({"nested", "Enter", "Lost A=", "Got B", "done"}));
    v->log.clear();
    QTest::mouseClick(v->C, Qt::LeftButton);
    EXPECT_EQ(v->log, QStringList({"Lost B=", "Got C", "done"}));
    v->log.clear();
    v->ev.SetFocusAhora(v->A);
    v->ev.SetFocus(v->C);
    v->ev.ejecutar([this] { v->log << "code"; });
    EXPECT_EQ(v->log, QStringList({"Lost C=", "Got A", "done", "Lost A=", "Got C", "done", "code", "done"}));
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

// A message shown by a step, then a focus move: answered at once, or after
// it stayed up while time passed (the window gets the activation back only
// after the step has returned and its focus move has run). Either way the
// same handlers run and the boxes end with the same focus events: the box
// entered by the move got it as a move by code, the one that had the focus
// when the message came up lost it as one.
TEST_F(ModeloEventosTest, AFocusMoveAfterAMessageLandsTheSameHoweverLongTheMessageStayedUp) {
    using Vuelta = prueba::DialogosConActivacion::Vuelta;
    struct Caso {
        const char* nombre;
        std::function<void(Ventana*)> preparar;  // the steps
        std::function<void(Ventana*)> hacer;     // the student
        QStringList log;
        const char* foco;
        QStringList ultimos;  // A, B, C
    };
    const Caso casos[] = {
        {"leaving A shows a message and sends the focus back",
         [](Ventana* w) {
             w->ev.on(w->A).LostFocus = [w] {
                 w->log << "Lost A";
                 MsgBox("A");
                 w->ev.SetFocus(w->A);
             };
         },
         [](Ventana* w) { QTest::keyClick(w->A, Qt::Key_Tab); }, {"Lost A", "Got A"}, "A",
         {"in, code", "out, code", ""}},
        {"leaving A shows a message and sends the focus on to C",
         [](Ventana* w) {
             w->ev.on(w->A).LostFocus = [w] {
                 w->log << "Lost A";
                 MsgBox("A");
                 w->ev.SetFocus(w->C);
             };
         },
         [](Ventana* w) { QTest::keyClick(w->A, Qt::Key_Tab); }, {"Lost A", "Got C"}, "C",
         {"out, student", "out, code", "in, code"}},
        {"Enter in A shows a message and keeps the focus there",
         [](Ventana* w) {
             w->ev.on(w->A).KeyPress = [w](int& k) {
                 if (k != 13) return;
                 MsgBox("A");
                 w->ev.SetFocus(w->A);
             };
         },
         [](Ventana* w) { QTest::keyClick(w->A, Qt::Key_Return); }, {}, "A", {"in, window", "", ""}},
    };
    for (const Caso& c : casos) {
        for (Vuelta vuelta : {Vuelta::AlInstante, Vuelta::Demorada}) {
            SCOPED_TRACE(std::string(c.nombre) + (vuelta == Vuelta::AlInstante ? ", at once" : ", later"));
            auto* w = new Ventana;
            prueba::mostrarYEsperar(w);
            w->ev.SetFocus(w->A);
            QCoreApplication::processEvents();
            w->log.clear();
            c.preparar(w);
            guion->respuestas = {vbOK};
            prueba::DialogosConActivacion activacion(*guion, w, vuelta);
            c.hacer(w);
            activacion.devolver();
            EXPECT_EQ(activacion.mostrados(), 1);
            EXPECT_EQ(w->log, c.log);
            EXPECT_EQ(w->ev.ActiveControl()->objectName().toStdString(), c.foco);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.foco);
            EXPECT_EQ(QStringList({w->A->ultimoFoco, w->B->ultimoFoco, w->C->ultimoFoco}).join(" | ").toStdString(),
                      c.ultimos.join(" | ").toStdString());
            delete w;
        }
    }
}

namespace {

// What a road of a message leaves: the handlers run, the control each
// window's model holds, the toolkit's focus and the last focus event each
// box got.
std::string finDe(const std::vector<Ventana*>& ventanas) {
    std::string r;
    for (Ventana* w : ventanas) {
        auto nombre = [](const QWidget* c) { return c ? c->objectName().toStdString() : std::string("-"); };
        r += "log " + w->log.join(", ").toStdString() + "; model " + nombre(w->ev.ActiveControl()) + "; boxes";
        for (const QPointer<CajaNotada>& c : {QPointer<CajaNotada>(w->A), QPointer<CajaNotada>(w->B), QPointer<CajaNotada>(w->C)})
            r += " " + (c ? c->ultimoFoco.toStdString() : std::string("gone")) + " |";
        r += "\n";
    }
    // The toolkit's focus: the window's number and the control's name.
    const QWidget* qt = QApplication::focusWidget();
    std::string donde = "-";
    for (size_t i = 0; qt && i < ventanas.size(); ++i)
        if (ventanas[i] == qt || ventanas[i]->isAncestorOf(qt)) donde = std::to_string(i) + " " + qt->objectName().toStdString();
    return r + "toolkit " + donde;
}

using Vuelta = prueba::DialogosConActivacion::Vuelta;

// Plays a case on each road of a message and expects the held ones to end
// as the one answered at once: `jugar` makes its windows, plays the student
// on the road given (enterConMensaje) and says how it ended (finDe).
void enCadaVuelta(const char* caso, const std::function<std::string(Vuelta)>& jugar) {
    std::string alInstante;
    for (Vuelta vuelta : {Vuelta::AlInstante, Vuelta::Demorada, Vuelta::Nunca}) {
        SCOPED_TRACE(std::string(caso) + ", "
                     + (vuelta == Vuelta::AlInstante ? "answered at once"
                        : vuelta == Vuelta::Demorada ? "held open"
                                                     : "held, no window manager"));
        const std::string fin = jugar(vuelta);
        if (vuelta == Vuelta::AlInstante) alInstante = fin;
        else EXPECT_EQ(fin, alInstante);
    }
}

// Enter in `caja`, whose step shows one message, answered on the road given
// (`bajoMensaje` runs while it is up); then the window is back (without a
// window manager, at the student's next click on it).
void enterConMensaje(plat::DialogosGuion& guion, QLineEdit* caja, Vuelta vuelta,
                     const std::function<void()>& bajoMensaje = {}) {
    QWidget* ventana = caja->window();
    guion.respuestas = {vbOK};
    {
        prueba::DialogosConActivacion activacion(guion, ventana, vuelta);
        if (bajoMensaje)
            guion.alMostrar = [bajoMensaje, devolver = guion.alMostrar] {
                bajoMensaje();
                devolver();
            };
        QTest::keyClick(caja, Qt::Key_Return);
        activacion.devolver();
    }
    QApplication::setActiveWindow(ventana);
    QCoreApplication::processEvents();
}

} // namespace

// A box a step moved the focus to, destroyed or hidden while its message
// is up (held open, the step goes on while the window is away): when the
// window is back, nothing runs that would not have run with the message
// answered at once, and the boxes end with the same focus events. The
// toolkit's own focus as the window comes back is no move of the student's.
TEST_F(ModeloEventosTest, ABoxGoneWhileAMessageIsUpEndsAsWithTheMessageAnsweredAtOnce) {
    struct Caso {
        const char* nombre;
        std::function<void(Ventana*)> paso;         // Enter in A
        std::function<void(Ventana*)> conMensaje;   // while the message is up
        const char* log;                            // at once
    };
    auto quitar = [](Ventana* w, bool borrar) {
        if (!borrar) {
            w->B->hide();
            return;
        }
        delete w->B;
        w->B = nullptr;
    };
    const Caso casos[] = {
        {"the step moves the focus on to B at once after its message and destroys B",
         [quitar](Ventana* w) {
             MsgBox("A");
             w->ev.SetFocusAhora(w->B);
             quitar(w, true);
         },
         {}, "Lost A=, Got B"},
        {"the step moves the focus on to B at once after its message and hides B",
         [quitar](Ventana* w) {
             MsgBox("A");
             w->ev.SetFocusAhora(w->B);
             quitar(w, false);
         },
         {}, "Lost A=, Got B"},
        {"the step moves the focus to B, then shows its message, under which B is destroyed",
         [](Ventana* w) {
             w->ev.SetFocusAhora(w->B);
             MsgBox("A");
         },
         [quitar](Ventana* w) { quitar(w, true); }, "Lost A=, Got B"},
        {"the step moves the focus to B, then shows its message, under which B is hidden",
         [](Ventana* w) {
             w->ev.SetFocusAhora(w->B);
             MsgBox("A");
         },
         [quitar](Ventana* w) { quitar(w, false); }, "Lost A=, Got B"},
    };
    for (const Caso& c : casos) {
        enCadaVuelta(c.nombre, [this, &c](Vuelta vuelta) {
            auto* w = new Ventana;
            prueba::mostrarYEsperar(w);
            w->ev.SetFocus(w->A);
            QCoreApplication::processEvents();
            w->log.clear();
            w->ev.on(w->A).KeyPress = [w, &c](int& k) {
                if (k == 13) c.paso(w);
            };
            enterConMensaje(*guion, w->A, vuelta, c.conMensaje ? std::function<void()>([w, &c] { c.conMensaje(w); })
                                                              : std::function<void()>());
            EXPECT_EQ(w->log.join(", ").toStdString(), c.log);
            const std::string fin = finDe({w});
            delete w;
            return fin;
        });
    }
}

// Two windows of one workspace move the focus during one message (a step
// of the one moves the other's too): with the message held open, each box
// left gets its focus event and the box entered last its own, as with the
// message answered at once.
TEST_F(ModeloEventosTest, TwoWindowsMovingTheFocusDuringOneMessageEndAsWithTheMessageAnsweredAtOnce) {
    const struct {
        const char* nombre;
        bool ahora;  // the moves run inside the step (else after their handlers)
    } casos[] = {{"each window's move run inside the step", true},
                 {"each window's move run after its handler, the second window's first", false}};
    for (const auto& c : casos) {
        enCadaVuelta(c.nombre, [this, &c](Vuelta vuelta) {
            auto* principal = new QWidget;
            principal->resize(600, 400);
            auto* area = new QMdiArea(principal);
            area->resize(600, 400);
            auto* uno = new Ventana;
            auto* dos = new Ventana;
            area->addSubWindow(uno)->show();
            area->addSubWindow(dos)->show();
            prueba::mostrarYEsperar(principal);
            dos->ev.SetFocusAhora(dos->A);
            uno->ev.SetFocus(uno->A);
            QCoreApplication::processEvents();
            for (Ventana* w : {uno, dos}) {
                w->log.clear();
                for (CajaNotada* caja : {w->A, w->B, w->C}) caja->ultimoFoco.clear();
            }
            uno->ev.on(uno->A).KeyPress = [uno, dos, &c](int& k) {
                if (k != 13) return;
                MsgBox("A");
                if (c.ahora) {
                    uno->ev.SetFocusAhora(uno->B);
                    dos->ev.SetFocusAhora(dos->B);
                } else {
                    uno->ev.SetFocus(uno->B);
                    dos->ev.ejecutar([dos] { dos->ev.SetFocus(dos->B); });
                }
            };
            enterConMensaje(*guion, uno->A, vuelta);
            const std::string fin = finDe({uno, dos});
            delete principal;
            return fin;
        });
    }
}

// A help box the student clicked into hides itself on a key: the focus goes
// back to the box whose step was running (a move by code: its entering
// handler runs), unless the handler that hid it moved the focus elsewhere.
// A box the window's focus never moved into (not a control of the model)
// hands the toolkit's focus back to the box that holds the window's.
TEST_F(ModeloEventosTest, AControlThatHidesItselfGivesTheFocusBackToTheBoxWhoseStepIsRunning) {
    struct Caso {
        const char* nombre;
        bool delModelo;  // the help box is a control of the window's model
        bool moverAC;    // the hiding handler moves the focus to C
        QStringList log;
        const char* foco;
    };
    const Caso casos[] = {
        {"a control of the model", true, false, {"Lost A=", "Got A"}, "A"},
        {"a control of the model, the handler moving the focus on", true, true, {"Lost A=", "Got C"}, "C"},
        {"a control the model leaves out", false, false, {}, "A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* ayuda = new QPlainTextEdit(v);
        ayuda->setObjectName("ayuda");
        ayuda->setGeometry(10, 200, 150, 60);
        ayuda->show();
        auto ocultar = [this, ayuda, c] {
            v->ev.soltar(ayuda);
            ayuda->hide();
            if (c.moverAC) v->ev.SetFocus(v->C);
        };
        if (c.delModelo) v->ev.on(ayuda).Change = ocultar;
        else QObject::connect(ayuda, &QPlainTextEdit::textChanged, v, [this, ocultar] { v->ev.ejecutar(ocultar); });
        QTest::mouseClick(ayuda->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), ayuda);
        QTest::keyClicks(ayuda, "x");
        EXPECT_TRUE(ayuda->isHidden());
        EXPECT_EQ(v->log, c.log);
        ASSERT_NE(v->ev.ActiveControl(), nullptr);
        EXPECT_EQ(v->ev.ActiveControl()->objectName().toStdString(), c.foco);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.foco);
        delete ayuda;
        v->ev.SetFocusAhora(v->A);
        v->log.clear();
    }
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

// The window in a workspace frame, beside another child: maximising,
// minimising and restoring the frame enter no box, leave none, and end with
// the toolkit's focus where it was: from the focus in its middle box, from
// the focus on the window itself (no box holds the window's focus yet), and
// from no focus at all (the window holds it then: never a box the toolkit
// chose).
TEST(MarcoHija, ItsChangesOfStateMoveNoFocusFromEveryState) {
    struct Caso {
        const char* nombre;
        std::function<void(QMdiSubWindow*, Ventana*)> poner;
        const char* despues;  // the toolkit's focus after each change
    };
    const Caso casos[] = {
        {"the focus in a box", [](QMdiSubWindow*, Ventana* v) { v->ev.SetFocus(v->B); }, "B"},
        {"the focus on the window",
         [](QMdiSubWindow*, Ventana* v) {
             v->ev.olvidarFoco();
             v->ev.focoEnVentana();
         },
         "ventana"},
        {"no focus",
         [](QMdiSubWindow*, Ventana* v) {
             v->ev.olvidarFoco();
             if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
         },
         "ventana"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QMdiArea area;
        area.resize(600, 500);
        area.addSubWindow(new QLineEdit)->show();
        auto* v = new Ventana;
        v->setObjectName("ventana");
        QMdiSubWindow* sw = plat::meterEnMarco(&area, v);
        EXPECT_TRUE(sw->testAttribute(Qt::WA_DeleteOnClose));
        sw->show();
        prueba::mostrarYEsperar(&area);
        area.setActiveSubWindow(sw);
        c.poner(sw, v);
        QCoreApplication::processEvents();
        QWidget* holder = v->ev.ActiveControl();
        v->log.clear();
        const struct {
            const char* cambio;
            void (QWidget::*hacer)();
        } cambios[] = {{"maximise", &QWidget::showMaximized},
                       {"restore", &QWidget::showNormal},
                       {"minimise", &QWidget::showMinimized},
                       {"restore from minimised", &QWidget::showNormal},
                       {"maximise again", &QWidget::showMaximized},
                       {"restore again", &QWidget::showNormal}};
        for (const auto& k : cambios) {
            SCOPED_TRACE(k.cambio);
            (sw->*k.hacer)();
            QCoreApplication::processEvents();
            EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();
            EXPECT_EQ(v->ev.ActiveControl(), holder);
            if (!sw->isMinimized()) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.despues);
            }
        }
    }
}

namespace {

// A box of each kind, with the ways the program writes and reads its text.
struct TipoCaja {
    const char* nombre;
    std::function<QWidget*(QWidget*)> crear;
    std::function<void(QWidget*, const QString&)> poner;
    std::function<QString(QWidget*)> leer;
};

const TipoCaja kTiposCaja[] = {
    {"QLineEdit", [](QWidget* p) -> QWidget* { return new QLineEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
    {"QPlainTextEdit", [](QWidget* p) -> QWidget* { return new QPlainTextEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
    {"QTextEdit", [](QWidget* p) -> QWidget* { return new QTextEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
};

// A box of kind `k` shown in the window with `texto`, written before any
// handler is registered.
QWidget* mostrarCaja(const TipoCaja& k, QWidget* ventana, const QString& texto) {
    QWidget* caja = k.crear(ventana);
    caja->setGeometry(10, 200, 150, 60);
    caja->show();
    k.poner(caja, texto);
    return caja;
}

// Bold type over a multi-line box's whole text: its format changes, its text does not.
void ponerNegrita(QWidget* w) {
    QTextDocument* d = nullptr;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) d = p->document();
    if (auto* t = qobject_cast<QTextEdit*>(w)) d = t->document();
    if (!d) return;
    QTextCursor c(d);
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.mergeCharFormat(f);
}

} // namespace

// Change fires for every change of a box's text, whatever the box's kind:
// typed by the student or written by the program; a write of the same
// text or a change of format alone raises none.
TEST_F(ModeloEventosTest, ChangeFiresForEveryKindOfBox) {
    for (const TipoCaja& k : kTiposCaja) {
        SCOPED_TRACE(k.nombre);
        QWidget* caja = mostrarCaja(k, v, "al crearla");
        int cambios = 0;
        v->ev.on(caja).Change = [&] { ++cambios; };
        QTest::keyClicks(caja, "7");
        EXPECT_EQ(cambios, 1);
        EXPECT_TRUE(k.leer(caja).contains('7'));
        k.poner(caja, "otro");
        EXPECT_EQ(cambios, 2);
        k.poner(caja, "otro");
        EXPECT_EQ(cambios, 2);
        ponerNegrita(caja);
        EXPECT_EQ(cambios, 2);
        k.poner(caja, "");
        EXPECT_EQ(cambios, 3);
        delete caja;
    }
}

// A Change handler that writes its own box runs again for its own write,
// and stops once the text no longer changes.
TEST_F(ModeloEventosTest, ChangeHandlerWritingItsOwnBoxSettles) {
    for (const TipoCaja& k : kTiposCaja) {
        SCOPED_TRACE(k.nombre);
        QWidget* caja = mostrarCaja(k, v, "fijo");
        int cambios = 0;
        v->ev.on(caja).Change = [&] {
            ++cambios;
            caja->hide();
            k.poner(caja, "fijo");
        };
        QTest::keyClicks(caja, "x");
        EXPECT_EQ(cambios, 2);
        EXPECT_EQ(k.leer(caja), "fijo");
        EXPECT_FALSE(caja->isVisible());
        delete caja;
    }
}

// The mouse over a multi-line box's text area, registered as its control:
// the handlers run with the box's coordinates, the bare window hears
// nothing, and the box still selects and takes the focus on a click; the
// window's focus moves leave it out (no step runs for the box before).
TEST_F(ModeloEventosTest, MouseOverAMultiLineBoxTextArea) {
    for (const TipoCaja& k : kTiposCaja) {
        if (QString(k.nombre) == "QLineEdit") continue;
        SCOPED_TRACE(k.nombre);
        auto* caja = static_cast<QAbstractScrollArea*>(mostrarCaja(k, v, "uno dos tres"));
        int sobreForm = 0, sobreCaja = 0, abajo = 0, clicks = 0;
        double equis = -1;
        v->ev.on(v).MouseMove = [&](int, int, double, double) { ++sobreForm; };
        QWidget* area = caja->viewport();
        auto& m = v->ev.on(area);
        m.MouseMove = [&](int, int, double X, double) {
            ++sobreCaja;
            equis = X;
        };
        m.MouseDown = [&](int boton, int, double, double) {
            if (boton == vbLeftButton) ++abajo;
        };
        m.Click = [&] { ++clicks; };
        const QPoint p(5, 5);
        QMouseEvent mueve(QEvent::MouseMove, p, area->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &mueve);
        EXPECT_EQ(sobreCaja, 1);
        EXPECT_EQ(sobreForm, 0);
        EXPECT_DOUBLE_EQ(equis, tw(1) * area->mapTo(caja, p).x());

        QTest::mouseClick(area, Qt::LeftButton, {}, p);
        EXPECT_EQ(abajo, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(v->ev.ActiveControl(), v->A);
        EXPECT_TRUE(v->log.isEmpty()) << v->log.join(", ").toStdString();

        // A drag over the text still selects it.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 5));
        QMouseEvent arrastra(QEvent::MouseMove, QPointF(140, 5), area->mapToGlobal(QPointF(140, 5)), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &arrastra);
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(140, 5));
        const bool seleccion = qobject_cast<QPlainTextEdit*>(caja)
                                   ? static_cast<QPlainTextEdit*>(caja)->textCursor().hasSelection()
                                   : static_cast<QTextEdit*>(caja)->textCursor().hasSelection();
        EXPECT_TRUE(seleccion);
        EXPECT_EQ(sobreForm, 0);
        delete caja;
    }
}
