// The pictures of the common-emitter designer windows: every variant the
// window shows names the parts of its circuit, keeps the places of the
// window's boxes and labels free and lies on its sheet.
#include "designers/desaco/esquema_desaco.h"
#include "designers/form2/esquema_form2.h"
#include "designers/parcdesac/esquema_parcdesac.h"
#include "platform/twips.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <map>
#include <set>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace ventanas_ce_test {

namespace {

struct Caso {
    const char* carpeta;  // the designer's folder of review pictures
    const char* archivo;
    esquema::Dibujo dibujo;
    std::vector<const char*> piezas;    // the parts the circuit needs
    std::vector<const char*> ausentes;  // parts this variant does not have
    std::vector<const char*> ocultos = {};  // labels the window hides in this state (for the review picture)
};

const std::vector<Caso>& casos() {
    using disenos::esquemaparcdesac::Teclas;
    namespace pd = disenos::esquemaparcdesac;
    // The bootstrapping and emitter-polarised labels, hidden in the other states.
    const std::vector<const char*> kSinExtras = {"statu61", "statu62", "statu71", "statu72", "Text21", "Label19",
                                                 "Label20"};
    static const std::vector<Caso> c = {
        {"desaco", "desacoplado", disenos::esquemadesaco::dibujo(true),
         {"T1", "Rb1", "Rb2", "RL", "Res", "Ce", "Cin", "Cout", "RLw", "+Es", "Vin"}, {"Rbp", "-Ebias"}},
        {"desaco", "sin_capacitor", disenos::esquemadesaco::dibujo(false),
         {"T1", "Rb1", "Rb2", "RL", "Res", "Cin", "Cout", "RLw", "+Es"}, {"Ce"}},
        {"parcdesac", "parcial", pd::dibujo(Teclas{}),
         {"T1", "Rb1", "Rb2", "RL", "Res", "Rbp", "Ce", "Cin", "Cout", "RLw", "+Es"}, {"Cbp1", "-Ebias"}, kSinExtras},
        {"parcdesac", "sin_capacitor", pd::dibujo(Teclas{.image2 = false}),
         {"T1", "Rb1", "Rb2", "RL", "Res", "Rbp"}, {"Ce"}, kSinExtras},
        {"parcdesac", "desacoplado", pd::dibujo(Teclas{.Picture1 = true}),
         {"T1", "Rb1", "Rb2", "RL", "Res", "Rbp", "Ce"}, {"Cbp1"}, kSinExtras},
        {"parcdesac", "polarizado_emisor", pd::dibujo(Teclas{.Picture10 = true}),
         {"T1", "Rb2", "RL", "Res", "Ce", "-Ebias", "Cin", "Cout", "RLw"}, {"Rb1", "Rbp"},
         {"statu61", "statu62", "statu71", "statu72"}},
        {"parcdesac", "bootstrap", pd::dibujo(Teclas{.image2 = false, .Picture7 = true}),
         {"T1", "Rb1", "Rb1'", "Rb2", "Rb2'", "Cbp1", "Cbp2", "Res", "Rbp", "Ce"}, {"-Ebias"},
         {"statu31", "statu32", "sta1", "Text21", "Label19", "Label20"}},
    };
    return c;
}

std::vector<esquema::Sitio> sitiosDe(const Caso& c) {
    return std::string(c.carpeta) == "desaco" ? disenos::esquemadesaco::sitios() : disenos::esquemaparcdesac::sitios();
}

using prueba::piezas;

bool tiene(const std::vector<esquema::Pieza>& ps, const char* nombre) {
    return std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == nombre; });
}

TEST(VentanasEmisorComun, CadaVarianteTieneSusPiezas) {
    for (const auto& c : casos()) {
        const auto ps = piezas(c.dibujo);
        for (const char* n : c.piezas) EXPECT_TRUE(tiene(ps, n)) << c.carpeta << "/" << c.archivo << " lacks " << n;
        for (const char* n : c.ausentes) EXPECT_FALSE(tiene(ps, n)) << c.carpeta << "/" << c.archivo << " has " << n;
    }
}

