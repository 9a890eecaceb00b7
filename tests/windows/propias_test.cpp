// The program's own top-level windows belong to the main window: the window
// system is told that the main window owns each of them (their transient
// parent), which keeps them in front of it when the student clicks into the
// workspace. Showing one again brings it to the front, at its size again
// when it was minimised. A question belongs to the window that asks it.
#include "support/prueba.h"
#include "support/titulos.h"
#include "editors/editor.h"
#include "editors/impresora.h"
#include "platform/propias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/calculator.h"
#include "windows/form22.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

using shell::MDIForm1;

class Propias : public prueba::ConGuion {
protected:
    MDIForm1* m = nullptr;
    QTemporaryDir candado;
    void SetUp() override {
        ConGuion::SetUp();
        // No other running program is seen by the gallery.
        shell::Form16::usarCandado(candado.filePath(QStringLiteral("velmora.lock")));
        m = MDIForm1::instancia();
        m->MDIForm_Load();
        m->resize(1024, 740);
        prueba::mostrarYEsperar(m);
    }
    void TearDown() override {
        editores::Impresora::ponerDestino(editores::Impresora::Destino::Sistema);
        shell::ArchivoEditor.clear();
        ConGuion::TearDown();
    }
    // The main window takes the activation back, as a click into it does.
    void activarPrincipal() {
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == m; }));
    }
};

TEST_F(Propias, CadaVentanaDeNivelSuperiorEsDeLaPrincipalYVuelveAlFrente) {
    struct Caso {
        const char* clase;
        Qt::WindowType tipo;  // a tool window, or a window the student works in
    };
    const Caso casos[] = {
        {"Form16", Qt::Tool},     {"Form21", Qt::Tool},     {"Form14", Qt::Tool},  {"Calculator", Qt::Tool},
        {"Form22", Qt::Tool},     {"Form6", Qt::Tool},      {"Form19", Qt::Dialog}, {"Form7", Qt::Dialog},
        {"Form5", Qt::Dialog},    {"infoform", Qt::Dialog}, {"frmEdito1", Qt::Dialog},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        QWidget* w = shell::ventanaPredeterminada(QString::fromLatin1(c.clase));
        ASSERT_NE(w, nullptr);
        prueba::mostrarYEsperar(w);
        // Still a top-level window of its own, not a child of the main window...
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->parentWidget(), nullptr);
        EXPECT_EQ(MDIForm1::marcoDe(w), nullptr);
        // ...of a kind the window system keeps in front of its owner, owned
        // by the main window.
        EXPECT_EQ(w->windowType(), c.tipo);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), m->windowHandle());
        // The title bar's buttons: a tool window has neither minimise nor
        // maximise, the others those of a plain window.
        const bool herramienta = c.tipo == Qt::Tool;
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), !herramienta);
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), !herramienta);

        // Shown again while it is shown: in front and active.
        activarPrincipal();
        w->show();
        EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
        // Minimised by the program, it stays so.
        w->showMinimized();
        EXPECT_TRUE(w->isMinimized());
        w->hide();
    }
}

// The gallery minimised by the student (the window manager gives it a
// minimise button) comes back with Designs, normal and in front.
TEST_F(Propias, DisenosDevuelveLaGaleriaMinimizada) {
    QWidget* g = shell::ventanaPredeterminada(QStringLiteral("Form16"));
    ASSERT_NE(g, nullptr);
    prueba::mostrarYEsperar(g);
    // Minimised while it has the focus (its title bar's button, which the
    // window manager adds): it comes back at once.
    g->setWindowState(g->windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([g] { return !g->isMinimized(); }));
    // Minimised along with the main window, it stays so...
    activarPrincipal();
    g->setWindowState(g->windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g->isMinimized());
    // ...until Designs shows it.
    m->pulsar(QStringLiteral("mnudise"));
    EXPECT_FALSE(g->isHidden());
    EXPECT_FALSE(g->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([g] { return QApplication::activeWindow() == g; }));
    // Hidden by a designer, it comes back the same way.
    g->hide();
    m->pulsar(QStringLiteral("mnudise"));
    EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(g->windowHandle()->transientParent(), m->windowHandle());
}

