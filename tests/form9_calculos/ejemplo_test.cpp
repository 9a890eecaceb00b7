// The worked design of the phase splitter from the box defaults, step by
// step through the texts the window writes and reads back, with every number
// the steps show; and the analysis sheet's worked cases.
#include "designers/form9/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <string>

using namespace form9;

namespace {

std::string pleno(double v) { return plat::Texto(v).toStdString(); }
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }
double val(const QString& t) { return plat::Val(t); }

// The boxes as the window holds them, walked through the chain with the
// defaults (Rg 10, QIc 1, RLw 10, Eopp 5, Vg 1, S 10, Beta 100, Fo 20,
// Ec max 30, Ic max 100, Vbe 0.6) and the student's choices of the Part's
// example (No to the low-supply question, RL 2.4922, Rb2 and Rb1 as proposed).
struct Cadena {
    QString text4 = "10", text8 = "1", text9 = "10", text13 = "5", text11 = "1", text14 = ".3535";
    QString text10 = "10", text2 = "100", text12 = "20", text5 = "30", text6 = "100", text7 = ".6";
    QString text20, text15 = "1", text16, text17, text18;
    Valores v;
};

} // namespace

TEST(Ejemplo, CircuitDataToTheMinimumSupply) {
    Cadena c;
    Valores& v = c.v;

    // Leaving the first four boxes rewrites them in full.
    auto dejar = [](Caja caja, QString& texto) {
        const Recorte r = recortar(caja, val(texto));
        if (r.reescribir) texto = plat::Texto(r.valor);
        return r.valor;
    };
    v.RgZin = dejar(Caja::Text4, c.text4);
    v.QIc = dejar(Caja::Text8, c.text8);
    v.RLw = dejar(Caja::Text9, c.text9);
    v.Eopp = dejar(Caja::Text13, c.text13);
    EXPECT_EQ(c.text4.toStdString(), "10");
    EXPECT_EQ(c.text13.toStdString(), "5");

    // The Ein box's focus: 5 / 2 x 0.707 / 1.
    v.Vg = val(c.text11);
    v.Eopp = val(c.text13);
    const auto ein = einDeEopp(v.Eopp, v.Vg);
    ASSERT_TRUE(ein);
    c.text14 = plat::Texto(*ein);
    EXPECT_EQ(c.text14.toStdString(), "1.7675");
    // A click computes the same from the texts.
    ASSERT_TRUE(einAlClic(c.text13, c.text11));
    EXPECT_EQ(pleno(*einAlClic(c.text13, c.text11)), "1.7675");

    // Leaving it: 1.7675 x 1.41 x 2 into the Eopp box; the stored Eopp stays 5.
    const auto se = salirEin(val(c.text14), v.Eopp);
    ASSERT_TRUE(se && se->eopp);
    c.text14 = plat::Texto(se->ein);
    c.text13 = plat::Texto(*se->eopp);
    EXPECT_EQ(c.text13.toStdString(), "4.98435");
    EXPECT_EQ(v.Eopp, 5);

    // S, Beta, Fo stay as typed.
    for (auto [caja, texto] : {std::pair{Caja::Text10, &c.text10}, {Caja::Text2, &c.text2}, {Caja::Text12, &c.text12}}) {
        const Recorte r = recortar(caja, val(*texto));
        EXPECT_FALSE(r.reescribir);
    }

    // Ec max compares with the stored Eopp + 1 = 6, not 5.98435.
    v.Eq = eqDeEopp(v.Eopp);
    EXPECT_EQ(v.Eq, 6);
    EXPECT_FALSE(superaEcMax(v.Eq, val(c.text5)));
    EXPECT_FALSE(superaIcMax(val(c.text8), val(c.text6)));

    // Vbe 0.6 is rewritten "0.6"; then the least supply with the box's Eopp.
    v.Vbe = dejar(Caja::Text7, c.text7);
    EXPECT_EQ(c.text7.toStdString(), "0.6");
    const auto f = fuenteMinima(val(c.text13));
    ASSERT_TRUE(f);
    EXPECT_EQ(pleno(f->ERL), "2.492175");
    EXPECT_EQ(f->ERe, f->ERL);
    EXPECT_EQ(pleno(f->Eq), "5.98435");
    EXPECT_FALSE(f->elevadaA4);
    EXPECT_EQ(cuatro(f->Emin), "10.9687");
}

