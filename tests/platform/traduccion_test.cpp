// The toolkit's own words in the program's language: the real message box
// and file dialog as the platform builds them, in Spanish and in English.
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/traduccion.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

using namespace plat;

namespace {

// A button's or a label's text as the student reads it.
std::string leido(QString texto) { return texto.remove(u'&').toStdString(); }

class PalabrasDelToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(ArchivoToolkitEspanol()))
            << ArchivoToolkitEspanol().toStdString()
            << " is missing: install Debian's qt6-translations-l10n (tools/install-deps.sh, run by make test)";
    }
    // Back to the toolkit's English words and a Spanish program, as a test process starts.
    void TearDown() override {
        IdiomaIngles = true;
        IdiomaDelToolkit();
        IdiomaIngles = false;
    }
};

} // namespace

TEST_F(PalabrasDelToolkit, BoxesAndFileDialogsSpeakTheProgramsLanguage) {
    struct Caso {
        bool ingles;
        const char *si, *no, *cancelar, *aceptar, *guardar, *abrir, *buscarEn;
    };
    const Caso casos[] = {
        {false, "Sí", "No", "Cancelar", "Aceptar", "Guardar", "Abrir", "Ver en:"},
        {true, "Yes", "No", "Cancel", "OK", "Save", "Open", "Look in:"},
        // Back again: the Spanish words come back with the language.
        {false, "Sí", "No", "Cancelar", "Aceptar", "Guardar", "Abrir", "Ver en:"},
    };
    DialogosQt reales;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ingles ? "English" : "Spanish");
        IdiomaIngles = c.ingles;
        QString motivo;
        EXPECT_TRUE(IdiomaDelToolkit(&motivo)) << motivo.toStdString();
        const auto pregunta = reales.cajaMensaje("¿Desea guardar los cambios?", vbYesNoCancel + vbInformation, "T");
        ASSERT_EQ(pregunta->buttons().size(), 3);
        EXPECT_EQ(leido(pregunta->button(QMessageBox::Yes)->text()), c.si);
        EXPECT_EQ(leido(pregunta->button(QMessageBox::No)->text()), c.no);
        EXPECT_EQ(leido(pregunta->button(QMessageBox::Cancel)->text()), c.cancelar);
        const auto aviso = reales.cajaMensaje("Cuidado", vbOKCancel, "T");
        EXPECT_EQ(leido(aviso->button(QMessageBox::Ok)->text()), c.aceptar);
        EXPECT_EQ(leido(aviso->button(QMessageBox::Cancel)->text()), c.cancelar);

        PedidoArchivo pedido;
        pedido.filtro = "Colector Común (*.CCC)|*.CCC";
        pedido.guardar = true;
        const auto guardar = reales.dialogoArchivo(pedido);
        EXPECT_EQ(leido(guardar->labelText(QFileDialog::Accept)), c.guardar);
        EXPECT_EQ(leido(guardar->labelText(QFileDialog::Reject)), c.cancelar);
        auto* buscarEn = guardar->findChild<QLabel*>("lookInLabel");
        ASSERT_NE(buscarEn, nullptr) << "the file dialog is not the toolkit's own widget dialog";
        EXPECT_EQ(leido(buscarEn->text()), c.buscarEn);
        pedido.guardar = false;
        EXPECT_EQ(leido(reales.dialogoArchivo(pedido)->labelText(QFileDialog::Accept)), c.abrir);
    }
}

TEST_F(PalabrasDelToolkit, EachBoxFollowsTheLanguageFlagAtTheMomentItIsBuilt) {
    // The flag changed without the main window's switch: the next box
    // still speaks the language the flag says.
    DialogosQt reales;
    IdiomaIngles = false;
    ASSERT_TRUE(IdiomaDelToolkit());
    IdiomaIngles = true;
    EXPECT_EQ(leido(reales.cajaMensaje("x", vbYesNo, "T")->button(QMessageBox::Yes)->text()), "Yes");
    IdiomaIngles = false;
    EXPECT_EQ(leido(reales.cajaMensaje("x", vbYesNo, "T")->button(QMessageBox::Yes)->text()), "Sí");
}
