#pragma once
// A design file's lines as a control table lays them out: which control
// each line holds and how it is read back.
#include "designers/framework/archivo.h"
#include "designers/framework/filas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace prueba {

// A line of the file: its control's name ("-" for a line that names none)
// and its kind.
struct LineaEsperada {
    const char* nombre;
    disenos::LineaArchivo::Tipo tipo;
};

// The control's name of line `l` of table `t`, "-" where it names none.
template <class C> std::string nombreDeLinea(const disenos::Tabla<C>& t, const disenos::LineaArchivo& l) {
    return l.control < 0 ? std::string("-") : t.nombre(static_cast<C>(l.control)).toStdString();
}

// The lines, one by one, are the ones expected, in the same order.
template <class C>
void comprobarLineas(const disenos::Tabla<C>& t, const std::vector<disenos::LineaArchivo>& lineas,
                     const std::vector<LineaEsperada>& esperadas) {
    ASSERT_EQ(lineas.size(), esperadas.size());
    for (size_t i = 0; i < lineas.size(); ++i) {
        EXPECT_EQ(nombreDeLinea(t, lineas[i]), esperadas[i].nombre) << "line " << i + 1;
        EXPECT_EQ(lineas[i].tipo, esperadas[i].tipo) << "line " << i + 1;
    }
}

} // namespace prueba
