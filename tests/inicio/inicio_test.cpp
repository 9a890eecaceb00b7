/*
 * Checks how the program starts and how it ends. Each test starts it through Arranque::arrancar,
 * then drives the main MDI form by its menu items or its close box. Questions go through guion,
 * which records each message's text, style and title and answers from respuestas in order, so a
 * test loads its answers before the step that asks. Exits are counted in finesPrograma, and stored
 * settings are read back through ajuste.
 */
#include "platform/aplicacion.h"
#include "platform/instancias.h"
#include "platform/locale.h"
#include "platform/traduccion.h"
#include "shell/inicio.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/disco.h"
#include "support/prueba.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <cerrno>

using namespace plat;
using shell::MDIForm1;

namespace {

QString ajuste(const char* clave) {
    return GetSetting(TituloPrograma(), "Predeterminados", clave, "<none>");
}

class Arranque : public prueba::ConGuion {
protected:
    // The toolkit back to its own English words, as the test process started.
    void TearDown() override {
        // The flag is set to English only for this call so that IdiomaDelToolkit loads the
        // toolkit's English words. Clearing it afterwards lets the next test start from the
        // Spanish default that the first test expects.
        IdiomaIngles = true;
        IdiomaDelToolkit();
        IdiomaIngles = false;
        ConGuion::TearDown();
    }
    // Starts the program as the shell does and returns the main form's instance. ModoPantalla is
    // reset to 0 so a mode left by an earlier test cannot pass for the 1 that Main sets. The
    // recorded locale calls are cleared so the separator and measurement system read later belong
    // to this start only.
    MDIForm1* arrancar() {
        shell::ModoPantalla = 0;
        LimpiarLlamadasLocale();
        shell::Main();
        return MDIForm1::instancia();
    }
};

// A child window that asks before it closes, as a designer with changes does.
struct HijaConCambios : QWidget {
    // When set, closeEvent ignores the event, which vetoes the close of its sub-window and with it
    // the close-box exit.
    bool cancelar = false;
    int preguntas = 0;
    void closeEvent(QCloseEvent* e) override {
        ++preguntas;
        if (cancelar) e->ignore();
        else e->accept();
    }
};

} // namespace

TEST_F(Arranque, NoSettingsStartsInSpanishWithTheDecimalPoint) {
    MDIForm1* m = arrancar();
    EXPECT_FALSE(IdiomaIngles);
    EXPECT_EQ(shell::ModoPantalla, 1);
    EXPECT_TRUE(m->windowState() & Qt::WindowMaximized);
    // The start-up designer stands in the workspace with the gallery over it;
    // the designer's activation has hidden the strip again.
    ASSERT_EQ(m->mdi()->subWindowList().size(), 1);
    EXPECT_EQ(m->mdi()->subWindowList()[0]->widget(), shell::ventanaPredeterminadaSiExiste("Form2"));
    QWidget* galeria = shell::ventanaPredeterminadaSiExiste("Form16");
    ASSERT_NE(galeria, nullptr);
    EXPECT_FALSE(galeria->isHidden());
    EXPECT_FALSE(m->Picture14->findChildren<QWidget*>().isEmpty());
    // With nothing stored, the start asks for the decimal point; the exits in later tests ask for
    // the comma instead.
    EXPECT_EQ(SeparadorDecimalPedido(), ".");
    EXPECT_EQ(SistemaMedidaPedido(), "0");
    EXPECT_TRUE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(0)")->isChecked());
    EXPECT_TRUE(m->item("mnuEsp")->isChecked());
    EXPECT_EQ(m->windowTitle(), " El que no sabe dar, no sabe vivir...");
}

TEST_F(Arranque, LanguageSettingOtherThanZeroMeansEnglish) {
    struct Caso { const char* valor; bool ingles; };
    // Only the exact text "0" keeps Spanish: an empty value, " 0" with a leading space and "00"
    // all turn English, so the setting is compared as text, not read as a number.
    const Caso casos[] = {{"0", false}, {"1", true}, {"", true}, {" 0", true}, {"00", true}};
    for (const auto& c : casos) {
        SaveSetting(TituloPrograma(), "Predeterminados", "fCastIng", c.valor);
        MDIForm1* m = arrancar();
        EXPECT_EQ(IdiomaIngles, c.ingles) << '"' << c.valor << '"';
        // The toolkit's own words (dialog buttons) in the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), c.ingles ? "&Yes" : "&Sí")
            << '"' << c.valor << '"';
        EXPECT_EQ(m->item("mnuLenguaje(0)")->isChecked(), c.ingles);
        // Unloads the form's default instance so that the next case's arrancar gets a fresh form
        // that reads the setting again.
        plat::Predeterminada<MDIForm1>::descargar();
    }
}

TEST_F(Arranque, CloseBoxAsksAndNoKeepsTheProgram) {
    MDIForm1* m = arrancar();
    guion->respuestas = {vbNo};
    m->close();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("¿Desea abandonar Velmora?"));
    EXPECT_EQ(guion->mensajes[0].estilo, 36);
    EXPECT_EQ(guion->mensajes[0].titulo, " El que no sabe dar, no sabe vivir...");
    EXPECT_EQ(finesPrograma, 0);
    EXPECT_EQ(ajuste("fCastIng"), "<none>");
    EXPECT_FALSE(m->isHidden());
}

