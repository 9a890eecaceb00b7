// The exercise and results sheets of the simple voltage-feedback designer,
// built from the window's texts as they stand, with a fixed date and time.
#include "designers/form8/informe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

form8::DatosInforme disenio() {
    form8::DatosInforme d;
    d.Text1 = d.Text3 = d.Text4 = "S/uso";
    d.Text2 = "100";
    d.Text6 = "100";
    d.Text7 = "0.6";
    d.Text8 = "1";
    d.Text9 = "4";
    d.Text10 = "9";
    d.Text11 = "115";
    d.Text12 = "20";
    d.Text13 = "2.5";
    d.Text15 = "1";
    d.Text16 = "12";
    d.Text17 = "10.35";
    d.Text19 = "100";
    d.Label23 = "Eq =1.65 Volt";
    d.statu32 = "Cin= 119.3515 mF";
    d.Label22 = "ERl = 10.35 Volts";
    d.stas = "Cdp";
    d.Label25 = "Zin del Generador (Kohm)";
    d.Label21 = "Zin= 667 ohms";
    d.fecha = "14/12/2026";
    d.hora = "10:30";
    return d;
}

QStringList lineas(const QString& hoja) {
    EXPECT_TRUE(hoja.endsWith("\r\n"));
    QStringList l = hoja.split("\r\n");
    l.removeLast();
    for (const QString& x : l) EXPECT_FALSE(x.contains('\r') || x.contains('\n')) << x.toStdString();
    return l;
}

TEST(Form8Informe, LineCountsAndTheValueSectionOfEachSheet) {
    const struct {
        bool resultados, ingles;
        int total;
        int fecha;    // line of the date (1-based)
        int valores;  // first value line ("%/\Qic = ")
    } casos[] = {{false, false, 71, 4, 40}, {false, true, 64, 4, 31}, {true, false, 44, 7, 13}, {true, true, 43, 4, 10}};
    for (const auto& c : casos) {
        const auto d = disenio();
        const QStringList l =
            lineas(c.resultados ? form8::informeResultados(d, c.ingles) : form8::informe(d, c.ingles));
        ASSERT_EQ(l.size(), c.total) << c.resultados << c.ingles;
        EXPECT_TRUE(l[c.fecha - 1].endsWith(": 14/12/2026")) << l[c.fecha - 1].toStdString();
        EXPECT_TRUE(l[c.fecha].endsWith(": 10:30"));
        EXPECT_EQ(l[c.valores - 1], "\t%/\\Qic = S/uso");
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
    const QStringList ej = lineas(form8::informe(d, false));
    const QStringList res = lineas(form8::informeResultados(d, false));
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
    auto d = disenio();
    d.Text15.clear();
    const QStringList ej = lineas(form8::informe(d, true));
    EXPECT_EQ(ej[5], "                  Common Emitter, Feedback for Voltage, polarized for Base");
    EXPECT_EQ(ej[13], QString::fromUtf8("\tRLw =  0.4 °"));
    EXPECT_EQ(ej[29], "        Date :");
    EXPECT_EQ(ej[34], "\tRg = ");
    EXPECT_EQ(ej[38], "\tRb1 (kohm) = 100");
    EXPECT_EQ(ej[39], "\tEs (Volt) = 12");
    EXPECT_EQ(ej[45], "\tRL (kohm) = 10.35");
    EXPECT_EQ(ej[50], "\tZin del Generador (Kohm) =  K ");
    EXPECT_EQ(ej[63], "\tpolarized by Emitter..?");
    const QStringList res = lineas(form8::informeResultados(d, true));
    EXPECT_EQ(res[7], QString::fromUtf8("        Exercise N°: "));
    EXPECT_EQ(res[8], "        Date :");
}

} // namespace
