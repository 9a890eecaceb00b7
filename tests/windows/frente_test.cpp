// Which child window of the workspace stands in front after another goes:
// the one the student used before it, as a classic workspace does, never
// the start-up window because it was made first. Nothing the student
// cancelled (an Open dialog, another circuit's file) changes which window
// is in front. On exit, each design is in front, restored if it was
// minimised, while its save question is up.
#include "support/principal.h"
#include "editors/buscar.h"
#include "editors/editor.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

namespace {

using shell::MDIForm1;

class Frente : public prueba::ConPrincipal {
protected:
    QTemporaryDir carpeta;

    // The child the student sees in front: the workspace's active child,
    // drawn over every other child shown, and the one the File menu acts on.
    QMdiSubWindow* alFrente() const {
        QMdiSubWindow* activa = m->mdi()->activeSubWindow();
        if (!activa || activa->isHidden()) return nullptr;
        QMdiSubWindow* arriba = nullptr;
        for (QMdiSubWindow* sw : m->mdi()->subWindowList(QMdiArea::StackingOrder))
            if (!sw->isHidden()) arriba = sw;
        if (arriba != activa || m->marcoAlFrente() != activa) return nullptr;
        return activa;
    }

    // The student clicks into a child: it becomes the active one, in front.
    void usar(QMdiSubWindow* sw) {
        m->mdi()->setActiveSubWindow(sw);
        sw->raise();
    }

