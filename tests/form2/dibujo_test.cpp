// The bootstrapped common-emitter stage: the capacitors join the emitter to
// the middle of each half of the base divider, and the window lays that
// drawing exactly over the plain one, under its boxes and labels. (Every
// drawing's connections are checked with the others' in the schematic tests.)
#include "designers/form2/esquema_form2.h"
#include "form2/conducir.h"
#include "schematic/esquema.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using P = QPointF;

bool mismo(P a, P b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

bool sobre(P p, P a, P b) {
    const P ab = b - a, ap = p - a;
    if (std::abs(ab.x() * ap.y() - ab.y() * ap.x()) > 1e-6) return false;
    const double t = P::dotProduct(ap, ab) / P::dotProduct(ab, ab);
    return t > -1e-9 && t < 1 + 1e-9;
}

// The nets of a drawing: its wires (each polyline one conductor), the dots
// that join a wire they sit on, and the symbols' pins where they touch.
class Redes {
public:
    explicit Redes(const esquema::Dibujo& d) {
        QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        esquema::Lienzo l(p);
        d.dibujar(l);
        piezas_ = l.piezas();
        for (const auto& t : l.trazos())
            for (size_t i = 1; i < t.size(); ++i) unir(t[i - 1], t[i]);
        for (P n : l.nodos())
            for (const auto& t : l.trazos())
                for (size_t i = 1; i < t.size(); ++i)
                    if (sobre(n, t[i - 1], t[i])) unir(n, t[i]);
        for (const auto& pz : piezas_)
            for (P q : pz.pines) (void)indice(q);
    }
    const std::vector<esquema::Pieza>& piezas() const { return piezas_; }
    bool juntos(P a, P b) { return raiz(indice(a)) == raiz(indice(b)); }
    // The symbols with a pin on the net of p, but `sin`.
    std::vector<size_t> en(P p, size_t sin = size_t(-1)) {
        std::vector<size_t> r;
        for (size_t i = 0; i < piezas_.size(); ++i) {
            if (i == sin) continue;
            for (P q : piezas_[i].pines)
                if (juntos(p, q)) {
                    r.push_back(i);
                    break;
                }
        }
        return r;
    }

private:
    size_t indice(P p) {
        for (size_t i = 0; i < puntos_.size(); ++i)
            if (mismo(puntos_[i], p)) return i;
        puntos_.push_back(p);
        padre_.push_back(padre_.size());
        return puntos_.size() - 1;
    }
    size_t raiz(size_t i) {
        while (padre_[i] != i) i = padre_[i] = padre_[padre_[i]];
        return i;
    }
    void unir(P a, P b) { padre_[raiz(indice(a))] = raiz(indice(b)); }

    std::vector<esquema::Pieza> piezas_;
    std::vector<P> puntos_;
    std::vector<size_t> padre_;
};

TEST(Dibujo2, BootstrappingCapacitorsJoinTheEmitterToTheMiddleOfEachHalfOfTheDivider) {
    Redes r(disenos::form2::dibujo(disenos::form2::Estado{false, true}));
    const auto& pz = r.piezas();
    const auto q = std::find_if(pz.begin(), pz.end(), [](const auto& p) { return p.tipo == "Q"; });
    ASSERT_NE(q, pz.end());
    const P emisor = q->pines[2];
    auto es = [&](size_t i, const char* t) { return pz[i].tipo == QLatin1String(t); };
    int aRb1 = 0, aRb2 = 0;
    for (size_t i = 0; i < pz.size(); ++i) {
        // The two bootstrapping capacitors, by the names the stage gives them
        // (Cin, Cout and Ce are the others).
        if (!es(i, "CE") || !pz[i].etiqueta.startsWith(QLatin1String("Cbp"))) continue;
        ASSERT_EQ(pz[i].pines.size(), 2u);
        const P a = pz[i].pines[0], b = pz[i].pines[1];
        ASSERT_NE(r.juntos(a, emisor), r.juntos(b, emisor)) << "one plate on the emitter";
        const P otro = r.juntos(a, emisor) ? b : a;
        // Its other plate: the junction of exactly two parts of the divider.
        const auto junta = r.en(otro, i);
        ASSERT_EQ(junta.size(), 2u);
        bool alRiel = false, aMasa = false;
        for (size_t j : junta) {
            EXPECT_TRUE(es(j, "R") || es(j, "P")) << pz[j].tipo.toStdString();
            for (P extremo : pz[j].pines) {
                if (r.juntos(extremo, otro)) continue;
                for (size_t k : r.en(extremo, j)) {
                    alRiel = alRiel || es(k, "T");    // the supply box's terminal
                    aMasa = aMasa || es(k, "GND");
                }
            }
        }
        EXPECT_NE(alRiel, aMasa);
        EXPECT_EQ(pz[i].etiqueta, alRiel ? QLatin1String("Cbp2") : QLatin1String("Cbp1"));
        (alRiel ? aRb1 : aRb2) += 1;
    }
    EXPECT_EQ(aRb1, 1) << "Cbp2, from the middle of Rb1";
    EXPECT_EQ(aRb2, 1) << "Cbp1, from the middle of Rb2";
}

class Bootstrap2 : public prueba::ConForm2 {};

TEST_F(Bootstrap2, TheBootstrappedStageLiesExactlyOverThePlainOneUnderTheLabels) {
    disenoBase();
    paso(f->Text19, "60");
    clic(f->Picture2);
    EXPECT_TRUE(plat::Visible(f->Picture3));
    EXPECT_EQ(f->Picture3->geometry(), f->Image1->geometry());
    // The drawing stays under every box and label of the schematic.
    const auto hijos = f->children();
    const auto pos = [&](QObject* o) { return hijos.indexOf(o); };
    EXPECT_EQ(pos(static_cast<QWidget*>(f->Image1)) + 1, pos(f->Picture3));
    for (QWidget* w : std::initializer_list<QWidget*>{f->statu71, f->statu72, f->statu61, f->statu62, f->Text19,
                                                      f->Text18})
        EXPECT_GT(pos(w), pos(f->Picture3)) << w->objectName().toStdString();
    clic(f->Picture7);
    EXPECT_FALSE(plat::Visible(f->Picture3));
}

} // namespace
