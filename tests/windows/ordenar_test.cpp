// Child windows in the main window's workspace: every arrangement (the
// Window menu's, the automatic ones before an editor opens and at the main
// window's load, the editors' own Window menu) with the transistor pictures,
// the launcher, the find window and a designer open; where a new child
// appears; its icon.
#include "support/prueba.h"
#include "editors/buscar.h"
#include "designers/framework/disenador.h"
#include "editors/editor.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/frmdrag.h"
#include "windows/transistores.h"
#include "support/orden.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

using shell::MDIForm1;

// One child window: its frame and the size its frame and its own window
// were designed with. The transistor pictures, the launcher and the find
// windows are of no use cut and stay whole in every arrangement; the others
// take their tile as it is.
struct Hija {
    const char* nombre;
    QPointer<QMdiSubWindow> marco;
    QSize marcoDisenado;
    QSize ventanaDisenada;
    bool entera;
};

class Ordenar : public prueba::ConGuion {
protected:
    MDIForm1* m = nullptr;
    QPointer<editores::EditorTexto> editor;
    std::vector<Hija> hijas;

    void SetUp() override {
        ConGuion::SetUp();
        shell::ArchivoEditor.clear();
        m = MDIForm1::instancia();
        m->MDIForm_Load();
        // The size of the main window where the windows were seen to collapse.
        m->resize(1000, 796);
        prueba::mostrarYEsperar(m);
    }

    QRect area() const { return m->mdi()->viewport()->rect(); }

    // The screens the arrangements are checked at, as the main window's size.
    static constexpr QSize kPantallas[] = {{1024, 768}, {1366, 768}, {1920, 1080}};

    // Six designers opened by their New items: their frames (none missing).
    std::vector<QPointer<QMdiSubWindow>> seisDisenadores() {
        std::vector<QPointer<QMdiSubWindow>> marcos;
        for (const char* n : {"uno", "Dos", "tres", "cuatro", "cinco", "seis"}) {
            QWidget* w = m->NuevoCircuito(QString::fromUtf8(n));
            if (!w || !MDIForm1::marcoDe(w)) {
                ADD_FAILURE() << n;
                return {};
            }
            marcos.emplace_back(MDIForm1::marcoDe(w));
        }
        return marcos;
    }

