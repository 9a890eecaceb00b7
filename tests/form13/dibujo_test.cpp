// The labels and current markers of the compound differential-pair window
// against the picture shown under them: the mirror button's places on the
// real window and each marker on a lead of the drawing in either view. (No
// caption over a part or a wire is the fit check's, at every step.)
#include "apoyo.h"

#include "designers/form13/esquema_form13.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "schematic/piezas.h"

namespace {

using prueba13::Ventana13;
namespace e13 = disenos::esquema13;

// A rectangle of the window (pixels) on the drawings' grid: both pictures
// start 120 twips left of the window, 120 twips a unit.
QRectF enRejilla(const QRect& r) {
    auto x = [](int p) { return (plat::tw(p) - e13::kColocacion.left) / double(e13::kColocacion.twipsPorUnidad); };
    auto y = [](int p) { return plat::tw(p) / double(e13::kColocacion.twipsPorUnidad); };
    return QRectF(QPointF(x(r.left()), y(r.top())), QPointF(x(r.right() + 1), y(r.bottom() + 1)));
}

class Dibujo13 : public Ventana13 {
protected:
    bool espejo() const { return !f->image2->isHidden(); }
    std::vector<esquema::Pieza> piezas() const {
        return prueba::piezas(espejo() ? e13::dibujoEspejo() : e13::dibujoCompleto());
    }
    // Each shown current marker has its centre on a lead of the picture shown.
    void marcadoresSobreConductores(const std::string& donde) {
        const auto ps = piezas();
        for (QWidget* m : {f->Shape1, f->Shape2, f->Shape3}) {
            if (m->isHidden()) continue;
            const QPointF c = enRejilla(m->geometry()).center();
            const bool sobre =
                std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.tipo == "W" && p.limites.contains(c); });
            EXPECT_TRUE(sobre) << donde << ": " << s(m->objectName()) << " at " << c.x() << "," << c.y();
        }
    }
};

// The mirror button's table on the real window, in twips: with the design at
// step 10 every control it moves is shown; a second click puts them back.
// The markers stay on their leads in both pictures.
TEST_F(Dibujo13, MirrorButtonPlacesOnTheWindow) {
    hastaPaso8();
    enterEn("Text8");
    escribirEnter("Text9", "10");
    escribirEnter("Text10", "2.5");
    ASSERT_EQ(nombreFoco(), "Text11");
    struct Lugar {
        QWidget* w;
        int leftEspejo, topEspejo, leftCompleto, topCompleto;  // -1: as it was
    };
    const Lugar lugares[] = {
        {f->Label2, 1580, -1, 1380, -1},     {f->Label3, 1580, -1, 1380, -1},
        {f->Label12, 7900, 3200, 7980, 3050}, {f->Label24, -1, 2880, -1, 2680},
        {f->Shape1, 1890, -1, 1680, -1},     {f->Label4, 1890, -1, 1750, -1},
        {f->Shape3, 7200, 2640, 7500, 2450}, {f->Label33, 7270, 2740, 7550, 2500},
    };
    for (bool aEspejo : {true, false}) {
        std::map<QWidget*, QPoint> antes;
        for (const auto& l : lugares) antes[l.w] = l.w->pos();
        f->SSCommand1_Click();
        ASSERT_EQ(espejo(), aEspejo);
        EXPECT_EQ(s(f->SSCommand1->text()), aEspejo ? "Ver circuito" : "Ver espejo");
        for (const auto& l : lugares) {
            const int left = aEspejo ? l.leftEspejo : l.leftCompleto, top = aEspejo ? l.topEspejo : l.topCompleto;
            const std::string n = s(l.w->objectName()) + (aEspejo ? " (mirror)" : " (full)");
            EXPECT_FALSE(l.w->isHidden()) << n;
            if (left < 0) EXPECT_EQ(l.w->x(), antes[l.w].x()) << n;
            else EXPECT_NEAR(plat::tw(l.w->x()), left, 8) << n;
            if (top < 0) EXPECT_EQ(l.w->y(), antes[l.w].y()) << n;
            else EXPECT_NEAR(plat::tw(l.w->y()), top, 8) << n;
        }
        // Q3-Q4's marker is drawn only on the full circuit.
        EXPECT_EQ(f->Shape2->isHidden(), aEspejo);
        EXPECT_EQ(f->Label31->isHidden(), aEspejo);
        for (QWidget* w : {f->Label10, f->Label11, f->Label13, f->Label15, f->Label35, f->Label22})
            EXPECT_EQ(w->isHidden(), aEspejo) << s(w->objectName());
        // The design has left step 1: Label14 only on the mirror.
        EXPECT_EQ(f->Label14->isHidden(), !aEspejo);
        marcadoresSobreConductores(aEspejo ? "mirror" : "full");
    }
}

} // namespace
