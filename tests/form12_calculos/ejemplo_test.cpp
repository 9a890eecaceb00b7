// The constant-current source designed step by step, with every number the
// steps show, in the forms the window shows them: the worked design (Eb 3,
// EQ 3, Ebias 7.2, Res 3.6, K 0.5) and the cases of each step.
#include "designers/form12/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <string>

using namespace form12;

namespace {

std::string completo(double v) { return plat::Texto(v).toStdString(); }
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
double val(const char* t) { return plat::Val(QString::fromLatin1(t)); }

// Steps 1 to 3 walked with Enter: QIc 1 (the default on entry), Eb and EQ.
Valores primerosPasos(double eb, double eq) {
    Valores v;
    EXPECT_EQ(salirQIc(v, val("1 mA")).salida, Salida::Ok);
    salirEb(v, eb);
    salirEQ(v, eq);
    return v;
}

// The worked design up to the Rb2 box: Eb 3, EQ 3, Ebias 7.2, Res 3.6
// (QIc 1 mA), K 0.5 (Enter on "K=0.5"), Rb1 6 accepted.
Valores hastaRb2() {
    Valores v = primerosPasos(3, 3);
    entrarEbias(v);
    EXPECT_EQ(salirEbias(v, val("7.2")).salida, Salida::Ok);
    entrarRes(v);
    EXPECT_EQ(salirRes(v, val("3.6")).salida, Salida::Ok);
    entrarK(v);
    salirK(v, plat::Val(plat::Texto(val("K=0.5"))));
    EXPECT_EQ(entrarRb1(v).salida, Salida::Ok);
    EXPECT_EQ(salirRb1(v, 6).salida, Salida::Ok);
    return v;
}

} // namespace