    // Closes the frames left, answering No to each design's save question.
    void cerrar(std::vector<QPointer<QMdiSubWindow>>& marcos) {
        guion->respuestas.assign(marcos.size(), plat::vbNo);
        for (auto& marco : marcos)
            if (marco) marco->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A road to an arrangement and the arrangement it ends in.
    struct Arreglo {
        const char* nombre;
        int modo;  // MDIForm1::vbCascade, vbTileHorizontal or vbTileVertical
        std::function<void()> hacer;
    };
    // The Window menu's items and the arrangement steps before an editor
    // opens: the shell's, and a designer's through the framework.
    std::vector<Arreglo> arreglosDelPrograma() {
        using disenos::Disenador;
        return {
            {"Ventana, Cascada", MDIForm1::vbCascade, [this] { m->pulsar(QStringLiteral("mnuCas")); }},
            {"Ventana, Horizontal", MDIForm1::vbTileHorizontal, [this] { m->pulsar(QStringLiteral("mnuHoriz")); }},
            {"Ventana, Vertical", MDIForm1::vbTileVertical, [this] { m->pulsar(QStringLiteral("mnuVert")); }},
            {"Herramientas, Editar sin marca", MDIForm1::vbTileHorizontal, [this] {
                 prueba::sinOrdenMarcado(m);
                 m->OrdenarVentanas(MDIForm1::vbTileHorizontal, MDIForm1::vbCascade);
             }},
            {"Ayuda, Proyecto sin marca", MDIForm1::vbCascade, [this] {
                 prueba::sinOrdenMarcado(m);
                 m->OrdenarVentanas(MDIForm1::vbCascade, MDIForm1::vbCascade);
             }},
            {"informe de un disenador sin marca", MDIForm1::vbTileVertical, [this] {
                 prueba::sinOrdenMarcado(m);
                 m->OrdenarVentanas(MDIForm1::vbTileVertical, MDIForm1::vbTileVertical);
             }},
            {"icono de informe sin marca", MDIForm1::vbTileVertical, [this] {
                 prueba::sinOrdenMarcado(m);
                 Disenador::OrdenarVentanas(Disenador::Orden::Informe);
             }},
            {"icono de guia con Horizontal marcado", MDIForm1::vbTileHorizontal, [this] {
                 prueba::sinOrdenMarcado(m);
                 m->item(QStringLiteral("mnuHoriz"))->setChecked(true);
                 Disenador::OrdenarVentanas(Disenador::Orden::Guia);
             }},
        };
    }

    // Opens the windows as the menus do and notes what they were designed with.
    void abrirTodas() {
        QWidget* f2 = m->NuevoCircuito(QStringLiteral("once"));
        ASSERT_NE(f2, nullptr);
        m->showNormal();
        m->resize(1000, 796);
        anotar("Form2", MDIForm1::marcoDe(f2), QSize());
        m->pulsar(QStringLiteral("mnuBaja"));
        anotar("trbaja", MDIForm1::marcoDe(plat::Predeterminada<ventanas::trbaja>::obtener()),
               QSize(plat::px(7755), plat::px(8610)));
        m->pulsar(QStringLiteral("mnuImpor"));
        anotar("frmDrag", MDIForm1::marcoDe(plat::Predeterminada<ventanas::frmDrag>::obtener()),
               QSize(plat::px(6900), plat::px(3525)));
        m->pulsar(QStringLiteral("mnuFlotante"));
        anotar("altapot", MDIForm1::marcoDe(plat::Predeterminada<ventanas::altapot>::obtener()),
               QSize(plat::px(13320), plat::px(8700)));
        plat::IdiomaIngles = true;
        editor = static_cast<editores::EditorTexto*>(shell::crearVentana(QStringLiteral("frmEdito3")));
        ASSERT_NE(editor, nullptr);
        editor->Show();
        anotar("frmEdito3", editor->subVentana(), QSize());
        plat::IdiomaIngles = false;
        editores::mostrarBuscar(editor, false);
        anotar("frmFind", plat::Predeterminada<editores::frmFind>::obtener()->subVentana(), QSize());
        editores::mostrarBuscar(editor, true);
        anotar("frmReplace", plat::Predeterminada<editores::frmReplace>::obtener()->subVentana(), QSize());
    }

    void anotar(const char* nombre, QMdiSubWindow* marco, QSize segunElDiseno) {
        ASSERT_NE(marco, nullptr) << nombre;
        ASSERT_NE(marco->widget(), nullptr) << nombre;
        SCOPED_TRACE(nombre);
        // The frame keeps the size it was designed with and opens inside the
        // workspace, also when the workspace is already crowded.
        if (segunElDiseno.isValid()) {
            EXPECT_EQ(marco->size(), segunElDiseno);
        }
        EXPECT_EQ(MDIForm1::tamanoDisenado(marco), marco->size());
        enElArea(marco);
        static const QStringList enteras = {"trbaja", "frmDrag", "altapot", "frmFind", "frmReplace"};
        hijas.push_back({nombre, marco, marco->size(), marco->widget()->size(),
                         enteras.contains(QLatin1String(nombre))});
    }

    void enElArea(const QMdiSubWindow* marco) const {
        const QRect g = marco->geometry();
        EXPECT_GE(g.left(), 0);
        EXPECT_GE(g.top(), 0);
        if (g.width() <= area().width()) {
            EXPECT_LE(g.right(), area().right());
        }
        if (g.height() <= area().height()) {
            EXPECT_LE(g.bottom(), area().bottom());
        }
    }
};

TEST_F(Ordenar, NingunArregloAchicaUnaVentanaEnteraPorDebajoDeSuDiseno) {
    abrirTodas();
    ASSERT_EQ(hijas.size(), 7u);
    std::vector<Arreglo> arreglos = arreglosDelPrograma();
    arreglos.insert(arreglos.end(), {
        {"editor, Ventana, Cascada", MDIForm1::vbCascade, [this] { editor->mnuArrange_Click(0); }},
        {"editor, Ventana, Horizontal", MDIForm1::vbTileHorizontal, [this] { editor->mnuArrange_Click(1); }},
        {"editor, Ventana, Vertical", MDIForm1::vbTileVertical, [this] { editor->mnuArrange_Click(2); }},
        {"cascada con el disenador maximizado", MDIForm1::vbCascade, [this] {
             hijas[0].marco->showMaximized();
             m->pulsar(QStringLiteral("mnuCas"));
         }},
        {"horizontal con una lamina achicada a mano", MDIForm1::vbTileHorizontal, [this] {
             hijas[1].marco->resize(200, 120);
             m->pulsar(QStringLiteral("mnuHoriz"));
         }},
        {"la cascada de la carga de la ventana principal", MDIForm1::vbCascade, [this] { m->MDIForm_Load(); }},
    });
    for (const auto& a : arreglos) {
        SCOPED_TRACE(a.nombre);
        a.hacer();
        for (const Hija& h : hijas) {
            SCOPED_TRACE(h.nombre);
            ASSERT_TRUE(h.marco);
            EXPECT_TRUE(h.marco->isVisible());
            EXPECT_FALSE(h.marco->isMaximized());
            EXPECT_GE(h.marco->x(), 0);
            EXPECT_GE(h.marco->y(), 0);
            // The designer and the editor take their tile, inside the
            // workspace; the tile cuts the designer, it does not squeeze it.
            if (!h.entera && a.modo != MDIForm1::vbCascade) {
                EXPECT_TRUE(area().contains(h.marco->geometry()));
                if (QLatin1String(h.nombre) == QLatin1String("Form2")) {
                    EXPECT_GE(h.marco->widget()->width(), h.ventanaDisenada.width());
                    EXPECT_GE(h.marco->widget()->height(), h.ventanaDisenada.height());
                }
                continue;
            }
            EXPECT_GE(h.marco->width(), h.marcoDisenado.width());
            EXPECT_GE(h.marco->height(), h.marcoDisenado.height());
            EXPECT_GE(h.marco->widget()->width(), h.ventanaDisenada.width());
            EXPECT_GE(h.marco->widget()->height(), h.ventanaDisenada.height());
        }
    }
}

TEST_F(Ordenar, CascadaEscalonaYTilesReparten) {
    abrirTodas();
    // Cascade: each window one step down and right of the one behind it,
    // unless it starts the staircase again at the corner.
    m->pulsar(QStringLiteral("mnuCas"));
    const auto pila = m->mdi()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(pila.size(), 7);
    EXPECT_EQ(pila.front()->pos(), QPoint(0, 0));
    for (int i = 1; i < pila.size(); ++i) {
        const QPoint antes = pila[i - 1]->pos(), ahora = pila[i]->pos();
        const bool escalon = ahora.x() > antes.x() && ahora.y() > antes.y() && ahora.x() - antes.x() < 60;
        EXPECT_TRUE(escalon || ahora == QPoint(0, 0)) << i;
    }
    // The front window stays in front.
    EXPECT_EQ(m->mdi()->activeSubWindow(), pila.back());
    // Vertical tiles: the front window takes the first band, the full height.
    m->pulsar(QStringLiteral("mnuVert"));
    QMdiSubWindow* frente = m->mdi()->activeSubWindow();
    EXPECT_EQ(frente->pos(), QPoint(0, 0));
    EXPECT_EQ(frente->height(), area().height());
    // With few windows the tiles are plain bands of the workspace.
    // The launcher is the only window left, with a new small one in front.
    guion->respuestas = {plat::vbNo};  // the designer's save question
    for (const Hija& h : hijas)
        if (QLatin1String(h.nombre) != QLatin1String("frmDrag")) h.marco->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m->mdi()->subWindowList().size(), 1);
    QMdiSubWindow* lanzador = m->mdi()->subWindowList().front();
    auto* chica = new QWidget;
    chica->resize(100, 60);
    QMdiSubWindow* otra = m->mostrarHija(chica);
    m->pulsar(QStringLiteral("mnuHoriz"));
    EXPECT_EQ(otra->geometry(), QRect(0, 0, area().width(), area().height() / 2));
    EXPECT_EQ(lanzador->geometry(), QRect(0, area().height() / 2, area().width(), area().height() - area().height() / 2));
    m->pulsar(QStringLiteral("mnuVert"));
    EXPECT_EQ(otra->geometry(), QRect(0, 0, area().width() / 2, area().height()));
    EXPECT_EQ(lanzador->geometry(), QRect(area().width() / 2, 0, area().width() - area().width() / 2, area().height()));
}

