// Clamps of the input boxes, the load checks of the RLa box, and the values
// no step can work out (the design restarts on them).
#include "designers/form10/calculos.h"
#include "ejemplo.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <functional>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form10;
using namespace prueba10;

namespace {

std::string texto(double v) { return plat::Texto(v).toStdString(); }

struct CasoRecorte {
    const char* caja;
    std::function<double(double)> recorte;
    const char* entrada;  // the box's text
    const char* salida;   // what it shows after leaving
};

} // namespace

TEST(Limites, LeavingABoxReplacesAValueBelowItsLeast) {
    const auto rb1b = [](double x) { return recortarRb1b(x, 18); };
    const auto rb1a = [](double x) { return recortarRb1a(x, 18); };
    const auto rb2 = [](double x) { return recortarRb2(x, 1234.5678); };
    const auto rlb = [](double x) { return recortarRLb(x, 10); };
    const auto rs = [](double x) { return recortarRs(x, 23637.888); };
    const CasoRecorte casos[] = {
        {"Po", recortarPo, "0.5", "4"},       {"Po", recortarPo, "", "4"},          {"Po", recortarPo, "1", "1"},
        {"Po", recortarPo, "0.999", "4"},     {"Po", recortarPo, "12.5", "12.5"},   {"RLw", recortarRLw, "0", "8"},
        {"RLw", recortarRLw, "1", "1"},       {"RLw", recortarRLw, "4", "4"},       {"Es", recortarEs, "0", "24"},
        {"Es", recortarEs, "0.99", "24"},     {"Es", recortarEs, "1", "1"},         {"Es", recortarEs, "", "24"},
        {"Ibias", recortarIbias, "6 mA", "6"}, {"Ibias", recortarIbias, "0.5", "6"}, {"Ibias", recortarIbias, "1", "1"},
        {"Ibias", recortarIbias, "12", "12"},
        // Rb1b below 1 kohm: Rb1 / 2; Rb1a: 3/4 of Rb1 (Rb1 18).
        {"Rb1b", rb1b, "0.5", "9"},           {"Rb1b", rb1b, "1", "1"},             {"Rb1b", rb1b, "10", "10"},
        {"Rb1a", rb1a, "0", "13.5"},          {"Rb1a", rb1a, "Rb1a", "13.5"},       {"Rb1a", rb1a, "12", "12"},
        // Rb2 below 1 kohm: the recommended value in kohm, four decimals.
        {"Rb2", rb2, "0.5", "1.2346"},        {"Rb2", rb2, "1", "1"},               {"Rb2", rb2, "10", "10"},
        // RLb below 0.00011 kohm: a quarter of RL.
        {"RLb", rlb, "0", "2.5"},             {"RLb", rlb, "", "2.5"},              {"RLb", rlb, "0.000109", "2.5"},
        {"RLb", rlb, "0.00011", "0.00011"},   {"RLb", rlb, "2.2", "2.2"},
        // Rs below 1 kohm: the advised Rs in kohm.
        {"Rs", rs, "0", "23.6379"},           {"Rs", rs, "0.99", "23.6379"},        {"Rs", rs, "1", "1"},
        {"Rs", rs, "22", "22"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " \"" + c.entrada + "\"");
        EXPECT_EQ(texto(c.recorte(plat::Val(QString::fromLatin1(c.entrada)))), c.salida);
    }
}

TEST(Limites, SupplyChecksAreStrict) {
    // Exactly at the least supply: no notice; exactly half of Eopp: neither
    // the load-voltage notice nor either analysis case.
    EXPECT_FALSE(fuenteInsuficiente(23, 23));
    EXPECT_TRUE(fuenteInsuficiente(22.9999, 23));
    EXPECT_FALSE(cargaInsuficiente(8, 16));
    EXPECT_TRUE(cargaInsuficiente(7.9999, 16));
    EXPECT_EQ(analisisDriver(20, 8, 16, 23), CasoDriver::Ninguno);
    EXPECT_EQ(analisisDriver(20, 8.0001, 16, 23), CasoDriver::EqInsuficiente);
    EXPECT_EQ(analisisDriver(20, 7.9999, 16, 23), CasoDriver::ERlInsuficiente);
    EXPECT_EQ(analisisDriver(23, 1, 16, 23), CasoDriver::Ninguno);
    EXPECT_FALSE(avisoColectorEmisor(20));
    EXPECT_TRUE(avisoColectorEmisor(20.0001));
}

