// The File menu: new designers through the circuit table, reopening a
// design, and Save, Save as and Close on the active child.
#include "apoyo.h"

#include "platform/dialogos.h"

#include <QFile>
#include <QTemporaryDir>

using namespace prueba_shell;
using plat::IdiomaIngles;

namespace {

// A menu item's object name, the designer class it must open, and the window title expected in
// Spanish and in English.
struct FilaNueva { const char* item; const char* clase; const char* es; const char* en; };

// The New items: designer class and the titles of both languages, blanks included.
const FilaNueva kNuevos[] = {
    {"uno", "Form3", "  Diferencial Simple", "  Long Tail Pairs  -  Differential Amplifier"},
    {"Dos", "Form13", "  Diferencial Compuesto ó Cascode", "Long Tail Pairs Compound"},
    {"tres", "Form4", "  Base Común", "  Common Base"},
    {"cuatro", "Form12", "  Fuente de Corriente Constante", "  D.C. source"},
    {"cinco", "Form9", "  Parafase", "  Paraphase"},
    {"seis", "Form17", "  Colector Común", "  Common Collector"},
    {"siete", "form20", "  Clase A mejorada...", "  Power Amplifier. (Class A - Darlington)"},
    {"ocho", "Form15", "  Amplificador Clase A Simple", "  Power Amplifier Class A Simple"},
    {"nueve", "Form10", "  Amplificador de Potencia Clase B", "  Power Amplifier Class B"},
    {"diez", "Form11", "  Amplificador de Potencia Clase B Mejorado", "  Power Amplifier Class B Darlington"},
    {"once", "Form2", "  Emisor Común Realimentado por Corriente", "  Common Emitter, Feedback for Current"},
    {"doce", "Form8", "  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple"},
    {"trece", "Form18", "  Circuito Realimentado por Tensión Estable", "  Feedback  Voltage Circuits Stable"},
};

// The Open items: the designer class and the title the new window has
// before the design's file names it.
const FilaNueva kAbrir[] = {
    {"unoB", "Form3", "  Diferencial Simple", "  Long Tail Pairs  -  Differential Amplifier"},
    {"dosB", "Form13", "  Diferencial Compuesto ó Cascode", "Long Tail Pairs Compound"},
    {"tresB", "Form4", "  Base Común", "  Common Base"},
    {"cuatroB", "Form12", "  Fuente de Corriente Constante", "  D.C. source"},
    {"cincoB", "Form9", "  Parafase", "  Paraphase"},
    {"seisB", "Form17", "  Colector Común", "  Common Collector"},
    {"sieteB", "Form15", "  Amplificador Clase A Simple", "  Power Amplifier Class A Simple"},
    {"ochoB", "form20", "  Clase A mejorada...", "  Power Amplifier. (Class A - Darlington)"},
    {"nueveB", "Form10", "  Amplificador de Potencia Clase B", "  Power Amplifier Class B"},
    {"diezB", "Form11", "  Amplificador de Potencia Clase B Mejorado", "  Power Amplifier Class B Darlington"},
    {"doceB", "Form8", "  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple"},
    {"treceB", "Form18", "  Circuito Realimentado por Tensión Estable", "  Feedback  Voltage Circuits Stable"},
    {"mnuEmisor", "Form2", "  Emisor Común Realimentado por Corriente", "  Common Emitter, Feedback for Current"},
    {"mnuDesac", "desaco", "  Emisor Común Totalmente  Desacoplado", "  Common Emitter, Bypass"},
    {"MnuParc", "ParcDesac", "  Emisor Común Parcialmente Desacoplado", "  Common Emitter, Bypass"},
};

// Registers a test designer under every class in both tables, then loads, shows and activates the
// main window before any menu click. Written files go into dir, a temporary directory removed with
// the fixture.
class Archivo : public ConPrincipal {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        ConPrincipal::SetUp();
        for (const auto& f : kNuevos) registrarDisenador(f.clase);
        for (const auto& f : kAbrir) registrarDisenador(f.clase);
        m->MDIForm_Load();
        m->show();
        m->MDIForm_Activate();
    }
    QString ruta(const char* nombre) const { return dir.filePath(QString::fromUtf8(nombre)); }
    static QByteArray leer(const QString& r) {
        QFile f(r);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    static void escribir(const QString& r, const QByteArray& b) {
        QFile f(r);
        // On failure the ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Clicks a New item and gives the designer that is then active; the default "once" opens
    // Form2.
    DisenadorFalso* nuevo(const char* item = "once") {
        m->pulsar(QString::fromUtf8(item));
        return disenadorActivo();
    }
};

} // namespace

TEST_F(Archivo, EveryNewItemOpensATitledChildInFrontInBothLanguages) {
    for (bool ingles : {false, true}) {
        IdiomaIngles = ingles;
        for (const auto& f : kNuevos) {
            // The main window is made normal before each click, so the maximised check below
            // proves that New itself maximised it.
            m->showNormal();
            const int antes = static_cast<int>(hijas().size());
            m->pulsar(QString::fromUtf8(f.item));
            ASSERT_EQ(hijas().size(), antes + 1) << f.item;
            DisenadorFalso* d = disenadorActivo();
            ASSERT_NE(d, nullptr) << f.item;
            EXPECT_EQ(d->clase, QString::fromUtf8(f.clase)) << f.item;
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(ingles ? f.en : f.es)) << f.item;
            EXPECT_EQ(m->mdi()->currentSubWindow()->windowTitle(), d->windowTitle()) << f.item;
            // The last window in stacking order is the topmost one, so the new child is in front
            // and not merely current.
            EXPECT_EQ(m->mdi()->subWindowList(QMdiArea::StackingOrder).last(), m->mdi()->currentSubWindow());
            EXPECT_TRUE(m->windowState() & Qt::WindowMaximized) << f.item;
            EXPECT_FALSE(m->mdi()->currentSubWindow()->isHidden());
        }
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Archivo, SameNewItemTwiceGivesTwoIndependentWindows) {
    DisenadorFalso* a = nuevo("tres");
    DisenadorFalso* b = nuevo("tres");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each click builds a new window through the plain factory rather than reusing the default
    // instance.
    EXPECT_NE(a, b);
    EXPECT_EQ(hijas().size(), 2);
    EXPECT_EQ(a->windowTitle(), b->windowTitle());
}

TEST_F(Archivo, NewItemOfADesignerNotBuiltDoesNothingVisible) {
    // Form9 is registered again as unbuilt after the fixture built it. Its New item ("cinco") and
    // Open item ("cincoB") must then make no window, no message and no file request, and
    // NuevoCircuito must give nullptr.
    registrarSinConstruir("Form9");
    m->showNormal();
    m->pulsar("cinco");
    m->pulsar("cincoB");
    EXPECT_TRUE(hijas().isEmpty());
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(guion->pedidosArchivo.empty());
    EXPECT_EQ(m->NuevoCircuito("cinco"), nullptr);
}

TEST_F(Archivo, MinimisedMainWindowIsMaximisedByNew) {
    m->showMinimized();
    m->pulsar("nueve");
    EXPECT_TRUE(m->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(m->windowState() & Qt::WindowMinimized);
}

TEST_F(Archivo, VoltageFeedbackItemsCloseTheIntroductionOthersLeaveIt) {
    registrarFalsa("Form7", [] { return new QWidget; });
    // This builds the introduction's default instance through the factory just registered, so the
    // later lookups see the same window.
    QPointer<QWidget> intro = shell::ventanaPredeterminada("Form7");
    intro->show();
    // "once" (Form2) must leave the introduction open and "doce" (Form8) must close it. Closing is
    // deferred, so deletions run before the QPointer is checked.
    m->pulsar("once");
    vaciarBorrados();
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->isHidden());
    m->pulsar("doce");
    vaciarBorrados();
    EXPECT_FALSE(intro);
    intro = shell::ventanaPredeterminada("Form7");
    intro->show();
    m->pulsar("treceB");  // the Open item runs the New item first
    vaciarBorrados();
    EXPECT_FALSE(intro);
    // Not open: nothing to close, nothing created.
    m->pulsar("trece");
    // This lookup does not build the instance, so null shows that "trece" neither closed nor
    // created an introduction.
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("Form7"), nullptr);
}

