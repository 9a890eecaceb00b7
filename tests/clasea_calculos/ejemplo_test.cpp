// The worked designs of both class A designers, played box by box with the
// start values (0.78 W, 16 ohm) and every proposal accepted: every number the
// design steps give for them.
#include "designers/form15/calculos.h"
#include "designers/form20/calculos.h"
#include "diseno.h"
#include "platform/numeros.h"
#include "support/muestras.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <utility>

using clasea::Fin;
using pruebaclasea::Diseno;

namespace {
// Four-decimal text, so figures are compared as the window prints them rather than as raw doubles.
std::string cuatro(double x) { return plat::Cuatro(x).toStdString(); }

// The worked design box by box, every proposal accepted; the proposed Rb2
// ("rb2") is refused and `rb2` typed instead ("Rb2"). After each step (named
// as Diseno's call) its texts are checked by `muestras` and its numbers by
// `ademas`; a fatal failure stops the walk.
void disenoEntero(Diseno& d, const char* rb2, const prueba::MuestrasPorPaso& muestras,
                  const std::function<void(const std::string&)>& ademas) {
    // Names double as keys into muestras. "rb2" leaves the Rb2 box with its proposal, and "Rb2"
    // then types the given value into the same box.
    const std::pair<const char*, std::function<void()>> pasos[] = {
        {"potencia", [&] { d.potencia(); }}, {"carga", [&] { d.carga(); }},
        {"betaQ2", [&] { d.betaQ2(); }},     {"betaQ1", [&] { d.betaQ1(); }},
        {"corriente", [&] { d.corriente(); }}, {"fuente", [&] { d.fuente(); }},
        {"entrarRL", [&] { d.entrarRL(); }}, {"rl", [&] { d.rl(); }},
        {"rb1b", [&] { d.rb1b(); }},         {"rb1a", [&] { d.rb1a(); }},
        {"rb2", [&] { d.rb2(); }},           {"Rb2", [&] { d.rb2(rb2); }},
        {"rs", [&] { d.rs(); }},             {"entrarPotencia", [&] { d.entrarPotencia(); }},
    };
    for (const auto& [paso, hacer] : pasos) {
        SCOPED_TRACE(std::string("after ") + paso);
        hacer();
        // The callback gives an empty text for a control never written, so an expected "" passes
        // for a caption that no step set.
        prueba::comprobarMuestras(muestras, paso,
                                  [&d](const char* control) -> std::optional<QString> {
                                      return QString::fromStdString(d.texto(control));
                                  });
        ademas(paso);
        // Stops the walk after a failed ASSERT, so later steps never run on a design the failed
        // step left half done.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

} // namespace

TEST(Ejemplo, SimpleStageWithEveryProposalAccepted) {
    Diseno d(form15::kVariante);
    disenoEntero(
        d, "180",
        {
            {"carga", {{"Q1", "Eq= 6.5947 V"}, {"Label14", "RLw= 16 Ohms"}}},
            {"betaQ1", {{"Text3", "0.4121"}}},
            {"corriente", {{"Text4", "13.1872"}}},
            {"fuente",
             {{"Label1", "EQ2= 6.5936 V"},
              {"Q1", "EQ1= 7.1936 V"},
              {"Label10", "ERL= 5.9936 V"},
              {"Label17", "ERLw= 6.5936 V"},
              {"Text5", "160"}}},
            {"entrarRL", {{"Label19", "Zin= 1600 Ohm"}}},
            {"rl", {{"Label8", "0.0375\n   A"}, {"Text6", "160"}}},
            {"rb1b", {{"Text7", "1440"}}},
            {"rb1a", {{"Text8", "160.1537"}, {"Label5", "Cbp= 49.7611 mF"}}},
            // The four-decimal proposal itself gives an Rb1b just below 10 x RLw.
            {"rb2", {{"Text6", "159.9996"}}},
            {"Rb2",
             {{"Text6", "338.2412"},
              {"Text7", "1440"},
              {"Label13", "Zin= 47 Ohms"},
              {"Label2", "Ccin= 169.0605 mF (200 c/s)"},
              {"Text9", "941"},
              {"Label21", "Vg (Q1)= 239 "},
              {"Label20", "Eg= 0.2947 V(r.m.s.)"}}},
            {"rs", {{"Label20", "Ein= 0.2944 V(ef)"}, {"Label9", ""}}},  // the simple stage keeps RL whole
            {"entrarPotencia", {{"Text1", "1.3582"}}},
        },
        [&d](const std::string& paso) {
            if (paso == "carga") {
                // 0.78 W into 16 ohm gives sqrt(8 x 0.78 x 16) = sqrt(99.84) = 9.99199679 V peak
                // to peak.
                EXPECT_NEAR(d.v.Eopp, 9.99199679, 1e-8);
                EXPECT_DOUBLE_EQ(d.v.Eq, 6.5947);
                EXPECT_DOUBLE_EQ(d.v.ERLw, 5.9947);
                // QIc2 is Eopp / (2 x 16) = 9.992 / 32 = 0.31225 A.
                EXPECT_NEAR(d.v.QIc2, 0.31225, 1e-5);
                // QIcRLw is ERLw / RLw = 5.9947 / 16 = 0.37466875, with ERLw = Eq 6.5947 - 0.6.
                EXPECT_DOUBLE_EQ(d.v.QIcRLw, 0.37466875);
            } else if (paso == "corriente") {
                // After the current step ERLw becomes half of Text4's 13.1872 (0.4121 x 2 x 16),
                // that is 6.5936.
                EXPECT_DOUBLE_EQ(d.v.ERLw, 6.5936);
            } else if (paso == "rl") {
                EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
                EXPECT_FALSE(d.ultimo().superaCuarenta);
                EXPECT_EQ(cuatro(d.v.QIc1Minima), "0.0062");
                EXPECT_NEAR(d.v.QIc1, 0.03746, 1e-12);
                EXPECT_EQ(cuatro(d.v.Rb1Total / 1000), "1.6");
                // The proposed RL of 160 is 10 x RLw; Zin 1600 is 10 x RL, and Rb1a's 1440 is 1600
                // - 160.
                EXPECT_EQ(cuatro(10 * d.v.RLw), "160");
            } else if (paso == "rb1b") {
                EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
            } else if (paso == "rb2") {
                EXPECT_FALSE(d.rb2Rechazado);
                // Leaving the proposed Rb2 unchanged is not refused by the tolerance check, yet
                // the step ends in Rb2Baja.
                EXPECT_EQ(d.ultimo().fin, Fin::Rb2Baja);
            } else if (paso == "Rb2") {
                EXPECT_FALSE(d.rb2Rechazado);
                ASSERT_EQ(d.ultimo().fin, Fin::Sigue);
            } else if (paso == "entrarPotencia") {
                // Entering the power box sets Eopp from the current box: 0.4121 x 2 x 16 =
                // 13.1872.
                EXPECT_DOUBLE_EQ(d.v.Eopp, 0.4121 * 2 * 16);
                EXPECT_EQ(cuatro(d.v.Eopp), "13.1872");
            }
        });
}

TEST(Ejemplo, DarlingtonStageWithEveryProposalAccepted) {
    Diseno d(form20::kVariante);
    disenoEntero(
        d, "9000",
        {
            {"carga", {{"Q1", "Eq= 6.5947 V"}}},
            {"betaQ1", {{"Text3", "0.3709"}}},
            {"corriente", {{"Text4", "11.8688"}}},
            {"fuente", {{"Label1", "EQ3= 5.9344 V"}, {"Q1", "EQ1= 6.5947 V"}, {"Label10", "ERL= 5.2741 V"},
                        {"Text5", "8000"}}},
            {"entrarRL", {{"Label19", "Zin= 80000 Ohm"}}},
            {"rl", {{"Label8", "0.0007\n   A"}, {"Text6", "160"}}},
            {"rb1b", {{"Text7", "79840"}}},
            {"rb1a", {{"Text8", "8779.4867"}, {"Label5", "Cbp= 49 mF"}}},
            {"rb2", {{"Text6", "159.9998"}}},
            {"Rb2",
             {{"Text6", "1988.528"},
              {"Text7", "79840"},
              {"Label13", "Zin= 2581 Ohms"},
              {"Label2", "Ccin= 3 mF (200 c/s)"},
              {"Text9", "51634"},
              {"Label21", "Vg (Q1)= 210"},
              {"Label20", "Eg= 0.3349 V(r.m.s.)"}}},
            {"rs", {{"Label9", "RLb = 6400 Ohm"}, {"Label22", "RLa = 1600 Ohm\nCbp1 = 4 mF"}}},
            {"entrarPotencia", {{"Text1", "1.1002"}}},
        },
        [&d](const std::string& paso) {
            if (paso == "carga") {
                // The Darlington stage takes 1.2 V off Eq (6.5947 - 1.2 = 5.3947), so QIcRLw =
                // 5.3947 / 16 = 0.33716875.
                EXPECT_DOUBLE_EQ(d.v.ERLw, 5.3947);
                EXPECT_DOUBLE_EQ(d.v.QIcRLw, 0.33716875);
            } else if (paso == "betaQ2") {
                EXPECT_DOUBLE_EQ(d.v.BetaQ2, 50);
            } else if (paso == "betaQ1") {
                // The criteria panel's figures when the second beta is left.
                EXPECT_EQ(cuatro(d.v.Eopp), "9.992");
                // Four-decimal texts, so 0.31225 shows as "0.3122" and 0.33716875 as "0.3372".
                EXPECT_EQ(cuatro(d.v.QIc2), "0.3122");
                EXPECT_EQ(cuatro(d.v.ERLw), "5.3947");
                EXPECT_EQ(cuatro(d.v.QIcRLw), "0.3372");
            } else if (paso == "corriente") {
                // Half of Text4's 11.8688 (0.3709 x 32).
                EXPECT_DOUBLE_EQ(d.v.ERLw, 5.9344);
            } else if (paso == "fuente") {
                EXPECT_EQ(d.ultimo().fin, Fin::Sigue);  // ERL 5.2741 is above Eopp / 2 = 4.996
            } else if (paso == "rl") {
                EXPECT_EQ(d.ultimo().fin, Fin::Sigue);  // 10 x RL equals Zin
                EXPECT_FALSE(d.ultimo().superaCuarenta);
                // Betas 50 and 100 give the Darlington's 5000; Zin 80000 is 10 x RL 8000, and
                // Rb1a's 79840 is 80000 - 160.
                EXPECT_EQ(plat::Texto(d.v.BetaQ2 * d.v.BetaQ1).toStdString(), "5000");
                EXPECT_EQ(cuatro(d.v.QIc1Minima), "0.0001");
                EXPECT_NEAR(d.v.QIc1, 0.00065926, 1e-8);
                EXPECT_EQ(cuatro(d.v.Rb1Total / 1000), "80");
            } else if (paso == "rb1a") {
                // ERb1 equals ERLw from the load step, 5.9947, and not the 5.9344 of the current
                // step.
                EXPECT_DOUBLE_EQ(d.v.ERb1, 5.9947);
            } else if (paso == "rb2") {
                EXPECT_EQ(d.ultimo().fin, Fin::Rb2Baja);
            } else if (paso == "Rb2") {
                ASSERT_EQ(d.ultimo().fin, Fin::Sigue);
            } else if (paso == "rs") {
                // The Darlington variant divides RL, so the result checked here is that of the
                // division step recorded after the Rs step.
                EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
            }
        });
}

// Without entering the power box, Eopp still holds the load step's 9.992, not the 13.1872 that
// entrarPotencia would write.
TEST(Ejemplo, ReportFiguresOfTheWorkedDesigns) {
    // The report writes Vg's whole part and Eopp in four decimals.
    Diseno a(form15::kVariante);
    a.hastaRb2();
    a.rb2("180");
    // Vg's whole part: the simple stage gives 239 and the Darlington stage 210, as their captions
    // show.
    EXPECT_EQ(plat::TextoEntero(a.v.Vg).toStdString(), "239");
    EXPECT_EQ(cuatro(a.v.Eopp), "9.992");
    Diseno b(form20::kVariante);
    b.hastaRb2();
    b.rb2("9000");
    EXPECT_EQ(plat::TextoEntero(b.v.Vg).toStdString(), "210");
}
