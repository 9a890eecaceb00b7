// The worked designs of both class A designers, played box by box with the
// start values (0.78 W, 16 ohm) and every proposal accepted: every number the
// design steps give for them.
#include "designers/form15/calculos.h"
#include "designers/form20/calculos.h"
#include "diseno.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using clasea::Fin;
using pruebaclasea::Diseno;

namespace {
std::string cuatro(double x) { return plat::Cuatro(x).toStdString(); }
} // namespace

TEST(Ejemplo, SimpleStageWithEveryProposalAccepted) {
    Diseno d(form15::kVariante);
    d.potencia();
    d.carga();
    EXPECT_NEAR(d.v.Eopp, 9.99199679, 1e-8);
    EXPECT_EQ(d.texto("Q1"), "Eq= 6.5947 V");
    EXPECT_DOUBLE_EQ(d.v.Eq, 6.5947);
    EXPECT_DOUBLE_EQ(d.v.ERLw, 5.9947);
    EXPECT_NEAR(d.v.QIc2, 0.31225, 1e-5);
    EXPECT_DOUBLE_EQ(d.v.QIcRLw, 0.37466875);
    EXPECT_EQ(d.texto("Label14"), "RLw= 16 Ohms");
    d.betaQ2();
    d.betaQ1();
    EXPECT_EQ(d.texto("Text3"), "0.4121");

    d.corriente();
    EXPECT_EQ(d.texto("Text4"), "13.1872");
    EXPECT_DOUBLE_EQ(d.v.ERLw, 6.5936);
    d.fuente();
    EXPECT_EQ(d.texto("Label1"), "EQ2= 6.5936 V");
    EXPECT_EQ(d.texto("Q1"), "EQ1= 7.1936 V");
    EXPECT_EQ(d.texto("Label10"), "ERL= 5.9936 V");
    EXPECT_EQ(d.texto("Label17"), "ERLw= 6.5936 V");
    EXPECT_EQ(d.texto("Text5"), "160");
    d.entrarRL();
    EXPECT_EQ(d.texto("Label19"), "Zin= 1600 Ohm");
    d.rl();
    EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
    EXPECT_FALSE(d.ultimo().superaCuarenta);
    EXPECT_EQ(cuatro(d.v.QIc1Minima), "0.0062");
    EXPECT_NEAR(d.v.QIc1, 0.03746, 1e-12);
    EXPECT_EQ(d.texto("Label8"), "0.0375\n   A");
    EXPECT_EQ(d.texto("Text6"), "160");
    EXPECT_EQ(cuatro(d.v.Rb1Total / 1000), "1.6");
    EXPECT_EQ(cuatro(10 * d.v.RLw), "160");

    d.rb1b();
    EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
    EXPECT_EQ(d.texto("Text7"), "1440");
    d.rb1a();
    EXPECT_EQ(d.texto("Text8"), "160.1537");
    EXPECT_EQ(d.texto("Label5"), "Cbp= 49.7611 mF");

    // The four-decimal proposal itself gives an Rb1b just below 10 x RLw.
    d.rb2();
    EXPECT_FALSE(d.rb2Rechazado);
    EXPECT_EQ(d.ultimo().fin, Fin::Rb2Baja);
    EXPECT_EQ(d.texto("Text6"), "159.9996");

    d.rb2("180");
    EXPECT_FALSE(d.rb2Rechazado);
    ASSERT_EQ(d.ultimo().fin, Fin::Sigue);
    EXPECT_EQ(d.texto("Text6"), "338.2412");
    EXPECT_EQ(d.texto("Text7"), "1440");
    EXPECT_EQ(d.texto("Label13"), "Zin= 47 Ohms");
    EXPECT_EQ(d.texto("Label2"), "Ccin= 169.0605 mF (200 c/s)");
    EXPECT_EQ(d.texto("Text9"), "941");
    EXPECT_EQ(d.texto("Label21"), "Vg (Q1)= 239 ");
    EXPECT_EQ(d.texto("Label20"), "Eg= 0.2947 V(r.m.s.)");

    d.rs();
    EXPECT_EQ(d.texto("Label20"), "Ein= 0.2944 V(ef)");
    EXPECT_EQ(d.texto("Label9"), "");  // the simple stage keeps RL whole

    d.entrarPotencia();
    EXPECT_EQ(d.texto("Text1"), "1.3582");
    EXPECT_DOUBLE_EQ(d.v.Eopp, 0.4121 * 2 * 16);
    EXPECT_EQ(cuatro(d.v.Eopp), "13.1872");
}