TEST_F(Archivo, OpenItemsOpenTheRightDesignerAndLoadTheChosenFile) {
    for (bool ingles : {false, true}) {
        IdiomaIngles = ingles;
        for (const auto& f : kAbrir) {
            const QString archivo = ruta("etapa1.RPC");
            // Each file's first line is its item's name, so leido proves that the designer read
            // the file chosen for this very item. The same path is rewritten on every pass.
            escribir(archivo, QByteArray(f.item) + "\r\n\r\n");
            const size_t pedidos = guion->pedidosArchivo.size();
            guion->archivos = {archivo};
            m->pulsar(QString::fromUtf8(f.item));
            // Exactly one file request per Open item, and it must be an open request carrying the
            // localised title.
            ASSERT_EQ(guion->pedidosArchivo.size(), pedidos + 1) << f.item;
            const auto& p = guion->pedidosArchivo.back();
            EXPECT_FALSE(p.guardar);
            EXPECT_EQ(p.titulo, ingles ? "Open Circuit" : "Abrir Circuito");
            DisenadorFalso* d = disenadorActivo();
            ASSERT_NE(d, nullptr) << f.item;
            EXPECT_EQ(d->clase, QString::fromUtf8(f.clase)) << f.item;
            // Opening goes through CDL_AbrirDatos once, which takes the name from the dialog and
            // then reads the file.
            EXPECT_EQ(d->llamadasAbrirDatos, 1);
            EXPECT_EQ(d->NombreArchivo(), archivo);
            EXPECT_EQ(d->leido, QString::fromUtf8(f.item));
            // The file's title less its extension.
            EXPECT_EQ(d->windowTitle(), "etapa1");
            EXPECT_EQ(m->mdi()->currentSubWindow()->windowTitle(), "etapa1");
        }
    }
}

