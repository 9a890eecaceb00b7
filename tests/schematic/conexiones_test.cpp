// The connection check, and every circuit drawing of the program run through
// it: each pin and wire end connected, every T-joint with its dot, no dot on
// a plain corner and no wire through a symbol.
//
// A new drawing (a designer window's schematic in each state the window can
// show it) gets a row in dibujos() below.
#include "designers/desaco/esquema_desaco.h"
#include "designers/form10/esquema_form10.h"
#include "designers/form11/esquema_form11.h"
#include "designers/form12/esquema_form12.h"
#include "designers/form13/esquema_form13.h"
#include "designers/form15/esquema_form15.h"
#include "designers/form17/esquema_form17.h"
#include "designers/form18/esquema_form18.h"
#include "designers/form2/esquema_form2.h"
#include "designers/form20/esquema_form20.h"
#include "designers/form3/esquema_form3.h"
#include "designers/form4/esquema_form4.h"
#include "designers/form8/esquema_form8.h"
#include "designers/form9/esquema_form9.h"
#include "designers/parcdesac/esquema_parcdesac.h"
#include "schematic/circuitos.h"
#include "schematic/iconos.h"
#include "schematic/lienzo.h"
#include "schematic/revision.h"
#include "schematic/sitios.h"
#include "windows/dibujos.h"

#include <gtest/gtest.h>

