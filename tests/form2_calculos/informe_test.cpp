// The exercise and result sheet in both languages and its four variants.
#include "designers/form2/informe.h"
#include "support/huella.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace form2;

namespace {

// The worked base-polarised design at 75 °C with preset 60. The obtained current 1.0667 is within
// 10 % of the desired 1 mA, so the Spanish current warning is absent. image2 and text21Visible
// keep their defaults, which give the base-polarised, unbypassed sheet.
DatosInforme diseno() {
    DatosInforme d;
    d.fecha = "14/12/2024";
    d.hora = "10:30:00";
    d.text1 = "10";
    d.text3 = "75";
    d.text4 = "2.5";
    d.text8 = "1";
    d.text15 = "1000";
    d.text9 = "10";
    d.text10 = "10";
    d.text11 = "3.1973";
    d.text17 = "4.7";
    d.text12 = "20";
    d.text13 = "1";
    d.text16 = "12";
    d.text2 = "80";
    d.text6 = "100";
    d.text7 = "0.6";
    d.text18 = "10";
    d.text19 = "60";
    d.text21 = "  - Es = 20 V";
    d.label24 = "1.0667 mA";
    d.vres = "1  Volt";
    d.er = "4.7     Volts";
    d.statu25 = " Eq=  6.3 Volts";
    d.corrienteObtenida = 1.0667;
    return d;
}

// Sheet lines are indented with a tab, eight spaces or sixteen spaces; these prefixes build the
// expected lines.
const QString T = "\t";
const QString B8(8, u' ');
const QString B16(16, u' ');

} // namespace

