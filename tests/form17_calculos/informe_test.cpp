// The exercise sheet in both languages.
#include "designers/form17/informe.h"

#include "support/huella.h"

#include <QStringList>
#include <map>
#include <gtest/gtest.h>

namespace {

using C = form17::Control;

// The worked design as the window shows it; `cambios` replaces some texts.
form17::DatosInforme ejemplo(std::map<C, QString> cambios = {}) {
    // The texts match the worked design as the window shows it. Controls left out of this map,
    // such as Text6 or Text11, read as an empty string through the lambda below.
    std::map<C, QString> t = {
        {C::Text1, " s/uso"},        {C::Text2, "100"},         {C::Text3, " s/uso"},
        {C::Text4, "10"},            {C::Text5, "20"},          {C::Text7, "0.6"},
        {C::Text8, "1.0467135 mA"},  {C::Text9, "0.5"},         {C::Text10, "10"},
        {C::Text12, "20"},           {C::Text13, "0.99687"},    {C::Text14, "0.3535"},
        {C::Text15, "10"},           {C::Text16, "100"},        {C::Text17, "11.4744"},
        {C::Text18, "1.1067 mA"},    {C::Label20, "ERes= 10.4671  Volts"},
        {C::Label25, "Zin = 8 K"},   {C::Label26, "9.4069 mF"},
    };
    // Overrides go in after the defaults, so a test can blank one box (Text16 set to "") or add
    // one without rebuilding the map.
    for (const auto& [c, v] : cambios) t[c] = v;
    form17::DatosInforme d;
    // The map is captured by value, so the lambda stays valid after ejemplo returns. count before
    // at keeps a missing control from throwing and from adding a key.
    d.valor = [t](C c) { return t.count(c) ? t.at(c) : QString(); };
    d.fecha = "14/12/2024";
    d.hora = "10:30";
    return d;
}

} // namespace

// The sheet is positional: a line added or removed shifts every later index, so these fixed-index
// checks catch layout changes as well as wrong texts.
TEST(Informe, SpanishSheetLineByLine) {
    const QStringList l = prueba::lineasDeHoja(form17::informe(ejemplo(), false));
    // ASSERT, not EXPECT, because the indexed reads below would go past the end of a shorter list.
    ASSERT_EQ(l.size(), 65);
    const QString b16(16, ' '), b8(8, ' ');
    EXPECT_EQ(l[0], b16 + QString::fromUtf8("Elaboración de Informe : Colector Común"));
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], b8 + "Alumno: ");
    EXPECT_EQ(l[4], b8 + "Fecha: 14/12/2024");
    EXPECT_EQ(l[5], b8 + "Hora: 10:30");
    EXPECT_EQ(l[7], b8 + QString::fromUtf8("Ejercicio N° 1 "));
    EXPECT_EQ(l[12], "\t%/\\Qic =  1 ");
    EXPECT_EQ(l[32], "");
    EXPECT_EQ(l[35], "\tIc (mA)= 1.0467135 mA");
    EXPECT_EQ(l[38], QString::fromUtf8("\tEc (máx) = 20"));
    // The box text " s/uso" brings its own leading space, which is where the two spaces after the
    // equals sign come from.
    EXPECT_EQ(l[40], "\t%/\\Qic =  s/uso");
    EXPECT_EQ(l[41], QString::fromUtf8("\tT (ºC) =  s/uso"));
    EXPECT_EQ(l[47], "\tEin = 0.3535 Volt (r.m.s.)");
    EXPECT_EQ(l[49], "\tRes = 10 KOhms");
    EXPECT_EQ(l[52], "\tQIc  = 1.1067 mA");
    // Label20's whole caption, its own "ERes=" included, is copied behind the tab.
    EXPECT_EQ(l[53], "\tERes= 10.4671  Volts");
    EXPECT_EQ(l[54], "\tCin = 9.4069 mF");
    EXPECT_EQ(l[55], "\tZin = 8 K");
    EXPECT_EQ(l[56], "");
    EXPECT_EQ(l[64], QString::fromUtf8("\tAconsejo continuar con el diseño de Base a Masa "));
}

TEST(Informe, EmptyBoxLeavesItsLabelAlone) {
    const QStringList l = prueba::lineasDeHoja(form17::informe(ejemplo({{C::Text16, ""}}), false));
    EXPECT_EQ(l[50], "\tRb2 (kohm) = ");
}

// The two sheets must have the same shape even though their words differ: same line count, blank
// lines in the same places, same tab or 16-space indentation.
TEST(Informe, EnglishSheetHasTheSameLayout) {
    const QStringList es = prueba::lineasDeHoja(form17::informe(ejemplo(), false));
    const QStringList en = prueba::lineasDeHoja(form17::informe(ejemplo(), true));
    ASSERT_EQ(en.size(), es.size());
    for (int i = 0; i < es.size(); ++i) {
        // Same indentation on every line, empty lines in the same places.
        EXPECT_EQ(es[i].isEmpty(), en[i].isEmpty()) << i;
        EXPECT_EQ(es[i].startsWith('\t'), en[i].startsWith('\t')) << i;
        EXPECT_EQ(es[i].startsWith(QString(16, ' ')), en[i].startsWith(QString(16, ' '))) << i;
    }
    // Values come from the same DatosInforme, so value lines such as Ic, QIc and Zin are identical
    // in both languages.
    EXPECT_EQ(en[0], QString(16, ' ') + "Report Design : Common Collector");
    EXPECT_EQ(en[4], QString(8, ' ') + "Date: 14/12/2024");
    EXPECT_EQ(en[35], "\tIc (mA)= 1.0467135 mA");
    EXPECT_EQ(en[52], "\tQIc  = 1.1067 mA");
    EXPECT_EQ(en[55], "\tZin = 8 K");
}

// Every byte of both sheets, each control showing a text of its own.
TEST(Informe, WholeSheetsAreUnchanged) {
    // Each control returns "<n>" with its own enum number, so every value slot is distinct and a
    // value swapped between two controls changes the digest. The date and hour are fixed for the
    // same reason.
    const form17::DatosInforme d{[](C c) { return QStringLiteral("<%1>").arg(int(c)); }, "F", "H"};
    const struct {
        bool ingles;
        const char* sha1;
    } casos[] = {
        {false, "0d1d79008e60f93ff07761f092b6695c732664ae"},
        {true, "b1c4c2ddef107a9faf2800683d3983fba084d934"},
    };
    // Each entry pairs a readable name with the produced sheet and its recorded sha1, so a
    // mismatch reports which language changed.
    std::vector<prueba::Huella> hojas;
    for (const auto& c : casos)
        hojas.push_back({c.ingles ? "English" : "Spanish", form17::informe(d, c.ingles), c.sha1});
    prueba::revisarHuellas(hojas);
}
