// The decibel calculator driven as a student drives it: a button, then one
// value and Enter per box.
#include "support/prueba.h"
#include "windows/calculator.h"

#include <QTest>

namespace {

using ventanas::Calculator;

// Every test starts with the default Calculator shown and waited on, and kept in c.
class Calculadora : public prueba::ConGuion {
protected:
    Calculator* c = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        c = plat::Predeterminada<Calculator>::obtener();
        prueba::mostrarYEsperar(c);
    }
    // Each Enter moves focus to the next box, so missing focus means the previous step failed.
    // ASSERT_TRUE here returns only from this helper, not from the test.
    void escribir(QLineEdit* caja, const QString& valor) {
        ASSERT_TRUE(caja->hasFocus()) << caja->objectName().toStdString();
        QTest::keyClicks(caja, valor);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // The voltage path: Command3 focuses Text1. After Eo and Ei are entered, Text2 holds the
    // result.
    QString tension(const QString& eo, const QString& ei) {
        QTest::mouseClick(c->Command3, Qt::LeftButton);
        escribir(c->Text1, eo);
        escribir(c->Text2, ei);
        return c->Text2->text();
    }
    // The power path: Command4 starts it, four boxes follow in order, and the result replaces
    // Text6's text.
    QString potencia(const QString& eo, const QString& ei, const QString& rl, const QString& zin) {
        QTest::mouseClick(c->Command4, Qt::LeftButton);
        escribir(c->Text3, eo);
        escribir(c->Text4, ei);
        escribir(c->Text5, rl);
        escribir(c->Text6, zin);
        return c->Text6->text();
    }
};

TEST_F(Calculadora, AlCargar) {
    EXPECT_EQ(c->windowTitle(), QStringLiteral(" Calculadora Velmora"));
    EXPECT_EQ(c->Command3->text(), QStringLiteral("Eo/Ei Po/Pi"));
    EXPECT_EQ(c->Command4->text(), QStringLiteral("Po / Pi"));
    EXPECT_EQ(c->Command5->text(), QStringLiteral("Off"));
    EXPECT_EQ(c->Label1->text(), QStringLiteral("Velmora Service"));
    EXPECT_TRUE(plat::Visible(c->Text1));
    // At load, Text1 is the only one of the six boxes shown.
    for (QLineEdit* t : {c->Text2, c->Text3, c->Text4, c->Text5, c->Text6}) EXPECT_FALSE(plat::Visible(t));
}

TEST_F(Calculadora, GananciaDeTension) {
    struct Caso { const char* eo; const char* ei; const char* es; };
    // The expected strings match 20·log10(Eo/Ei) shown as a whole number. For example, 2/1 gives
    // 20·0.301 = 6.02, shown as 6, and 1/2 gives -6.
    const Caso casos[] = {
        {"10", "1", "Ganancia: 20 db"},   {"2", "1", "Ganancia: 6 db"},     {"1", "2", "Ganancia: -6 db"},
        // Powers of ten give exact decibels.
        {"1000", "1", "Ganancia: 60 db"}, {"100", "1", "Ganancia: 40 db"},  {"1", "1000", "Ganancia: -60 db"},
        {"100000", "1", "Ganancia: 100 db"}, {"1", "0.001", "Ganancia: 60 db"}, {"0.001", "1", "Ganancia: -60 db"},
        {"5", "5", "Ganancia: 0 db"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.eo) + " / " + k.ei);
        EXPECT_EQ(tension(QString::fromUtf8(k.eo), QString::fromUtf8(k.ei)), QString::fromUtf8(k.es));
        // After each result, focus is back on Command3 and Text1 is hidden, which is what lets the
        // next tension call start cleanly.
        EXPECT_TRUE(c->Command3->hasFocus());
        EXPECT_FALSE(plat::Visible(c->Text1));
        EXPECT_EQ(c->Label2->text(), QStringLiteral("Ganancia en db, cuando Zin = Zo"));
    }
    // None of the ten cases raised a message box.
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Calculadora, PasosDelCaminoDeTension) {
    QTest::mouseClick(c->Command3, Qt::LeftButton);
    EXPECT_TRUE(c->Text1->hasFocus());
    // Text1 opens holding a prompt, not empty text.
    EXPECT_EQ(c->Text1->text(), QStringLiteral("Señal de salida en valor eficaz..."));
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Ingrese valor de tensión eficaz medida en la carga y pulse Enter..."));
    EXPECT_TRUE(plat::Visible(c->Label2));
    EXPECT_FALSE(plat::Visible(c->Label1));
    // Enter on the untouched prompt stores 0, raised to 1E-09 when the box is left.
    QTest::keyClick(c->Text1, Qt::Key_Return);
    // The box shows the stored floor value, so its text and Eo() agree.
    EXPECT_EQ(c->Text1->text(), QStringLiteral("1E-09"));
    EXPECT_DOUBLE_EQ(c->Eo(), 1E-09);
    EXPECT_TRUE(c->Text2->hasFocus());
    EXPECT_EQ(c->Text2->text(), QStringLiteral("Señal de entrada eficaz... "));
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Ingrese valor medido en la entrada y pulse Enter..."));
}

