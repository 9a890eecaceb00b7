// The exercise sheet of the partially bypassed designer: its rows in both
// languages, the Spanish bias-current check, the values read off the window.
#include "designers/parcdesac/informe.h"
#include "maqueta.h"
#include "platform/idioma.h"
#include "support/huella.h"

#include <gtest/gtest.h>

using namespace parcdesac;

namespace {

// Builds the worked design's sheet data in the chosen language; EnglishSheetRowByRow expects each
// of these texts on its own row, in the order the sheet writes them.
DatosInforme datos(bool ingles) {
    DatosInforme d;
    d.ingles = ingles;
    d.fecha = "15/12/2026";
    d.hora = "01:02";
    d.text1 = "10", d.text3 = "75", d.text4 = "2.5", d.text8 = "1", d.text15 = "250", d.text9 = "10";
    d.text10 = "8", d.text11 = "5.2174", d.text17 = "1.5", d.text12 = "20", d.text13 = "3", d.text16 = "10";
    d.text2 = "80", d.text6 = "100", d.text7 = "0.6", d.text18 = "12", d.text19 = "47", d.text21 = "  - Es = 20 V";
    d.label24 = "0.4929 mA", d.vres = "1.375  Volt", d.er = "1.5     Volts", d.statu25 = " Eq=  7.125 Volts";
    return d;
}

// T indents a row by a tab, B8 and B16 by eight and sixteen spaces: the three indents the sheet
// uses.
const QString T = "\t", B8(8, ' '), B16(16, ' ');

} // namespace