TEST(Limites, LoadChecksOfTheRLaBox) {
    struct Caso {
        double rl;
        const char* rlb;
        const char* rla;
        const char* rlbDespues;
        const char* rlaDespues;
        bool sinBootstrap;
    };
    const Caso casos[] = {
        // Too little RLa: RLb takes the rest.
        {10, "2.5", "5", "5", "5", false},
        // Too much: RLb would be -2, so RLa takes all of RL and RLb 0.001.
        {10, "2.5", "12", "0.001", "10", true},
        // Too little, and below 30 % of RL: 3 and 7.
        {10, "2.5", "2", "7", "3", false},
        // Exactly RL - RLb, exactly 30 %: unchanged.
        {10, "2.5", "7.5", "2.5", "7.5", false},
        {10, "7", "3", "7", "3", false},
        // An exact split keeps RLb as typed, more than four decimals included.
        {10, "2.03125", "7.96875", "2.03125", "7.96875", false},
        // RLb rounded to four decimals when it shrinks; 0.0001 still bootstraps.
        {10, "2.5", "9.9999", "0.0001", "9.9999", false},
        {10, "2.5", "9.99995", "0.001", "10", true},
        // The RLa box is written back as the number it starts with.
        {10, "2.5", "6 K", "4", "6", false},
        // Rounded when RLb follows RLa, full when the 30 % rule sets both.
        {10.8 / 7, "0.4", "0.3", "1.08", "0.462857142857143", false},
        {10.8 / 7, "0.4", "1", "0.5429", "1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("RL ") + texto(c.rl) + ", RLb " + c.rlb + ", RLa " + c.rla);
        const Carga r = comprobarCarga(c.rl, QString::fromLatin1(c.rlb), QString::fromLatin1(c.rla));
        EXPECT_EQ(r.RLb.toStdString(), c.rlbDespues);
        EXPECT_EQ(r.RLa.toStdString(), c.rlaDespues);
        EXPECT_EQ(r.sinBootstrap, c.sinBootstrap);
    }
}

TEST(Limites, LoadChecksRunTwiceChangeNothingButTheBootstrapNotice) {
    // After the checks the boxes hold a consistent split; a second run only
    // repeats the no-bootstrapping notice (RLb 0.001 < RL - RLa is 0).
    const Carga a = comprobarCarga(10, "2.5", "2");
    const Carga b = comprobarCarga(10, a.RLb, a.RLa);
    EXPECT_EQ(b.RLb, a.RLb);
    EXPECT_EQ(b.RLa, a.RLa);
    EXPECT_FALSE(b.sinBootstrap);

    const Carga c = comprobarCarga(10, "2.5", "12");
    const Carga d = comprobarCarga(10, c.RLb, c.RLa);
    EXPECT_EQ(d.RLb, c.RLb);
    EXPECT_EQ(d.RLa, c.RLa);
    EXPECT_TRUE(d.sinBootstrap);
}

TEST(Limites, WhatCannotBeWorkedOut) {
    // Driver current 0 (only reachable past the clamp) and values the display
    // cannot show.
    EXPECT_FALSE(driver(10.8, 0));
    EXPECT_FALSE(driver(1e15, 1));
    EXPECT_FALSE(salida(1e300, 1e300));
    EXPECT_FALSE(salida(1e30, 1));
    EXPECT_FALSE(salida(-4, 8));
    EXPECT_FALSE(fuente(plat::Val("1E300")));
    EXPECT_TRUE(fuente(1e14));

    // Rb1 computation: RL 0 (a 2.4 V supply, or a reopened design) and an
    // IRb2 that rounds to 0.
    EXPECT_FALSE(divisorRb1(0, 12, 6));
    EXPECT_FALSE(divisorRb1(fuente(2.4)->ERl / 6, fuente(2.4)->Eq, 6));
    EXPECT_FALSE(divisorRb1(1.8, 1.68, 6));
    EXPECT_FALSE(divisorRb1(1e-300, 12, 6));
    // A 1.2 V supply: ERb1 0 and a negative RL give a negative IRb2 and Rb2,
    // which the panel shows as they are.
    const Fuente f = *fuente(1.2);
    const auto d = divisorRb1(driver(f.ERl, 6)->RL, f.Eq, 6);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ERb1, 0);
    EXPECT_EQ(texto(d->IRb2), "-60");
    EXPECT_EQ(texto(d->Rb2), "-10000");

    // Main computation: each zero divisor restarts the design.
    const EntradaPrincipal e = prueba10::ejemploPrincipal();
    ASSERT_TRUE(principal(e));
    struct Caso {
        const char* que;
        std::function<void(EntradaPrincipal&)> cambio;
    };
    const Caso casos[] = {
        {"Rb1b 0: Zin 0", [](EntradaPrincipal& x) { x.Rb1b = 0; }},
        {"Rb2 0: Zin 0", [](EntradaPrincipal& x) { x.Rb2 = 0; }},
        {"RLb + RLa 0", [](EntradaPrincipal& x) { x.RLb = -x.RLa; }},
        {"RLa 0: Cba", [](EntradaPrincipal& x) { x.RLa = 0; x.RLb = 9; }},
        {"Rb1a 0: Cbb", [](EntradaPrincipal& x) { x.Rb1a = 0; }},
        {"RLw 0 (reopened design): Coo", [](EntradaPrincipal& x) { x.RLw = 0; }},
        {"RL 0 (reopened design): Vg 0", [](EntradaPrincipal& x) { x.RL = 0; }},
        {"Rb2 cancels B x r'e", [](EntradaPrincipal& x) { x.Rb2 = -1.875; }},
        {"Ibias beyond the display", [](EntradaPrincipal& x) { x.RLb = 1e-300; x.RLa = 1e-300; }},
        {"Cbb beyond the display", [](EntradaPrincipal& x) { x.Rb1a = 1e-20; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EntradaPrincipal x = e;
        c.cambio(x);
        EXPECT_FALSE(principal(x));
    }

    // Rs and peak steps of a reopened design (Zin, RLw still 0).
    EXPECT_FALSE(entradaConRs(23.6379, 0, 1.1065));
    EXPECT_FALSE(picoColector(12, 0, 1, 1));
    EXPECT_FALSE(capacitor(0));
    EXPECT_FALSE(capacitorKohm(0));
}

} // namespace limites_test
