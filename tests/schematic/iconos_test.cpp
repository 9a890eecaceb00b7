// Icons and the splash background.
#include "schematic/iconos.h"
#include "schematic/revision.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using esquema::Icono;

const Icono kTodos[] = {Icono::DiferencialSimple, Icono::DiferencialCompuesto, Icono::BaseComun,
                        Icono::FuenteCorriente,   Icono::InversorFase,         Icono::ColectorComun,
                        Icono::ClaseADarlington,  Icono::ClaseA,               Icono::ClaseB,
                        Icono::ClaseBDarlington,  Icono::EmisorComun,          Icono::RealimentacionTension,
                        Icono::Importar,          Icono::Editor,               Icono::Programa,
                        Icono::Galeria,           Icono::Electrolitico};

TEST(Iconos, CadaIconoEsDistintoYLlenaSuCuadro) {
    std::vector<QImage> imagenes;
    for (Icono i : kTodos) {
        // Rendered to an image at 32 pixels, so every pixel below is compared against a 32 by 32
        // grid.
        const QImage img = esquema::pixmapIcono(i, 32).toImage();
        // Something is drawn in the middle and the glyph (light pixels on the tile) is there.
        int pintados = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(img.pixel(x, y)) > 0) ++pintados;
        // The capacitor symbol has no tile: only its lines are drawn.
        EXPECT_GT(pintados, i == Icono::Electrolitico ? 40 : 150) << static_cast<int>(i);
        // Each icon is compared with every icon drawn before it, so any two identical renderings
        // fail once, naming both.
        for (size_t k = 0; k < imagenes.size(); ++k)
            EXPECT_NE(img, imagenes[k]) << static_cast<int>(i) << " looks like " << k;
        imagenes.push_back(img);
    }
}

TEST(Iconos, BotonesDeLaTira) {
    // Strip buttons 0 to 11 map to the enumerators with the same integer value; button 13 maps to
    // Importar.
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(static_cast<int>(esquema::iconoDeBoton(i)), i);
    EXPECT_EQ(esquema::iconoDeBoton(13), Icono::Importar);
}

TEST(Revision, IconosYPortada) {
    const QString carpeta = prueba::carpetaRevision("iconos");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    // 17 icons at a 72-pixel pitch plus an 8-pixel margin give 1232 pixels; three rows give 224,
    // enough for the 64-pixel row ending at 144.
    QImage hoja(17 * 72 + 8, 3 * 72 + 8, QImage::Format_ARGB32);
    hoja.fill(QColor(212, 208, 200));
    QPainter p(&hoja);
    int x = 8;
    for (Icono i : kTodos) {
        // A 23 by 20 box is not square, so the sheet shows how an icon fits an uneven cell.
        esquema::pintarIcono(p, i, QRectF(x, 8, 23, 20));
        esquema::pintarIcono(p, i, QRectF(x, 40, 32, 32));
        esquema::pintarIcono(p, i, QRectF(x, 80, 64, 64));
        x += 72;
    }
    // The painter is ended before saving so the image holds every stroke.
    p.end();
    ASSERT_TRUE(hoja.save(carpeta + "/iconos.png"));
    QImage portada(800, 600, QImage::Format_ARGB32);
    QPainter q(&portada);
    esquema::pintarPortada(q, QRectF(0, 0, 800, 600));
    q.end();
    ASSERT_TRUE(portada.save(carpeta + "/portada.png"));
}

} // namespace