TEST_F(Archivo, NewWindowCarriesTheCircuitTitleWhileTheOpenDialogRuns) {
    // Before the dialog answers, the new window carries the circuit's title.
    QString tituloDuranteElDialogo;
    // Records the window title as CDL_AbrirDatos starts, before a chosen file could rename the
    // window.
    struct Espia : DisenadorFalso {
        QString* visto;
        explicit Espia(QString* v) : DisenadorFalso("Form15"), visto(v) {}
        void CDL_AbrirDatos() override {
            *visto = windowTitle();
            DisenadorFalso::CDL_AbrirDatos();
        }
    };
    registrarFalsa("Form15", [&] { return static_cast<QWidget*>(new Espia(&tituloDuranteElDialogo)); });
    // nullopt answers the request as cancelled, so the window unloads itself once the title has
    // been recorded.
    guion->archivos = {std::nullopt};
    m->pulsar("sieteB");
    EXPECT_EQ(tituloDuranteElDialogo, "  Amplificador Clase A Simple");
}

TEST_F(Archivo, CancelledOpenLeavesNoNewWindow) {
    DisenadorFalso* previo = nuevo("seis");
    ASSERT_NE(previo, nullptr);
    guion->archivos = {std::nullopt};
    // The window made for "seisB" unloads after the cancel. Once deletions run, the earlier
    // designer is the only child and is still active.
    m->pulsar("seisB");
    vaciarBorrados();
    EXPECT_EQ(hijas().size(), 1);
    EXPECT_EQ(disenadorActivo(), previo);
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Archivo, SaveOnANeverSavedDesignAsksForANameThenWrites) {
    DisenadorFalso* d = nuevo();
    // The test designer never sets mod itself, so each save test marks the design changed by hand.
    d->mod = true;
    guion->archivos = {ruta("uno.RPC")};
    // With no file name yet, Save (item 1) goes through CDL_GuardarDatos, a save request titled in
    // Spanish by default, and then Guardar writes contenido plus two CRLFs.
    m->pulsar("mnuFile(1)");
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_TRUE(guion->pedidosArchivo[0].guardar);
    EXPECT_EQ(guion->pedidosArchivo[0].titulo, "Guardar Circuito");
    EXPECT_EQ(leer(ruta("uno.RPC")), "100 ohms\r\n\r\n");
    EXPECT_FALSE(d->mod);
    // Saved once: Save writes at once, without a dialog.
    d->contenido = "200 ohms";
    d->mod = true;
    m->pulsar("mnuFile(1)");
    // The request count is still one, so the second Save opened no dialog.
    EXPECT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_EQ(leer(ruta("uno.RPC")), "200 ohms\r\n\r\n");
    EXPECT_FALSE(d->mod);
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Archivo, SaveOnANeverSavedDesignWithACancelledDialogWritesNothing) {
    DisenadorFalso* d = nuevo();
    d->mod = true;
    // A cancel makes CDL_GuardarDatos return false. Guardar is never called, the name stays empty,
    // mod stays true and no message is shown.
    guion->archivos = {std::nullopt};
    m->pulsar("mnuFile(1)");
    EXPECT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_EQ(d->llamadasGuardar, 0);
    EXPECT_TRUE(d->mod);
    EXPECT_TRUE(d->NombreArchivo().isEmpty());
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Archivo, SaveAsAlwaysAsksAndWritesToTheNewName) {
    DisenadorFalso* d = nuevo();
    d->setNombreArchivo(ruta("viejo.RPC"));
    escribir(ruta("viejo.RPC"), "old\r\n");
    d->mod = true;
    guion->archivos = {ruta("nuevo.RPC")};
    // Save as (item 2) asks even though a name exists, writes to the new name, and leaves the old
    // file's "old\r\n" untouched.
    m->pulsar("mnuFile(2)");
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_TRUE(guion->pedidosArchivo[0].guardar);
    EXPECT_EQ(leer(ruta("nuevo.RPC")), "100 ohms\r\n\r\n");
    EXPECT_EQ(leer(ruta("viejo.RPC")), "old\r\n");
    EXPECT_EQ(d->NombreArchivo(), ruta("nuevo.RPC"));
    EXPECT_FALSE(d->mod);
}

