// The places of the common-emitter window's boxes and labels on its
// schematic lie on the sheet, clear of every symbol and every caption of the
// drawings shown while the control can show.
#include "designers/form2/esquema_form2.h"
#include "schematic/piezas.h"

#include <gtest/gtest.h>

namespace {

namespace s = disenos::form2::sitio;
using disenos::form2::Estado;

// Returns the overlap area of two rectangles, or 0 when they do not meet. A 10 x 4 box that
// overlaps a symbol in a 2 x 3 corner gives 6, and two boxes that only touch along an edge give an
// empty intersection and so 0.
double area(const QRectF& a, const QRectF& b) {
    const QRectF c = a.intersected(b);
    return c.isEmpty() ? 0 : c.width() * c.height();
}

// Says in which drawings a place is checked: Siempre in every state, SinBootstrap only when the
// state is not bootstrapped, and ConBootstrap only when it is.
enum class Cuando { Siempre, ConBootstrap, SinBootstrap };

struct Sitio {
    const char* control;
    QRectF rect;
    Cuando cuando = Cuando::Siempre;
};

TEST(Sitios2, PlacesLieOnTheSheetClearOfTheDrawing) {
    const std::vector<Sitio> sitios = {
        {"Text16", s::Text16},   {"statu21", s::statu21}, {"sta4", s::sta4},
        {"Text19", s::Text19},   {"statu30", s::statu30}, {"Label20", s::Label20},
        {"sta2", s::sta2},       {"Text17", s::Text17},   {"statu19", s::statu19},
        {"ER", s::ER},           {"Label24", s::Label24}, {"statu33", s::statu33},
        {"statu25", s::statu25}, {"statu17", s::statu17}, {"statu18", s::statu18},
        {"statu35", s::statu35}, {"Label10", s::Label10}, {"statu23", s::statu23},
        {"sta3", s::sta3},       {"Text18", s::Text18},   {"statu22", s::statu22},
        {"statu24", s::statu24}, {"Text15", s::Text15},   {"res", s::res},
        {"VRes", s::VRes},       {"Text20", s::Text20},   {"Text21", s::Text21},
        {"Label19", s::Label19},
        // Bootstrapping hides these...
        {"sta1", s::sta1, Cuando::SinBootstrap},
        {"statu32", s::statu32, Cuando::SinBootstrap},
        {"statu31", s::statu31, Cuando::SinBootstrap},
        // ...and shows these.
        {"statu61", s::statu61, Cuando::ConBootstrap},
        {"statu62", s::statu62, Cuando::ConBootstrap},
        {"statu72", s::statu72, Cuando::ConBootstrap},
        {"statu71", s::statu71, Cuando::ConBootstrap},
    };
    for (const Estado e : {Estado{}, Estado{true, false}, Estado{false, true}}) {
        const std::string estado = e.bootstrap ? "bootstrapped" : e.desacople ? "bypassed" : "plain";
        // Each state gets its own drawing, sheet and pieces, so a place must be clear of whatever
        // that state draws.
        const auto d = disenos::form2::dibujo(e);
        const QRectF hoja(d.origen, d.tamano);
        const auto ps = prueba::piezas(d);
        for (const auto& st : sitios) {
            // Skips a place meant for the opposite case. In a bootstrapped drawing the
            // SinBootstrap places are skipped, otherwise the ConBootstrap ones are, and Siempre
            // matches neither test, so those places are checked in all three states.
            if (st.cuando == (e.bootstrap ? Cuando::SinBootstrap : Cuando::ConBootstrap)) continue;
            EXPECT_TRUE(hoja.contains(st.rect)) << st.control;
            for (const auto& p : ps) {
                // Takes the larger of the overlaps with the piece's body and with its caption, so
                // one expectation covers both. Any positive area fails, and the message names the
                // state, the control and the piece.
                const double sobre = std::max(area(p.cuerpo, st.rect), area(p.rotulo, st.rect));
                EXPECT_EQ(sobre, 0) << estado << ": " << st.control << " on " << p.tipo.toStdString() << " "
                                    << p.etiqueta.toStdString();
            }
        }
    }
}

} // namespace