TEST(Ejemplo, DarlingtonStageWithEveryProposalAccepted) {
    Diseno d(form20::kVariante);
    d.potencia();
    d.carga();
    EXPECT_EQ(d.texto("Q1"), "Eq= 6.5947 V");
    EXPECT_DOUBLE_EQ(d.v.ERLw, 5.3947);
    EXPECT_DOUBLE_EQ(d.v.QIcRLw, 0.33716875);
    d.betaQ2();
    EXPECT_DOUBLE_EQ(d.v.BetaQ2, 50);
    d.betaQ1();
    // The criteria panel's figures when the second beta is left.
    EXPECT_EQ(cuatro(d.v.Eopp), "9.992");
    EXPECT_EQ(cuatro(d.v.QIc2), "0.3122");
    EXPECT_EQ(cuatro(d.v.ERLw), "5.3947");
    EXPECT_EQ(cuatro(d.v.QIcRLw), "0.3372");
    EXPECT_EQ(d.texto("Text3"), "0.3709");

    d.corriente();
    EXPECT_DOUBLE_EQ(d.v.ERLw, 5.9344);
    EXPECT_EQ(d.texto("Text4"), "11.8688");
    d.fuente();
    EXPECT_EQ(d.ultimo().fin, Fin::Sigue);  // ERL 5.2741 is above Eopp / 2 = 4.996
    EXPECT_EQ(d.texto("Label1"), "EQ3= 5.9344 V");
    EXPECT_EQ(d.texto("Q1"), "EQ1= 6.5947 V");
    EXPECT_EQ(d.texto("Label10"), "ERL= 5.2741 V");
    EXPECT_EQ(d.texto("Text5"), "8000");
    d.entrarRL();
    EXPECT_EQ(d.texto("Label19"), "Zin= 80000 Ohm");
    d.rl();
    EXPECT_EQ(d.ultimo().fin, Fin::Sigue);  // 10 x RL equals Zin
    EXPECT_FALSE(d.ultimo().superaCuarenta);
    EXPECT_EQ(plat::Texto(d.v.BetaQ2 * d.v.BetaQ1).toStdString(), "5000");
    EXPECT_EQ(cuatro(d.v.QIc1Minima), "0.0001");
    EXPECT_NEAR(d.v.QIc1, 0.00065926, 1e-8);
    EXPECT_EQ(d.texto("Label8"), "0.0007\n   A");
    EXPECT_EQ(d.texto("Text6"), "160");
    EXPECT_EQ(cuatro(d.v.Rb1Total / 1000), "80");

    d.rb1b();
    EXPECT_EQ(d.texto("Text7"), "79840");
    d.rb1a();
    EXPECT_DOUBLE_EQ(d.v.ERb1, 5.9947);
    EXPECT_EQ(d.texto("Text8"), "8779.4867");
    EXPECT_EQ(d.texto("Label5"), "Cbp= 49 mF");

    d.rb2();
    EXPECT_EQ(d.ultimo().fin, Fin::Rb2Baja);
    EXPECT_EQ(d.texto("Text6"), "159.9998");

    d.rb2("9000");
    ASSERT_EQ(d.ultimo().fin, Fin::Sigue);
    EXPECT_EQ(d.texto("Text6"), "1988.528");
    EXPECT_EQ(d.texto("Text7"), "79840");
    EXPECT_EQ(d.texto("Label13"), "Zin= 2581 Ohms");
    EXPECT_EQ(d.texto("Label2"), "Ccin= 3 mF (200 c/s)");
    EXPECT_EQ(d.texto("Text9"), "51634");
    EXPECT_EQ(d.texto("Label21"), "Vg (Q1)= 210");
    EXPECT_EQ(d.texto("Label20"), "Eg= 0.3349 V(r.m.s.)");

    d.rs();
    EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
    EXPECT_EQ(d.texto("Label9"), "RLb = 6400 Ohm");
    EXPECT_EQ(d.texto("Label22"), "RLa = 1600 Ohm\nCbp1 = 4 mF");

    d.entrarPotencia();
    EXPECT_EQ(d.texto("Text1"), "1.1002");
}

TEST(Ejemplo, ReportFiguresOfTheWorkedDesigns) {
    // The report writes Vg's whole part and Eopp in four decimals.
    Diseno a(form15::kVariante);
    a.hastaRb2();
    a.rb2("180");
    EXPECT_EQ(plat::TextoEntero(a.v.Vg).toStdString(), "239");
    EXPECT_EQ(cuatro(a.v.Eopp), "9.992");
    Diseno b(form20::kVariante);
    b.hastaRb2();
    b.rb2("9000");
    EXPECT_EQ(plat::TextoEntero(b.v.Vg).toStdString(), "210");
}