TEST(VentanasEmisorComun, LosSitiosEstanEnLaHojaYLibres) {
    for (const auto& c : casos()) {
        const QRectF hoja(c.dibujo.origen, c.dibujo.tamano);
        const auto ps = piezas(c.dibujo);
        for (const auto& p : ps)
            EXPECT_TRUE(hoja.contains(p.limites)) << c.carpeta << "/" << c.archivo << " " << p.tipo.toStdString();
        for (const auto& s : sitiosDe(c)) {
            EXPECT_TRUE(hoja.contains(s.r)) << c.carpeta << " site " << s.control;
            for (const auto& p : ps) {
                const QRectF x = s.r.intersected(p.limites);
                EXPECT_TRUE(x.isEmpty()) << c.carpeta << "/" << c.archivo << ": " << p.tipo.toStdString() << " "
                                         << p.etiqueta.toStdString() << " under " << s.control;
            }
        }
    }
}

// Two places of one window overlap only where the window never shows both.
TEST(VentanasEmisorComun, LosSitiosNoSePisan) {
    const std::set<std::pair<std::string, std::string>> permitidos = {{"statu31", "statu61"}, {"statu32", "statu62"}};
    for (const auto& lista : {disenos::esquemadesaco::sitios(), disenos::esquemaparcdesac::sitios()})
        for (const auto& a : lista)
            for (const auto& b : lista) {
                if (std::string(a.control) >= b.control) continue;
                if (permitidos.count({a.control, b.control})) continue;
                EXPECT_FALSE(a.r.intersects(b.r)) << a.control << " and " << b.control;
            }
}

// The partly bypassed window reads its variant from its keys as its steps
// do; the picture follows.
TEST(VentanasEmisorComun, LasTeclasDelParcialmenteDesacopladoEligenElDibujo) {
    using disenos::esquemaparcdesac::Teclas;
    using esquema::Desacople;
    struct Caso {
        const char* que;
        Teclas teclas;
        bool partido, polarizado, bootstrap;
        Desacople desacople;
    };
    const Caso casos[] = {
        {"as the window opens", {}, true, false, false, Desacople::Parcial},
        {"capacitor taken away", {.image2 = false}, true, false, false, Desacople::Ninguno},
        {"bypassed", {.Picture1 = true}, true, false, false, Desacople::Total},
        {"emitter-polarised", {.Picture10 = true}, false, true, false, Desacople::Total},
        {"polarisation still offered", {.Picture10 = true, .Picture11 = true}, true, false, false, Desacople::Parcial},
        {"bootstrapped, capacitor picture hidden", {.image2 = false, .Picture7 = true}, true, false, true,
         Desacople::Parcial},
        {"bootstrapping key left over in the polarised design", {.Picture10 = true, .Picture7 = true}, false, true,
         false, Desacople::Total},
    };
    for (const auto& c : casos) {
        const auto v = disenos::esquemaparcdesac::variante(c.teclas);
        EXPECT_EQ(v.emisorPartido, c.partido) << c.que;
        EXPECT_EQ(v.polarizadoEmisor, c.polarizado) << c.que;
        EXPECT_EQ(v.bootstrap, c.bootstrap) << c.que;
        EXPECT_EQ(v.desacople, c.desacople) << c.que;
    }
}

// The bypass capacitor lies where the window's image2 answers the mouse.
TEST(VentanasEmisorComun, ElCapacitorQuedaEnSuZona) {
    namespace pd = disenos::esquemaparcdesac;
    const std::vector<std::pair<esquema::Dibujo, QRectF>> dibujos = {
        {disenos::esquemadesaco::dibujo(true), disenos::esquemadesaco::zona::image2},
        {pd::dibujo(pd::Teclas{}), pd::zona::image2},
        {pd::dibujo(pd::Teclas{.Picture1 = true}), pd::zona::image2},
        {pd::dibujo(pd::Teclas{.Picture10 = true}), pd::zona::image2},
    };
    for (const auto& [d, zona] : dibujos) {
        const auto ps = piezas(d);
        const auto ce = std::find_if(ps.begin(), ps.end(), [](const auto& p) { return p.etiqueta == "Ce"; });
        ASSERT_NE(ce, ps.end());
        EXPECT_TRUE(zona.contains(ce->limites));
    }
}

