// The voltage-feedback designers' schematics: every picture the two windows
// show carries the parts of its circuit, lies on its sheet and keeps the
// places of the windows' boxes and labels free; each place is on the sheet
// and wide enough for what the window writes there.
#include "designers/form18/esquema_form18.h"
#include "designers/form8/esquema_form8.h"
#include "platform/twips.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace realimentacion_test {

namespace {

using esquema::realimentada::Sitio;

struct Variante {
    const char* carpeta;  // the designer's folder of review pictures
    const char* archivo;
    esquema::Dibujo dibujo;
    std::vector<Sitio> sitios;
    std::vector<const char*> etiquetas;  // the parts the picture must show
    std::vector<const char*> ausentes;   // and the ones it must not
};

const std::vector<Variante>& variantes() {
    namespace e8 = disenos::esquema8;
    namespace e18 = disenos::esquema18;
    static const std::vector<Variante> v = {
        {"form8", "form8_simple", e8::dibujo(false), e8::sitios(),
         {"T1", "RL", "Rb1", "Cin", "Cco", "RLw", "Rg"}, {"Rb2", "Cdp", "Rb1/2"}},
        {"form8", "form8_desacoplado", e8::dibujo(true), e8::sitios(),
         {"T1", "RL", "Rb1/2", "Cdp", "Cin", "Cco", "RLw", "Rg"}, {"Rb2", "Rb1"}},
        {"form18", "form18_simple", e18::dibujo(false, false), e18::sitios(),
         {"T1", "RL", "Rb1", "Rb2", "Cin", "Cco", "RLw", "Rg"}, {"Cdp", "Rb1/2"}},
        {"form18", "form18_simple_preset", e18::dibujo(false, true), e18::sitios(),
         {"T1", "RL", "Rb1", "Rb2", "Cin", "Cco", "RLw", "Rg"}, {"Cdp", "Rb1/2"}},
        {"form18", "form18_desacoplado", e18::dibujo(true, false), e18::sitios(),
         {"T1", "RL", "Rb1/2", "Rb2", "Cdp", "Cin", "Cco", "RLw", "Rg"}, {"Rb1"}},
        {"form18", "form18_desacoplado_preset", e18::dibujo(true, true), e18::sitios(),
         {"T1", "RL", "Rb1/2", "Rb2", "Cdp", "Cin", "Cco", "RLw", "Rg"}, {"Rb1"}},
    };
    return v;
}

using prueba::piezas;

int cuantas(const std::vector<esquema::Pieza>& ps, const QString& tipo, const QString& etiqueta = {}) {
    return int(std::count_if(ps.begin(), ps.end(), [&](const esquema::Pieza& p) {
        return p.tipo == tipo && (etiqueta.isNull() || p.etiqueta == etiqueta);
    }));
}

TEST(Realimentacion, CadaVarianteMuestraLasPartesDeSuCircuito) {
    for (const auto& v : variantes()) {
        const auto ps = piezas(v.dibujo);
        for (const char* e : v.etiquetas)
            EXPECT_TRUE(std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == e; }))
                << v.archivo << " lacks " << e;
        for (const char* e : v.ausentes)
            EXPECT_FALSE(std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == e; }))
                << v.archivo << " shows " << e;
        EXPECT_EQ(cuantas(ps, QStringLiteral("Q")), 1) << v.archivo;
    }
}

