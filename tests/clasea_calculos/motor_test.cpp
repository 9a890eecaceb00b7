// The class A engine: the two circuits' rows, the clamps and the limits of
// every step, run on both designers from one table where the Parts give the
// same case for both, and the zero divisors that restart the design.
#include "designers/clasea/filas.h"
#include "designers/form15/calculos.h"
#include "designers/form15/textos.h"
#include "designers/form20/calculos.h"
#include "designers/form20/textos.h"
#include "diseno.h"
#include "platform/numeros.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace clasea;
using pruebaclasea::Diseno;

namespace {

const Variante& simple = form15::kVariante;
const Variante& darlington = form20::kVariante;

std::string txt(const std::optional<QString>& t) { return t ? t->toStdString() : std::string("(kept)"); }

} // namespace

TEST(Motor, RowsOfTheTwoCircuits) {
    struct Fila {
        const Variante* var;
        double potenciaMinima;
        const char* betaQ2;
        double caida;
        Eq1 eq1;
        bool alEnter, rlBeta, zinBeta, recorte, enteros, blanco, divide;
        const char* prefijo;
    };
    const Fila filas[] = {
        {&simple, 0.000001, "100", 0.6, Eq1::ERLwMasVbe, false, false, false, false, false, true, false, "EQ2= "},
        {&darlington, 0.01, "50", 1.2, Eq1::TensionReposo, true, true, true, true, true, false, true, "EQ3= "},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.betaQ2);
        EXPECT_EQ(f.var->potenciaMinima, f.potenciaMinima);
        EXPECT_STREQ(f.var->betaQ2Inicial, f.betaQ2);
        EXPECT_EQ(f.var->caidaBaseEmisor, f.caida);
        EXPECT_EQ(f.var->eq1, f.eq1);
        EXPECT_EQ(f.var->pasosAlEnter, f.alEnter);
        EXPECT_EQ(f.var->rlConBetaQ2, f.rlBeta);
        EXPECT_EQ(f.var->zinConBetaQ1, f.zinBeta);
        EXPECT_EQ(f.var->controlRecorte, f.recorte);
        EXPECT_EQ(f.var->microfaradiosEnteros, f.enteros);
        EXPECT_EQ(f.var->blancoTrasVg, f.blanco);
        EXPECT_EQ(f.var->divideRL, f.divide);
        EXPECT_STREQ(f.var->prefijoEQ2, f.prefijo);
    }
}

