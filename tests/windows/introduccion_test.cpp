// The voltage-feedback introduction: its pages, its butterfly, and its back
// button working on the class B Darlington designer that opened it as a panel.
#include "support/prueba.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form7.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

using ventanas::Form7;

// A stand-in for a designer: the controls the back button reaches by name.
class DisenadorFalso : public QWidget {
public:
    // Builds ten boxes named Text1 to Text10, stacked 22 pixels apart, plus Image3 shown and
    // Label8 hidden. The back-button tests read these to see whether anything of the designer
    // changed: a box disabled, Image3 hidden or Label8 shown.
    explicit DisenadorFalso(const QString& nombre) {
        setObjectName(nombre);
        for (int i = 1; i <= 10; ++i) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QStringLiteral("Text%1").arg(i));
            t->move(0, 22 * i);
            // Each box appends its own index when it gets the focus. The tests clear this list
            // before clicking Back and expect it still empty afterwards, so any focus moved into
            // the designer shows up here.
            ev.on(t).GotFocus = [this, i] { enfocados << i; };
        }
        Image3 = new QWidget(this);
        Image3->setObjectName(QStringLiteral("Image3"));
        Label8 = new QWidget(this);
        Label8->setObjectName(QStringLiteral("Label8"));
        Label8->hide();
        resize(300, 300);
    }
    // Looks the box up by name, so any index outside 1 to 10 gives a null pointer.
    QLineEdit* caja(int i) { return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }
    QWidget* Image3 = nullptr;
    QWidget* Label8 = nullptr;
    QList<int> enfocados;
    // The event model the GotFocus hooks above hang on, bound to this widget.
    plat::ModeloEventos ev{this};
};

class Introduccion : public prueba::ConGuion {
protected:
    Form7* f = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        // The default Form7 is fetched and shown until exposed, so every test starts from the
        // first page as the student sees it.
        f = plat::Predeterminada<Form7>::obtener();
        prueba::mostrarYEsperar(f);
    }
    // Shows the main window and adds a new fake designer as the active MDI child. A second call
    // therefore puts another window in front of the first one.
    DisenadorFalso* delante(const QString& nombre) {
        auto* principal = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(principal);
        auto* d = new DisenadorFalso(nombre);
        QMdiSubWindow* sw = principal->mdi()->addSubWindow(d);
        d->show();
        sw->show();
        principal->mdi()->setActiveSubWindow(sw);
        return d;
    }
};

TEST_F(Introduccion, PrimeraPaginaEnLosDosIdiomas) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Circuitos Realimentados por Tensión"));
    EXPECT_EQ(f->Command3->text(), QStringLiteral("Estable"));
    EXPECT_EQ(f->SSCommand2->text(), QStringLiteral("Volver"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("    Fijando el punto ' Q '"));
    for (QWidget* w : {f->Picture1, f->Picture2, static_cast<QWidget*>(f->Command2), static_cast<QWidget*>(f->Command3),
                       static_cast<QWidget*>(f->Main)})
        EXPECT_TRUE(plat::Visible(w));
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 200);
    f->Command2_Click();  // a page text already written stays in its language
    plat::IdiomaIngles = true;
    // Activating again after the switch rewrites the title and buttons in English. Label3, already
    // filled by Command2_Click, keeps its Spanish text.
    f->Form_Activate();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Feedback Voltage Circuits"));
    EXPECT_EQ(f->Command3->text(), QStringLiteral("Stable"));
    EXPECT_EQ(f->SSCommand2->text(), QStringLiteral("Back"));
    EXPECT_TRUE(f->Label3->text().startsWith(QStringLiteral("Criterios y Formulas... ")));
}

TEST_F(Introduccion, PaginasDeCriterios) {
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_TRUE(plat::Visible(f->Label3));
    // Twelve line feeds, so the criteria page is thirteen lines long.
    EXPECT_EQ(f->Label3->text().count(QChar(10)), 12);
    EXPECT_TRUE(f->Label3->text().endsWith(QStringLiteral("         el circuito simple")));
    EXPECT_TRUE(plat::Visible(f->Command4));
    EXPECT_EQ(f->Command4->text(), QStringLiteral("Empezar"));
    EXPECT_EQ(f->Command5->text(), QStringLiteral("Formulas"));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Command2));

    // The form is unloaded and fetched again so that it is built in English from the start, not
    // switched afterwards.
    plat::Predeterminada<Form7>::descargar();
    plat::IdiomaIngles = true;
    f = plat::Predeterminada<Form7>::obtener();
    prueba::mostrarYEsperar(f);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_TRUE(f->Label3->text().startsWith(QStringLiteral("          Approaches and Formulate... ")));
    EXPECT_TRUE(f->Label3->text().contains(QStringLiteral("  provides us a voltage of output sign Eopp 50 % bigger that")));
    EXPECT_TRUE(f->Label3->text().endsWith(QStringLiteral("        the stable circuit")));
    EXPECT_TRUE(plat::Visible(f->Command1));
    EXPECT_EQ(f->Command1->text(), QStringLiteral("Begin"));
    EXPECT_EQ(f->Command5->text(), QStringLiteral("Formulate"));
}

