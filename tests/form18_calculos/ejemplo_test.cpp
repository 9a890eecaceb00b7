// The worked design of the stabilised voltage-feedback stage from the
// window's opening values (Fo 20, Ec max 20, Ic max 100, Vbe .6, QIc 1,
// RLw 4, Eopp 2.5, Vg 100, S 16.6, Beta 100), step by step through the
// formulas, with every number the student sees. Box texts go back through
// plat::Val, as the window reads them.
#include "designers/form18/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using namespace form18;

namespace {

std::string s(const QString& t) { return t.toStdString(); }
std::string c4(double v) { return s(plat::Cuatro(v)); }
double val(const QString& t) { return plat::Val(t); }

// The boxes' texts of a design walked up to the Beta box.
struct Diseno {
    Valores v;
    QString eopp = "2.5", ein = ".00883", rl, es = "       Es";

    // Steps 1 to 11 with the opening values.
    void hastaBeta() {
        EXPECT_FALSE(recortar(Caja::Text12, 20).texto);
        const EcMax ec = comprobarEcMax(v, 20);
        EXPECT_FALSE(ec.treinta);
        EXPECT_FALSE(ec.aviso);  // Eopp is still 0 on the first pass
        EXPECT_FALSE(recortar(Caja::Text6, 100).texto);
        EXPECT_EQ(s(*recortar(Caja::Text7, val(".6")).texto), "0.6");
        const SalidaQIc q = salirQIc(v, 1, 100);
        EXPECT_EQ(s(*q.recorte.texto), "1");
        EXPECT_FALSE(q.aviso);
        EXPECT_EQ(s(textoRLw(4)), "RLw = \n4 K");
        EXPECT_EQ(s(*salirRLw(v, 4).texto), "4");
        EXPECT_EQ(s(*salirEopp(v, val(eopp)).texto), "2.5");
        EXPECT_EQ(s(*salirVg(v, 100).texto), "100");
        ein = *entrarEin(v, 100, val(eopp));
        EXPECT_EQ(s(ein), "0.0088");
        EXPECT_FALSE(salirEin(v, val(ein))->recalculado);  // Enter on the proposal changes nothing
        EXPECT_EQ(s(*salirS(v, 16.6).texto), "16.6");

        const LineaCarga lc = entrarBeta(v, 1, 100, 4, val(eopp));
        ASSERT_EQ(lc.salida, Salida::Ok);
        EXPECT_EQ(s(textoRe(*lc.re)), "r'e = 25 Ohms");
        EXPECT_EQ(s(textoRlacLinea(*lc.Rlac)), " (Rlac)=           2500  ohm");
        rl = plat::Texto(*lc.RL);
        EXPECT_EQ(s(rl), "6.66666666666667");
        EXPECT_EQ(s(textoErlLinea(*lc.ERl)), "ERl = 6.66666666666667 Volt");
        EXPECT_EQ(s(textoEqLinea(lc.Eq)), "Eq =1.65 Volts");
        es = plat::Cuatro(lc.Es);
        EXPECT_EQ(s(es), "8.3167");
        EXPECT_FALSE(recortar(Caja::Text2, 100).texto);
    }
};

} // namespace

TEST(EjemploForm18, TransistorDataAndLoadLine) {
    Diseno d;
    d.hastaBeta();
    EXPECT_EQ(d.v.QIc, 1);
    EXPECT_EQ(d.v.RLw, 4);
    EXPECT_EQ(d.v.Vg, 100);
    EXPECT_EQ(c4(d.v.Ein), "0.0088");
    EXPECT_EQ(d.v.Ein, *einDeEopp(2.5, 100));
    EXPECT_EQ(d.v.re, 25);
    EXPECT_EQ(d.v.Rlac, 2500);
    EXPECT_EQ(c4(d.v.ERl), "6.6667");
    EXPECT_EQ(c4(d.v.Eq), "1.65");
}

TEST(EjemploForm18, InputSignalFromZero) {
    // Leaving the Ein box with "0": Ein from the working Eopp and Vg in full
    // form, the Eopp box from it; the working Eopp stays 2.5.
    Valores v;
    salirEopp(v, 2.5);
    salirVg(v, 100);
    EXPECT_EQ(s(*entrarEin(v, 100, 2.5)), "0.0088");
    const auto e = salirEin(v, 0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->recalculado);
    EXPECT_EQ(s(e->textoEin), "0.0088375");
    EXPECT_EQ(s(e->textoEopp), "2.4922");
    EXPECT_EQ(v.Eopp, 2.5);
    EXPECT_EQ(s(plat::Texto(v.Ein)), "0.0088375");
}

TEST(EjemploForm18, BandOfTheChosenRL) {
    // Calculated RL 6.6667: the band is 5.3333 to 8.
    Diseno d;
    d.hastaBeta();
    for (double rl : {6.8, 5.4, 7.9})
        EXPECT_EQ(salirRL(d.v, rl, 1, 100, 4), Banda::Dentro) << rl;
    for (double rl : {5.0, 8.5, 5.3, 8.1})
        EXPECT_EQ(salirRL(d.v, rl, 1, 100, 4), Banda::Fuera) << rl;
    EXPECT_EQ(s(plat::Texto(d.v.RL)), "6.66666666666667");
}

