// The exercise and results sheets of the simple voltage-feedback designer,
// built from the window's texts as they stand, with a fixed date and time.
#include "designers/form8/informe.h"
#include "support/huella.h"

#include <QStringList>
#include <map>
#include <gtest/gtest.h>

namespace {

using C = form8::Control;

// The worked design as the window shows it; `cambios` replaces some texts.
form8::DatosInforme disenio(std::map<C, QString> cambios = {}) {
    // Texts as the worked design leaves them; any control not listed reads as an empty string
    // through valor.
    std::map<C, QString> t = {
        {C::Text1, "S/uso"},   {C::Text3, "S/uso"},
        {C::Text4, "S/uso"},   {C::Text2, "100"},
        {C::Text6, "100"},     {C::Text7, "0.6"},
        {C::Text8, "1"},       {C::Text9, "4"},
        {C::Text10, "9"},      {C::Text11, "115"},
        {C::Text12, "20"},     {C::Text13, "2.5"},
        {C::Text15, "1"},      {C::Text16, "12"},
        {C::Text17, "10.35"},  {C::Text19, "100"},
        {C::Label23, "Eq =1.65 Volt"},
        {C::statu32, "Cin= 119.3515 mF"},
        {C::Label22, "ERl = 10.35 Volts"},
        {C::stas, "Cdp"},
        {C::Label25, "Zin del Generador (Kohm)"},
        {C::Label21, "Zin= 667 ohms"},
    };
    // Overrides replace or add entries, so a test can empty one box, such as Text15, without
    // restating the rest.
    for (const auto& [c, v] : cambios) t[c] = v;
    form8::DatosInforme d;
    // The map is captured by value, so the returned data outlives this call; count guards at,
    // which would throw on a missing control.
    d.valor = [t](C c) { return t.count(c) ? t.at(c) : QString(); };
    d.fecha = "14/12/2026";
    d.hora = "10:30";
    return d;
}

TEST(Form8Informe, LineCountsAndTheValueSectionOfEachSheet) {
    // Per case: which sheet, which language, total lines, and the 1-based lines of the date and of
    // the first value. The hour sits on the next line, read as l[c.fecha]; for the Spanish
    // exercise sheet the date is l[3] and the hour l[4].
    const struct {
        bool resultados, ingles;
        int total;
        int fecha;    // line of the date (1-based)
        int valores;  // first value line ("%/\Qic = ")
    } casos[] = {{false, false, 71, 4, 40}, {false, true, 64, 4, 31}, {true, false, 44, 7, 13}, {true, true, 43, 4, 10}};
    for (const auto& c : casos) {
        const auto d = disenio();
        const QStringList l =
            prueba::lineasDeHoja(c.resultados ? form8::informeResultados(d, c.ingles) : form8::informe(d, c.ingles));
        ASSERT_EQ(l.size(), c.total) << c.resultados << c.ingles;
        EXPECT_TRUE(l[c.fecha - 1].endsWith(": 14/12/2026")) << l[c.fecha - 1].toStdString();
        EXPECT_TRUE(l[c.fecha].endsWith(": 10:30"));
        EXPECT_EQ(l[c.valores - 1], "\t%/\\Qic = S/uso");
        // Offsets count from the 0-based index c.valores, one past the first value line; for the
        // Spanish exercise sheet this QIc line is l[42].
        EXPECT_EQ(l[c.valores + 2], "\tQic (mA) = 1");
        EXPECT_EQ(l[c.valores + 3], "\tRg = 1");
        // The generator's heading with the Rg box, and Zin last of the values.
        EXPECT_EQ(l[c.valores + 19], "\tZin del Generador (Kohm) = 1 K ");
        EXPECT_EQ(l[c.valores + 20], "\tZin= 667 ohms");
        EXPECT_EQ(l[c.valores + 18], "\tCdp = Cdp");
    }
}

TEST(Form8Informe, SpanishSheetsDifferInOneWordOfTheClippingQuestion) {
    const auto d = disenio();
    const QStringList ej = prueba::lineasDeHoja(form8::informe(d, false));
    const QStringList res = prueba::lineasDeHoja(form8::informeResultados(d, false));
    EXPECT_EQ(ej[66], QString::fromUtf8("\tMencione y justifique cuales son las Tensiónes que influyen en el recorte de la señal..?"));
    EXPECT_EQ(res[39], QString::fromUtf8("\tMencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?"));
    for (int i = 0; i < 32; ++i)
        if (i != 27) {
            EXPECT_EQ(ej[39 + i], res[12 + i]) << i;
        }
    EXPECT_EQ(ej[0], QString::fromUtf8("                Elaboración de Informe"));
    EXPECT_EQ(ej[6], "");
    EXPECT_EQ(ej[10], QString::fromUtf8("        Ejercicio N° 1 "));
    EXPECT_EQ(ej[47], "\tRL (kohm) = 10.35");
    EXPECT_EQ(ej[54], "\tRb1 (kohm) = 100");
    EXPECT_EQ(ej[70], QString::fromUtf8("\tAconsejo continuar con el diseño Realimentado por Tensión Estabilizado"));
}

TEST(Form8Informe, EnglishOrderAndAnEmptyBox) {
    // With Text15 emptied, the Rg line and the generator line keep their wording with nothing
    // where the value goes.
    const auto d = disenio({{C::Text15, ""}});
    const QStringList ej = prueba::lineasDeHoja(form8::informe(d, true));
    EXPECT_EQ(ej[5], "                  Common Emitter, Feedback for Voltage, polarized for Base");
    EXPECT_EQ(ej[13], QString::fromUtf8("\tRLw =  0.4 °"));
    EXPECT_EQ(ej[29], "        Date :");
    EXPECT_EQ(ej[34], "\tRg = ");
    EXPECT_EQ(ej[38], "\tRb1 (kohm) = 100");
    EXPECT_EQ(ej[39], "\tEs (Volt) = 12");
    EXPECT_EQ(ej[45], "\tRL (kohm) = 10.35");
    EXPECT_EQ(ej[50], "\tZin del Generador (Kohm) =  K ");
    EXPECT_EQ(ej[63], "\tpolarized by Emitter..?");
    const QStringList res = prueba::lineasDeHoja(form8::informeResultados(d, true));
    EXPECT_EQ(res[7], QString::fromUtf8("        Exercise N°: "));
    EXPECT_EQ(res[8], "        Date :");
}

} // namespace
