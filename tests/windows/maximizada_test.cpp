// A child window maximised in the workspace takes all of it, whatever made
// it maximised: a new child made while another one is maximised (a New
// item, a design opened from a file, the gallery, the strip, a clone icon,
// a window of the Tools and Options menus, the find window) comes up
// maximised as the workspace does it, and what the workspace shows is that
// child alone: no text or drawing of a window behind it shows beside or
// under it. Restored, each window stands at its own place again.
#include "support/principal.h"
#include "editors/buscar.h"
#include "editors/editor.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "shell/tira.h"

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace maximizada_test {

using shell::MDIForm1;

class Maximizada : public prueba::ConPrincipal {
protected:
    QTemporaryDir carpeta;

    // The student maximises a child from its frame's window menu.
    static void maximizarPorSuMenu(QMdiSubWindow* sw) {
        QAction* maximizar = nullptr;
        for (QAction* a : sw->systemMenu()->actions())
            if (a->isEnabled() && a->text().remove(u'&').contains(QStringLiteral("Maximi"))) maximizar = a;
        ASSERT_NE(maximizar, nullptr);
        maximizar->trigger();
    }

    // A Colector Común design, saved from a new window as it opened.
    QString disenoGuardado() {
        QPointer<QMdiSubWindow> sw = nuevo("seis");
        const QString ruta = carpeta.filePath(QStringLiteral("colector.CCC"));
        guion->archivos = {ruta};
        m->mnuFile_Click(2);
        guion->respuestas = {plat::vbNo};
        if (sw) sw->close();
        vaciar();
        EXPECT_FALSE(sw);
        return ruta;
    }

    // The workspace shows the maximised child `sw` and nothing else: the
    // child's frame covers the whole viewport, and every pixel of the
    // viewport is the one the child paints there by itself.
    void muestraSoloA(QMdiSubWindow* sw) const {
        QWidget* vista = m->mdi()->viewport();
        ASSERT_TRUE(sw->isMaximized());
        EXPECT_TRUE(sw->geometry().contains(vista->rect()))
            << "frame " << sw->width() << "x" << sw->height() << " at " << sw->x() << "," << sw->y() << ", viewport "
            << vista->width() << "x" << vista->height();
        const QImage todo = vista->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage sola = sw->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(todo.devicePixelRatio(), 1.0);
        int distintos = 0;
        QPoint primero;
        for (int y = 0; y < todo.height(); ++y) {
            for (int x = 0; x < todo.width(); ++x) {
                const QPoint p = QPoint(x, y) - sw->pos();
                const bool igual = sola.rect().contains(p) && sola.pixel(p) == todo.pixel(x, y);
                if (!igual && distintos++ == 0) primero = QPoint(x, y);
            }
        }
        EXPECT_EQ(distintos, 0) << "pixels not the child's, the first at " << primero.x() << "," << primero.y();
    }
};

// The workspace changes size while a child is maximised (the window
// manager maximises the main window, the menu bar takes the child's
// buttons): the child still covers all of it, and restored, it stands at
// the place and size it had before it was maximised.
TEST_F(Maximizada, AlCambiarElAreaDeTamanoLaMaximizadaVuelveASuLugar) {
    QPointer<QMdiSubWindow> inicio = nuevo("once");
    ASSERT_TRUE(inicio);
    m->showNormal();
    m->resize(1000, 700);
    vaciar();
    const QRect lugar = inicio->geometry();
    maximizarPorSuMenu(inicio);
    ASSERT_TRUE(inicio->isMaximized());
    for (const QSize tam : {QSize(1010, 720), QSize(900, 650)}) {
        m->resize(tam);
        vaciar();
        muestraSoloA(inicio);
    }
    inicio->showNormal();
    vaciar();
    EXPECT_EQ(inicio->geometry(), lugar);
}

class HijaNueva;

// A road that opens a child while another one is maximised; it gives the
// new child's frame.
struct Camino {
    const char* nombre;
    bool ingles;
    QMdiSubWindow* (HijaNueva::*abrir)();
};

class HijaNueva : public Maximizada, public ::testing::WithParamInterface<Camino> {
public:
    QMdiSubWindow* archivoNuevo() { return nuevo("seis"); }
    QMdiSubWindow* archivoAbrir() {
        guion->archivos = {diseno};
        m->AbrirCircuito(QStringLiteral("seisB"));
        return m->marcoAlFrente();
    }
    QMdiSubWindow* botonDeLaGaleria() {
        galeria()->imgButton_Click(5);
        return m->marcoAlFrente();
    }
    QMdiSubWindow* condensadorDeLaGaleria() {
        galeria()->Image1_Click();
        return marcoDe("desaco");
    }
    QMdiSubWindow* botonDeLaTira() {
        shell::construirTira(m)->imgButton_Click(5);
        return m->marcoAlFrente();
    }
    QMdiSubWindow* iconoDeClonar() {
        // The Colector Común opened over the maximised window is maximised
        // too; its clone icon opens a copy.
        QWidget* colector = m->NuevoCircuito(QStringLiteral("seis"));
        QTest::mouseClick(colector->findChild<QWidget*>(QStringLiteral("Image3")), Qt::LeftButton);
        return m->marcoAlFrente();
    }
    QMdiSubWindow* menu(const char* item, const char* clase) {
        m->pulsar(QString::fromLatin1(item));
        return marcoDe(clase);
    }
    QMdiSubWindow* importar() { return menu("mnuImpor", "frmDrag"); }
    QMdiSubWindow* bajaPotencia() { return menu("mnuBaja", "trbaja"); }
    QMdiSubWindow* altaPotencia() { return menu("mnuFlotante", "altapot"); }
    QMdiSubWindow* editorIngles() { return abrirEditorIngles()->subVentana(); }
    // Find and Find and Replace of the English editor, maximised.
    QMdiSubWindow* buscar() {
        editores::mostrarBuscar(editorInglesMaximizado(), false);
        return plat::Predeterminada<editores::frmFind>::obtener()->subVentana();
    }
    QMdiSubWindow* reemplazar() {
        editores::mostrarBuscar(editorInglesMaximizado(), true);
        return plat::Predeterminada<editores::frmReplace>::obtener()->subVentana();
    }

    QString diseno;  // a Colector Común design file

private:
    static QWidget* predeterminada(const char* clase) {
        return shell::ventanaPredeterminada(QString::fromLatin1(clase));
    }
    static QMdiSubWindow* marcoDe(const char* clase) { return MDIForm1::marcoDe(predeterminada(clase)); }
    static shell::Form16* galeria() { return static_cast<shell::Form16*>(predeterminada("Form16")); }
    static editores::EditorTexto* abrirEditorIngles() {
        auto* e = static_cast<editores::EditorTexto*>(shell::crearVentana(QStringLiteral("frmEdito3")));
        e->Show();
        return e;
    }
    static editores::EditorTexto* editorInglesMaximizado() {
        editores::EditorTexto* e = abrirEditorIngles();
        if (!e->subVentana()->isMaximized()) maximizarPorSuMenu(e->subVentana());
        return e;
    }
};

void PrintTo(const Camino& c, std::ostream* os) { *os << c.nombre; }

const Camino kCaminos[] = {
    {"ArchivoNuevo", false, &HijaNueva::archivoNuevo},
    {"ArchivoAbrir", false, &HijaNueva::archivoAbrir},
    {"BotonDeLaGaleria", false, &HijaNueva::botonDeLaGaleria},
    {"CondensadorDeLaGaleria", false, &HijaNueva::condensadorDeLaGaleria},
    {"BotonDeLaTira", false, &HijaNueva::botonDeLaTira},
    {"IconoDeClonar", false, &HijaNueva::iconoDeClonar},
    {"Importar", false, &HijaNueva::importar},
    {"TransistoresDeBajaPotencia", false, &HijaNueva::bajaPotencia},
    {"TransistoresDeAltaPotencia", false, &HijaNueva::altaPotencia},
    {"EditorIngles", true, &HijaNueva::editorIngles},
    {"Buscar", true, &HijaNueva::buscar},
    {"BuscarYReemplazar", true, &HijaNueva::reemplazar},
};

// The start-up designer is maximised by its frame's menu; the road then
// opens another child, which the workspace shows maximised in its place.
TEST_P(HijaNueva, TomaTodoElAreaYPintaTodoElArea) {
    diseno = disenoGuardado();
    plat::IdiomaIngles = GetParam().ingles;
    QPointer<QMdiSubWindow> inicio = nuevo("once");
    ASSERT_TRUE(inicio);
    vaciar();
    const QRect lugarInicio = inicio->geometry();
    maximizarPorSuMenu(inicio);
    ASSERT_TRUE(inicio->isMaximized());
    muestraSoloA(inicio);

    QPointer<QMdiSubWindow> sw = (this->*GetParam().abrir)();
    vaciar();
    ASSERT_TRUE(sw);
    ASSERT_NE(sw.data(), inicio.data());
    EXPECT_EQ(m->mdi()->activeSubWindow(), sw.data());
    muestraSoloA(sw);
    // The window it took the place of stands at its own place again.
    EXPECT_FALSE(inicio->isMaximized());
    EXPECT_EQ(inicio->geometry(), lugarInicio);

    // Restored, the new child stands whole inside the workspace, as far as
    // its size lets it.
    sw->showNormal();
    vaciar();
    EXPECT_FALSE(sw->isMaximized());
    const QRect area = m->mdi()->viewport()->rect();
    EXPECT_FALSE(sw->geometry().contains(area));
    // A window larger than the workspace reaches past its right or bottom edge.
    const QRect dentro =
        area.adjusted(0, 0, std::max(0, sw->width() - area.width()), std::max(0, sw->height() - area.height()));
    EXPECT_TRUE(dentro.contains(sw->geometry()))
        << sw->width() << "x" << sw->height() << " at " << sw->x() << "," << sw->y();
}

INSTANTIATE_TEST_SUITE_P(Caminos, HijaNueva, ::testing::ValuesIn(kCaminos),
                         [](const ::testing::TestParamInfo<Camino>& i) { return std::string(i.param.nombre); });

} // namespace maximizada_test
