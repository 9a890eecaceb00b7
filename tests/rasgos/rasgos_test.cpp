// The features of the fifteen designers, one row each: what the window of
// each class carries of the behaviour only some designers share. A row whose
// designer is not built yet is pending (no features, no declaration); the
// change that builds the designer fills the row in and points it at the
// designer's own kRasgos.
#include "designers/desaco/textos.h"
#include "designers/form10/textos.h"
#include "designers/form12/textos.h"
#include "designers/form13/textos.h"
#include "designers/form11/textos.h"
#include "designers/form15/textos.h"
#include "designers/form17/textos.h"
#include "designers/form18/textos.h"
#include "designers/form2/textos.h"
#include "designers/form3/textos.h"
#include "designers/form20/textos.h"
#include "designers/form4/textos.h"
#include "designers/form8/textos.h"
#include "designers/form9/textos.h"
#include "designers/parcdesac/textos.h"
#include "designers/framework/rasgos.h"
#include "shell/registro.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

using disenos::Rasgos;

namespace {

struct Fila {
    const char* clase;
    std::optional<Rasgos> esperado;  // nullopt: designer not built yet
    const Rasgos* declarado;         // the designer's kRasgos
};

// The three common-emitter designers share this set; each of them states it
// again in its own row.
constexpr Rasgos kEmisorComun{.marcasCampo = true,
                              .panelExplicacion = true,
                              .escPredeterminados = true,
                              .globos = true,
                              .preguntaSobrescribirInforme = true,
                              .pistaInglesEnRotulo = true,
                              .cierraCalculadora = true,
                              .ayudaTitulada = true};

const Fila kFilas[] = {
    {"Form2", kEmisorComun, &form2::kRasgos},
    {"ParcDesac",
     Rasgos{.panelExplicacion = true, .cajasAyuda = true, .escPredeterminados = true, .globos = true,
            .preguntaSobrescribirInforme = true, .cierraCalculadora = true},
     &parcdesac::kRasgos},
    {"desaco",
     Rasgos{.panelExplicacion = true, .cajasAyuda = true, .escPredeterminados = true, .globos = true,
            .preguntaSobrescribirInforme = true, .cierraCalculadora = true},
     &desaco::kRasgos},
    {"Form18",
     Rasgos{.marcasCampo = true, .rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true},
     &form18::kRasgos},
    {"Form8", Rasgos{.marcasCampo = true, .cajasAyuda = true, .ocultaGaleria = true}, &form8::kRasgos},
    {"Form17",
     Rasgos{.marcasCampo = true, .rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true},
     &form17::kRasgos},
    {"Form4",
     Rasgos{.marcasCampo = true,
            .rotulosIconos = true,
            .cajasAyuda = true,
            .cierraCalculadora = true,
            .ocultaGaleria = true},
     &form4::kRasgos},
    {"Form9", Rasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true}, &form9::kRasgos},
    {"Form3",
     Rasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true},
     &form3::kRasgos},
    {"Form12", Rasgos{.cajasAyuda = true, .ocultaGaleria = true}, &form12::kRasgos},
    {"Form13", Rasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true},
     &form13::kRasgos},
    {"Form10", Rasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true}, &form10::kRasgos},
    {"Form11", Rasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true}, &form11::kRasgos},
    {"Form15",
     Rasgos{.rotulosIconos = true, .cajasAyuda = true, .cierraCalculadora = true, .ocultaGaleria = true},
     &form15::kRasgos},
    {"form20",
     Rasgos{.rotulosIconos = true, .cajasAyuda = true, .cierraCalculadora = true, .ocultaGaleria = true},
     &form20::kRasgos},
};

bool esDe(const std::set<std::string>& clases, const char* clase) { return clases.count(clase) > 0; }

} // namespace

TEST(Rasgos, EveryBuiltDesignerDeclaresItsRowAndEveryPendingRowIsUnbuilt) {
    ASSERT_EQ(std::size(kFilas), 15u);
    std::set<std::string> vistas;
    for (const Fila& f : kFilas) {
        EXPECT_TRUE(vistas.insert(f.clase).second) << "row twice: " << f.clase;
        // A registered window class has its row filled in; a pending row's
        // class is not built (fill the row in when building it).
        EXPECT_EQ(shell::hayVentana(QString::fromLatin1(f.clase)), f.esperado.has_value()) << f.clase;
        if (!f.esperado) {
            EXPECT_EQ(f.declarado, nullptr) << f.clase;
            continue;
        }
        ASSERT_NE(f.declarado, nullptr) << f.clase;
        EXPECT_TRUE(*f.declarado == *f.esperado) << f.clase;
    }
}

TEST(Rasgos, FeaturesSharedAcrossDesignersFallOnTheRightClasses) {
    // What the program as a whole promises: only the three common-emitter
    // designers keep the gallery, put the box default on Esc, show balloons
    // and the explanation panel and ask before overwriting the report; five
    // designers mark their boxes for the field help on a right click.
    const std::set<std::string> emisorComun{"Form2", "ParcDesac", "desaco"};
    const std::set<std::string> conMarcas{"Form2", "Form4", "Form8", "Form17", "Form18"};
    for (const Fila& f : kFilas) {
        if (!f.esperado) continue;
        const Rasgos& r = *f.esperado;
        const bool ec = esDe(emisorComun, f.clase);
        EXPECT_EQ(r.ocultaGaleria, !ec) << f.clase;
        EXPECT_EQ(r.escPredeterminados, ec) << f.clase;
        EXPECT_EQ(r.preguntaSobrescribirInforme, ec) << f.clase;
        EXPECT_EQ(r.panelExplicacion, ec) << f.clase;
        EXPECT_EQ(r.globos, ec) << f.clase;
        EXPECT_EQ(r.marcasCampo, esDe(conMarcas, f.clase)) << f.clase;
    }
}