// The longest captions each window writes into its labels on the sheet, in
// either language (numbers of a plausible design); "*" for both windows.
struct Rotulo {
    const char* ventana;
    const char* control;
    std::vector<const char*> textos;
};

const std::vector<Rotulo>& rotulos() {
    static const std::vector<Rotulo> r = {
        {"*", "statu21", {"Es"}},
        {"*", "sta2", {"RL "}},
        {"*", "sta3", {"Rb2"}},
        {"*", "sta4", {"Rb1"}},
        {"desaco", "sta1", {"Res  (ohms)"}},
        {"parcdesac", "sta1", {"Res  (ohms)", "70\nmicroF", "-1270\nmicroF"}},
        {"*", "statu19", {"    12 K  "}},
        {"*", "statu30", {"8.025 Volts", "8.02499999999999 Volts"}},
        {"*", "statu24",
         {" Preset  Rb1= 43.9635 K  Coloque valor comercial...", " Preset  Rb1= 43.9635 K  Put normalized value...",
          "Pulse Click...   y ajuste el valor del preset hasta obtener la QIc deseada...",
          "Click pulses... and adjust the value of the preset until obtaining the wanted QIc..."}},
        {"parcdesac", "statu24",
         {" Sin resistor Rb1...pulse ENTER", "Without resister Rb1... press ENTER", "Without resister Rb1... ENTER pulse"}},
        {"*", "statu23", {"B x Res=110 K\nRin=10 K", "B x Res=1234.5678 K\nRin=1234 K"}},
        {"*", "statu22", {"Resit base", " Rb2= 13.75 K         comercial..."}},
        {"*", "statu31", {" Zin= 7498  ohms", " Zin= 12345  ohms"}},
        {"*", "statu32", {"10 mf", "1193.5151 mf"}},
        {"*", "statu33", {"7 mf", "795.2229 mf"}},
        {"*", "Text20", {"318 microF", "3184 microF", "318.4713 mf"}},
        {"*", "Label24", {"1.4364 mA", "12.3456 mA"}},
        {"*", "statu25",
         {" Eq=  23.4567 Volts", " Tensión muy baja Colector - Emisor", " Collector - Emitter Voltage very low ",
          " tensión muy baja Colector - Emisor", "Voltage very low Collector - Emitter"}},
        {"*", "ER", {"12.3456     Volts"}},
        {"*", "statu35", {"Rlw", "RLw 12.5 K"}},
        {"*", "statu18", {"Rlac", " (Rlac)=           1666.66666666667  ohms", "Rlac = 1.6667 K"}},
        {"*", "statu17", {"   R'e", " R'e =8.3333     ohms"}},
        {"parcdesac", "statu17", {" R'e =8.33333333333333     ohms"}},
        {"desaco", "res", {"458.3333 ohms", "458.333333333333"}},
        {"parcdesac", "res", {" Valor total del resistor Res :\n458.3333 ohms"}},
        {"*", "VRes", {"1.375  Volt", "1.37500000000001  Volt"}},
        {"parcdesac", "statu61", {"Zin (Cbp1)= 20944  K \nZin (Cbp1 y Cbp2)= 468 K"}},
        {"parcdesac", "statu62", {"Cbp1"}},
        {"parcdesac", "statu71", {"Cbp1"}},
        {"parcdesac", "statu72", {"Cbp2=\n15.9236", "Cbp2=\n0.1327"}},
        {"parcdesac", "Label20", {" "}},
        {"parcdesac", "Label19", {"Tension negativa de fuente (Ebias)"}},
        {"parcdesac", "Text21", {"- Ebias =12 Volts", "  - Es = 20 V"}},
    };
    return r;
}

std::vector<QString> textosDe(const char* ventana, const char* control) {
    std::vector<QString> t;
    for (const auto& r : rotulos())
        if ((std::string(r.ventana) == "*" || std::string(r.ventana) == ventana) && std::string(r.control) == control)
            for (const char* x : r.textos) t.push_back(QString::fromUtf8(x));
    return t;
}

// Text20 is a label despite its name; the other Text controls are boxes.
bool esCaja(const char* control) {
    const QString c = QString::fromLatin1(control);
    return c.startsWith("Text") && c != "Text20";
}