TEST(EjemploForm18, ContinueWithTheProposedSupply) {
    Diseno d;
    d.hastaBeta();
    const auto p = continuar(d.v, val(d.es), 6.8, 100, 0.6, 16.6);
    ASSERT_TRUE(p);
    EXPECT_EQ(s(textoEq(p->Eq)), "Eq= 1.65 Volt");
    EXPECT_EQ(c4(p->Rb1), "112.88");

    // A normalized Rb1 of 120 drains more than the base takes: a negative
    // IRb2 and Rb2, and the Rb2 box's focus asks for another supply.
    const Paso14 b = salirRb1(d.v, {120, 16.6, 6.8, 0.6, 100, 4, 20});
    ASSERT_TRUE(b.calculado);
    EXPECT_LT(b.IRb2, 0);
    ASSERT_TRUE(b.Rb2);
    EXPECT_LT(*b.Rb2, 0);
    EXPECT_TRUE(fuenteInsuficiente(d.v.Rb2));
    EXPECT_FALSE(b.corregir);  // the supply message comes first
}

TEST(EjemploForm18, SupplyStep) {
    Diseno d;
    d.hastaBeta();
    // First pass: the minimum is the proposal, 8.3167.
    SalidaFuente f = salirFuente(d.v, 5, 6.8, 100, 0.6, 16.6);
    EXPECT_TRUE(f.bajo);
    EXPECT_EQ(c4(f.minimo), "8.3167");
    EXPECT_EQ(c4(d.v.Eq), "1.65");  // nothing else changed

    // Supply 15 with RL 6.8.
    f = salirFuente(d.v, 15, 6.8, 100, 0.6, 16.6);
    ASSERT_FALSE(f.bajo);
    ASSERT_FALSE(f.sinCalculo);
    EXPECT_EQ(s(textoEq(f.Eq)), "Eq= 8.3333 Volt");
    EXPECT_EQ(s(textoErl(f.ERl)), "ERl= 6.8 Volt");
    EXPECT_EQ(c4(f.Rb1), "112.88");

    // The minimum is now 6.8 + 8.3333: 15 is refused, 15.2 passes and makes
    // the minimum equal to the supply.
    const Valores antes = d.v;
    f = salirFuente(d.v, 15, 6.8, 100, 0.6, 16.6);
    EXPECT_TRUE(f.bajo);
    EXPECT_EQ(c4(f.minimo), "15.1333");
    Valores esperado = antes;
    esperado.Es = f.minimo;
    EXPECT_EQ(d.v, esperado);
    f = salirFuente(d.v, 15.2, 6.8, 100, 0.6, 16.6);
    EXPECT_FALSE(f.bajo);
    EXPECT_EQ(c4(d.v.ERl + d.v.Eq), "15.2");
}

TEST(EjemploForm18, SupplyZeroTakesTheMinimum) {
    Diseno d;
    d.hastaBeta();
    const SalidaFuente f = salirFuente(d.v, 0, 6.8, 100, 0.6, 16.6);
    EXPECT_FALSE(f.bajo);
    EXPECT_EQ(c4(f.Eq), "1.65");
}

