// Random input through every step and key of the partially bypassed
// designer, in every variant: no step may fail or write "inf" or "nan" into
// a box, a label or a line of the design file, and every working value
// stays finite.
#include "designers/framework/archivo.h"
#include "designers/parcdesac/informe.h"
#include "maqueta.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "support/aleatorio.h"
#include "support/azar.h"

#include <gtest/gtest.h>
#include <cmath>

using C = parcdesac::Control;
using prueba_parc::Maqueta;

namespace {

bool esBasura(const QString& t) { return prueba::EntradaAleatoria::numeroRoto(t); }

// Now and then an odd text or one of the worked designs' values, else any
// magnitude from 1E-12 to 1E16, one in six negative.
class Azar : public prueba::AzarFormulas {
public:
    using AzarFormulas::AzarFormulas;
    QString texto() {
        static const char* const raros[] = {"",     ".",     "-",    "abc",  "1E999", "-1E999", "1E-999", "  - Es = 20 V",
                                            "0",    "1e308", "-5",   "1e-9", "0.4",   "1",      "10",     "250",
                                            "1.5",  "12",    "47",   "80",   "100",   "0.6",    "20",     "3"};
        if (moneda()) return QString::fromUtf8(unoDe(raros));
        return plat::Texto(std::pow(10.0, real(-12, 16)) * (entero(0, 5) == 0 ? -1 : 1));
    }
};

const C kCajas[] = {C::Text1,  C::Text3,  C::Text4,  C::Text8,  C::Text21, C::Text15, C::Text9,
                    C::Text10, C::Text11, C::Text17, C::Text12, C::Text13, C::Text14, C::Text16,
                    C::Text2,  C::Text5,  C::Text6,  C::Text7,  C::Text18, C::Text19};
const C kTeclas[] = {C::Picture6, C::Picture1, C::Picture11, C::Picture10, C::Picture2, C::Picture7};

} // namespace

TEST(AleatorioParcDesac, NoStepShowsInfOrNan) {
    plat::IdiomaIngles = false;
    for (unsigned semilla = 1; semilla <= 120; ++semilla) {
        Azar a(semilla);
        Maqueta m;
        m.abrir();
        // Any variant, also the ones no key sequence reaches.
        auto& x = m.v.variante;
        x.picture1 = a.moneda(), x.picture6 = a.moneda(), x.picture10 = a.moneda(), x.picture11 = a.moneda();
        x.bootstrap = a.moneda(), x.bootstrapPuesto = a.moneda(), x.fuenteNegativa = a.moneda();
        form2::mostrarVariante(x, m);
        for (C c : kCajas) m.habilitar(c, true);
        for (int paso = 0; paso < 60; ++paso) {
            const C c = a.unoDe(kCajas);
            switch (a.entero(0, 6)) {
            case 0: m.enfocar(c); break;
            case 1:
            case 2:
                m.enfocar(c);
                m.escribir(c, a.texto());
                m.enter(c);
                break;
            case 3:
                m.enfocar(c);
                m.escribir(c, a.texto());
                m.esc(c);
                break;
            case 4:
                m.escribir(c, a.texto());
                m.enfocar(C::Picture8);
                break;
            case 5: m.tecla(a.unoDe(kTeclas)); break;
            default: m.raton(c); break;
            }
            // A student may reopen a locked box by a later step: keep them open.
            if (a.entero(0, 4) == 0)
                for (C k : kCajas) m.habilitar(k, true);
        }
        for (int i = 0; i < int(C::Cantidad_); ++i) {
            const QString t = m.texto(static_cast<C>(i));
            EXPECT_FALSE(esBasura(t)) << "seed " << semilla << " " << parcdesac::tabla().nombre(C(i)).toStdString()
                                      << ": " << t.toStdString();
        }
        for (double w : {m.v.ERes, m.v.ERL, m.v.RL, m.v.Rlac, m.v.RLw, m.v.QIc, m.v.ResTotal})
            EXPECT_TRUE(std::isfinite(w)) << "seed " << semilla;
        const QString archivo = disenos::textoArchivo(parcdesac::lineasArchivo(), [&](int c) {
            return c < 0 ? QString() : m.texto(static_cast<C>(c));
        });
        EXPECT_FALSE(esBasura(archivo)) << "seed " << semilla;
        EXPECT_FALSE(esBasura(parcdesac::Informe(parcdesac::datosInforme(m, m.v, "d", "h")))) << semilla;
    }
}
