// The circuit schematics: each names its components as the designers do,
// keeps its labels clear of other symbols and paints inside its rectangle.
#include "schematic/circuitos.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using esquema::Circuito;

// One schematic to check, with the base name its review image is saved under and the component
// labels it must carry.
struct Caso {
    Circuito circuito;
    const char* archivo;
    std::vector<const char*> etiquetas;
};

// The list is built once and shared by every test below. Its size must match esquema::kCircuitos,
// so a schematic added to the library needs a row here.
const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {Circuito::EmisorComun, "emisor_comun", {"T1", "Rb1", "Rb2", "RL", "Res", "Ci", "Co", "RLw", "+Es"}},
        {Circuito::EmisorComunParcial, "emisor_comun_parcial", {"T1", "Rb1", "Rb2", "RL", "Res1", "Res2", "Ce"}},
        {Circuito::EmisorComunDesacoplado, "emisor_comun_desacoplado", {"T1", "Rb1", "Rb2", "RL", "Res", "Ce"}},
        {Circuito::RealimentacionTension, "realimentacion_tension", {"T1", "Rb1", "Rb2", "RL", "Res", "Co"}},
        {Circuito::ClaseA, "clase_a", {"Q1", "Q2", "Rb1", "RL", "Res", "Re", "Co", "RLw"}},
        {Circuito::ClaseADarlington, "clase_a_darlington", {"Q1", "Q2", "Q3", "Rb1", "RL", "Re", "RLw"}},
        {Circuito::InversorFase, "inversor_fase", {"Q1", "Rb1", "Rb2", "RL", "Res", "Co1", "Co2", "Vo1", "Vo2"}},
        {Circuito::DiferencialCompuesto, "diferencial_compuesto", {"Q1", "Q2", "Q3", "Q4", "Q5", "RL1", "RL2", "Io"}},
        {Circuito::FuenteCorriente, "fuente_corriente", {"Q1", "Rb1", "Rb2", "D1", "Res", "-Ebias"}},
        {Circuito::BaseComun, "base_comun", {"Q1", "Q2", "Rb1", "Rb2", "Cb", "-Es"}},
        {Circuito::ClaseB, "clase_b", {"Q1", "Q2", "Q3", "D1", "D2", "Rb1", "RLw"}},
        {Circuito::ClaseBDarlington, "clase_b_darlington", {"Q1", "Q2", "Q3", "Q4", "Q5", "D1", "RLw"}},
        {Circuito::DiferencialSimple, "diferencial_simple", {"Q1", "Q2", "RL1", "RL2", "Res", "-Ebias", "V1", "V2"}},
        {Circuito::ColectorComun, "colector_comun", {"T1", "Rb1", "Rb2", "Res", "Co", "RLw"}},
    };
    return c;
}

using prueba::piezas;

TEST(Circuitos, HayCatorceYCadaUnoNombraSusComponentes) {
    ASSERT_EQ(casos().size(), static_cast<size_t>(esquema::kCircuitos));
    for (const auto& c : casos()) {
        const auto ps = piezas(esquema::dibujo(c.circuito));
        for (const char* e : c.etiquetas) {
            // A label counts when any part of the drawing carries exactly that text. Extra parts
            // beyond the listed labels are not checked.
            const bool esta = std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == e; });
            EXPECT_TRUE(esta) << c.archivo << " lacks " << e;
        }
    }
}

// Returns the overlap area of two rectangles. When either one is empty the result is 0, so a part
// with no label box or no body box never counts as an overlap.
double area(const QRectF& a, const QRectF& b) {
    if (a.isEmpty() || b.isEmpty()) return 0;
    const QRectF x = a.intersected(b);
    return x.width() * x.height();
}

TEST(Circuitos, TodoCabeEnLaHojaYNingunRotuloPisaOtraCosa) {
    for (const auto& c : casos()) {
        const auto d = esquema::dibujo(c.circuito);
        const QRectF hoja(d.origen, d.tamano);
        const auto ps = piezas(d);
        // Each part's bounds must lie wholly inside the sheet, which spans from the drawing's
        // origin over its size.
        for (const auto& p : ps) EXPECT_TRUE(hoja.contains(p.limites)) << c.archivo << " " << p.etiqueta.toStdString();
        // A label may not lie on another symbol, a wire or another label.
        for (size_t i = 0; i < ps.size(); ++i)
            for (size_t j = 0; j < ps.size(); ++j) {
                // Each ordered pair is checked once. A part with no label box is skipped as the
                // covering side but still counts as something another label may cover.
                if (i == j || ps[i].rotulo.isEmpty()) continue;
                const double sobreCuerpo = area(ps[i].rotulo, ps[j].cuerpo);
                const double sobreRotulo = area(ps[i].rotulo, ps[j].rotulo);
                // Small overlaps are allowed: under 0.05 of area on another part's body and under
                // 0.01 on another label, both in the drawing's own units.
                EXPECT_LT(sobreCuerpo, 0.05) << c.archivo << ": label " << ps[i].etiqueta.toStdString() << " on "
                                             << ps[j].tipo.toStdString() << " " << ps[j].etiqueta.toStdString();
                EXPECT_LT(sobreRotulo, 0.01) << c.archivo << ": labels " << ps[i].etiqueta.toStdString() << " and "
                                             << ps[j].etiqueta.toStdString();
            }
    }
}

// The schematic is painted into a 300 x 200 target at (50, 50) on a white 400 x 300 image. Every
// pixel with a gray level under 200 is counted as ink.
TEST(Circuitos, PintanDentroDeSuRectanguloYNoVacios) {
    for (const auto& c : casos()) {
        QImage img(400, 300, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        esquema::pintar(p, esquema::dibujo(c.circuito), QRectF(50, 50, 300, 200));
        p.end();
        int dentro = 0, fuera = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 200) (QRect(49, 49, 302, 202).contains(x, y) ? dentro : fuera)++;
        // More than 800 ink pixels inside proves that something was drawn, and zero outside proves
        // nothing strayed from the target.
        EXPECT_GT(dentro, 800) << c.archivo;
        EXPECT_EQ(fuera, 0) << c.archivo;
    }
}

TEST(Revision, Circuitos) {
    const QString carpeta = prueba::carpetaRevision("circuitos");
    // The test saves the images only when carpetaRevision gives a folder. An empty result skips
    // the test instead of failing it.
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& c : casos()) {
        // Each schematic is rendered at 640 x 480 and saved as a PNG under its base name. A failed
        // save stops the test.
        const QImage img = esquema::imagen(esquema::dibujo(c.circuito), QSize(640, 480));
        ASSERT_TRUE(img.save(carpeta + "/" + c.archivo + ".png"));
    }
}

} // namespace
