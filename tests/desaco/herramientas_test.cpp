// The toolbar of the fully bypassed window: the report into the editor of
// the language, the overwrite question of an editor in use (Cancel keeps the
// student's text, OK replaces it), the guides of both languages, the
// resistor table on the right button.
#include "apoyo.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "shell/modulo.h"
#include "windows/form14.h"
#include "support/orden.h"
#include "support/informe.h"

using prueba_desaco::s;
using prueba_desaco::VentanaDesaco;

TEST_F(VentanaDesaco, ReportAndItsOverwriteQuestion) {
    disenoCompleto();
    const auto r = prueba::informeConPregunta([this] { clic(f->SSCommand3); }, *guion);
    EXPECT_TRUE(r.hoja.contains(QString::fromUtf8("Corriente Qic obtenida (calibrando Rb1)= 1.0004 mA")));
    EXPECT_FALSE(r.hoja.contains("NO es igual"));
    EXPECT_TRUE(r.despues.contains(QString::fromUtf8("Elaboración de Informe Desacoplado")));
}

TEST_F(VentanaDesaco, GuidesOfBothLanguagesAndTheResistorTable) {
    clic(f->SSCommand1);
    EXPECT_EQ(s(shell::ArchivoEditor), "desac.Lab");
    plat::IdiomaIngles = true;
    clic(f->SSCommand1);
    EXPECT_EQ(s(shell::ArchivoEditor), "bypass.Lab");
    plat::IdiomaIngles = false;

    abrirCaja(f->Text15);
    plat::Predeterminada<ventanas::Form14>::descargar();
    QTest::mouseClick(f->Text15, Qt::RightButton);
    auto* tabla = plat::Predeterminada<ventanas::Form14>::siExiste();
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(tabla->isVisible());
    plat::Predeterminada<ventanas::Form14>::descargar();
}

// The guide and the report arrange the workspace as the checked Window item
// says; with none checked, the guide cascades and the report tiles
// vertically, and that item becomes the checked one.
TEST_F(VentanaDesaco, GuideAndReportArrangeTheWorkspace) {
    auto* m = shell::MDIForm1::instancia();
    prueba::sinOrdenMarcado();
    clic(f->SSCommand1);
    EXPECT_EQ(prueba::ordenMarcado(), "mnuCas");
    prueba::sinOrdenMarcado();
    clic(f->SSCommand3);
    EXPECT_EQ(prueba::ordenMarcado(), "mnuVert");
    // A checked item wins for both.
    prueba::sinOrdenMarcado();
    m->item("mnuHoriz")->setChecked(true);
    clic(f->SSCommand1);
    clic(f->SSCommand3);
    EXPECT_EQ(prueba::ordenMarcado(), "mnuHoriz");
}