TEST(Motor, FixedClampsOfTheFirstBoxes) {
    struct Caso {
        const char* que;
        std::function<disenos::Recorte(double)> recortar;
        double entrada;
        const char* texto;  // nullptr: kept as typed
    };
    // The clamps of the rows: the power's per designer, the others shared.
    auto caja = [](const Tabla& t, Control c) {
        return [&t, c](double x) { return *recortarCaja(t, c, x, Valores{}); };
    };
    auto potencia = [&](const Variante& var) { return caja(&var == &simple ? form15::tabla() : form20::tabla(), Control::Text1); };
    const auto recortarCarga = caja(form15::tabla(), Control::Text2);
    const auto recortarBetaQ2 = caja(form20::tabla(), Control::Text10);
    const auto recortarBetaQ1 = caja(form15::tabla(), Control::Text11);
    const Caso casos[] = {
        {"Po simple 0", potencia(simple), 0, "0.78"},
        {"Po simple empty", potencia(simple), plat::Val(""), "0.78"},
        {"Po simple 150", potencia(simple), 150, "0.78"},
        {"Po simple 100", potencia(simple), 100, nullptr},
        {"Po simple 100.0001", potencia(simple), 100.0001, "0.78"},
        {"Po simple 0.000001", potencia(simple), 0.000001, nullptr},
        {"Po Darlington 0", potencia(darlington), 0, "0.78"},
        {"Po Darlington 0.009", potencia(darlington), 0.009, "0.78"},
        {"Po Darlington empty", potencia(darlington), plat::Val(""), "0.78"},
        {"Po Darlington 150", potencia(darlington), 150, "0.78"},
        {"Po Darlington 0.01", potencia(darlington), 0.01, nullptr},
        {"Po Darlington 100", potencia(darlington), 100, nullptr},
        {"Po Darlington 0.000001", potencia(darlington), 0.000001, "0.78"},
        {"RLw 0.005", recortarCarga, 0.005, "1"},
        {"RLw empty", recortarCarga, plat::Val(""), "1"},
        {"RLw 0.01", recortarCarga, 0.01, nullptr},
        {"Beta Q2 0", recortarBetaQ2, 0, "50"},
        {"Beta Q2 0.5", recortarBetaQ2, 0.5, "50"},
        {"Beta Q2 1", recortarBetaQ2, 1, nullptr},
        {"Beta Q1 0", recortarBetaQ1, 0, "100"},
        {"Beta Q1 0.5", recortarBetaQ1, 0.5, "100"},
        {"Beta Q1 1", recortarBetaQ1, 1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const disenos::Recorte r = c.recortar(c.entrada);
        if (c.texto) {
            EXPECT_EQ(txt(r.texto), c.texto);
            EXPECT_EQ(r.valor, plat::Val(QString::fromLatin1(c.texto)));
        } else {
            EXPECT_FALSE(r.texto);
            EXPECT_EQ(r.valor, c.entrada);
        }
    }
}

TEST(Motor, LoadOfOneOhmWhenTheLoadBoxIsLeftTooSmall) {
    for (const Variante* var : {&simple, &darlington}) {
        Diseno d(*var);
        d.carga("0.005");
        EXPECT_EQ(d.texto("Text2"), "1");
        EXPECT_EQ(d.v.RLw, 1);
        EXPECT_EQ(d.v.Eopp, std::sqrt(0.78 * 8 * 1));
    }
}

TEST(Motor, LoudspeakerTakesSeventyPercentOfWhatTheLoadBoxShows) {
    for (const Variante* var : {&simple, &darlington}) {
        Diseno d(*var);
        d.carga();
        const Valores antes = d.v;
        d.parlante();
        EXPECT_EQ(d.texto("Text2"), "11.2");
        EXPECT_EQ(d.texto("Label14"), "RLw= 11.2 Ohms");
        EXPECT_EQ(d.v.RLwIngresada, 16);
        EXPECT_DOUBLE_EQ(d.v.RLw, 11.2);
        // The load step's figures stay those of the typed load.
        EXPECT_EQ(d.v.Eopp, antes.Eopp);
        EXPECT_EQ(d.v.ERLw, antes.ERLw);
        EXPECT_EQ(d.v.QIcRLw, antes.QIcRLw);
        d.parlante();
        EXPECT_EQ(d.texto("Text2"), "7.84");
        EXPECT_DOUBLE_EQ(d.v.RLwIngresada, 11.2);
    }
}

TEST(Motor, QuiescentCurrentAboveOneAmpereWarnsAndStays) {
    for (const Variante* var : {&simple, &darlington}) {
        Diseno d(*var);
        d.potencia();
        d.carga();
        d.betaQ2();
        d.betaQ1();
        d.corriente("1");
        EXPECT_FALSE(d.ultimo().superaIcMax);
        d.corriente("1.0001");
        EXPECT_TRUE(d.ultimo().superaIcMax);
        EXPECT_EQ(d.v.QIc2, 1.0001);
        EXPECT_EQ(d.texto("Text4"), "32.0032");
        // Too small a current puts the proposal back.
        d.corriente("0.009");
        EXPECT_EQ(d.texto("Text3"), d.var.eq1 == Eq1::ERLwMasVbe ? "0.4121" : "0.3709");
    }
}

TEST(Motor, SupplyFallsBackToTheOneAcceptedBefore) {
    struct Caso {
        const Variante* var;
        const char* doble;    // 2 x ERLw, before any supply step
        const char* primera;  // the supply accepted first
    };
    for (const Caso& c : {Caso{&simple, "13.1872", "14"}, Caso{&darlington, "11.8688", "14"}}) {
        Diseno d(*c.var);
        d.potencia();
        d.carga();
        d.betaQ2();
        d.betaQ1();
        d.corriente();
        d.fuente("0");
        EXPECT_EQ(d.texto("Text4"), c.doble);
        d.fuente(c.primera);
        d.fuente("0");
        EXPECT_EQ(d.texto("Text4"), c.primera);
        EXPECT_EQ(d.v.Es, 14);
    }
}

TEST(Motor, SupplyLimitsAndClipping) {
    struct Caso {
        const char* que;
        const Variante* var;
        double erlw, eq, eopp, es;
        bool eq2Supera, eq1Supera;
        Fin fin;
    };
    const Caso casos[] = {
        // The simple stage's EQ1 depends on ERLw alone.
        {"simple ERLw 29.4", &simple, 29.4, 0, 10, 58.8, false, false, Fin::Sigue},
        {"simple ERLw 29.4001", &simple, 29.4001, 0, 10, 58.8002, false, true, Fin::Sigue},
        {"simple both", &simple, 29.5, 0, 10, 70, true, true, Fin::Sigue},
        {"simple EQ2 exactly 30", &simple, 10, 0, 10, 40, false, false, Fin::Sigue},
        {"simple never checks clipping", &simple, 5.9344, 6.5947, 9.992, 11, false, false, Fin::Sigue},
        // The Darlington stage checks the driver's Eq and the clipping.
        {"Darlington 11 V clips", &darlington, 5.9344, 6.5947, 9.99199679, 11, false, false, Fin::OndaRecortada},
        {"Darlington 12 V", &darlington, 5.9344, 6.5947, 9.99199679, 12, false, false, Fin::Sigue},
        {"Darlington 40 V", &darlington, 5.9344, 6.5947, 9.99199679, 40, true, false, Fin::Sigue},
        {"Darlington ERL exactly Eopp / 2", &darlington, 1, 1, 4, 3, false, false, Fin::Sigue},
        {"Darlington just below", &darlington, 1, 1, 4, 2.9999, false, false, Fin::OndaRecortada},
        {"Darlington Eq above 30", &darlington, 1, 30.0001, 4, 40, true, true, Fin::Sigue},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Valores v;
        v.RLw = 16;
        v.BetaQ2 = 50;
        v.ERLw = c.erlw;
        v.Eq = c.eq;
        v.Eopp = c.eopp;
        const Resultado r = pasoFuente(v, c.es, *c.var);
        EXPECT_EQ(r.eq2Supera, c.eq2Supera);
        EXPECT_EQ(r.eq1Supera, c.eq1Supera);
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(v.Es, c.es);
    }
    // Values of the Darlington supply step of 11 V, written before the warning.
    Valores v;
    v.RLw = 16;
    v.BetaQ2 = 50;
    v.ERLw = 5.9344;
    v.Eq = 6.5947;
    v.Eopp = 9.99199679;
    pasoFuente(v, 11, darlington);
    EXPECT_EQ(plat::Cuatro(v.ERL).toStdString(), "4.4053");
    EXPECT_EQ(v.RL, 8000);
    EXPECT_EQ(v.EQ1, 0);
    pasoFuente(v, 12, darlington);
    EXPECT_EQ(plat::Cuatro(v.ERL).toStdString(), "5.4053");
    pasoFuente(v, 40, darlington);
    EXPECT_EQ(plat::Cuatro(v.EQ2).toStdString(), "34.0656");
}

TEST(Motor, DriverLoadAgainstZinAndTheDriverCurrent) {
    struct Caso {
        const char* que;
        const Variante* var;
        const char* betaQ2;
        const char* rl;
        Fin fin;
        bool cuarenta;
        const char* qic1;  // four-decimal QIc1, when computed
    };
    const Caso casos[] = {
        {"simple 160 with Zin 1600", &simple, "100", "160", Fin::Sigue, false, "0.0375"},
        {"simple 160 with Beta Q2 50", &simple, "50", "160", Fin::RLExcesiva, false, nullptr},
        {"simple 80 with Beta Q2 50", &simple, "50", "80", Fin::Sigue, true, "0.0749"},
        {"simple 160.0001", &simple, "100", "160.0001", Fin::RLExcesiva, false, nullptr},
        {"Darlington 8000", &darlington, "50", "8000", Fin::Sigue, false, "0.0007"},
        {"Darlington 8001", &darlington, "50", "8001", Fin::RLExcesiva, false, nullptr},
        {"Darlington 100", &darlington, "50", "100", Fin::Sigue, true, "0.0527"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Diseno d(*c.var);
        d.potencia();
        d.carga();
        d.betaQ2(c.betaQ2);
        d.betaQ1();
        d.corriente();
        d.fuente();
        d.entrarRL();
        d.t.erase("Text6");
        d.rl(c.rl);
        EXPECT_EQ(d.ultimo().fin, c.fin);
        EXPECT_EQ(d.ultimo().superaCuarenta, c.cuarenta);
        if (c.qic1) {
            EXPECT_EQ(plat::Cuatro(d.v.QIc1).toStdString(), c.qic1);
            EXPECT_EQ(d.texto("Text6"), "160");  // the preset proposal, also after the 40 % message
            EXPECT_EQ(d.v.Rb1Total, 10 * d.v.RL);
        } else {
            EXPECT_EQ(d.texto("Text6"), "");
        }
    }
}

TEST(Motor, DriverCurrentLimits) {
    for (const Variante* var : {&simple, &darlington}) {
        SCOPED_TRACE(var->betaQ2Inicial);
        Valores v;
        v.RLw = 100;
        v.BetaQ2 = 100;
        v.BetaQ1 = 100;
        v.Zin = zinSalida(100, 100, 100, *var);
        v.Eopp = 1;
        v.ERL = 4;
        // QIc1 exactly 0.04 A passes; just above it warns and goes on.
        Resultado r = pasoRL(v, 100, *var);
        EXPECT_EQ(r.fin, Fin::Sigue);
        EXPECT_FALSE(r.superaCuarenta);
        v.ERL = 4.0001;
        r = pasoRL(v, 100, *var);
        EXPECT_EQ(r.fin, Fin::Sigue);
        EXPECT_TRUE(r.superaCuarenta);
        // A current below the least the output stage needs is refused.
        v.Eopp = 1000;
        v.ERL = 0.05;
        v.Rb1Total = 0;
        r = pasoRL(v, 100, *var);
        EXPECT_EQ(r.fin, Fin::CorrienteInsuficiente);
        EXPECT_EQ(v.QIc1, 0.0005);
        EXPECT_EQ(v.Rb1Total, 0);  // no base-network proposal
    }
}

TEST(Motor, PresetStep) {
    for (const Variante* var : {&simple, &darlington}) {
        Diseno d(*var);
        d.hastaRb2();
        const double rb1 = d.v.Rb1Total;
        // An empty preset box takes 10 x RLw.
        d.rb1b("");
        EXPECT_EQ(d.texto("Text6"), "160");
        EXPECT_EQ(d.v.Rb1b, 160);
        // Rb1a exactly 1 passes; below 1 the design restarts after Text7 shows it.
        d.rb1b(plat::Texto(rb1 - 1).toUtf8().constData());
        EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
        d.rb1b(plat::Texto(rb1 - 0.5).toUtf8().constData());
        EXPECT_EQ(d.ultimo().fin, Fin::Reinicio);
        EXPECT_EQ(d.texto("Text7"), "0.5");
        d.rb1b(plat::Texto(rb1 + 100).toUtf8().constData());
        EXPECT_EQ(d.ultimo().fin, Fin::Reinicio);
        EXPECT_EQ(d.texto("Text7"), "-100");
        // The Rb1b step knows neither the 25 % nor the 10 x RLw rule.
        d.rb1b(plat::Texto(rb1 / 2).toUtf8().constData());
        EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
        d.rb1b("2");
        EXPECT_EQ(d.ultimo().fin, Fin::Sigue);
    }
}

TEST(Motor, Rb1aBelowOneTakesRb1LessRb1b) {
    Diseno d(simple);
    d.hastaRb2();
    d.rb1b();
    d.rb1a("0.5");
    EXPECT_EQ(d.texto("Text7"), "1440");
    EXPECT_EQ(d.texto("Text8"), "160.1537");
}

TEST(Motor, Rb2ToleranceIsStrict) {
    struct Caso {
        double entrada;
        bool rechazada;
    };
    Valores v;
    v.Rb2 = 100;
    v.IRb2 = 0.6 / 100.0001;
    for (const Caso& c : {Caso{80, false}, Caso{120, false}, Caso{79.9999, true}, Caso{120.0001, true},
                          Caso{100, false}}) {
        SCOPED_TRACE(c.entrada);
        const auto r = toleranciaRb2(c.entrada, v);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto.has_value(), c.rechazada);
        if (c.rechazada) {
            // Full display of 0.6 / IRb2, not the four-decimal proposal.
            EXPECT_EQ(txt(r->texto), "100.0001");
            EXPECT_EQ(r->valor, 100.0001);
        } else {
            EXPECT_EQ(r->valor, c.entrada);
        }
    }
    // The worked design: a refused entry shows every digit of 0.6 / IRb2.
    Diseno d(simple);
    d.hastaRb2();
    d.rb2("500");
    EXPECT_TRUE(d.rb2Rechazado);
    EXPECT_EQ(d.texto("Text8"), plat::Texto(0.6 / (d.v.IRb1 - d.v.Ib)).toStdString());
    EXPECT_GT(d.texto("Text8").size(), std::string("160.1537").size());
}

TEST(Motor, Rb2RulesAndTheValueHeldForTheNextCheck) {
    Diseno d(simple);
    d.hastaRb2();
    d.rb2("190");
    ASSERT_EQ(d.ultimo().fin, Fin::Sigue);
    // 220 is within 20 % of 190, and gives a preset above 25 % of Rb1.
    const std::string preset = d.texto("Text6");
    d.rb2("220");
    EXPECT_FALSE(d.rb2Rechazado);
    EXPECT_EQ(d.ultimo().fin, Fin::PresetExcesivo);
    EXPECT_EQ(d.texto("Text6"), preset);  // Text6 keeps the earlier Rb1b
    EXPECT_GT(d.v.Rb1b, 0.25 * d.v.Rb1Total);
    // The next check is made against the refused 220: 260 is within 20 %.
    d.rb2("260");
    EXPECT_FALSE(d.rb2Rechazado);
    EXPECT_EQ(d.v.Rb2, 260);

    // An Rb2 still below 1 after the check restarts the design.
    Valores v;
    v.Rb2 = 0.8;
    v.IRb2 = 0.75;
    const auto r = toleranciaRb2(0.7, v);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->texto);
    EXPECT_EQ(pasoRb2(v, r->valor).fin, Fin::Reinicio);
    EXPECT_EQ(v.Rb2, 0.7);
}

