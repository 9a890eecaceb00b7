// The drag-and-run launcher: what a dropped file does, by its extension,
// with the program start scripted (nothing really runs).
#include "support/prueba.h"
#include "platform/aplicacion.h"
#include "shell/mdiform1.h"
#include "windows/acerca.h"
#include "windows/frmdrag.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ventanas::frmDrag;

// Arranque is one start request that the scripted launcher recorded: the program it was given and
// the argument list, kept in call order in arranques.
struct Arranque {
    QString programa;
    QStringList argumentos;
};

// Lanzador is a fixture that swaps the real program start for a recorder, fills a temporary folder
// with sample files, and opens the drag window on that folder inside the main window.
class Lanzador : public prueba::ConGuion {
protected:
    QTemporaryDir dir;
    frmDrag* d = nullptr;
    std::vector<Arranque> arranques;
    // arrancaBien is the value the scripted launcher returns for every start; setting it to false
    // makes the window treat the start as failed.
    bool arrancaBien = true;

    void SetUp() override {
        ConGuion::SetUp();
        // The lambda records each call and reports arrancaBien. TearDown passes nullptr, so that
        // no later test calls a lambda holding this fixture's this.
        ventanas::ponerLanzador([this](const QString& p, const QStringList& a) {
            arranques.push_back({p, a});
            return arrancaBien;
        });
        // These are real 8x8 bitmaps, so loading foto.bmp succeeds. FOTO2.BMP differs only in
        // case, which shows that the list accepts the upper-case extension but the drop does not
        // act on it.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("foto.bmp")), "BMP"));
        ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("FOTO2.BMP")), "BMP"));
        // Each of these files holds one byte. rota.bmp is therefore not a loadable image. The name
        // with a blank and a semicolon checks that the path is still passed as a single argument.
        for (const char* n : {"prog.exe", "PROG2.EXE", "circuito.ewb", "nota.txt", "rota.bmp", "mi archivo;rm.ewb"}) {
            QFile f(dir.filePath(QString::fromUtf8(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // The main window is shown before the drag window is fetched, so the drag window opens as
        // its child; EsHijaDeLaVentanaPrincipal checks this.
        auto* principal = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(principal);
        d = plat::Predeterminada<frmDrag>::obtener();
        d->show();
        // Setting the path alone is not enough: Dir1_Change is called by hand so that File1 is
        // filled from the folder.
        d->Dir1->setPath(dir.path());
        d->Dir1_Change();
    }
    void TearDown() override {
        ventanas::ponerLanzador(nullptr);
        ConGuion::TearDown();
    }
    // soltar fails the test if the name is not in the list. It then runs the drop handler, the
    // same path that the drop tests use.
    void soltar(const QString& nombre) {
        ASSERT_TRUE(d->File1->seleccionar(nombre)) << nombre.toStdString();
        d->ev.ejecutar([this] { d->Image1_DragDrop(); });
    }
};

TEST_F(Lanzador, EsHijaDeLaVentanaPrincipal) {
    ASSERT_NE(d->marco(), nullptr);
    EXPECT_EQ(shell::MDIForm1::instancia()->mdi()->activeSubWindow(), d->marco());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Arrastre y Ejecute"));
    EXPECT_EQ(d->Label1->text(),
              QStringLiteral("Haga click sobre la fila que ud desea ver ó ejecutar y arrastrela a la P.C."));
    // The list shows the accepted types in any case, nothing else.
    QStringList lista;
    // The list items are gathered as plain text, so the filter can be checked by name.
    for (int i = 0; i < d->File1->count(); ++i) lista << d->File1->item(i)->text();
    EXPECT_TRUE(lista.contains(QStringLiteral("FOTO2.BMP")));
    EXPECT_TRUE(lista.contains(QStringLiteral("circuito.ewb")));
    EXPECT_FALSE(lista.contains(QStringLiteral("nota.txt")));
    // Closing its frame unloads it.
    d->marco()->close();
    // Closing the frame also drops the default instance, so a later obtener would build a fresh
    // window.
    EXPECT_FALSE(plat::Predeterminada<frmDrag>::existe());
}

TEST_F(Lanzador, DecisionesPorExtension) {
    soltar(QStringLiteral("foto.bmp"));
    // Dropping a bitmap only shows it in Image1; nothing is started.
    EXPECT_FALSE(d->Image1->pixmap().isNull());
    EXPECT_TRUE(arranques.empty());

    // A program runs by itself, its path the only thing passed; the earlier
    // picture is cleared first.
    soltar(QStringLiteral("prog.exe"));
    EXPECT_TRUE(d->Image1->pixmap().isNull());
    ASSERT_EQ(arranques.size(), 1u);
    EXPECT_EQ(arranques[0].programa, dir.filePath(QStringLiteral("prog.exe")));
    EXPECT_TRUE(arranques[0].argumentos.isEmpty());

    // A simulator file opens in the simulator, its path one argument even
    // with blanks and a semicolon in its name.
    soltar(QStringLiteral("mi archivo;rm.ewb"));
    ASSERT_EQ(arranques.size(), 2u);
    // No Ewb32 setting is saved in this test, so the built-in simulator path is used.
    EXPECT_EQ(arranques[1].programa, QStringLiteral("c:\\ewb50\\Wewb32"));
    EXPECT_EQ(arranques[1].argumentos, QStringList{dir.filePath(QStringLiteral("mi archivo;rm.ewb"))});
    EXPECT_TRUE(guion->mensajes.empty());
}

// Upper-case extensions fall through to the hint message. One scripted vbOK answers each box.
TEST_F(Lanzador, OtrasExtensionesMuestranLosTipos) {
    for (const char* n : {"FOTO2.BMP", "PROG2.EXE"}) {
        SCOPED_TRACE(n);
        guion->mensajes.clear();
        guion->respuestas = {plat::vbOK};
        soltar(QString::fromUtf8(n));
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("\n\rIntente uno de estos tipos de fila:\n\r\n\r      .bmp, .exe, .ewb"));
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKOnly);
        EXPECT_EQ(guion->mensajes[0].titulo, plat::TituloPrograma());
        EXPECT_TRUE(d->Image1->pixmap().isNull());
    }
    EXPECT_TRUE(arranques.empty());
    // The English flag switches only the language of the hint text.
    plat::IdiomaIngles = true;
    guion->respuestas = {plat::vbOK};
    soltar(QStringLiteral("PROG2.EXE"));
    EXPECT_EQ(guion->mensajes.back().texto, QStringLiteral("\n\rTry one of these file types:\n\r\n\r      .bmp, .exe, .ewb"));
}

