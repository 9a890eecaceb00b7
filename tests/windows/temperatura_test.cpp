// The temperature converter and the working temperature it hands over.
#include "support/prueba.h"
#include "platform/dialogos.h"
#include "platform/traduccion.h"
#include "designers/form2/calculos.h"
#include "shell/modulo.h"
#include "windows/form22.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QScreen>
#include <QTest>
#include <cmath>

namespace {

using ventanas::Form22;

class Conversor : public prueba::ConGuion {
protected:
    Form22* f = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        // The shared temperature is cleared to an empty QVariant, so a test can tell a value the
        // converter wrote from one left by an earlier test.
        shell::TemperaturaAmbiente = QVariant();
        f = plat::Predeterminada<Form22>::obtener();
        prueba::mostrarYEsperar(f);
    }
    void TearDown() override {
        // The temperature is cleared again on the way out so that this global does not carry a
        // value into later tests.
        shell::TemperaturaAmbiente = QVariant();
        ConGuion::TearDown();
    }
    // Clicks a button of a fresh converter answering the input box.
    void convertir(QPushButton* Form22::*boton, std::optional<QString> respuesta) {
        // The tests expect the converter to be gone after each answer. The converter is therefore
        // fetched and shown again here, never reused.
        f = plat::Predeterminada<Form22>::obtener();
        prueba::mostrarYEsperar(f);
        // The answer is queued before the click, so it is ready when the button asks for input.
        // std::nullopt plays the Cancel button, as SoloCancelarDejaLaTemperatura relies on.
        guion->entradas = {respuesta};
        QTest::mouseClick(f->*boton, Qt::LeftButton);
    }
};

// A smaller y stands higher on the form, so the order is Command3 at the top, then Command2, then
// Command1 at the bottom, with the focus starting on Command3.
TEST_F(Conversor, Ventana) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Temp"));
    EXPECT_EQ(f->Command1->text(), QStringLiteral("Fahrenheit"));
    EXPECT_EQ(f->Command2->text(), QStringLiteral("Kelvin"));
    EXPECT_EQ(f->Command3->text(), QStringLiteral("Centigrados"));
    EXPECT_TRUE(f->Command3->hasFocus());
    EXPECT_LT(f->Command3->y(), f->Command2->y());
    EXPECT_LT(f->Command2->y(), f->Command1->y());
}

TEST_F(Conversor, CadaEscalaAceptada) {
    struct Caso {
        QPushButton* Form22::*boton;
        const char* respuesta;
        double celsius;
        const char* pregunta;
    };
    // Worked values: 175 F gives (175 − 32)·5/9 = 143·5/9 ≈ 79.44 C. 300 K gives 27, so the Kelvin
    // offset is 273. −40 is the same on both scales.
    const Caso casos[] = {
        {&Form22::Command1, "175", (175.0 - 32) * 5 / 9, "Coloque la temperatura en Fahrenheit"},
        {&Form22::Command1, "32", 0, "Coloque la temperatura en Fahrenheit"},
        {&Form22::Command1, "-40", -40, "Coloque la temperatura en Fahrenheit"},
        {&Form22::Command2, "300", 27, "Coloque la temperatura en Kelvin"},
        {&Form22::Command2, "273", 0, "Coloque la temperatura en Kelvin"},
        {&Form22::Command3, "75", 75, "Coloque la temperatura en Centigrados"},
        {&Form22::Command3, "-10.5", -10.5, "Coloque la temperatura en Centigrados"},
        {&Form22::Command3, "0", 0, "Coloque la temperatura en Centigrados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        // The list is emptied each round so that the size check counts only the request made by
        // this click.
        guion->pedidosEntrada.clear();
        convertir(c.boton, QString::fromUtf8(c.respuesta));
        ASSERT_EQ(guion->pedidosEntrada.size(), 1u);
        EXPECT_EQ(guion->pedidosEntrada[0], QString::fromUtf8(c.pregunta));
        // The box stands 2400 twips from the screen's left and 2100 from its top.
        EXPECT_EQ(guion->lugaresEntrada.back(), std::optional<QPoint>(QPoint(2400, 2100)));
        // The 1e-9 tolerance absorbs the rounding of the 5/9 factor, for example in 143·5/9.
        EXPECT_NEAR(shell::TemperaturaAmbiente.toDouble(), c.celsius, 1e-9);
        // The converter closes itself.
        EXPECT_FALSE(plat::Predeterminada<Form22>::existe());
    }
    // The Celsius round trip through Fahrenheit gives the same degrees.
    convertir(&Form22::Command3, QStringLiteral("75"));
    // Exact equality holds here: 75 gives 167 F, and (167 − 32)·5/9 = 135·5/9 = 75 with nothing
    // lost to rounding.
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 75.0);
    // A designer's box shows the whole number: 175 F gives 79.
    convertir(&Form22::Command1, QStringLiteral("175"));
    // 79.44 rounds to the nearest whole number, 79.
    EXPECT_EQ(std::nearbyint(shell::TemperaturaAmbiente.toDouble()), 79.0);
    // Over all the clicks above, nothing reached the script that it did not expect.
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Conversor, EnIngles) {
    plat::IdiomaIngles = true;
    convertir(&Form22::Command2, QStringLiteral("300"));
    ASSERT_EQ(guion->pedidosEntrada.size(), 1u);
    EXPECT_EQ(guion->pedidosEntrada[0], QStringLiteral("Put the Temperature in Kelvin"));
}