TEST(Motor, RsBelowOneTakesTheFullTwentyTimesZin) {
    Diseno d(simple);
    d.hastaRb2();
    d.rb2("180");
    d.rs("0.5");
    EXPECT_EQ(d.texto("Text9"), plat::Texto(20 * d.v.Zin).toStdString());
    EXPECT_NE(d.texto("Text9"), "941");
    // With Rs exactly 20 x Zin, Ein equals the Eg of the Rb2 step.
    EXPECT_EQ(d.texto("Label20"), "Ein= 0.2947 V(ef)");
}

TEST(Motor, DarlingtonSplitOfRL) {
    struct Caso {
        double rl;
        const char* rlb;
        const char* rla;
    };
    for (const Caso& c : {Caso{8000, "RLb = 6400 Ohm", "RLa = 1600 Ohm\nCbp1 = 4 mF"},
                          Caso{1000, "RLb = 800 Ohm", "RLa = 200 Ohm\nCbp1 = 39 mF"}}) {
        Valores v;
        ASSERT_EQ(pasoDivisionRL(v, c.rl).fin, Fin::Sigue);
        EXPECT_EQ(rotulos::rlb(v.RLb).toStdString(), c.rlb);
        EXPECT_EQ(rotulos::rlaCbp1(v.RLa, v.Cbp1).toStdString(), c.rla);
    }
    // Below one microfarad the whole-microfarad labels show 0.
    EXPECT_EQ(rotulos::cbp(0.9e-6, darlington).toStdString(), "Cbp= 0 mF");
    EXPECT_EQ(rotulos::ccin(0.9e-6, darlington).toStdString(), "Ccin= 0 mF (200 c/s)");
    EXPECT_EQ(rotulos::ccin(0.9e-6, simple).toStdString(), "Ccin= 0.9 mF (200 c/s)");
}

