// The differential-pair designers' pictures: every picture the two windows
// show is connected, fits its sheet, names the parts the circuit needs, and
// keeps free the places where the window lays its boxes and labels; the
// simple pair's measuring points lie over the parts they are named after.
#include "designers/form13/esquema_form13.h"
#include "designers/form3/esquema_form3.h"
#include "schematic/lienzo.h"
#include "schematic/piezas.h"
#include "schematic/revision.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using P = QPointF;

// A place on a window picture: the control's name, its grid rectangle and,
// for the review pictures, a caption as long as the window will show there.
struct Sitio {
    const char* nombre;
    QRectF rect;
    const char* muestra;
    bool interactivo = false;  // a box, or a label or icon that answers the mouse
    bool sobreCable = false;   // a current marker: it sits on a lead
};

// A measuring point (transparent, over the picture) and what must lie under
// it: at least `cuantos` drawn symbols of a kind (and name), centred inside.
struct Punto {
    const char* nombre;
    QRectF rect;
    const char* tipo;
    const char* etiqueta;
    int cuantos;
};

struct Vista {
    const char* carpeta;  // the designer's folder
    const char* archivo;
    std::function<esquema::Dibujo()> dibujo;
    QRect ventana;                   // where the picture sits on the window (twips)
    esquema::Colocacion colocacion;  // turns its sites into twips
    std::vector<Sitio> sitios;
    std::vector<Punto> puntos;
    std::vector<const char*> etiquetas;  // names the picture itself draws
    std::map<QString, int> simbolos;     // how many symbols of each kind the circuit has
};

namespace s3 = disenos::esquema3::sitio;
namespace p3 = disenos::esquema3::punto;

std::vector<Sitio> sitios3Comunes() {
    return {
        {"Text18", s3::Text18, "19", true},
        {"Label31", s3::Label31, "Source (min) = 18.9625 V"},
        {"Label30", s3::Label30, "RL=18.7654 K \n Coloque valor comercial...", true},
        {"Text17", s3::Text17, "16", true},
        {"Label29", s3::Label29, " RL=16  K\n ERl =8  Volts"},
        {"Label32", s3::Label32, "EQ1=  11   V "},
        {"Label35", s3::Label35, "EQ2=  11   V "},
        {"Label22", s3::Label22, "r'e = 50 ohms", true},
        {"Text16", s3::Text16, "20.25", true},
        {"Label28", s3::Label28, "El valor  es:20.25 K  Coloque valor comercial"},
        {"Text8", s3::Text8, "Ebias", true},
        {"Label33", s3::Label33, "Rb2=\n20.25 K"},
    };
}

// The measuring points and the parts the window's analysis names under them.
// A window twips rectangle on a placement's grid.
QRectF enGrid(const esquema::Colocacion& c, const QRect& t) {
    const double k = c.twipsPorUnidad;
    return QRectF((t.left() - c.left) / k, (t.top() - c.top) / k, t.width() / k, t.height() / k);
}

std::vector<Punto> puntos3(bool circuito) {
    auto enGrid = [](const QRect& t) { return ::enGrid(disenos::esquema3::kColocacion, t); };
    std::vector<Punto> v = {
        {"Image12", enGrid(p3::Image12), "T", "", 2},     // the Ent 1 terminals
        {"Image9", enGrid(p3::Image9), "R", "Rb2", 1},    // the left base resistor
        {"Image10", enGrid(p3::Image10), "N", "", 1},     // the right base line's joint
        {"Image5", enGrid(p3::Image5), "V", "-Ebias", 1}, // the foot of Res
        {"Image6", enGrid(p3::Image6), "V", "+Es", 1},
        {"Image7", enGrid(p3::Image7), "N", "", 1},       // the rail feeding both loads
        {"Image8", enGrid(p3::Image8), "N", "", 1},       // the joint of the emitters
    };
    if (circuito) {
        v.push_back({"Image11", enGrid(p3::Image11), "R", "RLw", 1});
        v.push_back({"Image26", enGrid(p3::Image26), "CE", "", 1});  // Cco
        v.push_back({"Image26", enGrid(p3::Image26), "T", "", 1});   // and the output
    } else {
        v.push_back({"Image11", enGrid(p3::Image11), "T", "", 2});   // the Ent 2 terminals
        v.push_back({"Image22", enGrid(p3::Image22), "T", "Sal 1", 1});
        v.push_back({"Image26", enGrid(p3::Image26), "T", "Sal 2", 1});
        v.push_back({"Image4", enGrid(p3::Image4), "N", "", 2});     // both collectors
        v.push_back({"Image24", enGrid(p3::Image24), "T", "", 2});   // Sal 3
    }
    return v;
}