// Step 1: the collector current, its floor of 0.1 mA and the 40 mA warning.
TEST(Ejemplo, CollectorCurrentStep) {
    struct Caso {
        const char* tecleado;
        const char* alEnter;  // the box after Enter (full form of its value)
        const char* alSalir;  // the number before " mA" after leaving
        Salida salida;
        bool reemplazado;
    };
    const Caso casos[] = {
        {"0.05", "0.05", "0.1", Salida::Ok, true},
        {"0.1", "0.1", "0.1", Salida::Ok, false},
        {"40", "40", "40", Salida::Ok, false},
        {"40.5", "40.5", "40.5", Salida::Criterio, false},
        {"2.50", "2.5", "2.5", Salida::Ok, false},
        {"6 mA", "6", "6", Salida::Ok, false},
        {"QIc", "0", "0.1", Salida::Ok, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const std::string enter = completo(val(c.tecleado));
        EXPECT_EQ(enter, c.alEnter);
        Valores v;
        const Resultado r = salirQIc(v, val(c.alEnter));
        EXPECT_EQ(completo(v.QIc), c.alSalir);
        EXPECT_EQ(r.salida, c.salida);
        EXPECT_EQ(r.reemplazado, c.reemplazado);
    }
    EXPECT_EQ(kQIcPredeterminada, 1);  // "1 mA" on entry, "1" on the restart click
}

// Steps 2 and 3: Eb raised to 2 V; EQ always ends equal to Eb; the proposed
// Ebias EQ + Eb + 1.2.
TEST(Ejemplo, BaseAndCollectorVoltages) {
    struct Caso {
        double eb, eq;
        const char* ebTexto;
        const char* eqTexto;
        const char* ebias;
    };
    const Caso casos[] = {
        {1.5, 2, "2", "2", "5.2"},
        {6, 5000, "6", "6", "13.2"},
        {3, 3, "3", "3", "7.2"},
        {3, 0, "3", "3", "7.2"},  // a placeholder or a word reads 0
        {0, 0, "2", "2", "5.2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.eb);
        Valores v;
        salirQIc(v, 1);
        salirEb(v, c.eb);
        EXPECT_EQ(completo(v.Eb), c.ebTexto);
        salirEQ(v, c.eq);
        EXPECT_EQ(completo(v.EQ), c.eqTexto);
        EXPECT_EQ(completo(v.Ebias), c.ebias);
        // Step 4's entry shows and takes back the same number.
        entrarEbias(v);
        EXPECT_EQ(completo(v.Ebias), c.ebias);
    }
}

// Step 4: Ebias left at the proposal and below it; Res from QIc 1 mA.
TEST(Ejemplo, BiasSupplyStep) {
    struct Caso {
        double ebias;
        const char* eq;   // Text3 after leaving
        const char* res;  // Text4 on entering step 5
    };
    const Caso casos[] = {
        {7.2, "3", "3.6"},
        {5, "3", "1.4"},  // EQ = 0.8 is raised to 3; Ebias stays 5
        {10, "5.8", "6.4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ebias);
        Valores v = primerosPasos(3, 3);
        entrarEbias(v);
        const Resultado r = salirEbias(v, c.ebias);
        EXPECT_EQ(r.salida, Salida::Ok);
        EXPECT_EQ(v.Ebias, c.ebias);
        EXPECT_EQ(completo(v.EQ), c.eq);
        EXPECT_EQ(v.Vj, 0.6);
        entrarRes(v);
        EXPECT_EQ(cuatro(v.Res), c.res);
        EXPECT_EQ(v.Res, plat::Val(plat::Cuatro(v.Res)));
    }

    // A click on Text9 proposes EQ + Eb + 1.2 again.
    Valores v = primerosPasos(3, 3);
    salirEbias(v, 5);
    clicEbias(v);
    EXPECT_EQ(completo(v.Ebias), "7.2");
}

// Step 5: the chosen Res, the current it gives and the low-current question.
TEST(Ejemplo, EmitterResistorStep) {
    auto preparado = [] {
        Valores v = primerosPasos(3, 3);
        entrarEbias(v);
        salirEbias(v, 7.2);
        entrarRes(v);
        return v;
    };

    {
        Valores v = preparado();
        const Resultado r = salirRes(v, 3.3);
        EXPECT_EQ(r.salida, Salida::Ok);
        EXPECT_EQ(completo(v.Res), "3.3");
        EXPECT_EQ(cuatro(v.QIc), "1.0909");
        // Step 6 then proposes the supply this Res needs: 3 + 3.6 + 0.6.
        entrarK(v);
        EXPECT_EQ(completo(v.Ebias), "7.2");
        EXPECT_EQ(cuatro(v.K), "0.5");
        EXPECT_EQ(cuatro(ibiasPredeterminada(v.QIc)), "0.5455");
    }
    {
        Valores v = preparado();
        const Resultado r = salirRes(v, 100);
        EXPECT_EQ(r.salida, Salida::CorrienteBaja);
        EXPECT_EQ(cuatro(v.QIc), "0.036");
        // OK keeps the values and goes back to Text4; Cancel rounds Res as
        // shown ("100Kohms") and takes QIc = EQ / Res before the restart.
        cancelarRes(v);
        EXPECT_EQ(cuatro(v.Res), "100");
        EXPECT_EQ(cuatro(v.QIc), "0.03");
    }
    {
        Valores v = preparado();
        const Resultado r = salirRes(v, val(""));  // left empty
        EXPECT_TRUE(r.reemplazado);
        EXPECT_EQ(completo(v.Res), "0.001");
        EXPECT_EQ(cuatro(v.QIc), "3600");
        EXPECT_EQ(r.salida, Salida::Ok);
    }
    {
        // 0.2 mA exactly passes: Res 18 gives 3.6 / 18.
        Valores v = preparado();
        EXPECT_EQ(salirRes(v, 18).salida, Salida::Ok);
        EXPECT_EQ(completo(v.QIc), "0.2");
        Valores w = preparado();
        EXPECT_EQ(salirRes(w, 18.001).salida, Salida::CorrienteBaja);
    }
    {
        // A click rounds Res to four decimals, as the box shows it.
        Valores v = preparado();
        v.Res = 3.6 / 7;
        clicRes(v);
        EXPECT_EQ(v.Res, 0.5143);
    }
}

// Step 6: K accepted from 0.3 to 1, anything else 0.5; S = 1 / K.
TEST(Ejemplo, DividerFactorStep) {
    // Enter turns "K=0.5" into "0" before the leave reads it.
    EXPECT_EQ(completo(val("K=0.5")), "0");

    struct Caso {
        const char* texto;
        const char* k;
        const char* s;
        bool reemplazado;
    };
    const Caso casos[] = {
        {"0.3", "0.3", "3.3333", false}, {"1", "1", "1", false},     {"0.29", "0.5", "2", true},
        {"1.01", "0.5", "2", true},      {"K=0.5", "0.5", "2", true}, {"", "0.5", "2", true},
        {"0.75", "0.75", "1.3333", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Valores v;
        const Resultado r = salirK(v, val(c.texto));
        EXPECT_EQ(cuatro(v.K), c.k);
        EXPECT_EQ(cuatro(v.S), c.s);
        EXPECT_EQ(r.reemplazado, c.reemplazado);
    }
}

// Steps 7 to 9 of the worked design.
TEST(Ejemplo, DividerAndAnalysisOfTheWorkedDesign) {
    Valores v = primerosPasos(3, 3);
    entrarEbias(v);
    salirEbias(v, 7.2);
    entrarRes(v);
    salirRes(v, 3.6);
    EXPECT_EQ(v.QIc, 1);
    entrarK(v);
    EXPECT_EQ(completo(v.Ebias), "7.2");
    salirK(v, 0);

    // Entering Text6.
    ASSERT_EQ(entrarRb1(v).salida, Salida::Ok);
    EXPECT_EQ(cuatro(v.Ibias), "0.5");
    EXPECT_EQ(cuatro(v.Rb1), "6");
    EXPECT_EQ(cuatro(v.S), "2");

    // Leaving Text6.
    struct Caso {
        const char* texto;
        Salida salida;
        const char* real;  // IbiasReal
        const char* rb1;
    };
    const Caso casos[] = {
        {"6", Salida::Ok, "0.5", "6"},
        {"10", Salida::Ok, "0.3", "10"},  // the lower end is accepted
        {"12", Salida::DivisorBajo, "0.25", "12"},
        {"2.7", Salida::DivisorAlto, "1.1111", "2.7"},
        {"", Salida::Ok, "0.5", "6"},  // empty: Eb / Ibias, shown in full
        {"Rb1", Salida::Ok, "0.5", "6"},
        {"3", Salida::Ok, "1", "3"},  // the upper end is accepted
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Valores w = v;
        const Resultado r = salirRb1(w, val(c.texto));
        EXPECT_EQ(r.salida, c.salida);
        EXPECT_EQ(cuatro(w.IbiasReal), c.real);
        EXPECT_EQ(completo(w.Rb1), c.rb1);
        EXPECT_EQ(r.reemplazado, std::string(c.texto).empty() || std::string(c.texto) == "Rb1");
        // Ibias takes the divider current only when it is accepted.
        EXPECT_EQ(cuatro(w.Ibias), c.salida == Salida::Ok ? c.real : "0.5");
    }

    ASSERT_EQ(salirRb1(v, 6).salida, Salida::Ok);
    EXPECT_EQ(cuatro(v.Ibias), "0.5");  // what Text5 shows

    // Entering Text7 with Text5 showing "0.5".
    ASSERT_EQ(entrarRb2(v, val("0.5")).salida, Salida::Ok);
    EXPECT_EQ(cuatro(v.Rb2), "7.2");
    EXPECT_EQ(cuatro(v.K), "0.5");
    EXPECT_EQ(cuatro(v.S), "2");

    // Leaving Text7.
    struct CasoRb2 {
        const char* texto;
        Salida salida;
        const char* real;
        const char* rb2;
    };
    const CasoRb2 casosRb2[] = {
        {"6.8", Salida::Ok, "0.5294", "6.8"},
        {"3", Salida::DivisorAlto, "1.2", "3"},  // Text7 shows 6, Rb2 stays 3
        {"15", Salida::DivisorBajo, "0.24", "15"},
        {"", Salida::Ok, "0.5143", "7"},
        {"3.6", Salida::Ok, "1", "3.6"},  // Rb2 = Res: the upper end
        {"12", Salida::Ok, "0.3", "12"},  // Res / 0.3: the lower end
    };
    for (const CasoRb2& c : casosRb2) {
        SCOPED_TRACE(c.texto);
        Valores w = v;
        const Resultado r = salirRb2(w, val(c.texto));
        EXPECT_EQ(r.salida, c.salida);
        EXPECT_EQ(cuatro(w.IbiasReal), c.real);
        EXPECT_EQ(completo(w.Rb2), c.rb2);
        EXPECT_EQ(completo(w.QIcControl), "1");
        EXPECT_EQ(cuatro(w.Ibias), "0.5");  // never changed by this step
    }

    ASSERT_EQ(salirRb2(v, 6.8).salida, Salida::Ok);

    // Entering Text10: the analysis.
    ASSERT_EQ(entrarAnalisis(v).salida, Salida::Ok);
    EXPECT_EQ(cuatro(v.ERes), "3.4235");  // Text8 "3.4235V"
    EXPECT_EQ(cuatro(v.Rb2), "6.8");      // Text7 "6.8  K"
    EXPECT_EQ(cuatro(v.Eb), "3.1765");    // Text2 "3.1765 v"
    EXPECT_EQ(cuatro(v.QIc), "0.951");    // Text1 "0.951mA"
    EXPECT_EQ(cuatro(v.EQ), "3.1765");    // Text3 "3.1765V"
    EXPECT_NEAR(v.QIc, 0.95098, 1e-5);
}

// Clicks on the boxes of steps 6 to 8 round the value to what the box shows.
TEST(Ejemplo, ClicksTakeTheShownValue) {
    Valores v = hastaRb2();
    v.K = 1.0 / 3;
    clicK(v);
    EXPECT_EQ(v.K, 0.3333);
    v.Rb1 = 20.0 / 3;
    clicRb1(v);
    EXPECT_EQ(v.Rb1, 6.6667);
    ASSERT_EQ(clicRb2(v, val("0.5294")).salida, Salida::Ok);
    EXPECT_EQ(v.Ibias, 0.5294);
    EXPECT_EQ(cuatro(v.Rb2), "6.8002");  // 3.6 / 0.5294
    EXPECT_EQ(v.K, 0.3333);              // not recomputed by the click
}
