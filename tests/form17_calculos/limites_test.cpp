// The clamp of every input box: below, at and above each limit, and empty.
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"
#include "maqueta.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>
#include <cmath>

using C = form17::Control;
using prueba17::Maqueta;

namespace {

// One clamp case: the box, the text typed into it, and the text the box must show after focus
// leaves it.
struct Caso {
    C caja;
    const char* entrada;
    const char* salida;  // the box after leaving it
};

// Turns a control into its table name so failure messages name the box.
std::string n(C c) { return form17::tabla().nombre(c).toStdString(); }

} // namespace

// Each case uses a fresh Maqueta, so values left by one case cannot leak into the next. Only the
// leave handler runs.
TEST(Limites, LeavingABoxClampsItsValue) {
    // Cases sit on both sides of each limit. "0.000001" is kept and "0.00000099" is replaced, so
    // the limit itself passes. Fo keeps "50." as typed because its text is rewritten only on
    // replacement. Vbe turns ".65" into "0.65" because its box is always rewritten.
    const Caso casos[] = {
        // Fo: below 0.000001 -> "20", written only when replaced.
        {C::Text12, "0", "20"}, {C::Text12, "", "20"}, {C::Text12, "0.0000009", "20"},
        {C::Text12, "0.000001", "0.000001"}, {C::Text12, "0.00000099", "20"}, {C::Text12, "50.", "50."},
        // Ic max.
        {C::Text6, "0", "100"}, {C::Text6, "", "100"}, {C::Text6, "0.000001", "0.000001"}, {C::Text6, "2", "2"},
        // Vbe: outside [0.2, 0.7] -> 0.6, always written in full form.
        {C::Text7, "0.19", "0.6"}, {C::Text7, "0.2", "0.2"}, {C::Text7, ".65", "0.65"}, {C::Text7, "0.7", "0.7"},
        {C::Text7, "0.75", "0.6"}, {C::Text7, ".6", "0.6"}, {C::Text7, "0.9", "0.6"}, {C::Text7, "", "0.6"},
        // Beta.
        {C::Text2, "0", "100"}, {C::Text2, "", "100"}, {C::Text2, "80", "80"},
        // Rg: below 1 -> 10, always written.
        {C::Text4, "0.5", "10"}, {C::Text4, "0.999", "10"}, {C::Text4, "1", "1"}, {C::Text4, "1.50", "1.5"},
        {C::Text4, "", "10"},
        // RLw: below 0.001 -> 0.05, always written.
        {C::Text9, "0.0009", "0.05"}, {C::Text9, "0.001", "0.001"}, {C::Text9, ".5", "0.5"}, {C::Text9, "", "0.05"},
        // Eopp: below 0.01 -> 0.1, always written.
        {C::Text13, "0.009", "0.1"}, {C::Text13, "0.01", "0.01"}, {C::Text13, "3", "3"}, {C::Text13, "", "0.1"},
        // QIc: below 0.1 -> 0.1, the unit dropped.
        {C::Text8, "0.05", "0.1"}, {C::Text8, "0.1", "0.1"}, {C::Text8, "1.0467135 mA", "1.0467135"},
        {C::Text8, "", "0.1"},
        // S.
        {C::Text10, "0", "10"}, {C::Text10, "", "10"}, {C::Text10, "0.000001", "0.000001"}, {C::Text10, "5", "5"},
    };
    for (const Caso& k : casos) {
        Maqueta m;
        m.escribir(k.caja, k.entrada);
        form17::salir(k.caja, m.v, m);
        EXPECT_EQ(m.texto(k.caja).toStdString(), k.salida) << n(k.caja) << " <- '" << k.entrada << "'";
        // A clamp replaces the value silently: no message box is shown for any of these cases.
        EXPECT_TRUE(m.mensajes.empty()) << n(k.caja);
    }
}

