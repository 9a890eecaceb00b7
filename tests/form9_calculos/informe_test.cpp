// The phase-splitter report of a new window and the design file's table of
// lines.
#include "designers/form9/informe.h"
#include "designers/form9/textos.h"
#include "maqueta.h"
#include "support/huella.h"

#include <gtest/gtest.h>

using C = form9::Control;

TEST(Informe, NewWindowInBothLanguages) {
    prueba9::Maqueta m;
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        // Each call renders the sheet from the model's current texts, using the given date and
        // time strings; the loop checks that both languages keep the same line count and the same
        // value lines.
        const QString hoja = form9::informe(m, ingles, QStringLiteral("14/12/2026"), QStringLiteral("21:40"));
        ASSERT_TRUE(hoja.endsWith("\r\n"));
        // chopped(2) drops the final CRLF, so split yields exactly the sheet's lines with no empty
        // trailing element.
        const QStringList l = hoja.chopped(2).split("\r\n");
        ASSERT_EQ(l.size(), 56);
        EXPECT_EQ(l[6], "");
        EXPECT_EQ(l[0], QString(16, ' ') + (ingles ? "Report Design" : QString::fromUtf8("Elaboración de Informe")));
        EXPECT_EQ(l[3], QString(8, ' ') + (ingles ? "Date: " : "Fecha: ") + "14/12/2026");
        EXPECT_EQ(l[5], QString(16, ' ') + (ingles ? "  Paraphase" : "Circuito Parafase"));
        // The English heading block is two lines shorter, so value lines begin at 26 instead of 28
        // and all later indices shift by that offset.
        const int v = ingles ? 26 : 28;  // first value line
        EXPECT_EQ(l[v - 1], QString(8, ' ') + (ingles ? "Date :" : "Resultados obtenidos"));
        EXPECT_EQ(l[v], "\t%/\\Qic =  s/uso");
        EXPECT_EQ(l[v + 1], QString::fromUtf8("\tT (ºC) =  s/uso"));
        EXPECT_EQ(l[v + 2], "\tRg (Kohm) = 10");
        EXPECT_EQ(l[v + 3], "\tQic (mA) = 1");
        EXPECT_EQ(l[v + 7], "\tVg) = 1");
        EXPECT_EQ(l[v + 15], "\tSi / Ge = .6");
        EXPECT_EQ(l[v + 16], ingles ? "\tQic (instrument) = Text18" : "\tQic (instrumento) = Text18");
    }
    // The caption lines: Res second in Spanish, first in English.
    m.ponerTexto(C::Label20, QStringLiteral("Res = 2.4922 Kohm"));
    // Empty date and time; the unchopped split leaves the indices unchanged. Res sits at 46 in
    // Spanish but 43 in English, a gap of three rather than two, because its caption line moves
    // within the block.
    EXPECT_EQ(form9::informe(m, false, {}, {}).split("\r\n")[46], "\tRes = 2.4922 Kohm");
    EXPECT_EQ(form9::informe(m, true, {}, {}).split("\r\n")[43], "\tRes = 2.4922 Kohm");
}

TEST(Informe, DesignFileLines) {
    const auto l = form9::lineasArchivo();
    // The file table has one entry per saved control, 30 in all, and 30u matches the size type.
    ASSERT_EQ(l.size(), 30u);
    // Expected control for each file line in order; Text19 is skipped and the labels follow the
    // text boxes.
    const C orden[] = {C::Text1,  C::Text2,  C::Text3,  C::Text4,  C::Text5,  C::Text6,  C::Text7,  C::Text8,
                       C::Text9,  C::Text10, C::Text11, C::Text12, C::Text13, C::Text14, C::Text15, C::Text16,
                       C::Text17, C::Text18, C::Text20, C::Label19, C::Label21, C::Label22, C::Label23, C::Label24,
                       C::Label25, C::Label26, C::Label27, C::Label28, C::Label31, C::Label32};
    // The streamed i + 1 names the failing line, counting from 1.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(l[i].control, static_cast<int>(orden[i])) << i + 1;
    // The supply's and RL's labels stand where the step that wrote the text
    // read put it.
    const auto lugar = [](C c, const QString& texto) { return form9::tabla().fila(c)->lugar(texto); };
    for (bool ingles : {false, true}) {
        const QString aviso = (ingles ? form9::textos::FuenteMinima1.en : form9::textos::FuenteMinima1.es) +
                              QStringLiteral("\n10.9687   Volts");
        EXPECT_EQ(lugar(C::Label19, aviso), form9::lugar::Label19Fuente);
    }
    EXPECT_EQ(lugar(C::Label19, QStringLiteral("RL= 2  Kohm")), form9::lugar::Label19RL);
    // This spaced Rb2 caption maps to top 4560; the unspaced form on the next line has no place.
    EXPECT_EQ(lugar(C::Label21, QStringLiteral("Rb2 = 19.95 K")), disenos::Lugar{.top = 4560});
    EXPECT_EQ(lugar(C::Label21, QStringLiteral("Rb2 =20 Kohm")), std::nullopt);
    // Index 14 is Text15, which is loaded late, unlike Text14 before it.
    EXPECT_EQ(l[14].tipo, disenos::LineaArchivo::Tipo::CajaTardia);
    EXPECT_EQ(l[13].tipo, disenos::LineaArchivo::Tipo::Caja);
}

// Every byte of both sheets, each control showing a text of its own.
TEST(Informe, WholeSheetsAreUnchanged) {
    prueba9::Maqueta m;
    // A distinct text per control makes any swapped or dropped control change the digest.
    for (int c = 0; c < form9::kControles; ++c) m.ponerTexto(C(c), QStringLiteral("<%1>").arg(c));
    prueba::revisarHuellas({
        {"Spanish", form9::informe(m, false, "F", "H"), "454643a015efbd0cd29ec6295d492727ad82beec"},
        {"English", form9::informe(m, true, "F", "H"), "f672b03e66f31792592683022f9cb050c9cdccee"},
    });
}
