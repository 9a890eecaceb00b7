// The gallery over the workspace: whatever window the program opens while
// the gallery shows, no label, box or editor text a student reads or types
// in lies under the gallery; it keeps its own place where that place is
// clear, stays shown where the program keeps it shown, and its place moves
// back when the window that pushed it aside goes.
#include "designers/desaco/desaco.h"
#include "designers/form2/form2.h"
#include "designers/framework/ajuste.h"
#include "designers/parcdesac/parcdesac.h"
#include "platform/aplicacion.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/twips.h"
#include "shell/galeria.h"
#include "shell/inicio.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "shell/tira.h"
#include "support/captura.h"
#include "support/galeria.h"
#include "support/pantallas.h"
#include "support/prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>

namespace {

using shell::Form16;
using shell::MDIForm1;

// ---- The search on its own ----

struct CasoLibre {
    const char* nombre;
    QPoint deseado;
    std::vector<QRect> ocupado;
    QPoint esperado;
};

void PrintTo(const CasoLibre& c, std::ostream* os) { *os << c.nombre; }

class LugarLibre : public ::testing::TestWithParam<CasoLibre> {};

// A 1000 x 700 zone; a 400 x 50 window.
const QRect kZonaLibre(0, 0, 1000, 700);
const QSize kVentana(400, 50);

TEST_P(LugarLibre, NearestPlaceThatCoversNothing) {
    const CasoLibre& c = GetParam();
    const QPoint p = shell::lugarLibre(kVentana, c.deseado, kZonaLibre, c.ocupado);
    EXPECT_EQ(p, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LugarLibre,
    ::testing::Values(
        CasoLibre{"ItsOwnPlaceWhenClear", {200, 500}, {{0, 0, 190, 700}, {0, 560, 1000, 20}}, {200, 500}},
        // Outside the zone and over nothing: it stays.
        CasoLibre{"OutsideTheZoneOverNothing", {900, 900}, {{0, 0, 1000, 700}}, {900, 900}},
        // A row of boxes under it: just below them.
        CasoLibre{"JustBelowWhatItCovered", {200, 500}, {{100, 480, 300, 40}}, {200, 520}},
        // The room below is gone: just above.
        CasoLibre{"JustAboveWhenBelowIsTaken", {200, 500}, {{100, 510, 300, 40}, {0, 560, 1000, 140}}, {200, 460}},
        // A column at its left: to its right.
        CasoLibre{"ToTheSide", {200, 300}, {{0, 0, 250, 700}}, {250, 300}},
        // Pushed into the zone's corner.
        CasoLibre{"IntoTheCorner", {600, 650}, {{0, 0, 1000, 640}}, {600, 650}},
        CasoLibre{"IntoTheZone", {600, 660}, {{0, 0, 1000, 640}, {990, 0, 10, 700}}, {590, 650}},
        // Texts everywhere: the place that covers least of them.
        CasoLibre{"LeastWhenNothingIsFree", {0, 0}, {{0, 0, 1000, 690}}, {0, 650}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- The program's windows ----

struct Camino {
    const char* nombre;
    std::function<void(MDIForm1*, Form16*)> abrir;
    bool galeriaSigue;  // the gallery stays shown
};

disenos::Form2* primerForm2() { return plat::Predeterminada<disenos::Form2>::siExiste(); }

template <class W> W* activa(MDIForm1* m) { return qobject_cast<W*>(m->hijaActiva()); }

const Camino kCaminos[] = {
    // Designers: from the File menu, the strip and the gallery.
    {"NewCommonEmitter", [](MDIForm1* m, Form16*) { m->pulsar("once"); }, true},
    {"NewDifferentialPair", [](MDIForm1* m, Form16*) { m->pulsar("uno"); }, false},
    {"StripCommonEmitter", [](MDIForm1* m, Form16*) { shell::tiraDe(m)->imgButton_Click(10); }, true},
    {"StripClassB", [](MDIForm1* m, Form16*) { shell::tiraDe(m)->imgButton_Click(8); }, false},
    {"GalleryCommonEmitter", [](MDIForm1*, Form16* g) { g->imgButton_Click(10); }, true},
    {"GalleryCommonBase", [](MDIForm1*, Form16* g) { g->imgButton_Click(2); }, false},
    {"GalleryBypassed", [](MDIForm1*, Form16* g) { g->Image1_Click(); }, true},
    {"GalleryPartlyBypassed", [](MDIForm1*, Form16* g) { g->image2_Click(); }, true},
    // A second instance of each common-emitter window.
    {"TwoCommonEmitters",
     [](MDIForm1* m, Form16* g) {
         g->imgButton_Click(10);
         m->pulsar("once");
     },
     true},
    {"SecondPartlyBypassed",
     [](MDIForm1* m, Form16* g) {
         g->image2_Click();
         if (auto* p = activa<disenos::ParcDesac>(m)) p->Picture8_Click();
     },
     true},
    {"BypassedClone",
     [](MDIForm1* m, Form16* g) {
         g->Image1_Click();
         if (auto* d = activa<disenos::desaco>(m)) d->Image5_Click();
     },
     true},
    // The variant keys and the clone of the start-up designer.
    {"KeyBypassed", [](MDIForm1*, Form16*) { primerForm2()->Picture6_Click(); }, true},
    {"KeyPartlyBypassed", [](MDIForm1*, Form16*) { primerForm2()->Picture4_Click(); }, true},
    {"CloneCommonEmitter", [](MDIForm1*, Form16*) { primerForm2()->Image5_Click(); }, true},
    // The report and guide editors.
    {"ReportOfTheCommonEmitter", [](MDIForm1*, Form16*) { primerForm2()->SSCommand3_Click(); }, true},
    {"GuideOfTheCommonEmitter", [](MDIForm1*, Form16*) { primerForm2()->SSCommand1_Click(); }, true},
    {"ReportOfThePartlyBypassed",
     [](MDIForm1* m, Form16* g) {
         g->image2_Click();
         if (auto* p = activa<disenos::ParcDesac>(m)) p->SSCommand3_Click();
     },
     true},
    {"ReportOfTheBypassed",
     [](MDIForm1* m, Form16* g) {
         g->Image1_Click();
         if (auto* d = activa<disenos::desaco>(m)) d->SSCommand3_Click();
     },
     true},
    {"GalleryEditor", [](MDIForm1*, Form16* g) { g->Image29_Click(); }, true},
    {"ToolsEdit", [](MDIForm1* m, Form16*) { m->pulsar("mnuEdit"); }, true},
    {"HelpProject", [](MDIForm1* m, Form16*) { m->pulsar("mnuProy"); }, true},
};

void PrintTo(const Camino& c, std::ostream* os) { *os << c.nombre; }

// The program started on a screen of a student's size.
class GaleriaEnPantalla : public prueba::ConGuion {
protected:
    QTemporaryDir dir;
    MDIForm1* m = nullptr;
    Form16* g = nullptr;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        Form16::usarCandado(dir.filePath("velmora.lock"));
    }
    void TearDown() override {
        prueba::ConGuion::TearDown();
        Form16::usarCandado(dir.filePath("velmora.lock"));
    }
    // The program as start-up leaves it on that screen, in that language.
    bool arrancar(const QSize& tam, bool ingles) {
        QScreen* pantalla = prueba::pantallaDe(tam);
        if (!pantalla) return false;
        plat::SaveSetting(plat::TituloPrograma(), "Predeterminados", "fCastIng", ingles ? "1" : "0");
        prueba::principalEn(pantalla);
        shell::Main();
        m = MDIForm1::instancia();
        g = plat::Predeterminada<Form16>::siExiste();
        esperar();
        return g != nullptr;
    }
    static void esperar() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void comprobar(const std::string& donde) {
        EXPECT_EQ(prueba::bajoLaGaleria(g), std::vector<std::string>{}) << donde;
        if (g->isHidden()) return;
        EXPECT_TRUE(g->screen()->availableGeometry().contains(g->frameGeometry())) << donde;
        // The explanation panels that keep their text clear of the gallery
        // still show the whole of it.
        for (QMdiSubWindow* sw : m->mdi()->subWindowList()) {
            if (sw->isHidden() || !sw->widget()) continue;
            for (QLabel* l : sw->widget()->findChildren<QLabel*>()) {
                if (!disenos::mantieneTextoLibre(l) || !l->isVisibleTo(sw)) continue;
                l->repaint();
                const QRect t = disenos::rectanguloTexto(l);
                const QSize s = disenos::tamanoTexto(l, t.width());
                EXPECT_TRUE(s.width() <= t.width() && s.height() <= t.height())
                    << donde << ": " << l->objectName().toStdString() << " needs " << s.width() << "x"
                    << s.height() << ", has " << t.width() << "x" << t.height();
            }
        }
    }
};

class SitioGaleria : public GaleriaEnPantalla,
                     public ::testing::WithParamInterface<std::tuple<Camino, QSize, bool>> {};

TEST_P(SitioGaleria, NothingToReadUnderTheGallery) {
    const auto& [camino, tam, ingles] = GetParam();
    if (!arrancar(tam, ingles)) GTEST_SKIP() << "no screen of that size";
    // At start-up the gallery keeps its own place on the program's screen.
    const QPoint propio = prueba::pantallaDe(tam)->geometry().topLeft() + QPoint(plat::px(3480), plat::px(7620));
    EXPECT_EQ(g->pos(), propio);
    comprobar("start-up");

    camino.abrir(m, g);
    esperar();
    EXPECT_EQ(!g->isHidden(), camino.galeriaSigue);
    comprobar(camino.nombre);

    // The window that came closes: back to its own place, or as near as
    // the windows still open let it.
    if (QMdiSubWindow* sw = m->mdi()->activeSubWindow(); sw && sw->widget() != primerForm2()) {
        sw->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        esperar();
        comprobar(std::string(camino.nombre) + ", closed again");
        if (m->mdi()->subWindowList().size() == 1 && !g->isHidden()) {
            EXPECT_EQ(g->pos(), propio);
        }
    }
}

// Where the student puts the gallery is its own place from then on: a
// clear place it keeps while windows come and go; over a text it moves
// aside, and back when that text goes.
class SitioPropio : public GaleriaEnPantalla, public ::testing::WithParamInterface<QSize> {};

TEST_P(SitioPropio, TheStudentsPlaceIsItsOwn) {
    if (!arrancar(GetParam(), false)) GTEST_SKIP() << "no screen of that size";
    const QRect area = QRect(m->mdi()->viewport()->mapToGlobal(QPoint(0, 0)), m->mdi()->viewport()->size())
                       & m->screen()->availableGeometry();
    // The bottom right corner of the workspace, where nothing stands.
    const QPoint rincon = area.bottomRight() - QPoint(g->frameGeometry().width(), g->frameGeometry().height()) + QPoint(1, 1);
    g->move(rincon);
    esperar();
    g->image2_Click();
    esperar();
    comprobar("a window beside the student's place");
    m->mdi()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    esperar();
    EXPECT_EQ(g->pos(), rincon);

    // Dropped over the start-up window's data column: aside once the
    // student lets go of it, and nothing under it.
    const QPoint columna = primerForm2()->Text8->mapToGlobal(QPoint(0, 0));
    g->move(columna);
    QTRY_VERIFY_WITH_TIMEOUT(g->pos() != columna, 3000);
    esperar();
    comprobar("dropped over the data column");
}

// Pictures of the screen with the gallery beside each window a student
// opens from it or from the start-up window: written only when
// VELMORA_CAPTURAS names a folder (under a real display, the whole screen).
using CapturaGaleria = prueba::Capturas<GaleriaEnPantalla>;

TEST_P(CapturaGaleria, BesideEachWindowItOpens) {
    prefijo = "galeria";
    // A student's small screen (under a real display, a display of that size).
    if (!arrancar(QSize(1024, 768), GetParam())) GTEST_SKIP() << "no 1024 x 768 screen";
    const std::pair<const char*, std::function<void()>> vistas[] = {
        {"inicio", [] {}},
        {"parcdesac", [this] { g->image2_Click(); }},
        {"desaco", [this] { g->Image1_Click(); }},
        {"form2", [this] { g->imgButton_Click(10); }},
        {"informe", [] { primerForm2()->SSCommand3_Click(); }},  // the last: its editor stays
    };
    for (const auto& [nombre, abrir] : vistas) {
        abrir();
        esperar();
        comprobar(nombre);
        // The gallery's own moves done, on a real display too.
        QTest::qWait(prueba::pantallaReal() ? 600 : 0);
        pantalla(QString::fromUtf8(nombre));
        // Back to the start-up window alone, no design kept.
        guion->respuestas.assign(4, plat::vbNo);
        for (QMdiSubWindow* sw : m->mdi()->subWindowList())
            if (sw->widget() != primerForm2()) sw->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        esperar();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaGaleria, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "English" : "Spanish"); });

INSTANTIATE_TEST_SUITE_P(Pantallas, SitioPropio, ::testing::Values(QSize(1024, 768), QSize(1366, 768)),
                         [](const auto& i) { return std::to_string(i.param.width()); });

INSTANTIATE_TEST_SUITE_P(Caminos, SitioGaleria,
                         ::testing::Combine(::testing::ValuesIn(kCaminos),
                                            ::testing::Values(QSize(1024, 768), QSize(1366, 768)),
                                            ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nombre) + "_"
                                    + std::to_string(std::get<1>(i.param).width())
                                    + (std::get<2>(i.param) ? "_English" : "_Spanish");
                         });

} // namespace
