// The designer framework on a small designer of its own: the design file
// table, the step cards of the input boxes, the panel, the balloons and life
// in the main window's workspace.
#include "designers/framework/ajuste.h"
#include "designers/framework/visibles.h"
#include "designers/framework/disenador.h"
#include "editors/editor.h"
#include "platform/ansi.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "platform/instancias.h"
#include "support/prueba.h"
#include "support/tapados.h"
#include "windows/form21.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

using disenos::Disenador;

namespace {

class Minimo : public Disenador {
public:
    QLineEdit *A, *B, *C;
    QLabel *R, *panel, *linea, *globo;
    QWidget* flecha;

    Minimo() {
        resize(600, 400);
        A = disenos::nuevaCaja(this, "A", "10", 120, 120, 900);
        B = disenos::nuevaCaja(this, "B", "5", 120, 480, 900);
        C = disenos::nuevaCaja(this, "C", "1", 120, 840, 900);
        R = disenos::nuevoRotulo(this, "R", "inicial", 1500, 120, 2000, 300);
        R->hide();
        panel = disenos::nuevoRotulo(this, "panel", "", 60, 4200, 9315, 900);
        linea = disenos::nuevoRotulo(this, "linea", "", 60, 3600, 6000, 300);
        globo = disenos::nuevoGlobo(this, "globo", "", 1500, 1500, 2000, 600);
        flecha = disenos::nuevaLinea(this, "flecha", 1020, 1600, 1500, 1600);
        // The common-emitter kind: the English hint label, the titled help
        // window, the report overwrite question, the calculator closed.
        ponerRasgos({.preguntaSobrescribirInforme = true,
                     .pistaInglesEnRotulo = true,
                     .cierraCalculadora = true,
                     .ayudaTitulada = true});
        ponerFiltro("Prueba (*.PRB)|*.PRB", "Test (*.TST)|*.TST");
        using L = disenos::LineaArchivo;
        ponerArchivo({L::de(0), L::de(1, L::Tipo::RotuloVisible), L::omitida("7"), L::de(2)},
                     [this](int id) { return std::vector<QWidget*>{A, R, B}.at(size_t(id)); });
        ponerPanel(panel);
        ponerIndicaciones(linea);
        ponerGlobos({{globo, flecha}});
        ponerMarcasALimpiar({B, C});
        ponerTemas({{B, {}, " clave B", "pista B", "hint B", {}},
                    {C, [this] { return !R->isHidden(); }, " clave C", "pista C", {}, {}}});
        cargar();
    }
    using Disenador::mostrarGlobo;
    using Disenador::ratonSobre;
};

class Framework : public prueba::ConGuion {
protected:
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }
    static QString leer(const QString& r) { return plat::leerArchivoAnsi(r).value_or(QString()); }
};

// ---- the design file ----

TEST_F(Framework, DatosFollowsTheTableAndAbrirReadsItBack) {
    auto* m = new Minimo;
    m->A->setText("1.5");
    m->R->setText("Eq=  3\nVolts");
    m->B->setText("");
    EXPECT_EQ(m->Datos(), "1.5\r\nEq=  3\nVolts\r\n7\r\n\r\n");
    m->setNombreArchivo(ruta("uno.PRB"));
    ASSERT_TRUE(m->Guardar());
    EXPECT_FALSE(m->modificado());
    EXPECT_EQ(leer(ruta("uno.PRB")), "1.5\r\nEq=  3\nVolts\r\n7\r\n\r\n\r\n");

    auto* n = new Minimo;
    n->setModificado(true);
    n->setNombreArchivo(ruta("uno.PRB"));
    n->Abrir();
    EXPECT_EQ(n->Datos(), m->Datos());
    EXPECT_FALSE(n->R->isHidden());  // a label read from the file is shown
    EXPECT_FALSE(n->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Framework, CarriageReturnInsideAValueCannotBreakTheLines) {
    auto* m = new Minimo;
    m->R->setText("a\rb\r\nc");
    EXPECT_EQ(m->Datos().split("\r\n").size(), 5);
    EXPECT_TRUE(m->Datos().startsWith("10\r\na b \nc\r\n"));
}

TEST_F(Framework, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const QString r = ruta("viejo.PRB");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, "viejo\r\n"));
    auto* m = new Minimo;
    m->setModificado(true);
    m->R->setText("ω no cabe en ANSI");
    m->setNombreArchivo(r);
    EXPECT_FALSE(m->Guardar());
    EXPECT_TRUE(m->modificado());
    EXPECT_EQ(leer(r), "viejo\r\n");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("viejo.PRB"));
}