namespace {

using esquema::Falta;
using esquema::Lienzo;
using P = QPointF;
using Tipo = Falta::Tipo;

// Every case is drawn on the same 40 by 40 sheet and checked by revisarConexiones. Some cases use
// negative coordinates, so the sheet's size is not a bound on where they draw.
std::vector<Falta> revisar(const std::function<void(Lienzo&)>& f) {
    return esquema::revisarConexiones(esquema::Dibujo{QSizeF(40, 40), f});
}

// Keeps only each fault's kind, in the order the check returned them, so cases can compare kinds
// without comparing positions.
std::vector<Tipo> tipos(const std::vector<Falta>& fs) {
    std::vector<Tipo> t;
    for (const auto& f : fs) t.push_back(f.tipo);
    return t;
}

// A common-emitter stage drawn correctly; the cases below break it one way each.
void etapa(Lienzo& l) {
    // The rail's middle at (15, 2) carries both the source's pin and a dot. A pin landing on the
    // middle of a wire without a dot is a SinNodo fault, as the cases below show, so this dot is
    // required.
    l.cable({P(10, 2), P(20, 2)});
    l.fuente(P(15, 2), QStringLiteral("+Es"));
    l.nodo(P(15, 2));
    l.resistor(P(10, 2), P(10, 14), QStringLiteral("Rb1"));
    l.resistor(P(10, 14), P(10, 26), QStringLiteral("Rb2"));
    l.masa(P(10, 26));
    // Rb1's lower pin, Rb2's upper pin and the input wire passing by all meet at (10, 14), so this
    // joint needs its dot too.
    l.nodo(P(10, 14));
    // npn returns the positions of its base, collector and emitter pins, and the wires and
    // resistors below attach exactly there.
    const auto q = l.npn(P(17, 14), QStringLiteral("T1"));
    l.cable({P(2, 14), q.base});  // the input wire runs past the divider's middle
    // A terminal marks (2, 14) as an intended input, so that wire end is not reported as
    // CableSuelto.
    l.terminal(P(2, 14), QStringLiteral("Vin"));
    l.resistor(P(20, 2), q.colector, QStringLiteral("RL"));
    l.resistor(q.emisor, P(20, 26), QStringLiteral("Re"));
    l.masa(P(20, 26));
}

TEST(Conexiones, UnaEtapaBienDibujadaNoTieneFaltas) {
    const auto fs = revisar(etapa);
    EXPECT_TRUE(fs.empty()) << esquema::describir(fs).toStdString();
}

// Each case lists its fault kinds already sorted, and gives the point where the first fault should
// be reported.
TEST(Conexiones, CadaFaltaSeNombraDondeEsta) {
    struct Caso {
        const char* que;
        std::function<void(Lienzo&)> dibujar;
        std::vector<Tipo> esperado;
        QPointF donde;
    };
    const Caso casos[] = {
        {"a resistor with one pin wired", [](Lienzo& l) {
             // The resistor's top pin meets the wire at (5, 0), but nothing meets its bottom pin
             // at (5, 8).
             l.cable({P(0, 0), P(5, 0)});
             l.terminal(P(0, 0));
             l.resistor(P(5, 0), P(5, 8));
         }, {Tipo::PinSuelto}, P(5, 8)},
        {"a wire ending in the air", [](Lienzo& l) {
             l.terminal(P(0, 0));
             // The wire's start has a terminal, but its end at (5, 6) meets nothing.
             l.cable({P(0, 0), P(5, 0), P(5, 6)});
         }, {Tipo::CableSuelto}, P(5, 6)},
        {"a wire ending on the middle of another without a dot", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.terminal(P(10, 0));
             l.cable({P(0, 0), P(10, 0)});
             l.cable({P(5, 0), P(5, 6)});
             l.masa(P(5, 6));
         }, {Tipo::SinNodo}, P(5, 0)},
        {"a wire ending on another's bend without a dot", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.terminal(P(5, 6));
             l.cable({P(0, 0), P(5, 0), P(5, 6)});
             // The second wire starts on the first wire's bend at (5, 0). A bend counts as a
             // junction just like a point in the middle of a segment.
             l.cable({P(5, 0), P(9, 0)});
             l.masa(P(9, 0));
         }, {Tipo::SinNodo}, P(5, 0)},
        {"a pin on the middle of a wire without a dot", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.terminal(P(10, 0));
             l.cable({P(0, 0), P(10, 0)});
             l.resistor(P(5, 0), P(5, 8));
             l.masa(P(5, 8));
         }, {Tipo::SinNodo}, P(5, 0)},
        {"three wire ends meeting without a dot", [](Lienzo& l) {
             // Three wires each run from a terminal to (5, 5), so three ends meet there with no
             // dot.
             for (QPointF e : {P(0, 5), P(10, 5), P(5, 10)}) {
                 l.terminal(e);
                 l.cable({e, P(5, 5)});
             }
         }, {Tipo::SinNodo}, P(5, 5)},
        {"a dot on a plain corner", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.terminal(P(5, 6));
             l.cable({P(0, 0), P(5, 0), P(5, 6)});
             // Only the two segments of one wire meet at (5, 0), so a dot there is one too many
             // (NodoDeMenos).
             l.nodo(P(5, 0));
         }, {Tipo::NodoDeMenos}, P(5, 0)},
        {"a wire through a resistor", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.terminal(P(0, 10));
             l.resistor(P(0, 0), P(0, 10));
             l.terminal(P(-4, 5));
             l.terminal(P(4, 5));
             // The horizontal wire at y = 5 crosses the resistor drawn from (0, 0) to (0, 10), and
             // the fault is placed at the crossing point (0, 5).
             l.cable({P(-4, 5), P(4, 5)});
         }, {Tipo::CruzaSimbolo}, P(0, 5)},
        {"a wire through a transistor", [](Lienzo& l) {
             const auto q = l.npn(P(0, 0));
             // Marking all three pins as deliberately open leaves the vertical wire at x = 2
             // crossing the transistor body as the only fault.
             for (QPointF e : {q.base, q.colector, q.emisor}) l.libre(e);
             l.terminal(P(2, -5));
             l.terminal(P(2, 5));
             l.cable({P(2, -5), P(2, 5)});
         }, {Tipo::CruzaSimbolo}, P(2, 0)},
        {"a wire end a little off a pin", [](Lienzo& l) {
             l.terminal(P(0, 0));
             // This end is 0.2 short of the pin, which reports both a loose pin and a loose wire
             // end. The 4.97 case below, 0.03 off, passes, so the tolerance lies between 0.03 and
             // 0.2.
             l.cable({P(0, 0), P(4.8, 0)});
             l.resistor(P(5, 0), P(5, 8));
             l.masa(P(5, 8));
         }, {Tipo::PinSuelto, Tipo::CableSuelto}, P(5, 0)},
    };
    for (const auto& c : casos) {
        const auto fs = revisar(c.dibujar);
        std::vector<Tipo> t = tipos(fs);
        // Only the actual kinds are sorted, so each esperado list must already follow Tipo's enum
        // order. For example, {PinSuelto, CableSuelto} means PinSuelto comes first in that order.
        std::sort(t.begin(), t.end());
        EXPECT_EQ(t, c.esperado) << c.que << ":\n" << esquema::describir(fs).toStdString();
        if (!fs.empty()) {
            // Only the first fault's position is checked, within 0.6 units. In the last case both
            // faults lie within 0.2 of (5, 0), so either may come first.
            EXPECT_LT(QLineF(fs.front().punto, c.donde).length(), 0.6)
                << c.que << ": at " << fs.front().punto.x() << ", " << fs.front().punto.y();
        }
    }
}

