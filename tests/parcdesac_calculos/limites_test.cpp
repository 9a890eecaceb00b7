// The boxes' limits and Esc defaults, the variant cases that choose a step's
// path, and the values that cannot be computed (zero divisors, results
// beyond what the four-decimal form can show).
#include "designers/parcdesac/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <string>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace parcdesac;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

// A value typed into a box and what the box shows after its clamp.
struct Caso {
    Caja caja;
    const char* tecleado;
    const char* queda;
};

std::string nombre(Caja c) { return "Text" + std::to_string(static_cast<int>(c)); }

} // namespace

// Values below, at and above each limit (the comparisons are strict).
TEST(Limites, ClampWhenLeaving) {
    const Caso casos[] = {
        // %dQIc 1..10, else 10.
        {Caja::Text1, "", "10"}, {Caja::Text1, "0.5", "10"}, {Caja::Text1, "1", "1"}, {Caja::Text1, "10", "10"},
        {Caja::Text1, "10.5", "10"}, {Caja::Text1, "7.5", "7.5"},
        // T 25..200, else 25.
        {Caja::Text3, "10", "25"}, {Caja::Text3, "25", "25"}, {Caja::Text3, "200", "200"}, {Caja::Text3, "220", "25"},
        // dVbe 2..3, else 2.5.
        {Caja::Text4, "1.5", "2.5"}, {Caja::Text4, "2", "2"}, {Caja::Text4, "3", "3"}, {Caja::Text4, "3.5", "2.5"},
        // RLw below 0.1: 10.
        {Caja::Text9, "0.05", "10"}, {Caja::Text9, "0.1", "0.1"}, {Caja::Text9, "4.7", "4.7"},
        // S 1..10, else 10.
        {Caja::Text10, "0", "10"}, {Caja::Text10, "1", "1"}, {Caja::Text10, "3.5", "3.5"}, {Caja::Text10, "10", "10"},
        {Caja::Text10, "12", "10"},
        // Vg below 1: 5.
        {Caja::Text11, "0.5", "5"}, {Caja::Text11, "1", "1"}, {Caja::Text11, "55", "55"},
        // fo below 1: 20.
        {Caja::Text12, "0.5", "20"}, {Caja::Text12, "1", "1"},
        // Ein below 1E-10: 0.001.
        {Caja::Text14, "0.00000000001", "0.001"}, {Caja::Text14, "0.0000000001", "1E-10"},
        // Beta below 1: 80.
        {Caja::Text2, "0.5", "80"}, {Caja::Text2, "1", "1"}, {Caja::Text2, "", "80"},
        // Vbe 0.2..0.7, else 0.6.
        {Caja::Text7, "0.15", "0.6"}, {Caja::Text7, "0.2", "0.2"}, {Caja::Text7, "0.7", "0.7"},
        {Caja::Text7, "0.75", "0.6"},
        // Rb2 below 0.001: 12.
        {Caja::Text18, "0", "12"}, {Caja::Text18, "0.001", "0.001"},
        // Rb1 below 0.1: 0.1.
        {Caja::Text19, "0.05", "0.1"}, {Caja::Text19, "0.1", "0.1"}, {Caja::Text19, "43.9635", "43.9635"},
    };
    for (const Caso& c : casos) {
        const auto limite = LimiteAlSalir(c.caja);
        ASSERT_TRUE(limite) << nombre(c.caja);
        EXPECT_EQ(s(Acotar(*limite, c.tecleado).texto), c.queda) << nombre(c.caja) << " " << c.tecleado;
    }
    // Boxes whose leave has no fixed clamp.
    for (Caja c : {Caja::Text8, Caja::Text21, Caja::Text15, Caja::Text17, Caja::Text13, Caja::Text16, Caja::Text6,
                   Caja::Text5, Caja::Text20})
        EXPECT_FALSE(LimiteAlSalir(c)) << nombre(c);
}

