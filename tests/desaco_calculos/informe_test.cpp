// The fully bypassed designer's sheet: the rows around the obtained current
// (written in Spanish only when the current is not QIc), the English sheet's
// own rows, and every line ended by CR LF.
#include "designers/desaco/informe.h"
#include "designers/form2/informe.h"
#include "designers/parcdesac/informe.h"
#include "support/huella.h"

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

QStringList lineas(const desaco::DatosInforme& d) { return prueba::lineasDeHoja(desaco::Informe(d)); }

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

namespace {

// Each box and caption of the common-emitter sheets a text of its own; QIc
// asked for 1 mA.
void rotular(emisorcomun::DatosInforme& d) {
    QString* campos[] = {&d.text1,  &d.text3,  &d.text4,  &d.text8,  &d.text15, &d.text9,   &d.text10, &d.text11,
                         &d.text17, &d.text12, &d.text13, &d.text16, &d.text2,  &d.text6,   &d.text7,  &d.text18,
                         &d.text19, &d.text21, &d.label24, &d.vres,  &d.er,     &d.statu25};
    int i = 0;
    for (QString* c : campos) *c = QStringLiteral("<%1>").arg(i++);
    d.text8 = "1";
    d.fecha = "F";
    d.hora = "H";
}

// Every byte of the three common-emitter designers' sheets in both
// languages: the current-feedback one in its four variants, each with the
// current obtained at QIc and off it; the bypassed ones before the check
// ran, at QIc and off it.
TEST(Informe, WholeSheetsOfTheCommonEmitterStagesAreUnchanged) {
    std::vector<QString> hojas;
    for (bool en : {false, true}) {
        for (int variante = 0; variante < 4; ++variante)
            for (double obtenida : {1.0, 2.0}) {
                form2::DatosInforme d;
                rotular(d);
                d.ingles = en;
                d.image2 = variante & 1;
                d.text21Visible = variante & 2;
                d.corrienteObtenida = obtenida;
                hojas.push_back(form2::Informe(d));
            }
        for (std::optional<double> obtenida : {std::optional<double>(), std::optional(1.0), std::optional(2.0)}) {
            parcdesac::DatosInforme d;
            rotular(d);
            d.ingles = en;
            d.corrienteObtenida = obtenida;
            hojas.push_back(desaco::Informe(d));
            hojas.push_back(parcdesac::Informe(d));
        }
    }
    const char* const sha1[] = {
        "d11049b5595fabe74f5eb55631240be3b9e43f64",
        "a647fb7efd0d4d1956a4e27a48051f6bb4296a79",
        "824f3d114f09fefc08e9fa29a7dbdeb18492d786",
        "2dc800462884732b004d6528404473628ef601b3",
        "232d1a9a67c50069becfd7bed218333f1da5b6dc",
        "232d1a9a67c50069becfd7bed218333f1da5b6dc",
        "ee67a5a64ff40434721dc2146da984c85ca75103",
        "ee67a5a64ff40434721dc2146da984c85ca75103",
        "2dc800462884732b004d6528404473628ef601b3",
        "f11238dbc90d9e2027504ce99417908802ebcf35",
        "824f3d114f09fefc08e9fa29a7dbdeb18492d786",
        "052f0c4d4c040f44c9c1523d6498d181d20cc5aa",
        "2dc800462884732b004d6528404473628ef601b3",
        "f11238dbc90d9e2027504ce99417908802ebcf35",
        "71e6effcc3a8b8c939e049d480f2e31c65b0826a",
        "71e6effcc3a8b8c939e049d480f2e31c65b0826a",
        "3738abf41ea5286ea805b023615fb442327b6b81",
        "3738abf41ea5286ea805b023615fb442327b6b81",
        "a976f74c01f04bf8a764ed8fdc40379d6e941db6",
        "a976f74c01f04bf8a764ed8fdc40379d6e941db6",
        "f2ba4f1a070b0d78a97221eff5a2e5e0af93aa51",
        "f2ba4f1a070b0d78a97221eff5a2e5e0af93aa51",
        "56a8fe8d35956f0cb03e42004d69810ce82218a4",
        "3738abf41ea5286ea805b023615fb442327b6b81",
        "56a8fe8d35956f0cb03e42004d69810ce82218a4",
        "3738abf41ea5286ea805b023615fb442327b6b81",
        "56a8fe8d35956f0cb03e42004d69810ce82218a4",
        "3738abf41ea5286ea805b023615fb442327b6b81",
    };
    ASSERT_EQ(hojas.size(), std::size(sha1));
    std::vector<prueba::Huella> huellas;
    for (size_t i = 0; i < hojas.size(); ++i) huellas.push_back({"sheet " + std::to_string(i), hojas[i], sha1[i]});
    prueba::revisarHuellas(huellas);
}

} // namespace
