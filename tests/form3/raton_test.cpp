// The simple differential-pair window's mouse on the real widgets: the
// pictures pop up the main window's menus by button and shift, the English
// help box hides on a click in its text, the pointer over the pictures is
// the probe while the instrument shows, and the formula balloon's click
// hides the instrument.
#include "apoyo.h"
#include "designers/form3/textos_analisis.h"
#include "schematic/esquema.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <functional>
#include <QTest>

using prueba3::Ventana3;

namespace {

void ocultarMenus() {
    for (const char* n : {"mnuArchivo", "mnuOp", "mnuCirc"})
        if (QMenu* x = shell::MDIForm1::instancia()->menu(QString::fromLatin1(n))) x->hide();
}

QWidget* ayudaGeneral() { return shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form19")); }

} // namespace

TEST_F(Ventana3, PicturesPopUpTheMenusByButtonAndShift) {
    auto* m = shell::MDIForm1::instancia();
    const struct {
        Qt::MouseButton boton;
        Qt::KeyboardModifiers mods;
        const char* menu;  // nullptr: none; "": the general help
    } casos[] = {{Qt::RightButton, Qt::ControlModifier, "mnuOp"},
                 {Qt::RightButton, Qt::ShiftModifier, "mnuCirc"},
                 {Qt::LeftButton, Qt::NoModifier, "mnuArchivo"},
                 {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, "mnuArchivo"},
                 {Qt::MiddleButton, Qt::NoModifier, nullptr},
                 {Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, ""},
                 {Qt::RightButton, Qt::NoModifier, ""}};
    for (QWidget* dibujo : {static_cast<QWidget*>(f->Image1), static_cast<QWidget*>(f->image2)}) {
        dibujo->show();
        dibujo->raise();
        for (const auto& c : casos) {
            if (QWidget* a = ayudaGeneral()) a->close();
            QTest::mouseClick(dibujo, c.boton, c.mods, QPoint(20, 20));
            for (const char* n : {"mnuArchivo", "mnuOp", "mnuCirc"})
                EXPECT_EQ(m->menu(QString::fromLatin1(n))->isVisible(), c.menu && QLatin1String(c.menu) == n)
                    << dibujo->objectName().toStdString() << " " << n;
            QWidget* a = ayudaGeneral();
            EXPECT_EQ(a && a->isVisible(), c.menu && !*c.menu) << dibujo->objectName().toStdString();
            if (a) a->close();
            ocultarMenus();
        }
        dibujo->lower();
    }
}

TEST_F(Ventana3, EnglishHelpBoxHidesOnAClickInItsText) {
    plat::IdiomaIngles = true;
    const std::string antes = nombreFoco();
    clic(f->Image35);
    ASSERT_TRUE(f->Text19->isVisible());
    QTest::mouseClick(f->Text19->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_FALSE(f->Text19->isVisible());
    // The box the click had given the focus to hands it back to the box
    // whose step is running, and to no other.
    EXPECT_EQ(nombreFoco(), antes);
    EXPECT_EQ(QApplication::focusWidget(), foco());
}

// A key typed into the Spanish help box sends the box away, whatever the
// key; the focus goes back to the box whose step was running (to no other
// box), and the help text is whole the next time it is shown. The
// program's own writes of the text hide it too.
TEST_F(Ventana3, SpanishHelpBoxHidesOnAKeyTypedIntoIt) {
    const std::string antes = nombreFoco();
    const QString ayuda = f->Text20->toPlainText();
    ASSERT_FALSE(ayuda.isEmpty());
    const struct {
        const char* nombre;
        std::function<void()> escribir;
    } casos[] = {
        {"a letter", [&] { QTest::keyClicks(f->Text20, "a"); }},
        {"a digit", [&] { QTest::keyClicks(f->Text20, "7"); }},
        {"Enter", [&] { QTest::keyClick(f->Text20, Qt::Key_Return); }},
        {"Delete", [&] { QTest::keyClick(f->Text20, Qt::Key_Delete); }},
        {"written by the program", [&] { f->Text20->setPlainText(QStringLiteral("otro")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        clic(f->Image35);
        ASSERT_TRUE(f->Text20->isVisible());
        QTest::mouseClick(f->Text20->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        ASSERT_EQ(QApplication::focusWidget(), f->Text20);
        c.escribir();
        EXPECT_FALSE(f->Text20->isVisible());
        EXPECT_EQ(nombreFoco(), antes);
        EXPECT_EQ(QApplication::focusWidget(), foco());
        EXPECT_EQ(f->Text20->toPlainText(), ayuda);
        // The "off" icon still shows: the student may open the box again.
        clic(f->Image34);
    }
    // Moving the cursor about is no change.
    clic(f->Image35);
    QTest::mouseClick(f->Text20->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::keyClick(f->Text20, Qt::Key_Down);
    QTest::keyClick(f->Text20, Qt::Key_End);
    EXPECT_TRUE(f->Text20->isVisible());
    clic(f->Image34);
}

TEST_F(Ventana3, ProbePointerWhileTheInstrumentShows) {
    auto mover = [&] {
        QMouseEvent e(QEvent::MouseMove, QPointF(20, 20), f->Image1->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Image1, &e);
    };
    mover();
    EXPECT_EQ(f->Image1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(f->Image4->cursor().shape(), Qt::BitmapCursor);  // the measuring points always
    clic(f->Image30);
    mover();
    EXPECT_EQ(f->Image1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f->SSPanel4->text(), QString(62, QLatin1Char(' ')) + QString::fromUtf8("Ejemplo de caracter didactico,  no apto para diseño..."));
    // Over the instrument: the six sentences on the circuit; the icon caption goes.
    f->Label36->show();
    QMouseEvent sobre(QEvent::MouseMove, QPointF(20, 20), f->Image3->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Image3, &sobre);
    EXPECT_EQ(f->SSPanel4->text(), form3::textosPanel::CircuitoSobreInstrumento.espanol());
    EXPECT_TRUE(f->SSPanel4->text().startsWith(QString::fromUtf8("\nEl circuito poseé dos entradas,")));
    EXPECT_EQ(f->SSPanel4->text().count(QLatin1Char('\n')), 6);
    EXPECT_FALSE(f->Label36->isVisible());
    // The balloon's click hides the instrument; the next move gives the
    // default pointer back.
    f->Label34->show();
    clic(f->Label34);
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_TRUE(f->Image14->isVisible());
    mover();
    EXPECT_EQ(f->Image1->cursor().shape(), Qt::ArrowCursor);
}