TEST(Limites, ClampOnEnter) {
    const Caso casos[] = {
        {Caja::Text8, "0.3", "1"}, {Caja::Text8, "0.4", "0.4"}, {Caja::Text8, "", "1"},
        {Caja::Text21, "0.5", "20"}, {Caja::Text21, "1", "1"},
        {Caja::Text13, "0.000001", "1"}, {Caja::Text13, "0.00001", "1E-05"},
        {Caja::Text16, "0", "21"}, {Caja::Text16, "0.001", "0.001"},
        {Caja::Text5, "0", "25"}, {Caja::Text5, "1", "1"},
        {Caja::Text6, "5", "100"}, {Caja::Text6, "10", "10"}, {Caja::Text6, "", "100"},
        {Caja::Text19, "0", "120"}, {Caja::Text19, "0.001", "0.001"},
    };
    for (const Caso& c : casos) {
        const auto limite = LimiteAlEnter(c.caja);
        ASSERT_TRUE(limite) << nombre(c.caja);
        EXPECT_EQ(s(Acotar(*limite, c.tecleado).texto), c.queda) << nombre(c.caja) << " " << c.tecleado;
    }
    for (Caja c : {Caja::Text1, Caja::Text15, Caja::Text17, Caja::Text14, Caja::Text9, Caja::Text18})
        EXPECT_FALSE(LimiteAlEnter(c)) << nombre(c);

    // Ic(max): 40 % of the box, strictly exceeded.
    EXPECT_FALSE(QIcSuperaLimite(30, 100));
    EXPECT_FALSE(QIcSuperaLimite(40, 100));
    EXPECT_TRUE(QIcSuperaLimite(50, 100));
}

// Esc puts these defaults; the boxes without one leave the key alone.
TEST(Limites, EscDefaults) {
    const Variante parcial;
    struct E { Caja caja; const char* texto; };
    for (const E& e : {E{Caja::Text1, "10"}, E{Caja::Text3, "70"}, E{Caja::Text4, "2.5"}, E{Caja::Text8, "1"},
                       E{Caja::Text9, "10"}, E{Caja::Text10, "10"}, E{Caja::Text11, "5"}, E{Caja::Text12, "20"},
                       E{Caja::Text13, "1"}, E{Caja::Text16, "25"}, E{Caja::Text2, "80"}, E{Caja::Text6, "100"},
                       E{Caja::Text7, "0.6"}}) {
        const auto t = ValorEsc(e.caja, parcial);
        ASSERT_TRUE(t) << nombre(e.caja);
        EXPECT_EQ(s(*t), e.texto) << nombre(e.caja);
    }
    for (Caja c : {Caja::Text21, Caja::Text15, Caja::Text17, Caja::Text14, Caja::Text5, Caja::Text18, Caja::Text19})
        EXPECT_FALSE(ValorEsc(c, parcial)) << nombre(c);

    // The supply's default follows the emitter-polarisation keys.
    Variante v;
    v.picture10 = true;
    EXPECT_EQ(s(*ValorEsc(Caja::Text16, v)), "10");
    v.picture11 = true;   // the raised key shown too: not emitter-polarised
    EXPECT_EQ(s(*ValorEsc(Caja::Text16, v)), "25");
}

// Which end of the design the Rb1 box's Enter and leave run, for every
// combination of the four bypass and polarisation keys.
TEST(Variantes, EndOfDesignCases) {
    for (int m = 0; m < 16; ++m) {
        Variante v;
        v.picture1 = m & 1;
        v.picture6 = m & 2;
        v.picture10 = m & 4;
        v.picture11 = m & 8;
        const std::string caso = "P1=" + std::to_string(v.picture1) + " P6=" + std::to_string(v.picture6) +
                                 " P10=" + std::to_string(v.picture10) + " P11=" + std::to_string(v.picture11);

        FinAlAceptar esperado = FinAlAceptar::Ninguno;
        if (!v.picture10 && !v.picture1)
            esperado = FinAlAceptar::OfrecerBootstrapping;
        else if (v.picture10 && !v.picture6 && !v.picture1)
            esperado = FinAlAceptar::PolarizadoEmisor;
        else if (!v.picture10 && v.picture1)
            esperado = FinAlAceptar::Desacoplado;
        EXPECT_EQ(CasoAlAceptarRb1(v), esperado) << caso;
        EXPECT_EQ(PistaBootstrapping(v), m == 0) << caso;
        EXPECT_EQ(v.conPresetRb1(), !v.picture1 && !v.picture10) << caso;

        const FinAlSalir salida = CasoAlSalirRb1(v);
        if (v.picture1)
            EXPECT_EQ(salida, FinAlSalir::Desacoplado) << caso;
        else if (v.picture10)
            EXPECT_EQ(salida, FinAlSalir::PolarizadoEmisor) << caso;
        else
            EXPECT_EQ(salida, FinAlSalir::Preset) << caso;
    }
}