namespace s13 = disenos::esquema13::sitio;

// The controls of the compound pair's window over its pictures; the mirror
// view hides those of Q2, Q3, C1 and the base resistor and moves a few.
std::vector<Sitio> sitios13(bool espejo) {
    std::vector<Sitio> v = {
        {"Image3", s13::Image3, "", true},
        {"Image5", s13::Image5, "", true},
        {"Image6", s13::Image6, "", true},
        {"Image7", s13::Image7, "", true},
        {"Image35", s13::Image35, "", true},
        {"Label28", s13::Label28, ""},
        {"Label25", s13::Label25, " Puede modificar Res1...\n...\u00f3 colocar una resistencia de carga (RLw)", true},
        {"SSCommand1", s13::SSCommand1, "Ver circuito", true},
        {"Label29", s13::Label29,
         "     Formulas :\n     Impedancia de entrada  \n    dinamica, Zin (Q3-4) : \n     Zin(Q3-4) = 2 x Beta x "
         "R'e\n     Zin1 (estatica)= B x Res\n     Zin1 = 250 K\n     Rlac = Zin // RL1\n     Vg(Q1-2) = \n      = "
         "RLac / 1.25 x R'e",
         true},
        {"Text1", s13::Text1, "1000", true},
        {"Label1", s13::Label1, "Es = 11.5 V"},
        {"Label2", espejo ? s13::espejo::Label2 : s13::Label2, "RL1= 11.4K"},
        {"Label3", espejo ? s13::espejo::Label3 : s13::Label3, "ERL1 = 8.9V"},
        {"Label16", s13::Label16, "EQ1 = 3.1 V"},
        {"Shape1", espejo ? s13::espejo::Shape1 : s13::Shape1, "", false, true},
        {"Label4", espejo ? s13::espejo::Label4 : s13::Label4, "0.89\nmA", true, true},
        {"Label18", s13::Label18, "Fuente de Corriente Constante", true},
        {"Label19", s13::Label19, "Ein = 0.0011 Vef"},
        {"Label20", s13::Label20, "Zin= 5.618 K\nR (interna) de Generador =\n5.618 K"},
        {"Label5", s13::Label5, "RL2= 10 K"},
        {"Text6", s13::Text6, "10", true},
        {"Label8", s13::Label8, "RL2= 10 K"},
        {"Label9", s13::Label9, "ERL2= 5.125 V"},
        {"Label14", s13::Label14, "EQ4 = 4.375 V"},
        {"Label32", s13::Label32, "Zin1= 8 K"},
        {"Label7", s13::Label7, "QIc(3y4) =\n1.25 mA"},
        {"Text7", s13::Text7, "Res :2 K", true},
        {"Label30", s13::Label30, "Zin = 250 K"},
        {"Label21", s13::Label21, " EQ5 = 5.725 V"},
        {"Shape3", espejo ? s13::espejo::Shape3 : s13::Shape3, "", false, true},
        {"Label33", espejo ? s13::espejo::Label33 : s13::Label33, "2.51", true, true},
        {"Label24", espejo ? s13::espejo::Label24 : s13::Label24, "RLw => 10 x Res"},
        {"Label12", espejo ? s13::espejo::Label12 : s13::Label12, "Res1=2.5 K\nEres= 6.275 V"},
        {"Label17", s13::Label17, "Eres1= 2.5 V"},
        {"Text11", s13::Text11, "1", true},
        {"Label23", s13::Label23, "Eopp = 3 Vpp\nEo(r.m.s.) = 1.0605 V"},
        {"Label26", s13::Label26,
         "Datos\n Tamb: 90 \u00b0C\n Vg = 10379 Veces\n S (Q5) = 3.28\nResultados\nVg(Q3-4) = 82\nVg(Q1-2) = "
         "126\nVg(total)= 10379",
         true},
        {"Label27", s13::Label27,
         "Consideraciones y criterios:\nUna resistencia de carga RLw 'mas pesada' incidir\u00e1  en que Q5 debera "
         "proveer  mayor corriente, para ello debemos reducir Res1, en consecuencia disminuira la impedancia de "
         "entrada, pudiendo afectar a la corriente de colector de la etapa anterior...  ",
         true},
        {"Label6", s13::Label6,
         "Haciendo click sobre carteles de Formulas, \u00f3 Consideraciones, \u00f3 Datos, logra minimizarlos "
         "\u00f3 maximizarlos..."},
        {"Label34", s13::Label34, " Corriente en transistor Q1 \u00f3 Q2\n QIc(1-2) = 0.89 mA"},
    };
    if (!espejo) {
        v.push_back({"Label10", s13::Label10, "RL1 = 11.4K"});
        v.push_back({"Label11", s13::Label11, "ERL1 = 8.9 V"});
        v.push_back({"Label13", s13::Label13, "EQ2 = 3.1 V"});
        v.push_back({"Label15", s13::Label15, "EQ3 = 4.375 V"});
        v.push_back({"Label22", s13::Label22, "Rb1= 5.618 K"});
        v.push_back({"Label35", s13::Label35, " C1 = 14.172 microF"});
        v.push_back({"Shape2", s13::Shape2, "", false, true});
        v.push_back({"Label31", s13::Label31, "0.625", true, true});
    }
    return v;
}