TEST(InformeParcDesac, EnglishSheetRowByRow) {
    // lineasDeHoja splits the sheet into its rows, so they are compared one by one instead of as a
    // single text.
    const QStringList l = prueba::lineasDeHoja(Informe(datos(true)));
    const QStringList esperadas{
        B16 + "Report Design", B8 + "Student: ", B8 + "Course: ", B8 + "Date: 15/12/2026", B8 + "Time: 01:02",
        B16 + "  Common Emitter, Feedback for Current, polarized for Base, Bypass", "", B8 + "Exercise N° 1 ",
        B16 + "Make a design with predetermined data : ",
        B16 + "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... ",
        B8 + "Exercise N° 2 ", B16 + "Make a design with the following data : ", T + "%/\\Qic =  1 ",
        T + "T (ºC) =  90 °", T + "/\\Vbe = 3 mV", B8 + "Exercise N° 3 ", T + "Rlw  =  2 kohm", T + "S = 1",
        T + "Vg =  55", B8 + "Exercise N° 4 ", T + "Rlw (Kohm) =  1 kohm", T + " S = 1", T + "Vg = 200",
        T + " Arrives at the end of the exercises assigning predetermined  and normalized values.",
        T + " Remembers to save the results in a file with the Text Editor", B8, B8 + "Result of Bypass design: ",
        T + "%/\\Qic = 10", T + "T (ºC) = 75", T + "/\\Vbe = 2.5", T + "Qic (mA) = 1", T + "Res = 250",
        T + "Rlw (Kohm) = 10", T + "S = 8", T + "Vg) = 5.2174", T + "RL (kohm) = 1.5", T + "fo = 20",
        T + "Eopp = 3", T + "Es = 10", T + "Beta (hFE) = 80", T + "Ic (mA)= 100", T + "Si / Ge = 0.6",
        T + "Rb2 (kohm) = 12", T + "Rb1 (kohm) = 47", T + "  - Es = 20 V", T + "Current Qic = 0.4929 mA",
        T + " Eq=  7.125 Volts", T + "ERes = 1.375  Volt", T + "ERL = 1.5     Volts", "",
        T + "Answer the following questionnaire : ", T + "That parameters define the voltage of stability, ERes..?",
        T + "To that parameters influence the different load values Rlw..?",
        T + "To that parameters influence to elevate Vg..?", T + "To that parameters influence to rise ERes..?",
        T + "Does you mention and do justify which voltage  influence ",
        T + "in the cutting off the output sign Eopp..?", T + "Like bigger entrance impedance is obtained..?",
        T + "Which the advantages and disadvantages are of using ", T + "circuits Bypass..?",
        T + "Which the advantages and disadvantages are of using circuits", T + "polarized by Emitter..?"};
    // The size is checked first so the loop never indexes past either list; a failing row is
    // reported counted from 1.
    ASSERT_EQ(l.size(), esperadas.size());
    for (int i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;
}

TEST(InformeParcDesac, SpanishSheetWritesItsExercisesInEnglish) {
    DatosInforme d = datos(false);
    d.corrienteObtenida = 1;  // QIc 1: no check rows
    const QStringList l = prueba::lineasDeHoja(Informe(d));
    // 52 rows without the three check rows; with them the Spanish sheet has 55, as
    // SpanishBiasCurrentCheck counts.
    ASSERT_EQ(l.size(), 52);
    EXPECT_EQ(l[0], B16 + "Elaboración de Informe Parcialmente Desacoplado");
    EXPECT_EQ(l[4], B8 + "Hora: 01:02");
    EXPECT_EQ(l[5], B8 + "Ejercicio N° 1 ");
    EXPECT_EQ(l[6], B16 + "Realice un ejercicio con valores predeterminados: ");
    EXPECT_EQ(l[7], B16 + "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameteri... ");
    EXPECT_EQ(l[8], B8 + "Exerciie N° 2 ");
    EXPECT_EQ(l[9], B16 + "Make a deiign with the following data : ");
    EXPECT_EQ(l[13], B8 + "Exerciie N° 3 ");
    EXPECT_EQ(l[17], B8 + "Exercise N° 4 ");
    // A row of eight spaces alone parts the exercises from the results, which start with %/\Qic on
    // the next row.
    EXPECT_EQ(l[23], B8);
    EXPECT_EQ(l[24], T + "%/\\Qic = 10");
    EXPECT_EQ(l[40], T + "Rb1 (kohm) = 47");
    EXPECT_EQ(l[41], T + " Eq=  7.125 Volts");
    EXPECT_EQ(l[42], T + "ERL = 1.5     Volts");
    EXPECT_EQ(l[47], T + "A que parámetros influye elevar Res sin desacoplar..?");
    EXPECT_EQ(l[51], T + "Aconsejo continuar con el diseño de Inversor de Fase");
    // No negative supply, obtained current or ERes rows in Spanish.
    for (const QString& x : l) {
        // The English sheet writes both of these rows; the Spanish one must leave them out
        // although datos fills in the same texts.
        EXPECT_FALSE(x.contains("Es = 20 V")) << x.toStdString();
        EXPECT_FALSE(x.contains("mA") && x.contains("0.4929")) << x.toStdString();
    }
}

// Rows 6 to 8 after the time row: QIc outside the obtained current +- 10 %
// (the bounds pass); before any preset check the current reads 0, so any
// QIc above 0 brings them.
TEST(InformeParcDesac, SpanishBiasCurrentCheck) {
    struct Caso {
        std::optional<double> obtenida;
        const char* qic;
        bool filas;
    };
    // Worked bounds: an obtained 1 allows 0.9 to 1.1, so 0.89 and 1.11 bring the rows while 0.9, 1
    // and 1.1 do not. An obtained 2.5 allows 2.25 to 2.75, so 2.24 and 2.76 bring them. With no
    // obtained current the value counts as 0, so "1" brings them and "" or "0" do not.
    const Caso casos[] = {{1, "0.89", true}, {1, "1.11", true}, {1, "0.9", false}, {1, "1", false},
                          {1, "1.1", false}, {2.5, "2.24", true}, {2.5, "2.25", false}, {2.5, "2.76", true},
                          {std::nullopt, "1", true}, {std::nullopt, "", false}, {std::nullopt, "0", false}};
    for (const Caso& c : casos) {
        DatosInforme d = datos(false);
        d.corrienteObtenida = c.obtenida;
        d.text8 = c.qic;
        const QStringList l = prueba::lineasDeHoja(Informe(d));
        // The row count alone tells whether the check rows came; their texts are checked only when
        // they are expected.
        ASSERT_EQ(l.size(), c.filas ? 55 : 52) << c.qic;
        if (c.filas) {
            EXPECT_EQ(l[5], T + "El valor de corriente obtenido con el ajuste de Rb1");
            EXPECT_EQ(l[6], T + "NO es igual a la Qic deseada, por favor, Realícelo nuevamente ");
            EXPECT_EQ(l[7], T + "Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... ");
        }
    }
}

// The sheet reads the window as it stands: a new window gives the start
// texts; the English sheet carries the negative-supply box whatever variant.
TEST(InformeParcDesac, ReadsTheWindowAsItStands) {
    // datosInforme takes the sheet's language from the global flag, so the flag is set just for
    // that call and put back to Spanish right after, so no later test inherits English.
    plat::IdiomaIngles = true;
    // A model window fresh from construction, never opened or filled, so every box still holds its
    // start text.
    prueba_parc::Maqueta m;
    const DatosInforme d = datosInforme(m, m.v, "d", "h");
    plat::IdiomaIngles = false;
    EXPECT_TRUE(d.ingles);
    EXPECT_EQ(d.text1, "5");
    EXPECT_EQ(d.text3, "80");
    EXPECT_EQ(d.text9, "8");
    EXPECT_EQ(d.text11, "10");
    EXPECT_EQ(d.text13, "3");
    EXPECT_EQ(d.text2, "200");
    EXPECT_EQ(d.text21, "  - Es = 20 V");
    // No preset check has run, so no obtained current is stored.
    EXPECT_FALSE(d.corrienteObtenida);
    const QString hoja = Informe(d);
    // Rows end with "\r\n"; Label24 is empty in a new window, so the current row ends right after
    // "= ".
    EXPECT_TRUE(hoja.contains("\t  - Es = 20 V\r\n"));
    EXPECT_TRUE(hoja.contains("\tCurrent Qic = \r\n"));
}