TEST_F(Lanzador, ElSimuladorEsUnAjuste) {
    // The saved Predeterminados/Ewb32 setting takes the place of the built-in simulator path.
    plat::SaveSetting(plat::TituloPrograma(), QStringLiteral("Predeterminados"), QStringLiteral("Ewb32"),
                      QStringLiteral("/opt/sim/wewb"));
    soltar(QStringLiteral("circuito.ewb"));
    ASSERT_EQ(arranques.size(), 1u);
    EXPECT_EQ(arranques[0].programa, QStringLiteral("/opt/sim/wewb"));
}

TEST_F(Lanzador, FallosAvisanEnLaVentanaDeContacto) {
    struct Caso { const char* archivo; bool falla; const char* linea1; const char* linea2; };
    const Caso casos[] = {
        {"rota.bmp", false, "La ruta de acceso al programa no es la correcta...", " Busquela..."},
        {"prog.exe", true, "La ruta de acceso al programa no es la correcta...", " Busquela..."},
        {"circuito.ewb", true, "La ruta de acceso al programa Ewb32 no es la correcta...",
         " Ruta predeterminada : c:\\Ewb50\\Wewb32"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        // rota.bmp fails when the image loads, not at a start, so the launcher stays successful
        // for it.
        arrancaBien = !c.falla;
        soltar(QString::fromUtf8(c.archivo));
        ASSERT_TRUE(plat::Predeterminada<ventanas::infoform>::existe());
        auto* info = plat::Predeterminada<ventanas::infoform>::obtener();
        EXPECT_FALSE(info->isHidden());
        EXPECT_FALSE(plat::Visible(info->Label1));
        EXPECT_TRUE(plat::Visible(info->Label2));
        // Label2 carries two lines joined by a line feed, QChar(10); Label1 stays hidden.
        EXPECT_EQ(info->Label2->text(), QString::fromUtf8(c.linea1) + QChar(10) + QString::fromUtf8(c.linea2));
        // The info window is unloaded after each case, so the next case finds a fresh one.
        plat::Predeterminada<ventanas::infoform>::descargar();
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

// With the list at the root folder, the full path has exactly one separator: "/herramienta.exe".
TEST_F(Lanzador, RutaEnLaRaiz) {
    d->File1->setPath(QStringLiteral("/"));
    d->File1->addItem(QStringLiteral("herramienta.exe"));
    d->File1->seleccionar(QStringLiteral("herramienta.exe"));
    EXPECT_EQ(d->rutaCompleta(), QStringLiteral("/herramienta.exe"));
    d->ev.ejecutar([this] { d->Image1_DragDrop(); });
    ASSERT_EQ(arranques.size(), 1u);
    EXPECT_EQ(arranques[0].programa, QStringLiteral("/herramienta.exe"));
}

// With nothing selected, the drop shows one message and starts nothing.
TEST_F(Lanzador, SinArchivoElegido) {
    d->File1->clearSelection();
    d->File1->setCurrentItem(nullptr);
    guion->respuestas = {plat::vbOK};
    d->ev.ejecutar([this] { d->Image1_DragDrop(); });
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(arranques.empty());
}

} // namespace