const std::vector<Vista>& vistas() {
    static const std::vector<Vista> v = [] {
        std::vector<Vista> r;
        {
            Vista d{"form3", "diseno", disenos::esquema3::dibujoDiseno,
                    disenos::esquema3::kColocacion.rectangulo(), disenos::esquema3::kColocacion, sitios3Comunes(), puntos3(false),
                    {"+Es", "-Ebias", "RL", "Res", "Rb2", "Ent 1", "Ent 2", "Sal 1", "Sal 2", "Sal 3"},
                    {{"Q", 2}, {"R", 5}, {"CE", 0}, {"T", 8}, {"GND", 4}, {"V", 2}}};
            d.sitios.push_back({"Label42", s3::Label42, "Out 1"});
            d.sitios.push_back({"Label43", s3::Label43, "Out 2"});
            d.sitios.push_back({"Label44", s3::Label44, "Out 3"});
            d.sitios.push_back({"Image16", s3::Image16, ""});
            d.sitios.push_back({"Image18", s3::Image18, ""});
            r.push_back(d);
        }
        {
            Vista c{"form3", "circuito", disenos::esquema3::dibujoCircuito,
                    disenos::esquema3::kColocacionCircuito.rectangulo(), disenos::esquema3::kColocacion, sitios3Comunes(), puntos3(true),
                    {"+Es", "-Ebias", "RL", "Res", "Rb2", "RLw", "Ent 1"},
                    {{"Q", 2}, {"R", 6}, {"CE", 3}, {"T", 3}, {"GND", 5}, {"V", 2}}};
            c.sitios.push_back({"Label43", s3::Label43Circuito, "Out 2"});
            c.sitios.push_back({"Label38", s3::Label38, "Cci = 7.9618 microF"});
            c.sitios.push_back({"Label40", s3::Label40, "Cci = 7.9618 microF"});
            c.sitios.push_back({"Label39", s3::Label39, "Cco = 4.9761 microF"});
            r.push_back(c);
        }
        // Q1..Q5; RL1 x2, RL2 x2, Res, Res1, RLw, the base resistor; C1; the current source.
        r.push_back(Vista{"form13", "completo", disenos::esquema13::dibujoCompleto,
                          disenos::esquema13::kLugar.rectangulo(), disenos::esquema13::kColocacion, sitios13(false), {}, {"+Es", "-Ebias"},
                          {{"Q", 5}, {"R", 8}, {"CE", 1}, {"I", 1}, {"T", 2}, {"GND", 5}, {"V", 2}}});
        // Q1, Q4, Q5; RL1, RL2, Res, Res1, RLw; the current source.
        r.push_back(Vista{"form13", "espejo", disenos::esquema13::dibujoEspejo,
                          disenos::esquema13::kLugar.rectangulo(), disenos::esquema13::kColocacion, sitios13(true), {}, {"+Es", "-Ebias"},
                          {{"Q", 3}, {"R", 5}, {"CE", 0}, {"I", 1}, {"T", 2}, {"GND", 3}, {"V", 2}}});
        return r;
    }();
    return v;
}

