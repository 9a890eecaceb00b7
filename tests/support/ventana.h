#pragma once
// A designer window shown in the main window's workspace, driven as a
// student does: keys into the box that holds the focus, focus moves, clicks;
// message boxes and file dialogs answered by the script. A designer's
// fixture derives from it with its window class and adds its worked design.
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/ayudas.h"
#include "support/aleatorio.h"
#include "support/pantallas.h"
#include "support/prueba.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

template <class W> class VentanaDe : public ConGuion {
protected:
    W* f = nullptr;
    // With it, every Enter and click checks that each shown text fits.
    bool comprobarCadaPaso = false;
    // When set, runs after every Enter and click, with the step reached.
    std::function<void(const std::string& donde)> trasCadaPaso;

    void SetUp() override {
        ConGuion::SetUp();
        mostrarYEsperar(shell::MDIForm1::instancia());
        f = nuevaVentana();
    }

    // The case's window made again in the language `ingles` names (the one
    // made at set-up closed unsaved).
    void ventanaEnIdioma(bool ingles) {
        plat::IdiomaIngles = ingles;
        auto* anterior = f;
        f = nuevaVentana();
        cerrarSinGuardar(anterior);
    }

    // The case's window made again as a student opens it, a child of the
    // main window maximised on `pantalla` (the one made at set-up closed
    // unsaved).
    void enPantalla(QScreen* pantalla) {
        principalEn(pantalla);
        auto* anterior = f;
        f = new W;
        shell::MDIForm1::instancia()->mostrarHija(f);
        (void)QTest::qWaitForWindowExposed(f);
        QApplication::processEvents();
        cerrarSinGuardar(anterior);
    }

    // A window closed without its save question, and gone.
    static void cerrarSinGuardar(W* w) {
        w->setModificado(false);
        w->setOperCancelo(true);
        w->cerrarVentana();
        borrar();
    }

    static W* nuevaVentana() {
        auto* v = new W;
        v->show();
        (void)QTest::qWaitForWindowExposed(v);
        QApplication::processEvents();
        return v;
    }

    // A temporary folder of the test's own (made at the first call) and a
    // path inside it.
    QString carpetaTemporal() const {
        if (!temporal_) temporal_.emplace();
        return temporal_->path();
    }
    QString rutaTemporal(const QString& nombre) const { return carpetaTemporal() + QLatin1Char('/') + nombre; }
    // Runs the deferred deletions: a closed window is gone afterwards.
    static void borrar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A new window with the file at `ruta` opened by its Open command, the
    // file dialog answered by the script.
    W* abrirArchivo(const QString& ruta) {
        W* g = nuevaVentana();
        guion->archivos = {ruta};
        g->CDL_AbrirDatos();
        return g;
    }

    // The design of `f` saved as `ruta` by its Save command and opened into a
    // new window.
    W* guardarYReabrir(const QString& ruta) {
        f->setNombreArchivo(ruta);
        EXPECT_TRUE(f->Guardar()) << ruta.toStdString();
        return abrirArchivo(ruta);
    }
    // The same in the test's temporary folder as `archivo`, and every text
    // of the new window checked to fit.
    W* guardarReabrirYComprobar(const QString& archivo) {
        W* g = guardarYReabrir(rutaTemporal(archivo));
        if (g) comprobarAjuste(g, "design read back");
        return g;
    }

    QWidget* foco() const { return f->ev.ActiveControl(); }
    std::string nombreFoco() const { return foco() ? foco()->objectName().toStdString() : std::string("(none)"); }

    void comprobar(const std::string& donde) {
        if (comprobarCadaPaso) comprobarAjuste(f, donde);
        if (trasCadaPaso) trasCadaPaso(donde);
    }
    // A key into the box that holds the focus, through the key filter.
    void tecla(Qt::Key k) {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
    }
    void enter() {
        const std::string caja = nombreFoco();
        tecla(Qt::Key_Return);
        comprobar("Enter in " + caja);
    }
    // Enter in the focused box, which must be `nombre`.
    void enterEn(const char* nombre) {
        ASSERT_EQ(nombreFoco(), nombre);
        enter();
    }
    // Replaces the text of the focused box by typing it.
    void teclear(const QString& t) {
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_NE(c, nullptr);
        c->clear();
        QTest::keyClicks(c, t);
    }
    // Types into the focused box, which must be `nombre`, and presses Enter.
    void escribirEnter(const char* nombre, const QString& texto) {
        ASSERT_EQ(nombreFoco(), nombre);
        teclear(texto);
        enter();
    }
    void escribirEnter(const char* nombre, const char* texto) { escribirEnter(nombre, QString::fromUtf8(texto)); }
    // Enter along the chain of boxes until the focus reaches `caja`.
    void enterHasta(const char* caja, int maximo = 20) {
        for (int i = 0; i < maximo && nombreFoco() != caja; ++i) enter();
        ASSERT_EQ(nombreFoco(), caja);
    }
    // For each (box, value) in turn: Enter along the chain up to the box and
    // the value typed there (no Enter after the last).
    void teclearEnCadena(const std::vector<std::pair<const char*, const char*>>& datos) {
        for (const auto& [caja, valor] : datos) {
            ASSERT_NO_FATAL_FAILURE(enterHasta(caja));
            teclear(QString::fromUtf8(valor));
        }
    }
    // Moves the focus to a control (its enabled and visible flags as they are).
    void ir(QWidget* c) { f->ev.SetFocusAhora(c); }
    // Makes a box reachable and puts the focus there, as an earlier step would.
    void abrirCaja(QLineEdit* c) {
        c->show();
        c->setEnabled(true);
        ir(c);
    }
    void clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        comprobar("click on " + w->objectName().toStdString());
    }
    // An OK answer for each of the next n notices.
    void avisos(int n) {
        for (int i = 0; i < n; ++i) guion->respuestas.push_back(plat::vbOK);
    }

    // A step that shows a message and gives a box the focus, played on
    // fresh windows (the one open is closed unsaved): `preparar` brings the
    // design there, `paso` runs the step (its message answered by the
    // script), with the window getting the activation back as the message
    // is answered, only after the step has returned (the student read the
    // message at leisure), or never (no window manager hands it back). The
    // box holding the toolkit's focus is `caja`; with the activation back it
    // shows the same text, cursor and selection either way; the student then
    // clears it with Backspace and types `texto` with real keys, and it
    // holds `texto`.
    void tecleadoTrasMensaje(const std::function<void()>& preparar, const std::function<void()>& paso,
                             const char* caja, const QString& texto) {
        using Vuelta = DialogosConActivacion::Vuelta;
        std::optional<std::string> alInstante;
        for (auto vuelta : {Vuelta::AlInstante, Vuelta::Demorada, Vuelta::Nunca}) {
            SCOPED_TRACE(vuelta == Vuelta::AlInstante ? "message answered at once"
                         : vuelta == Vuelta::Demorada ? "message held open"
                                                      : "no window manager");
            ventanaEnIdioma(plat::IdiomaIngles);
            ASSERT_NO_FATAL_FAILURE(preparar());
            const size_t antes = guion->mensajes.size();
            {
                DialogosConActivacion activacion(*guion, shell::MDIForm1::instancia(), vuelta);
                ASSERT_NO_FATAL_FAILURE(paso());
                activacion.devolver();
                EXPECT_GE(activacion.mostrados(), 1);
            }
            EXPECT_GT(guion->mensajes.size(), antes);
            ASSERT_EQ(nombreFoco(), caja);
            auto* c = qobject_cast<QLineEdit*>(shell::MDIForm1::instancia()->focusWidget());
            ASSERT_NE(c, nullptr);
            ASSERT_EQ(c, foco());
            if (vuelta != Vuelta::Nunca) {
                const std::string foto = c->text().toStdString() + " cursor " + std::to_string(c->cursorPosition())
                                         + " selected '" + c->selectedText().toStdString() + "'";
                if (alInstante) EXPECT_EQ(foto, *alInstante);
                else alInstante = foto;
            }
            for (qsizetype i = 0, n = c->text().size() + 2; i < n; ++i) QTest::keyClick(c, Qt::Key_Backspace);
            QTest::keyClicks(c, texto);
            EXPECT_EQ(c->text().toStdString(), texto.toStdString());
            if (vuelta == Vuelta::Nunca) QApplication::setActiveWindow(shell::MDIForm1::instancia());
        }
    }

    // The same over a table of cases, each traced by its name.
    struct TrasMensaje {
        const char* nombre;
        std::function<void()> preparar, paso;
        const char* caja;
        const char* texto;
    };
    void tecleadoTrasMensaje(std::initializer_list<TrasMensaje> casos) {
        for (const TrasMensaje& c : casos) {
            SCOPED_TRACE(c.nombre);
            tecleadoTrasMensaje(c.preparar, c.paso, c.caja, QString::fromUtf8(c.texto));
        }
    }

    // A random student's walk over fresh windows: each run (a seed and a
    // language) on a window of its own, closed afterwards unsaved.
    struct Paseo {
        std::vector<std::pair<quint32, bool>> pases;  // seed, English
        int acciones;
        int enfocados;                      // controls that held the focus at least
        std::optional<int> respuesta = {};  // the answer to every message box
        int tramo = 0;                      // actions between two calls of entreTramos (0: all at once)
    };
    // Each seed in Spanish and in English.
    static std::vector<std::pair<quint32, bool>> enCadaIdioma(std::initializer_list<quint32> semillas) {
        std::vector<std::pair<quint32, bool>> v;
        for (quint32 s : semillas)
            for (bool ingles : {false, true}) v.emplace_back(s, ingles);
        return v;
    }
    // Every action runs, no crash, never a broken number in a box or a label,
    // and the student got past the first boxes. `fuera`: the window's
    // controls kept out of reach (icons that open other windows);
    // `preparar` readies the walk (pictures to click); `entreTramos` runs
    // between two stretches; `despues` after the window is gone.
    void paseoAleatorio(const Paseo& p, const std::function<QList<QWidget*>(W*)>& fuera,
                        const std::function<void(W*, EntradaAleatoria&)>& preparar = {},
                        const std::function<void(W*)>& entreTramos = {}, const std::function<void()>& despues = {}) {
        for (const auto& [semilla, ingles] : p.pases) {
            SCOPED_TRACE(std::to_string(semilla) + (ingles ? " English" : " Spanish"));
            plat::IdiomaIngles = ingles;
            W* g = nuevaVentana();
            const QList<QWidget*> lejos = fuera(g);
            EntradaAleatoria azar(g, semilla, [&lejos](QWidget* w) { return !lejos.contains(w); });
            if (preparar) preparar(g, azar);
            if (p.respuesta) guion->respuestas.assign(4000, *p.respuesta);
            const int tramo = p.tramo > 0 ? p.tramo : p.acciones;
            for (int hechas = 0; hechas < p.acciones; hechas += tramo) {
                azar.ejecutar(tramo);
                if (entreTramos) entreTramos(g);
            }
            EXPECT_EQ(azar.acciones(), p.acciones);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            EXPECT_GE(azar.enfocados().size(), p.enfocados)
                << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            borrar();
            if (despues) despues();
        }
        plat::IdiomaIngles = false;
    }

private:
    mutable std::optional<QTemporaryDir> temporal_;
};

// A designer's window fixture whose cases run in the language the test's
// parameter names (true: English): the case's window is made in that
// language (the one of the fixture's set-up closed unsaved), and every step
// is checked to fit.
template <class Base> class EnIdioma : public Base, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Base::SetUp();
        this->ventanaEnIdioma(this->GetParam());
        this->comprobarCadaPaso = true;
    }
};

// The name of a case run in each language (an EnIdioma fixture's too).
inline std::string nombreIdioma(const ::testing::TestParamInfo<bool>& i) {
    return i.param ? std::string("English") : std::string("Spanish");
}

} // namespace prueba