TEST(EjemploForm18, BiasNetworkGeneratorAndPowers) {
    Diseno d;
    d.hastaBeta();
    ASSERT_FALSE(salirFuente(d.v, 15, 6.8, 100, 0.6, 16.6).bajo);

    const Paso14 b = salirRb1(d.v, {120, 16.6, 6.8, 0.6, 100, 4, 20});
    ASSERT_TRUE(b.calculado);
    EXPECT_FALSE(b.rb1.texto);
    EXPECT_NEAR(b.IRb1, 0.000064444, 1e-9);
    EXPECT_NEAR(b.Ib, 0.00001, 1e-15);
    ASSERT_TRUE(b.Rb2);
    EXPECT_EQ(c4(*b.Rb2), "11.0204");
    EXPECT_EQ(d.v.Rb2, plat::Redondear4(*b.Rb2));
    EXPECT_EQ(c4(d.v.Rb1), "112.88");  // the working Rb1 is the proposal S x RL
    ASSERT_TRUE(b.entrada);
    EXPECT_FALSE(b.corregir);
    EXPECT_EQ(s(plat::TextoEntero(b.entrada->Vg)), "100");
    EXPECT_EQ(s(textoRlacOhms(b.entrada->Rlac)), "Rlac= 2518 ohms");
    EXPECT_EQ(s(textoZinCuatro(b.entrada->Zin)), "Zin= 751.7401 ohms");
    EXPECT_EQ(s(textoCin(b.entrada->Cin)), "Cin= 105.9114 mF");
    EXPECT_EQ(s(textoCco(b.entrada->Cco)), "Cco= 19.9045 mF");
    EXPECT_FALSE(fuenteInsuficiente(d.v.Rb2));

    // Rb2 10 kohm typed and the generator step.
    EXPECT_FALSE(recortar(Caja::Text18, 10).texto);
    const EntradaRg g = entrarRg(d.v, 20, 10, 100, 0.6, 1);
    ASSERT_TRUE(g.QIcObtenida);
    EXPECT_NEAR(*g.QIcObtenida, 0.00044444, 1e-8);
    EXPECT_EQ(s(textoQIcObtenida(*g.QIcObtenida)), "0.0004A");
    EXPECT_FALSE(g.eqExcesiva);
    EXPECT_TRUE(g.fueraDeTolerancia);  // 0.444 mA is outside 0.9 to 1.1
    EXPECT_EQ(d.v.QIc, 1);             // the designed QIc stays in mA

    // Rg 0.6: Zin / 1000 = 0.7517 is above it, the short sheet.
    Analisis a = analizar(d.v, 0.6);
    ASSERT_EQ(a.salida, Salida::Ok);
    EXPECT_TRUE(a.hojaCorta);
    EXPECT_EQ(s(*a.rg.texto), "0.6");
    EXPECT_EQ(s(textoMicroEntero(a.Po)), "195");
    // Rg 1: the long sheet.
    a = analizar(d.v, 1);
    ASSERT_EQ(a.salida, Salida::Ok);
    EXPECT_FALSE(a.hojaCorta);
    EXPECT_EQ(s(textoMicro(a.Po)), "195.2535");
    EXPECT_EQ(s(textoMicro(a.Pg)), "0.0781");
    EXPECT_EQ(s(textoMicro(a.Pin)), "0.1039");

    // Ec max 5 against Eq 8.3333: the step-16 message.
    const EntradaRg g5 = entrarRg(d.v, 5, 10, 100, 0.6, 1);
    EXPECT_TRUE(g5.eqExcesiva);
    EXPECT_FALSE(g5.fueraDeTolerancia);  // the warning label is not reached
}

TEST(EjemploForm18, PassingTheRb1StepAgainUsesTheDesignedCurrent) {
    // After the generator step the obtained current is kept apart: leaving
    // the Rb1 box again computes Ib, Rb2, Zin and Cin as the first time.
    Diseno d;
    d.hastaBeta();
    salirFuente(d.v, 15, 6.8, 100, 0.6, 16.6);
    const CajasRb1 cajas{120, 16.6, 6.8, 0.6, 100, 4, 20};
    const Paso14 primero = salirRb1(d.v, cajas);
    entrarRg(d.v, 20, 10, 100, 0.6, 1);
    EXPECT_NEAR(d.v.QIcObtenida, 0.00044444, 1e-8);
    const Paso14 segundo = salirRb1(d.v, cajas);
    EXPECT_EQ(segundo.Ib, primero.Ib);
    EXPECT_EQ(*segundo.Rb2, *primero.Rb2);
    EXPECT_EQ(segundo.entrada->Zin, primero.entrada->Zin);
    EXPECT_EQ(segundo.entrada->Cin, primero.entrada->Cin);
}

TEST(EjemploForm18, InputNetworkVariants) {
    // Rb1 10, Beta 100, r'e 25, Rb2 10, Fo 20, RLw 4 (and Vg 100).
    Valores v;
    v.re = 25;
    v.RLw = 4;
    const CajasVariante cajas{10, 100, 100, 10, 20};

    const auto des = variante(v, true, cajas);
    ASSERT_TRUE(des);
    EXPECT_NEAR(des->Rin, 1666.67, 0.005);
    EXPECT_NEAR(des->Zin, 1428.57, 0.005);
    EXPECT_EQ(s(textoZinEntero(des->Zin)), "Zin= 1428 ohms");
    ASSERT_TRUE(des->Cdp);
    EXPECT_EQ(*des->Cdp, 1 / (6.28 * 20 * 0.1 * 5000));
    EXPECT_EQ(s(textoCdp(*des->Cdp)), "15.9236 mF");
    EXPECT_EQ(s(textoCin(des->Cin)), "Cin= 55.7325 mF");
    EXPECT_EQ(s(textoCco(des->Cco)), "Cco= 19.9045 mF");
    EXPECT_EQ(v.Rb1, 10);
    EXPECT_EQ(v.Cdp, *des->Cdp);

    const auto pla = variante(v, false, cajas);
    ASSERT_TRUE(pla);
    EXPECT_NEAR(pla->Rin, 96.15, 0.005);
    EXPECT_NEAR(pla->Zin, 95.24, 0.005);
    EXPECT_EQ(s(textoZinEntero(pla->Zin)), "Zin= 95 ohms");
    EXPECT_EQ(s(textoCin(pla->Cin)), "Cin= 835.9873 mF");
    EXPECT_FALSE(pla->Cdp);
    EXPECT_EQ(v.Cdp, *des->Cdp);  // the plain network leaves the decoupled Cdp
    EXPECT_EQ(v.Zin, pla->Zin);
}
