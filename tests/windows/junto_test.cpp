// The tool windows a designer opens for the student (the resistor table, the
// temperature converter, the calculator, the topic help) stand beside the
// control that asked for them: inside the screen, below the menu bar, over
// neither that control nor the box that holds the focus.
#include "designers/framework/anfitrion.h"
#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "support/pantallas.h"
#include "support/prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- The placing rule on its own ----

struct CasoLugar {
    const char* nombre;
    QRect pidio;
    std::vector<QRect> cajas, ventanas;
    QPoint esperado;
    std::vector<QRect> disenadores = {}, globos = {}, aLaVista = {};
};

void PrintTo(const CasoLugar& c, std::ostream* os) { *os << c.nombre; }

class LugarJunto : public ::testing::TestWithParam<CasoLugar> {};

// A 1024 x 768 screen whose top 40 pixels are the title and menu bars; a
// 200 x 100 frame.
const QRect kZona(0, 40, 1024, 728);
const QSize kMarco(200, 100);

TEST_P(LugarJunto, StandsBesideWhatAskedAndClearOfTheBoxes) {
    const CasoLugar& c = GetParam();
    const QPoint p =
        disenos::lugarJunto(kMarco, c.pidio, c.cajas, kZona, c.ventanas, c.disenadores, c.globos, c.aLaVista);
    EXPECT_EQ(p, c.esperado);
    const QRect f(p, kMarco);
    EXPECT_TRUE(kZona.contains(f));
    EXPECT_FALSE(f.intersects(c.pidio));
    for (const QRect& caja : c.cajas) EXPECT_FALSE(f.intersects(caja));
    for (const QRect& globo : c.globos) EXPECT_FALSE(f.intersects(globo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LugarJunto,
    ::testing::Values(
        CasoLugar{"RoomAtTheRight", {100, 300, 60, 20}, {}, {}, {162, 300}},
        // Too near the bottom: the right-hand place rises to the screen's bottom.
        CasoLugar{"RightRaisedFromTheBottom", {100, 700, 60, 20}, {}, {}, {162, 668}},
        // At the screen's right edge: below the box, inside the screen.
        CasoLugar{"BelowAtTheRightEdge", {980, 300, 40, 40}, {}, {}, {824, 342}},
        // In the bottom right corner: above it.
        CasoLugar{"AboveInTheCorner", {980, 720, 40, 40}, {}, {}, {824, 618}},
        // Under the menu bar: never above the zone's top.
        CasoLugar{"BelowTheMenuBar", {500, 45, 60, 20}, {}, {}, {562, 45}},
        // The box being filled stands at the right: the window goes below them.
        CasoLugar{"ClearOfTheFocus", {100, 300, 60, 20}, {{170, 300, 60, 20}}, {}, {162, 322}},
        // The box being filled and the next one in a column at the right.
        CasoLugar{"ClearOfTheNextBox", {100, 300, 60, 20}, {{170, 300, 60, 20}, {170, 330, 60, 60}}, {}, {232, 300}},
        // The column reaches from the top of the zone to its bottom.
        CasoLugar{"BesideAColumnOfBoxes", {100, 300, 60, 20}, {{162, 40, 60, 728}}, {}, {224, 300}},
        // Another window at the right: below, where nothing stands.
        CasoLugar{"ClearOfAnotherWindow", {100, 300, 60, 20}, {}, {{162, 200, 300, 121}}, {162, 321}},
        // Other windows everywhere: the boxes still stay clear.
        CasoLugar{"OtherWindowsGiveWay", {100, 300, 60, 20}, {{170, 300, 60, 20}}, {{0, 40, 1024, 728}}, {162, 322}},
        // No place misses the windows at the left and the right: it stands
        // in the gap between them, covering the least of them, clear of the
        // box that asked.
        CasoLugar{"CoversTheLeastOfTheWindows", {100, 300, 60, 20}, {}, {{0, 40, 100, 728}, {162, 40, 862, 728}},
                  {100, 322}},
        // A designer 800 wide: in the room at its right, level with the box.
        CasoLugar{"InTheRoomBesideTheDesigner", {100, 300, 60, 20}, {}, {}, {800, 300}, {{0, 40, 800, 728}}},
        // A designer as wide as the screen: in the room below it.
        CasoLugar{"InTheRoomBelowTheDesigner", {100, 300, 60, 20}, {}, {}, {162, 540}, {{0, 40, 1024, 500}}},
        // Two designers side by side, the room right of the second.
        CasoLugar{"BesideTheRightmostDesigner", {100, 300, 60, 20}, {}, {}, {820, 300},
                  {{0, 40, 500, 728}, {400, 100, 420, 600}}},
        // Another tool window in that room: beside the designer, clear of it.
        CasoLugar{"InTheRoomClearOfAnotherWindow", {100, 300, 60, 20}, {}, {{800, 250, 224, 150}}, {800, 400},
                  {{0, 40, 800, 728}}},
        // The room too narrow for it: over the designer beside the box, as
        // with no room at all.
        CasoLugar{"NoRoomOverTheDesigner", {100, 300, 60, 20}, {{170, 300, 60, 20}}, {}, {162, 322},
                  {{0, 40, 900, 728}}},
        // No room: over the designer, clear of a balloon shown beside the box.
        CasoLugar{"NoRoomClearOfTheBalloon", {100, 300, 60, 20}, {}, {}, {162, 340}, {{0, 40, 1024, 728}},
                  {{162, 300, 150, 40}}},
        // No room: over the designer where it shows no text, below the text
        // at its right.
        CasoLugar{"NoRoomClearOfTheTexts", {100, 300, 60, 20}, {}, {}, {162, 400}, {{0, 40, 1024, 728}}, {},
                  {{162, 200, 400, 200}}},
        // No room and texts everywhere: over the least of them, clear of the
        // big one beside the box.
        CasoLugar{"NoRoomOverTheLeastOfTheTexts", {100, 300, 60, 20}, {}, {}, {162, 150}, {{0, 40, 1024, 728}}, {},
                  {{0, 40, 1024, 728}, {162, 250, 300, 200}}},
        // No room and texts everywhere: clear of the boxes, over the texts.
        CasoLugar{"NoRoomOverTheTexts", {100, 300, 60, 20}, {{170, 300, 60, 20}}, {}, {162, 322},
                  {{0, 40, 1024, 728}}, {}, {{0, 40, 1024, 728}}},
        // The room beside the designer rather than clear of nothing but the
        // balloon over the designer.
        CasoLugar{"TheRoomBeforeAPlaceOverTheDesigner", {100, 300, 60, 20}, {}, {}, {800, 300},
                  {{0, 40, 800, 728}}, {{162, 300, 150, 40}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(LugarJuntoGrande, AWindowLargerThanTheRoomCoversTheLeastOfTheBox) {
    // Nowhere inside the zone does it miss the box: it stands as far right
    // as it can, over the box's last 6 columns only.
    const QSize grande(1000, 700);
    const QRect pidio(10, 100, 20, 20);
    const QPoint p = disenos::lugarJunto(grande, pidio, {}, kZona);
    EXPECT_TRUE(kZona.contains(QRect(p, grande)));
    EXPECT_EQ(p.x(), 24);
    EXPECT_EQ((QRect(p, grande) & pidio).width(), 6);
}

// ---- The real windows ----

struct CasoHerramienta {
    const char* clase;    // the designer
    const char* control;  // the box right-clicked or the icon clicked
    bool derecho;         // right click on a box, else a click
    const char* foco;     // the box the student is filling before
    std::vector<const char*> ventanas;  // the tool windows that open
    const char* antes = nullptr;        // an icon clicked first (a tool window or the guide editor already open)
};

void PrintTo(const CasoHerramienta& c, std::ostream* os) { *os << c.clase << "." << c.control; }

struct Herramientas
    : public prueba::ConGuion,
      public ::testing::WithParamInterface<std::tuple<CasoHerramienta, QSize>> {};

QRect rectGlobal(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString describir(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The tool windows a designer opens.
const char* const kClasesHerramienta[] = {"Form14", "Form21", "Form22", "Calculator"};

TEST_P(Herramientas, OpenBesideWhatAskedClearOfTheBoxesAndOfEachOther) {
    const auto& [c, tam] = GetParam();
    QScreen* pantalla = prueba::pantallaDe(tam);
    if (!pantalla) GTEST_SKIP() << "no screen of that size";
    auto* m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    prueba::principalEn(pantalla);
    auto* d = qobject_cast<disenos::Disenador*>(shell::crearVentana(QString::fromUtf8(c.clase)));
    ASSERT_NE(d, nullptr);
    m->mostrarHija(d);
    QApplication::processEvents();
    auto* control = d->findChild<QWidget*>(QString::fromUtf8(c.control));
    auto* foco = d->findChild<QLineEdit*>(QString::fromUtf8(c.foco));
    ASSERT_NE(control, nullptr);
    ASSERT_NE(foco, nullptr);
    // Both reachable, as earlier steps leave them, and the box after the
    // one the student fills; the student fills `foco`.
    const auto alcanzable = [](QWidget* w) {
        w->show();
        w->setEnabled(true);
    };
    alcanzable(control);
    alcanzable(foco);
    QLineEdit* siguiente = d->cajaSiguiente(foco);
    ASSERT_NE(siguiente, nullptr);
    alcanzable(siguiente);
    d->ev.SetFocusAhora(foco);
    if (c.antes) {
        auto* icono = d->findChild<QWidget*>(QString::fromUtf8(c.antes));
        ASSERT_NE(icono, nullptr);
        QTest::mouseClick(icono, Qt::LeftButton);
        QApplication::processEvents();
        d->ev.SetFocusAhora(foco);
    }
    // The mouse goes to the control first: a box's balloon shows.
    QTest::mouseMove(control);
    QApplication::processEvents();
    if (c.derecho) {
        QTest::mousePress(control, Qt::RightButton);
        QTest::mouseRelease(control, Qt::RightButton);
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
    }
    QApplication::processEvents();

    const QRect zona = pantalla->availableGeometry();
    const int barra = rectGlobal(m->menuBar()).bottom();
    // The box the student fills now: the one filled before, or the box the
    // right click gave the focus; and the one after it.
    const QWidget* caja = d->ev.ActiveControl() ? d->ev.ActiveControl() : foco;
    std::vector<const QWidget*> cajas{control, caja, d->cajaSiguiente(caja)};
    for (const char* clase : c.ventanas) {
        SCOPED_TRACE(clase);
        QWidget* w = shell::ventanaPredeterminadaSiExiste(QString::fromUtf8(clase));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        const QRect marco = w->frameGeometry();
        EXPECT_TRUE(zona.contains(marco)) << describir(marco).toStdString();
        EXPECT_GT(marco.top(), barra);
        for (const QWidget* b : cajas)
            if (b) {
                EXPECT_FALSE(marco.intersects(rectGlobal(b))) << b->objectName().toStdString();
            }
    }
    // No tool window over another.
    std::vector<const QWidget*> abiertas;
    for (const char* clase : kClasesHerramienta)
        if (QWidget* w = shell::ventanaPredeterminadaSiExiste(QString::fromUtf8(clase)); w && w->isVisible())
            abiertas.push_back(w);
    EXPECT_GE(abiertas.size(), c.ventanas.size());
    for (size_t i = 0; i < abiertas.size(); ++i)
        for (size_t j = i + 1; j < abiertas.size(); ++j)
            EXPECT_FALSE(abiertas[i]->frameGeometry().intersects(abiertas[j]->frameGeometry()))
                << abiertas[i]->objectName().toStdString() << " " << describir(abiertas[i]->frameGeometry()).toStdString()
                << " / " << abiertas[j]->objectName().toStdString() << " "
                << describir(abiertas[j]->frameGeometry()).toStdString();

    // No tool window over a balloon the designer shows.
    for (const QLabel* l : d->findChildren<QLabel*>()) {
        if (!l->isVisible() || !l->autoFillBackground() || l->palette().color(QPalette::Window) != disenos::kColorGlobo)
            continue;
        for (const QWidget* w : abiertas) {
            EXPECT_FALSE(w->frameGeometry().intersects(rectGlobal(l)))
                << w->objectName().toStdString() << " over the balloon " << l->objectName().toStdString();
        }
    }

    // Where the screen has room for them right of the designers and of the
    // program's other windows, below the menu bar, the tool windows stand
    // there: over no designer.
    std::vector<QRect> disenadores;
    int derecha = zona.left() - 1;
    for (const QMdiSubWindow* sw : m->mdi()->subWindowList())
        if (sw->isVisible()) {
            disenadores.push_back(rectGlobal(sw));
            derecha = std::max(derecha, rectGlobal(sw).right());
        }
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != m && w->isVisible() && std::find(abiertas.begin(), abiertas.end(), w) == abiertas.end()
            && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            derecha = std::max(derecha, w->frameGeometry().right());
    const QRect libre(QPoint(derecha + 1, barra + 1), zona.bottomRight());
    int ancho = 0, alto = 0;
    for (const QWidget* w : abiertas) {
        ancho += w->frameGeometry().width();
        alto = std::max(alto, w->frameGeometry().height());
    }
    if (ancho > libre.width() || alto > libre.height()) return;
    for (const QWidget* w : abiertas)
        for (const QRect& r : disenadores)
            EXPECT_FALSE(w->frameGeometry().intersects(r))
                << w->objectName().toStdString() << " at " << describir(w->frameGeometry()).toStdString()
                << " over a designer at " << describir(r).toStdString() << " with room at "
                << describir(libre).toStdString();
}

// The guide editor a designer's guide icon opens (a window of its own in
// Spanish) stands beside the designer where the screen has room for it, clear
// of it, and else keeps its own place, centred on the screen.
struct GuiaJunto : public prueba::ConGuion,
                   public ::testing::WithParamInterface<std::tuple<std::pair<const char*, const char*>, QSize>> {};

TEST_P(GuiaJunto, BesideTheDesignerWhereThereIsRoomElseCentred) {
    const auto& [caso, tam] = GetParam();
    const auto& [clase, icono] = caso;
    QScreen* pantalla = prueba::pantallaDe(tam);
    if (!pantalla) GTEST_SKIP() << "no screen of that size";
    auto* m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    prueba::principalEn(pantalla);
    auto* d = qobject_cast<disenos::Disenador*>(shell::crearVentana(QString::fromUtf8(clase)));
    ASSERT_NE(d, nullptr);
    m->mostrarHija(d);
    QApplication::processEvents();
    auto* guia = d->findChild<QWidget*>(QString::fromUtf8(icono));
    ASSERT_NE(guia, nullptr);
    QTest::mouseClick(guia, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("editores::frmEdito1") && w->isVisible()) editor = w;
    ASSERT_NE(editor, nullptr);
    const QRect marco = editor->frameGeometry(), zona = pantalla->availableGeometry();
    EXPECT_TRUE(zona.contains(marco)) << describir(marco).toStdString();
    int derecha = zona.left() - 1;
    std::vector<QRect> disenadores;
    for (const QMdiSubWindow* sw : m->mdi()->subWindowList())
        if (sw->isVisible()) {
            disenadores.push_back(rectGlobal(sw));
            derecha = std::max(derecha, rectGlobal(sw).right());
        }
    const QRect libre(QPoint(derecha + 1, rectGlobal(m->menuBar()).bottom() + 1), zona.bottomRight());
    if (marco.width() <= libre.width() && marco.height() <= libre.height()) {
        for (const QRect& r : disenadores)
            EXPECT_FALSE(marco.intersects(r)) << "the editor at " << describir(marco).toStdString()
                                              << " over a designer at " << describir(r).toStdString();
    } else {
        EXPECT_EQ(editor->pos(), QPoint(zona.x() + (zona.width() - editor->width()) / 2,
                                        zona.y() + (zona.height() - editor->height()) / 2))
            << describir(marco).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, GuiaJunto,
                         ::testing::Combine(::testing::Values(std::pair{"Form2", "SSCommand1"},
                                                              std::pair{"Form17", "Image6"}),
                                            ::testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080))),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).first) + "_"
                                    + std::to_string(std::get<1>(i.param).width());
                         });

const CasoHerramienta kHerramientas[] = {
    // The common-emitter designer: temperature, the resistors, field help, the calculator.
    {"Form2", "Text3", true, "Text1", {"Form21", "Form22"}},
    // Filling the temperature box itself: clear of the next one (Delta Vbe).
    {"Form2", "Text3", true, "Text3", {"Form21", "Form22"}},
    {"Form2", "Text18", true, "Text1", {"Form14", "Form21"}},
    {"Form2", "Text15", true, "Text13", {"Form21", "Form14"}},
    {"Form2", "Text17", true, "Text17", {"Form14", "Form21"}, "Image3"},
    {"Form2", "Text11", true, "Text12", {"Form21"}},
    {"Form2", "Image3", false, "Text4", {"Calculator"}},
    // With the guide editor open.
    {"Form2", "Text3", true, "Text1", {"Form21", "Form22"}, "SSCommand1"},
    {"desaco", "Text3", true, "Text1", {"Form22"}},
    {"desaco", "Text17", true, "Text12", {"Form14"}},
    {"desaco", "Image3", false, "Text1", {"Calculator"}},
    {"ParcDesac", "Text19", true, "Text13", {"Form14"}},
    {"ParcDesac", "Image3", false, "Text13", {"Calculator"}},
    // Other designers: the common base, the current source, the power stages.
    {"Form4", "Text3", true, "Text1", {"Form22"}},
    {"Form4", "Text17", true, "Text2", {"Form14"}},
    {"Form4", "Image10", false, "Text1", {"Calculator"}},
    {"Form12", "Text6", true, "Text1", {"Form14"}},
    // The common collector: its emitter resistor, with its topic.
    {"Form17", "Text15", true, "Text8", {"Form21", "Form14"}},
    {"Form17", "Image5", false, "Text12", {"Calculator"}},
    {"Form10", "SSCommand3", false, "Text1", {"Calculator"}},
};

INSTANTIATE_TEST_SUITE_P(Pantallas, Herramientas,
                         ::testing::Combine(::testing::ValuesIn(kHerramientas),
                                            ::testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080))),
                         [](const auto& i) {
                             const CasoHerramienta& c = std::get<0>(i.param);
                             return std::string(c.clase) + "_" + c.control + "_" + c.foco + "_"
                                    + (c.antes ? std::string(c.antes) + "_" : std::string())
                                    + std::to_string(std::get<1>(i.param).width());
                         });

} // namespace
