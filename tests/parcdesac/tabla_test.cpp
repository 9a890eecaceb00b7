// The control table of the partially bypassed designer: names, start state
// and the design file's lines.
#include "designers/parcdesac/textos.h"
#include "support/lineas.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace tabla_test {

using namespace parcdesac;
using T = disenos::LineaArchivo::Tipo;

namespace {
std::string nombre(int control) {
    if (control < 0) return "-";
    return tabla().nombre(static_cast<Control>(control)).toStdString();
}
} // namespace

TEST(TablaParcDesac, DesignFileLinesInOrder) {
    const std::vector<prueba::LineaEsperada> esperadas{
        {"Text1", T::Caja},   {"Text2", T::Caja},    {"Text3", T::Caja},     {"Text4", T::Caja},
        {"Text5", T::Caja},   {"Text6", T::Caja},    {"Text7", T::Caja},     {"Text8", T::Caja},
        {"Text9", T::Caja},   {"Text10", T::Caja},   {"Text11", T::Caja},    {"Text12", T::Caja},
        {"Text13", T::Caja},  {"Text14", T::Caja},   {"Text15", T::Caja},    {"Text16", T::Caja},
        {"Text17", T::Caja},  {"Text18", T::Caja},   {"Text19", T::Caja},    {"Text20", T::RotuloVisible},
        {"Text21", T::Caja},  {"Voltaje", T::Rotulo}, {"statu25", T::RotuloVisible},
        {"statu22", T::RotuloVisible}, {"VRes", T::RotuloVisible}, {"ER", T::RotuloVisible},
        {"-", T::Omitida},    {"Label24", T::RotuloVisible}, {"statu30", T::RotuloVisible},
    };
    const auto& l = lineasArchivo();
    ASSERT_EQ(int(l.size()), kLineasArchivo);
    prueba::comprobarLineas(tabla(), l, esperadas);
    EXPECT_EQ(l[26].escrito, "0");
}

TEST(TablaParcDesac, NamesAreUniqueAndStartState) {
    for (const auto& f : tabla().filas()) EXPECT_EQ(tabla().porNombre(f.nombre), f.control) << f.nombre;
    // Only the first three boxes are open as the window opens; the negative
    // supply box is hidden with its start text.
    for (const auto& f : tabla().filas()) {
        const QString n = QString::fromLatin1(f.nombre);
        if (!n.startsWith("Text") || n == "Text20") continue;
        const bool abierta = n == "Text1" || n == "Text3" || n == "Text4";
        EXPECT_EQ(f.habilitada, abierta) << f.nombre;
    }
    const auto* t21 = tabla().fila(Control::Text21);
    EXPECT_FALSE(t21->visible);
    EXPECT_STREQ(t21->inicio, "  - Es = 20 V");
    // The offers and the capacitor drawing show; the pressed bypass and both
    // bootstrapping faces do not.
    for (Control c : {Control::Picture6, Control::Picture10, Control::Picture11, Control::Picture8, Control::image2})
        EXPECT_TRUE(tabla().fila(c)->visible) << nombre(int(c));
    for (Control c : {Control::Picture1, Control::Picture2, Control::Picture7})
        EXPECT_FALSE(tabla().fila(c)->visible) << nombre(int(c));
}

} // namespace tabla_test