TEST(Conexiones, LoQueNoEsFalta) {
    struct Caso {
        const char* que;
        std::function<void(Lienzo&)> dibujar;
    };
    const Caso casos[] = {
        {"two wires crossing without touching", [](Lienzo& l) {
             // The wires cross at (5, 5) without either ending there. A crossing like this needs
             // no dot, unlike a T-joint.
             for (QPointF e : {P(0, 5), P(10, 5), P(5, 0), P(5, 10)}) l.terminal(e);
             l.cable({P(0, 5), P(10, 5)});
             l.cable({P(5, 0), P(5, 10)});
         }},
        {"an end declared open", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.cable({P(0, 0), P(5, 0)});
             l.libre(P(5, 0));
         }},
        {"pins meeting pins and a wire meeting a wire", [](Lienzo& l) {
             // Ends meeting two at a time need no dot: pin to pin at (0, 6), and wire end to wire
             // end at (4, 10).
             l.terminal(P(0, 0));
             l.resistor(P(0, 0), P(0, 6));
             l.capacitor(P(0, 6), P(0, 10));
             l.cable({P(0, 10), P(4, 10)});
             l.cable({P(4, 10), P(4, 14)});
             l.masa(P(4, 14));
         }},
        {"a wire end within the tolerance of a pin", [](Lienzo& l) {
             l.terminal(P(0, 0));
             l.cable({P(0, 0), P(4.97, 0)});
             l.resistor(P(5, 0), P(5, 8));
             l.masa(P(5, 8));
         }},
        {"a wire along a symbol's lead to its pin", [](Lienzo& l) {
             l.terminal(P(0, 0));
             // The diode joins the terminal to ground with no wire at all, and its own leads do
             // not count as wires crossing it.
             l.diodo(P(0, 0), P(0, 10));
             l.masa(P(0, 10));
         }},
    };
    for (const auto& c : casos) {
        const auto fs = revisar(c.dibujar);
        EXPECT_TRUE(fs.empty()) << c.que << ":\n" << esquema::describir(fs).toStdString();
    }
}