// A single Maqueta runs all four steps, and the checks read the working values in m.v rather than
// the box text.
TEST(Limites, ClampedValuesReachTheWorkingValues) {
    Maqueta m;
    m.escribir(C::Text4, "0.5");
    form17::salir(C::Text4, m.v, m);
    EXPECT_EQ(m.v.Rg, 10);
    m.escribir(C::Text9, "0.0009");
    form17::salir(C::Text9, m.v, m);
    EXPECT_EQ(m.v.RLw, 0.05);
    m.escribir(C::Text13, "0.009");
    // Text11 is set to 7 first so that the rewrite to "1" done while leaving Eopp can be seen.
    m.escribir(C::Text11, "7");
    form17::salir(C::Text13, m.v, m);
    EXPECT_EQ(m.v.Eopp, 0.1);
    EXPECT_EQ(m.texto(C::Text11), "1") << "leaving Eopp writes the gain 1";
    m.escribir(C::Text8, "0.05");
    form17::salir(C::Text8, m.v, m);
    EXPECT_EQ(m.v.QIc, 0.1);
}

// Leaving Ec max keeps the text as typed. Enter clamps values below 0.000001 to 30. The warning
// depends on the typed value, not the clamped one: it appears when the typed value is below Eopp +
// 1. For example, "1.99" with Eopp 1 warns (1.99 < 2), while "2" does not.
TEST(Limites, EcMaxIsClampedOnEnterOnlyAndTestedAsTyped) {
    struct K {
        const char* entrada;
        double eopp;
        const char* salida;
        bool aviso;
    };
    // "0" warns even though it becomes 30, which shows that the comparison uses the typed text.
    // "0.000001" with Eopp -1 compares against 0, so it does not warn.
    const K casos[] = {{"0", 1, "30", true},      {"0.0000009", 0, "30", true}, {"0.000001", 0, "0.000001", true}, {"0.000001", -1, "0.000001", false},
                       {"2", 1, "2", false},      {"1.99", 1, "1.99", true},    {"20", 19, "20", false},
                       {"20", 19.5, "20", true}};
    for (const K& k : casos) {
        Maqueta m;
        m.v.Eopp = k.eopp;
        m.escribir(C::Text5, k.entrada);
        form17::salir(C::Text5, m.v, m);
        EXPECT_EQ(m.texto(C::Text5).toStdString(), k.entrada) << "no clamp on leaving";
        form17::aceptar(C::Text5, m.v, m);
        EXPECT_EQ(m.texto(C::Text5).toStdString(), k.salida) << k.entrada;
        EXPECT_EQ(m.huboMensaje(form17::mensajes::EoppSuperaEcMax), k.aviso) << k.entrada << " eopp " << k.eopp;
        // Enter sets Eq to Eopp + 1 in every case. With Eopp 19.5, Eq is 20.5, which is why a
        // typed 20 warns.
        EXPECT_EQ(m.v.Eq, k.eopp + 1);
    }
}

// Ein below 0.000001, or empty, falls back to 0.3535 and leaves the Eopp box at "1". Any other Ein
// rewrites the Eopp box as Ein x 2.82, for example 0.3535 x 2.82 = 0.99687 and 1 x 2.82 = 2.82.
TEST(Limites, EinBoxFallsBackToEoppOrRewritesEopp) {
    struct K {
        const char* entrada;
        const char* ein;
        const char* eopp;
    };
    const K casos[] = {{"", "0.3535", "1"}, {"0", "0.3535", "1"}, {"0.0000009", "0.3535", "1"},
                       {"0.000001", "1E-06", "0.00000282"}, {"0.3535", "0.3535", "0.99687"}, {"1", "1", "2.82"}};
    for (const K& k : casos) {
        Maqueta m;
        m.v.Eopp = 1;
        m.escribir(C::Text13, "1");
        m.escribir(C::Text14, k.entrada);
        form17::salir(C::Text14, m.v, m);
        EXPECT_EQ(m.texto(C::Text14).toStdString(), k.ein) << k.entrada;
        // The Eopp box is compared as numbers through plat::Val, so "2.82" matches however the box
        // formats it.
        EXPECT_EQ(plat::Val(m.texto(C::Text13)), plat::Val(k.eopp)) << k.entrada;
        EXPECT_EQ(m.v.Eopp, 1) << "the working Eopp is not changed here";
    }
}