TEST(Realimentacion, ElPresetYElDesacopleCambianSoloRb1) {
    const auto contar = [](const esquema::Dibujo& d) {
        const auto ps = piezas(d);
        return std::tuple(cuantas(ps, QStringLiteral("P")), cuantas(ps, QStringLiteral("R")),
                          cuantas(ps, QStringLiteral("CE")));
    };
    namespace e18 = disenos::esquema18;
    // Stabilised: RL, Rb2, RLw, Rg are resistors in every picture; Cin, Cco, and Cdp when decoupled.
    EXPECT_EQ(contar(e18::dibujo(false, false)), std::tuple(0, 5, 2));
    EXPECT_EQ(contar(e18::dibujo(false, true)), std::tuple(1, 4, 2));
    EXPECT_EQ(contar(e18::dibujo(true, false)), std::tuple(0, 6, 3));
    // Decoupled with the preset: the collector-side half is the preset.
    const auto ps = piezas(e18::dibujo(true, true));
    EXPECT_EQ(cuantas(ps, QStringLiteral("P"), QStringLiteral("Rb1/2")), 1);
    EXPECT_EQ(cuantas(ps, QStringLiteral("R"), QStringLiteral("Rb1/2")), 1);
    const auto preset = std::find_if(ps.begin(), ps.end(), [](const auto& p) { return p.tipo == "P"; });
    const auto rl = std::find_if(ps.begin(), ps.end(), [](const auto& p) { return p.etiqueta == "RL"; });
    EXPECT_GT(preset->cuerpo.center().x(), esquema::realimentada::kZonaCdp.center().x());
    EXPECT_NEAR(preset->cuerpo.right(), rl->cuerpo.center().x(), 0.1);
    // The simple designer's Rb1 is always the preset the student sets.
    EXPECT_EQ(contar(disenos::esquema8::dibujo(false)), std::tuple(1, 3, 2));
    EXPECT_EQ(contar(disenos::esquema8::dibujo(true)), std::tuple(1, 4, 3));
}

TEST(Realimentacion, CdpSeDibujaDondeLaVentanaTeniaPicture4) {
    const QRectF zona = esquema::realimentada::kZonaCdp;
    EXPECT_EQ(esquema::realimentada::kColocacion.enTwips(zona), QRect(6360, 2160, 375, 735));
    for (const auto& v : variantes()) {
        const auto ps = piezas(v.dibujo);
        for (const auto& p : ps) {
            if (p.etiqueta == "Cdp") {
                // (its lead starts on Rb1's line, the picture box's top edge)
                EXPECT_TRUE(zona.adjusted(0, -0.1, 0, 0).contains(p.cuerpo)) << v.archivo;
            }
        }
    }
}

double area(const QRectF& a, const QRectF& b) {
    if (a.isEmpty() && a.isNull()) return 0;
    const QRectF x = a.intersected(b);
    return x.isValid() ? x.width() * x.height() : 0;
}

TEST(Realimentacion, TodoCabeEnLaHojaYLosSitiosQuedanLibres) {
    for (const auto& v : variantes()) {
        const QRectF hoja(v.dibujo.origen, v.dibujo.tamano);
        const auto ps = piezas(v.dibujo);
        for (const auto& p : ps)
            EXPECT_TRUE(hoja.contains(p.limites)) << v.archivo << " " << p.tipo.toStdString() << " "
                                                  << p.etiqueta.toStdString();
        for (const auto& s : v.sitios) {
            EXPECT_TRUE(hoja.contains(s.rect)) << v.archivo << " " << s.control;
            for (const auto& p : ps) {
                // Wires and symbols (with their leads) and every drawn label.
                const double sobre = std::max(area(p.cuerpo, s.rect), area(p.rotulo, s.rect));
                EXPECT_EQ(sobre, 0) << v.archivo << ": " << s.control << " on " << p.tipo.toStdString() << " "
                                    << p.etiqueta.toStdString();
            }
        }
        for (size_t i = 0; i < v.sitios.size(); ++i)
            for (size_t j = i + 1; j < v.sitios.size(); ++j)
                EXPECT_EQ(area(v.sitios[i].rect, v.sitios[j].rect), 0)
                    << v.archivo << ": " << v.sitios[i].control << " and " << v.sitios[j].control;
    }
}

// The longest captions the windows write into each label on the sheet, in
// either language and either designer (numbers of a plausible design).
struct Rotulo {
    const char* control;
    std::vector<const char*> textos;
};

