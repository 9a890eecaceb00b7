// The control table: the design file's lines in their order, unique names,
// the field help's order and the emitter-polarised topics.
#include "designers/form2/textos.h"
#include "support/lineas.h"

#include <gtest/gtest.h>

using namespace form2;

namespace {
// Turns a control index into its table name as a std::string so it can go into gtest messages and
// be compared with plain string lists; a negative index gives "-" instead of a table lookup.
std::string nombre(int control) {
    return control < 0 ? std::string("-") : tabla().nombre(static_cast<Control>(control)).toStdString();
}
} // namespace

TEST(TablaForm2, DesignFileLinesInFileOrder) {
    using T = disenos::LineaArchivo::Tipo;
    const std::vector<prueba::LineaEsperada> esperadas{
        {"Text1", T::Caja},          {"Text2", T::Caja},          {"Text3", T::Caja},
        {"Text4", T::Caja},          {"Voltaje", T::Rotulo},      {"Text5", T::Caja},
        {"Text6", T::Caja},          {"Text7", T::Caja},          {"Text8", T::Caja},
        {"Text9", T::Caja},          {"Text10", T::Caja},         {"Text11", T::Caja},
        {"Text12", T::Caja},         {"Text13", T::Caja},         {"Text14", T::Caja},
        {"Text15", T::Caja},         {"Text16", T::Caja},         {"Text17", T::Caja},
        {"Text18", T::Caja},         {"Text19", T::Caja},         {"Text20", T::RotuloVisible},
        {"Text21", T::Caja},         {"statu25", T::RotuloVisible}, {"statu22", T::RotuloVisible},
        {"VRes", T::RotuloVisible},  {"ER", T::RotuloVisible},    {"res", T::RotuloVisible},
        {"-", T::Omitida},           {"Label24", T::RotuloVisible}, {"statu30", T::RotuloVisible},
    };
    const auto& l = lineasArchivo();
    // Asserting the size first keeps the l[27] read below in range, and a wrong count stops the
    // test before the line-by-line comparison.
    ASSERT_EQ(int(l.size()), kLineasArchivo);
    prueba::comprobarLineas(tabla(), l, esperadas);
    EXPECT_EQ(l[27].escrito, "0");
}

TEST(TablaForm2, NamesAreUniqueAndEveryControlHasItsRow) {
    // Walks every enum value below the Cantidad_ sentinel. The porNombre(nombre(c)) round trip
    // proves names are unique, since a duplicate name would map back to a different control.
    for (int i = 0; i < static_cast<int>(Control::Cantidad_); ++i) {
        const auto c = static_cast<Control>(i);
        ASSERT_NE(tabla().fila(c), nullptr) << i;
        EXPECT_EQ(tabla().porNombre(tabla().nombre(c)), c) << nombre(i);
    }
    // The sixteen balloons and their leader lines are named by number, so globo(3) must be
    // "status3" and lineaGlobo(3) "Line3".
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(tabla().nombre(globo(n)), QStringLiteral("status%1").arg(n));
        EXPECT_EQ(tabla().nombre(lineaGlobo(n)), QStringLiteral("Line%1").arg(n));
    }
}

TEST(TablaForm2, FieldHelpOrderAndPolarisedTopics) {
    std::vector<std::string> orden;
    for (Control c : tabla().conTema()) orden.push_back(nombre(static_cast<int>(c)));
    // Nineteen controls in help order, which is not numeric: Text15 comes between Text8 and Text9,
    // and Text2 follows Text21.
    const std::vector<std::string> esperado{"Text1",  "Text3",  "Text4",  "Text8",  "Text15", "Text9",  "Text10",
                                            "Text11", "Text17", "Text12", "Text13", "Text16", "Text21", "Text2",
                                            "Text5",  "Text6",  "Text7",  "Text18", "Text19"};
    EXPECT_EQ(orden, esperado);
    // Text3 follows the bypass capacitor, the others the negative supply.
    EXPECT_TRUE(rigeTemaPolarizado(Control::Text3, true, false));
    EXPECT_FALSE(rigeTemaPolarizado(Control::Text3, false, true));
    for (Control c : {Control::Text15, Control::Text11, Control::Text17}) {
        EXPECT_TRUE(rigeTemaPolarizado(c, false, true));
        EXPECT_FALSE(rigeTemaPolarizado(c, true, false));
    }
    // Text8 has no polarised topic, so it is not ruled by one even with both flags set.
    EXPECT_FALSE(rigeTemaPolarizado(Control::Text8, true, true));
    // The polarised topic and the ordinary topic of one control are separate entries, here told
    // apart by the trailing dots of their Spanish keys.
    EXPECT_EQ(temaPolarizado(Control::Text3)->clave.es, " Temperatura...");
    EXPECT_EQ(tabla().tema(Control::Text3)->clave.es, " Temperatura");
    EXPECT_EQ(temaPolarizado(Control::Text17)->clave.es, "RL..");
    EXPECT_EQ(QString::fromLatin1(tabla().tema(Control::Text17)->despues), "Form14");
}