TEST(Variantes, NamedConditions) {
    Variante v;
    EXPECT_TRUE(v.parcialmenteDesacoplado());
    EXPECT_FALSE(v.desacoplado());
    EXPECT_FALSE(v.polarizadoEmisor());
    EXPECT_FALSE(v.globosOcultos());

    v.picture6 = true;   // the bypass offer: no longer partially bypassed, not bypassed
    EXPECT_FALSE(v.parcialmenteDesacoplado());
    EXPECT_FALSE(v.desacoplado());

    v = {};
    v.picture1 = true;
    EXPECT_TRUE(v.desacoplado());
    EXPECT_FALSE(v.conPresetRb1());

    v = {};
    v.picture10 = true;
    EXPECT_TRUE(v.polarizadoEmisor());
    v.picture11 = true;
    EXPECT_FALSE(v.polarizadoEmisor());

    // The Res step reads the negative-supply box, not the keys.
    v = {};
    v.text21 = true;
    EXPECT_TRUE(v.resistorEmisorTotal());
    EXPECT_FALSE(v.polarizadoEmisor());

    v = {};
    v.picture2 = true;
    EXPECT_TRUE(v.bootstrappingOfrecido());
    EXPECT_TRUE(v.globosOcultos());
    v = {};
    v.picture7 = true;
    EXPECT_TRUE(v.bootstrappingElegido());
    EXPECT_FALSE(v.bootstrappingOfrecido());
    EXPECT_TRUE(v.globosOcultos());

    // form2's view of the same keys drives the gain step's choice of Rlac.
    v = {};
    v.picture1 = true;
    v.picture10 = true;
    const form2::Variante f = v.comoForm2();
    EXPECT_TRUE(f.picture1 && f.picture10 && !f.picture6 && !f.picture11);
    EXPECT_TRUE(f.gananciaContraRe());
}

// The working temperature as the temperature box shows it: nearest whole
// number, ties to even, without a 16-bit limit.
TEST(Limites, WorkingTemperature) {
    struct T { double grados; const char* texto; };
    for (const T& t : {T{75, "75"}, T{70.5, "70"}, T{71.5, "72"}, T{-17.5, "-18"}, T{1e6, "1000000"},
                       T{40000, "40000"}})
        EXPECT_EQ(s(TextoTemperaturaAmbiente(t.grados)), t.texto) << t.grados;
}

// A QIc box left empty or at 0 takes the Enter rule's 1 mA before anything
// is computed.
TEST(Divisores, QuiescentCurrentZeroBecomesOne) {
    for (const char* t : {"", "0", "-2", "abc"}) {
        const auto r = SalirText8(t, 75, 2.5, 10);
        ASSERT_TRUE(r) << t;
        EXPECT_EQ(s(r->text8), "1") << t;
        EXPECT_EQ(s(r->text15), "137.5") << t;
        EXPECT_EQ(s(r->statu17), " R'e =25     ohms") << t;
    }
    // A non-zero value is left as typed.
    EXPECT_EQ(s(SalirText8("0.3", 75, 2.5, 10)->text8), "0.3");
}

