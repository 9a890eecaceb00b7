// The gallery over the program's windows: whatever the student points at
// or opens while the gallery shows, nothing to read or click lies under it
// (judged from the screen as the widgets stand on it, not by the gallery's
// own rule), the side panel's texts are whole and its drawing beside the
// gallery; the gallery stays where it is unless that place would cover
// something, whichever window the student clicks.
#include "designers/desaco/desaco.h"
#include "designers/form2/form2.h"
#include "designers/framework/ajuste.h"
#include "designers/parcdesac/parcdesac.h"
#include "editors/editor.h"
#include "platform/aplicacion.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/twips.h"
#include "shell/galeria.h"
#include "shell/inicio.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/presentacion.h"
#include "shell/registro.h"
#include "shell/tira.h"
#include "support/captura.h"
#include "support/galeria.h"
#include "support/pantallas.h"
#include "support/prueba.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
    std::vector<QRect> dibujo = {};
};

void PrintTo(const CasoLibre& c, std::ostream* os) { *os << c.nombre; }

class LugarLibre : public ::testing::TestWithParam<CasoLibre> {};

// A 1000 x 700 zone; a 400 x 50 window.
const QRect kZonaLibre(0, 0, 1000, 700);
const QSize kVentana(400, 50);

TEST_P(LugarLibre, NearestPlaceThatCoversNothing) {
    const CasoLibre& c = GetParam();
    const QPoint p = shell::lugarLibre(kVentana, c.deseado, kZonaLibre, c.ocupado, c.dibujo);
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
        CasoLibre{"LeastWhenNothingIsFree", {0, 0}, {{0, 0, 1000, 690}}, {0, 650}},
        // A drawing under its own place: off it as off a text.
        CasoLibre{"ClearOfADrawingToo", {200, 500}, {}, {200, 520}, {{100, 480, 300, 40}}},
        // Nothing free: a place over the drawing rather than over a text,
        // however little of the text and much of the drawing (thin rows of
        // text every 40 pixels below, the drawing above).
        CasoLibre{"ADrawingBeforeAText", {0, 600},
                  {{0, 360, 1000, 2}, {0, 400, 1000, 2}, {0, 440, 1000, 2}, {0, 480, 1000, 2}, {0, 520, 1000, 2},
                   {0, 560, 1000, 2}, {0, 600, 1000, 2}, {0, 640, 1000, 2}, {0, 680, 1000, 2}},
                  {0, 310}, {{0, 0, 1000, 350}}},
        // Nothing free: of the places over no text, the one over the least
        // of the drawing, though farther.
        CasoLibre{"TheLeastOfTheDrawing", {0, 100}, {{0, 0, 1000, 100}, {0, 200, 1000, 200}, {0, 460, 1000, 240}},
                  {0, 410}, {{0, 100, 1000, 100}, {0, 400, 1000, 20}}}),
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

// The program started once on a screen of a student's size, in one
// language; every road a student takes runs on it in turn, back to the
// start-up window after each. Pictures of the screen at the main steps
// are written when VELMORA_CAPTURAS names a folder (under a real display,
// the whole screen); the checks run always.
class SitioGaleria : public prueba::ConGuion, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {
protected:
    QTemporaryDir dir;
    QString carpeta, prefijo;
    MDIForm1* m = nullptr;
    Form16* g = nullptr;
    shell::Tira* tira = nullptr;
    QSize tam;

