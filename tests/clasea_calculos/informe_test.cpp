// The class A Darlington exercise sheet: its lines in both languages, the
// values it takes from the window and how it writes them.
#include "designers/form15/informe.h"
#include "designers/form20/informe.h"

#include "support/huella.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Compares QString results as std::string so that gtest prints them readably.
std::string s(const QString& q) { return q.toStdString(); }

} // namespace

TEST(Informe, DarlingtonSheetInBothLanguages) {
    form20::DatosInforme d;
    d.Text1 = QStringLiteral("1.1002");
    d.Text2 = QStringLiteral("16");
    d.Text3 = QStringLiteral("0.3709");
    d.Label3 = QStringLiteral("Rs");
    // Vg 53.9 is written as its whole part, "53", and Eopp 10.119288 in four decimals, "10.1193".
    d.Vg = 53.9;
    d.Eopp = 10.119288;
    d.fecha = QStringLiteral("14/12/2026");
    d.hora = QStringLiteral("19:30");
    struct Caso {
        bool ingles;
        int cantidad;
        // Line numbers are 1-based and the loop subtracts one; each count is checked first, so l[n
        // - 1] stays in range.
        std::vector<std::pair<int, const char*>> lineas;  // 1-based
    };
    const Caso casos[] = {
        {false,
         47,
         {{1, "                Elaboración de Informe : Clase A Compuesto"},
          {2, ""},
          {5, "        Fecha: 14/12/2026"},
          {13, "\tPo =  8 W "},
          {24, "\tRlw = 4 Ohm"},
          {33, "        Resultados del diseño de Potencia en Clase A Compuesto: "},
          {35, "        Parámetros del Circuito: "},
          {36, "\tRLw = 16"},
          {37, "\tPo (r.m.s.) = 1.1002"},
          {38, "\tVg (Q1)= 53   Valor con circuito activo y completo"},
          {40, "\tEopp = 10.1193   Valor con circuito activo"},
          {41, "\tIcmáx (A)= 0.3709"},
          {47, "\tAconsejo continuar con el diseño de Clase B mejorada (Darlington) "}}},
        {true,
         51,
         {{1, "                Report Design"},
          {6, "        Time: 19:30"},
          {8, "                Design :   Class A Darlington "},
          {17, "\tIc(máx)= 1 A"},
          {18, "                 Concluded the design calculates the  db gain  and  output voltage Peak - Peak  "},
          {20, "\tPo =  16 W "},
          {28, "                 Concluded the design calculates the  db gain  and  output voltage Peak - Peak "},
          {34, "\twith the Text Editor  "},
          {36, "        Results of the design of Power in Class A Darlington : "},
          {38, "\tEc(máx)) = Rs"},
          {42, "\tVg (Q1)= 53   Value with complete and active circuit.. "},
          {44, "\tEopp = 10.1193  Value with active circuit "},
          {45, "\tIcmáx (A)= 0.3709"},
          {51, "\tAdvise to continue with the design of Class  B (Darlington) "}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ingles ? "English" : "Spanish");
        const QStringList l = prueba::lineasDeHoja(form20::informe(d, c.ingles));
        // The Spanish sheet has 47 lines and the English one 51; a count mismatch stops the case
        // before any indexing.
        ASSERT_EQ(l.size(), c.cantidad);
        for (const auto& [n, texto] : c.lineas) EXPECT_EQ(s(l[n - 1]), texto) << "line " << n;
    }
}

// Before any step the gain and the output voltage are 0 and the current box
// is empty.
TEST(Informe, DarlingtonSheetOfANewWindow) {
    form20::DatosInforme d;
    d.Text1 = QStringLiteral("0.78");
    d.Text2 = QStringLiteral("16");
    const QStringList es = prueba::lineasDeHoja(form20::informe(d, false));
    EXPECT_EQ(s(es[37]), "\tVg (Q1)= 0   Valor con circuito activo y completo");
    EXPECT_EQ(s(es[39]), "\tEopp = 0   Valor con circuito activo");
    // Text3 was never set, so the current line ends right after its label.
    EXPECT_EQ(s(es[40]), "\tIcmáx (A)= ");
    const QStringList en = prueba::lineasDeHoja(form20::informe(d, true));
    EXPECT_EQ(s(en[41]), "\tVg (Q1)= 0   Value with complete and active circuit.. ");
    EXPECT_EQ(s(en[43]), "\tEopp = 0  Value with active circuit ");
}

// Every byte of both class A sheets in both languages, each value a text of
// its own, before and after the gain and swing are worked out.
TEST(Informe, WholeSheetsAreUnchanged) {
    // Each field holds a distinct marker, so a value moved to another line changes that sheet's
    // hash.
    clasea::DatosInforme d{.Text1 = "<Po>", .Text2 = "<RLw>", .Text3 = "<QIc2>", .Text10 = "<Beta2>",
                           .Text11 = "<Beta1>", .Label12 = "<Label12>", .Label3 = "<Label3>", .fecha = "F", .hora = "H"};
    const struct {
        QString (*informe)(const clasea::DatosInforme&, bool);
        double vg, eopp;
        const char* sha1[2];  // Spanish, English
    } casos[] = {
        {form15::informe, 0, 0,
         {"4a489524cf0d3b02a4e1f05cce434fceece1070d", "8a102d6fe953f49780176f431bbacd545491a563"}},
        {form15::informe, 123.456, 7.891234,
         {"7bef5ae4ca9d82dcf4b99399d5bc2fe2b7960ef3", "0045a546213465e62757a8c20dc82977197eb393"}},
        {form20::informe, 0, 0,
         {"3454277760782e64251c7ef394a8ad55d920af22", "9b07ec8eccc3503670305aaba8621d1e6c626830"}},
        {form20::informe, 123.456, 7.891234,
         {"f9424385623871d0a3fd10a1d405aa441a72b865", "ae9a2ac10c343bbe149605d0cd585d78a3d3832f"}},
    };
    std::vector<prueba::Huella> hojas;
    for (const auto& c : casos) {
        // d is reused: only Vg and Eopp change between cases, and each case is built in both
        // languages, giving eight sheets.
        d.Vg = c.vg;
        d.Eopp = c.eopp;
        for (bool en : {false, true})
            hojas.push_back({std::to_string(c.vg) + (en ? " English" : " Spanish"), c.informe(d, en), c.sha1[en]});
    }
    // All eight sheets are checked together after they are built.
    prueba::revisarHuellas(hojas);
}