TEST(Limites, LateBoxesReplaceWhatCannotBeUsed) {
    // Res below 0.000001 becomes 11 (a " K" is dropped in any case).
    for (auto [entrada, salida] : {std::pair{"0", "11"}, {"", "11"}, {"10 K", "10"}, {"0.000001", "1E-06"}}) {
        Maqueta m;
        // A yes answer is queued for any yes/no question the step asks. Ec max 30 and Eq 5 are set
        // before leaving the box.
        m.respuestas = {plat::vbYes};
        m.escribir(C::Text15, entrada);
        m.escribir(C::Text5, "30");
        m.v.Eq = 5;
        form17::salir(C::Text15, m.v, m);
        EXPECT_EQ(m.texto(C::Text15).toStdString(), salida) << entrada;
    }
    // Rb2 below 0.00001 becomes S x Res.
    {
        Maqueta m;
        m.v.S = 10;
        m.v.Res = 10;
        m.v.Eq = 1.99687;
        m.v.ERes = 10.467135;
        // 0.000009 is below 0.00001, so Rb2 becomes S x Res = 10 x 10 = 100. Leaving the box also
        // rewrites the Rb2 label and Rb1 (Text17).
        m.escribir(C::Text16, "0.000009");
        m.escribir(C::Text15, "10");
        form17::salir(C::Text16, m.v, m);
        EXPECT_EQ(m.texto(C::Text16), "100");
        EXPECT_EQ(m.texto(C::Label21), "      Rb2 = 100 K");
        EXPECT_EQ(m.texto(C::Text17), "11.4744");
    }
    // A supply below 2 V becomes 6 on Enter; 2 stays.
    for (auto [entrada, salida] : {std::pair{"1.99", "6"}, {"2", "2"}, {"0", "6"}}) {
        Maqueta m;
        m.escribir(C::Text20, entrada);
        form17::aceptar(C::Text20, m.v, m);
        EXPECT_EQ(m.texto(C::Text20).toStdString(), salida) << entrada;
    }
}

// Below 4 the result is raised to 4. (1, 1) would give 3 and (1, 2) gives exactly 4, so both
// return 4. (1, 2.5) is already above 4 and gives 1 + 1 + 2.5 = 4.5.
TEST(Limites, ProposedSupplyIsAtLeastFourVolts) {
    EXPECT_EQ(*form17::fuentePropuesta(1, 1), 4);
    EXPECT_EQ(*form17::fuentePropuesta(1, 2), 4);
    EXPECT_EQ(*form17::fuentePropuesta(1, 2.5), 4.5);
    EXPECT_EQ(*form17::fuentePropuesta(0.99687, 10.467135), 0.99687 + 1 + 10.467135);
}

// Each limited box is checked against its table row: the minimum is kept, the next double below it
// is replaced, and the replacement text is plat::Texto of reemplazo.
TEST(Limites, TableMatchesTheBoxes) {
    // Strict comparisons: the limit itself is accepted.
    for (C caja : form17::tabla().conLimite()) {
        const disenos::Limite& l = *form17::tabla().limite(caja);
        auto r = disenos::recortar(l, l.minimo);
        EXPECT_FALSE(r.reemplazado) << n(caja);
        r = disenos::recortar(l, std::nextafter(l.minimo, -1.0));
        EXPECT_TRUE(r.reemplazado) << n(caja);
        EXPECT_EQ(r.valor, l.reemplazo);
        ASSERT_TRUE(r.texto.has_value());
        EXPECT_EQ(*r.texto, plat::Texto(l.reemplazo));
        if (l.maximo) {
            EXPECT_FALSE(disenos::recortar(l, *l.maximo).reemplazado);
            EXPECT_TRUE(disenos::recortar(l, std::nextafter(*l.maximo, 2.0)).reemplazado);
        }
    }
    // Twelve boxes carry a limit in the table.
    EXPECT_EQ(form17::tabla().conLimite().size(), 12u);
}