double area(const QRectF& a, const QRectF& b) {
    const QRectF x = a.intersected(b);
    return x.isEmpty() ? 0 : x.width() * x.height();
}

TEST(Diferenciales, CadaDibujoNombraYCuentaLasPiezasDeSuCircuito) {
    for (const auto& v : vistas()) {
        const auto ps = prueba::piezas(v.dibujo());
        for (const char* e : v.etiquetas) {
            const bool esta = std::any_of(ps.begin(), ps.end(), [&](const auto& p) { return p.etiqueta == e; });
            EXPECT_TRUE(esta) << v.carpeta << "/" << v.archivo << " lacks " << e;
        }
        for (const auto& [tipo, n] : v.simbolos) {
            const auto cuantos = std::count_if(ps.begin(), ps.end(), [&](const auto& p) { return p.tipo == tipo; });
            EXPECT_EQ(cuantos, n) << v.carpeta << "/" << v.archivo << ": symbols " << tipo.toStdString();
        }
    }
}

TEST(Diferenciales, DibujoYSitiosCabenEnLaHoja) {
    for (const auto& v : vistas()) {
        const auto d = v.dibujo();
        const QRectF hoja(d.origen, d.tamano);
        // The sheet is the picture's rectangle on the window, one unit 120 twips.
        EXPECT_EQ(v.colocacion.enTwips(hoja), v.ventana) << v.carpeta << "/" << v.archivo;
        for (const auto& p : prueba::piezas(d))
            EXPECT_TRUE(hoja.contains(p.limites)) << v.carpeta << "/" << v.archivo << " " << p.tipo.toStdString()
                                                  << " " << p.etiqueta.toStdString();
        // A caption may take the bare window beside the picture: left of the
        // finished circuit's picture, over the design picture's place, to
        // hold a value and its unit on one line; under the compound pair's
        // pictures, the band of its long folding panels.
        const QString carpeta = QString::fromLatin1(v.carpeta);
        const QRectF lugar = carpeta == QLatin1String("form3")
                                 ? hoja.united(QRectF(QPointF(0, 0), disenos::esquema3::kColocacion.hoja))
                                 : hoja.united(disenos::esquema13::kVentana);
        for (const auto& s : v.sitios) {
            // "Out 2" goes to Left 9040 on completion, past the finished picture's edge.
            if (s.rect == disenos::esquema3::sitio::Label43Circuito) continue;
            EXPECT_TRUE(lugar.contains(s.rect)) << v.carpeta << "/" << v.archivo << " " << s.nombre;
        }
    }
}

// Nothing drawn lies under a box or label of the window; a current marker
// and its number sit on a lead, so wires may pass under those.
TEST(Diferenciales, NadaDibujadoBajoUnSitio) {
    for (const auto& v : vistas()) {
        const auto ps = prueba::piezas(v.dibujo());
        for (const auto& s : v.sitios)
            for (const auto& p : ps) {
                if (s.sobreCable && p.tipo == "W") continue;
                EXPECT_LT(area(s.rect, p.cuerpo) + area(s.rect, p.rotulo), 0.02)
                    << v.carpeta << "/" << v.archivo << ": " << s.nombre << " over " << p.tipo.toStdString() << " "
                    << p.etiqueta.toStdString();
            }
    }
}

