// The framework on a fake host: what a designer window asks of the shell
// (the workspace, the side panel and strip, the gallery, the topic help, the
// shared file dialog, the arrangement of windows, the calculator), with no
// main window at all.
#include "designers/framework/anfitrion.h"
#include "designers/framework/disenador.h"
#include "platform/commondialog.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "support/prueba.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <vector>

using disenos::Arreglo;
using disenos::PaginaTema;
using disenos::Rasgos;

namespace {

// Falso records the host requests the tests check instead of acting on them: counters for the hide
// and close calls, and vectors for topic pages, arrangements and requested window classes, so each
// test can compare values before and after a call.
class Falso : public disenos::Anfitrion {
public:
    int paneles = 0, barras = 0, temasCerrados = 0;
    std::vector<PaginaTema> paginas;
    std::vector<Arreglo> arreglos, marcados;
    std::vector<QString> nuevas;
    plat::CommonDialog dialogo;
    // QPointer fields turn null once their widget is deleted elsewhere, which is how the
    // calculator test sees whether closing the designer destroyed it.
    QPointer<QWidget> galeriaV, calculadora;

    // With no workspace returned, the designer gets no subwindow, as the first test checks through
    // subventana().
    QMdiArea* area() override { return nullptr; }
    void ocultarPanel() override { ++paneles; }
    void ocultarBarra() override { ++barras; }
    QWidget* galeria() override { return galeriaV; }
    plat::CommonDialog& dialogoArchivos() override { return dialogo; }
    void ordenarVentanas(Arreglo sinMarca) override { arreglos.push_back(sinMarca); }
    void marcarArreglo(Arreglo a) override { marcados.push_back(a); }
    void ayudaGeneral() override {}
    void mostrarTema(const PaginaTema& p) override { paginas.push_back(p); }
    void cerrarTemas() override { ++temasCerrados; }
    editores::EditorTexto* editorInformes() override { return nullptr; }
    QWidget* nuevaVentana(const QString& clase) override {
        nuevas.push_back(clase);
        return nullptr;
    }
    // Both lookups return the calculator only for the class name "Calculator" and nullptr for any
    // other; nuevaVentana only logs the class and also returns nullptr.
    QWidget* ventana(const QString& clase) override { return ventanaSiExiste(clase); }
    QWidget* ventanaSiExiste(const QString& clase) override {
        return clase == QLatin1String("Calculator") ? calculadora.data() : nullptr;
    }
};

class Chico : public disenos::Disenador {
public:
    QLineEdit *A, *B;
    explicit Chico(const Rasgos& r) {
        ponerRasgos(r);
        A = disenos::nuevaCaja(this, "A", "1", 120, 120, 900);
        B = disenos::nuevaCaja(this, "B", "2", 120, 480, 900);
        ponerFiltro("Prueba (*.PRB)|*.PRB", "Test (*.TST)|*.TST");
        using L = disenos::LineaArchivo;
        // The lambda maps a line id to its box: 0 gives A, any other id gives B.
        ponerArchivo({L::de(0), L::de(1)}, [this](int id) { return id == 0 ? A : B; });
        ponerTemas({{B, {}, " clave B", "pista B", "hint B", " key B"}});
        cargar();
    }
};

class ConAnfitrionFalso : public prueba::ConGuion {
protected:
    Falso falso;
    // antes holds the host that was in place, so TearDown can restore it and later tests see no
    // trace of the fake.
    disenos::Anfitrion* antes = nullptr;
    void SetUp() override {
        prueba::ConGuion::SetUp();
        antes = disenos::ponerAnfitrion(&falso);
    }
    void TearDown() override {
        disenos::ponerAnfitrion(antes);
        // Deleting through a QPointer that is already null, because the test deleted the widget or
        // closing took the calculator, deletes nothing, so teardown works whichever path the test
        // took.
        delete falso.galeriaV;
        delete falso.calculadora;
        prueba::ConGuion::TearDown();
    }
};

TEST_F(ConAnfitrionFalso, WithoutAWorkspaceTheWindowStandsAloneAndActivationClearsTheShell) {
    // Each run makes a fresh visible gallery; after Form_Activate the gallery is hidden exactly
    // when ocultaGaleria is set, and each of the three host counters rises by one.
    for (const bool ocultaGaleria : {false, true}) {
        falso.galeriaV = new QWidget;
        falso.galeriaV->show();
        auto* c = new Chico(Rasgos{.ocultaGaleria = ocultaGaleria});
        c->show();
        EXPECT_EQ(c->subventana(), nullptr);
        EXPECT_TRUE(c->isVisible());
        const int paneles = falso.paneles, barras = falso.barras, temas = falso.temasCerrados;
        c->Form_Activate();
        EXPECT_EQ(falso.paneles, paneles + 1);
        EXPECT_EQ(falso.barras, barras + 1);
        EXPECT_EQ(falso.temasCerrados, temas + 1);
        EXPECT_EQ(falso.galeriaV->isHidden(), ocultaGaleria) << ocultaGaleria;
        // Setting the cancel flag before close keeps the close from asking the save question.
        c->setOperCancelo(true);
        c->close();
        delete falso.galeriaV;
    }
}

TEST_F(ConAnfitrionFalso, FieldHelpAsksForThePageTheLanguageAndFeaturesSay) {
    using D = PaginaTema::Donde;
    // Each case pairs the language, the features and B's tag with the page location and the key
    // and hint the host must receive; nullopt means the page brings none.
    const struct {
        bool ingles, pistaEnRotulo, titulada, marcada;
        D donde;
        std::optional<QString> clave, pista;
    } casos[] = {
        {false, false, false, true, D::Pista, " clave B", "pista B"},
        {false, true, true, true, D::Pista, " clave B", "pista B"},
        {false, false, false, false, D::Pista, std::nullopt, std::nullopt},
        {true, true, true, true, D::PistaEnRotulo, " key B", "hint B"},
        {true, true, false, false, D::PistaEnRotulo, std::nullopt, std::nullopt},
        // Without the English hint label: the window's English page, the
        // topic button untouched.
        {true, false, false, true, D::PaginaInglesa, std::nullopt, std::nullopt},
    };
    for (const auto& k : casos) {
        falso.paginas.clear();
        plat::IdiomaIngles = k.ingles;
        Chico c(Rasgos{.pistaInglesEnRotulo = k.pistaEnRotulo, .ayudaTitulada = k.titulada});
        // In the table only the cases tagged "1" get B's key and hint, and not all of them: in
        // English without the hint label the host gets the English page with neither.
        disenos::Disenador::ponerTag(c.B, k.marcada ? "1" : "0");
        c.AyudaCampo();
        const auto traza = ::testing::Message() << k.ingles << k.pistaEnRotulo << k.marcada;
        ASSERT_EQ(falso.paginas.size(), 1u) << traza;
        const PaginaTema& p = falso.paginas[0];
        EXPECT_EQ(p.donde, k.donde) << traza;
        EXPECT_EQ(p.titulada, k.titulada) << traza;
        EXPECT_EQ(p.clave, k.clave) << traza;
        EXPECT_EQ(p.pista, k.pista) << traza;
        c.setOperCancelo(true);
    }
    // The language flag is a global, so it is reset after the loop to keep it from leaking into
    // later tests.
    plat::IdiomaIngles = false;
}

// Every designer opens with the main window's side panel out of the way: the
// load asks the host once, before the designer's own load runs.
TEST_F(ConAnfitrionFalso, TheLoadHidesTheSidePanelOnce) {
    // The count is taken before construction because cargar() in Chico's constructor already asks
    // the host to hide the panel.
    const int paneles = falso.paneles;
    auto* c = new Chico(Rasgos{});
    EXPECT_EQ(falso.paneles, paneles + 1);
    delete c;
}

TEST_F(ConAnfitrionFalso, ClosingTakesTheCalculatorAlongOnlyWhereTheFeatureSaysSo) {
    for (const bool cierra : {false, true}) {
        falso.calculadora = new QWidget;
        falso.calculadora->show();
        auto* c = new Chico(Rasgos{.cierraCalculadora = cierra});
        c->setOperCancelo(true);  // no save question
        EXPECT_TRUE(c->Form_Unload());
        // Delivering posted DeferredDelete events lets any deleteLater on the calculator take
        // effect before its QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(falso.calculadora.isNull(), cierra) << cierra;
        delete c;
        delete falso.calculadora;
    }
}

TEST_F(ConAnfitrionFalso, TheHostsDialogSavesAndTheIconsArrangeTheWorkspace) {
    QTemporaryDir dir;
    Chico c(Rasgos{});
    c.setOperCancelo(true);
    // The script answers the next file request with this path, so the save runs without a dialog
    // being shown.
    guion->archivos = {dir.filePath("nuevo.PRB")};
    ASSERT_TRUE(c.CDL_GuardarDatos());
    EXPECT_EQ(c.NombreArchivo(), dir.filePath("nuevo.PRB"));
    EXPECT_EQ(falso.dialogo.FileName, dir.filePath("nuevo.PRB"));
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    // The Spanish title is expected because IdiomaIngles is false here.
    EXPECT_EQ(guion->pedidosArchivo[0].titulo, "Guardar Circuito");

    // With no Window item checked the guide cascades, the report tiles.
    c.abrirGuia("guia1.Lab", "frmEdito1");
    c.abrirInforme();
    // The guide asks for Cascada and a new frmEdito1 window, the report only for Vertical, in that
    // order.
    EXPECT_EQ(falso.arreglos, (std::vector<Arreglo>{Arreglo::Cascada, Arreglo::Vertical}));
    EXPECT_EQ(falso.nuevas, std::vector<QString>{"frmEdito1"});
}

TEST_F(ConAnfitrionFalso, ResultsAndReportsMayLeaveAWorkspaceWithNoItemCheckedAsItIs) {
    using O = disenos::Disenador::Orden;
    Chico c(Rasgos{});
    c.setOperCancelo(true);
    c.abrirInforme(false, O::SiMarcado);
    disenos::Disenador::mostrarResultados(QStringLiteral("hoja"), O::SiMarcado);
    disenos::Disenador::mostrarResultados(QStringLiteral("hoja"));
    // Trace: with Orden::SiMarcado and no Window item checked, the report and the first results
    // sheet each send Ninguno, and the default order on the second sheet sends Vertical.
    EXPECT_EQ(falso.arreglos, (std::vector<Arreglo>{Arreglo::Ninguno, Arreglo::Ninguno, Arreglo::Vertical}));
}

} // namespace