// Each question, message and dialog has the window that asks it as its
// parent: the window system shows it over that window, and the main window
// does not come up over the window the student works in.
TEST_F(Propias, CadaPreguntaEsDeLaVentanaQuePregunta) {
    struct Caso {
        const char* nombre;
        std::function<QWidget*()> preguntar;  // asks, and returns the window that asked
        enum Lista { Mensajes, Archivos, Entradas } lista;
    };
    auto guiaConCambios = [] {
        auto* e = static_cast<editores::EditorTexto*>(shell::crearVentana(QStringLiteral("frmEdito1")));
        prueba::mostrarYEsperar(e);
        e->txtEdit->setPlainText(QStringLiteral("cambiado"));
        return e;
    };
    const Caso casos[] = {
        {"guia: Archivo, Nuevo con cambios", [&] {
             auto* e = guiaConCambios();
             guion->respuestas = {plat::vbNo};
             e->mnuFilenew_Click();
             return e;
         }, Caso::Mensajes},
        {"guia: impresion fallida", [&] {
             auto* e = guiaConCambios();
             editores::Impresora::ponerDestino(editores::Impresora::Destino::Ninguna);
             guion->respuestas = {plat::vbOK};
             e->mnuImprimir_Click();
             return e;
         }, Caso::Mensajes},
        {"guia: Archivo, Abrir", [&] {
             auto* e = guiaConCambios();
             guion->respuestas = {plat::vbNo};
             guion->archivos = {std::nullopt};
             e->mnuFileOpen_Click();
             return e;
         }, Caso::Archivos},
        {"informe: Archivo, Nuevo con cambios, hija de la principal", [&]() -> QWidget* {
             auto* e = static_cast<editores::EditorTexto*>(shell::crearVentana(QStringLiteral("frmEdito2")));
             e->Show();
             e->txtEdit->setPlainText(QStringLiteral("cambiado"));
             guion->respuestas = {plat::vbNo};
             e->mnuFilenew_Click();
             return m;
         }, Caso::Mensajes},
        {"calculadora: caja vacia", [&] {
             auto* c = plat::Predeterminada<ventanas::Calculator>::obtener();
             prueba::mostrarYEsperar(c);
             QTest::mouseClick(c->Command3, Qt::LeftButton);
             c->Text1->clear();
             guion->respuestas = {plat::vbOK};
             QTest::keyClick(c->Text1, Qt::Key_Return);
             return c;
         }, Caso::Mensajes},
        {"conversor: la temperatura", [&] {
             auto* f = plat::Predeterminada<ventanas::Form22>::obtener();
             prueba::mostrarYEsperar(f);
             guion->entradas = {std::nullopt};
             f->Command3_Click();
             return f;
         }, Caso::Entradas},
        {"galeria: cerrarla", [&] {
             QWidget* g = shell::ventanaPredeterminada(QStringLiteral("Form16"));
             prueba::mostrarYEsperar(g);
             guion->respuestas = {plat::vbNo};
             g->close();
             return g;
         }, Caso::Mensajes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion->mensajes.clear();
        guion->padresArchivo.clear();
        guion->padresEntrada.clear();
        QPointer<QWidget> quien = c.preguntar();
        ASSERT_TRUE(quien);
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'|').toStdString();
        switch (c.lista) {
        case Caso::Mensajes:
            ASSERT_EQ(guion->mensajes.size(), 1u);
            EXPECT_EQ(guion->mensajes[0].padre, quien);
            break;
        case Caso::Archivos:
            ASSERT_EQ(guion->padresArchivo.size(), 1u);
            EXPECT_EQ(guion->padresArchivo[0], quien);
            break;
        case Caso::Entradas:
            ASSERT_EQ(guion->padresEntrada.size(), 1u);
            EXPECT_EQ(guion->padresEntrada[0], quien);
            break;
        }
        guion->inesperados.clear();
    }
    // Outside a question the dialogs belong to the main window.
    EXPECT_EQ(plat::padreDialogos(), m);
}

TEST_F(Propias, UnaVentanaPropiaCreceHastaSuTituloDentroDeLaPantalla) {
    // A window's title is cut by the window manager when the window is
    // narrower than it needs: a new title widens it, at its fixed size where
    // it has one; against the screen's right edge it grows to the left. A
    // shorter title leaves it as it is, and no title makes it wider than the
    // screen.
    const QRect pantalla = m->screen()->availableGeometry();
    struct Caso {
        const char* nombre;
        bool fija;
        int izquierda;  // from the screen's left edge; negative: from its right edge
    };
    const Caso casos[] = {{"fixed, at the right edge", true, -160}, {"free, at the left", false, 20}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        plat::VentanaPropia w(plat::Propia::Herramienta);
        if (c.fija) w.setFixedSize(150, 100);
        else w.resize(150, 100);
        w.move(c.izquierda < 0 ? pantalla.right() + c.izquierda : pantalla.left() + c.izquierda, pantalla.top() + 50);
        w.setWindowTitle(QStringLiteral("Temp"));
        prueba::mostrarYEsperar(&w);
        EXPECT_EQ(w.width(), 150);
        const QRect antes = w.geometry();

        w.setWindowTitle(QString::fromUtf8("Tensión COLECTOR - EMISOR es menor a 3 Volts..."));
        QApplication::processEvents();
        EXPECT_EQ(prueba::tituloCortado(&w), "");
        EXPECT_GT(w.width(), 150);
        EXPECT_EQ(w.height(), 100);
        EXPECT_EQ(c.izquierda < 0 ? w.geometry().right() : w.geometry().left(),
                  c.izquierda < 0 ? antes.right() : antes.left());
        // The window manager keeps to that width.
        EXPECT_EQ(w.minimumWidth(), w.width());
        EXPECT_EQ(w.maximumWidth() == w.width(), c.fija);
        EXPECT_TRUE(pantalla.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().width();

        const int ancho = w.width();
        w.setWindowTitle(QStringLiteral("Temp"));
        QApplication::processEvents();
        EXPECT_EQ(w.width(), ancho);
        // A window free in size may then be made narrower again, as far as
        // the shorter title lets it.
        EXPECT_EQ(w.minimumWidth() == ancho, c.fija);
        EXPECT_LE(w.minimumWidth(), ancho);

        w.setWindowTitle(QString::fromUtf8("Tensión COLECTOR - EMISOR es menor a 3 Volts... ").repeated(8));
        QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().width(), pantalla.width());
        EXPECT_EQ(prueba::tituloCortado(&w), "");
    }
}

} // namespace
