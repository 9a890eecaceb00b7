// The analysis panel on the real window: the generator opened over the
// design and the signals dragged onto the inputs through the platform's
// drag stand-in, the multimeter read on the finished design, and a design
// step that lands on a box the generator hid.
#include "apoyo.h"
#include "designers/form3/textos_analisis.h"
#include "platform/arrastre.h"
#include "schematic/esquema.h"
#include "support/aleatorio.h"

#include <QRadioButton>
#include <QTest>

using prueba3::Ventana3;

namespace {

class Panel3 : public Ventana3 {
protected:
    // The click of a measuring point, which no widget of the window covers.
    void medir(QWidget* punto) {
        ASSERT_EQ(f->childAt(punto->geometry().center()), punto) << punto->objectName().toStdString();
        clic(punto);
    }
};

} // namespace

TEST_F(Panel3, GeneratorWithDifferentialDrive) {
    // As the window opens: closed, no function, DC, the Ebias box locked.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Image3, f->SSPanel4, f->Image14, f->Image15, f->c1, f->c6, f->Image24, f->Image16})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->c1, f->C3, f->c4, f->c5}) EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Text8->isVisible());
    EXPECT_FALSE(f->Text8->isEnabled());

    clic(f->Image30);
    clic(f->Image30);
    EXPECT_TRUE(f->Image3->isVisible());
    EXPECT_TRUE(f->SSPanel4->isVisible());
    EXPECT_FALSE(f->Text1->isVisible());
    EXPECT_EQ(f->SSPanel4->text(), form3::textosPanel::Circuito.espanol());

    arrastrar(f->Image14, f->Image12);
    EXPECT_TRUE(f->Image16->isVisible());
    EXPECT_TRUE(f->Image17->isVisible());
    EXPECT_EQ(f->SSPanel3->text(), " Mida en una de las salidas  ");
    arrastrar(f->Image15, f->Image11);
    EXPECT_TRUE(f->Image16->isVisible());
    EXPECT_TRUE(f->Image21->isVisible());
    EXPECT_FALSE(f->Image17->isVisible());
    // The instrument dropped on an input changes nothing.
    arrastrar(f->Image3, f->Image11);
    EXPECT_TRUE(f->Image21->isVisible());
    EXPECT_EQ(arrastre->origenes.size(), 3u);

    medir(f->Image24);
    EXPECT_TRUE(f->Image23->isVisible());
    EXPECT_TRUE(f->Image25->isVisible());
    EXPECT_EQ(f->SSPanel4->text(), form3::texto(form3::TextoAnalisis::E).espanol());
    // No common-mode drive: the test buttons change nothing.
    clic(f->c6);
    EXPECT_EQ(f->panel().prueba, form3::PruebaModoComun::Ninguna);
    EXPECT_EQ(f->SSPanel3->text(), " ");

    // A click on the design picture closes the panel; the phase pictures stay.
    clic(f->Image1);
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_FALSE(f->Image16->isVisible());
    EXPECT_TRUE(f->Text1->isVisible());
    EXPECT_TRUE(f->Image23->isVisible());

    // A double click on the icon: the click of it opens, the double click closes.
    clic(f->Image30);
    QTest::mouseDClick(f->Image30, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_EQ(f->SSPanel4->text(), form3::textosPanel::Circuito.espanol());
    EXPECT_FALSE(f->Image23->isVisible());
}

TEST_F(Panel3, MultimeterOnTheFinishedDesign) {
    ejemplo(true);
    ASSERT_TRUE(f->image2->isVisible());
    ASSERT_TRUE(f->Image33->isVisible());
    clic(f->Image33);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Image3, f->c1, f->C3, f->c4, f->c5, f->SSPanel2, f->Option1, f->Option2})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

    // Readings by point, coupling and key, as the student clicks them.
    struct K {
        QRadioButton* acople;
        QPushButton* tecla;
        QWidget* punto;
        const char* display;
    };
    const K casos[] = {
        {f->Option2, f->c1, f->Image4, "11"},       // EQ between the collectors
        {f->Option2, f->c1, f->Image8, "0.6"},      // Vj at the emitters
        {f->Option2, f->c4, f->Image8, "0.5"},      // IT
        {f->Option2, f->c4, f->Image9, "0.005"},    // the base current
        {f->Option2, f->c4, f->Image10, "0.005"},
        {f->Option2, f->c4, f->Image5, "1"},        // both transistors from the supply
        {f->Option2, f->c4, f->Image6, "1"},
        {f->Option2, f->c4, f->Image7, "0.5"},
        {f->Option1, f->c1, f->Image4, "3.535"},    // Eopp 10 in r.m.s.
        {f->Option1, f->c1, f->Image11, "3.1815"},
        {f->Option1, f->c1, f->Image26, "3.1815"},
        {f->Option1, f->c1, f->Image12, "0.0607"},  // Ein and a tenth
        {f->Option1, f->c1, f->Image9, "0.0552"},
        {f->Option1, f->C3, f->Image12, "11000"},   // Zin and a tenth
        {f->Option1, f->C3, f->Image9, "10000"},
    };
    for (const K& k : casos) {
        clic(k.acople);
        if (k.tecla->isEnabled()) clic(k.tecla);
        EXPECT_FALSE(k.tecla->isEnabled());
        medir(k.punto);
        EXPECT_EQ(f->SSPanel2->text(), k.display) << k.punto->objectName().toStdString();
    }
    // DC V between the collectors: "Guau !" on the scale and the unit line.
    clic(f->Option2);
    clic(f->c1);
    medir(f->Image4);
    EXPECT_TRUE(f->Label37->isVisible());
    EXPECT_EQ(f->Label37->text(), "Guau !");
    EXPECT_TRUE(f->SSPanel1->isVisible());
    EXPECT_EQ(f->SSPanel1->text(), QString::fromUtf8("   Tensión en Volts "));
    // A click on the finished circuit empties the display; a key too.
    clic(f->image2);
    EXPECT_EQ(f->SSPanel2->text(), "");
    // The balloon hides the instrument and the keys; a reading while it is
    // closed still writes the hidden display.
    f->Label34->show();
    clic(f->Label34);
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_FALSE(f->c1->isVisible());
    medir(f->Image4);
    EXPECT_EQ(f->SSPanel2->text(), "11");
}

// Enter in the supply box with the generator open: the first box is hidden,
// so the panel closes first and the focus lands there.
TEST_F(Panel3, EnterInTheSupplyBoxClosesTheGenerator) {
    enterHasta("Text18");
    clic(f->Image30);
    ASSERT_FALSE(f->Text1->isVisible());
    enter();
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_TRUE(f->Text1->isVisible());
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(f->Text1->hasFocus());
    EXPECT_TRUE(f->image2->isVisible());
}

// A click in the Ebias box while its step waits for the value closes the
// panel like any box's click, but leaves the box open for typing.
TEST_F(Panel3, ClickInTheEbiasBoxDuringItsStepKeepsItOpen) {
    enterHasta("Text8");
    clic(f->Image30);
    ASSERT_TRUE(f->Image3->isVisible());
    clic(f->Text8);
    EXPECT_FALSE(f->Image3->isVisible());
    EXPECT_TRUE(f->Text1->isVisible());
    EXPECT_TRUE(f->Text8->isEnabled());
    EXPECT_EQ(nombreFoco(), "Text8");
    teclear(QStringLiteral("22"));
    enter();
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_EQ(f->Text16->text(), "22");
    EXPECT_TRUE(guion->mensajes.empty());
}
