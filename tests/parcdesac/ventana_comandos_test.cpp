// The partially bypassed window's commands: the report into the editor of
// the language with its overwrite question, the guides, the arrangement of
// the workspace when no Window item is checked, the clone key, the
// calculator and the right button's windows.
#include "ventana.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/form14.h"
#include "support/orden.h"
#include "support/informe.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

class ComandosParc : public VentanaParc {
protected:
    void SetUp() override {
        VentanaParc::SetUp();
        prueba::sinOrdenMarcado();
    }
    void TearDown() override {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            if (editores::EditorInformes* e = editores::EditorInformesActual()) e->InformeEnUso = false;
        }
        VentanaParc::TearDown();
    }
    static QAction* item(const char* n) { return shell::MDIForm1::instancia()->item(QString::fromLatin1(n)); }
};

TEST_F(ComandosParc, ReportWithNoWindowItemCheckedTilesVerticallyAndAsksBeforeOverwriting) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        prueba::sinOrdenMarcado();
        // The student writes into the editor: Cancel keeps the text, OK
        // replaces it with the sheet.
        const auto r = prueba::informeConPregunta([this] { clic(f->SSCommand3); }, *guion);
        EXPECT_FALSE(r.hoja.isEmpty());
        EXPECT_EQ(r.despues, r.hoja);
        // The first click tiled the windows vertically and marked that item.
        EXPECT_EQ(prueba::ordenMarcado(), "mnuVert");
    }
}

TEST_F(ComandosParc, GuideOfTheLanguageInANewEditorCascadedWithNoWindowItemChecked) {
    const struct {
        bool ingles;
        const char* archivo;
        const char* editor;
    } casos[] = {{false, "Parcdesac.Lab", "frmEdito1"}, {true, "Feedback Current.Lab", "frmEdito3"}};
    for (const auto& c : casos) {
        plat::IdiomaIngles = c.ingles;
        prueba::sinOrdenMarcado();
        shell::ArchivoEditor.clear();
        clic(f->SSCommand1);
        EXPECT_EQ(s(shell::ArchivoEditor), c.archivo);
        EXPECT_TRUE(item("mnuCas")->isChecked());
        EXPECT_FALSE(item("mnuVert")->isChecked());
    }
    // A checked item is kept: the report arranges by it.
    plat::IdiomaIngles = false;
    clic(f->SSCommand3);
    EXPECT_TRUE(item("mnuCas")->isChecked());
    EXPECT_FALSE(item("mnuVert")->isChecked());
}

TEST_F(ComandosParc, TwoClonesAreIndependentWindows) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    const int antes = int(area->subWindowList().size());
    clic(f->Picture8);
    clic(f->Picture8);
    const auto lista = area->subWindowList();
    ASSERT_EQ(int(lista.size()), antes + 2);
    auto* a = qobject_cast<disenos::ParcDesac*>(lista[antes]->widget());
    auto* b = qobject_cast<disenos::ParcDesac*>(lista[antes + 1]->widget());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (auto* c : {a, b}) {
        EXPECT_EQ(s(c->windowTitle()), "  Emisor Común Realimentado por Corriente, Parcialmente Desacoplado");
        EXPECT_TRUE(c->NombreArchivo().isEmpty());
        EXPECT_FALSE(c->modificado());
        EXPECT_EQ(s(c->Text1->text()), "5");
    }
    // A key press in one marks only that one; its own name stays its own.
    a->setNombreArchivo("a.RPCD");
    a->ev.SetFocusAhora(a->Text1);
    QTest::keyClick(a->Text1, Qt::Key_7);
    EXPECT_TRUE(a->modificado());
    EXPECT_FALSE(b->modificado());
    EXPECT_FALSE(f->modificado());
    EXPECT_TRUE(b->NombreArchivo().isEmpty());
    // Closing one leaves the other.
    a->setModificado(false);
    a->subventana()->close();
    borrar();
    EXPECT_EQ(int(area->subWindowList().size()), antes + 1);
    EXPECT_EQ(s(b->Text1->text()), "5");

    plat::IdiomaIngles = true;
    clic(f->Picture8);
    EXPECT_EQ(s(area->subWindowList().last()->widget()->windowTitle()),
              "  Common Emitter, Feedback for Current, Parcial Bypass");
}

TEST_F(ComandosParc, CalculatorClosesWithTheWindowAndTheRightButtonOpensItsWindows) {
    clic(f->Image3);
    ASSERT_NE(shell::ventanaPredeterminadaSiExiste("Calculator"), nullptr);

    abrirCaja(f->Text18);
    plat::Predeterminada<ventanas::Form14>::descargar();
    QTest::mouseClick(f->Text18, Qt::RightButton);
    auto* tabla = plat::Predeterminada<ventanas::Form14>::siExiste();
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(tabla->isVisible());
    plat::Predeterminada<ventanas::Form14>::descargar();

    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
    borrar();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("Calculator"), nullptr);
}

} // namespace
