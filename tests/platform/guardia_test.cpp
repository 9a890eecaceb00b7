// A window that goes away while a dialog its own code showed is up: the
// code that showed it ends there, quietly, by every road the window's code
// is entered (a key, a leave, a click, a focus move run inside a step, code
// run as a handler), under a message, an input box or a file dialog, with
// the window deleted or closed (the toolkit's loop deleting it meanwhile).
#include "platform/commondialog.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "support/prueba.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>

namespace guardia_test {

using namespace plat;

// A window with two boxes and a button; its handlers write to a log that
// outlives it.
struct Formulario : QWidget {
    QLineEdit* A = new QLineEdit(this);
    QLineEdit* B = new QLineEdit(this);
    QPushButton* boton = new QPushButton(QStringLiteral("OK"), this);
    ModeloEventos ev{this};

    Formulario() {
        A->setObjectName("A");
        B->setObjectName("B");
        auto* caja = new QVBoxLayout(this);
        caja->addWidget(A);
        caja->addWidget(B);
        caja->addWidget(boton);
        resize(200, 150);
        for (QLineEdit* c : {A, B}) (void)ev.on(c);
    }
};

// How the window goes away while the dialog is up.
enum class Ida { Borrada, Cerrada };

void irse(Formulario* f, Ida como) {
    if (como == Ida::Borrada) {
        delete f;
        return;
    }
    // The window manager closes it; the toolkit's loop, run by the dialog,
    // deletes it meanwhile.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A step: a note, a dialog, and what would follow it: a note, a second
// dialog, a write to a box and a focus move.
using Dialogo = std::function<void(Formulario*)>;
void paso(Formulario* f, QStringList& log, const Dialogo& dialogo) {
    log << "before";
    dialogo(f);
    log << "after";
    MsgBox("two");
    f->A->setText("written");
    f->ev.SetFocus(f->B);
}

// The window goes under the first dialog shown; `mostrados` counts them.
void irseBajoElPrimero(DialogosGuion& guion, const QPointer<Formulario>& f, Ida como, int& mostrados) {
    mostrados = 0;
    guion.alMostrar = [f, como, &mostrados] {
        if (mostrados++ == 0) irse(f, como);
    };
}

class VentanaIdaTest : public prueba::ConGuion {
protected:
    QStringList log;
    Dialogo dialogoActual;  // the dialog of the case played

    Formulario* nuevo() {
        auto* f = new Formulario;
        prueba::mostrarYEsperar(f);
        f->ev.SetFocus(f->A);
        QCoreApplication::processEvents();
        return f;
    }
};

TEST_F(VentanaIdaTest, AWindowGoneUnderItsOwnDialogEndsTheStepThere) {
    const struct {
        const char* dialogo;
        Dialogo mostrar;
    } dialogos[] = {
        {"a message", [](Formulario*) { MsgBox("one"); }},
        {"an input box", [](Formulario*) { InputBox("one"); }},
        {"a file dialog",
         [](Formulario* f) {
             CommonDialog cd;
             cd.Propietaria = f;
             cd.ShowSave();
         }},
    };
    // A window deleted outright goes at once, as the program never deletes
    // one: only where the toolkit does not go on using it after the step.
    const struct {
        const char* camino;
        std::function<void(Formulario*, QStringList&, const Dialogo&)> preparar;
        std::function<void(Formulario*)> hacer;
        bool borrable = true;
    } caminos[] = {
        {"Enter in a box",
         [](Formulario* f, QStringList& log, const Dialogo& d) {
             f->ev.on(f->A).KeyPress = [f, &log, d](int& k) {
                 if (k == 13) paso(f, log, d);
             };
         },
         [](Formulario* f) { QTest::keyClick(f->A, Qt::Key_Return); }},
        {"leaving a box for another one clicked",
         [](Formulario* f, QStringList& log, const Dialogo& d) {
             f->ev.on(f->A).LostFocus = [f, &log, d] { paso(f, log, d); };
             // The rest of the click runs nothing of the window closed.
             f->ev.on(f->B).GotFocus = [&log] { log << "Got B"; };
             f->ev.on(f->B).MouseDown = [&log](int, int, double, double) { log << "MouseDown B"; };
             f->ev.on(f->B).Click = [&log] { log << "Click B"; };
         },
         [](Formulario* f) { QTest::mouseClick(f->B, Qt::LeftButton); }, false},
        {"a button's click",
         [](Formulario* f, QStringList& log, const Dialogo& d) {
             f->ev.on(f->boton).Click = [f, &log, d] { paso(f, log, d); };
         },
         [](Formulario* f) { QTest::mouseClick(f->boton, Qt::LeftButton); }},
        {"a leave run inside a step by its focus move",
         [](Formulario* f, QStringList& log, const Dialogo& d) {
             f->ev.on(f->A).LostFocus = [f, &log, d] { paso(f, log, d); };
             f->ev.on(f->A).KeyPress = [f, &log](int& k) {
                 if (k != 13) return;
                 f->ev.SetFocusAhora(f->B);
                 log << "after the move";
                 f->B->setText("written");
             };
         },
         [](Formulario* f) { QTest::keyClick(f->A, Qt::Key_Return); }},
        {"code run as a handler", [](Formulario*, QStringList&, const Dialogo&) {},
         [this](Formulario* f) { f->ev.ejecutar([f, this] { paso(f, log, dialogoActual); }); }},
    };
    for (const auto& d : dialogos) {
        for (const auto& c : caminos) {
            for (Ida como : {Ida::Borrada, Ida::Cerrada}) {
                if (como == Ida::Borrada && !c.borrable) continue;
                SCOPED_TRACE(std::string(c.camino) + ", " + d.dialogo
                             + (como == Ida::Borrada ? ", the window deleted" : ", the window closed"));
                QPointer<Formulario> f = nuevo();
                log.clear();
                dialogoActual = d.mostrar;
                c.preparar(f, log, d.mostrar);
                *guion = DialogosGuion{};
                guion->respuestas = {vbOK, vbOK};
                guion->entradas = {QStringLiteral("1")};
                guion->archivos = {QStringLiteral("/tmp/x.txt")};
                int mostrados = 0;
                irseBajoElPrimero(*guion, f, como, mostrados);
                c.hacer(f);
                QCoreApplication::processEvents();
                EXPECT_TRUE(f.isNull());
                EXPECT_EQ(log, QStringList{"before"});
                EXPECT_EQ(mostrados, 1);
                delete f.data();
            }
        }
    }
}

// Only the window that went away ends its code: another one's going leaves
// the step that showed the dialog to run to its end.
TEST_F(VentanaIdaTest, AnotherWindowGoingAwayLeavesTheStepRunning) {
    Formulario* f = nuevo();
    QPointer<Formulario> otra = nuevo();
    f->ev.on(f->A).KeyPress = [f, this](int& k) {
        if (k == 13) paso(f, log, [](Formulario*) { MsgBox("one"); });
    };
    guion->respuestas = {vbOK, vbOK};
    guion->alMostrar = [&] { delete otra.data(); };
    QTest::keyClick(f->A, Qt::Key_Return);
    EXPECT_TRUE(otra.isNull());
    EXPECT_EQ(log, QStringList({"before", "after"}));
    EXPECT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(f->A->text(), "written");
    EXPECT_EQ(f->ev.ActiveControl(), f->B);
}

// A window's handler run inside another's (code run as a handler of the
// other window): when the outer window is closed under the inner one's
// message, the inner window's step runs to its end, and the outer one's
// code shows nothing more: its next message does not come, and its step
// ends there. Then the outer window goes.
TEST_F(VentanaIdaTest, AStepOfAnotherWindowInsideAClosedWindowsStepRunsToItsEnd) {
    QPointer<Formulario> f = nuevo();
    Formulario* g = nuevo();
    g->ev.on(g->A).LostFocus = [g, this] { log << "g: Lost A=" + g->A->text(); };
    g->ev.on(g->B).GotFocus = [this] { log << "g: Got B"; };
    g->ev.on(g->B).LostFocus = [this] { log << "g: Lost B"; };
    f->ev.on(f->A).KeyPress = [f = f.data(), g, this](int& k) {
        if (k != 13) return;
        g->ev.ejecutar([g, this] {
            g->ev.SetFocus(g->B);
            MsgBox("g");
            g->A->setText("7");
            log << "g: after";
        });
        log << "f: after";
        MsgBox("f");
        f->A->setText("written");
        log << "f: written";
    };
    guion->respuestas = {vbOK, vbOK};
    int mostrados = 0;
    irseBajoElPrimero(*guion, f, Ida::Cerrada, mostrados);
    QTest::keyClick(f->A, Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"g: after", "g: Lost A=7", "g: Got B", "f: after"}));
    EXPECT_EQ(mostrados, 1);
    EXPECT_NE(f->A->text(), "written");
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isNull());
    // The other window's model goes on: a move of its own runs now.
    log.clear();
    g->ev.SetFocus(g->A);
    EXPECT_EQ(log, QStringList{"g: Lost B"});
    EXPECT_EQ(g->ev.ActiveControl(), g->A);
}

// A handler the toolkit runs inside a step (a box's change, the step
// writing it): closed under that handler's message, the window's code ends
// there and the step around it goes on with the window held back, but its
// next message does not show, and the step ends there.
TEST_F(VentanaIdaTest, AStepAroundAHandlerTheToolkitRanShowsNothingMoreOnceItsWindowWent) {
    QPointer<Formulario> f = nuevo();
    f->ev.on(f->B).Change = [this] {
        log << "change";
        MsgBox("change");
        log << "change: after";
    };
    f->ev.on(f->A).KeyPress = [f = f.data(), this](int& k) {
        if (k != 13) return;
        log << "step";
        f->B->setText("x");
        log << "step: after";
        MsgBox("step");
        log << "step: end";
    };
    guion->respuestas = {vbOK, vbOK};
    int mostrados = 0;
    irseBajoElPrimero(*guion, f, Ida::Cerrada, mostrados);
    QTest::keyClick(f->A, Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"step", "change", "step: after"}));
    EXPECT_EQ(mostrados, 1);
    EXPECT_TRUE(guion->inesperados.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isNull());
}

} // namespace guardia_test