// Every divisor the steps leave open gives no value (the window shows its
// message) instead of "inf" or "nan".
TEST(Divisores, ZeroDivisorsGiveNoValue) {
    EXPECT_FALSE(TensionEstabilidad(75, 2.5, 0));
    EXPECT_FALSE(EnterText8("1", 75, 2.5, 0));
    EXPECT_FALSE(EscText8(75, 2.5, 0));
    EXPECT_FALSE(SalirText8("1", 75, 2.5, 0));
    EXPECT_FALSE(ResistenciaTotal(1.375, 0));
    EXPECT_FALSE(ResistenciaJuntura(0));
    EXPECT_FALSE(ResMinima(0));
    EXPECT_FALSE(EnterText15("100", 0, 1.375));
    EXPECT_FALSE(EnterText15Emisor(0, 20));
    EXPECT_FALSE(ResBajoCriterio(100, 0));
    EXPECT_FALSE(SalirText11("5", Variante{.picture1 = true}.comoForm2(), 0, 250, 0, 8));
    EXPECT_FALSE(FocoText12(1.5, 8, 0));       // Res 0
    EXPECT_FALSE(FocoText12(0, 0, 250));       // RL + RLw = 0
    EXPECT_FALSE(SalirText12("20", 1.375, 0, 250));
    EXPECT_FALSE(CapacitorDesacople(0, 20));
    EXPECT_FALSE(FocoText16(75, 2.5, 0, 1.5, 3));
    EXPECT_FALSE(EnterText16("10", 75, 2.5, 0, 1, 1.5, 25));
    EXPECT_FALSE(SalirText16(75, 2.5, 10, 0, 10));

    DatosDivisor d{12, 75, 2.5, 10, 1, 80, 250, 10, 1.5, 0.6, 20, 10};
    ASSERT_TRUE(SalirText18(d));
    for (auto cambio : {+[](DatosDivisor& x) { x.qic = 0; }, +[](DatosDivisor& x) { x.porcientoQIc = 0; },
                        +[](DatosDivisor& x) { x.fo = 0; }, +[](DatosDivisor& x) { x.rlwK = 0; },
                        +[](DatosDivisor& x) { x.t = 20; x.vbe = 0; },   // ERes + Vbe = 0
                        +[](DatosDivisor& x) { x.beta = 0; },           // Zin = 0
                        +[](DatosDivisor& x) { x.res = 0; }}) {
        DatosDivisor x = d;
        cambio(x);
        EXPECT_FALSE(SalirText18(x));
    }

    EXPECT_FALSE(FocoText19(12, 75, 2.5, 10, 0));
    EXPECT_FALSE(FocoText19(12, 20, 2.5, 10, 1));   // ERes 0: no whole resistor
    EXPECT_FALSE(CapacitorEmisor(0, 20));
    EXPECT_FALSE(CapacitorEmisor(1, 0));
    EXPECT_FALSE(FinPolarizadoEmisor(1, 0, 80, 12, 10));
    EXPECT_FALSE(FinPolarizadoEmisor(1, 20, 80, 12, 0));
    EXPECT_FALSE(FinPolarizadoEmisor(0, 20, 80, 12, 10));

    DatosPreset p{43.9635, 10, 12, 75, 2.5, 10, 1, 1.5, 0.6, 80};
    ASSERT_TRUE(CorrienteConPreset(p));
    DatosPreset sinRb2 = p;
    sinRb2.rb2 = 0;
    EXPECT_FALSE(CorrienteConPreset(sinRb2));
    DatosPreset sinRb1 = p;
    sinRb1.rb1 = 0;
    EXPECT_FALSE(CorrienteConPreset(sinRb1));
}

// Values beyond what the four-decimal form can show give no caption.
TEST(Divisores, BeyondTheFourDecimalForm) {
    EXPECT_FALSE(FocoText12(1.5, 8, 1e-15));         // gain 1.26e15
    EXPECT_TRUE(FocoText12(1.5, 8, 1e-9));
    EXPECT_FALSE(EnterText8("1", 1e15, 2.5, 1));      // the whole resistor 2.5e17 ohms
    EXPECT_TRUE(EnterText8("1", 1e9, 2.5, 1));
    EXPECT_FALSE(EnterText16("1E+300", 75, 2.5, 10, 1, 1.5, 25));
    DatosPreset p{0.1, 1e20, 12, 75, 2.5, 10, 1, 1.5, 0.6, 80};
    EXPECT_FALSE(CorrienteConPreset(p));
}

// The frequency box's leave with an Rbp of 0 (Res equal to the whole
// emitter resistor) leaves sta1 as it is; a negative Rbp shows negative
// microfarads.
TEST(Divisores, BypassCapacitorEdges) {
    auto r = SalirText12("20", 1.375, 1, 1375);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rbp, 0);
    EXPECT_FALSE(r->sta1);
    EXPECT_EQ(s(r->text12), "20");
    EXPECT_EQ(r->qic, 1);

    r = SalirText12("20", 1.375, 1, 2000);   // Rbp -625 ohms
    ASSERT_TRUE(r && r->sta1);
    EXPECT_EQ(s(*r->sta1), "-127\nmicroF");
}

} // namespace limites_test
