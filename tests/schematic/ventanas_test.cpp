// The schematics drawn on designer windows, in every state the window shows
// (their connections are checked with every drawing in conexiones_test.cpp):
// the parts the circuit needs, everything on the sheet, the places of the
// window's boxes and labels kept free (a meter's box sits on its meter), and
// the places the steps give in twips where they say.
#include "designers/form12/esquema_form12.h"
#include "designers/form4/esquema_form4.h"
#include "designers/form4/pasos.h"
#include "designers/form9/esquema_form9.h"
#include "designers/form9/pasos.h"
#include "schematic/lienzo.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <gtest/gtest.h>
#include <bit>
#include <iterator>
#include <map>

// This file's own names, kept from its folder's other files compiled with it.
namespace ventanas_test {

namespace {

namespace e4 = disenos::esquema4;
namespace e9 = disenos::esquema9;
namespace e12 = disenos::esquema12;

struct Variante {
    QString nombre;                     // also the review picture: <designer>/<state>
    esquema::Dibujo dibujo;             // what the window shows in that state
    std::vector<esquema::Sitio> sitios; // the places in use
    QString piezas;                     // symbols by kind and count ("Q1 R4 ...")
    std::vector<const char*> rotulos;   // names the drawing itself writes
};

std::vector<Variante> variantes() {
    std::vector<Variante> v;
    v.push_back({"form4/base_comun", e4::conGenerador(e4::Arreglo::BaseComun), e4::sitios(e4::Arreglo::BaseComun),
                 "Q1 P1 R4 CE3 G1 GND5 T1", {"+Es"}});
    v.push_back({"form4/emisor", e4::conGenerador(e4::Arreglo::Emisor), e4::sitios(e4::Arreglo::Emisor),
                 "Q1 P1 R4 CE3 G1 GND5 T1", {"+Es"}});
    v.push_back({"form9/parafase", e9::dibujo(), e9::sitios(), "Q1 P1 R6 CE3 A1 G1 GND5 T1", {"+Es", "Rg"}});
    const char* etapas[] = {"inicio", "paso1", "paso2", "paso3", "completo"};
    for (size_t i = 0; i < std::size(e12::kSucesivas); ++i) {
        const unsigned capas = e12::kSucesivas[i];
        const int voltimetros = std::popcount(capas) - 1;
        v.push_back({QStringLiteral("form12/") + etapas[i], e12::dibujo(capas), e12::sitios(capas),
                     QStringLiteral("Q1 R3 D1 A2 GND1 T1 V1 VM%1").arg(voltimetros), {"-Ebias", "Io"}});
    }
    return v;
}

using prueba::piezas;

double area(const QRectF& a, const QRectF& b) {
    if (a.isEmpty() || b.isEmpty()) return 0;
    const QRectF x = a.intersected(b);
    return x.width() * x.height();
}

// What a symbol covers: its core and its leads (from each pin towards the
// core's middle), or its recorded body for wires, dots and marks.
QPainterPath trazado(const esquema::Pieza& p) {
    QPainterPath t;
    if (p.nucleo.isEmpty()) {
        t.addRect(p.cuerpo);
        return t;
    }
    t = p.nucleo;
    const QPointF centro = p.nucleo.boundingRect().center();
    for (const QPointF& pin : p.pines) {
        QPainterPath linea(pin);
        linea.lineTo(centro);
        QPainterPathStroker grueso;
        grueso.setWidth(0.13);
        t = t.united(grueso.createStroke(linea));
    }
    return t;
}

// The area of a place that a symbol covers (its bounding box's, roughly).
double tapado(const esquema::Pieza& p, const QRectF& r) {
    QPainterPath sitio;
    sitio.addRect(r);
    const QRectF x = trazado(p).intersected(sitio).boundingRect();
    return x.width() * x.height();
}

std::string nombre(const esquema::Pieza& p) {
    return (p.tipo + (p.etiqueta.isEmpty() ? QString() : QStringLiteral(" ") + p.etiqueta)).toStdString();
}

TEST(EsquemasDeVentanas, TienenLasPiezasDelCircuito) {
    for (const auto& v : variantes()) {
        const auto ps = piezas(v.dibujo);
        std::map<QString, int> cuenta;
        for (const auto& p : ps) cuenta[p.tipo]++;
        for (const QString& item : v.piezas.split(QLatin1Char(' '))) {
            qsizetype i = 0;
            while (i < item.size() && !item[i].isDigit()) ++i;
            EXPECT_EQ(cuenta[item.left(i)], item.mid(i).toInt()) << v.nombre.toStdString() << " " << item.toStdString();
        }
        for (const char* r : v.rotulos)
            EXPECT_TRUE(std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == r; }))
                << v.nombre.toStdString() << " lacks " << r;
    }
}