// The whole default Spanish sheet: header, title, four exercises, the closing advice, the result
// block and the questionnaire, checked in order.
TEST(Informe, SpanishBasePolarisedSheetLineByLine) {
    // The sheet text is split into lines so each line can be compared on its own.
    const QStringList l = prueba::lineasDeHoja(Informe(diseno()));
    const QStringList esperado = {
        B16 + "Elaboración de Informe",
        B8 + "Alumno: ",
        B8 + "Curso: ",
        B8 + "Fecha: 14/12/2024",
        B8 + "Hora: 10:30:00",
        B16 + "Emisor Común Realimentado p/ corriente, polarizado p/ Base",
        "",
        B8 + "Ejercicio N° 1 ",
        B16 + "Realice un diseño con datos predeterminados: ",
        B16 + "Luego varíe Rb1 hasta obtener la corriente Qic según Parámetros circuitales... ",
        B8 + "Ejercicio N° 2 ",
        B16 + "Realice un diseño con los siguientes datos : ",
        T + "%/\\Qic =  1 ",
        T + "T (ºC) =  90 °",
        T + "/\\Vbe = 3 mV",
        B8 + "Ejercicio N° 3 ",
        T + "Rlw  =  2 kohm",
        T + "S = 1",
        T + "Vg =  2",
        T + "Copie y Pegue cada uno de los resultados obtenidos en un archivo ...",
        B8 + "Ejercicio N° 4 ",
        T + "Rlw (Kohm) =  1 kohm",
        T + " S = 1",
        T + "Vg = 10",
        T + "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.",
        T + "Recuerde salvar los resultados obtenidos para cada diseño en un archivo",
        T + "con el Editor de Textos",
        B8,
        B8 + "Resultados de diseño polarizado por Base s/desacoplar: ",
        T + "Corriente Qic = 1.0667 mA",
        T + "ERes = 1  Volt",
        T + "%/\\Qic = 10",
        T + "T (ºC) = 75",
        T + "/\\Vbe = 2.5",
        T + "Qic (mA) = 1",
        T + "Res = 1000",
        T + "Rlw (Kohm) = 10",
        T + "S = 10",
        T + "Vg) = 3.1973",
        T + "RL (kohm) = 4.7",
        T + "fo = 20",
        T + "Eopp = 1",
        T + "Es = 12",
        T + "Beta (hFE) = 80",
        T + "Ic (mA)= 100",
        T + "Si / Ge = 0.6",
        T + "Rb2 (kohm) = 10",
        T + "Rb1 (kohm) = 60",
        T + " Eq=  6.3 Volts",
        T + "ERL = 4.7     Volts",
        T + "Conteste el siguiente cuestionario: ",
        T + "Que parámetros definen la tensión de estabilidad Eres..?",
        T + "A que parámetros influye los distintos valores de carga Rlw ..?",
        T + "A que parámetros influye elevar Vg ..?",
        T + "A que parámetros influye elevar ERes ..?",
        T + "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?",
        T + "Como se obtiene mayor impedancia de entrada..?",
        T + "Cuales son las ventajas  y desventajas de utilizar circuitos desacoplados ..?",
        T + "Cuales son las ventajas  y desventajas de utilizar circuitos polarizados por Emisor ..?",
        T + "Aconsejo continuar con el diseño de Inversor de Fase",
    };
    // The counts are compared first so that a missing or extra line fails here, not through
    // out-of-range indices. Each failure names its line counted from 1.
    ASSERT_EQ(l.size(), esperado.size());
    for (int i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;
}

// The warning is kept out when the desired current (text8) lies within 0.9 to 1.1 times the
// obtained one. Worked cases for a desired 1 mA: 1.05 gives 0.945 to 1.155, no warning. 1.2 gives
// 1.08 to 1.32, warning. 0.8 gives 0.72 to 0.88, warning. 1/0.9 puts 1 exactly on the lower bound,
// no warning.
TEST(Informe, SpanishCurrentCheckBoundsAreInclusive) {
    const QString aviso = T + "El valor de corriente obtenido con el ajuste de Rb1";
    struct C { double obtenida; bool avisa; };
    // desired 1 mA: within obtained +- 10 % of the obtained current.
    const C casos[] = {{1.05, false}, {1.2, true}, {0, true}, {1 / 0.9, false}, {0.8, true}, {0.95, false}};
    for (const C& c : casos) {
        DatosInforme d = diseno();
        d.corrienteObtenida = c.obtenida;
        EXPECT_EQ(Informe(d).contains(aviso), c.avisa) << c.obtenida;
    }
    // Bounds: desired equal to 0.9 x or 1.1 x the obtained current.
    DatosInforme d = diseno();
    // With an obtained current of 1, a desired 0.9 sits on the lower bound and 1.1 on the upper
    // one; neither warns.
    d.text8 = "0.9";
    d.corrienteObtenida = 1;
    EXPECT_FALSE(Informe(d).contains(aviso));
    d.text8 = "1.1";
    EXPECT_FALSE(Informe(d).contains(aviso));
    // The bypassed sheet has its own third line.
    d = diseno();
    // Bypassed with an obtained current of 2: 1 mA falls below 1.8, so the warning appears. The
    // bypassed sheet has its own wording two lines below it.
    d.image2 = true;
    d.corrienteObtenida = 2;
    const QStringList l = prueba::lineasDeHoja(Informe(d));
    const int i = l.indexOf(aviso);
    ASSERT_GE(i, 0);
    EXPECT_EQ(l[i + 2].toStdString(),
              (T + "Tenga en cuenta qu los valores de tensiones y resistencias dependen de Qic... ").toStdString());
    // The line before the warning quotes label24, not corrienteObtenida, so it still reads 1.0667
    // mA.
    EXPECT_EQ(l[i - 1].toStdString(), (T + "Corriente Qic obtenida (calibrando Rb1)= 1.0667 mA").toStdString());
}

// image2 with text21Visible set is the emitter-polarised, bypassed sheet. Its exercise gains are
// 300 and 20, and it has a 2 kohm load.
TEST(Informe, SpanishVariants) {
    DatosInforme d = diseno();
    d.image2 = true;
    d.text21Visible = true;
    QStringList l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[0].toStdString(), (B16 + "Elaboración de Informe").toStdString());
    EXPECT_EQ(l[5].toStdString(),
              (B16 + "Emisor Común Realimentado p/ corriente, polarizado p/ Emisor, totalmente desacoplado").toStdString());
    EXPECT_TRUE(l[9].startsWith(B16 + "Luego Comience otro"));
    EXPECT_TRUE(l.contains(T + "Vg = 300"));
    EXPECT_TRUE(l.contains(T + "Rlw (Kohm) =  2 kohm"));
    EXPECT_TRUE(l.contains(T + "Vg = 20"));
    int h = l.indexOf(B8 + "Resultados de diseño Polarizado por Emisor desacoplado: ");
    ASSERT_GE(h, 0);
    // In this variant the negative-supply text comes straight after the result heading, before the
    // box values.
    EXPECT_EQ(l[h + 1], T + d.text21);
    EXPECT_EQ(l[h + 2], T + "%/\\Qic = 10");

    // Base-polarised but bypassed. The header gets "Desacoplado", exercise 1 has a single line, so
    // exercise 2 starts one line earlier. The result block has no ERes line.
    d.text21Visible = false;  // base-polarised, bypassed
    l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[0].toStdString(), (B16 + "Elaboración de Informe Desacoplado").toStdString());
    EXPECT_EQ(l[8], B16 + "Realice un diseño con datos predeterminados: ");
    EXPECT_EQ(l[9], B8 + "Ejercicio N° 2 ");
    EXPECT_TRUE(l.contains(T + "Vg =  200"));
    EXPECT_TRUE(l.contains(T + "Vg = 350"));
    EXPECT_TRUE(l.contains(B8 + "Resultados de diseño Desacoplado: "));
    EXPECT_FALSE(l.contains(T + "ERes = 1  Volt"));

    // Emitter-polarised, not bypassed: the Spanish sheet drops header, exercises and result
    // heading entirely and opens on the first box value. It holds 29 lines in all.
    d.image2 = false;  // emitter-polarised, not bypassed: straight to the values
    d.text21Visible = true;
    l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[0], T + "%/\\Qic = 10");
    EXPECT_EQ(l.size(), 19 + 10);
}