// The labels on the sheet as the window sets them: one-line labels keep
// their runs of blanks, taller ones wrap their words; a box holds one line.
bool envuelve(const esquema::Sitio& s) { return s.r.height() > 2.0 && !esCaja(s.control); }

// The width a control at that place has for its text, in pixels; a box
// loses its frame and margins.
int anchoUtil(const esquema::Colocacion& colocacion, const esquema::Sitio& s) {
    const int ancho = plat::px(colocacion.enTwips(s.r).width());
    return esCaja(s.control) ? ancho - 8 : ancho;
}

// The room a text takes in a label at that place of the window.
QRect medida(const QFontMetrics& fm, const esquema::Colocacion& colocacion, const esquema::Sitio& s, const QString& t) {
    return fm.boundingRect(QRect(0, 0, anchoUtil(colocacion, s), 10000), envuelve(s) ? int(Qt::TextWordWrap) : 0, t);
}

// The controls that show the steps' captions: the labels, and the box
// Text21, which ends up holding one.
bool esEtiqueta(const char* control) {
    const QString c = QString::fromLatin1(control);
    if (c.startsWith("STA70") || c.startsWith("Boost") || c.startsWith("SSCommand") || c.startsWith("Image"))
        return false;
    return !esCaja(control) || c == "Text21";
}

const std::vector<std::tuple<const char*, std::vector<esquema::Sitio>, esquema::Colocacion>>& ventanas() {
    static const std::vector<std::tuple<const char*, std::vector<esquema::Sitio>, esquema::Colocacion>> v = {
        {"desaco", disenos::esquemadesaco::sitios(), disenos::esquemadesaco::kColocacion},
        {"parcdesac", disenos::esquemaparcdesac::sitios(), disenos::esquemaparcdesac::kColocacion},
    };
    return v;
}

