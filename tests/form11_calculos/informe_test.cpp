// The class B Darlington exercise and results sheet: its lines in both
// languages, the English last line without a line end, the Pg line.
#include "designers/form11/informe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

form11::DatosInforme datos() {
    form11::DatosInforme d;
    d.Text1 = "10";
    d.Text2 = "8";
    d.Text5 = "3";
    d.Text10 = "36";
    d.Text13 = "  QIc";
    d.Label3 = "Q1";
    d.fecha = "14/12/2026";
    d.hora = "22:00";
    return d;
}

} // namespace

TEST(Informe11, SheetsOfADesignNotFinishedHaveNoPgLine) {
    const QString es = form11::informe(datos(), false);
    EXPECT_TRUE(es.endsWith("construcción.\r\n"));
    QStringList l = es.split("\r\n");
    ASSERT_EQ(l.size(), 54);  // 53 lines, no Pg line, and the empty rest
    EXPECT_EQ(l[0], QString(16, ' ') + "Elaboración de Informe : Clase B Darlington");
    EXPECT_EQ(l[4], QString(8, ' ') + "Fecha: 14/12/2026");
    EXPECT_EQ(l[35], "\tIcmáx (A)=   QIc");
    EXPECT_EQ(l[36], "\tEc(máx)) = Q1");
    EXPECT_EQ(l[38], "\t");
    EXPECT_EQ(l[41], "\tVg (Q1)= 0   Valor con circuito activo y completo");
    EXPECT_EQ(l[43], "\tEopp = 0   Valor con circuito activo");
    EXPECT_EQ(l[44], "\tIbias = 3 mA");
    EXPECT_EQ(l[45], "\tEs = 36 Volts");

    const QString en = form11::informe(datos(), true);
    EXPECT_TRUE(en.endsWith("\r\n\t End"));
    l = en.split("\r\n");
    ASSERT_EQ(l.size(), 56);  // 57 lines less the Pg line
    EXPECT_EQ(l[7], QString(16, ' ') + "Design :   Class B, Darlington ");
    EXPECT_EQ(l[39], QString(8, ' ') + " Circuit Parameters: ");
    EXPECT_EQ(l[55], "\t End");
}

TEST(Informe11, PgOfTwoVoltsIntoTenKohmIsTwentyFour) {
    form11::DatosInforme d = datos();
    d.Ein = 2;
    d.RsComercial = 10;
    d.Zin = 10000;
    const QStringList es = form11::informe(d, false).split("\r\n");
    ASSERT_EQ(es.size(), 55);  // 54 lines ended by CR LF
    EXPECT_EQ(es[41], "\tPg = 24  microW,  Valor con circuito activo y completo");
    const QStringList en = form11::informe(d, true).split("\r\n");
    ASSERT_EQ(en.size(), 57);
    EXPECT_EQ(en[43], "\tPg = 24  microW,   Value with complete and active circuit..");
}