TEST_F(Arranque, CloseBoxYesStoresTheDefaultLanguageMarksAndEnds) {
    SaveSetting(TituloPrograma(), "Predeterminados", "Pantalla", "7");
    MDIForm1* m = arrancar();
    // Switching the current language does not change the stored default.
    m->pulsar("mnuIng");
    EXPECT_TRUE(IdiomaIngles);
    EXPECT_EQ(m->windowTitle(), "Who doesn't know how to give, doesn't know how to live... ");
    guion->respuestas = {vbYes, vbNo};  // exit, then do not save the start-up design
    m->close();
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("¿Do you wish EXIT of Velmora?"));
    EXPECT_EQ(guion->mensajes[0].titulo, "Who doesn't know how to give, doesn't know how to live... ");
    EXPECT_EQ(finesPrograma, 1);
    // The stored default stays "0" although the current language is English, because it follows
    // the mnuLenguaje items, not mnuIng.
    EXPECT_EQ(ajuste("fCastIng"), "0");
    EXPECT_EQ(ajuste("Pantalla"), "1");
    EXPECT_EQ(SeparadorDecimalPedido(), ",");
    EXPECT_EQ(SistemaMedidaPedido(), "0");
}

TEST_F(Arranque, DefaultLanguageItemDecidesWhatIsStored) {
    MDIForm1* m = arrancar();
    m->pulsar("mnuLenguaje(0)");  // English default; current language stays Spanish
    EXPECT_FALSE(IdiomaIngles);
    EXPECT_TRUE(m->item("mnuLenguaje(0)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_EQ(m->windowTitle(), " El que no sabe dar, no sabe vivir...");
    m->pulsar("mnuLenguaje(0)");  // a second time: the previous default is now English
    EXPECT_TRUE(IdiomaIngles);
    guion->respuestas = {vbYes, vbNo};
    m->close();
    EXPECT_EQ(finesPrograma, 1);
    EXPECT_EQ(ajuste("fCastIng"), "1");
}

TEST_F(Arranque, FileExitAsksItsOwnQuestionAndAsksNoChild) {
    MDIForm1* m = arrancar();
    auto* hija = new HijaConCambios;
    hija->cancelar = true;
    m->mdi()->addSubWindow(hija)->show();
    guion->respuestas = {vbNo};
    m->pulsar("mnuSalir2");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("¿Desea abandonar Velmora? (sin salvar circuitos...)"));
    EXPECT_EQ(guion->mensajes[0].estilo, 36);
    EXPECT_EQ(finesPrograma, 0);
    IdiomaIngles = true;
    guion->respuestas = {vbYes};
    m->pulsar("mnuSalir2");
    EXPECT_EQ(guion->mensajes[1].texto, QString::fromUtf8("¿Do you wish EXIT of Velmora? (circuits no save...)"));
    EXPECT_EQ(finesPrograma, 1);
    // The file exit never sends the child a close event, so its veto cannot stop this exit, unlike
    // the close box in ChildThatCancelsItsCloseStopsTheExit.
    EXPECT_EQ(hija->preguntas, 0);
    EXPECT_EQ(ajuste("fCastIng"), "0");
    EXPECT_EQ(SeparadorDecimalPedido(), ",");
}

TEST_F(Arranque, ASettingsStoreThatCannotBeWrittenIsReportedOnceAndTheExitGoesOn) {
    MDIForm1* m = arrancar();
    ASSERT_TRUE(SaveSetting(TituloPrograma(), "Predeterminados", "fCastIng", "1"));
    // For as long as falla lives, writes to the settings file fail at the Volcar stage with
    // ENOSPC, the no-space-left error, which the second message reports on its last line.
    prueba::FallaInyectada falla(EtapaEscritura::Volcar, ENOSPC);
    guion->respuestas = {vbYes, vbOK};
    m->pulsar("mnuSalir2");
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[1].texto,
              QString::fromUtf8("No se pudieron guardar las preferencias del programa en el archivo\n%1\n"
                                "No queda espacio libre en el disco.")
                  .arg(ArchivoAjustes(TituloPrograma())));
    EXPECT_EQ(guion->mensajes[1].estilo, vbExclamation);
    EXPECT_EQ(falla.veces(), 1);  // the second value is not tried after the first failed
    EXPECT_EQ(finesPrograma, 1);
    // The "1" written before the failure is still what the store reads back.
    EXPECT_EQ(ajuste("fCastIng"), "1");
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Arranque, ChildThatCancelsItsCloseStopsTheExit) {
    MDIForm1* m = arrancar();
    auto* primera = new HijaConCambios;
    auto* segunda = new HijaConCambios;
    segunda->cancelar = true;
    m->mdi()->addSubWindow(primera)->show();
    m->mdi()->addSubWindow(segunda)->show();
    guion->respuestas = {vbYes, vbNo};  // exit; the start-up design closes unsaved
    m->close();
    EXPECT_EQ(finesPrograma, 0);
    EXPECT_EQ(ajuste("fCastIng"), "<none>");
    EXPECT_EQ(segunda->preguntas, 1);
    // Of the three sub-windows (the start-up designer and both children) only the vetoing one
    // remains; the other two were closed even though the exit stopped.
    EXPECT_EQ(m->mdi()->subWindowList().size(), 1);
    EXPECT_FALSE(m->isHidden());
    // Closing again without the cancel ends the program.
    segunda->cancelar = false;
    // The start-up designer is already closed, so this time only the exit question is asked and
    // one answer is enough.
    guion->respuestas = {vbYes};
    m->close();
    EXPECT_EQ(finesPrograma, 1);
}
