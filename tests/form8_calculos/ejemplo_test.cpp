// The simple voltage-feedback stage designed step by step with the default
// data (fo 20, Vbe 0.6, QIc 1, RLw 4, Eopp 2.5, Vg 100, Beta 100), with every
// number the steps show, in the forms the window shows them.
#include "designers/form8/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <string>

using namespace form8;

namespace {

std::string s(const QString& t) { return t.toStdString(); }
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }
double val(const char* t) { return plat::Val(QString::fromUtf8(t)); }

// The chain up to the Beta box, with the boxes at their start texts.
Valores hastaBeta() {
    Valores v;
    salirQIc(v, val("1"), val("100"));
    salirRLw(v, val("4"));
    salirEopp(v, val("2.5"));
    salirVg(v, val("100"));
    entrarEin(v, val("100"), val("2.5"));
    salirS(v, val("s/uso"));
    return v;
}

// Entering the Beta box with the boxes at QIc 1, Vg 100, RLw 4, Eopp 2.5.
Valores trasBeta() {
    Valores v = hastaBeta();
    EXPECT_EQ(entrarBeta(v, 1, 100, 4, 2.5).salida, Salida::Ok);
    return v;
}

// "Cambiar" and a supply of 12: RL 10.35 and the calculated Rb1 of 105 kohm.
Valores trasFuente12() {
    Valores v = trasBeta();
    EXPECT_TRUE(salirFuente(v, 12, 4, 100, 0.6).calculo.has_value());
    return v;
}

// Then the preset of 100 kohm accepted.
Valores trasPreset() {
    Valores v = trasFuente12();
    EXPECT_EQ(salirPreset(v, 100, val("10.35"), 4, 20).salida, Salida::Ok);
    return v;
}

} // namespace