TEST_F(Introduccion, PaginaDeFormulasDetieneLaMariposa) {
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(plat::Visible(f->Main));
    EXPECT_TRUE(plat::Visible(f->Label4));
    EXPECT_TRUE(plat::Visible(f->Label5));
    EXPECT_FALSE(plat::Visible(f->Label3));
    EXPECT_TRUE(plat::Visible(f->Command4));  // the simple designer, also from the stabilised page
    EXPECT_TRUE(plat::Visible(f->Command1));
    EXPECT_TRUE(plat::Visible(f->SSCommand1));
    EXPECT_FALSE(plat::Visible(f->Command5));
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral(" 'Salir..."));
    EXPECT_EQ(f->Command4->text(), QStringLiteral(" Empezar"));
    EXPECT_TRUE(f->Label5->text().startsWith(QStringLiteral("   Cálculo del resistor de Base del Circuito Estabilizado : ")));
    EXPECT_TRUE(f->Label5->text().contains(QStringLiteral("Rb2 = Vj / IRb2")));
    EXPECT_TRUE(f->Label4->text().contains(QStringLiteral("Rb1 = (EQ - Vj)/ Ib")));
    QTest::mouseClick(f->SSCommand1, Qt::LeftButton);
    EXPECT_FALSE(plat::Predeterminada<Form7>::existe());
}

TEST_F(Introduccion, LaMariposaVuela) {
    // The starting position in twips. The later checks measure the flight from these two values.
    const int x0 = f->mariposaLeftTw(), y0 = f->mariposaTopTw();
    EXPECT_EQ(x0, 2280);
    EXPECT_EQ(y0, 5760);
    // Each tick swaps the wings: the first closes them, the second opens them again.
    f->Timer1_Timer();
    EXPECT_FALSE(f->alasAbiertas());
    EXPECT_EQ(f->Main->pixmap().cacheKey(), f->CloseWings->pixmap().cacheKey());
    f->Timer1_Timer();
    EXPECT_TRUE(f->alasAbiertas());
    // Together with the two ticks above this makes 100 ticks. At 20 twips right and 5 up per tick
    // that gives x0 + 2000 and y0 - 500, in a frame of 1155 by 1155 twips.
    for (int i = 0; i < 98; ++i) f->Timer1_Timer();
    EXPECT_EQ(f->mariposaLeftTw(), x0 + 100 * 20);
    EXPECT_EQ(f->mariposaTopTw(), y0 - 100 * 5);
    EXPECT_EQ(f->Main->geometry(), plat::rectTw(x0 + 2000, y0 - 500, 1155, 1155));
}

TEST_F(Introduccion, VolverMueveSoloAlDisenadorQueAbrioElPanel) {
    auto* d = delante(QStringLiteral("Form11"));
    int vueltas = 0;
    // Lends the panel to d with a callback. The counter shows how many times Back hands control to
    // the designer.
    f->prestar(d, [&] { ++vueltas; });
    // The back button is shown explicitly so that the click reaches it.
    f->SSCommand2->show();
    QTest::mouseClick(f->SSCommand2, Qt::LeftButton);
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(plat::Predeterminada<Form7>::existe());
    EXPECT_EQ(vueltas, 1);
    // Another window in front: the panel only hides, nothing of either
    // window changes.
    auto* otra = delante(QStringLiteral("Form11"));
    otra->enfocados.clear();
    f->show();
    QTest::mouseClick(f->SSCommand2, Qt::LeftButton);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(vueltas, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(plat::Enabled(otra->caja(i))) << i;
    EXPECT_TRUE(otra->enfocados.isEmpty());
    // The window that opened it closed: the same.
    shell::MDIForm1::instancia()->mdi()->closeAllSubWindows();
    QApplication::processEvents();
    f->show();
    QTest::mouseClick(f->SSCommand2, Qt::LeftButton);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(vueltas, 1);
}

TEST_F(Introduccion, VolverSinPanelPrestadoSoloOcultaLaIntroduccion) {
    // Nothing is lent here, so Back must leave the designer exactly as it was built: Image3 shown,
    // Label8 hidden, every box enabled, none focused.
    auto* d = delante(QStringLiteral("Form8"));
    f->SSCommand2->show();
    d->enfocados.clear();
    QTest::mouseClick(f->SSCommand2, Qt::LeftButton);
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(plat::Visible(d->Image3));
    EXPECT_FALSE(plat::Visible(d->Label8));
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(plat::Enabled(d->caja(i))) << i;
    EXPECT_TRUE(d->enfocados.isEmpty());
}

TEST_F(Introduccion, EmpezarAbreElDisenador) {
    auto* principal = shell::MDIForm1::instancia();
    prueba::mostrarYEsperar(principal);
    // Form8 is registered as a plain widget only when no window of that name exists, so that
    // Empezar has something to open.
    if (!shell::hayVentana(QStringLiteral("Form8")))
        shell::registrarVentana(QStringLiteral("Form8"), {[] { return new QWidget; }, nullptr, nullptr});
    // Command2 first moves to the criteria page, where Command4 (Empezar) is shown.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_FALSE(plat::Predeterminada<Form7>::existe());
    QMdiSubWindow* sw = principal->mdi()->activeSubWindow();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->widget()->windowTitle(), QStringLiteral("  Circuito Realimentado por Tensión Simple"));
    // Opening the designer from the introduction leaves the main window maximised.
    EXPECT_TRUE(principal->windowState() & Qt::WindowMaximized);
}

} // namespace
