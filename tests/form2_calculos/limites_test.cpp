// The limits of every design box: below, at and above each limit, and empty.
#include "designers/form2/calculos.h"

#include <gtest/gtest.h>

using namespace form2;

namespace {

struct Caso {
    Caja caja;
    bool alSalir;       // the leave clamp (else the Enter clamp)
    const char* texto;
    const char* esperado;
};

const char* nombre(Caja c) {
    static const char* nombres[] = {"", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                    "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14",
                                    "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21"};
    return nombres[static_cast<int>(c)];
}

} // namespace

TEST(LimitesCajas, EveryBoxBelowAtAndAboveItsLimits) {
    const Caso casos[] = {
        // Text1: 1 to 10, else 10.
        {Caja::Text1, true, "0.5", "10"}, {Caja::Text1, true, "1", "1"}, {Caja::Text1, true, "3", "3"},
        {Caja::Text1, true, "10", "10"}, {Caja::Text1, true, "10.5", "10"}, {Caja::Text1, true, "", "10"},
        // Text3: 25 to 200, else 25.
        {Caja::Text3, true, "20", "25"}, {Caja::Text3, true, "25", "25"}, {Caja::Text3, true, "150", "150"},
        {Caja::Text3, true, "200", "200"}, {Caja::Text3, true, "201", "25"}, {Caja::Text3, true, "", "25"},
        // Text4: 2 to 3, else 2.5.
        {Caja::Text4, true, "1.9", "2.5"}, {Caja::Text4, true, "2", "2"}, {Caja::Text4, true, "3", "3"},
        {Caja::Text4, true, "3.1", "2.5"}, {Caja::Text4, true, "", "2.5"},
        // Text8 on Enter: below 0.4 gives 1.
        {Caja::Text8, false, "0.3", "1"}, {Caja::Text8, false, "0.4", "0.4"}, {Caja::Text8, false, "", "1"},
        {Caja::Text8, false, "250", "250"},
        // Text21 on Enter: below 1 gives 20; the design-time text reads as 0.
        {Caja::Text21, false, "0.5", "20"}, {Caja::Text21, false, "1", "1"},
        {Caja::Text21, false, "  - Es = 20 V", "20"}, {Caja::Text21, false, "", "20"},
        // Text15 on Enter: floor 0.01; on leaving: below 1E-08 gives 1.
        {Caja::Text15, false, "0.005", "0.01"}, {Caja::Text15, false, "0.01", "0.01"},
        {Caja::Text15, false, "", "0.01"}, {Caja::Text15, false, "1000", "1000"},
        {Caja::Text15, true, "0.000000009", "1"}, {Caja::Text15, true, "0.00000001", "1E-08"},
        {Caja::Text15, true, "", "1"}, {Caja::Text15, true, "470", "470"},
        // Text9: below 0.1 gives 10.
        {Caja::Text9, true, "0.05", "10"}, {Caja::Text9, true, "0.1", "0.1"}, {Caja::Text9, true, "2.2", "2.2"},
        {Caja::Text9, true, "", "10"},
        // Text10: 1 to 20, else 10.
        {Caja::Text10, true, "0.9", "10"}, {Caja::Text10, true, "1", "1"}, {Caja::Text10, true, "20", "20"},
        {Caja::Text10, true, "20.5", "10"},
        // Text11: below 1 gives 5, no upper limit.
        {Caja::Text11, true, "0.5", "5"}, {Caja::Text11, true, "1", "1"}, {Caja::Text11, true, "5000", "5000"},
        // Text12: below 1 gives 20.
        {Caja::Text12, true, "0.5", "20"}, {Caja::Text12, true, "1", "1"}, {Caja::Text12, true, "100000", "100000"},
        // Text13 on Enter: below 1E-05 gives 1.
        {Caja::Text13, false, "0.000001", "1"}, {Caja::Text13, false, "0.00001", "1E-05"},
        {Caja::Text13, false, "", "1"},
        // Text14 on leaving: below 1E-10 gives 0.001.
        {Caja::Text14, true, "0.00000000001", "0.001"}, {Caja::Text14, true, "1E-10", "1E-10"},
        {Caja::Text14, true, "0.35", "0.35"},
        // Text16 on Enter (base-polarised): below 0.001 gives 21.
        {Caja::Text16, false, "0", "21"}, {Caja::Text16, false, "0.001", "0.001"}, {Caja::Text16, false, "", "21"},
        // Text17 on leaving: below 0.1 gives 0.1.
        {Caja::Text17, true, "0", "0.1"}, {Caja::Text17, true, "0.1", "0.1"}, {Caja::Text17, true, "", "0.1"},
        {Caja::Text17, true, "4.7", "4.7"},
        // Text2 on leaving: below 0.001 gives 80.
        {Caja::Text2, true, "0", "80"}, {Caja::Text2, true, "", "80"}, {Caja::Text2, true, "0.001", "0.001"},
        // Text5 on Enter: below 1 gives 25.
        {Caja::Text5, false, "0.5", "25"}, {Caja::Text5, false, "1", "1"}, {Caja::Text5, false, "", "25"},
        // Text6 on Enter: below 10 gives 100.
        {Caja::Text6, false, "9", "100"}, {Caja::Text6, false, "10", "10"}, {Caja::Text6, false, "", "100"},
        // Text7 on leaving: 0.2 to 0.7, else 0.6.
        {Caja::Text7, true, "0.19", "0.6"}, {Caja::Text7, true, "0.2", "0.2"}, {Caja::Text7, true, "0.7", "0.7"},
        {Caja::Text7, true, "0.71", "0.6"}, {Caja::Text7, true, "", "0.6"},
        // Text18 on leaving: below 0.001 gives 12.
        {Caja::Text18, true, "0", "12"}, {Caja::Text18, true, "", "12"}, {Caja::Text18, true, "0.001", "0.001"},
        // Text19, Enter and leaving: below 0.001 gives 120.
        {Caja::Text19, true, "", "120"}, {Caja::Text19, false, "0.0009", "120"}, {Caja::Text19, false, "60", "60"},
        // Odd texts read as their leading number.
        {Caja::Text1, true, "1.2.3", "1.2"}, {Caja::Text1, true, ".", "10"},
    };
    for (const Caso& c : casos) {
        const auto limite = c.alSalir ? LimiteAlSalir(c.caja) : LimiteAlEnter(c.caja);
        ASSERT_TRUE(limite.has_value()) << nombre(c.caja);
        EXPECT_EQ(Acotar(*limite, QString::fromUtf8(c.texto)).texto.toStdString(), c.esperado)
            << nombre(c.caja) << (c.alSalir ? " leave " : " Enter ") << '"' << c.texto << '"';
    }
}