// Every label's place on the sheet holds the longest text it gets, at the
// window's scale and in its font; every label has its texts in the table.
TEST(VentanasEmisorComun, CadaRotuloCabeEnSuSitio) {
    const QFontMetrics fm(QApplication::font());
    for (const auto& [ventana, sitios, colocacion] : ventanas())
        for (const auto& s : sitios) {
            if (!esEtiqueta(s.control)) continue;
            const auto textos = textosDe(ventana, s.control);
            EXPECT_FALSE(textos.empty()) << ventana << " " << s.control;
            const QRect tw = colocacion.enTwips(s.r);
            for (const QString& t : textos) {
                const QRect r = medida(fm, colocacion, s, t);
                EXPECT_LE(r.width(), anchoUtil(colocacion, s)) << ventana << " " << s.control << ": " << t.toStdString();
                EXPECT_LE(r.height(), plat::px(tw.height())) << ventana << " " << s.control << ": " << t.toStdString();
                // A wrapping label breaks between words, never inside a number.
                for (const QString& palabra : t.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    EXPECT_LE(fm.horizontalAdvance(palabra), anchoUtil(colocacion, s))
                        << ventana << " " << s.control << ": " << palabra.toStdString();
            }
        }
}

namespace pd = disenos::esquemaparcdesac;
namespace dd = disenos::esquemadesaco;
namespace f2 = disenos::form2;

// The gap between two rectangles of the sheet (0 when they touch or meet).
double distancia(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// Each caption and box on the picture stands beside the resistor or
// capacitor it names: of all those the drawing shows, that one is the
// nearest, and close. The three common-emitter windows, each in the
// variants that show the control.
TEST(VentanasEmisorComun, CadaRotuloEstaJuntoALaPiezaQueNombra) {
    struct Junto {
        const char* control;
        QRectF sitio;
        const char* pieza;
    };
    struct Ventana {
        const char* nombre;
        esquema::Dibujo dibujo;
        std::vector<Junto> rotulos;
    };
    const std::vector<Ventana> ventanas = {
        {"desaco", dd::dibujo(true),
         {{"statu35", dd::sitio::statu35, "RLw"}, {"sta2", dd::sitio::sta2, "RL"},
          {"statu19", dd::sitio::statu19, "RL"}, {"Text17", dd::sitio::Text17, "RL"},
          {"sta4", dd::sitio::sta4, "Rb1"}, {"Text19", dd::sitio::Text19, "Rb1"},
          {"sta3", dd::sitio::sta3, "Rb2"}, {"Text18", dd::sitio::Text18, "Rb2"},
          {"sta1", dd::sitio::sta1, "Res"}, {"Text15", dd::sitio::Text15, "Res"},
          {"Text20", dd::sitio::Text20, "Ce"}, {"statu32", dd::sitio::statu32, "Cin"},
          {"statu33", dd::sitio::statu33, "Cout"}}},
        {"parcdesac", pd::dibujo(pd::Teclas{}),
         {{"statu35", pd::sitio::statu35, "RLw"}, {"sta2", pd::sitio::sta2, "RL"},
          {"Text17", pd::sitio::Text17, "RL"}, {"sta4", pd::sitio::sta4, "Rb1"},
          {"Text19", pd::sitio::Text19, "Rb1"}, {"sta3", pd::sitio::sta3, "Rb2"},
          {"Text18", pd::sitio::Text18, "Rb2"}, {"Text15", pd::sitio::Text15, "Res"},
          {"Text20", pd::sitio::Text20, "Ce"}, {"statu32", pd::sitio::statu32, "Cin"},
          {"statu33", pd::sitio::statu33, "Cout"}}},
        {"parcdesac bootstrapped", pd::dibujo(pd::Teclas{.image2 = false, .Picture7 = true}),
         {{"statu71", pd::sitio::statu71, "Cbp1"}, {"statu72", pd::sitio::statu72, "Cbp2"}}},
        {"Form2", f2::dibujo({}),
         {{"statu35", f2::sitio::statu35, "RLw"}, {"sta2", f2::sitio::sta2, "RL"},
          {"Text17", f2::sitio::Text17, "RL"}, {"sta4", f2::sitio::sta4, "Rb1"},
          {"Text19", f2::sitio::Text19, "Rb1"}, {"sta3", f2::sitio::sta3, "Rb2"},
          {"Text18", f2::sitio::Text18, "Rb2"}, {"sta1", f2::sitio::sta1, "Res"},
          {"Text15", f2::sitio::Text15, "Res"}, {"statu32", f2::sitio::statu32, "Cin"},
          {"statu33", f2::sitio::statu33, "Cout"}}},
        {"Form2 bypassed", f2::dibujo({.desacople = true}), {{"Text20", f2::sitio::Text20, "Ce"}}},
        {"Form2 bootstrapped", f2::dibujo({.bootstrap = true}), {{"statu72", f2::sitio::statu72, "Cbp2"}}},
    };
    // Farther than this (grid units) a caption no longer reads as the part's.
    constexpr double kJunto = 3.0;
    for (const auto& v : ventanas) {
        std::vector<esquema::Pieza> componentes;
        for (const auto& p : piezas(v.dibujo))
            if (!p.etiqueta.isEmpty() && QStringList{"R", "P", "C", "CE"}.contains(p.tipo)) componentes.push_back(p);
        const auto lugar = [](const esquema::Pieza& p) { return p.nucleo.isEmpty() ? p.cuerpo : p.nucleo.boundingRect(); };
        for (const auto& r : v.rotulos) {
            const auto mas = std::min_element(componentes.begin(), componentes.end(), [&](const auto& a, const auto& b) {
                return distancia(r.sitio, lugar(a)) < distancia(r.sitio, lugar(b));
            });
            ASSERT_NE(mas, componentes.end()) << v.nombre;
            EXPECT_EQ(mas->etiqueta.toStdString(), r.pieza) << v.nombre << " " << r.control;
            const auto suya = std::find_if(componentes.begin(), componentes.end(),
                                           [&](const auto& p) { return p.etiqueta == r.pieza; });
            ASSERT_NE(suya, componentes.end()) << v.nombre << " " << r.pieza;
            EXPECT_LE(distancia(r.sitio, lugar(*suya)), kJunto) << v.nombre << " " << r.control;
        }
    }
}

// The boxes that receive a proposal in the full form (fifteen digits) hold
// it whole with room on both sides, at each window's scale and in the
// tests' type: the supply and the collector resistor. The box is wider than
// the number by its frame and margins (about ten pixels) and some more.
TEST(VentanasEmisorComun, LasCajasDePropuestaLaMuestranEntera) {
    struct Caja {
        const char* ventana;
        const esquema::Colocacion& colocacion;
        const char* control;
        QRectF sitio;
    };
    const Caja cajas[] = {
        {"desaco", dd::kColocacion, "Text16", dd::sitio::Text16},
        {"desaco", dd::kColocacion, "Text17", dd::sitio::Text17},
        {"parcdesac", pd::kColocacion, "Text16", pd::sitio::Text16},
        {"parcdesac", pd::kColocacion, "Text17", pd::sitio::Text17},
        {"Form2", f2::kColocacion, "Text16", f2::sitio::Text16},
        {"Form2", f2::kColocacion, "Text17", f2::sitio::Text17},
    };
    const QFontMetrics fm(QApplication::font());
    for (const auto& c : cajas)
        for (const char* numero : {"10.9404761904762", "1.59420289855072", "4.96920289855072"}) {
            const int ancho = plat::px(c.colocacion.enTwips(c.sitio).width());
            EXPECT_GE(ancho - fm.horizontalAdvance(QString::fromLatin1(numero)), 16) << c.ventana << " " << c.control;
        }
}

// A picture at the window's own size, with the boxes and labels laid over it
// as the window lays them, and a large one with their places outlined, for a
// person to look at.
TEST(Revision, VentanasEmisorComun) {
    if (prueba::carpetaRevision().isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& c : casos()) {
        const QString carpeta = prueba::carpetaRevision(c.carpeta);
        const QSizeF t = c.dibujo.tamano;
        // 120 twips a unit and 15 twips a pixel.
        QImage real = esquema::imagen(c.dibujo, (t * 8).toSize(), QColor(224, 224, 224));
        {
            QPainter p(&real);
            const QFontMetrics fm(p.font());
            const auto& colocacion = std::string(c.carpeta) == "desaco" ? disenos::esquemadesaco::kColocacion
                                                                        : disenos::esquemaparcdesac::kColocacion;
            for (const auto& s : sitiosDe(c)) {
                const QRectF r(s.r.topLeft() * 8, s.r.size() * 8);
                if (std::any_of(c.ocultos.begin(), c.ocultos.end(), [&](const char* o) { return std::string(o) == s.control; }))
                    continue;
                if (!esEtiqueta(s.control)) {
                    p.fillRect(r, Qt::white);
                    p.setPen(Qt::gray);
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                    p.setPen(Qt::black);
                    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(s.control));
                    continue;
                }
                // The text that takes the most room, where the window puts it.
                QString texto;
                int mayor = -1;
                for (const QString& x : textosDe(c.carpeta, s.control)) {
                    const QRect m = medida(fm, colocacion, s, x);
                    if (m.width() * m.height() > mayor) {
                        mayor = m.width() * m.height();
                        texto = x;
                    }
                }
                const QRect m = medida(fm, colocacion, s, texto);
                p.setPen(m.width() > r.width() + 0.5 || m.height() > r.height() + 0.5 ? Qt::red : Qt::black);
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop | (envuelve(s) ? Qt::TextWordWrap : 0), texto);
            }
        }
        ASSERT_TRUE(real.save(carpeta + "/" + c.archivo + ".png"));
        QImage img = esquema::imagen(c.dibujo, (t * 24).toSize());
        QPainter p(&img);
        p.scale(24, 24);
        QFont f("DejaVu Sans");
        f.setPixelSize(1);
        p.setFont(f);
        for (const auto& s : sitiosDe(c)) {
            p.setPen(QPen(QColor(200, 0, 0), 0.06));
            p.setBrush(QColor(255, 0, 0, 30));
            p.drawRect(s.r);
            p.setPen(QColor(200, 0, 0));
            p.drawText(s.r.adjusted(0.1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, s.control);
        }
        p.end();
        ASSERT_TRUE(img.save(carpeta + "/" + c.archivo + "_sitios.png"));
    }
}

} // namespace

} // namespace ventanas_ce_test