    // A file of another circuit (a single value line) in the temporary folder.
    QString archivoAjeno() const {
        const QString ruta = carpeta.filePath(QStringLiteral("otro circuito.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12\r\n");
        return ruta;
    }
};

// Three designers, the start-up one first; the student works in them in an
// order of their own and then one goes, or comes and goes again, by every
// road: the one used before it is in front, and the File menu acts on it.
TEST_F(Frente, AlIrseUnaVentanaQuedaAlFrenteLaUsadaAntes) {
    struct Camino {
        const char* nombre;
        // The order of use after opening (indices of the designers: 0 the
        // start-up window, 1 Colector Común, 2 Clase B Mejorado).
        std::vector<int> uso;
        // What the student does: closes, cancels.
        std::function<void(std::vector<QPointer<QMdiSubWindow>>&)> hacer;
        int cerrada;  // the designer that goes (-1: none)
        int frente;   // the designer in front afterwards
    };
    const auto archivoCerrar = [this](std::vector<QPointer<QMdiSubWindow>>&) {
        guion->respuestas = {plat::vbNo};
        m->mnuFile_Click(3);
    };
    const Camino caminos[] = {
        {"Archivo, Cerrar", {}, archivoCerrar, 2, 1},
        {"Archivo, Cerrar tras usarlas en otro orden", {2, 0, 1}, archivoCerrar, 1, 0},
        {"el boton de cierre de su marco", {},
         [this](std::vector<QPointer<QMdiSubWindow>>& d) {
             guion->respuestas = {plat::vbNo};
             d[2]->close();
         },
         2, 1},
        {"el boton de cierre de una ventana de atras", {0, 2},
         [this](std::vector<QPointer<QMdiSubWindow>>& d) {
             guion->respuestas = {plat::vbNo};
             d[1]->close();
         },
         1, 2},
        {"Archivo, Abrir cancelado", {},
         [this](std::vector<QPointer<QMdiSubWindow>>&) {
             guion->archivos = {std::nullopt};
             m->AbrirCircuito(QStringLiteral("tresB"));
         },
         -1, 2},
        {"Archivo, Abrir de otro circuito, Cancelar", {1},
         [this](std::vector<QPointer<QMdiSubWindow>>&) {
             guion->archivos = {archivoAjeno()};
             guion->respuestas = {plat::vbCancel};
             m->AbrirCircuito(QStringLiteral("unoB"));
         },
         -1, 1},
        {"Cerrar con Cancelar en su pregunta", {},
         [this](std::vector<QPointer<QMdiSubWindow>>&) {
             guion->respuestas = {plat::vbCancel};
             m->mnuFile_Click(3);
         },
         -1, 2},
    };
    for (const Camino& c : caminos) {
        SCOPED_TRACE(c.nombre);
        std::vector<QPointer<QMdiSubWindow>> d = {nuevo("once"), nuevo("seis"), nuevo("diez")};
        for (const auto& sw : d) ASSERT_TRUE(sw);
        for (int i : c.uso) usar(d[size_t(i)]);
        const size_t antes = m->mdi()->subWindowList().size();
        guion->mensajes.clear();
        c.hacer(d);
        vaciar();
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'|').toStdString();
        for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(bool(d[i]), int(i) != c.cerrada) << i;
        EXPECT_EQ(size_t(m->mdi()->subWindowList().size()), antes - (c.cerrada >= 0 ? 1 : 0));
        ASSERT_TRUE(d[size_t(c.frente)]);
        EXPECT_EQ(alFrente(), d[size_t(c.frente)].data());
        EXPECT_EQ(m->hijaActiva(), d[size_t(c.frente)]->widget());

        // The next File, Close asks about that window and closes it.
        guion->mensajes.clear();
        guion->respuestas = {plat::vbNo};
        QPointer<QMdiSubWindow> siguiente = d[size_t(c.frente)];
        m->mnuFile_Click(3);
        vaciar();
        EXPECT_EQ(guion->mensajes.size(), 1u);
        EXPECT_FALSE(siguiente);

        guion->respuestas.assign(3, plat::vbNo);
        for (auto& sw : d)
            if (sw) sw->close();
        vaciar();
        ASSERT_TRUE(m->mdi()->subWindowList().isEmpty());
    }
}

// A window that is not a designer goes by hiding itself (the find window's
// Cancel): the window used before it comes to the front, and when a window
// used after it goes, the hidden one is passed over.
TEST_F(Frente, UnaVentanaOcultaNoQuedaAlFrente) {
    QPointer<QMdiSubWindow> inicio = nuevo("once");
    QPointer<QMdiSubWindow> colector = nuevo("seis");
    plat::IdiomaIngles = true;
    QPointer<editores::EditorTexto> editor =
        static_cast<editores::EditorTexto*>(shell::crearVentana(QStringLiteral("frmEdito3")));
    ASSERT_TRUE(editor);
    editor->Show();
    ASSERT_NE(editor->subVentana(), nullptr);
    editores::mostrarBuscar(editor, false);
    auto* buscar = plat::Predeterminada<editores::frmFind>::obtener();
    QPointer<QMdiSubWindow> marcoBuscar = buscar->subVentana();
    ASSERT_TRUE(marcoBuscar);
    ASSERT_EQ(alFrente(), marcoBuscar.data());

    buscar->cmdCancel->click();
    QApplication::processEvents();
    ASSERT_TRUE(marcoBuscar->isHidden());
    EXPECT_EQ(alFrente(), editor->subVentana());

    // Shown and sent away again, then a designer used after it closes.
    editores::mostrarBuscar(editor, false);
    ASSERT_EQ(alFrente(), marcoBuscar.data());
    buscar->cmdCancel->click();
    QApplication::processEvents();
    QPointer<QMdiSubWindow> claseB = nuevo("diez");
    usar(inicio);
    usar(editor->subVentana());
    usar(marcoBuscar);  // the hidden window last in the order of use
    usar(claseB);
    ASSERT_EQ(alFrente(), claseB.data());
    guion->respuestas = {plat::vbNo};
    m->mnuFile_Click(3);
    vaciar();
    EXPECT_FALSE(claseB);
    EXPECT_EQ(alFrente(), editor->subVentana());
    plat::IdiomaIngles = false;
    guion->respuestas.assign(4, plat::vbNo);
}

// On exit with six designers, one minimised by its title-bar button, each
// design's save question is asked with its window in front, restored.
TEST_F(Frente, AlSalirCadaPreguntaTieneSuDisenadorAlFrente) {
    const char* const nuevos[] = {"once", "seis", "diez", "tres", "uno", "cuatro"};
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        std::vector<QPointer<QMdiSubWindow>> marcos;
        for (const char* n : nuevos) {
            marcos.push_back(nuevo(n));
            ASSERT_TRUE(marcos.back());
        }
        marcos[1]->showMinimized();
        ASSERT_TRUE(marcos[1]->isMinimized());
        usar(marcos[4]);

        // Which designer is closing: the last one told to close.
        struct Cierres : QObject {
            QPointer<QWidget> ultima;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Close) ultima = qobject_cast<QWidget*>(o);
                return false;
            }
        } cierres;
        std::vector<const QWidget*> disenadores;
        for (auto& sw : marcos) {
            sw->widget()->installEventFilter(&cierres);
            disenadores.push_back(sw->widget());
        }
        struct Visto {
            const QWidget* pregunta;  // the designer asking
            std::string nombre;
            bool alFrente;
            bool minimizada;
        };
        std::vector<Visto> vistos;
        int preguntas = 0;
        guion->alMostrar = [&] {
            if (preguntas++ == 0) return;  // the exit question itself
            QMdiSubWindow* sw = MDIForm1::marcoDe(cierres.ultima);
            ASSERT_NE(sw, nullptr);
            vistos.push_back({cierres.ultima, cierres.ultima->objectName().toStdString(),
                              alFrente() == sw, sw->isMinimized()});
        };
        guion->mensajes.clear();
        guion->respuestas = {plat::vbYes};
        guion->respuestas.insert(guion->respuestas.end(), marcos.size(), plat::vbNo);
        const int fines = finesPrograma;
        EXPECT_TRUE(m->MDIForm_QueryUnload());
        vaciar();
        guion->alMostrar = nullptr;
        EXPECT_EQ(finesPrograma, fines + 1);
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'|').toStdString();
        ASSERT_EQ(vistos.size(), marcos.size());
        for (const Visto& v : vistos) {
            SCOPED_TRACE(v.nombre);
            EXPECT_TRUE(v.alFrente);
            EXPECT_FALSE(v.minimizada);
            // Every designer asked once, the minimised one too.
            EXPECT_EQ(std::count_if(vistos.begin(), vistos.end(), [&](const Visto& o) { return o.pregunta == v.pregunta; }), 1);
            EXPECT_NE(std::find(disenadores.begin(), disenadores.end(), v.pregunta), disenadores.end());
        }
        EXPECT_TRUE(m->mdi()->subWindowList().isEmpty());
    }
    plat::IdiomaIngles = false;
}

} // namespace
