// Pictures of the main window in each language, with the File menu and its
// New submenu open, and the checks that nothing is cut off: every menu-bar
// item fits in the bar, every title label's text fits in its label. The
// pictures go to the folder named by VELMORA_CAPTURAS (or a temporary one).
#include "apoyo.h"
#include "support/captura.h"

#include <QDir>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace prueba_shell;
using plat::IdiomaIngles;

namespace {

class Capturas : public ConPrincipal {
protected:
    QTemporaryDir temporal;
    QString carpeta() const {
        const QString c = prueba::carpetaCapturas();
        return c.isEmpty() ? temporal.path() : c;
    }

    void prepararVentana(bool ingles) {
        IdiomaIngles = ingles;
        m->MDIForm_Load();
        prueba::mostrarYEsperar(m);
        m->MDIForm_Activate();
        m->Picture14->show();
    }

    // As the program runs: maximised, the panel shown over the workspace.
    void maximizarConPanel() {
        m->showMaximized();
        (void)QTest::qWaitFor([this] { return m->isMaximized(); });
        QCoreApplication::processEvents();
        m->MDIForm_Activate();
        m->SSPanel1->show();
        EXPECT_EQ(m->mdi()->height(), 0);
    }

    // The menu popped up at a place, once it has laid itself out.
    static QPixmap abrir(QMenu* menu, const QPoint& donde) {
        menu->popup(donde);
        (void)QTest::qWaitForWindowExposed(menu);
        QPixmap p = menu->grab();
        menu->hide();
        return p;
    }

    // The window with the File menu and its New submenu drawn open over it.
    QImage conMenuArchivo() {
        QImage img = m->grab().toImage();
        QPainter p(&img);
        QMenuBar* barra = m->menuBar();
        QAction* archivo = m->item("mnuArchivo");
        const QPoint base = barra->mapTo(m, barra->actionGeometry(archivo).bottomLeft());
        const QPixmap menuArchivo = abrir(m->menu("mnuArchivo"), m->mapToGlobal(base));
        p.drawPixmap(base, menuArchivo);
        // The New submenu beside the File menu's first item.
        QMenu* archivoMenu = m->menu("mnuArchivo");
        const QRect nuevo = archivoMenu->actionGeometry(m->item("mnuCirc"));
        const QPoint lado = base + QPoint(menuArchivo.width() - 4, nuevo.top());
        p.drawPixmap(lado, abrir(m->menu("mnuCirc"), m->mapToGlobal(lado)));
        return img;
    }

    void guardar(const QImage& img, const QString& nombre) {
        const QString ruta = QDir(carpeta()).filePath(nombre);
        ASSERT_TRUE(img.save(ruta)) << ruta.toStdString();
    }

    // The main window in a language: maximised with its panel, everything
    // fitting; then, two designers open and tiled, with the File menu open.
    void ventanaConPanelYMenu(bool ingles) {
        const QString idioma = ingles ? "en" : "es";
        prepararVentana(ingles);
        maximizarConPanel();
        comprobarQueCabe();
        guardar(m->grab().toImage(), "principal-" + idioma + "-panel.png");
        m->SSPanel1->hide();
        registrarDisenador("Form2");
        registrarDisenador("Form4");
        m->pulsar("once");
        m->pulsar("tres");
        m->showNormal();
        m->resize(900, 650);
        m->pulsar("mnuVert");
        QCoreApplication::processEvents();
        guardar(conMenuArchivo(), "principal-" + idioma + "-menu.png");
    }

    void comprobarQueCabe() {
        QMenuBar* barra = m->menuBar();
        for (QAction* a : barra->actions()) {
            const QRect g = barra->actionGeometry(a);
            EXPECT_FALSE(g.isEmpty()) << a->text().toStdString();
            EXPECT_LE(g.right(), barra->width()) << a->text().toStdString();
        }
        for (QLabel* l : {m->Label35, m->Label2, m->Label3, m->Label4}) {
            const QFontMetrics fm(l->font());
            const QRect r = fm.boundingRect(l->contentsRect(), Qt::TextWordWrap | l->alignment(), l->text());
            EXPECT_LE(r.height(), l->contentsRect().height()) << l->objectName().toStdString();
            EXPECT_LE(r.width(), l->contentsRect().width()) << l->objectName().toStdString();
        }
    }
};

} // namespace

TEST_F(Capturas, SpanishWindowWithItsPanelAndFileMenu) { ventanaConPanelYMenu(false); }

TEST_F(Capturas, EnglishWindowWithItsPanelAndFileMenu) { ventanaConPanelYMenu(true); }

TEST_F(Capturas, EveryMenuOpensWithAllItsItemsInBothLanguages) {
    for (bool ingles : {false, true}) {
        prepararVentana(ingles);
        int i = 0;
        for (const char* n : {"mnuArchivo", "mnuCirc", "mnuFile(0)", "mnuVer", "mnuTools", "mnuOp", "mnuayu"}) {
            QMenu* menu = m->menu(n);
            ASSERT_NE(menu, nullptr) << n;
            const QPixmap p = abrir(menu, m->mapToGlobal(QPoint(10, 30)));
            for (QAction* a : menu->actions()) {
                const QRect g = menu->actionGeometry(a);
                EXPECT_FALSE(g.isEmpty()) << n << ' ' << a->text().toStdString();
                EXPECT_LE(g.right(), p.width()) << n << ' ' << a->text().toStdString();
                EXPECT_LE(g.bottom(), p.height()) << n << ' ' << a->text().toStdString();
            }
            guardar(p.toImage(), QStringLiteral("menu-%1-%2.png").arg(ingles ? "en" : "es").arg(i++));
        }
    }
}
