// The simple differential-pair window's keys and tools on the real window:
// the key filter of the boxes, the temperature converter on the temperature
// box's right button, the lab guide of each language in a new editor, the
// captions the activation writes, the help boxes' place and the date on the
// explanation panel.
#include "apoyo.h"
#include "support/guias.h"

#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/form22.h"
#include "support/ajuste.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using prueba3::Ventana3;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

TEST_F(Ventana3, KeysOtherThanDigitsAndThePointAreDropped) {
    struct Caso {
        const char* tecleado;
        const char* queda;
    };
    // A minus sign and a slash are dropped, a letter or blank too, a comma
    // becomes the decimal point.
    const Caso casos[] = {{"-5", "5"}, {"5a", "5"}, {"2,5", "2.5"}, {"1/2", "12"}, {"7 x", "7"}};
    for (const Caso& c : casos) {
        f->setModificado(false);
        teclear(QString::fromLatin1(c.tecleado));
        EXPECT_EQ(s(f->Text1->text()), c.queda) << c.tecleado;
        EXPECT_TRUE(f->modificado()) << c.tecleado;
    }
    // What stays is an ordinary value: 7 is accepted and the chain goes on.
    enterEn("Text1");
    EXPECT_EQ(s(f->Text1->text()), "7");
    EXPECT_EQ(nombreFoco(), "Text6");
}

TEST_F(Ventana3, TemperatureBoxOpensTheConverterOnTheRightButton) {
    enterEn("Text1");
    ASSERT_EQ(nombreFoco(), "Text6");
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 90);
    QTest::mouseClick(f->Text6, Qt::RightButton);
    auto* conversor = qobject_cast<ventanas::Form22*>(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form22")));
    ASSERT_NE(conversor, nullptr);
    EXPECT_TRUE(conversor->isVisible());
    EXPECT_EQ(nombreFoco(), "Text6");
    // 323 K written by the converter shows as 50 the next time the box gets the focus.
    guion->entradas = {QStringLiteral("323")};
    conversor->Command2_Click();
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 50);
    delete conversor;
    enterEn("Text6");
    clic(f->Text6);
    EXPECT_EQ(s(f->Text6->text()), "50");
    shell::TemperaturaAmbiente = QVariant();
}

TEST_F(Ventana3, GuideOpensANewEditorWithTheGuideOfTheLanguage) {
    struct Caso {
        bool ingles;
        const char* clase;
        const char* archivo;
    };
    for (const Caso& c : {Caso{false, "frmEdito1", "difsim.Lab"}, Caso{true, "frmEdito3", "difsimin.Lab"}}) {
        plat::IdiomaIngles = c.ingles;
        // A new editor for each click.
        const QString guia = prueba::guiaAbierta(c.clase, 2, [this] { clic(f->Image29); }, c.archivo);
        EXPECT_FALSE(guia.isEmpty()) << c.archivo;
    }
}

TEST_F(Ventana3, ActivationCaptionsHelpBoxPlaceAndTheDate) {
    // The captions of the language the window is activated in.
    EXPECT_EQ(s(f->Label1->text()), "Parámetros del Transistor");
    EXPECT_EQ(s(f->Label8->text()), "Temperatura");
    EXPECT_EQ(s(f->Label6->text()), "Parámetros del Circuito");
    plat::IdiomaIngles = true;
    auto* g = nuevaVentana();
    EXPECT_EQ(s(g->Label1->text()), "Transistor Parameters");
    EXPECT_EQ(s(g->Label8->text()), "Temperature");
    EXPECT_EQ(s(g->Label6->text()), "Circuits Parameters");
    // An English clone carries the English caption.
    g->Image32_Click();
    auto* clon = qobject_cast<disenos::Form3*>(shell::MDIForm1::instancia()->hijaActiva());
    ASSERT_NE(clon, nullptr);
    EXPECT_EQ(s(clon->windowTitle()), "  Long Tail Pairs  -  Differential Amplifier");

    // The help box: 50 twips from the top, 3735 x 6400, ending 100 twips
    // short of the main window's width (as far as this window reaches).
    plat::IdiomaIngles = false;
    clic(f->Image35);
    ASSERT_TRUE(f->Text20->isVisible());
    prueba::ayudaEnSuLugar(f->Text20, prueba::lugarALaDerecha(f, 100, 50, 3735, 6400));
    clic(f->Image34);
    // A window stretched wider than it was designed for, in a wide main
    // window, still shows the box whole within its designed width: no size
    // the student gives the window cuts it.
    auto* m = shell::MDIForm1::instancia();
    const QSize antesPrincipal = m->size(), antesVentana = f->size();
    m->resize(1900, m->height());
    f->resize(f->minimumWidth() + 400, f->height());
    clic(f->Image35);
    EXPECT_LE(f->Text20->geometry().right(), f->minimumWidth());
    EXPECT_GE(f->Text20->geometry().left(), 0);
    clic(f->Image34);
    f->resize(antesVentana);
    m->resize(antesPrincipal);

    // The mouse over the explanation panel: "Fecha y hora: " and the date
    // and time in the same form as the resting text's.
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), f->StatusBar1->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    const QString antes = disenos::Form3::ahora();
    QCoreApplication::sendEvent(f->StatusBar1, &e);
    const QString despues = disenos::Form3::ahora();
    const QString t = f->StatusBar1->text();
    EXPECT_TRUE(t == "Fecha y hora: " + antes || t == "Fecha y hora: " + despues) << s(t);
    EXPECT_EQ(f->reposo().mid(102), despues);
}

} // namespace