TEST_F(Calculadora, CajaVaciaAvisaYRetieneElFoco) {
    QTest::mouseClick(c->Command3, Qt::LeftButton);
    c->Text1->clear();
    // One scripted answer covers the message box expected from the empty box. guion records each
    // message shown.
    guion->respuestas = {plat::vbOK};
    QTest::keyClick(c->Text1, Qt::Key_Return);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("Debe colocar una cifra..."));
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
    EXPECT_EQ(guion->mensajes[0].titulo, QStringLiteral("Error"));
    EXPECT_TRUE(c->Text1->hasFocus());
    // Text2 stays hidden because the path stops at the empty box.
    EXPECT_FALSE(plat::Visible(c->Text2));

    // Switching language partway through changes the text and title of the next message.
    plat::IdiomaIngles = true;
    QTest::mouseClick(c->Command4, Qt::LeftButton);
    c->Text3->clear();
    guion->respuestas = {plat::vbOK};
    QTest::keyClick(c->Text3, Qt::Key_Return);
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[1].texto, QStringLiteral("It should place a figure"));
    EXPECT_EQ(guion->mensajes[1].titulo, QStringLiteral("Error of data"));
    EXPECT_TRUE(c->Text3->hasFocus());
}

TEST_F(Calculadora, GananciaDePotencia) {
    // The expected string matches 10·log10((Eo²/RL)/(Ei²/Zin)): (100/8)/(1/800) = 10000, which
    // gives 40 db.
    EXPECT_EQ(potencia("10", "1", "8", "800"), QStringLiteral("Ganancia en Potencia: 40 db"));
    EXPECT_TRUE(c->Command4->hasFocus());
    // With RL = Zin the power gain equals the voltage gain.
    EXPECT_EQ(potencia("2", "1", "600", "600"), QStringLiteral("Ganancia en Potencia: 6 db"));
    EXPECT_EQ(potencia("1000", "1", "50", "50"), QStringLiteral("Ganancia en Potencia: 60 db"));
    plat::IdiomaIngles = true;
    // English changes only the label prefix; the number stays the same.
    EXPECT_EQ(potencia("10", "1", "8", "800"), QStringLiteral("Power Gain: 40 db"));
}

TEST_F(Calculadora, OcultarConservaElResultado) {
    tension(QStringLiteral("10"), QStringLiteral("1"));
    // Command5 hides the window without unloading it, so the same instance and its result text
    // survive.
    QTest::mouseClick(c->Command5, Qt::LeftButton);
    EXPECT_TRUE(c->isHidden());
    EXPECT_TRUE(plat::Predeterminada<Calculator>::existe());
    prueba::mostrarYEsperar(plat::Predeterminada<Calculator>::obtener());
    EXPECT_EQ(c->Text2->text(), QStringLiteral("Ganancia: 20 db"));
}

TEST_F(Calculadora, ValoresFueraDeRangoNoRompenNada) {
    // A zero Ei or a huge Eo makes the ratio non-finite. The test only requires that this neither
    // stops the test nor prints inf.
    EXPECT_NO_FATAL_FAILURE(tension(QStringLiteral("1E+300"), QStringLiteral("0")));
    EXPECT_FALSE(c->Text2->text().contains(QStringLiteral("inf")));
}

TEST_F(Calculadora, TextosDelRaton) {
    plat::IdiomaIngles = true;
    // Hovering a button writes its hint into Label1.
    QTest::mouseMove(c->Command5);
    EXPECT_EQ(c->Label1->text(), QStringLiteral("Me Hide"));
    QTest::mouseMove(c->Command4);
    EXPECT_EQ(c->Label1->text(), QStringLiteral(" Signal Out and In (Volt) when Zi  different to Zo and ENTER"));
}

} // namespace