    bool ingles() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        prueba::ConGuion::SetUp();
        carpeta = prueba::carpetaCapturas();
        plat::IdiomaIngles = ingles();
        tam = std::get<0>(GetParam());
        prefijo = QStringLiteral("galeria_%1").arg(tam.width());
        Form16::usarCandado(dir.filePath("velmora.lock"));
    }
    void TearDown() override {
        prueba::ConGuion::TearDown();
        Form16::usarCandado(dir.filePath("velmora.lock"));
    }
    QString idiomaCaso() const { return ingles() ? "en" : "es"; }
    // A picture of the screen, when pictures are asked for.
    void foto(const std::string& nombre) {
        if (carpeta.isEmpty()) return;
        // The gallery's own moves done, on a real display too.
        QTest::qWait(prueba::pantallaReal() ? 600 : 0);
        esperar();
        QScreen* pantalla = prueba::pantallaDe(tam);
        QPixmap foto;
        if (prueba::pantallaReal()) {
            foto = pantalla->grabWindow(0);
        } else {
            // Headless: the windows painted where they stand, the main
            // window first.
            foto = QPixmap(pantalla->size());
            foto.fill(Qt::darkGray);
            QPainter p(&foto);
            std::vector<QWidget*> ventanas{m};
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != m && w != g && w->isVisible() && w->windowType() != Qt::Popup) ventanas.push_back(w);
            ventanas.push_back(g);
            for (QWidget* w : ventanas)
                if (w->isVisible()) p.drawPixmap(w->geometry().topLeft() - pantalla->geometry().topLeft(), w->grab());
        }
        foto.save(carpeta + "/" + prefijo + "_" + idiomaCaso() + "_" + QString::fromStdString(nombre) + ".png");
    }
    // The program as start-up leaves it on that screen, in that language.
    bool arrancar() {
        QScreen* pantalla = prueba::pantallaDe(tam);
        if (!pantalla) return false;
        plat::SaveSetting(plat::TituloPrograma(), "Predeterminados", "fCastIng", ingles() ? "1" : "0");
        prueba::principalEn(pantalla);
        shell::Main();
        m = MDIForm1::instancia();
        g = plat::Predeterminada<Form16>::siExiste();
        tira = shell::tiraDe(m);
        esperar();
        return g != nullptr;
    }
    static void esperar() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // The program's own deferred work done, without painting the screen
    // (what the checks look at does not wait for a paint).
    static void asentar() {
        for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    // Nothing the student reads or clicks under the gallery, and the
    // explanation panels that keep their text clear of it still show the
    // whole of it.
    void comprobar(const std::string& donde) {
        const std::vector<std::string> bajo = prueba::bajoLaGaleria(g);
        EXPECT_EQ(bajo, std::vector<std::string>{}) << donde << ", the gallery at " << g->frameGeometry().x() << ","
                                                    << g->frameGeometry().y() << ", " << lugares();
        if (g->isHidden()) return;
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
    // What the program keeps clear of under the gallery, for the message.
    std::string lugares() const {
        std::string r;
        for (const QRect& q : shell::loQueNoTapa(g))
            if (q.intersects(g->frameGeometry()))
                r += std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x"
                     + std::to_string(q.height()) + "; ";
        return r.empty() ? "nothing of the program's to keep clear of there" : "the program keeps clear of " + r;
    }
    // A step that may move the gallery only where it stands would cover
    // something.
    void paso(const std::string& donde, const std::function<void()>& hacer) {
        const bool antes = !g->isHidden();
        const QRect donde0 = g->frameGeometry();
        hacer();
        esperar();
        comprobar(donde);
        if (antes && !g->isHidden() && g->frameGeometry() != donde0) {
            EXPECT_NE(prueba::bajo(donde0, g), std::vector<std::string>{})
                << donde << ": the gallery moved from " << donde0.x() << "," << donde0.y() << " to " << g->x()
                << "," << g->y() << " with its place clear";
        }
    }
    // Back to the start-up window alone, no design kept, the gallery shown:
    // an editor is closed (Yes) without keeping its text (No), a designer
    // without saving (No).
    void volver() {
        auto cerrar = [this](QWidget* w, QWidget* ventana) {
            if (qobject_cast<editores::EditorTexto*>(ventana)) guion->respuestas.assign({plat::vbYes, plat::vbNo});
            else guion->respuestas.assign({plat::vbNo});
            w->close();
        };
        for (QMdiSubWindow* sw : m->mdi()->subWindowList())
            if (sw->widget() != primerForm2()) cerrar(sw, sw->widget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m && w != g && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                cerrar(w, w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        esperar();
        guion->respuestas.clear();
        if (g->isHidden()) m->pulsar("mnudise");
        esperar();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m && w != g && w->isVisible()) ADD_FAILURE() << "still open: " << w->objectName().toStdString();
        EXPECT_EQ(m->mdi()->subWindowList().size(), 1);
    }
};

TEST_P(SitioGaleria, NothingToReadOrClickUnderTheGallery) {
    if (!arrancar()) GTEST_SKIP() << "no screen of that size";
    // At start-up the gallery keeps its own place on the program's screen.
    const QPoint propio = prueba::pantallaDe(tam)->geometry().topLeft() + QPoint(plat::px(3480), plat::px(7620));
    EXPECT_EQ(g->pos(), propio);
    comprobar("start-up");
    foto("inicio");

    // Pointing at the gallery's buttons and the strip's describes each
    // circuit on the side panel: every text whole, the drawing beside the
    // gallery, and the gallery where it stands (under the mouse).
    const QPoint quieta = g->pos();
    // The texts of the left column and of the picture shown (the splash's
    // title labels lie under the pictures on purpose).
    auto cortados = [&] {
        std::vector<std::string> r = prueba::textosCortados(m->Picture2);
        for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
            if (m->picture(n)->isVisible())
                for (std::string& t : prueba::textosCortados(m->picture(n))) r.push_back(std::move(t));
        return r;
    };
    auto panel = [&](const std::string& donde) {
        asentar();
        EXPECT_EQ(cortados(), std::vector<std::string>{}) << donde;
        comprobar(donde);
        EXPECT_EQ(g->pos(), quieta) << donde;
        if (m->Label21->isVisible()) {
            shell::Label21_MouseMove();
            asentar();
            EXPECT_EQ(cortados(), std::vector<std::string>{}) << donde << ", proverb";
        }
    };
    // The strip's introductions lay the same pictures out a little shorter,
    // and leave the column as high as the main window's load made it (but
    // the first circuit's): on the smallest screen, first, the poem first.
    for (int i = 11; i >= 0 && tam.width() == 1024; --i) {
        tira->imgButton_MouseMove(i, 0, 0, 0, 0);
        panel("strip button " + std::to_string(i));
    }
    for (int i = 0; i < 12; ++i) {
        g->imgButton_MouseMove(i, 0, 0, 0, 0);
        panel("gallery button " + std::to_string(i));
        if (i == 8) foto("claseb");
    }
    g->Image1_MouseMove();
    panel("capacitor");
    foto("desacoplado");
    g->image2_MouseMove();
    panel("partly bypassed");
    g->lblButton_MouseMove();
    panel("lettered button");
    shell::SSPanel1_MouseMove();
    esperar();

    // The fully bypassed stage opened beside the start-up window, at its Rb2
    // box, the longest explanation its panel gives; the gallery put down by
    // the student over that panel: once let go of, it leaves the whole text
    // in sight, beside it or elsewhere (on the smallest screen, in both
    // languages). Then back to its own place.
    if (tam.width() == 1024) {
        auto soltar = [&](const QPoint& p) {
            g->move(p);
            QTest::qWait(0);
            QTRY_VERIFY_WITH_TIMEOUT(!g->findChild<QTimer*>()->isActive(), 3000);
            esperar();
        };
        g->Image1_Click();
        esperar();
        auto* d = activa<disenos::desaco>(m);
        ASSERT_NE(d, nullptr);
        d->Text18->show();
        d->Text18->setEnabled(true);
        d->ev.SetFocusAhora(d->Text18);
        EXPECT_TRUE(d->SSPanel1->text().startsWith(plat::L("Si asigna valores", "If  assigns values")));
        const QRect explicacion(d->SSPanel1->mapToGlobal(QPoint(0, 0)), d->SSPanel1->size());
        soltar(QPoint(explicacion.left(), explicacion.center().y() - g->frameGeometry().height() / 2));
        comprobar("dropped over the explanation at the Rb2 box");
        foto("rb2");
        volver();
        soltar(propio);
        EXPECT_EQ(g->pos(), propio);
    }

    // Every window a student opens from the gallery, the strip, the menus
    // and the start-up window, and closes again: on the students' small
    // screens, where room is short.
    for (const Camino& c : kCaminos) {
        if (tam.height() > 768) break;
        paso(c.nombre, [&] { c.abrir(m, g); });
        foto(std::string("camino_") + c.nombre);
        EXPECT_EQ(!g->isHidden(), c.galeriaSigue) << c.nombre;
        paso(std::string(c.nombre) + ", closed again", [&] { volver(); });
    }

    // Several designers open, clicked between, and Designs pressed.
    paso("second common emitter", [&] { g->imgButton_Click(10); });
    QMdiSubWindow* segundo = m->mdi()->activeSubWindow();
    paso("partly bypassed", [&] { g->image2_Click(); });
    paso("bypassed", [&] { g->Image1_Click(); });
    std::vector<QMdiSubWindow*> abiertas;
    for (QMdiSubWindow* sw : m->mdi()->subWindowList()) abiertas.push_back(sw);
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (QMdiSubWindow* sw : abiertas)
            paso("clicked " + sw->windowTitle().toStdString(), [&] { m->mdi()->setActiveSubWindow(sw); });
    paso("second common emitter clicked, Designs", [&] {
        m->mdi()->setActiveSubWindow(segundo);
        m->pulsar("mnudise");
    });
    foto("cuatro");
    paso("differential pair", [&] { g->imgButton_Click(0); });
    paso("Designs over five windows", [&] {
        m->mdi()->setActiveSubWindow(segundo);
        m->pulsar("mnudise");
    });
    EXPECT_FALSE(g->isHidden());
    foto("cinco");
    for (QMdiSubWindow* sw : m->mdi()->subWindowList())
        paso("clicked " + sw->windowTitle().toStdString(), [&] { m->mdi()->setActiveSubWindow(sw); });
    volver();

    // The report editor beside the start-up window.
    paso("report", [&] { primerForm2()->SSCommand3_Click(); });
    paso("report, Designs", [&] { m->pulsar("mnudise"); });
    foto("informe");
    volver();

    // Where the student puts the gallery is its own place from then on: a
    // clear place it keeps while windows come and go; dropped over a text
    // it moves aside once let go of (on the small screens, in one language:
    // it waits for the student to let go).
    if (ingles() || tam.height() > 768) return;
    const QRect area =
        QRect(m->mdi()->viewport()->mapToGlobal(QPoint(0, 0)), m->mdi()->viewport()->size()) & m->screen()->availableGeometry();
    const QPoint rincon = area.bottomRight() - QPoint(g->frameGeometry().width(), g->frameGeometry().height()) + QPoint(1, 1);
    g->move(rincon);
    QTest::qWait(0);
    esperar();
    paso("a window beside the student's place", [&] { g->image2_Click(); });
    paso("closed again", [&] { volver(); });
    EXPECT_EQ(g->pos(), rincon);
    const QPoint columna = primerForm2()->Text8->mapToGlobal(QPoint(0, 0));
    g->move(columna);
    QTRY_VERIFY_WITH_TIMEOUT(g->pos() != columna, 3000);
    esperar();
    comprobar("dropped over the data column");
}

// Designs brings the gallery back over each designer in front, on the
// smallest screen, where the designer leaves no free place: it covers none
// of its texts, its boxes or the texts its circuit picture writes.
class GaleriaSobreDisenadores : public SitioGaleria {};

TEST_P(GaleriaSobreDisenadores, BroughtBackItCoversNoTextOrBoxOfTheDesignerInFront) {
    if (!arrancar()) GTEST_SKIP() << "no screen of that size";
    struct Apertura {
        std::string clase;
        std::function<void()> abrir;
    };
    std::vector<Apertura> aperturas;
    // The gallery's circuit buttons, its two bypass pictures, and the File
    // menu for the two voltage-feedback stages the gallery opens through
    // their introduction.
    for (int i = 0; i <= 10; ++i) aperturas.push_back({"button " + std::to_string(i), [this, i] { g->imgButton_Click(i); }});
    aperturas.push_back({"desaco", [this] { g->Image1_Click(); }});
    aperturas.push_back({"ParcDesac", [this] { g->image2_Click(); }});
    aperturas.push_back({"Form8", [this] { m->pulsar("doce"); }});
    aperturas.push_back({"Form18", [this] { m->pulsar("trece"); }});
    for (const Apertura& a : aperturas) {
        a.abrir();
        esperar();
        QWidget* delante = m->hijaActiva();
        ASSERT_NE(delante, nullptr) << a.clase;
        const std::string quien = a.clase + " (" + delante->metaObject()->className() + ")";
        m->pulsar("mnudise");
        esperar();
        EXPECT_FALSE(g->isHidden()) << quien;
        comprobar(quien + ", Designs");
        foto(std::string("designs_") + delante->metaObject()->className());
        volver();
    }
}

INSTANTIATE_TEST_SUITE_P(Pantalla, GaleriaSobreDisenadores,
                         ::testing::Combine(::testing::Values(QSize(1024, 768)), ::testing::Bool()),
                         [](const auto& i) { return std::get<1>(i.param) ? "English" : "Spanish"; });

INSTANTIATE_TEST_SUITE_P(Pantallas, SitioGaleria,
                         ::testing::Combine(::testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)),
                                            ::testing::Bool()),
                         [](const auto& i) {
                             return std::to_string(std::get<0>(i.param).width())
                                    + (std::get<1>(i.param) ? "_English" : "_Spanish");
                         });

} // namespace