// The transistor boxes on leaving: fo, Ic max, Vbe, Beta, with their texts.
TEST(Ejemplo, TransistorBoxesOnLeaving) {
    struct Caso {
        Caja caja;
        const char* texto;
        double valor;
        const char* escrito;  // nullptr: the box keeps its text
    };
    const Caso casos[] = {
        {Caja::Text12, "20", 20, nullptr},   {Caja::Text12, "0", 20, "20"},
        {Caja::Text6, ".", 100, "100"},      {Caja::Text6, "100", 100, nullptr},
        {Caja::Text7, "0.7", 0.6, "0.6"},    {Caja::Text7, "0.1", 0.2, "0.2"},
        {Caja::Text7, ".45", 0.45, "0.45"},  {Caja::Text7, ".6", 0.6, "0.6"},
        {Caja::Text2, "0", 100, "100"},      {Caja::Text2, "480", 480, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const Recorte r = recortar(c.caja, val(c.texto));
        EXPECT_DOUBLE_EQ(r.valor, c.valor);
        ASSERT_EQ(r.texto.has_value(), c.escrito != nullptr);
        if (c.escrito) {
            EXPECT_EQ(s(*r.texto), c.escrito);
        }
    }
}

// QIc, RLw, Eopp, Vg and S: clamped, always rewritten, stored.
TEST(Ejemplo, CircuitBoxesOnLeaving) {
    Valores v;
    struct Caso {
        const char* texto;
        double icMax;
        const char* escrito;
        bool aviso;
    };
    for (const Caso& c : {Caso{"0", 100, "0.01", false}, Caso{"45", 100, "45", true}, Caso{"40", 100, "40", false},
                          Caso{"1", 100, "1", false}}) {
        SCOPED_TRACE(c.texto);
        const SalidaQIc r = salirQIc(v, val(c.texto), c.icMax);
        EXPECT_EQ(s(*r.recorte.texto), c.escrito);
        EXPECT_EQ(r.aviso, c.aviso);
        EXPECT_EQ(v.QIc, val(c.escrito));
    }

    Recorte r = salirRLw(v, val("4"));
    EXPECT_EQ(s(*r.texto), "4");
    EXPECT_EQ(s(textoRLw(v.RLw)), "RLw = 4 K");
    r = salirRLw(v, val("0.01"));
    EXPECT_EQ(s(*r.texto), "0.05");
    EXPECT_EQ(s(textoRLw(val("0.05"))), "RLw = 0.05 K");
    EXPECT_EQ(v.RLw, 0.05);

    EXPECT_EQ(s(*salirEopp(v, val("0")).texto), "0.001");
    EXPECT_EQ(v.Eopp, 0.001);
    EXPECT_EQ(s(*salirVg(v, val("0.5")).texto), "1");
    EXPECT_EQ(v.Vg, 1);

    for (auto [texto, escrito] : {std::pair{"s/uso", "1"}, {"250", "1"}, {"200", "200"}, {"0.5", "1"}, {"10", "10"}}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(s(*salirS(v, val(texto)).texto), escrito);
        EXPECT_EQ(v.S, val(escrito));
    }
}

// Enter in the Ec max box: never a warning on the first pass; after Eopp 50,
// Ec max 20 warns; "0" becomes "30" and still warns; a second Enter passes
// once 0.66 x Eopp is at most 30.
TEST(Ejemplo, EcMaxCheck) {
    Valores v;
    EcMax r = comprobarEcMax(v, 20);
    EXPECT_FALSE(r.aviso);
    EXPECT_FALSE(r.treinta);
    EXPECT_EQ(v.Eq, 0);

    salirEopp(v, 50);
    r = comprobarEcMax(v, 20);
    EXPECT_TRUE(r.aviso);
    EXPECT_DOUBLE_EQ(v.Eq, 33);

    r = comprobarEcMax(v, val("0"));
    EXPECT_TRUE(r.treinta);
    EXPECT_TRUE(r.aviso);
    EXPECT_TRUE(comprobarEcMax(v, val("30")).aviso);  // 33 > 30

    salirEopp(v, 45);
    r = comprobarEcMax(v, val("30"));
    EXPECT_FALSE(r.aviso);
    EXPECT_FALSE(r.treinta);
    salirEopp(v, 50);
    EXPECT_FALSE(comprobarEcMax(v, 33).aviso);  // 0.66 x 50 is 33, not above it
}

// Ein from Eopp and back: 0.0088 shown, 2.4816 on leaving; 0 gives the
// unrounded 0.0088375 and 2.4922.
TEST(Ejemplo, InputSignal) {
    Valores v;
    auto ein = entrarEin(v, val("100"), val("2.5"));
    ASSERT_TRUE(ein);
    EXPECT_EQ(cuatro(*ein), "0.0088");
    EXPECT_EQ(v.Vg, 100);
    EXPECT_EQ(v.Eopp, 2.5);

    auto r = salirEin(v, val("0.0088"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->textoEin);
    EXPECT_EQ(s(r->textoEopp), "2.4816");
    EXPECT_EQ(v.Eopp, 2.5);  // the working Eopp stays

    r = salirEin(v, val("0"));
    ASSERT_TRUE(r);
    EXPECT_EQ(s(*r->textoEin), "0.0088375");
    EXPECT_EQ(s(r->textoEopp), "2.4922");

    // The start text ".00883" is above 0.00001: it is kept and gives Eopp.
    r = salirEin(v, val(".00883"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->textoEin);
    EXPECT_EQ(s(r->textoEopp), "2.4901");
}

// Entering the Beta box: the load line and the supply.
TEST(Ejemplo, LoadLineOnBeta) {
    Valores v = hastaBeta();
    const LineaCarga r = entrarBeta(v, 1, 100, 4, 2.5);
    EXPECT_EQ(r.salida, Salida::Ok);
    EXPECT_EQ(s(textoRe(r.re)), "r'e = 25 Ohms");
    EXPECT_EQ(s(textoRlacBeta(r.Rlac)), " (Rlac)=           2500  ohms");
    EXPECT_EQ(s(textoRlacBeta(r.Rlac)).substr(8, 12), std::string(11, ' ') + "2");
    EXPECT_TRUE(r.rlCalculado);
    EXPECT_EQ(cuatro(r.RL), "6.6667");
    EXPECT_EQ(s(textoErl(r.ERl)), "ERl = 6.6667 Volts");
    EXPECT_EQ(s(textoEqBeta(r.Eq)), "Eq =1.65 Volt");
    EXPECT_EQ(cuatro(r.Es), "8.3167");
    EXPECT_EQ(v.QIc, 1);
    EXPECT_EQ(v.re, 25);
    EXPECT_DOUBLE_EQ(v.Eq, 1.65);
    EXPECT_DOUBLE_EQ(v.ERl, 20.0 / 3);
    EXPECT_EQ(v.Eopp, 2.5);

    // Eopp 1: 0.66 is below 1 V, so 1 V is added.
    Valores w = hastaBeta();
    EXPECT_EQ(cuatro(entrarBeta(w, 1, 100, 4, 1).Eq), "1.66");

    // Vg 10: Rlac 250, RL 0.2667, ERl below half of Eopp: the message, no Eq.
    Valores x = hastaBeta();
    const double eqAntes = x.Eq;
    const LineaCarga b = entrarBeta(x, 1, 10, 4, 2.5);
    EXPECT_EQ(b.salida, Salida::ErlBaja);
    EXPECT_EQ(cuatro(b.Rlac), "250");
    EXPECT_EQ(cuatro(b.RL), "0.2667");
    EXPECT_EQ(cuatro(b.ERl), "0.2667");
    EXPECT_EQ(x.Eq, eqAntes);

    // Walking the chain with Enter, leaving the Ein box rewrote the Eopp box
    // as 2.4816, and that is what the Beta box reads.
    Valores y = hastaBeta();
    const LineaCarga c = entrarBeta(y, 1, 100, 4, val("2.4816"));
    EXPECT_EQ(cuatro(c.Eq), "1.6379");
    EXPECT_EQ(cuatro(c.Es), "8.3045");
}

// Leaving the RL box against RLmin 6.6667 (+-20 %).
TEST(Ejemplo, RLBand) {
    struct Caso {
        double rl;
        Salida salida;
    };
    for (const Caso& c : {Caso{6.8, Salida::Ok}, Caso{8, Salida::Ok}, Caso{6.6667, Salida::Ok},
                          Caso{8.2, Salida::FueraDeBanda}, Caso{5.2, Salida::FueraDeBanda},
                          Caso{5.3333, Salida::FueraDeBanda}, Caso{5.3334, Salida::Ok}}) {
        SCOPED_TRACE(c.rl);
        Valores v = trasBeta();
        EXPECT_EQ(salirRL(v, c.rl, 1, 100, 4), c.salida);
        EXPECT_EQ(v.re, 25);
    }
}

// "Continuar" after RL 6.8 with the supply box at 8.3167.
TEST(Ejemplo, ContinueKeepsTheSupply) {
    Valores v = trasBeta();
    auto c = continuar(v, 1, val("8.3167"), val("6.8"), 100, val("0.6"));
    ASSERT_TRUE(c);
    EXPECT_EQ(s(textoErlContinuar(c->ERl)), "6.8 Volt");
    EXPECT_EQ(s(textoEqContinuar(c->Eq)), "Eq= 1.5167 volt");
    EXPECT_EQ(cuatro(c->Rb1 / 1000), "91.67");
    EXPECT_EQ(v.Rb1, c->Rb1);
    EXPECT_EQ(v.Beta, 100);
    EXPECT_DOUBLE_EQ(v.Eq, 8.3167 - 6.8);
}

// "Cambiar": the supply rises, Eq stays, RL follows.
TEST(Ejemplo, ChangeTheSupply) {
    Valores v = trasBeta();
    SalidaFuente f = salirFuente(v, 12, 4, 100, 0.6);
    EXPECT_FALSE(f.bajo);
    ASSERT_TRUE(f.calculo);
    EXPECT_EQ(cuatro(f.calculo->RL), "10.35");
    EXPECT_EQ(s(textoErl(f.calculo->ERl)), "ERl = 10.35 Volts");
    EXPECT_EQ(s(textoRlacOhms(f.calculo->Rlac)), "Rlac= 2885 ohms");
    EXPECT_EQ(cuatro(f.calculo->Rb1 / 1000), "105");
    EXPECT_DOUBLE_EQ(v.Eq, 1.65);
    EXPECT_DOUBLE_EQ(v.ERl, 10.35);

    // 6 is below 8.3167: the hint, the box rewritten, and the step goes on.
    Valores w = trasBeta();
    f = salirFuente(w, val("6"), 4, 100, 0.6);
    EXPECT_TRUE(f.bajo);
    EXPECT_EQ(s(f.textoEs), "6");
    ASSERT_TRUE(f.calculo);
    EXPECT_EQ(cuatro(f.calculo->ERl), "4.35");
    EXPECT_EQ(cuatro(f.calculo->RL), "4.35");
}

// The preset against the calculated 105 kohm, and the results of 100.
TEST(Ejemplo, PresetCouplingAndStability) {
    for (auto [preset, salida] : {std::pair{90.0, Salida::Ok}, {120.0, Salida::Ok}, {80.0, Salida::FueraDeBanda},
                                  {130.0, Salida::FueraDeBanda}}) {
        SCOPED_TRACE(preset);
        Valores v = trasFuente12();
        const Valores antes = v;
        EXPECT_EQ(salirPreset(v, preset, val("10.35"), 4, 20).salida, salida);
        if (salida != Salida::Ok) {
            EXPECT_EQ(v, antes);
        }
    }

    Valores v = trasFuente12();
    const Preset p = salirPreset(v, 100, val("10.35"), val("4"), val("20"));
    ASSERT_EQ(p.salida, Salida::Ok);
    EXPECT_EQ(s(textoRlacOhms(p.Rlac)), "Rlac= 2885 ohms");
    EXPECT_EQ(cuatro(p.Vg), "115.4007");
    EXPECT_EQ(entero(p.Vg), "115");
    EXPECT_EQ(s(textoZinEntero(p.Zin)), "Zin= 667 ohms");
    EXPECT_EQ(s(textoCin(p.Cin)), "Cin= 119.3515 mF");
    EXPECT_EQ(s(textoCco(p.Cco)), "Cco= 19.9045 mF");
    EXPECT_EQ(p.S, 9);
    EXPECT_EQ(v.Vg, p.Vg);
    EXPECT_EQ(v.fo, 20);
    EXPECT_EQ(v.Zin, p.Zin);
    EXPECT_EQ(v.S, 9);
}

// Entering the Rg box and Enter: S shown, sheets A and B, Rg 0.
TEST(Ejemplo, GeneratorAndAnalysisSheet) {
    Valores v = trasPreset();
    const EntradaRg e = entrarRg(v, 100, val("10.35"));
    EXPECT_EQ(s(e.textoS), "9");
    EXPECT_TRUE(e.sCalculado);
    EXPECT_FALSE(e.aviso);

    Analisis a = analizar(v, val("0.5"));
    ASSERT_EQ(a.salida, Salida::Ok);
    EXPECT_TRUE(a.hojaA);
    EXPECT_EQ(s(a.textoRg), "0.5");
    EXPECT_EQ(entero(a.Po * kMicro), "195");

    a = analizar(v, 1);
    ASSERT_EQ(a.salida, Salida::Ok);
    EXPECT_FALSE(a.hojaA);
    EXPECT_EQ(cuatro(a.Po * kMicro), "195.2535");
    EXPECT_EQ(cuatro(a.Pg * kFactorPgPin), "0.0781");
    EXPECT_EQ(cuatro(a.Pin * kFactorPgPin), "0.1171");

    a = analizar(v, val("0"));
    EXPECT_EQ(a.Rg, 0.001);
    EXPECT_EQ(s(a.textoRg), "0.001");
    EXPECT_TRUE(a.hojaA);
}

// A supply of 3 with Eq 1.65 leaves ERl 1.35 below Eq: the Rg box warns.
TEST(Ejemplo, SupplyTooLowForStability) {
    Valores v = trasBeta();
    const SalidaFuente f = salirFuente(v, 3, 4, 100, 0.6);
    EXPECT_TRUE(f.bajo);
    ASSERT_TRUE(f.calculo);
    EXPECT_EQ(cuatro(f.calculo->ERl), "1.35");
    EXPECT_TRUE(entrarRg(v, 100, val("1.35")).aviso);
}

// The capacitor icons after the preset step: simple and decoupled.
TEST(Ejemplo, InputNetworkVariants) {
    Valores v = trasPreset();
    Variante d = variante(v, true, 20);
    ASSERT_TRUE(d.Zin && d.Cin && d.Cco && d.Cdp);
    EXPECT_EQ(s(textoZinEntero(*d.Zin)), "Zin= 2386 ohms");
    EXPECT_EQ(s(textoCin(*d.Cin)), "Cin= 33.3637 mF");
    EXPECT_EQ(s(textoCco(*d.Cco)), "Cco= 19.9045 mF");
    EXPECT_EQ(s(textoCdp(*d.Cdp)), "1.5165 mF");
    EXPECT_LE(*d.Zin, v.Rb1 / 2);
    EXPECT_LE(*d.Zin, v.Beta * v.re);
    EXPECT_EQ(v.Zin, *d.Zin);

    // Back to the simple variant: exactly what the preset step showed.
    Variante p = variante(v, false, 20);
    ASSERT_TRUE(p.Zin && p.Cin && p.Cco);
    EXPECT_FALSE(p.Cdp);
    EXPECT_EQ(s(textoZinEntero(*p.Zin)), "Zin= 667 ohms");
    EXPECT_EQ(s(textoCin(*p.Cin)), "Cin= 119.3515 mF");
    EXPECT_EQ(*p.Cco, *d.Cco);
}
