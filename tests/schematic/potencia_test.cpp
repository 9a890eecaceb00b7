// The power-amplifier designers' schematics: every picture the four windows
// show carries the parts of its circuit, lies on its sheet, keeps the places
// of the window's boxes and labels free of ink, and puts each box beside the
// part it sets.
#include "designers/form10/esquema_form10.h"
#include "designers/form11/esquema_form11.h"
#include "designers/form15/esquema_form15.h"
#include "designers/form20/esquema_form20.h"
#include "schematic/etapas_potencia.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace potencia_test {

namespace {

using esquema::Sitio;
using prueba::piezas;

struct Variante {
    const char* carpeta;  // the designer's folder of review pictures
    const char* archivo;
    esquema::Dibujo dibujo;
    std::vector<Sitio> sitios;
    std::vector<const char*> partes;  // the parts the picture must show
};

const std::vector<Variante>& variantes() {
    namespace e10 = disenos::esquemaform10;
    namespace e11 = disenos::esquemaform11;
    const std::vector<const char*> kForm11 = {"RLb", "RLa", "Cba", "Q1",  "Q2",   "Q3",   "Q4",  "Q5",  "D1",
                                              "D2",  "D3",  "Rd",  "Res", "Re2",  "Re3",  "Re1a", "Re1b", "Rb1a",
                                              "Rb1b", "Rb2", "Cin", "Rs", "Ein", "Coo", "RLw", "+Es"};
    namespace e15 = disenos::esquemaform15;
    using e15::Carga;
    const std::vector<const char*> kForm15 = {"RL", "Q1", "Q2", "RLw", "Rb1a", "Rb1b", "Cbp",
                                              "Rb2", "Ccin", "Rs", "Eg", "+Es"};
    namespace e20 = disenos::esquemaform20;
    const std::vector<const char*> kForm20 = {"RLb", "RLa", "Cbp1", "Q1", "Q2", "Q3", "RLw", "Rb1a", "Rb1b", "Cbp",
                                              "Rb2", "Ccin", "Rs", "Eg", "+Es"};
    const auto con = [](std::vector<const char*> v, const char* e) {
        v.push_back(e);
        return v;
    };
    const auto conCbb = [&](std::vector<const char*> v) { return con(v, "Cbb"); };
    const esquema::ventanaClaseA::Medidores medidores{true, true};
    const auto conSustituto = [](std::vector<const char*> v) {
        for (const char* e : {"A", "B", "Qm", "Ps", "Rm"}) v.push_back(e);
        return v;
    };
    static const std::vector<Variante> v = {
        {"form10", "form10", e10::dibujo(), e10::sitios(),
         {"RLb", "RLa", "Cba", "Q1", "Q2", "Q3", "D1", "Rd", "Re2", "Re3", "Rb1a", "Rb1b", "Cbb", "Rb2", "Cin", "Rs",
          "Ein", "Coo", "RLw", "+Es"}},
        {"form11", "form11", e11::dibujo(), e11::sitios(), kForm11},
        {"form11", "form11_capacitor", e11::dibujo({false, true}), e11::sitios(), conCbb(kForm11)},
        {"form11", "form11_sustituto", e11::dibujo({true, false}), e11::sitios(), conSustituto(kForm11)},
        {"form11", "form11_sustituto_capacitor", e11::dibujo({true, true}), e11::sitios(),
         conSustituto(conCbb(kForm11))},
        {"form15", "form15_resistor", e15::dibujo(Carga::Resistor), e15::sitios(Carga::Resistor), kForm15},
        {"form15", "form15_eleccion", e15::dibujo(Carga::Eleccion), e15::sitios(Carga::Eleccion),
         con(kForm15, "altavoz")},
        {"form15", "form15_altavoz", e15::dibujo(Carga::Altavoz), e15::sitios(Carga::Altavoz), kForm15},
        // The meters shown: the leads stop at the QIc1 ring and the QIc2 box.
        {"form15", "form15_anillo", e15::dibujo(Carga::Resistor, {true, false}), e15::sitios(Carga::Resistor, {true, false}),
         kForm15},
        {"form15", "form15_medidores", e15::dibujo(Carga::Resistor, medidores), e15::sitios(Carga::Resistor, medidores),
         kForm15},
        {"form15", "form15_eleccion_medidores", e15::dibujo(Carga::Eleccion, medidores),
         e15::sitios(Carga::Eleccion, medidores), con(kForm15, "altavoz")},
        {"form15", "form15_altavoz_medidores", e15::dibujo(Carga::Altavoz, medidores),
         e15::sitios(Carga::Altavoz, medidores), kForm15},
        {"form20", "form20_resistor", e20::dibujo(e20::Carga::Resistor), e20::sitios(e20::Carga::Resistor), kForm20},
        {"form20", "form20_eleccion", e20::dibujo(e20::Carga::Eleccion), e20::sitios(e20::Carga::Eleccion),
         con(kForm20, "altavoz")},
        {"form20", "form20_altavoz", e20::dibujo(e20::Carga::Altavoz), e20::sitios(e20::Carga::Altavoz), kForm20},
        {"form20", "form20_anillo", e20::dibujo(e20::Carga::Resistor, {true, false}),
         e20::sitios(e20::Carga::Resistor, {true, false}), kForm20},
        {"form20", "form20_medidores", e20::dibujo(e20::Carga::Resistor, medidores),
         e20::sitios(e20::Carga::Resistor, medidores), kForm20},
        {"form20", "form20_eleccion_medidores", e20::dibujo(e20::Carga::Eleccion, medidores),
         e20::sitios(e20::Carga::Eleccion, medidores), con(kForm20, "altavoz")},
        {"form20", "form20_altavoz_medidores", e20::dibujo(e20::Carga::Altavoz, medidores),
         e20::sitios(e20::Carga::Altavoz, medidores), kForm20},
    };
    return v;
}

const esquema::Pieza* pieza(const std::vector<esquema::Pieza>& ps, const QString& etiqueta) {
    for (const auto& p : ps)
        if (p.etiqueta == etiqueta) return &p;
    return nullptr;
}

constexpr int kPixelesPorUnidad = 8;

QImage pintada(const esquema::Dibujo& d) {
    return esquema::imagen(d, (d.tamano * kPixelesPorUnidad).toSize());
}

TEST(Potencia, CadaVarianteMuestraLasPartesDeSuCircuitoYEstaConectada) {
    for (const auto& v : variantes()) {
        const auto ps = piezas(v.dibujo);
        for (const char* e : v.partes) EXPECT_NE(pieza(ps, e), nullptr) << v.archivo << " lacks " << e;
        const auto faltas = esquema::revisarConexiones(v.dibujo);
        EXPECT_TRUE(faltas.empty()) << v.archivo << ":\n" << esquema::describir(faltas).toStdString();
    }
}

// Dark pixels inside a grid rectangle of a picture drawn at kPixelesPorUnidad,
// looking one pixel in (antialiasing may tint the pixel next to a line);
// the first one found, in grid units, goes to donde.
int tinta(const QImage& img, const QRectF& r, QPointF* donde = nullptr) {
    const QRectF px(r.topLeft() * kPixelesPorUnidad, r.size() * kPixelesPorUnidad);
    const QRect dentro = px.toAlignedRect().adjusted(1, 1, -1, -1).intersected(img.rect());
    int n = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (qGray(img.pixel(x, y)) < 235 && n++ == 0 && donde)
                *donde = QPointF(x, y) / double(kPixelesPorUnidad);
    return n;
}

double area(const QRectF& a, const QRectF& b) {
    const QRectF x = a.intersected(b);
    return x.isValid() ? x.width() * x.height() : 0;
}

// Nothing drawn, label or wire, leaves a trace inside a place the window
// keeps for one of its controls (a reading laid in a lead has only the lead's
// wire under it); every place and every part lies on the sheet, and every
// part the circuit needs is drawn.
TEST(Potencia, LosSitiosEstanEnLaHojaYSinTinta) {
    for (const auto& v : variantes()) {
        const QRectF hoja(v.dibujo.origen, v.dibujo.tamano);
        const auto ps = piezas(v.dibujo);
        for (const auto& p : ps)
            EXPECT_TRUE(hoja.contains(p.limites))
                << v.archivo << " " << p.tipo.toStdString() << " " << p.etiqueta.toStdString();
        const QImage img = pintada(v.dibujo);
        for (const char* e : v.partes) {
            const auto* p = pieza(ps, e);
            if (p) {
                EXPECT_GT(tinta(img, p->limites), 0) << v.archivo << ": " << e << " is not drawn";
            }
        }
        for (const auto& s : v.sitios) {
            ASSERT_FALSE(s.r.isEmpty()) << v.archivo << " " << s.nombre;
            EXPECT_TRUE(hoja.contains(s.r)) << v.archivo << " " << s.nombre;
            if (s.sobreCable) {
                bool hayCable = false;
                for (const auto& p : ps) {
                    const bool esCable = p.tipo == QLatin1String("W");
                    hayCable = hayCable || (esCable && area(p.cuerpo, s.r) > 0);
                    if (!esCable) {
                        EXPECT_EQ(std::max(area(p.cuerpo, s.r), area(p.rotulo, s.r)), 0)
                            << v.archivo << ": " << s.nombre << " on " << p.tipo.toStdString() << " "
                            << p.etiqueta.toStdString();
                    }
                }
                EXPECT_TRUE(hayCable) << v.archivo << ": no lead under " << s.control;
                continue;
            }
            QPointF donde;
            EXPECT_EQ(tinta(img, s.r, &donde), 0)
                << v.archivo << ": ink under " << s.nombre << " at grid " << donde.x() << ", " << donde.y();
        }
    }
}

TEST(Revision, Potencia) {
    if (prueba::carpetaRevision().isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& v : variantes()) {
        const QString carpeta = prueba::carpetaRevision(QString::fromLatin1(v.carpeta));
        // At 12 pixels a unit with the places of the boxes and labels outlined,
        // and plain at the window's own size (8 pixels a unit is 15 twips a pixel).
        const int k = 12;
        QImage img = esquema::imagen(v.dibujo, (v.dibujo.tamano * k).toSize());
        {
            QPainter p(&img);
            p.scale(k, k);
            p.setPen(QPen(QColor(220, 120, 0), 0.08, Qt::DashLine));
            QFont f = p.font();
            f.setPixelSize(1);
            p.setFont(f);
            for (const auto& s : v.sitios) {
                p.drawRect(s.r);
                p.drawText(s.r.adjusted(0.15, 0.05, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromLatin1(s.nombre));
            }
        }
        ASSERT_TRUE(img.save(carpeta + "/" + v.archivo + "_sitios.png"));
        ASSERT_TRUE(pintada(v.dibujo).save(carpeta + "/" + v.archivo + ".png"));
    }
}

} // namespace

} // namespace potencia_test