TEST_F(Framework, NeverSavedDesignGivenToGuardarWritesNothing) {
    auto* m = new Minimo;
    m->setModificado(true);
    EXPECT_FALSE(m->Guardar());
    EXPECT_TRUE(m->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Framework, CancelledSaveDialogKeepsTheNameAndReturnsFalse) {
    auto* m = new Minimo;
    m->setNombreArchivo(ruta("mio.PRB"));
    auto& cd = shell::MDIForm1::instancia()->CommonDialog1;
    cd.FileName = ruta("otro.PRB");  // left by an earlier user of the shared dialog
    guion->archivos = {std::nullopt};
    EXPECT_FALSE(m->CDL_GuardarDatos());
    EXPECT_EQ(m->NombreArchivo(), ruta("mio.PRB"));
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_TRUE(guion->pedidosArchivo[0].guardar);
    EXPECT_EQ(guion->pedidosArchivo[0].titulo, "Guardar Circuito");
    EXPECT_EQ(guion->pedidosArchivo[0].filtro, "Prueba (*.PRB)|*.PRB");
    EXPECT_TRUE(guion->pedidosArchivo[0].confirmarSobrescribir);
    // The dialog starts at the design's own file, not at the other design's.
    EXPECT_EQ(guion->pedidosArchivo[0].nombreInicial, "mio.PRB");
    EXPECT_EQ(guion->pedidosArchivo[0].carpetaInicial, dir.path());
}

TEST_F(Framework, ANeverSavedDesignsSaveDialogStartsWithAnEmptyName) {
    auto& cd = shell::MDIForm1::instancia()->CommonDialog1;
    cd.FileName = ruta("otro.PRB");  // left by an earlier user of the shared dialog
    auto* m = new Minimo;
    guion->archivos = {std::nullopt};
    EXPECT_FALSE(m->CDL_GuardarDatos());
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_TRUE(guion->pedidosArchivo[0].nombreInicial.isEmpty());
    // No folder given: the dialog's own choice (the last folder used, else documents).
    EXPECT_TRUE(guion->pedidosArchivo[0].carpetaInicial.isEmpty());
}

// ---- step cards ----

// Text dragged from elsewhere and dropped into a box at x (pixels).
void soltar(QLineEdit* c, const QString& texto, int x) {
    QMimeData datos;
    datos.setText(texto);
    const QPoint donde(x, c->height() / 2);
    QDragEnterEvent entra(donde, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(c, &entra);
    QDropEvent suelta(donde, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(c, &suelta);
}

class Pasos : public Framework {
protected:
    Minimo* m = nullptr;
    int enters = 0, escs = 0, salidas = 0;
    void SetUp() override {
        Framework::SetUp();
        prueba::mostrarYEsperar(shell::MDIForm1::instancia());
        m = new Minimo;
        m->show();
        (void)QTest::qWaitForWindowExposed(m);
        auto& p = m->paso(m->A);
        p.vacioEnter = disenos::vacio::A;
        p.enter = [this] { ++enters; };
        p.escDefecto = "10";
        p.esc = [this] { ++escs; };
        p.limite = disenos::Limite{1, 10, 10, true};
        p.alSalir = [this] { ++salidas; };
        auto& q = m->paso(m->B);
        q.vacioSalir = disenos::vacio::B;
        q.focoSiVacio = m->A;
        m->paso(m->C);
        m->ev.SetFocusAhora(m->A);
    }
};

TEST_F(Pasos, EveryKeyMarksTheDesignAndLettersAreDropped) {
    QTest::keyClick(m->A, Qt::Key_X);
    EXPECT_TRUE(m->modificado());
    EXPECT_EQ(m->A->text(), "10");
    EXPECT_EQ(guion->beeps, 1);
    QTest::keyClick(m->A, Qt::Key_Comma);
    EXPECT_EQ(m->A->text(), "10.");
}

TEST_F(Pasos, EveryEditOfTheStudentMarksTheDesignAndAStepsWriteDoesNot) {
    struct Caso {
        const char* que;
        std::function<void(QLineEdit*)> hacer;
        std::function<void(QLineEdit*)> antes = {};  // before the design counts as saved
    };
    const Caso casos[] = {
        {"Delete", [](QLineEdit* c) { c->home(false); QTest::keyClick(c, Qt::Key_Delete); }},
        {"Shift+Delete cuts", [](QLineEdit* c) { c->selectAll(); QTest::keyClick(c, Qt::Key_Delete, Qt::ShiftModifier); }},
        {"Ctrl+X", [](QLineEdit* c) { c->selectAll(); QTest::keyClick(c, Qt::Key_X, Qt::ControlModifier); }},
        {"Ctrl+V", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"undo", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier); },
         [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_7); }},
        {"drop", [](QLineEdit* c) { soltar(c, "4", c->width() - 3); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QGuiApplication::clipboard()->setText("2");
        m->C->setText("123");
        m->ev.SetFocusAhora(m->C);
        if (c.antes) c.antes(m->C);
        m->setModificado(false);
        const QString antes = m->C->text();
        c.hacer(m->C);
        EXPECT_NE(m->C->text(), antes);
        EXPECT_TRUE(m->modificado());
    }
    m->setModificado(false);
    m->C->setText("5");
    m->B->setText("6");
    EXPECT_FALSE(m->modificado());
}

TEST_F(Pasos, PastedOrDroppedTextIsFilteredAsTypedKeysAre) {
    QGuiApplication::clipboard()->setText(QStringLiteral("a1,5x"));
    m->A->clear();
    QTest::keyClick(m->A, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m->A->text(), "1.5");
    EXPECT_EQ(guion->beeps, 1);  // one beep for the paste, not one per letter
    // Shift+Insert into a selection replaces it.
    QGuiApplication::clipboard()->setText(QStringLiteral("-2/7\n"));
    m->A->selectAll();
    QTest::keyClick(m->A, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m->A->text(), "27");
    // A drop goes through the same filter.
    m->A->clear();
    soltar(m->A, QStringLiteral("3,3 k"), 3);
    EXPECT_EQ(m->A->text(), "3.3");
    // Undo takes back the whole filtered paste.
    m->A->setText("9");
    m->A->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("x8"));
    QTest::keyClick(m->A, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m->A->text(), "98");
    QTest::keyClick(m->A, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m->A->text(), "9");
}

TEST_F(Pasos, ABoxWithoutTheFocusShowsTheBeginningOfItsText) {
    const QString largo = QStringLiteral("153.529811320754716981132");
    // Written by a step into a box that does not hold the focus.
    m->C->setText(largo);
    EXPECT_EQ(m->C->cursorPosition(), 0);
    // Entered by a focus move, the cursor waits at the end for more digits.
    m->ev.SetFocusAhora(m->C);
    EXPECT_EQ(m->C->cursorPosition(), largo.size());
    QTest::keyClick(m->C, Qt::Key_3);
    EXPECT_EQ(m->C->text(), largo + "3");
    // Left for another box: the beginning shows again.
    m->ev.SetFocusAhora(m->A);
    EXPECT_EQ(m->C->cursorPosition(), 0);
    // A step's write into the box that holds the focus leaves the cursor at the end.
    m->A->setText(largo);
    EXPECT_EQ(m->A->cursorPosition(), largo.size());
}

TEST_F(Pasos, EnterAndEscDispatch) {
    QTest::keyClick(m->A, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    m->A->setText("3");
    QTest::keyClick(m->A, Qt::Key_Escape);
    EXPECT_EQ(escs, 1);
    EXPECT_EQ(m->A->text(), "10");
    // A box without Esc ignores it.
    m->C->setText("4");
    QTest::keyClick(m->C, Qt::Key_Escape);
    EXPECT_EQ(m->C->text(), "4");
}

TEST_F(Pasos, EnterOnAnEmptyBoxShowsItsMessageAndKeepsTheFocus) {
    plat::IdiomaIngles = true;
    m->A->clear();
    guion->respuestas = {plat::vbOK};
    QTest::keyClick(m->A, Qt::Key_Return);
    EXPECT_EQ(enters, 0);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, " Place a number...");
    EXPECT_EQ(guion->mensajes[0].titulo, "Error");
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
    EXPECT_EQ(m->ev.ActiveControl(), m->A);
}

TEST_F(Pasos, LeavingClampsStrictlyToTheReplacement) {
    const struct {
        const char* tecleado;
        const char* queda;
    } casos[] = {{"0.5", "10"}, {"10", "10"}, {"10.5", "10"}, {"1", "1"}, {"3", "3"}, {"", "10"}, {"1.2.3", "1.2"}};
    for (const auto& c : casos) {
        m->ev.SetFocusAhora(m->A);
        m->A->setText(c.tecleado);
        m->ev.SetFocusAhora(m->C);
        EXPECT_EQ(m->A->text(), c.queda) << c.tecleado;
        EXPECT_EQ(shell::ValorPrueba.toDouble(), plat::Val(c.queda));
    }
    EXPECT_EQ(salidas, int(std::size(casos)));
}

TEST_F(Pasos, LeavingAnEmptyBoxSendsTheFocusToItsTarget) {
    m->ev.SetFocusAhora(m->B);
    m->B->clear();
    guion->respuestas = {plat::vbOK};
    m->ev.SetFocusAhora(m->C);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Debe colocar una cifra");
    EXPECT_EQ(guion->mensajes[0].titulo, "Error de datos");
    EXPECT_EQ(m->ev.ActiveControl(), m->A);
}

TEST_F(Pasos, EmptyBoxWhoseTargetIsDisabledKeepsTheFocusItself) {
    m->A->setEnabled(false);
    m->ev.SetFocusAhora(m->B);
    m->B->clear();
    guion->respuestas = {plat::vbOK};
    m->ev.SetFocusAhora(m->C);
    EXPECT_EQ(m->ev.ActiveControl(), m->B);
    EXPECT_FALSE(m->A->isEnabled());
}

TEST_F(Pasos, RightButtonMarksAndShowsTheTopic) {
    auto& p = m->paso(m->B);
    p.derechoMarca = true;
    p.derechoAyuda = true;
    QTest::mouseClick(m->B, Qt::RightButton);
    EXPECT_EQ(Disenador::Tag(m->B), "1");
    QWidget* f21 = shell::ventanaPredeterminadaSiExiste("Form21");
    ASSERT_NE(f21, nullptr);
    EXPECT_EQ(f21->findChild<QPushButton*>("SSCommand1")->text(), " clave B");
    // The left button does nothing.
    Disenador::ponerTag(m->B, "0");
    QTest::mouseClick(m->B, Qt::LeftButton);
    EXPECT_EQ(Disenador::Tag(m->B), "0");
}

// ---- markers ----

TEST_F(Framework, MarkersReadAsNumbersAndEmptyIsNotMarked) {
    QWidget w;
    const struct {
        const char* tag;
        bool marcada;
    } casos[] = {{"1", true}, {"0", false}, {"2", false}, {"4", false}, {"", false}, {"1.0", true}, {"x", false}};
    for (const auto& c : casos) {
        Disenador::ponerTag(&w, c.tag);
        EXPECT_EQ(Disenador::marcada(&w), c.marcada) << c.tag;
    }
}

TEST_F(Framework, FieldHelpTakesTheFirstMarkedTopicWhoseConditionHolds) {
    auto* m = new Minimo;
    auto* f = plat::Predeterminada<ventanas::Form21>::obtener();
    Disenador::ponerTag(m->C, "1");
    m->AyudaCampo();  // C's topic needs R shown: nothing marked counts
    EXPECT_NE(f->SSCommand1->text(), " clave C");
    m->R->show();
    m->AyudaCampo();
    EXPECT_EQ(f->SSCommand1->text(), " clave C");
    Disenador::ponerTag(m->B, "1");
    plat::IdiomaIngles = true;
    m->AyudaCampo();
    EXPECT_EQ(f->SSCommand1->text(), " clave B");
    EXPECT_EQ(f->Label1->text(), "hint B");
    EXPECT_TRUE(f->Text22->isHidden());
    EXPECT_TRUE(f->Text23->isHidden());
    m->LimpiarMarcas();
    EXPECT_EQ(Disenador::Tag(m->B), "0");
    EXPECT_EQ(Disenador::Tag(m->C), "0");
}

// ---- panel, instruction line, balloons ----

TEST_F(Framework, PanelOpensFromItsInitialWidthThenClosesWithHelp) {
    auto* m = new Minimo;
    m->panel->setText("algo");
    m->RestaurarAyuda();
    EXPECT_EQ(m->panel->text(), "algo");  // 9315 wide: neither open nor closed
    m->SSPanel1_Click();
    EXPECT_EQ(plat::tw(m->panel->width()), 8775);
    EXPECT_EQ(m->panel->text(), "algo");
    m->SSPanel1_Click();
    EXPECT_EQ(plat::tw(m->panel->width()), 600);
    EXPECT_EQ(m->panel->text(), "Ayuda");
    plat::IdiomaIngles = true;
    m->panel->setText("x");
    m->RestaurarAyuda();
    EXPECT_EQ(m->panel->text(), "Help");
}

TEST_F(Framework, InstructionLineToggles) {
    auto* m = new Minimo;
    m->STA70_Click();
    EXPECT_TRUE(m->linea->isHidden());
    m->STA70_Click();
    EXPECT_FALSE(m->linea->isHidden());
}

TEST_F(Framework, MouseOverTheBareWindowHidesTheBalloons) {
    auto* m = new Minimo;
    m->mostrarGlobo(m->globo, m->flecha, "hola", "hello");
    EXPECT_FALSE(m->globo->isHidden());
    EXPECT_EQ(m->globo->text(), "hola");
    QMouseEvent e(QEvent::MouseMove, QPointF(590, 390), QPointF(590, 390), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(m, &e);
    EXPECT_TRUE(m->globo->isHidden());
    EXPECT_TRUE(m->flecha->isHidden());
}

// A balloon stands at its designed place while it covers no shown text
// there. A text a handler shows under it sends it to the nearest free place
// once the handler is over, its arrow pointing at it there; so does
// the control the mouse was over when it came up, for as long as it stays.
TEST_F(Framework, ABalloonKeepsClearOfTheTextsAndOfTheControlUnderTheMouse) {
    auto* m = new Minimo;
    const QRect designado = m->globo->geometry();
    const QLineF trazo = disenos::extremosLinea(m->flecha);
    ASSERT_FALSE(trazo.isNull());
    QLabel* valor = disenos::nuevoRotulo(m, "valor", "", 0, 0, 100, 100);
    valor->setGeometry(designado.left() + 10, designado.top() + 10, 80, 14);
    valor->setWordWrap(false);
    auto* imagen = new QWidget(m);
    imagen->setGeometry(designado.left() + 20, designado.top() + 20, 10, 10);
    auto enGlobal = [m](const QRect& r) { return QRect(m->mapToGlobal(r.topLeft()), r.size()); };
    auto bajoGlobo = [&] {
        QStringList l;
        for (const auto& c : prueba::controlesBajo(m, enGlobal(m->globo->geometry())))
            if (c.control != m->globo) l << c.control->objectName();
        return l;
    };

    m->mostrarGlobo(m->globo, m->flecha, "hola", "hello");
    EXPECT_EQ(m->globo->geometry(), designado);
    EXPECT_EQ(disenos::extremosLinea(m->flecha), trazo);

    // A step writes a value under it.
    m->ev.ejecutar([&] { valor->setText("Ic = 1 mA"); });
    EXPECT_NE(m->globo->pos(), designado.topLeft());
    EXPECT_EQ(m->globo->x(), designado.x());  // above or below the value: nearer than beside it
    EXPECT_TRUE(bajoGlobo().isEmpty()) << bajoGlobo().join(' ').toStdString();
    EXPECT_TRUE(m->rect().contains(m->globo->geometry()));
    // The arrow from where it started to the nearest point of the balloon.
    const QRectF ahora(m->globo->geometry());
    const QPointF punta(std::clamp(trazo.p1().x(), ahora.left(), ahora.right()),
                        std::clamp(trazo.p1().y(), ahora.top(), ahora.bottom()));
    EXPECT_EQ(disenos::extremosLinea(m->flecha), QLineF(trazo.p1(), punta));

    // Gone and shown again with the value gone: back at its place.
    m->ev.ejecutar([&] {
        valor->hide();
        m->ocultarGlobos();
    });
    m->mostrarGlobo(m->globo, m->flecha, "hola", "hello");
    EXPECT_EQ(m->globo->geometry(), designado);
    EXPECT_EQ(disenos::extremosLinea(m->flecha), trazo);

    // Brought up by the mouse over a picture at its place: clear of it, at
    // once and after later handlers.
    m->ocultarGlobos();
    m->ev.ejecutar([&] {
        m->ratonSobre(imagen);
        m->mostrarGlobo(m->globo, m->flecha, "hola", "hello");
        EXPECT_FALSE(m->globo->geometry().intersects(imagen->geometry()));
    });
    m->ev.ejecutar([] {});
    EXPECT_FALSE(m->globo->geometry().intersects(imagen->geometry()));
    EXPECT_TRUE(m->rect().contains(m->globo->geometry()));
    // Shown again by a step, the mouse elsewhere: at its place.
    m->ocultarGlobos();
    m->mostrarGlobo(m->globo, m->flecha, "hola", "hello");
    EXPECT_EQ(m->globo->geometry(), designado);
}

// Where a balloon stands when a step or the mouse shows it: its designed
// place when that covers no shown text, else the nearest free place inside
// the window's designed client area (clear of the control the mouse is over
// too), else the place that covers least.
class ConGlobo : public Disenador {
public:
    QLabel* globo;

    explicit ConGlobo(const QSize& tam) {
        resize(tam);
        globo = disenos::nuevoGlobo(this, "globo", "", 0, 0, 100, 100);
        globo->setGeometry(0, 0, 100, 40);
    }
    QLineEdit* caja(const char* nombre, const QRect& r) {
        QLineEdit* c = disenos::nuevaCaja(this, nombre, "12", 0, 0, 100, 100);
        c->setGeometry(r);
        return c;
    }
    // The balloon designed at `designado`, brought up with the mouse over
    // `raton` (none: by a step): where it stands.
    QPoint mostrarEn(const QPoint& designado, QWidget* raton = nullptr) {
        ocultarGlobos();
        globo->move(designado);
        ponerGlobos({{globo, nullptr}});
        ratonSobre(raton);
        mostrarGlobo(globo, nullptr, "Ayuda del campo", "Field help");
        ratonSobre(nullptr);
        EXPECT_EQ(globo->size(), QSize(100, 40));
        return globo->pos();
    }
};

TEST_F(Framework, ABalloonStandsAtItsPlaceOrTheNearestFreeOne) {
    auto* w = new ConGlobo(QSize(400, 300));
    w->caja("caja", QRect(100, 100, 80, 20));
    w->caja("oculta", QRect(250, 20, 80, 20))->hide();
    QLabel* eq = disenos::nuevoRotulo(w, "eq", "Eq", 0, 0, 100, 100);  // its text at its left end only
    eq->setGeometry(200, 150, 190, 20);
    eq->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto raton = [w](const QRect& r) {
        auto* c = new QWidget(w);
        c->setGeometry(r);
        return c;
    };

    struct Caso {
        const char* donde;
        QPoint designado;
        QRect raton;   // the control the mouse is over (empty: none)
        QPoint lugar;  // where it stands
    };
    const Caso casos[] = {
        {"nothing under it", QPoint(250, 200), {}, QPoint(250, 200)},
        {"over the blank part of a label", QPoint(250, 140), {}, QPoint(250, 140)},
        {"over a hidden box", QPoint(240, 10), {}, QPoint(240, 10)},
        {"over its own place", QPoint(0, 0), {}, QPoint(0, 0)},
        {"over a box: the nearest side", QPoint(90, 70), {}, QPoint(90, 60)},
        {"that side under the mouse", QPoint(90, 70), QRect(90, 55, 30, 10), QPoint(120, 60)},
        {"free, but under the mouse", QPoint(250, 200), QRect(260, 230, 10, 10), QPoint(250, 190)},
        {"partly out of the window", QPoint(350, 280), {}, QPoint(300, 260)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        QWidget* bajo = c.raton.isEmpty() ? nullptr : raton(c.raton);
        EXPECT_EQ(w->mostrarEn(c.designado, bajo), c.lugar);
        delete bajo;
    }
    // Stretched past the size it was designed for, the window keeps the
    // balloon inside that size.
    w->setMinimumSize(380, 280);
    w->resize(600, 500);
    EXPECT_EQ(w->mostrarEn(QPoint(350, 280)), QPoint(280, 240));

    // No free place: the one that covers least, nearest the designed one.
    auto* lleno = new ConGlobo(QSize(200, 100));
    lleno->caja("arriba", QRect(0, 0, 200, 45));
    lleno->caja("abajo", QRect(0, 55, 200, 45));
    EXPECT_EQ(lleno->mostrarEn(QPoint(50, 0)), QPoint(50, 15));
}

// ---- life in the workspace ----

TEST_F(Framework, ShownDesignerBecomesAChildOfTheWorkspace) {
    auto* principal = shell::MDIForm1::instancia();
    auto* m = new Minimo;
    m->show();
    ASSERT_NE(m->subventana(), nullptr);
    EXPECT_EQ(principal->mdi()->subWindowList().size(), 1);
    EXPECT_EQ(shell::documentoDe(principal->mdi()->subWindowList().first()), m);
}

TEST_F(Framework, ClosingTheFrameAsksAndCancelKeepsIt) {
    auto* principal = shell::MDIForm1::instancia();
    QPointer<Minimo> m = new Minimo;
    m->show();
    QPointer<QMdiSubWindow> sw = m->subventana();
    guion->respuestas = {plat::vbCancel};
    EXPECT_FALSE(sw->close());
    QCoreApplication::processEvents();
    ASSERT_TRUE(m);
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].estilo, 67);
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(sw->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m);
    EXPECT_FALSE(sw);
    EXPECT_TRUE(principal->mdi()->subWindowList().isEmpty());
}

} // namespace

namespace {

template <class T>
int ventanasDe() {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<T*>(w) != nullptr;
    return n;
}

template <class T>
void unaGuiaUnaVentana(const Disenador& d, const char* clase) {
    const int antes = ventanasDe<T>();
    d.abrirGuia("guia1.Lab", clase);
    d.abrirGuia("guia1.Lab", clase);
    // One new window for each press, in its normal state; no hidden default window besides.
    EXPECT_EQ(ventanasDe<T>(), antes + 2) << clase;
    EXPECT_FALSE(plat::Predeterminada<T>::existe()) << clase;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<T*>(w)) {
            EXPECT_FALSE(e->isHidden()) << clase;
            EXPECT_FALSE(e->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) << clase;
        }
}

} // namespace

TEST_F(Framework, TheGuideIconOpensOneWindowAndNoHiddenDefaultOne) {
    prueba::mostrarYEsperar(shell::MDIForm1::instancia());
    auto* m = new Minimo;
    m->show();
    unaGuiaUnaVentana<editores::frmEdito1>(*m, "frmEdito1");
    unaGuiaUnaVentana<editores::frmEdito3>(*m, "frmEdito3");
}