// The English sheet keeps the Spanish layout for the header, but with its own wording and a
// different order in the result block.
TEST(Informe, EnglishSheet) {
    DatosInforme d = diseno();
    d.ingles = true;
    QStringList l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[0], B16 + "Report Design");
    EXPECT_EQ(l[1], B8 + "Student: ");
    EXPECT_EQ(l[2], B8 + "Course: ");
    EXPECT_EQ(l[3], B8 + "Date: 14/12/2024");
    EXPECT_EQ(l[4], B8 + "Time: 10:30:00");
    EXPECT_EQ(l[5], B16 + "  Common Emitter, Feedback for Current, polarized for Base");
    EXPECT_EQ(l[6], "");
    EXPECT_EQ(l[9], B16 + "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... ");
    EXPECT_TRUE(l.contains(T + "Vg =  2"));
    EXPECT_TRUE(l.contains(T + "Vg = 10"));
    // Offsets from the result heading: the closing advice three lines above, and the eight-space
    // line just above.
    int h = l.indexOf(B8 + "Result of polarized by Base design without Bypass: ");
    ASSERT_GE(h, 0);
    EXPECT_EQ(l[h - 3], T + " Arrives at the end of the exercises assigning predetermined  and normalized values.");
    EXPECT_EQ(l[h - 1], B8);
    // Seventeen box lines, then the five label lines and one empty line.
    EXPECT_EQ(l[h + 1], T + "%/\\Qic = 10");
    EXPECT_EQ(l[h + 17], T + "Rb1 (kohm) = 60");
    EXPECT_EQ(l[h + 18], T + d.text21);
    EXPECT_EQ(l[h + 19], T + "Current Qic = 1.0667 mA");
    EXPECT_EQ(l[h + 20], T + " Eq=  6.3 Volts");
    EXPECT_EQ(l[h + 21], T + "ERes = 1  Volt");
    EXPECT_EQ(l[h + 22], T + "ERL = 4.7     Volts");
    EXPECT_EQ(l[h + 23], "");
    EXPECT_EQ(l[h + 24], T + "Answer the following questionnaire : ");
    EXPECT_EQ(l.last(), T + "polarized by Emitter..?");
    EXPECT_EQ(l.size(), h + 24 + 12);
    // No current check in English, whatever the current.
    d.corrienteObtenida = 0;
    // In English even a current of 0 adds no warning text.
    EXPECT_FALSE(Informe(d).contains("Rb1\r\n\t"));
    EXPECT_FALSE(Informe(d).contains("El valor de corriente"));

    // Bypassed variants: gains 55 and 200; the emitter-polarised has no Rb1 line.
    d.image2 = true;
    l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[5], B16 + "  Common Emitter, Feedback for Current, polarized for Base, Bypass");
    EXPECT_TRUE(l.contains(T + "Vg =  55"));
    EXPECT_TRUE(l.contains(T + "Vg = 200"));
    EXPECT_TRUE(l.contains(B8 + "Result of Bypass design: "));
    // Adding text21Visible gives the emitter-polarised, bypassed title and its own result heading.
    d.text21Visible = true;
    l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[5], B16 + "  Common Emitter, Feedback for Current, polarized for Emitter, Bypass");
    EXPECT_EQ(l[9], B8 + "Exercise N° 2 ");
    EXPECT_TRUE(l.contains(B8 + "Result of  Bypass polarized by Emitter design: "));

    // Emitter-polarised, not bypassed: heading and closing advice, no exercises, no result heading.
    d.image2 = false;
    l = prueba::lineasDeHoja(Informe(d));
    EXPECT_EQ(l[4], B8 + "Time: 10:30:00");
    EXPECT_EQ(l[5], T + " Arrives at the end of the exercises assigning predetermined  and normalized values.");
    EXPECT_EQ(l[7], B8);
    EXPECT_EQ(l[8], T + "%/\\Qic = 10");
}

// A default DatosInforme has every box empty, so each value line ends right after its "= ".
TEST(Informe, EmptyBoxesEndRightAfterTheirLabel) {
    DatosInforme d;
    const QStringList l = prueba::lineasDeHoja(Informe(d));
    EXPECT_TRUE(l.contains(T + "Res = "));
    EXPECT_TRUE(l.contains(T + "Rb1 (kohm) = "));
}
