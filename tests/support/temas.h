#pragma once
// The topic help a right click on a designer's box opens: a table row per
// box (its topic key, the length of its Spanish text, whether the resistor
// table comes too) and the check of what the help window shows for it.
#include "platform/instancias.h"
#include "windows/form14.h"
#include "windows/form21.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace prueba {

struct FilaTema {
    const char* caja;
    const char* clave;  // the topic's key on the help window's button
    int lineas;         // lines of its Spanish text
    bool tabla;         // the resistor table shown too
};

inline void PrintTo(const FilaTema& t, std::ostream* os) { *os << t.caja; }
// The case's name: the box.
inline std::string nombreTema(const ::testing::TestParamInfo<FilaTema>& i) { return std::string(i.param.caja); }

// The topic help window (made if there is none yet).
inline ventanas::Form21* ayuda() { return plat::Predeterminada<ventanas::Form21>::obtener(); }

// The help window shows the row's topic in Spanish, the English text
// hidden, and the resistor table as the row says.
inline void comprobarTema(const FilaTema& t) {
    EXPECT_TRUE(ayuda()->isVisible());
    EXPECT_EQ(ayuda()->SSCommand1->text(), QString::fromUtf8(t.clave));
    EXPECT_EQ(ayuda()->Text22->text().split('\n').size(), t.lineas);
    EXPECT_FALSE(ayuda()->Text22->isHidden());
    EXPECT_TRUE(ayuda()->Text23->isHidden());
    auto* tabla = plat::Predeterminada<ventanas::Form14>::siExiste();
    EXPECT_EQ(tabla && tabla->isVisible(), t.tabla);
}

} // namespace prueba
