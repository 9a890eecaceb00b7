// The class B report: line counts of both languages, the Pg line left out
// before the main computation, and the values read from the design.
#include "designers/form10/informe.h"
#include "designers/form11/informe.h"

#include "support/huella.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

form10::DatosInforme nuevo() {
    form10::DatosInforme d;
    d.Text1 = "4";
    d.Text2 = "8";
    d.Text13 = "  QIc";
    d.fecha = "14/12/2026";
    d.hora = "20:00";
    return d;
}

} // namespace

TEST(Informe10, LineCountsWithAndWithoutThePgLine) {
    form10::DatosInforme d = nuevo();
    // A new window: no Pg line.
    EXPECT_EQ(prueba::lineasDeHoja(form10::informe(d, false)).size(), 53);
    EXPECT_EQ(prueba::lineasDeHoja(form10::informe(d, true)).size(), 54);
    EXPECT_FALSE(form10::informe(d, false).contains("Pg = "));
    // After the main computation (Zin known, no Rs yet): Pg is 0.
    d.Zin = 1181.8944;
    EXPECT_EQ(prueba::lineasDeHoja(form10::informe(d, false)).size(), 54);
    EXPECT_EQ(prueba::lineasDeHoja(form10::informe(d, true)).size(), 55);
    EXPECT_TRUE(form10::informe(d, false).contains("\tPg = 0  microW,  Valor con circuito activo y completo\r\n"));
}

TEST(Informe10, ValuesOfTheWorkedDesign) {
    form10::DatosInforme d = nuevo();
    d.Text13 = "3.3825 Amps";
    d.Label3 = "Eq=12 V";
    d.Label12 = "Cbp = 1 microF";
    d.Eopp = 22.6;
    d.Vg = 20.7;
    d.Zin = 1181.8944;
    d.RsComercial = 23.6379;
    d.Ein = 22.1292;
    const QStringList es = prueba::lineasDeHoja(form10::informe(d, false));
    ASSERT_EQ(es.size(), 54);
    EXPECT_EQ(es[0].toStdString(), "                Elaboración de Informe : Clase B Simple");
    EXPECT_EQ(es[4].toStdString(), "        Fecha: 14/12/2026");
    EXPECT_EQ(es[35].toStdString(), "\tIcmáx (A)= 3.3825 Amps");
    EXPECT_EQ(es[36].toStdString(), "\tEc(máx)) = Eq=12 V");
    EXPECT_EQ(es[38].toStdString(), "\tCbp = 1 microF");
    // ((22.1292 / 2) x 0.707)^2 / 24819.7944 x 1e6 = 2465.54 microwatt
    EXPECT_EQ(es[41].toStdString(), "\tPg = 2465  microW,  Valor con circuito activo y completo");
    EXPECT_EQ(es[42].toStdString(), "\tVg (Q1)= 20   Valor con circuito activo y completo");
    EXPECT_EQ(es[44].toStdString(), "\tEopp = 22.6   Valor con circuito activo");
    EXPECT_EQ(es.last().toStdString(), "\tAconsejo continuar con el diseño de Clase B mejorada (Darlington) ");
    const QStringList en = prueba::lineasDeHoja(form10::informe(d, true));
    ASSERT_EQ(en.size(), 55);
    EXPECT_EQ(en[7].toStdString(), "                Design :   Class B Simple ");
    EXPECT_EQ(en[8].toStdString(), "");
    EXPECT_EQ(en[25].toStdString(), "\tPo =  8 W ");
    EXPECT_EQ(en[27].toStdString(), "                 Concluded the design calculates the  db gain  and  output voltage Peak - Peak ");
}

// Every byte of both class B sheets in both languages, each value a text of
// its own: with every line, without the Pg line (no input resistance yet),
// and (the simple stage) with values too large for their lines.
TEST(Informe10, WholeSheetsOfBothClassBStagesAreUnchanged) {
    claseb::DatosInforme d{.Text1 = "<Po>", .Text2 = "<RLw>", .Text5 = "<Ibias>", .Text10 = "<Es>", .Text13 = "<Ic>",
                           .Label3 = "<Label3>", .Label12 = "<Label12>", .RsComercial = 5, .Ein = 2, .fecha = "F",
                           .hora = "H"};
    const struct {
        QString (*informe)(const claseb::DatosInforme&, bool);
        double zin, vg, eopp;
        const char* sha1[2];  // Spanish, English
    } casos[] = {
        {form10::informe, 10, 123.4, 7.891234,
         {"b6ccef7867ca70583085879eef688304b40d6754", "dd609dbca0e93bd7e42683728cb36b8de69091d3"}},
        {form10::informe, 0, 123.4, 7.891234,
         {"b6ccef7867ca70583085879eef688304b40d6754", "dd609dbca0e93bd7e42683728cb36b8de69091d3"}},
        {form10::informe, 1e-12, 1e9, 1e9,
         {"a7ef6ef39a52fe86cd25644f373e5499dc4487e9", "cd276af4c7721be3cf140661d88d9af4786ca166"}},
        {form11::informe, 10, 123.4, 7.891234,
         {"349073c4fa77c09591e6205bae80b87a0d3fc0ef", "d1193886af0610803160613108e3a986af6a2119"}},
        {form11::informe, 0, 123.4, 7.891234,
         {"349073c4fa77c09591e6205bae80b87a0d3fc0ef", "d1193886af0610803160613108e3a986af6a2119"}},
    };
    std::vector<prueba::Huella> hojas;
    for (const auto& c : casos) {
        d.Zin = c.zin;
        d.Vg = c.vg;
        d.Eopp = c.eopp;
        for (bool en : {false, true})
            hojas.push_back({std::to_string(c.zin) + (en ? " English" : " Spanish"), c.informe(d, en), c.sha1[en]});
    }
    prueba::revisarHuellas(hojas);
}