// Each of the three buttons is tried. A cancelled box leaves the preset 90 as it was, yet the
// converter still closes.
TEST_F(Conversor, SoloCancelarDejaLaTemperatura) {
    for (QPushButton* Form22::*boton : {&Form22::Command1, &Form22::Command2, &Form22::Command3}) {
        shell::TemperaturaAmbiente = 90;
        convertir(boton, std::nullopt);
        EXPECT_EQ(shell::TemperaturaAmbiente, QVariant(90));
        EXPECT_FALSE(plat::Predeterminada<Form22>::existe());
    }
}

// Worked values: an empty answer on Fahrenheit is (0 − 32)·5/9 = −160/9 ≈ −17.78, which the box
// shows as "-18". "212 F" reads as 212, giving 100. "37,5" stops at the comma, giving 37.
TEST_F(Conversor, RespuestaVaciaEsCeroEnLaEscalaDelBoton) {
    // An empty answer with OK is 0 on the button's scale; any other answer
    // is the number it begins with.
    struct Caso {
        QPushButton* Form22::*boton;
        const char* respuesta;
        double celsius;
        const char* caja;  // what a designer's temperature box then shows
    };
    const Caso casos[] = {
        {&Form22::Command1, "", -160.0 / 9, "-18"},
        {&Form22::Command1, "   ", -160.0 / 9, "-18"},
        {&Form22::Command1, "abc", -160.0 / 9, "-18"},
        {&Form22::Command1, "212 F", 100, "100"},
        {&Form22::Command2, "", -273, "-273"},
        {&Form22::Command2, "300K", 27, "27"},
        {&Form22::Command3, "", 0, "0"},
        {&Form22::Command3, "12abc", 12, "12"},
        {&Form22::Command3, "37,5", 37, "37"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        // Presetting 90 makes a case that wrongly leaves the old value fail, instead of matching
        // by chance.
        shell::TemperaturaAmbiente = 90;
        convertir(c.boton, QString::fromUtf8(c.respuesta));
        EXPECT_NEAR(shell::TemperaturaAmbiente.toDouble(), c.celsius, 1e-9);
        // The designer's box shows the whole number, so −17.78 becomes "-18".
        EXPECT_EQ(form2::TextoTemperaturaAmbiente(shell::TemperaturaAmbiente.toDouble()), c.caja);
        EXPECT_FALSE(plat::Predeterminada<Form22>::existe());
    }
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Conversor, LaCajaRealEstaEnSuLugarYHablaElIdiomaDelPrograma) {
    // The real input box stands where the converter asks, not centred over
    // the converter, and its buttons speak the program's language.
    struct Caso {
        bool ingles;
        const char *aceptar, *cancelar;
    };
    // Real dialogs are used here instead of the script, so the box's true placement and button
    // texts can be measured.
    plat::DialogosQt reales;
    // The expected position is taken from the screen's corner, not from the converter's own
    // position.
    const QPoint esquina = f->screen()->geometry().topLeft();
    for (const Caso& c : {Caso{false, "Aceptar", "Cancelar"}, Caso{true, "OK", "Cancel"}}) {
        SCOPED_TRACE(c.aceptar);
        plat::IdiomaIngles = c.ingles;
        const plat::Preguntando p(f);
        const auto caja = reales.cajaEntrada(QStringLiteral("Coloque la temperatura en Kelvin"),
                                             QStringLiteral("Conversion de Grados"), QStringLiteral("300"),
                                             QPoint(2400, 2100));
        caja->show();
        QApplication::processEvents();
        // The position (2400, 2100) in twips lands at (160, 140) pixels past the screen corner,
        // which is 15 twips to the pixel.
        EXPECT_EQ(caja->frameGeometry().topLeft(), esquina + QPoint(160, 140));
        EXPECT_EQ(caja->textValue(), QStringLiteral("300"));
        QStringList botones;
        // The ampersands of keyboard mnemonics are stripped so that "&Cancel" still matches
        // "Cancel".
        for (const QAbstractButton* b : caja->findChildren<QAbstractButton*>()) botones << b->text().remove(u'&');
        EXPECT_TRUE(botones.contains(QString::fromUtf8(c.aceptar))) << botones.join(u'|').toStdString();
        EXPECT_TRUE(botones.contains(QString::fromUtf8(c.cancelar))) << botones.join(u'|').toStdString();
        // The box is rejected so it closes without giving an answer before the next language is
        // tried.
        caja->reject();
    }
    // The English setting left by the last round is put back to Spanish.
    plat::IdiomaIngles = false;
    plat::IdiomaDelToolkit();
}

// Closing the window through its frame asks nothing and leaves the temperature as it was.
TEST_F(Conversor, CerrarConElMarcoDejaLaTemperatura) {
    shell::TemperaturaAmbiente = 75;
    f->close();
    EXPECT_EQ(shell::TemperaturaAmbiente, QVariant(75));
    EXPECT_FALSE(plat::Predeterminada<Form22>::existe());
    EXPECT_TRUE(guion->pedidosEntrada.empty());
}

TEST_F(Conversor, FuncionesDeConversion) {
    // Cent gives the same 27 for 300 whether it receives a number or text.
    EXPECT_DOUBLE_EQ(Form22::Cent(300), 27);
    EXPECT_DOUBLE_EQ(Form22::Cent(QStringLiteral("300")), 27);
    EXPECT_DOUBLE_EQ(Form22::Kelvin(27), 300);
    EXPECT_DOUBLE_EQ(Form22::Farengeit(100), 212);
    EXPECT_DOUBLE_EQ(Form22::Centigrade(212), 100);
    // Fahrenheit and back again returns the starting Celsius value.
    EXPECT_DOUBLE_EQ(Form22::Centigrade(Form22::Farengeit(75)), 75);
}

} // namespace