TEST(Conexiones, GeneradorYAmperimetroTienenSusDosPines) {
    const auto fs = revisar([&](Lienzo& l) {
        l.generador(P(0, 2), P(0, 6), QStringLiteral("Vg"));
        l.amperimetro(P(0, 2), P(0, -10));
        l.libre(P(0, -10));
        l.cable({P(0, 6), P(0, 8)});
        l.masa(P(0, 8));
        const auto* g = l.pieza(QStringLiteral("Vg"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->pines, (std::vector<QPointF>{P(0, 2), P(0, 6)}));
        // The ammeter's circle sits half-way, 2.6 across.
        const auto& a = l.piezas()[l.piezas().size() - 3];
        EXPECT_EQ(a.tipo, QStringLiteral("A"));
        EXPECT_NEAR(a.nucleo.boundingRect().center().y(), -4, 1e-9);
        EXPECT_NEAR(a.nucleo.boundingRect().height(), 2.6, 1e-9);
    });
    EXPECT_TRUE(fs.empty()) << esquema::describir(fs).toStdString();
    // A wire through either of them is caught.
    const auto cruzan = revisar([](Lienzo& l) {
        l.generador(P(0, 0), P(0, 4));
        l.amperimetro(P(10, 0), P(10, 4));
        // All six ends are marked open, so only crossings remain. The wire at y = 2 passes the
        // middle of both symbols, giving exactly two CruzaSimbolo faults.
        for (QPointF e : {P(0, 0), P(0, 4), P(10, 0), P(10, 4), P(-3, 2), P(13, 2)}) l.libre(e);
        l.cable({P(-3, 2), P(13, 2)});
    });
    EXPECT_EQ(tipos(cruzan), (std::vector<Tipo>{Tipo::CruzaSimbolo, Tipo::CruzaSimbolo}));
}

// The voltmeter: its two pins where its leads start, its display inside the
// case, and its case closed to wires; the large ammeter keeps its reading
// inside its circle.
TEST(Conexiones, VoltimetroYAmperimetroGrande) {
    QRectF pantalla;
    const auto fs = revisar([&](Lienzo& l) {
        // voltimetro returns the rectangle of its display, here asked to be 7 by 2.6.
        pantalla = l.voltimetro(P(10, 2), P(10, 20), QSizeF(7, 2.6), QStringLiteral("Eb"));
        // The last argument, 10, shows up at the check below as the circle's height. That check on
        // back() expects the libre calls to add no piece after the ammeter.
        l.amperimetro(P(20, 2), P(20, 20), {}, esquema::Lado::Auto, 10);
        for (QPointF e : {P(10, 2), P(10, 20), P(20, 2), P(20, 20)}) l.libre(e);
        const auto* v = l.pieza(QStringLiteral("Eb"));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->tipo, QStringLiteral("VM"));
        EXPECT_EQ(v->pines, (std::vector<QPointF>{P(10, 2), P(10, 20)}));
        EXPECT_TRUE(v->nucleo.boundingRect().contains(pantalla));
        EXPECT_NEAR(pantalla.center().x(), 10, 1e-9);
        EXPECT_EQ(pantalla.size(), QSizeF(7, 2.6));
        EXPECT_NEAR(l.piezas().back().nucleo.boundingRect().height(), 10, 1e-9);
    });
    EXPECT_TRUE(fs.empty()) << esquema::describir(fs).toStdString();
    const auto cruzan = revisar([](Lienzo& l) {
        l.voltimetro(P(0, 0), P(0, 12));
        for (QPointF e : {P(0, 0), P(0, 12), P(-8, 6), P(8, 6)}) l.libre(e);
        // The wire at y = 6 crosses the voltmeter case midway between its pins at 0 and 12.
        l.cable({P(-8, 6), P(8, 6)});
    });
    EXPECT_EQ(tipos(cruzan), (std::vector<Tipo>{Tipo::CruzaSimbolo}));
}