TEST(Ejemplo, SupplyRLBaseDividerAndCollectorCurrent) {
    Cadena c;
    Valores& v = c.v;
    c.text13 = "4.98435";  // as the Ein step left it
    c.text20 = "10.9687";  // as the Vbe step left it

    // Enter in the supply box: RL 2492.175 ohm is below RLw's 10000 ohm.
    const auto pf = pasoFuente(val(c.text20), val(c.text8), val(c.text13), val(c.text9));
    ASSERT_TRUE(pf);
    EXPECT_EQ(pleno(pf->ERL), "2.492175");
    EXPECT_EQ(pleno(pf->RLohm), "2492.175");
    EXPECT_EQ(pleno(pf->RLwOhm), "10000");
    EXPECT_TRUE(pf->baja);
    EXPECT_FALSE(pf->negativa);
    // After No: "RL = 2.4922  Kohm, ..."
    EXPECT_EQ(cuatro(pf->RLohm / 1000), "2.4922");
    v.QIc = pf->QIc;
    v.ERL = pf->ERL;
    v.Eq = pf->Eq;

    // The RL box's focus proposes the same.
    const auto prop = rlPropuesta(v.ERL, v.QIc);
    ASSERT_TRUE(prop);
    c.text15 = plat::Cuatro(*prop);
    EXPECT_EQ(c.text15.toStdString(), "2.4922");

    // Leaving RL 2.4922: ERL 2.4922 is not below 2.492175, no message.
    const PasoRL rl = pasoRL(val(c.text15), val(c.text8), val(c.text13));
    EXPECT_FALSE(rl.rl.reemplazado);
    c.text15 = plat::Texto(rl.rl.valor);
    v.RL = v.Res = rl.rl.valor;
    ASSERT_TRUE(rl.ERL && rl.Es && rl.rlComprobada);
    EXPECT_EQ(cuatro(*rl.ERL), "2.4922");
    EXPECT_FALSE(rl.erlInsuficiente);
    c.text20 = plat::Texto(*rl.Es);
    EXPECT_EQ(c.text20.toStdString(), "10.96875");
    EXPECT_EQ(cuatro(*rl.rlComprobada), "2.4922");
    EXPECT_EQ(cuatro(v.Eq), "5.9844");  // Label23, the supply step's Eq
    EXPECT_FALSE(rl.panelBajaVce);

    // The Rb2 box's focus.
    v.S = val(c.text10);
    v.RLw = val(c.text9);
    const auto rb2 = rb2Propuesta(v.S, v.RL, v.RLw);
    ASSERT_TRUE(rb2);
    EXPECT_EQ(entero(*rb2), "19");  // Label21 "Rb2 =19 Kohm"
    c.text16 = plat::Cuatro(*rb2);
    EXPECT_EQ(c.text16.toStdString(), "19.95");

    // Enter and leaving: Rb2 stays as typed, then the proposed Rb1.
    const auto r2 = rb2AlSalir(val(c.text16), v.S, v.RL, v.RLw);
    ASSERT_TRUE(r2);
    EXPECT_FALSE(r2->reemplazado);
    const auto d = divisorBase(r2->valor, val(c.text2), val(c.text15), val(c.text13), val(c.text8), val(c.text7));
    ASSERT_TRUE(d);
    EXPECT_EQ(pleno(d->BetaRes), "249.22");
    EXPECT_NEAR(d->Zin, 18.4714, 0.00005);
    EXPECT_EQ(pleno(d->VRb1), "7.87655");
    EXPECT_EQ(pleno(d->Rb1), "47.0509");
    EXPECT_EQ(entero(d->Rb1), "47");  // Label24 "Rb1 = 47 Kohm"
    c.text17 = plat::Texto(d->Rb1);

    // The Rb1 box's focus: the S box shows Rb2 / Res.
    const auto s = estabilidadObtenida(val(c.text16), val(c.text15));
    ASSERT_TRUE(s);
    EXPECT_EQ(pleno(*s), pleno(19.95 / 2.4922));

    // Enter at Rb1 as proposed.
    const auto r1 = rb1AlAceptar(val(c.text17), d->Zin, d->VRb1, d->ERL, val(c.text7));
    ASSERT_TRUE(r1);
    EXPECT_FALSE(r1->reemplazado);
    EXPECT_EQ(pleno(r1->valor), "47.0509");
    const auto a = acoplamiento(val(c.text16), val(c.text2), val(c.text15), val(c.text12), val(c.text9));
    ASSERT_TRUE(a);
    EXPECT_EQ(entero(a->Zin), "18");  // Label25 "Zin=18 K"
    EXPECT_EQ(cuatro(1000 * a->C1), "4.3103");
    EXPECT_EQ(cuatro(1000 * a->C2), "7.9618");

    // The milliammeter: 1.2407 mA, more than 10 % above QIc 1.
    const auto ic = corrienteObtenida(val(c.text20), val(c.text8), val(c.text15), r1->valor, val(c.text16),
                                      val(c.text2));
    ASSERT_TRUE(ic);
    EXPECT_EQ(pleno(ic->VRb1), "7.87655");
    EXPECT_EQ(cuatro(ic->IC), "1.2407");
    EXPECT_TRUE(fueraDeBanda(ic->IC, val(c.text8)));
    EXPECT_EQ(ic->IB, ic->IRb1 - ic->IRb2);
}