TEST(Motor, DeliveredPowerOnlyForAFinishedDesignWhoseLoadStepRan) {
    for (const Variante* var : {&simple, &darlington}) {
        // A reopened design: Label20 shows, but no step has run.
        Valores abierto;
        abierto.Po = 0;
        EXPECT_FALSE(recalculaPotencia(abierto, true));
        Diseno d(*var);
        d.carga();
        EXPECT_TRUE(recalculaPotencia(d.v, true));
        EXPECT_FALSE(recalculaPotencia(d.v, false));
        // The loudspeaker choice alone does not count as the load step.
        Valores parlante;
        cargaParlante(parlante, 16);
        EXPECT_FALSE(recalculaPotencia(parlante, true));
    }
    // Without a load the power cannot be worked out and stays as it was.
    Valores v;
    v.Po = 0.5;
    EXPECT_FALSE(potenciaEntregada(v, 0.4121));
    EXPECT_EQ(v.Po, 0.5);
    EXPECT_EQ(v.Eopp, 0);
}

// Zero divisors of the last steps restart the design instead of showing a
// value; nothing that could not be computed is stored.
TEST(Motor, ZeroDivisorsRestartTheDesign) {
    struct Caso {
        const char* que;
        std::function<void(Valores&)> preparar;
        std::function<Resultado(Valores&)> paso;
        // The Rb2 step fails after it has worked out the divider from the new
        // Rb2; those values stay (as after its 25 % and 10 x RLw messages).
        bool divisorNuevo = false;
    };
    auto trabajado = [](Valores& v) {
        Diseno d(simple);
        d.hastaRb2();
        v = d.v;
    };
    auto rb1a = [&](Valores& v) {
        trabajado(v);
        pasoRb1a(v, 1440, simple);
    };
    const Caso casos[] = {
        {"IRb2 0 in the Rb1a step",
         [&](Valores& v) {
             trabajado(v);
             v.EQ1 = 0.6;  // ERb1 0
             v.QIc1 = 0;   // Ib 0
         },
         [](Valores& v) { return pasoRb1a(v, 1440, simple); }},
        {"Beta Q1 0 in the Rb1a step", [&](Valores& v) { trabajado(v), v.BetaQ1 = 0; },
         [](Valores& v) { return pasoRb1a(v, 1440, simple); }},
        {"Rb1 0 in the Rb1a step", [&](Valores& v) { trabajado(v), v.Rb1b = -1440; },
         [](Valores& v) { return pasoRb1a(v, 1440, simple); }},
        {"Rb1b 0 for Cbp", [&](Valores& v) { trabajado(v), v.Rb1b = 0; },
         [](Valores& v) { return pasoRb1a(v, 1440, simple); }},
        {"IRb1 0 in the Rb2 step", [&](Valores& v) { rb1a(v), v.Ib = -0.6 / 180; },
         [](Valores& v) { return pasoRb2(v, 180); }},
        {"QIc1 0 in the Rb2 step", [&](Valores& v) { rb1a(v), v.QIc1 = 0; },
         [](Valores& v) { return pasoRb2(v, 180); }, true},
        {"Vg 0 in the Rb2 step", [&](Valores& v) { rb1a(v), v.RL = 0; }, [](Valores& v) { return pasoRb2(v, 180); },
         true},
        {"Zin 0 in the Rs step", [](Valores& v) { v.EinPP = 0.04; }, [](Valores& v) { return pasoRs(v, 941); }},
        {"RL 0 in the Darlington Rs step", [](Valores&) {}, [](Valores& v) { return pasoDivisionRL(v, 0); }},
        {"load beyond a double", [](Valores&) {}, [](Valores& v) { return pasoCarga(v, 100, 1e306, simple); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Valores v;
        c.preparar(v);
        Valores antes = v;
        EXPECT_EQ(c.paso(v).fin, Fin::Reinicio);
        // The Rb2 step keeps the entry it read: the next check uses it.
        antes.Rb2 = v.Rb2;
        if (c.divisorNuevo) {
            EXPECT_NE(antes.Rb1Total, v.Rb1Total);
            antes.IRb2 = v.IRb2, antes.IRb1 = v.IRb1, antes.Rb1Total = v.Rb1Total, antes.Rb1b = v.Rb1b;
        }
        EXPECT_TRUE(pruebaclasea::iguales(antes, v));
    }
    // A refused Rb2 whose replacement 0.6 / IRb2 cannot be computed.
    Valores v;
    EXPECT_FALSE(toleranciaRb2(9000, v));
}

// A reopened Darlington design shows its last boxes enabled: any of them may
// be left before the steps that feed it have run.
TEST(Motor, ReopenedDarlingtonDesignLeftAtAnyBox) {
    Valores v;
    EXPECT_EQ(pasoRb1b(v, 160).fin, Fin::Reinicio);
    v = {};
    EXPECT_EQ(pasoRb1a(v, 79840, darlington).fin, Fin::Reinicio);
    v = {};
    EXPECT_FALSE(toleranciaRb2(9000, v));
    EXPECT_EQ(pasoRb2(v, 9000).fin, Fin::Reinicio);
    v = {};
    EXPECT_EQ(pasoRs(v, 51634).fin, Fin::Reinicio);
    v = {};
    EXPECT_EQ(pasoRL(v, 8000, darlington).fin, Fin::RLExcesiva);
    v = {};
    const Resultado r = pasoFuente(v, 11.8688, darlington);
    EXPECT_EQ(r.fin, Fin::Sigue);
    EXPECT_EQ(v.RL, 0);
}

// The resistor picture can be clicked on a new window, before the load step
// ever ran: the chain then proposes zeros and the driver-load step, whose
// minimum current would divide by a zero Zin, restarts the design.
TEST(Motor, ResistorPictureBeforeTheLoadStep) {
    for (const Variante* var : {&simple, &darlington}) {
        SCOPED_TRACE(var->betaQ2Inicial);
        Diseno d(*var);
        d.potencia();
        d.betaQ2();
        d.betaQ1();
        EXPECT_EQ(d.texto("Text3"), "0");
        d.corriente();
        d.fuente();
        EXPECT_EQ(d.texto("Text5"), "0");
        d.entrarRL();
        d.rl();
        EXPECT_EQ(d.texto("Text5"), "0");
        EXPECT_EQ(d.ultimo().fin, Fin::Reinicio);
        for (double c : pruebaclasea::campos(d.v)) EXPECT_TRUE(std::isfinite(c));
    }
}