TEST(Diferenciales, LosMarcadoresDeCorrienteEstanSobreUnConductor) {
    for (const auto& v : vistas()) {
        const auto ps = prueba::piezas(v.dibujo());
        for (const auto& s : v.sitios) {
            if (!QString::fromLatin1(s.nombre).startsWith("Shape")) continue;
            const bool sobre = std::any_of(ps.begin(), ps.end(), [&](const auto& p) {
                return p.tipo == "W" && p.limites.contains(s.rect.center());
            });
            EXPECT_TRUE(sobre) << v.carpeta << "/" << v.archivo << ": " << s.nombre << " sits on no lead";
        }
    }
}

TEST(Diferenciales, LosSitiosNoSeSolapan) {
    for (const auto& v : vistas())
        for (size_t i = 0; i < v.sitios.size(); ++i)
            for (size_t j = i + 1; j < v.sitios.size(); ++j) {
                const QRectF a = v.sitios[i].rect, b = v.sitios[j].rect;
                if (a.contains(b) || b.contains(a)) continue;  // a marker's number inside its circle
                EXPECT_LT(area(a, b), 0.02) << v.carpeta << "/" << v.archivo << ": " << v.sitios[i].nombre << " and "
                                            << v.sitios[j].nombre;
            }
}

// The simple pair's measuring points lie over the parts the analysis names,
// and no box or label that answers the mouse lies under one.
TEST(Diferenciales, PuntosDeMedidaSobreSusPiezas) {
    for (const auto& v : vistas()) {
        const auto ps = prueba::piezas(v.dibujo());
        for (const auto& t : v.puntos) {
            const auto n = std::count_if(ps.begin(), ps.end(), [&](const auto& p) {
                return p.tipo == t.tipo && (!*t.etiqueta || p.etiqueta == t.etiqueta) &&
                       t.rect.contains(p.cuerpo.center());
            });
            EXPECT_GE(n, t.cuantos) << v.carpeta << "/" << v.archivo << ": " << t.nombre << " over " << t.tipo << " "
                                    << t.etiqueta;
        }
        for (const auto& s : v.sitios) {
            if (!s.interactivo) continue;
            for (const auto& t : v.puntos)
                EXPECT_LT(area(s.rect, t.rect), 0.02)
                    << v.carpeta << "/" << v.archivo << ": " << s.nombre << " under " << t.nombre;
        }
    }
    // The instrument opens over the empty top-left corner of the design picture.
    for (const auto& p : prueba::piezas(disenos::esquema3::dibujoDiseno()))
        EXPECT_LT(area(disenos::esquema3::zonaInstrumento, p.limites), 0.02) << p.tipo.toStdString();
}