TEST(Ejemplo, LeastSupplyIsFourVolts) {
    // Eopp 1 gives 2 x 1 + 1 = 3, raised to 4; the supply box's focus then writes "4".
    const auto f = fuenteMinima(1);
    ASSERT_TRUE(f);
    EXPECT_EQ(cuatro(f->Emin), "4");
    EXPECT_TRUE(f->elevadaA4);
    // 1.5 gives exactly 4: not raised.
    ASSERT_TRUE(fuenteMinima(1.5));
    EXPECT_FALSE(fuenteMinima(1.5)->elevadaA4);
    EXPECT_EQ(cuatro(fuenteMinima(1.5)->Emin), "4");
}

TEST(Ejemplo, AnalysisSheet) {
    struct Caso {
        double rb2, beta, rl, rg, eopp, rlw;
        const char* pout;  // microwatts, whole
        const char* pin;   // microwatts, whole
        const char* pg;    // microwatts, four decimals
        bool textoA;
    };
    const Caso casos[] = {
        // Zin 9.0909 kohm is not above Rg 10: text B.
        {10, 100, 1, 10, 5, 10, "312", "343", "312.4056", false},
        // Zin exactly equal to Rg (20 // 20 = 10): text B.
        {20, 20, 1, 10, 5, 10, "312", "312", "312.4056", false},
        // The worked design: Zin 18.47 above Rg 10: text A.
        {19.95, 100, 2.4922, 10, 4.98435, 10, "310", "168", "310.453", true},
    };
    for (const Caso& k : casos) {
        const auto a = analizar(k.rb2, k.beta, k.rl, k.rg, k.eopp, k.rlw);
        ASSERT_TRUE(a) << k.rb2;
        EXPECT_EQ(entero(microvatios(a->Pout)), k.pout) << k.rb2;
        EXPECT_EQ(entero(microvatios(a->Pin)), k.pin) << k.rb2;
        EXPECT_EQ(cuatro(microvatios(a->Pg)), k.pg) << k.rb2;
        EXPECT_EQ(a->zinMayorQueRg, k.textoA) << k.rb2;
    }
    const auto a = analizar(10, 100, 1, 10, 5, 10);
    EXPECT_EQ(pleno(a->Eo), "1.7675");
    EXPECT_EQ(pleno(microvatios(a->Pout)), "312.405625");
    EXPECT_EQ(pleno(a->RgOhm), "10000");
    EXPECT_EQ(entero(a->ZinOhm), "9090");
}