const std::vector<Rotulo>& rotulos() {
    static const std::vector<Rotulo> r = {
        {"Label19", {"Es(volts)="}},
        {"Label10", {"RL( Kohm )", "RL (Kohms)"}},
        {"Label22", {"ERl= 16.6666666666667 Volt", "ERl = 16.6667 Volts", "Erl"}},
        {"statu33", {"Cco= 199.0446 mF"}},
        {"Label20", {"Rb1( Kohm ) ="}},
        {"stas", {"99.9999 mF", "Cdp"}},
        {"Label21", {"Zin= 24390.2439 ohms", "Zin= 24390 ohms"}},
        {"statu32", {"Cin= 1193.5151 mF"}},
        {"Label23", {"Eq= 18.3333 Volt", "Eq =11.65 Volts", "Eq= 18.3333 volt"}},
        {"Label24", {"RLw = \n12.5 K", "RLw = 12.5 K"}},
        {"Label25", {"Rg del Generador (kohms)", "Rg Generator (kohm)", "Zin del Generador (Kohm)",
                     "Zin of Generator (Kohm)"}},
        {"Label32", {"r'e = 83.3333 Ohms", "Rb2(Kohm)="}},
        {"statu18", {" (Rlac)=           8333.3333  ohms", "Rlac= 12345 ohms", " Asigne un nuevo valor de ES"}},
        {"Frame1", {"Cambia Fuente de Alimentación?", "Desea cambiar Fuente de Alimentacion?"}},
        {"Label28", {"  Editor de Informes ", "  Clonar Circuitos ", "  Bootstrapping "}},
        {"Label26", {"0.0123A"}},
        {"Label27", {"Al variar el valor de Rb2 cambiara la corriente QIc. Pruebe valores",
                     "If varied Rb2 changed quiescent current"}},
        {"Label29", {"El valor de QIc es distinto al calculado...", "It's not QIc value..."}},
    };
    return r;
}

TEST(Realimentacion, CadaRotuloCabeEnSuSitio) {
    const QFontMetrics fm(QApplication::font());
    const auto& todos = disenos::esquema18::sitios();
    for (const auto& r : rotulos()) {
        const auto s = std::find_if(todos.begin(), todos.end(),
                                    [&](const Sitio& x) { return QString::fromLatin1(x.control) == r.control; });
        ASSERT_NE(s, todos.end()) << r.control;
        const QRect tw = esquema::realimentada::kColocacion.enTwips(s->rect);
        const int ancho = plat::px(tw.width()), alto = plat::px(tw.height());
        for (const char* t : r.textos) {
            const QString texto = QString::fromUtf8(t);
            // One-line labels keep their runs of blanks; taller ones wrap words.
            const bool unaLinea = s->rect.height() <= 2.5;
            const QRect caja = fm.boundingRect(QRect(0, 0, ancho, 10000),
                                               unaLinea ? 0 : int(Qt::TextWordWrap), texto);
            EXPECT_LE(caja.width(), ancho) << r.control << ": " << t;
            EXPECT_LE(caja.height(), alto) << r.control << ": " << t;
        }
    }
    // Every place but the boxes' is in the table.
    for (const auto& s : todos) {
        const QString c = QString::fromLatin1(s.control);
        if (c.startsWith(QStringLiteral("Text"))) continue;
        EXPECT_TRUE(std::any_of(rotulos().begin(), rotulos().end(),
                                [&](const Rotulo& r) { return QString::fromLatin1(r.control) == c; }))
            << s.control;
    }
}

TEST(Revision, Realimentacion) {
    if (prueba::carpetaRevision().isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& v : variantes()) {
        const QString carpeta = prueba::carpetaRevision(QString::fromLatin1(v.carpeta));
        // At the window's own scale (8 pixels a unit), with the places of the
        // boxes and labels outlined, and without them larger.
        const QSize tam(int(v.dibujo.tamano.width() * 8), int(v.dibujo.tamano.height() * 8));
        QImage img = esquema::imagen(v.dibujo, tam);
        {
            QPainter p(&img);
            p.scale(8, 8);
            p.setPen(QPen(QColor(220, 120, 0), 0.1, Qt::DashLine));
            for (const auto& s : v.sitios) {
                p.drawRect(s.rect);
                QFont f = p.font();
                f.setPixelSize(1);
                p.setFont(f);
                p.drawText(s.rect.adjusted(0.2, 0.1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromLatin1(s.control));
            }
        }
        ASSERT_TRUE(img.save(carpeta + "/" + v.archivo + "_sitios.png"));
        ASSERT_TRUE(esquema::imagen(v.dibujo, QSize(1280, 752)).save(carpeta + "/" + v.archivo + ".png"));
    }
}

} // namespace

} // namespace realimentacion_test