TEST(LimitesCajas, BoxesWithoutAFixedClamp) {
    // Text13 only tests for emptiness on leaving; Text16 and Text8 have no leave clamp.
    for (Caja c : {Caja::Text13, Caja::Text16, Caja::Text8, Caja::Text21, Caja::Text5, Caja::Text6})
        EXPECT_FALSE(LimiteAlSalir(c).has_value()) << nombre(c);
    // Text17 and Text14 compute their Enter replacement; the others clamp on leaving only.
    for (Caja c : {Caja::Text17, Caja::Text14, Caja::Text1, Caja::Text9, Caja::Text18})
        EXPECT_FALSE(LimiteAlEnter(c).has_value()) << nombre(c);
}

TEST(LimitesCajas, EscDefaults) {
    struct E { Caja caja; const char* valor; };
    const E conEsc[] = {{Caja::Text1, "10"}, {Caja::Text3, "70"},  {Caja::Text4, "2.5"},  {Caja::Text8, "1"},
                        {Caja::Text9, "10"}, {Caja::Text10, "10"}, {Caja::Text11, "5"},   {Caja::Text12, "20"},
                        {Caja::Text13, "1"}, {Caja::Text16, "25"}, {Caja::Text2, "80"},   {Caja::Text6, "100"},
                        {Caja::Text7, "0.6"}};
    for (const E& e : conEsc) EXPECT_EQ(ValorEsc(e.caja).value_or("-").toStdString(), e.valor) << nombre(e.caja);
    EXPECT_EQ(ValorEsc(Caja::Text16, true).value_or("-"), "10");
    for (Caja c : {Caja::Text5, Caja::Text14, Caja::Text15, Caja::Text17, Caja::Text18, Caja::Text19, Caja::Text21})
        EXPECT_FALSE(ValorEsc(c).has_value()) << nombre(c);
}

TEST(LimitesCajas, TemperatureFromTheConverterTiesToEven) {
    EXPECT_EQ(TextoTemperaturaAmbiente(86.4), "86");
    EXPECT_EQ(TextoTemperaturaAmbiente(86.5), "86");
    EXPECT_EQ(TextoTemperaturaAmbiente(87.5), "88");
    EXPECT_EQ(TextoTemperaturaAmbiente(75), "75");
}

TEST(LimitesCajas, NegativeSupplyNeverBelowERes) {
    EXPECT_EQ(SalirText21("1", 1.375), "1.375");
    EXPECT_EQ(SalirText21("12", 1.375), "12");
    EXPECT_EQ(SalirText21("1.375", 1.375), "1.375");
}
