// The fully bypassed designer's sheet: the rows around the obtained current
// (written in Spanish only when the current is not QIc), the English sheet's
// own rows, and every line ended by CR LF.
#include "designers/desaco/informe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

desaco::DatosInforme datos() {
    desaco::DatosInforme d;
    d.fecha = "14/12/2026";
    d.hora = "23:10";
    d.text1 = "10";
    d.text8 = "1";
    d.text16 = "12";
    d.text19 = "56.61";
    d.text21 = "  - Es = 20 V";
    d.label24 = "1.0004 mA";
    d.vres = "1.375  Volt";
    d.er = "1.5942     Volts";
    d.statu25 = " Eq=  9.0308 Volts";
    d.corrienteObtenida = 1.0;
    return d;
}

QStringList lineas(const desaco::DatosInforme& d) {
    const QString t = desaco::Informe(d);
    EXPECT_TRUE(t.endsWith("\r\n"));
    QStringList l = t.split("\r\n");
    l.removeLast();
    return l;
}

} // namespace

TEST(Informe, SpanishCheckRowsOnlyWhenTheCurrentIsNotQIc) {
    struct Caso {
        const char* qic;
        bool filas;
    };
    for (const Caso& k : {Caso{"0.89", true}, Caso{"1.11", true}, Caso{"0.9", false}, Caso{"1", false},
                          Caso{"1.1", false}}) {
        SCOPED_TRACE(k.qic);
        auto d = datos();
        d.text8 = k.qic;
        const QStringList l = lineas(d);
        ASSERT_GE(l.size(), 30);
        EXPECT_EQ(l[28].toStdString(), "\tCorriente Qic obtenida (calibrando Rb1)= 1.0004 mA");
        EXPECT_EQ(l.size(), k.filas ? 61 : 58);  // 60 or 57 rows and the empty line after the title
        EXPECT_EQ(l[29].startsWith("\tEl valor de corriente obtenido"), k.filas);
    }
    const QStringList l = lineas(datos());
    EXPECT_EQ(l[0].toStdString(), std::string(16, ' ') + "Elaboración de Informe Desacoplado");
    EXPECT_EQ(l[6].toStdString(), "");
    EXPECT_EQ(l[26].toStdString(), std::string(8, ' '));
    EXPECT_EQ(l[29].toStdString(), "\t%/\\Qic = 10");
    EXPECT_EQ(l[45].toStdString(), "\tRb1 (kohm) = 56.61");
    EXPECT_EQ(l[46].toStdString(), "\t Eq=  9.0308 Volts");
    EXPECT_EQ(l.last().toStdString(), "\tAconsejo continuar con el diseño de Inversor de Fase");
    // No check before the preset was first left: the rows come for any QIc.
    auto d = datos();
    d.corrienteObtenida.reset();
    EXPECT_EQ(lineas(d).size(), 61);
}

TEST(Informe, EnglishSheetHasItsOwnRows) {
    auto d = datos();
    d.ingles = true;
    d.text8 = "0.5";  // no check in English
    const QStringList l = lineas(d);
    EXPECT_EQ(l.size(), 61);  // 59 rows and the empty lines after the title and the ERL row
    EXPECT_EQ(l[5].toStdString(), std::string(16, ' ') + "  Common Emitter, Feedback for Current, polarized for Emitter, Bypass");
    EXPECT_EQ(l[17].toStdString(), "\tVg =  55");
    EXPECT_EQ(l[43].toStdString(), "\t  - Es = 20 V");
    EXPECT_EQ(l[44].toStdString(), "\tCurrent Qic = 1.0004 mA");
    EXPECT_EQ(l[46].toStdString(), "\tERes = 1.375  Volt");
    EXPECT_EQ(l[48].toStdString(), "");
    EXPECT_EQ(l.last().toStdString(), "\tpolarized by Emitter..?");
}
