// The simple differential-pair report sheets of a new window, in both
// languages, with a fixed date and time.
#include "designers/form3/informe.h"
#include "maqueta.h"
#include "support/huella.h"

#include <gtest/gtest.h>

using C = form3::Control;

TEST(Informe, BothSheetsOfANewWindow) {
    prueba3::Maqueta m;
    struct Caso {
        bool ingles;
        int lineas;
        std::vector<int> vacias;  // 1-based: an empty line follows these
    };
    for (const Caso& k : {Caso{false, 46, {1, 5, 30}}, Caso{true, 65, {1, 5, 6, 31, 56}}}) {
        SCOPED_TRACE(k.ingles);
        const QString h = form3::informe(m, k.ingles, QStringLiteral("14/12/2026"), QStringLiteral("21:40"));
        ASSERT_TRUE(h.endsWith("\r\n"));
        QStringList l = h.chopped(2).split("\r\n");
        ASSERT_EQ(l.size(), k.lineas + int(k.vacias.size()));
        // Drop the empty lines where the sheet has them.
        for (size_t j = k.vacias.size(); j-- > 0;) {
            const int i = k.vacias[j] + int(j);  // after line n and the j empty lines before it
            EXPECT_EQ(l[i], "") << k.vacias[j];
            l.removeAt(i);
        }
        EXPECT_EQ(l[3], QString(8, ' ') + (k.ingles ? "Date: " : "Fecha: ") + "14/12/2026");
        EXPECT_EQ(l[4], QString(8, ' ') + (k.ingles ? "Time: " : "Hora: ") + "21:40");
        if (k.ingles) {
            EXPECT_EQ(l[0], QString(16, ' ') + "Report Design");
            EXPECT_EQ(l[33], "\tIc(MA) = 100");
            EXPECT_EQ(l[35], "\tSi / Ge =0.6");
            EXPECT_EQ(l[38], "\t% deltaQic =1");
            EXPECT_EQ(l[40], "\tdeltaVbe =2.75");
            EXPECT_EQ(l[46], "\tEin = Volt (r.m.s.)");
            EXPECT_EQ(l[48], "\tRes =  KOhms");
            EXPECT_EQ(l[50], "\t");  // Label33 not filled yet
            EXPECT_EQ(l[52], "\t- Ebias = Ebias");
            EXPECT_EQ(l[64], "\tI Advise to continue with the design of Compound Differential");
        } else {
            EXPECT_EQ(l[0], QString(16, ' ') + QString::fromUtf8("Elaboración de Informe : Diferencial Simple"));
            EXPECT_EQ(l[7], "\tIc (mA)= 100");
            EXPECT_EQ(l[9], "\tSi / Ge = 0.6");
            EXPECT_EQ(l[12], "\t%/\\Qic = 1");
            EXPECT_EQ(l[20], "\tEin =  Volt (r.m.s.)");
            EXPECT_EQ(l[22], "\tQIc = 0.5 mA");
            EXPECT_EQ(l[24], "\t");
            EXPECT_EQ(l[45], "\tConsumo de corriente del circuito : ");
        }
    }
    // A caption's own line feeds are copied as they stand.
    m.ponerTexto(C::Label28, QStringLiteral("Res: 20.25  K\nERes: 19.65 V"));
    EXPECT_TRUE(form3::informe(m, false, {}, {}).contains("\r\n\tRes: 20.25  K\nERes: 19.65 V\r\n"));
}

TEST(Informe, DesignFileLines) {
    const auto l = form3::tabla().lineasArchivo();
    ASSERT_EQ(l.size(), 29u);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(l[i].control, i) << i + 1;
    const C rotulos[] = {C::Label22, C::Label28, C::Label29, C::Label30, C::Label31, C::Label32,
                         C::Label33, C::Label35, C::Label38, C::Label39, C::Label40};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(l[18 + i].control, static_cast<int>(rotulos[i])) << i + 19;
    EXPECT_EQ(l[0].tipo, disenos::LineaArchivo::Tipo::Caja);
    EXPECT_EQ(l[1].tipo, disenos::LineaArchivo::Tipo::CajaTardia);
}

// Every byte of both sheets, each control showing a text of its own.
TEST(Informe, WholeSheetsAreUnchanged) {
    prueba3::Maqueta m;
    for (int c = 0; c < int(C::Cantidad_); ++c) m.ponerTexto(C(c), QStringLiteral("<%1>").arg(c));
    prueba::revisarHuellas({
        {"Spanish", form3::informe(m, false, "F", "H"), "c84ce9056496f00a849d6b4533a53acf87dae098"},
        {"English", form3::informe(m, true, "F", "H"), "f3eb87a292d1cce03ebc9364aa8fe3eefecebf5d"},
    });
}