// The places the window's own numbers give, in twips.
TEST(Diferenciales, SitiosEnLasPosicionesDeLaVentana) {
    auto enTwips = [](const QRectF& r) { return disenos::esquema13::kColocacion.enTwips(r); };
    namespace e = disenos::esquema13::sitio::espejo;
    struct Caso {
        const char* nombre;
        QPoint dado, sitio;
    };
    auto arriba = [](const QRect& r) { return r.topLeft(); };
    const Caso casos[] = {
        {"Label2", {1380, 0}, {enTwips(s13::Label2).left(), 0}},
        {"Label3", {1380, 0}, {enTwips(s13::Label3).left(), 0}},
        {"espejo Label2", {1580, 0}, {enTwips(e::Label2).left(), 0}},
        {"espejo Label3", {1580, 0}, {enTwips(e::Label3).left(), 0}},
        {"Label12", {7980, 3050}, arriba(enTwips(s13::Label12))},
        {"espejo Label12", {7900, 3200}, arriba(enTwips(e::Label12))},
        {"Label24", {0, 2680}, {0, enTwips(s13::Label24).top()}},
        {"espejo Label24", {0, 2880}, {0, enTwips(e::Label24).top()}},
        {"Shape1", {1680, 0}, {enTwips(s13::Shape1).left(), 0}},
        {"Label4", {1750, 0}, {enTwips(s13::Label4).left(), 0}},
        {"espejo Shape1", {1890, 0}, {enTwips(e::Shape1).left(), 0}},
        {"espejo Label4", {1890, 0}, {enTwips(e::Label4).left(), 0}},
        {"Shape3", {7500, 2450}, arriba(enTwips(s13::Shape3))},
        {"Label33", {7550, 2500}, arriba(enTwips(s13::Label33))},
        {"espejo Shape3", {7200, 2640}, arriba(enTwips(e::Shape3))},
        {"espejo Label33", {7270, 2740}, arriba(enTwips(e::Label33))},
        {"Label14", {3720, 0}, {enTwips(s13::Label14).left(), 0}},
        {"Label13", {4920, 0}, {enTwips(s13::Label13).left(), 0}},
        {"Label43", {9040, 0}, {disenos::esquema3::kColocacion.enTwips(s3::Label43Circuito).left(), 0}},
    };
    for (const auto& c : casos) EXPECT_EQ(c.sitio, c.dado) << c.nombre;
    // Where the mirror view moves a label, the other coordinate stays.
    EXPECT_EQ(s13::Shape1.top(), e::Shape1.top());
    EXPECT_EQ(s13::Label4.top(), e::Label4.top());
    EXPECT_EQ(s13::Label2.top(), e::Label2.top());
    EXPECT_EQ(s13::Label24.left(), e::Label24.left());
    EXPECT_EQ(s3::Label43.top(), s3::Label43Circuito.top());
}

// The window around a picture, with the sites outlined and filled with their
// sample captions in the window's font, and the measuring points dashed: what
// a person checks the layout against.
QImage vistaPrevia(const Vista& v) {
    constexpr double kEscala = 2.0 / 15;  // pixels per twip, twice the screen's
    QRect todo = v.ventana;
    for (const auto& s : v.sitios) todo = todo.united(v.colocacion.enTwips(s.rect));
    todo.adjust(-120, -120, 120, 120);
    QImage img((QSizeF(todo.size()) * kEscala).toSize(), QImage::Format_ARGB32);
    img.fill(QColor(236, 233, 216));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto aPixeles = [&](const QRect& t) {
        return QRectF((t.left() - todo.left()) * kEscala, (t.top() - todo.top()) * kEscala, t.width() * kEscala,
                      t.height() * kEscala);
    };
    p.fillRect(aPixeles(v.ventana), Qt::white);
    esquema::pintar(p, v.dibujo(), aPixeles(v.ventana));
    QFont f = p.font();
    f.setPixelSize(int(11 * kEscala * 15));  // an 8-point font
    p.setFont(f);
    for (const auto& s : v.sitios) {
        const QRectF r = aPixeles(v.colocacion.enTwips(s.rect));
        p.setPen(QPen(QColor(200, 0, 0, 160), 1));
        p.setBrush(QColor(255, 230, 230, 90));
        p.drawRect(r);
        p.setPen(QColor(0, 0, 128));
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(s.muestra));
        p.setPen(QColor(200, 0, 0));
        QFont chico = f;
        chico.setPixelSize(int(8 * kEscala * 15));
        p.setFont(chico);
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QString::fromLatin1(s.nombre));
        p.setFont(f);
    }
    for (const auto& t : v.puntos) {
        p.setPen(QPen(QColor(0, 140, 0), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        const QRectF r = aPixeles(v.colocacion.enTwips(t.rect));
        p.drawRect(r);
    }
    return img;
}

TEST(Revision, Diferenciales) {
    if (prueba::carpetaRevision().isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    for (const auto& v : vistas()) {
        const QString carpeta = prueba::carpetaRevision(QString::fromLatin1(v.carpeta));
        const auto d = v.dibujo();
        ASSERT_TRUE(esquema::imagen(d, QSize(int(d.tamano.width() * 12), int(d.tamano.height() * 12)))
                        .save(carpeta + "/" + v.archivo + ".png"));
        ASSERT_TRUE(vistaPrevia(v).save(carpeta + "/" + v.archivo + "_ventana.png"));
    }
}

} // namespace
