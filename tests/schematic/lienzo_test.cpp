// The schematic drawing module: pin positions, recorded bounds, pixels.
#include "schematic/esquema.h"
#include "schematic/lienzo.h"
#include "schematic/revision.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using esquema::Lienzo;
using P = QPointF;

// Dark (drawn) pixels inside a rectangle of an image.
int oscuros(const QImage& img, const QRect& r) {
    int n = 0;
    const QRect dentro = r.intersected(img.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

// A drawing at 10 pixels per grid unit on a white sheet.
QImage dibujar(QSizeF tamano, const std::function<void(Lienzo&)>& f) {
    return esquema::imagen(esquema::Dibujo{tamano, f}, (tamano * 10).toSize());
}

bool cerca(QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; }

TEST(Lienzo, PinesDeTransistoresSegunOrientacion) {
    struct Caso {
        unsigned orientacion;
        QPointF colector, emisor;
    };
    const Caso casos[] = {
        {esquema::Normal, P(13, 7), P(13, 13)},
        {esquema::Espejo, P(7, 7), P(7, 13)},
        {esquema::Invertido, P(13, 13), P(13, 7)},
        {esquema::Espejo | esquema::Invertido, P(7, 13), P(7, 7)},
    };
    for (const auto& c : casos) {
        QImage img(200, 200, QImage::Format_ARGB32);
        QPainter p(&img);
        Lienzo l(p);
        for (bool npn : {true, false}) {
            const auto pines = npn ? l.npn(P(10, 10), "Q1", c.orientacion) : l.pnp(P(10, 10), "Q2", c.orientacion);
            EXPECT_TRUE(cerca(pines.base, P(10, 10)));
            EXPECT_TRUE(cerca(pines.colector, c.colector)) << c.orientacion << " npn " << npn;
            EXPECT_TRUE(cerca(pines.emisor, c.emisor)) << c.orientacion << " npn " << npn;
            // The recorded bounds hold the three pins and the label.
            const auto* q = l.pieza(npn ? "Q1" : "Q2");
            ASSERT_NE(q, nullptr);
            EXPECT_TRUE(q->limites.contains(pines.colector));
            EXPECT_TRUE(q->limites.contains(pines.emisor));
            EXPECT_TRUE(q->limites.contains(pines.base));
            EXPECT_EQ(q->tipo, "Q");
        }
    }
}

TEST(Lienzo, LimitesDeCadaSimboloCubrenSusPinesYSuEtiqueta) {
    QImage img(400, 400, QImage::Format_ARGB32);
    QPainter p(&img);
    Lienzo l(p);
    l.resistor(P(5, 2), P(5, 10), "Rb1");
    l.resistor(P(10, 5), P(20, 5), "Rc");
    l.capacitor(P(10, 12), P(16, 12), "Ci");
    l.electrolitico(P(20, 10), P(20, 16), "Ce");
    l.diodo(P(25, 2), P(25, 8), "D1");
    l.preset(P(30, 2), P(30, 10), "Rb2");
    l.altavoz(P(32, 14), "RL");
    struct Caso {
        const char* etiqueta;
        const char* tipo;
        QPointF a, b;
        bool etiquetaDerecha;
    };
    const Caso casos[] = {
        {"Rb1", "R", P(5, 2), P(5, 10), true},      {"Rc", "R", P(10, 5), P(20, 5), false},
        {"Ci", "C", P(10, 12), P(16, 12), false},   {"Ce", "CE", P(20, 10), P(20, 16), true},
        {"D1", "D", P(25, 2), P(25, 8), true},      {"Rb2", "P", P(30, 2), P(30, 10), true},
        {"RL", "LS", P(32, 14), P(32, 16), true},
    };
    for (const auto& c : casos) {
        const auto* pz = l.pieza(c.etiqueta);
        ASSERT_NE(pz, nullptr) << c.etiqueta;
        EXPECT_EQ(pz->tipo, c.tipo);
        EXPECT_TRUE(pz->limites.contains(c.a)) << c.etiqueta;
        EXPECT_TRUE(pz->limites.contains(c.b)) << c.etiqueta;
        // Vertical parts carry their label at the right, horizontal ones above.
        if (c.etiquetaDerecha) EXPECT_GT(pz->limites.right(), std::max(c.a.x(), c.b.x()) + 1.0) << c.etiqueta;
        else EXPECT_LT(pz->limites.top(), c.a.y() - 1.0) << c.etiqueta;
        // and small: no symbol spreads far beyond its pins.
        EXPECT_LT(pz->limites.width(), std::abs(c.b.x() - c.a.x()) + 8) << c.etiqueta;
        EXPECT_LT(pz->limites.height(), std::abs(c.b.y() - c.a.y()) + 6) << c.etiqueta;
    }
    // Labels of symbols are not recorded again as free texts.
    for (const auto& pz : l.piezas()) EXPECT_NE(pz.tipo, "TXT") << pz.etiqueta.toStdString();
}

TEST(Lienzo, ResistorHorizontalPintaCuerpoYTerminalesYNadaFuera) {
    const QImage img = dibujar(QSizeF(20, 10), [](Lienzo& l) { l.resistor(P(2, 5), P(18, 5)); });
    // Leads at both ends on the axis.
    EXPECT_GT(oscuros(img, QRect(22, 48, 20, 5)), 10);
    EXPECT_GT(oscuros(img, QRect(158, 48, 20, 5)), 10);
    // The zig-zag body reaches above and below the axis in the middle...
    EXPECT_GT(oscuros(img, QRect(85, 43, 30, 4)), 0);
    EXPECT_GT(oscuros(img, QRect(85, 54, 30, 4)), 0);
    // ...but the leads do not.
    EXPECT_EQ(oscuros(img, QRect(22, 40, 40, 6)), 0);
    // Nothing beyond the pins or far from the axis.
    EXPECT_EQ(oscuros(img, QRect(0, 0, 200, 36)), 0);
    EXPECT_EQ(oscuros(img, QRect(0, 64, 200, 36)), 0);
    EXPECT_EQ(oscuros(img, QRect(0, 0, 18, 100)), 0);
    EXPECT_EQ(oscuros(img, QRect(183, 0, 17, 100)), 0);
}

TEST(Lienzo, TransistorYMasaPintanDondeDicenSusPines) {
    esquema::PinesTransistor pines;
    const QImage img = dibujar(QSizeF(12, 14), [&](Lienzo& l) {
        pines = l.npn(P(2, 5), {});
        l.masa(pines.emisor);
    });
    // Collector pin end (5, 2) and emitter end (5, 8) are drawn.
    EXPECT_GT(oscuros(img, QRect(47, 18, 6, 6)), 0);
    EXPECT_GT(oscuros(img, QRect(47, 76, 6, 6)), 0);
    // The ground's widest line, 0.6 below the emitter pin, spans 2 units.
    EXPECT_GT(oscuros(img, QRect(41, 85, 4, 3)), 0);
    EXPECT_GT(oscuros(img, QRect(55, 85, 4, 3)), 0);
    // Nothing right of the envelope or below the ground.
    EXPECT_EQ(oscuros(img, QRect(70, 0, 50, 140)), 0);
    EXPECT_EQ(oscuros(img, QRect(0, 100, 120, 40)), 0);
}

TEST(Lienzo, AjusteConservaProporcionesYCentra) {
    // A 40 x 20 sheet into 200 x 200: scale 5, centred vertically.
    const QTransform t = esquema::ajuste(QSizeF(40, 20), QRectF(0, 0, 200, 200));
    EXPECT_TRUE(cerca(t.map(P(0, 0)), P(0, 50)));
    EXPECT_TRUE(cerca(t.map(P(40, 20)), P(200, 150)));
    // With an offset destination.
    const QTransform u = esquema::ajuste(QSizeF(10, 10), QRectF(100, 20, 50, 30));
    EXPECT_TRUE(cerca(u.map(P(0, 0)), P(110, 20)));
    EXPECT_TRUE(cerca(u.map(P(10, 10)), P(140, 50)));
    // Degenerate sizes do not divide by zero.
    EXPECT_TRUE(esquema::ajuste(QSizeF(0, 10), QRectF(0, 0, 10, 10)).isIdentity());
}

TEST(Lienzo, ElWidgetPintaElDibujoYConvierteCoordenadas) {
    esquema::Esquema vista(esquema::Dibujo{QSizeF(20, 10), [](Lienzo& l) { l.cable({P(0, 5), P(20, 5)}); }});
    vista.setFondo(Qt::white);
    vista.resize(400, 400);
    const QImage img = vista.grab().toImage();
    // The wire crosses the middle of the widget: 20 units over 400 px, so
    // the sheet is 200 px high, centred.
    EXPECT_TRUE(cerca(vista.aWidget(P(0, 5)), P(0, 200)));
    EXPECT_GT(oscuros(img, QRect(10, 196, 380, 8)), 300);
    EXPECT_EQ(oscuros(img, QRect(0, 0, 400, 180)), 0);
    EXPECT_EQ(vista.aWidget(QRectF(0, 0, 20, 10)), QRectF(0, 100, 400, 200));
}

TEST(Lienzo, TextoMultilineaYAlineacion) {
    QImage img(400, 400, QImage::Format_ARGB32);
    QPainter p(&img);
    Lienzo l(p);
    const QRectF una = l.texto(P(10, 10), "Vin", Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_NEAR(una.right(), 10, 1e-9);
    EXPECT_NEAR(una.center().y(), 10, 1e-9);
    const QRectF dos = l.texto(P(10, 10), "Vin\nVout", Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_NEAR(dos.height(), 2 * una.height(), 1e-6);
    EXPECT_NEAR(dos.center().x(), 10, 1e-9);
    EXPECT_EQ(l.piezas().back().tipo, "TXT");
}

// A sheet with every symbol, for a person to look at.
TEST(Revision, HojaDeSimbolos) {
    const QString carpeta = prueba::carpetaRevision();
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    esquema::Dibujo hoja{QSizeF(64, 36), [](Lienzo& l) {
        l.texto(P(1, 1.5), "Velmora - symbols", Qt::AlignLeft | Qt::AlignVCenter, 1.3);
        l.resistor(P(4, 5), P(4, 12), "Rb1");
        l.resistor(P(8, 8), P(16, 8), "Rc");
        l.preset(P(20, 5), P(20, 12), "P1");
        l.capacitor(P(25, 8), P(31, 8), "Ci");
        l.electrolitico(P(35, 5), P(35, 12), "Ce");
        l.diodo(P(42, 5), P(42, 12), "D1");
        l.diodo(P(46, 8), P(52, 8), "D2");
        l.altavoz(P(56, 7), "RL");
        auto q1 = l.npn(P(3, 20), "Q1");
        l.masa(q1.emisor);
        l.fuente(q1.colector, "+Vcc");
        l.npn(P(16, 20), "Q2", esquema::Espejo);
        l.pnp(P(20, 20), "Q3");
        auto q4 = l.pnp(P(30, 20), "Q4", esquema::Invertido);
        l.fuente(q4.emisor, "+Vcc");
        l.cable({q4.colector, P(33, 25)});
        l.fuente(P(33, 25), "-Ebias", false);
        l.terminal(P(38, 20), "Vin");
        l.cable({P(38, 20), P(42, 20), P(42, 24)});
        l.nodo(P(42, 20));
        l.cable({P(42, 20), P(46, 20)});
        l.terminal(P(46, 20), "Vout", esquema::Lado::Derecha);
        l.masa(P(42, 24));
        l.texto(P(52, 20), "Ie = 1 mA\nVce = 6 V");
        l.amperimetro(P(6, 26), P(6, 34));
        l.amperimetro(P(16, 24), P(16, 34), {}, esquema::Lado::Auto, 9);
        l.voltimetro(P(28, 26), P(28, 34));
    }};
    const QImage img = esquema::imagen(hoja, QSize(1280, 720));
    ASSERT_TRUE(img.save(carpeta + "/simbolos.png"));
}

} // namespace
