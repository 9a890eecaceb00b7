// The texts of the simple class A designer: every step text in both
// languages, the legends made of blanks, the composed panels with their
// values, the report sheets and the design file's table.
#include "designers/form15/archivo.h"
#include "designers/form15/informe.h"
#include "designers/form15/textos.h"
#include "support/huella.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

// This file's own names, kept from its folder's other files compiled with it.
namespace textos_test {

using clasea::Nota;
using C = clasea::Control;

namespace {

// Converts to std::string so EXPECT_EQ can compare against the plain char literals below and print
// both sides as text when they differ.
std::string s(const QString& q) { return q.toStdString(); }

TEST(Textos, EveryStepTextExistsInBothLanguagesButTheQ2BetaHelp) {
    const clasea::Valores v;
    // Walks every note whose value lies from 0 to PotenciaEntregada, so a note with a value past
    // PotenciaEntregada would go unchecked.
    for (int i = 0; i <= static_cast<int>(Nota::PotenciaEntregada); ++i) {
        const auto n = static_cast<Nota>(i);
        // The third argument picks the language: false gives the Spanish text and true the English
        // one. Each result is an optional that may hold no text.
        const auto es = form15::texto(n, v, false);
        const auto en = form15::texto(n, v, true);
        // The Darlington window's own notes: the simple window writes none.
        if (n == Nota::LeyendaActivacion || n == Nota::RotuloRL || n == Nota::CifrasCarga ||
            n == Nota::FormulasCifrasCarga) {
            // Neither language may give a text for these four notes.
            EXPECT_FALSE(es.has_value() || en.has_value()) << i;
            continue;
        }
        // ASSERT rather than EXPECT, so the dereferences below never run on an empty optional.
        ASSERT_TRUE(es.has_value()) << i;
        EXPECT_FALSE(es->isEmpty()) << i;
        // The Beta help for Q2 has a Spanish text but no English one, so this note skips the
        // English checks.
        if (n == Nota::AyudaBetaQ2) {
            EXPECT_FALSE(en.has_value());
            continue;
        }
        ASSERT_TRUE(en.has_value()) << i;
        EXPECT_FALSE(en->isEmpty()) << i;
        // Lines are joined by LF alone: a CR would split a file line.
        EXPECT_FALSE(es->contains(QChar(13)) || en->contains(QChar(13))) << i;
    }
}

// Each legend must be exactly the given number of blanks followed by the rest. For example, the
// Spanish power legend is 33 spaces and then "Potencia   (W)", two line feeds and the impedance
// line.
TEST(Textos, LegendsAreMadeOfRunsOfBlanks) {
    const clasea::Valores v;
    struct Caso {
        Nota nota;
        bool ingles;
        int blancos;
        const char* resto;
    } casos[] = {
        {Nota::LeyendaPotencia, false, 33, "Potencia   (W)\n\n Impedancia  (ohm)"},
        {Nota::LeyendaPotencia, true, 33, "Power   (W)\n\n Impedance  (ohm)"},
        {Nota::LeyendaBetaQ2, false, 32, "Beta   (Q2)\n\n Impedancia (RLw)"},
        {Nota::LeyendaBetaQ2, true, 30, "Beta hFE (Q2)\n\n Impedance (RLw)"},
        {Nota::LeyendaBetas, true, 33, "Beta   (Q2)                                             Beta (Q1)"},
        {Nota::LeyendaCorriente, false, 33, "Potencia   (W)\n\n Impedancia  (ohm)"},
        {Nota::LeyendaCorriente, true, 33, "Power   (W) \n\nImpedance  (ohm)"},
    };
    for (const auto& k : casos) {
        const QString t = *form15::texto(k.nota, v, k.ingles);
        EXPECT_EQ(s(t), std::string(size_t(k.blancos), ' ') + k.resto) << static_cast<int>(k.nota);
    }
    // Only the English betas legend is listed above; the Spanish one must be the same text.
    const QString betas = *form15::texto(Nota::LeyendaBetas, v, false);
    EXPECT_EQ(betas, *form15::texto(Nota::LeyendaBetas, v, true));
    // Subtracting the position of "(Q2)" and its 4 characters from the position of "Beta (Q1)"
    // counts the blanks between the two labels, which must be 45.
    EXPECT_EQ(betas.indexOf(QStringLiteral("Beta (Q1)")) - betas.indexOf(QStringLiteral("(Q2)")) - 4, 45);
}

TEST(Textos, PanelsCarryTheirValuesInFourDecimals) {
    // The values are chosen to show the rounding. QIc2 0.31225 shows as 0.3123, QIc1Minima
    // 0.006244998 as 0.0062, and Po 1.358243 as 1.3582. Eopp 9.99199679 rounds to 9.9920 and shows
    // as "9.992", so a trailing zero is dropped.
    clasea::Valores v;
    v.Eopp = 9.99199679;
    v.QIc2 = 0.31225;
    v.ERLw = 5.9947;
    v.QIcRLw = 0.37466875;
    v.BetaQ2 = 100;
    v.QIc1Minima = 0.006244998;
    v.Rb1Total = 1600;
    v.RLw = 16;
    v.Po = 1.358243;
    EXPECT_EQ(s(*form15::texto(Nota::CriteriosCorriente, v, false)),
              "La corriente necesaria   ( QIc2 ) para obtener Eopp,\n   ( 9.992 Volts ), es de \n"
              "               0.3123 A   \nLa tensión de c.c. sobre RLw es\n             5.9947 Volts");
    EXPECT_EQ(s(*form15::texto(Nota::CriteriosCorriente, v, true)),
              "The necessary current (QIc2) to obtain Eopp, ( 9.992 Volts ),  is :\n               0.3123 A   \n"
              "The D.C. voltage  on RLw  is\n             5.9947 Volts ");
    EXPECT_EQ(s(*form15::texto(Nota::CriteriosQIc1, v, false)),
              "La corriente mínima (QIc1),\n con  Beta = 100 para  Q2, es de :\n        0.0062 A\n"
              " si el valór obtenido no es suficiente cambie el valor de RL");
    // Rb1Total 1600 appears as "1.6 K", and Rb1b is worked from RLw as 10 x 16 = 160 Ohm.
    EXPECT_EQ(s(*form15::texto(Nota::FormulasRb1, v, true)),
              "Formulate : \n     Rb1 (total) = S x RL\n     Rb1 (total)= 1.6 K\n     Rb1b = 10 x RLw =160 Ohm\n"
              " Put a normalized value...");
    const QString ayuda = *form15::texto(Nota::AyudaCorriente, v, false);
    // The current help ends with a colon, 27 blanks, QIcRLw 0.37466875 rounded to "0.3747 A", 19
    // blanks, and then the closing sentence.
    EXPECT_TRUE(ayuda.endsWith(QStringLiteral(":") + QString(27, QLatin1Char(' ')) + QStringLiteral("0.3747 A") +
                               QString(19, QLatin1Char(' ')) +
                               QStringLiteral("Compare estos dos valores y asigne QIc2 definitivo")));
    EXPECT_EQ(s(*form15::texto(Nota::PotenciaEntregada, v, false)),
              "Este circuito entrega una Potencia (r.m.s.) = 1.3582 Watts");
    // The supply criteria begin with a line feed.
    EXPECT_TRUE(form15::texto(Nota::CriteriosFuente, v, false)->startsWith(QChar(10)));
}

TEST(Textos, MessagesOfTheSteps) {
    struct Caso {
        clasea::Aviso aviso;
        const char *es, *en, *tituloEn;
    } casos[] = {
        {clasea::Aviso::RLExcesiva, "QIc1 no es suficiente para la  Zin de Q2", " QIc1 are not enough for the Zin Q2",
         "Diminishes the value of RL..."},
        {clasea::Aviso::EQ1Supera, "Tensión EQ1 no debe superar a Ec(max)...", "Voltage EQ1 upper to Ec(max)...",
         "Attention!!"},
        {clasea::Aviso::Cuarenta, "QIc no debe superar el 40 % de Ic(max)", "QIc should not overcome 40% of Ic(max)",
         "design Approach..."},
    };
    // For each warning, the Spanish and English texts and the English title must match, and every
    // one of the three must use style 48.
    for (const auto& k : casos) {
        EXPECT_EQ(s(form15::mensaje(k.aviso).texto.es), k.es);
        EXPECT_EQ(s(form15::mensaje(k.aviso).texto.en), k.en);
        EXPECT_EQ(s(form15::mensaje(k.aviso).titulo.en), k.tituloEn);
        EXPECT_EQ(form15::mensaje(k.aviso).estilo, 48);
    }
}

// ---- the report

TEST(Informe, SheetsHoldTheirLinesWithTheValuesAsShown) {
    // The report takes the boxes' texts as strings and prints them as given, while Vg and Eopp are
    // numbers. Vg 57.9 is printed as 57, without its fraction, and Eopp 22.627416 as 22.6274.
    form15::DatosInforme d;
    d.Text1 = QStringLiteral("0.78");
    d.Text2 = QStringLiteral("16");
    d.Text10 = QStringLiteral("100");
    d.Text11 = QStringLiteral("90");
    d.Label12 = QStringLiteral("QIc2");
    d.Label3 = QStringLiteral("Rs");
    d.Vg = 57.9;
    d.Eopp = 22.627416;
    d.fecha = QStringLiteral("14/12/26");
    d.hora = QStringLiteral("10:30");
    // The support helper splits each report into its lines, so a line can be checked by its index.
    const QStringList es = prueba::lineasDeHoja(form15::informe(d, false));
    const QStringList en = prueba::lineasDeHoja(form15::informe(d, true));
    // The table's lines and an empty line after each double line end.
    EXPECT_EQ(es.size(), 50 + 3);
    EXPECT_EQ(en.size(), 48 + 4);
    // The Spanish sheet starts with its title, but the English title stands at index 7, so the
    // same index points to different lines in the two sheets.
    EXPECT_EQ(s(es[0]), std::string(16, ' ') + "Elaboración de Informe : Clase A Simple");
    EXPECT_EQ(s(es[1]), "");
    EXPECT_EQ(s(es[4]), "        Fecha: 14/12/26");
    EXPECT_EQ(s(es[35]), "\tBeta Q1 = 90");
    EXPECT_EQ(s(es[36]), "\tBeta Q2 = 100");
    // Label12's text is written on a line of its own after the tab, with no name or equals sign.
    EXPECT_EQ(s(es[38]), "\tQIc2");
    EXPECT_EQ(s(es[39]), "\tRLw = 16");
    EXPECT_EQ(s(es[40]), "\tPo (r.m.s.) = 0.78");
    EXPECT_EQ(s(es[41]), "\tVg (Q1)= 57   Valor con circuito activo y completo");
    EXPECT_EQ(s(es[43]), "\tEopp = 22.6274   Valor con circuito activo");
    EXPECT_EQ(s(es.last()), "\tAconsejo continuar con el diseño de Clase B mejorada (Darlington) ");
    EXPECT_EQ(s(en[7]), std::string(16, ' ') + "Design :   Class A Simple ");
    EXPECT_EQ(s(en[8]), "");
    EXPECT_EQ(s(en[37]), "\tEc(máx)) = Rs");
    EXPECT_EQ(s(en[39]), "\tRLw = 16");
    EXPECT_EQ(s(en[41]), "\tVg (Q1)= 57   Value with complete and active circuit.. ");
    EXPECT_EQ(s(en[43]), "\tEopp = 22.6274  Value with active circuit ");
    EXPECT_EQ(s(en.last()), "\tAdvise to continue with the design of Class  B (Darlington) ");
    // The two "Concluded" lines differ by their trailing blanks.
    EXPECT_TRUE(en[17].endsWith(QStringLiteral("Peak - Peak  ")));
    EXPECT_TRUE(en[27].endsWith(QStringLiteral("Peak - Peak ")));
}

// A report built from default data prints Vg and Eopp as 0.
TEST(Informe, NewWindowReportsZeroGainAndOutput) {
    form15::DatosInforme d;
    const QString es = form15::informe(d, false);
    EXPECT_TRUE(es.contains(QStringLiteral("\tVg (Q1)= 0   Valor")));
    EXPECT_TRUE(es.contains(QStringLiteral("\tEopp = 0   Valor")));
}

// ---- the design file's table

TEST(Archivo, ThirtyFourLinesInTheOrderOfTheWindowsControls) {
    // The expected control name for each line of the design file, in file order, 34 in all.
    const char* orden[] = {"Text1",   "Text2",   "Text3",   "Text4",   "Text5",   "Text6",   "Text7",
                           "Text8",   "Text9",   "Text10",  "Text11",  "Text12",  "Label4",  "Label1",
                           "Label2",  "Label3",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                           "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
                           "Label17", "Label18", "Label19", "Label20", "Label21", "Q1"};
    const auto& t = form15::lineasArchivo();
    // The table must have exactly as many lines as names, otherwise the indexing below would go
    // past the list.
    ASSERT_EQ(std::size(orden), t.size());
    auto control = [](const disenos::LineaArchivo& l) { return static_cast<C>(l.control); };
    // A failure reports the line as a one-based file line number.
    for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(s(form15::tabla().nombre(control(t[i]))), orden[i]) << i + 1;
    // Reading hides the pair boxes, the prompt, the stage's Zin and the power message.
    for (size_t i = 0; i < t.size(); ++i) {
        // Among the table's controls, exactly Text10, Text11, Text12, Label13 and Label18 must be
        // in kOcultasAlAbrir.
        const bool oculta = std::ranges::count(clasea::kOcultasAlAbrir, control(t[i])) > 0;
        const C c = control(t[i]);
        const bool debe = c == C::Text10 || c == C::Text11 || c == C::Text12 || c == C::Label13 || c == C::Label18;
        EXPECT_EQ(oculta, debe) << i + 1;
    }
}

} // namespace

} // namespace textos_test