// Designers open side by side: the tiles give each its own band, where it
// shows what fits of it, cut and not squeezed; a cascade or maximising brings
// it whole again.
TEST_F(Ordenar, LosTilesDanACadaDisenadorSuPropiaBanda) {
    const char* const nuevos[] = {"uno", "Dos", "tres", "cuatro", "cinco", "seis"};
    std::vector<Arreglo> arreglos = arreglosDelPrograma();
    std::erase_if(arreglos, [](const Arreglo& a) { return a.modo == MDIForm1::vbCascade; });
    struct Abierto {
        QPointer<QMdiSubWindow> marco;
        QSize marcoDisenado, ventanaDisenada;
        std::vector<std::pair<QPointer<QWidget>, QRect>> controles;
    };
    for (int n = 3; n <= 6; ++n) {
        SCOPED_TRACE(n);
        std::vector<Abierto> abiertos;
        for (int i = 0; i < n; ++i) {
            QWidget* w = m->NuevoCircuito(QString::fromUtf8(nuevos[i]));
            ASSERT_NE(w, nullptr) << nuevos[i];
            Abierto a{MDIForm1::marcoDe(w), {}, w->size(), {}};
            ASSERT_TRUE(a.marco);
            a.marcoDisenado = a.marco->size();
            for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) a.controles.emplace_back(c, c->geometry());
            abiertos.push_back(std::move(a));
        }
        m->showNormal();
        m->resize(1000, 796);
        for (const auto& arreglo : arreglos) {
            SCOPED_TRACE(arreglo.nombre);
            const bool horizontal = arreglo.modo == MDIForm1::vbTileHorizontal;
            arreglo.hacer();
            for (size_t i = 0; i < abiertos.size(); ++i) {
                const Abierto& a = abiertos[i];
                SCOPED_TRACE(nuevos[i]);
                const QRect g = a.marco->geometry();
                // Its band: inside the workspace, the whole width or height.
                EXPECT_TRUE(area().contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
                EXPECT_EQ(horizontal ? g.width() : g.height(), horizontal ? area().width() : area().height());
                // Its own: no other designer over it, so its title bar shows.
                for (size_t j = i + 1; j < abiertos.size(); ++j)
                    EXPECT_FALSE(g.intersects(abiertos[j].marco->geometry())) << nuevos[j];
                const int barra = a.marco->contentsMargins().top();
                EXPECT_GE(barra, 15);
                EXPECT_GE(g.height(), barra);
                // The window keeps its designed size and its controls their
                // places: the band cuts it.
                QWidget* w = a.marco->widget();
                EXPECT_GE(w->width(), a.ventanaDisenada.width());
                EXPECT_GE(w->height(), a.ventanaDisenada.height());
                for (const auto& [c, lugar] : a.controles) {
                    ASSERT_TRUE(c);
                    EXPECT_EQ(c->geometry(), lugar) << c->objectName().toStdString();
                }
            }
        }
        // Cascade brings every designer whole again, maximising the front one too.
        m->pulsar(QStringLiteral("mnuCas"));
        for (const Abierto& a : abiertos) {
            EXPECT_GE(a.marco->width(), a.marcoDisenado.width());
            EXPECT_GE(a.marco->height(), a.marcoDisenado.height());
        }
        m->pulsar(QStringLiteral("mnuHoriz"));
        abiertos.back().marco->showMaximized();
        EXPECT_GE(abiertos.back().marco->widget()->width(), abiertos.back().ventanaDisenada.width());
        EXPECT_GE(abiertos.back().marco->widget()->height(), abiertos.back().ventanaDisenada.height());
        EXPECT_EQ(abiertos.back().marco->widget()->rect(),
                  abiertos.back().marco->widget()->visibleRegion().boundingRect());
        // A design never saved asks before it closes.
        guion->respuestas.assign(abiertos.size(), plat::vbNo);
        for (const Abierto& a : abiertos) a.marco->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(m->mdi()->subWindowList().isEmpty()) << guion->inesperados.join(u'|').toStdString();
    }
}

