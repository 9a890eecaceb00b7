// The constant-current source report sheet: its lines in both languages, the
// value lines of the worked design copied from the boxes as shown, and the
// design file's lines of a new window.
#include "maqueta.h"

#include "designers/form12/informe.h"
#include "designers/framework/archivo.h"
#include "support/huella.h"

#include <gtest/gtest.h>

using form12::Control;
using C = form12::Control;

namespace {

// The sheet takes each box's current text through w.texto, so it copies the boxes as the window
// shows them, units and spacing included, not the numbers held in Valores. The lambda holds w by
// reference, so the returned data must not outlive the model. The date and hour are fixed texts so
// the header rows can be compared word for word.
form12::DatosInforme datos(const prueba12::Maqueta& w) {
    form12::DatosInforme d;
    d.valor = [&w](C c) { return w.texto(c); };
    d.fecha = QStringLiteral("14/12/2026");
    d.hora = QStringLiteral("21:40");
    return d;
}

// The worked design played to its analysis.
void disenar(prueba12::Maqueta& w) {
    w.hastaRb2();
    // hastaRb2 leaves the focus in Text7 with 7.2 proposed. Typing 6.8 gives a divider current of
    // 3.6 / 6.8 = 0.5294 against QIc 1, which is within limits, so the analysis runs and the boxes
    // hold the step 9 figures.
    w.teclearEnter(C::Text7, "6.8");
}

TEST(Informe, SpanishSheetAfterTheWorkedDesign) {
    prueba12::Maqueta w;
    disenar(w);
    const QString hoja = form12::informe(datos(w), false);
    // Every row ends in CRLF, so splitting leaves one empty element after the last row. That
    // element is the "+ 1" in the count.
    ASSERT_TRUE(hoja.endsWith("\r\n"));
    const QStringList lineas = hoja.split(QStringLiteral("\r\n"));
    // 47 rows, three of them followed by an empty line, and the split's tail.
    EXPECT_EQ(lineas.size(), 47 + 3 + 1);
    EXPECT_EQ(lineas[0].toStdString(), std::string(16, ' ') + "Elaboración de Informe : Fuente de Corriente Constante");
    EXPECT_EQ(lineas[1], QString());
    EXPECT_EQ(lineas[4].toStdString(), "        Fecha: 14/12/2026");
    EXPECT_EQ(lineas[5].toStdString(), "        Hora: 21:40");
    EXPECT_EQ(lineas[6], QString());
    const char* valores[] = {"\tRes= 3.6 K",       "\tRb2= 6.8  K",   "\tRb1= 6  K",
                             "        Parámetros del Circuito: ",   "\tQIc = 0.951mA",
                             "\tEb = 3.1765 v",    "\tERes = 3.4235V", "\t-Ebias = 7.2",
                             "\tIbias = 0.5294",   "\tEq = 3.1765V"};
    // The value rows are found by the text of their first row. indexOf returns -1 when that row is
    // absent, so checking for more than 0 also makes sure a heading row exists at primera - 1.
    const int primera = lineas.indexOf(QStringLiteral("\tRes= 3.6 K"));
    ASSERT_GT(primera, 0);
    // Each row repeats its box as shown. Rb2 has two spaces before K, as Text7 shows it after the
    // analysis. Ebias has no unit because step 6 rewrote Text9 as a bare "7.2". Ibias is the
    // 0.5294 that Text5 took when Rb2 was accepted.
    for (int i = 0; i < int(std::size(valores)); ++i) EXPECT_EQ(lineas[primera + i].toStdString(), valores[i]);
    EXPECT_EQ(lineas[primera - 1].toStdString(), "        Valores de resistores: ");
    // The index is size - 2 because size - 1 is the empty tail of the split.
    EXPECT_EQ(lineas[lineas.size() - 2].toStdString(),
              "\tExplique detalladamente que inconvenientes trae tal situación y como solucionaría el problema.");
}

TEST(Informe, EnglishSheetHasNoQuestionnaire) {
    prueba12::Maqueta w;
    disenar(w);
    // The second argument set to true selects the English sheet.
    const QStringList lineas = form12::informe(datos(w), true).split(QStringLiteral("\r\n"));
    // 39 rows, four of them followed by an empty line.
    EXPECT_EQ(lineas.size(), 39 + 4 + 1);
    EXPECT_EQ(lineas[0].toStdString(), std::string(16, ' ') + "Report Design");
    EXPECT_EQ(lineas[7].toStdString(), std::string(16, ' ') + "Design :   D.C. Source ");
    EXPECT_EQ(lineas[lineas.size() - 2].toStdString(), "\tEq = 3.1765V");
    EXPECT_TRUE(lineas.contains(QStringLiteral("\twith the Text Editor  ")));
    // The whole sheet is joined into one text, so the word is looked for across every row.
    EXPECT_FALSE(lineas.join('\n').contains(QStringLiteral("cuestionario")));
}

TEST(Informe, SheetBeforeTheStepsCopiesThePlaceholders) {
    prueba12::Maqueta w;
    w.abrir();
    const QString hoja = form12::informe(datos(w), false);
    // Before any step the boxes still hold their placeholders, leading spaces included, and the
    // sheet copies them as they are. Text9 starts empty, so the Ebias row ends after "= ".
    for (const char* l : {"\tRes= Res\r\n", "\tRb2= Rb2 \r\n", "\tRb1= Rb1\r\n", "\tQIc = 1 mA\r\n", "\tEb =   Eb\r\n",
                          "\tERes = ERes\r\n", "\t-Ebias = \r\n", "\tIbias =  Ibias\r\n", "\tEq =    Eq\r\n"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(l))) << l;
}

// Every byte of both sheets, each box showing a text of its own.
TEST(Informe, WholeSheetsAreUnchanged) {
    // Each box returns its own control number in angle brackets, so every value position in the
    // sheet is distinct and a box copied into the wrong row changes the text. The fields are, in
    // order, the value callback, the date and the hour.
    const form12::DatosInforme d{[](C c) { return QStringLiteral("<%1>").arg(int(c)); }, "F", "H"};
    // Each entry pairs a sheet with its expected digest. Any change to either sheet's text, even
    // whitespace, changes the bytes the digest is taken from.
    prueba::revisarHuellas({
        {"Spanish", form12::informe(d, false), "47d233fac5b6cfa7be257d14c971d4844dc2505e"},
        {"English", form12::informe(d, true), "b1c0ac0f24ea711c2fe762fd3760a9f6f01bcd4a"},
    });
}

TEST(Archivo, NewWindowSavedAtOnce) {
    prueba12::Maqueta w;
    w.abrir();
    const auto lineas = form12::tabla().lineasArchivo();
    ASSERT_EQ(lineas.size(), 10u);
    const QString texto =
        disenos::textoArchivo(lineas, [&](int id) { return w.texto(static_cast<C>(id)); });
    EXPECT_EQ(texto.toStdString(), "1 mA\r\n  Eb\r\n   Eq\r\nRes\r\n Ibias\r\nRb1\r\nRb2 \r\nERes\r\n\r\n"
                                   " Click... para recomenzar\r\n\r\n");
}

} // namespace
