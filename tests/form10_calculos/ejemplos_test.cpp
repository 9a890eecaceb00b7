// The class B stage worked through with the numbers the steps teach: 4 W into
// 8 ohm on a 24 V supply, the driver at 6 mA, then the main computation with
// commercial resistors, the Rs step and the peak collector current.
#include "designers/form10/calculos.h"
#include "ejemplo.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using namespace form10;
using namespace prueba10;

namespace {

std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }
std::string texto(double v) { return plat::Texto(v).toStdString(); }

// The supply check, the load-voltage check, the analysis case and the warning
// for one supply with Po 4 W into 8 ohm.
struct CasoFuente {
    double es;
    bool fuenteBaja;
    bool cargaBaja;
    CasoDriver caso;
    bool aviso;
    const char* eq;
    const char* erl;
};

} // namespace

TEST(Ejemplo, OutputPowerAndLoadGiveTheLeastSupply) {
    const auto s = salida(recortarPo(4), recortarRLw(8));
    ASSERT_TRUE(s);
    EXPECT_EQ(cuatro(s->Eopp), "15.9523");
    EXPECT_EQ(cuatro(s->EqMin), "10.5285");
    EXPECT_EQ(cuatro(s->EfMin), "23.0571");
    // The analysis texts name 0.66 x Eopp and Eopp / 2.
    EXPECT_EQ(cuatro(eqMinimaDriver(s->Eopp)), "10.5285");
    EXPECT_EQ(cuatro(erlMinimaDriver(s->Eopp)), "7.9762");

    // Po 0.5 and RLw 0 are below 1: the same stage.
    const auto t = salida(recortarPo(0.5), recortarRLw(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Eopp, s->Eopp);
    EXPECT_EQ(t->EfMin, s->EfMin);
}

TEST(Ejemplo, SupplyChecksAnalysisAndWarning) {
    const auto s = *salida(4, 8);
    const CasoFuente casos[] = {
        // 24 >= 23.0571: no notice, no analysis, Eq 12 <= 20.
        {24, false, false, CasoDriver::Ninguno, false, "12", "10.8"},
        // 23 < 23.0571: supply notice; ERl 10.3 >= 7.9762; case A.
        {23, true, false, CasoDriver::EqInsuficiente, false, "11.5", "10.3"},
        // Both notices; ERl 3.8 < 7.9762: case B.
        {10, true, true, CasoDriver::ERlInsuficiente, false, "5", "3.8"},
        // No notice; Eq 25 > 20: the warning.
        {50, false, false, CasoDriver::Ninguno, true, "25", "23.8"},
        // Eq exactly 20 is not above 20.
        {40, false, false, CasoDriver::Ninguno, false, "20", "18.8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.es);
        const Fuente f = *fuente(recortarEs(c.es));
        EXPECT_EQ(fuenteInsuficiente(f.Es, s.EfMin), c.fuenteBaja);
        EXPECT_EQ(cargaInsuficiente(f.ERl, s.Eopp), c.cargaBaja);
        EXPECT_EQ(analisisDriver(f.Es, f.ERl, s.Eopp, s.EfMin), c.caso);
        EXPECT_EQ(avisoColectorEmisor(f.Eq), c.aviso);
        EXPECT_EQ(cuatro(f.Eq), c.eq);
        EXPECT_EQ(cuatro(f.ERl), c.erl);
    }
}

TEST(Ejemplo, ASupplyTypedAsZeroIsComputedAgainAfterItsClamp) {
    // "0" at Enter: Eq 0 and ERl -1.2, both notices.
    const auto s = *salida(4, 8);
    const Fuente alEnter = *fuente(0);
    EXPECT_EQ(alEnter.Eq, 0);
    EXPECT_EQ(cuatro(alEnter.ERl), "-1.2");
    EXPECT_TRUE(fuenteInsuficiente(alEnter.Es, s.EfMin));
    EXPECT_TRUE(cargaInsuficiente(alEnter.ERl, s.Eopp));
    // Leaving: the box becomes 24 and the values follow it.
    const Fuente alSalir = *fuente(recortarEs(alEnter.Es));
    EXPECT_EQ(texto(alSalir.Es), "24");
    EXPECT_EQ(cuatro(alSalir.ERl), "10.8");
    EXPECT_EQ(analisisDriver(alSalir.Es, alSalir.ERl, s.Eopp, s.EfMin), CasoDriver::Ninguno);
    EXPECT_FALSE(avisoColectorEmisor(alSalir.Eq));
}

TEST(Ejemplo, DriverCurrentGivesTheLoadAndThePreset) {
    struct Caso {
        double ibias;
        const char* rl;
        const char* rd;
    };
    const Caso casos[] = {{6, "1.8", "100"}, {12, "0.9", "50"}, {0.5, "1.8", "100"}, {7, "1.5429", "85.7143"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ibias);
        const auto d = driver(10.8, recortarIbias(c.ibias));
        ASSERT_TRUE(d);
        EXPECT_EQ(cuatro(d->RL), c.rl);
        EXPECT_EQ(cuatro(d->Rd), c.rd);
        EXPECT_EQ(d->Rd, 100 * d->RdCientos);
    }
}

TEST(Ejemplo, TheRb1PanelOfTheWorkedExample) {
    const auto d = divisorRb1(1.8, 12, 6);
    ASSERT_TRUE(d);
    EXPECT_EQ(cuatro(d->Rb1), "18");
    EXPECT_EQ(cuatro(d->ERb1), "11.4");
    EXPECT_EQ(cuatro(d->IRb1 * 1000000), "633.3333");
    EXPECT_EQ(cuatro(d->Ib * 1000000), "60");
    EXPECT_EQ(cuatro(d->IRb2), "573.3333");
    EXPECT_EQ(d->IRb2, 573.3333);  // kept rounded
    EXPECT_EQ(cuatro(d->Rb2), "1046.5117");
    EXPECT_EQ(cuatro(d->Rb2 / 1000), "1.0465");
    // The schematic labels of the Rb2 step show whole microamperes.
    EXPECT_EQ(entero(d->IRb1 * 1000000), "633");
    EXPECT_EQ(entero(d->Ib * 1000000), "60");
    EXPECT_EQ(entero(d->IRb2), "573");

    // The preset and Rb1a the next step proposes.
    EXPECT_EQ(cuatro(presetRb1b(d->Rb1)), "9");
    EXPECT_EQ(cuatro(rb1aSugerida(d->Rb1)), "13.5");
}

TEST(Ejemplo, TheSameDividerWithAnEmitterResistorInTheBase) {
    // The Darlington stage's divider: 0.6 V + ERes 0.3 V across Rb2,
    // Eq 11.56 V, ERl 9.16 V, Ibias 3 mA.
    const auto d = divisorRb1(9.16 / 3, 11.56, 3, 0.3 + 0.6);
    ASSERT_TRUE(d);
    EXPECT_EQ(cuatro(d->Rb1), "30.5333");
    EXPECT_EQ(cuatro(d->ERb1), "10.66");
    EXPECT_EQ(cuatro(d->IRb1 * 1000000), "349.1266");
    EXPECT_EQ(cuatro(d->Ib * 1000000), "30");
    EXPECT_EQ(cuatro(d->IRb2), "319.1266");
    EXPECT_EQ(cuatro(d->Rb2 / 1000), "2.8202");
}

TEST(Ejemplo, RLaPromptIsTheUnroundedDifference) {
    EXPECT_EQ(texto(rlaCalculada(10.8 / 7, 0.4)), "1.14285714285714");
    EXPECT_EQ(cuatro(rlbRecomendada(1.8)), "0.45");
}

TEST(Ejemplo, MainComputationAndItsPanel) {
    const EntradaPrincipal e = prueba10::ejemploPrincipal();
    const auto p = principal(e);
    ASSERT_TRUE(p);
    EXPECT_EQ(cuatro(p->Ibias), "1.3333");
    EXPECT_EQ(cuatro(p->RLtotal), "9");
    EXPECT_EQ(cuatro(p->ReT1), "18.75");
    EXPECT_EQ(cuatro(p->BReT1), "1875");
    EXPECT_EQ(cuatro(p->Zin), "1181.8944");
    EXPECT_EQ(p->Rs, 20 * p->Zin);
    EXPECT_EQ(entero(p->RsEntero), "23637");
    EXPECT_EQ(entero(p->ZEntero), "24819");
    EXPECT_EQ(entero(p->VgEntero), "20");
    EXPECT_EQ(cuatro(p->Vin), "1.1065");
    EXPECT_EQ(cuatro(p->Cin * 1000000), "6.7365");
    EXPECT_EQ(cuatro(p->Coo * 1000000), "995.2229");
    EXPECT_EQ(cuatro(p->Cbb * 1000000), "0.6635");
    EXPECT_EQ(cuatro(p->Cba * 1000000), "1.1709");
    // What the Rs step shows on focus: whole kohm and microfarads.
    EXPECT_EQ(entero(p->Rs / 1000), "23");
    EXPECT_EQ(cuatro(p->Rs / 1000), "23.6379");
    EXPECT_EQ(entero(p->Coo * 1000000), "995");
    EXPECT_EQ(entero(p->Cin * 1000000), "6");
    EXPECT_EQ(entero(p->Cba * 1000000), "1");
    EXPECT_EQ(entero((p->Rs + p->Zin) / 1000), "24");

    // Leaving the Rs box with 0: the advised Rs, then Z and Ein.
    const double rs = recortarRs(0, p->Rs);
    EXPECT_EQ(texto(rs), "23.6379");
    const auto r = entradaConRs(rs, p->Zin, p->Vin);
    ASSERT_TRUE(r);
    EXPECT_EQ(cuatro(r->Z), "24.8198");
    EXPECT_EQ(cuatro(r->Ein), "22.1292");
}

TEST(Ejemplo, TheCapacitorFactorIsWorkedOutFromItsThreeFactors) {
    // 6.28 x 200 x 0.1 lands one step above the double nearest 125.6.
    EXPECT_EQ(factorCapacitor(), 6.28 * 200 * 0.1);
    EXPECT_NE(factorCapacitor(), 125.6);
    EXPECT_EQ(*capacitor(8), 1 / (6.28 * 200 * 0.1 * 8));
    EXPECT_EQ(*capacitorKohm(12), 1 / (6.28 * 200 * 0.1 * 12 * 1000));
}

TEST(Ejemplo, PeakCollectorCurrent) {
    const auto p = picoColector(15, 4, 1, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Res, 0.47);
    EXPECT_EQ(cuatro(p->ERes), "0.47");
    EXPECT_EQ(cuatro(p->Ex), "1.47");
    EXPECT_EQ(cuatro(p->QIcPico), "3.3825");
    // Ic(max) and Vce(sat) take any number, 0 included.
    EXPECT_EQ(cuatro(picoColector(12, 8, 0, 0)->QIcPico), "1.5");
}

TEST(Ejemplo, GeneratorPowerOfTheReport) {
    // Before the Rs step: Ein and Rs 0, the divisor is Zin: Pg 0.
    EXPECT_EQ(potenciaGenerador(0, 0, 1181.8944), 0.0);
    // Ein 22.1292 V pp into 23.6379 k + 1181.8944 ohm:
    // (11.0646 x 0.707)^2 / 24819.7944 x 1e6 = 2465.4... microwatt.
    EXPECT_EQ(entero(*potenciaGenerador(22.1292, 23.6379, 1181.8944)), "2465");
    // A new window: nothing to divide by, so no Pg line.
    EXPECT_FALSE(potenciaGenerador(0, 0, 0));
}