TEST(Conexiones, ColocacionEnTwips) {
    // The fields are left 3120, top 480 and 120 twips per unit, on a 60 by 47 sheet. The sheet is
    // therefore 60·120 = 7200 by 47·120 = 5640 twips.
    const esquema::Colocacion c{3120, 480, 120, QSizeF(60, 47)};
    EXPECT_EQ(c.rectangulo(), QRect(3120, 480, 7200, 5640));
    EXPECT_EQ(c.enTwips(QRectF(50.5, 1.5, 7.5, 3.0)), QRect(3120 + 6060, 480 + 180, 900, 360));
    // 4.67·120 = 560.4 rounds to 560, and 9·120 = 1080.
    EXPECT_EQ(c.enTwips(P(4.67, 9.0)), QPoint(3120 + 560, 480 + 1080));
    // An empty drawing function still yields a drawing with the placement's sheet size and origin
    // (0, 0).
    const auto d = c.dibujo([](Lienzo&) {});
    EXPECT_EQ(d.tamano, QSizeF(60, 47));
    EXPECT_EQ(d.origen, P(0, 0));
    // A control given in window twips lands back on its twips; one that reaches
    // over the sheet's edge keeps only its part on the sheet.
    EXPECT_EQ(esquema::enRejilla(c, 3780, 600, 900, 360), QRectF(5.5, 1.0, 7.5, 3.0));
    EXPECT_EQ(c.enTwips(esquema::enRejilla(c, 3780, 600, 900, 360)), QRect(3780, 600, 900, 360));
    // Unclipped, this would span x 55..65 and y 44..50. The sheet's 60 by 47 limit cuts it to 5 by
    // 3.
    EXPECT_EQ(esquema::enRejilla(c, 9720, 5760, 1200, 720), QRectF(55.0, 44.0, 5.0, 3.0));
    // Unclipped, x would run from (3000−3120)/120 = −1 to 4. Clipping at the left edge leaves
    // 0..4.
    EXPECT_EQ(esquema::enRejilla(c, 3000, 480, 600, 120), QRectF(0.0, 0.0, 4.0, 1.0));
}

// ---- every drawing of the program ------------------------------------------

struct Dibujo {
    std::string nombre;
    esquema::Dibujo dibujo;
};

// Each entry pairs a drawing with the name shown when its check fails.
std::vector<Dibujo> dibujos() {
    using esquema::Circuito;
    std::vector<Dibujo> v;
    // One drawing per Circuito value from 0 up to kCircuitos − 1.
    for (int i = 0; i < esquema::kCircuitos; ++i)
        v.push_back({"circuit " + std::to_string(i), esquema::dibujo(static_cast<Circuito>(i))});
    v.push_back({"Form17", disenos::esquema17::dibujo()});
    v.push_back({"Form2", disenos::form2::dibujo()});
    v.push_back({"Form2 with the emitter bypass capacitor", disenos::form2::dibujo(disenos::form2::Estado{true})});
    v.push_back({"Form2 bootstrapped", disenos::form2::dibujo(disenos::form2::Estado{false, true})});
    // Two Form8 drawings and four Form18 drawings, covering every pairing of the two flags.
    for (bool desacoplado : {false, true}) {
        const std::string red = desacoplado ? ", decoupled" : ", plain";
        v.push_back({"Form8" + red, disenos::esquema8::dibujo(desacoplado)});
        for (bool preset : {false, true})
            v.push_back({"Form18" + red + (preset ? " with the preset" : ""),
                         disenos::esquema18::dibujo(desacoplado, preset)});
    }
    v.push_back({"bootstrap window", ventanas::dibujoBootstrap()});
    v.push_back({"voltage feedback window, simple", ventanas::dibujoRealimSimple()});
    v.push_back({"voltage feedback window, stabilised", ventanas::dibujoRealimEstable()});
    v.push_back({"output stage window", ventanas::dibujoEtapaSalida()});
    namespace e4 = disenos::esquema4;
    v.push_back({"Form4, common base", e4::conGenerador(e4::Arreglo::BaseComun)});
    v.push_back({"Form4, bypassed common emitter", e4::conGenerador(e4::Arreglo::Emisor)});
    v.push_back({"Form9", disenos::esquema9::dibujo()});
    namespace e12 = disenos::esquema12;
    // One Form12 drawing for each entry of kSucesivas.
    for (unsigned capas : e12::kSucesivas)
        v.push_back({"Form12, layers " + std::to_string(capas), e12::dibujo(capas)});
    for (bool capacitor : {true, false})
        v.push_back({std::string("fully bypassed window") + (capacitor ? "" : ", without Ce"),
                     disenos::esquemadesaco::dibujo(capacitor)});
    {
        using disenos::esquemaparcdesac::Teclas;
        // An empty Teclas is the window's default state; each other entry sets only the fields
        // named.
        const std::pair<const char*, Teclas> estados[] = {
            {"partly bypassed", {}},
            {"without Ce", {.image2 = false}},
            {"wholly bypassed", {.Picture1 = true}},
            {"emitter-polarised", {.Picture10 = true}},
            {"bootstrapped", {.image2 = false, .Picture7 = true}},
        };
        for (const auto& [nombre, teclas] : estados)
            v.push_back({std::string("partly bypassed window, ") + nombre, disenos::esquemaparcdesac::dibujo(teclas)});
    }
    v.push_back({"Form3, designing", disenos::esquema3::dibujoDiseno()});
    v.push_back({"Form3, finished circuit", disenos::esquema3::dibujoCircuito()});
    v.push_back({"Form13, full circuit", disenos::esquema13::dibujoCompleto()});
    v.push_back({"Form13, mirror view", disenos::esquema13::dibujoEspejo()});
    v.push_back({"Form10", disenos::esquemaform10::dibujo()});
    for (bool sustituto : {false, true})
        for (bool capacitor : {false, true})
            v.push_back({std::string("Form11") + (sustituto ? ", substitute" : "") + (capacitor ? ", capacitor" : ""),
                         disenos::esquemaform11::dibujo({sustituto, capacitor})});
    using esquema::CargaClaseA;
    // Three loads, each with and without meters, drawn by both Form15 and form20: twelve drawings
    // in all. The same flag is passed for both meter fields.
    const std::pair<const char*, CargaClaseA> cargas[] = {{"resistor", CargaClaseA::Resistor},
                                                          {"load choice", CargaClaseA::Eleccion},
                                                          {"loudspeaker", CargaClaseA::Altavoz}};
    for (const auto& [que, c] : cargas)
        for (const bool medidores : {false, true}) {
            const std::string m = medidores ? ", the meters in the leads" : "";
            v.push_back({std::string("Form15, ") + que + m, disenos::esquemaform15::dibujo(c, {medidores, medidores})});
            v.push_back({std::string("form20, ") + que + m, disenos::esquemaform20::dibujo(c, {medidores, medidores})});
        }
    return v;
}

