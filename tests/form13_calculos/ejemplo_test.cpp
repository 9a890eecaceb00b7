// The worked design of the compound differential pair, step by step through
// the formulas, with every number the student sees: 90 °C, gain 1000, 3 Vpp,
// supply 12 V, RL2 8.2 K, Res 2 K, RL1 10 K, Res1 2.5 K, RLw 1 K.
#include "designers/form13/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using namespace form13;

namespace {

// The four-decimal text a label shows.
std::string c4(double v) { return plat::Cuatro(v).toStdString(); }
std::string c4(std::optional<double> v) { return v ? c4(*v) : std::string("<none>"); }

} // namespace

TEST(EjemploForm13, WholeDesign) {
    Valores v;

    // Step 1 and 2: the temperature box shows 90; ERes and Res1 follow.
    v.Tamb = acotarTemperatura(temperaturaEnCaja(kTemperaturaActivacion));
    EXPECT_EQ(v.Tamb, 90);
    v.ERes = eresEstabilidad(v.Tamb).value();
    v.QIc34 = kQIc34;
    v.Res1 = res1Inicial(v.ERes).value();
    EXPECT_EQ(c4(v.ERes), "2.5");
    EXPECT_EQ(c4(v.Res1), "2.5");

    // Step 3: gain 1000 stays; 3 Vpp gives Ein = 0.003 (peak to peak).
    v.Vg = acotarGanancia(1000);
    v.Eopp = 3;
    v.Ein = einPicoAPico(v.Eopp, v.Vg).value();
    EXPECT_EQ(c4(v.Ein), "0.003");

    // Step 5: the supply box's proposal.
    v.Eopp = acotarEopp(v.Eopp);
    v.Ein = einEficaz(v.Eopp, v.Vg).value();
    EXPECT_EQ(c4(v.Ein), "0.0011");
    auto p = propuestaQ34(v.ERes).value();
    v.QIcQ3 = p.QIcQ3;
    v.Res = p.Res;
    v.RL2Propuesta = p.RL2Propuesta;
    v.ERL2Propuesta = p.ERL2Propuesta;
    EXPECT_EQ(v.QIcQ3, 0.5);
    EXPECT_EQ(v.Res, 2);
    EXPECT_EQ(c4(v.RL2Propuesta), "10");
    EXPECT_EQ(c4(v.ERL2Propuesta), "5");
    EXPECT_FALSE(caidaInsuficiente(v.ERL2Propuesta, v.Eopp));
    v.EQMinima = eqMinima(v.Eopp).value();
    v.EsMinima = esMinima(v.ERL2Propuesta, v.ERes, v.EQMinima).value();
    EXPECT_EQ(c4(v.EQMinima), "4");
    EXPECT_EQ(c4(v.EsMinima), "11.5");
    EXPECT_EQ(c4(eoEficaz(v.Eopp)), "1.0605");

    // Step 6 with a supply of 12 V: ERL2 5.5, RL2 11 proposed.
    v.Es = acotarFuente(12, v.EsMinima);
    v.ERL2 = caidaRL2(v.Es, v.EQMinima, v.ERes).value();
    v.RL2 = rl2DeCaida(v.ERL2, v.QIcQ3).value();
    EXPECT_EQ(c4(v.ERL2), "5.5");
    EXPECT_EQ(c4(v.RL2), "11");
    EXPECT_EQ(c4(estabilidadQ5(v.RL2, v.Res)), "5.5");

    // Step 7: 8.2 accepted for RL2; Text7 proposes Res 2, accepted.
    v.RL2 = rl2Acotada(8.2, v.ERL2, v.QIcQ3).value();
    EXPECT_EQ(c4(estabilidadQ5(v.RL2, v.Res)), "4.1");
    v.Res = resEntero(2).value();

    // Step 8.
    const double r = resLeidaPaso8(2, v.ResPaso8).value();
    auto s = segundoPar(r, v.ERes, v.RL2, v.Es, v.EQMinima, v.Eopp).value();
    EXPECT_EQ(c4(s.QIcQ3), "0.625");
    EXPECT_EQ(c4(s.ERL2), "5.125");
    EXPECT_EQ(c4(s.EQ34), "4.375");
    EXPECT_EQ(c4(s.EsMinima), "11.625");
    EXPECT_FALSE(s.preguntaEQ);
    EXPECT_FALSE(s.recorte);
    EXPECT_FALSE(s.fuenteInsuficiente);
    v.QIcQ3 = s.QIcQ3;
    v.ERL2 = s.ERL2;
    v.EQ34 = s.EQ34;
    v.EsMinima = s.EsMinima;
    auto r8 = resultadosPaso8(r, v.QIcQ3, v.RL2, v.ERes, v.Es).value();
    EXPECT_EQ(c4(r8.ReQ34), "40");
    EXPECT_EQ(c4(r8.VgQ34), "82");
    EXPECT_EQ(r8.Res, 2);
    EXPECT_EQ(c4(r8.ZinQ5), "200");
    EXPECT_EQ(c4(r8.EQ12), "3.1");
    EXPECT_EQ(c4(r8.ResQ3), "2");
    EXPECT_EQ(c4(r8.RL1), "11.4");
    EXPECT_EQ(c4(r8.ERL1), "8.9");
    EXPECT_EQ(c4(estabilidadQ5(v.RL2, v.ERes)), "3.28");
    v.ReQ34 = r8.ReQ34;
    v.VgQ34 = r8.VgQ34;
    v.Res = r8.Res;
    v.ZinQ5 = r8.ZinQ5;
    v.EQ12 = r8.EQ12;
    v.ResQ3 = r8.ResQ3;
    v.ResPaso8 = r;
    v.RL1 = r8.RL1;
    v.ERL1 = r8.ERL1;

    // Step 9: 11.4 proposed, 10 accepted.
    v.RL1 = 10;

    // Step 10, focus: the input pair.
    v.ResQ3 = resQ3Paso10(v.ERes).value();
    EXPECT_EQ(c4(v.ResQ3), "2.5");
    v.RL1 = rl1Acotada(v.RL1, v.ResQ3).value();
    EXPECT_EQ(v.RL1, 10);
    auto q = primerPar(v.ERL1, v.RL1, v.ReQ34, v.ResQ3, v.VgQ34, v.Eopp).value();
    EXPECT_EQ(c4(q.QIcQ1), "0.89");
    EXPECT_EQ(c4(q.ReQ12), "28.0899");
    EXPECT_EQ(c4(q.ZinQ34), "8000");
    EXPECT_EQ(plat::TextoEntero(q.ZinQ34 / 1000).toStdString(), "8");
    EXPECT_EQ(c4(q.Zin1Estatica), "250");
    EXPECT_EQ(plat::TextoEntero(q.Zin1Estatica).toStdString(), "250");
    EXPECT_EQ(c4(q.RLac), "4444.4444");
    EXPECT_EQ(c4(q.VgQ12), "126.5778");
    EXPECT_EQ(plat::TextoEntero(q.VgQ12).toStdString(), "126");
    EXPECT_NEAR(q.VgTotal, q.VgQ12 * 82, 1e-9);
    EXPECT_EQ(plat::TextoEntero(q.VgTotal).toStdString(), "10379");
    EXPECT_EQ(c4(q.EinEficaz), "0.0001");
    v.QIcQ1 = q.QIcQ1;
    v.ReQ12 = q.ReQ12;
    v.VgTotal = q.VgTotal;

    // Step 10, Enter with 2.5, then leaving the box: Q5.
    v.Res1 = res1Aceptada(2.5);
    auto o = salidaQ5(v.EQ34, v.ERes, v.Res1, v.Es, v.ReQ12).value();
    EXPECT_EQ(c4(o.ERes1), "6.275");
    EXPECT_EQ(c4(o.QIcQ5), "2.51");
    EXPECT_EQ(c4(o.EQ5), "5.725");
    EXPECT_EQ(c4(o.ZinEntrada), "5617.9775");
    EXPECT_EQ(c4(o.Rb1), "5.618");
    EXPECT_EQ(c4(o.C1), "14.172");
    EXPECT_EQ(c4(o.ZinQ5), "250");
    v.ERes1 = o.ERes1;

    // Step 11: the total current of Q3-Q4 as ordinary text, then RLw 1.
    EXPECT_EQ(plat::Texto(corrienteTotalQ34(v.QIcQ3).value()).toStdString(), "1.25");
    v.RLw = rlwAcotada(1, v.Res1).value();
    auto w = cargaQ5(v.Res1, v.RLw, v.ERes1, v.Es, v.RL2).value();
    EXPECT_EQ(c4(w.Res1Total), "0.7143");
    EXPECT_EQ(c4(w.QIcQ5), "8.785");
    EXPECT_EQ(c4(w.EQ5), "5.725");
    EXPECT_EQ(c4(w.ZinQ5), "71.4286");
    EXPECT_TRUE(w.zinBaja);  // 71.4286 < 82
}

// Step 11 with no load typed: 10 x Res1, and no warning.
TEST(EjemploForm13, EmptyLoadTakesTenTimesRes1) {
    const double rlw = rlwAcotada(0, 2.5).value();
    EXPECT_EQ(rlw, 25);
    auto w = cargaQ5(2.5, rlw, 6.275, 12, 8.2).value();
    EXPECT_EQ(c4(w.Res1Total), "2.2727");
    EXPECT_EQ(c4(w.ZinQ5), "227.2727");
    EXPECT_FALSE(w.zinBaja);
}

// Step 8 with Res typed as 2.5: the current uses 2.5, Res becomes 2.
TEST(EjemploForm13, ResTypedAsTwoAndAHalf) {
    auto s = segundoPar(2.5, 2.5, 8.2, 12, 4, 3).value();
    EXPECT_EQ(c4(s.QIcQ3), "0.5");
    auto r8 = resultadosPaso8(2.5, s.QIcQ3, 8.2, 2.5, 12).value();
    EXPECT_EQ(r8.ResQ3, 2.5);
    EXPECT_EQ(c4(r8.RL1), "14.25");
    EXPECT_EQ(r8.Res, 2);
    EXPECT_EQ(c4(r8.ZinQ5), "200");
}
