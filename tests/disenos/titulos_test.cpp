// Every message box of the designers is as wide as its title needs in the
// window manager's title bar, in both languages: the title often carries
// the advice ("Rb1 es muy pequeña respecto de RLw...", "Tensión COLECTOR -
// EMISOR es menor a 3 Volts...") and a box sized to its text alone has it
// cut in the middle.
#include "designers/clasea/textos.h"
#include "designers/claseb/textos.h"
#include "designers/form10/textos.h"
#include "designers/form12/textos.h"
#include "designers/form13/textos.h"
#include "designers/form15/textos.h"
#include "designers/form17/textos.h"
#include "designers/form18/textos.h"
#include "designers/form2/textos.h"
#include "designers/form20/textos.h"
#include "designers/form3/textos.h"
#include "designers/form4/textos.h"
#include "designers/form8/textos.h"
#include "designers/form9/textos.h"
#include "designers/framework/textos_comunes.h"
#include "designers/parcdesac/textos.h"
#include "designers/realimentacion/textos.h"
#include "platform/idioma.h"
#include "platform/traduccion.h"
#include "support/prueba.h"
#include "support/titulos.h"

#include <string>
#include <vector>

namespace titulos_test {

// One checked message, and the label SCOPED_TRACE shows when its box is too narrow.
struct Fila {
    const char* nombre;
    // A reference member, so the row refers to the message object instead of holding a copy of it.
    const disenos::Mensaje& mensaje;
};

// Every message the designers' texts declare (a designer that takes
// another's message by reference has it listed once, under its owner).
std::vector<Fila> mensajes() {
    namespace f2 = form2::textos;
    namespace pd = parcdesac::textos;
    // The labels are trace text only: owner and message name joined with "::", and nothing is
    // looked up by them.
    std::vector<Fila> r = {
        {"vacio::A", disenos::vacio::A},
        {"vacio::B", disenos::vacio::B},
        {"vacio::BCifra", disenos::vacio::BCifra},
        {"vacio::C", disenos::vacio::C},
        {"comun::NoCalculable", disenos::comun::mensajes::NoCalculable},
        {"comun::NoCalculableDatos", disenos::comun::mensajes::NoCalculableDatos},
        {"comun::AjusteRb1", disenos::comun::mensajes::AjusteRb1},
        {"comun::QicSuperaIcMax", disenos::comun::mensajes::QicSuperaIcMax},
        {"form2::kCalculoImposible", f2::kCalculoImposible},
        {"form2::kMensajeDesacoplado", f2::variante::kMensajeDesacoplado},
        {"form2::kMensajeIcMax", f2::t15::kMensajeIcMax},
        {"form2::kMensajeCarga", f2::t11::kMensajeCarga},
        {"form2::kMensajeElevarVg", f2::t11::kMensajeElevarVg},
        {"form2::kMensajeElevarVg2", f2::t11::kMensajeElevarVg2},
        {"form2::kMensajeDisminuirVg", f2::t11::kMensajeDisminuirVg},
        {"form2::kMensajeRLBaja", f2::t13::kMensajeRLBaja},
        {"form2::kMensajeEqBaja1", f2::t16::kMensajeEqBaja1},
        {"form2::kMensajeEqBaja1Emisor", f2::t16::kMensajeEqBaja1Emisor},
        {"form2::kMensajeEqBaja2", f2::t16::kMensajeEqBaja2},
        {"form2::kMensajeEcMax", f2::t16::kMensajeEcMax},
        {"form2::kMensajeLimite", f2::t6::kMensajeLimite},
        {"form2::kMensajeRb2MenorRes", f2::t18::kMensajeRb2MenorRes},
        {"parcdesac::kMensajeCriterio", pd::t15::kMensajeCriterio},
        {"parcdesac::kMensajeRLw", pd::t17::kMensajeRLw},
        {"form3::Cuarenta", form3::mensajes::Cuarenta},
        {"form3::Reinicio", form3::mensajes::Reinicio},
        {"form3::Estabilidad", form3::mensajes::Estabilidad},
        {"form3::CorrienteInsuficiente", form3::mensajes::CorrienteInsuficiente},
        {"form3::ErlBajo", form3::mensajes::ErlBajo},
        {"form3::EcMax", form3::mensajes::EcMax},
        {"form3::BajoMinimo", form3::mensajes::BajoMinimo},
        {"form4::EcMaxSuperada", form4::mensajes::EcMaxSuperada},
        {"form4::FuenteInsuficiente", form4::mensajes::FuenteInsuficiente},
        {"form4::CorrienteBaja", form4::mensajes::CorrienteBaja},
        {"form4::NoInsista", form4::mensajes::NoInsista},
        {"form4::ErlMenor", form4::mensajes::ErlMenor},
        {"form4::ClicEin", form4::mensajes::ClicEin},
        {"realimentacion::CifraVaciaValor", realimentacion::mensajes::CifraVaciaValor},
        {"realimentacion::EoppSuperaEcMax", realimentacion::mensajes::EoppSuperaEcMax},
        {"realimentacion::CuarentaPorCiento", realimentacion::mensajes::CuarentaPorCiento},
        {"realimentacion::BandaRL", realimentacion::mensajes::BandaRL},
        {"form8::ErlBaja", form8::mensajes::ErlBaja},
        {"form8::BandaPreset", form8::mensajes::BandaPreset},
        {"form8::EqSuperaErl", form8::mensajes::EqSuperaErl},
        {"form9::EoppSuperaEcMax", form9::mensajes::EoppSuperaEcMax},
        {"form9::GananciaUnitaria", form9::mensajes::GananciaUnitaria},
        {"form9::FuenteBaja", form9::mensajes::FuenteBaja},
        {"form9::FuenteInsuficiente", form9::mensajes::FuenteInsuficiente},
        {"form9::ERLInsuficiente", form9::mensajes::ERLInsuficiente},
        {"claseb::FuenteInsuficiente", claseb::mensajes::FuenteInsuficiente},
        {"claseb::CargaInsuficiente", claseb::mensajes::CargaInsuficiente},
        {"claseb::ColectorEmisor", claseb::mensajes::ColectorEmisor},
        {"claseb::Reinicio", claseb::mensajes::Reinicio},
        {"form10::SinBootstrap", form10::mensajes::SinBootstrap},
        {"form12::Criterio", form12::mensajes::Criterio},
        {"form12::CorrienteBaja", form12::mensajes::CorrienteBaja},
        {"form12::DivisorAlto", form12::mensajes::DivisorAlto},
        {"form12::DivisorBajo", form12::mensajes::DivisorBajo},
        {"form12::NoCalculable", form12::mensajes::NoCalculable},
        {"form13::CaidaRL2", form13::mensajes::CaidaRL2},
        {"form13::EQAlta", form13::mensajes::EQAlta},
        {"form13::Recorte", form13::mensajes::Recorte},
        {"form13::FuenteBaja", form13::mensajes::FuenteBaja},
        {"form13::ZinBaja", form13::mensajes::ZinBaja},
        {"form13::NoCalculable", form13::mensajes::NoCalculable},
        {"form17::EoppSuperaEcMax", form17::mensajes::EoppSuperaEcMax},
        {"form17::IcMaxSuperada", form17::mensajes::IcMaxSuperada},
        {"form17::EcMaxSuperadaRes", form17::mensajes::EcMaxSuperadaRes},
        {"form17::PreguntaMenor3V", form17::mensajes::PreguntaMenor3V},
        {"form17::EcMaxSuperadaFuente", form17::mensajes::EcMaxSuperadaFuente},
        {"form17::FuenteInsuficiente", form17::mensajes::FuenteInsuficiente},
        {"form17::SinAnalisis", form17::mensajes::SinAnalisis},
        {"form18::ErlBaja", form18::mensajes::ErlBaja},
        {"form18::FuenteBaja", form18::mensajes::FuenteBaja},
        {"form18::FuenteInsuficiente", form18::mensajes::FuenteInsuficiente},
        {"form18::EqSuperaEcMax", form18::mensajes::EqSuperaEcMax},
    };
    // The class A steps' messages, as each of the two windows words them.
    using clasea::Aviso;
    // Eleven Aviso values, each adding one row for form15 and then one for form20, so 22 rows
    // follow the fixed list, interleaved by aviso.
    for (Aviso a : {Aviso::CifraVacia, Aviso::SuperaIcMax, Aviso::EQ2Supera, Aviso::EQ1Supera, Aviso::RLExcesiva,
                    Aviso::Recorte, Aviso::Cuarenta, Aviso::Reinicio, Aviso::Rb2Tolerancia, Aviso::Preset25,
                    Aviso::Rb2Baja}) {
        // All eleven form15 rows share this label, so in a trace the message is told apart by the
        // text of the failing box.
        r.push_back({"form15::mensaje", form15::mensaje(a)});
        r.push_back({"form20::mensaje", form20::mensaje(a)});
    }
    // Returned by value and rebuilt on every call, so each language pass below gets its own list.
    return r;
}

// Uses the ConGuion fixture as is, with no set-up of its own; every check below goes through
// prueba::cajaCortaSuTitulo.
class TitulosDeMensajes : public prueba::ConGuion {};

TEST_F(TitulosDeMensajes, EveryDesignerMessageBoxIsAsWideAsItsTitleInBothLanguages) {
    // Spanish first, then English. The flag is set before the texts are read, so texto() and
    // titulo() are called with that language in force.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        // mensajes() is called again inside each language pass.
        for (const Fila& f : mensajes()) {
            // The trace joins the row's label with the language, so a failure shows which of the
            // two passes it came from.
            SCOPED_TRACE(std::string(f.nombre) + (ingles ? " (English)" : " (Spanish)"));
            // Both the text and the title come from calls on the message, while the box style is
            // read from its estilo field.
            const disenos::Mensaje& m = f.mensaje;
            // A row passes only when the helper returns an empty string. Anything else is printed
            // by EXPECT_EQ, and the loop goes on to the next row.
            EXPECT_EQ(prueba::cajaCortaSuTitulo(m.texto(), m.estilo, m.titulo()), "");
        }
    }
    // The language flag is global, so it is put back to false here for tests that follow in the
    // same process. EXPECT_EQ does not return early, so this line runs even after failures.
    plat::IdiomaIngles = false;
    // Called after the flag is back to false, so it runs with Spanish selected.
    plat::IdiomaDelToolkit();
}

} // namespace titulos_test