TEST(Conexiones, CadaDibujoDelProgramaEstaConectado) {
    // Each drawing must come out with no faults, and a failure message starts with the drawing's
    // name.
    for (const auto& d : dibujos()) {
        const auto fs = esquema::revisarConexiones(d.dibujo);
        EXPECT_TRUE(fs.empty()) << d.nombre << ":\n" << esquema::describir(fs).toStdString();
    }
}

TEST(Revision, DibujosRevisados) {
    const QString carpeta = prueba::carpetaRevision("conexiones");
    // Images are written only when carpetaRevision gives a non-empty folder; otherwise the test is
    // skipped.
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    int n = 0;
    for (const auto& d : dibujos()) {
        // The image is drawn at 14 pixels per sheet unit.
        const QSize tam = (d.dibujo.tamano * 14).toSize();
        // Files are named 00.png, 01.png and so on, in dibujos() order. Adding a row in the middle
        // of that list renumbers every file after it.
        ASSERT_TRUE(esquema::imagen(d.dibujo, tam).save(carpeta + QStringLiteral("/%1.png").arg(n++, 2, 10, QChar('0'))));
    }
}

// The icons are fragments of circuits: their ends stay open, but where they
// join wires they carry their dots and no wire crosses a symbol.
TEST(Conexiones, LosIconosNoTienenUnionesSinPuntoNiCruces) {
    using esquema::Icono;
    // The loop walks Icono values from 0 through Electrolitico inclusive. An icon listed after
    // Electrolitico in the enum would not be checked.
    for (int i = 0; i <= static_cast<int>(Icono::Electrolitico); ++i) {
        const auto fs = esquema::revisarConexiones(esquema::dibujoIcono(static_cast<Icono>(i), 64));
        std::vector<Falta> malas;
        for (const auto& f : fs)
            if (f.tipo == Tipo::SinNodo || f.tipo == Tipo::CruzaSimbolo) malas.push_back(f);
        EXPECT_TRUE(malas.empty()) << "icon " << i << ":\n" << esquema::describir(malas).toStdString();
    }
}

} // namespace
