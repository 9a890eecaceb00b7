// The one search for a free place: the balloons, the tool windows and the
// gallery all go through it.
#include "platform/lugares.h"
#include "support/prueba.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

using namespace plat;

namespace {

struct CasoLibre {
    const char* nombre;
    QSize tam;
    QPoint deseado;
    std::vector<QRect> estorbos;
    QPoint esperado;
    int solape = 1;
};

void PrintTo(const CasoLibre& c, std::ostream* os) { *os << c.nombre; }

class LugarLibre : public ::testing::TestWithParam<CasoLibre> {};

// A 1000 x 700 zone.
const QRect kZona(0, 0, 1000, 700);

TEST_P(LugarLibre, NearestPlaceInsideTheZoneThatCoversNothing) {
    const CasoLibre& c = GetParam();
    EXPECT_EQ(lugarLibre(c.tam, c.deseado, kZona, c.estorbos, c.solape), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LugarLibre,
    ::testing::Values(
        CasoLibre{"TheWantedPlaceWhenClear", {400, 50}, {200, 500}, {{0, 0, 190, 700}, {0, 560, 1000, 20}}, {200, 500}},
        CasoLibre{"JustBelowWhatItCovered", {400, 50}, {200, 500}, {{100, 480, 300, 40}}, {200, 520}},
        CasoLibre{"JustAboveWhenBelowIsTaken", {400, 50}, {200, 500}, {{100, 510, 300, 40}, {0, 560, 1000, 140}},
                  {200, 460}},
        CasoLibre{"ToTheSide", {400, 50}, {200, 300}, {{0, 0, 250, 700}}, {250, 300}},
        // Partly out of the zone: inside, by the least way.
        CasoLibre{"IntoTheZone", {400, 50}, {800, 680}, {}, {600, 650}},
        CasoLibre{"IntoTheZoneAndClear", {400, 50}, {600, 660}, {{0, 0, 1000, 640}, {990, 0, 10, 700}}, {590, 650}},
        // Nothing free: the place that covers least, the nearest of those.
        CasoLibre{"LeastWhenNothingIsFree", {400, 50}, {0, 0}, {{0, 0, 1000, 690}}, {0, 650}},
        CasoLibre{"LeastBetweenTwoRows", {100, 40}, {50, 0}, {{0, 0, 1000, 345}, {0, 355, 1000, 345}}, {50, 315}},
        // A rectangle shared a pixel's width each way does not count when
        // more is asked; the places stay against the edges.
        CasoLibre{"ATouchDoesNotCount", {100, 40}, {0, 0}, {{99, 39, 50, 50}}, {0, 0}, 2},
        CasoLibre{"MoreThanATouchDoes", {100, 40}, {0, 0}, {{98, 38, 50, 50}}, {0, 88}, 2},
        CasoLibre{"ASmallOverlapMovesIt", {100, 40}, {0, 0}, {{97, 37, 50, 50}}, {0, 87}, 2},
        // A zone too small for it leaves it where it was wanted.
        CasoLibre{"LargerThanTheZone", {1200, 50}, {-10, 5}, {{0, 0, 1000, 700}}, {-10, 5}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The same search written plainly: every place against every rectangle.
QPoint buscarUnoAUno(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& estorbos,
                     int solape) {
    const int maxX = zona.right() + 1 - tam.width(), maxY = zona.bottom() + 1 - tam.height();
    if (maxX < zona.left() || maxY < zona.top()) return deseado;
    if (zona.contains(QRect(deseado, tam)) && cubierto(QRect(deseado, tam), estorbos, solape) == 0) return deseado;
    std::vector<int> xs{deseado.x(), zona.left(), maxX}, ys{deseado.y(), zona.top(), maxY};
    for (const QRect& e : estorbos) {
        xs.insert(xs.end(), {e.left() - tam.width(), e.right() + 1});
        ys.insert(ys.end(), {e.top() - tam.height(), e.bottom() + 1});
    }
    const auto ordenar = [](std::vector<int>& v, int desde, int hasta, int centro) {
        std::erase_if(v, [&](int c) { return c < desde || c > hasta; });
        std::sort(v.begin(), v.end(), [centro](int a, int b) {
            return std::abs(a - centro) != std::abs(b - centro) ? std::abs(a - centro) < std::abs(b - centro) : a < b;
        });
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    ordenar(xs, zona.left(), maxX, deseado.x());
    ordenar(ys, zona.top(), maxY, deseado.y());
    QPoint libre, menor;
    qint64 dLibre = std::numeric_limits<qint64>::max(), menos = dLibre, dMenor = dLibre;
    for (int x : xs)
        for (int y : ys) {
            const qint64 d = qint64(x - deseado.x()) * (x - deseado.x()) + qint64(y - deseado.y()) * (y - deseado.y());
            const qint64 c = cubierto(QRect(QPoint(x, y), tam), estorbos, solape);
            if (c == 0 && d < dLibre) {
                dLibre = d;
                libre = {x, y};
            }
            if (c < menos || (c == menos && d < dMenor)) {
                menos = c;
                dMenor = d;
                menor = {x, y};
            }
        }
    return dLibre < std::numeric_limits<qint64>::max() ? libre : menor;
}

TEST(LugarLibreAlAzar, FindsWhatTryingEveryPlaceFinds) {
    // Crowded and sparse windows, small and large rectangles, with and
    // without a free place.
    std::mt19937 azar(4242);
    const auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    int sinLugar = 0;
    for (int caso = 0; caso < 150; ++caso) {
        const QRect zona(entre(-50, 50), entre(-50, 50), entre(200, 900), entre(150, 700));
        const QSize tam(entre(10, 400), entre(10, 300));
        std::vector<QRect> estorbos(entre(0, 60));
        for (QRect& e : estorbos)
            e = QRect(entre(zona.left() - 40, zona.right()), entre(zona.top() - 40, zona.bottom()), entre(1, 250),
                      entre(1, 120));
        const QPoint deseado(entre(zona.left() - 100, zona.right()), entre(zona.top() - 100, zona.bottom()));
        const int solape = entre(1, 2);
        const QPoint esperado = buscarUnoAUno(tam, deseado, zona, estorbos, solape);
        if (cubierto(QRect(esperado, tam), estorbos, solape) > 0) ++sinLugar;
        ASSERT_EQ(lugarLibre(tam, deseado, zona, estorbos, solape), esperado) << "case " << caso;
    }
    // Both roads were taken.
    EXPECT_GT(sinLugar, 15) << sinLugar;
    EXPECT_LT(sinLugar, 135) << sinLugar;
}

} // namespace