TEST_F(Ordenar, UnaHijaNuevaApareceDentroDelAreaVisible) {
    // Windows placed where the workspace has room for them, one after the
    // other, each reaching the corner where the toolkit would put it.
    abrirTodas();
    for (const Hija& h : hijas) {
        SCOPED_TRACE(h.nombre);
        h.marco->hide();
        h.marco->move(area().width() - 40, area().height() - 30);
        h.marco->show();
        enElArea(h.marco);
    }
}

TEST_F(Ordenar, CadaMarcoLlevaElIconoDelPrograma) {
    abrirTodas();
    const QImage programa = QApplication::windowIcon().pixmap(16, 16).toImage();
    ASSERT_FALSE(programa.isNull());
    for (const Hija& h : hijas) {
        SCOPED_TRACE(h.nombre);
        EXPECT_EQ(h.marco->windowIcon().pixmap(16, 16).toImage(), programa);
    }
    // Top-level windows too, the main window first.
    EXPECT_EQ(m->windowIcon().pixmap(16, 16).toImage(), programa);
    for (const char* clase : {"Form22", "Form5", "Form14", "frmEdito1"}) {
        SCOPED_TRACE(clase);
        QWidget* w = shell::ventanaPredeterminada(QString::fromUtf8(clase));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage(), programa);
    }
}

} // namespace