TEST(EsquemasDeVentanas, LosSitiosEstanEnLaHojaYLibres) {
    for (const auto& v : variantes()) {
        const std::string n = v.nombre.toStdString();
        const QRectF hoja(v.dibujo.origen, v.dibujo.tamano);
        const auto ps = piezas(v.dibujo);
        for (const auto& p : ps) EXPECT_TRUE(hoja.contains(p.limites)) << n << ": " << nombre(p) << " off the sheet";
        for (const auto& s : v.sitios) {
            EXPECT_TRUE(hoja.contains(s.r)) << n << ": " << s.nombre << " off the sheet";
            const bool esImagen = QLatin1String(s.control) == QLatin1String("image2");
            int anfitriones = 0;
            for (const auto& p : ps) {
                // The generator picture holds its own drawing; a meter's box lies on its meter.
                if (esImagen && s.r.adjusted(-0.1, -0.1, 0.1, 0.1).contains(p.limites)) continue;
                if (s.enInstrumento && (p.tipo == "A" || p.tipo == "VM") && p.cuerpo.contains(s.r)) {
                    ++anfitriones;
                    if (p.tipo == "A") {  // the box's corners inside the circle
                        const QPointF c = p.cuerpo.center();
                        const double r = std::min(p.cuerpo.width(), p.cuerpo.height()) / 2;
                        for (QPointF e : {s.r.topLeft(), s.r.topRight(), s.r.bottomLeft(), s.r.bottomRight()})
                            EXPECT_LT(QLineF(c, e).length(), r) << n << ": " << s.nombre << " sticks out of its ammeter";
                    }
                    continue;
                }
                EXPECT_LT(tapado(p, s.r), 0.05) << n << ": " << nombre(p) << " under " << s.nombre;
                EXPECT_LT(area(s.r, p.rotulo), 0.01) << n << ": label " << nombre(p) << " under " << s.nombre;
            }
            if (s.enInstrumento) {
                EXPECT_EQ(anfitriones, 1) << n << ": " << s.nombre << " is on no meter";
            }
        }
        // Two controls never share a place; the generator picture is checked by its drawing above.
        for (const auto& a : v.sitios)
            for (const auto& b : v.sitios) {
                if (&a == &b || QLatin1String(a.control) == QLatin1String(b.control)) continue;
                if (QLatin1String(a.control) == QLatin1String("image2") ||
                    QLatin1String(b.control) == QLatin1String("image2"))
                    continue;
                EXPECT_LT(area(a.r, b.r), 1e-6) << n << ": " << a.nombre << " and " << b.nombre;
            }
    }
}

// The generator picture of the common base: painted into `image2` at its
// place, its lead meets the stage's wire, and the stage alone leaves only
// that end open.
TEST(EsquemasDeVentanas, ElGeneradorDeBaseComunEncajaEnSuLugar) {
    for (auto a : {e4::Arreglo::BaseComun, e4::Arreglo::Emisor}) {
        const esquema::Dibujo g = e4::generador(a);
        const QRectF lugar = a == e4::Arreglo::BaseComun ? e4::sitio::image2Base : e4::sitio::image2Emisor;
        EXPECT_EQ(QRectF(g.origen, g.tamano), lugar);
        for (const auto& p : piezas(g)) EXPECT_TRUE(lugar.adjusted(0, -0.1, 0, 0).contains(p.limites)) << nombre(p);
        const auto sueltas = esquema::revisarConexiones(g);
        ASSERT_EQ(sueltas.size(), 1u) << esquema::describir(sueltas).toStdString();
        EXPECT_EQ(sueltas[0].tipo, esquema::Falta::Tipo::CableSuelto);
        EXPECT_NEAR(sueltas[0].punto.y(), lugar.top(), 1e-9);
        const auto etapa = esquema::revisarConexiones(e4::dibujo(a));
        EXPECT_TRUE(etapa.empty()) << esquema::describir(etapa).toStdString();
    }
}