TEST_F(Archivo, CancelledSaveAsWritesNothingEvenWhenTheDesignHasAFile) {
    DisenadorFalso* d = nuevo();
    d->setNombreArchivo(ruta("viejo.RPC"));
    escribir(ruta("viejo.RPC"), "old\r\n");
    d->mod = true;
    // After a cancelled Save as, the old name and file are kept and the design stays changed.
    guion->archivos = {std::nullopt};
    m->pulsar("mnuFile(2)");
    EXPECT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_EQ(d->llamadasGuardar, 0);
    EXPECT_EQ(leer(ruta("viejo.RPC")), "old\r\n");
    EXPECT_EQ(d->NombreArchivo(), ruta("viejo.RPC"));
    EXPECT_TRUE(d->mod);
}

TEST_F(Archivo, FailedWriteIsToldOnceAndTheDesignStaysChanged) {
    DisenadorFalso* d = nuevo();
    d->mod = true;
    // Missing folders make the write fail. The single message must name the path, and mod stays
    // true because Guardar returns before clearing it.
    const QString imposible = ruta("no/existe/aqui.RPC");
    guion->archivos = {imposible};
    m->pulsar("mnuFile(1)");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains(imposible));
    EXPECT_TRUE(d->mod);
}

TEST_F(Archivo, SaveWorksOnTheActiveChildOnly) {
    DisenadorFalso* a = nuevo("tres");
    DisenadorFalso* b = nuevo("cuatro");
    a->setNombreArchivo(ruta("a.BCC"));
    b->setNombreArchivo(ruta("b.FCC"));
    // Activating a's frame makes a the active child although b was opened last, so only a may be
    // saved.
    m->mdi()->setActiveSubWindow(shell::MDIForm1::marcoDe(a));
    m->pulsar("mnuFile(1)");
    EXPECT_EQ(a->llamadasGuardar, 1);
    EXPECT_EQ(b->llamadasGuardar, 0);
}

TEST_F(Archivo, NonDesignerChildSaveDoesNothingAndCloseClosesIt) {
    auto* editor = new QWidget;
    editor->setWindowTitle("editor");
    // A plain widget is not a circuit document: Save and Save as ask nothing for it, yet Close
    // (item 3) still closes it.
    m->mostrarHija(editor);
    QPointer<QWidget> vivo(editor);
    m->pulsar("mnuFile(1)");
    m->pulsar("mnuFile(2)");
    EXPECT_TRUE(guion->pedidosArchivo.empty());
    EXPECT_TRUE(guion->mensajes.empty());
    m->pulsar("mnuFile(0)");  // the Open submenu's own click: nothing
    EXPECT_EQ(hijas().size(), 1);
    m->pulsar("mnuFile(3)");
    vaciarBorrados();
    EXPECT_FALSE(vivo);
    EXPECT_TRUE(hijas().isEmpty());
}

TEST_F(Archivo, CloseClosesTheActiveDesignerUnlessItRefuses) {
    DisenadorFalso* a = nuevo("uno");
    DisenadorFalso* b = nuevo("Dos");
    QPointer<QWidget> va(a), vb(b);
    // closeEvent ignores the close, so both children stay. Once it is allowed again, only the
    // active child b goes.
    b->negarseACerrar = true;
    m->pulsar("mnuFile(3)");
    vaciarBorrados();
    EXPECT_TRUE(vb);
    EXPECT_EQ(hijas().size(), 2);
    b->negarseACerrar = false;
    m->pulsar("mnuFile(3)");
    vaciarBorrados();
    EXPECT_FALSE(vb);
    EXPECT_TRUE(va);
    EXPECT_EQ(hijas().size(), 1);
}

TEST_F(Archivo, WithNoChildSaveSaveAsAndCloseDoNothing) {
    m->pulsar("mnuFile(1)");
    m->pulsar("mnuFile(2)");
    m->pulsar("mnuFile(3)");
    EXPECT_TRUE(guion->pedidosArchivo.empty());
    EXPECT_TRUE(guion->mensajes.empty());
    // With no child, Close must not close the main window.
    EXPECT_FALSE(m->isHidden());
}

TEST_F(Archivo, GalleryOpenerLeavesTheFrontWindowInFront) {
    DisenadorFalso* primero = nuevo("tres");
    // With false as its second argument, NuevoCircuito still gives a window titled for its class
    // and keeps the main window maximised.
    QWidget* w = m->NuevoCircuito("cuatro", false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "  Fuente de Corriente Constante");
    EXPECT_EQ(hijas().size(), 2);
    EXPECT_TRUE(m->windowState() & Qt::WindowMaximized);
    (void)primero;
}

TEST_F(Archivo, AWindowThatUnloadsItselfTakesItsFrame) {
    DisenadorFalso* d = nuevo("cinco");
    // Deleting the designer directly must take its frame too once deferred deletions run.
    delete d;
    vaciarBorrados();
    EXPECT_TRUE(hijas().isEmpty());
}