// Tiles at the workspace of three screens with two to six designers: one
// maximised by its title-bar button and restored gets its band back and
// covers no other window's title bar; with one minimised, the tiles leave
// free the row at the bottom where the minimised window lies.
TEST_F(Ordenar, LasBandasSeConservanAlMaximizarRestaurarYMinimizar) {
    std::vector<QPointer<QMdiSubWindow>> marcos = seisDisenadores();
    ASSERT_EQ(marcos.size(), 6u);
    const char* const arreglos[] = {"mnuHoriz", "mnuVert"};
    for (const QSize& pantalla : kPantallas) {
        m->showNormal();
        m->resize(pantalla);
        for (size_t n = 2; n <= marcos.size(); ++n) {
            for (size_t k = 0; k < marcos.size(); ++k) marcos[k]->setVisible(k < n);
            for (const char* arreglo : arreglos) {
                SCOPED_TRACE(testing::Message() << pantalla.width() << "x" << pantalla.height() << ", " << n
                                                << " disenadores, " << arreglo);
                m->pulsar(QString::fromLatin1(arreglo));
                std::vector<QRect> bandas;
                for (size_t k = 0; k < n; ++k) bandas.push_back(marcos[k]->geometry());
                auto solapadas = [&](size_t k) {
                    for (size_t j = 0; j < n; ++j)
                        if (j != k && !marcos[j]->isMinimized() && marcos[j]->geometry().intersects(marcos[k]->geometry()))
                            return true;
                    return false;
                };
                for (size_t k = 0; k < n; ++k) {
                    EXPECT_TRUE(area().contains(bandas[k])) << k;
                    EXPECT_FALSE(solapadas(k)) << k;
                }
                // Maximised with its title-bar button and restored: its band again.
                QMdiSubWindow* medio = marcos[n / 2];
                medio->showMaximized();
                ASSERT_TRUE(medio->isMaximized());
                medio->showNormal();
                EXPECT_EQ(medio->geometry(), bandas[n / 2]);
                EXPECT_FALSE(solapadas(n / 2));

                // One minimised: the others tile above its row.
                QMdiSubWindow* ultimo = marcos[n - 1];
                ultimo->showMinimized();
                ASSERT_TRUE(ultimo->isMinimized());
                EXPECT_EQ(ultimo->geometry().bottom(), area().bottom());
                m->pulsar(QString::fromLatin1(arreglo));
                int fondo = 0;
                for (size_t k = 0; k + 1 < n; ++k) {
                    const QRect g = marcos[k]->geometry();
                    EXPECT_TRUE(area().contains(g)) << k;
                    EXPECT_FALSE(g.intersects(ultimo->geometry())) << k;
                    EXPECT_FALSE(solapadas(k)) << k;
                    fondo = std::max(fondo, g.bottom());
                }
                EXPECT_EQ(fondo, ultimo->y() - 1);
                // Restored, it comes back to the band it left.
                ultimo->showNormal();
                EXPECT_EQ(ultimo->geometry(), bandas[n - 1]);
            }
        }
    }
    cerrar(marcos);
}

