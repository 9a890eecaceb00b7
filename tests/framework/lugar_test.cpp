// A label whose row names the places of its texts stands where its text puts
// it: written by a step through the window's view, and read from a design
// file into a new window, whatever step the design was saved at.
#include "designers/framework/disenador.h"
#include "designers/framework/filas.h"
#include "designers/framework/vista.h"
#include "platform/ansi.h"
#include "platform/twips.h"
#include "support/maqueta.h"
#include "support/prueba.h"

#include <QLabel>
#include <QTemporaryDir>
#include <memory>

namespace lugar_test {

enum class Control { Nota, Valor, Cantidad_ };
using C = Control;
using Superficie = disenos::Superficie<Control>;
using disenos::Lugar;

constexpr Lugar kArriba{3000, 600, 2000, 300};
constexpr Lugar kAbajo{300, 2400, 2500, 600};

// The note's place: a value at the top, the two-line value with its advice
// below; anything else where the window built it.
std::optional<Lugar> lugarNota(const QString& texto) {
    if (!texto.startsWith(QStringLiteral("Rb ="))) return std::nullopt;
    return texto.contains(QChar(10)) ? kAbajo : kArriba;
}

const disenos::Tabla<Control>& tabla() {
    using T = disenos::LineaArchivo::Tipo;
    static const disenos::Tabla<Control> t({
        {.control = C::Nota, .nombre = "Nota", .inicio = "Rb", .linea = 1, .tipoLinea = T::RotuloVisible,
         .lugar = lugarNota},
        {.control = C::Valor, .nombre = "Valor", .inicio = "1", .linea = 2},
    });
    return t;
}

// A designer of a note and a box; `desplazar` twips further right for a
// window whose view places its own way, as the steps of a window whose
// drawing stands further right than the classic one do.
class Ventana : public disenos::Disenador {
public:
    class Vista : public disenos::Vista<Superficie> {
    public:
        Vista(plat::ModeloEventos& ev, int desplazar) : disenos::Vista<Superficie>(ev), desplazar_(desplazar) {}

    protected:
        void ponerEnLugar(C c, const Lugar& l) override {
            disenos::Vista<Superficie>::ponerEnLugar(c, {l.left + desplazar_, l.top, l.width, l.height});
        }

    private:
        int desplazar_;
    };

    QLabel* Nota;
    Vista vista;

    explicit Ventana(int desplazar = 0) : vista(ev, desplazar) {
        prepararVentana({.nombre = QStringLiteral("Lugar"), .anchoTw = 9000, .altoTw = 4500});
        ponerFiltro(QStringLiteral("Prueba (*.PRB)|*.PRB"), QStringLiteral("Test (*.TST)|*.TST"));
        Nota = disenos::nuevoRotulo(this, "Nota", "Rb", 4500, 1500, 1200, 300);
        disenos::nuevaCaja(this, "Valor", "1", 120, 120, 900);
        vista.ponerTabla(this, tabla());
        ponerArchivo(tabla().lineasArchivo(), vista);
        cargar();
    }
};

class LugarDeTexto : public prueba::ConGuion {
protected:
    QTemporaryDir dir;
};

struct Caso {
    const char* nombre;
    const char* texto;
    std::optional<Lugar> lugar;  // none: where the window built it
};
const Caso kCasos[] = {
    {"value", "Rb = 12 K", kArriba},
    {"value and advice", "Rb = 12 K\nPut a commercial value", kAbajo},
    {"tag", "\n\n  Rb", std::nullopt},
};

TEST_F(LugarDeTexto, AStepsTextAndTheSameTextReadStandWhereTheTextPutsIt) {
    for (const int desplazar : {0, 600}) {
        for (const Caso& c : kCasos) {
            SCOPED_TRACE(std::string(c.nombre) + (desplazar ? ", window placing its own way" : ""));
            const QString texto = QString::fromUtf8(c.texto);
            const QRect propio = plat::rectTw(4500, 1500, 1200, 300);
            const QRect esperado = c.lugar ? plat::rectTw(c.lugar->left + desplazar, c.lugar->top, c.lugar->width,
                                                          c.lugar->height)
                                           : propio;
            // Written by a step, after another text had moved the note away.
            auto vivo = std::make_unique<Ventana>(desplazar);
            vivo->vista.ponerTexto(C::Nota, QStringLiteral("Rb = 1\nx"));
            vivo->vista.ponerTexto(C::Nota, texto);
            EXPECT_EQ(vivo->Nota->geometry(), esperado);
            // Saved there and read into a new window.
            const QString ruta = dir.filePath(QStringLiteral("nota.PRB"));
            ASSERT_TRUE(plat::escribirArchivoAnsi(ruta, vivo->Datos() + QStringLiteral("\r\n")));
            auto leido = std::make_unique<Ventana>(desplazar);
            leido->setNombreArchivo(ruta);
            leido->Abrir();
            EXPECT_TRUE(guion->mensajes.empty());
            EXPECT_EQ(leido->Nota->text(), texto);
            EXPECT_EQ(leido->Nota->geometry(), esperado);
            EXPECT_FALSE(leido->modificado());
        }
    }
}

// The step tests' model of a window follows the same rule.
TEST(LugarDeTextoMaqueta, TheModelPlacesTheNoteByItsText) {
    prueba::Maqueta<Superficie> m(tabla());
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        m.ponerTexto(C::Nota, QStringLiteral("Rb = 1"));
        m.ponerTexto(C::Nota, QString::fromUtf8(c.texto));
        if (c.lugar) {
            EXPECT_EQ(m.lugares[C::Nota], *c.lugar);
            EXPECT_EQ(m.posiciones[C::Nota], std::make_pair(c.lugar->top, c.lugar->left));
        } else {
            EXPECT_FALSE(m.lugares.contains(C::Nota));
            EXPECT_FALSE(m.posiciones.contains(C::Nota));
        }
    }
}

} // namespace lugar_test