// The places that the steps give in twips land there on the window.
TEST(EsquemasDeVentanas, LugaresDadosEnTwips) {
    const auto rect = [](const disenos::Lugar& l) { return QRect(l.left, l.top, l.width, l.height); };
    struct Caso {
        const char* que;
        const esquema::Colocacion& c;
        QRectF grid;
        QRect twips;  // a zero width or height: not given
    };
    const Caso casos[] = {
        {"form4 Label19", e4::kColocacion, e4::sitio::Label19, rect(form4::lugar::Label19)},
        {"form4 Label19Fuente", e4::kColocacion, e4::sitio::Label19Fuente, rect(form4::lugar::Label19Fuente)},
        // Under the comparison's generator: the classic place (3960, 3720, 855 x 375) is too narrow for
        // " Zin = 2500 Ohms" and cannot widen between the generator's lead and Rb2.
        {"form4 Label25", e4::kColocacion, e4::sitio::Label25, {3384, 3912, 2052, 288}},
        // Under Zin's label (the classic place, 7200, 4560, 855 x 375, is too narrow for "Zin=25 Ohm" and
        // cannot widen across the generator's lead).
        {"form4 Label25Base", e4::kColocacion, e4::aparte::Label25Base, {8640, 4392, 1920, 240}},
        {"form4 image2Base", e4::kColocacion, e4::sitio::image2Base, {7680, 3960, 735, 1965}},
        {"form4 image2Emisor", e4::kColocacion, e4::sitio::image2Emisor, {3370, 3125, 760, 2400}},
        {"form4 Label24", e4::kColocacion, e4::sitio::Label24, {0, 1000, 0, 0}},
        {"form4 Label24Preset", e4::kColocacion, e4::sitio::Label24Preset, {0, 1320, 0, 0}},
        {"form4 Label21", e4::kColocacion, e4::sitio::Label21, {0, 4220, 0, 0}},
        {"form4 Label21Rb2", e4::kColocacion, e4::sitio::Label21Rb2, {0, 4560, 0, 0}},
        {"form9 Label19", e9::kColocacion, e9::sitio::Label19, {7680, 600, 1900, 0}},
        {"form9 Label19Salida", e9::kColocacion, e9::sitio::Label19Salida, rect(form9::lugar::Label19RL)},
        {"form9 Label24Rb1", e9::kColocacion, e9::sitio::Label24Rb1, {0, 1320, 0, 0}},
        {"form9 Label21", e9::kColocacion, e9::sitio::Label21, {0, 4200, 0, 0}},
        {"form9 Label21Rb2", e9::kColocacion, e9::sitio::Label21Rb2, {0, 4560, 0, 0}},
    };
    for (const auto& c : casos) {
        const QRect t = c.c.enTwips(c.grid);
        // The common-base drawing stands further right than the classic window's.
        const int dx = &c.c == &e4::kColocacion ? e4::kDesplazamiento : 0;
        EXPECT_EQ(t.top(), c.twips.top()) << c.que;
        if (c.twips.left()) {
            EXPECT_EQ(t.left(), c.twips.left() + dx) << c.que;
        }
        if (c.twips.width()) {
            EXPECT_EQ(t.width(), c.twips.width()) << c.que;
        }
        if (c.twips.height()) {
            EXPECT_EQ(t.height(), c.twips.height()) << c.que;
        }
    }
}

// A picture of a state with its places outlined and named.
QImage conSitios(const Variante& v, double pxPorUnidad) {
    const QSize tam = (v.dibujo.tamano * pxPorUnidad).toSize();
    QImage img(tam, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    const QTransform t = esquema::pintar(p, v.dibujo, QRectF(QPointF(0, 0), QSizeF(tam)));
    p.setTransform(t);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    for (const auto& s : v.sitios) {
        p.setPen(QPen(QColor(200, 0, 0, 160), 0.08));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRect(s.r);
        p.save();
        p.translate(s.r.topLeft() + QPointF(0.1, 0.1));
        p.scale(0.02, 0.02);
        p.setFont(f);
        p.setPen(QColor(150, 0, 0));
        p.drawText(QPointF(0, 40), QString::fromLatin1(s.nombre));
        p.restore();
    }
    p.end();
    return img;
}

// Each state as the window shows it on its grey background, and with its
// places outlined, for a person to look at.
TEST(Revision, EsquemasDeVentanas) {
    const QString carpeta = prueba::carpetaRevision("esquemas");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& v : variantes()) {
        const QString base = carpeta + "/" + v.nombre;
        QDir().mkpath(QFileInfo(base).path());
        QImage img((v.dibujo.tamano * 14).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(192, 192, 192));
        QPainter p(&img);
        esquema::pintar(p, v.dibujo, QRectF(QPointF(0, 0), QSizeF(img.size())));
        p.end();
        ASSERT_TRUE(img.save(base + ".png"));
        ASSERT_TRUE(conSitios(v, 14).save(base + "_sitios.png"));
    }
}

} // namespace

} // namespace ventanas_test