// Cascade at the workspace of three screens with six designers, two of them
// minimised by their title-bar buttons: the cascaded windows leave the row
// of minimised bars free, also when the tiles had made them as tall as the
// workspace, and each still stands one step from the one behind it.
TEST_F(Ordenar, LaCascadaDejaLibreLaFilaDeLasMinimizadas) {
    std::vector<QPointer<QMdiSubWindow>> marcos = seisDisenadores();
    ASSERT_EQ(marcos.size(), 6u);
    for (const QSize& pantalla : kPantallas) {
        for (const char* antes : {"", "mnuVert", "mnuHoriz"}) {
            SCOPED_TRACE(testing::Message() << pantalla.width() << "x" << pantalla.height() << ", antes " << antes);
            for (auto& marco : marcos) marco->showNormal();
            m->showNormal();
            m->resize(pantalla);
            if (*antes) m->pulsar(QString::fromLatin1(antes));
            std::vector<QMdiSubWindow*> minimizadas = {marcos[1], marcos[4]};
            for (QMdiSubWindow* sw : minimizadas) sw->showMinimized();
            const QRect fila = minimizadas[0]->geometry().united(minimizadas[1]->geometry());
            ASSERT_EQ(fila.bottom(), area().bottom());
            m->pulsar(QStringLiteral("mnuCas"));
            std::vector<QMdiSubWindow*> cascada;
            for (QMdiSubWindow* sw : m->mdi()->subWindowList(QMdiArea::StackingOrder))
                if (!sw->isMinimized()) cascada.push_back(sw);
            ASSERT_EQ(cascada.size(), 4u);
            for (size_t i = 0; i < cascada.size(); ++i) {
                SCOPED_TRACE(cascada[i]->widget()->objectName().toStdString());
                const QRect g = cascada[i]->geometry();
                EXPECT_TRUE(area().contains(g));
                EXPECT_LT(g.bottom(), fila.top());
                EXPECT_GE(g.width(), MDIForm1::tamanoDisenado(cascada[i]).width());
                EXPECT_GE(g.height(), MDIForm1::tamanoDisenado(cascada[i]).height());
                if (i > 0 && g.topLeft() != QPoint(0, 0)) {
                    const QPoint paso = g.topLeft() - cascada[i - 1]->pos();
                    EXPECT_GT(paso.x(), 0);
                    EXPECT_EQ(paso.x(), paso.y());
                }
            }
            // The minimised bars stay where they lay.
            EXPECT_EQ(minimizadas[0]->geometry().united(minimizadas[1]->geometry()), fila);
        }
    }
    cerrar(marcos);
}
