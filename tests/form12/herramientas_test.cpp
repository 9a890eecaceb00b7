// The constant-current source window's tools and life cycle: the resistor
// table on the right button of the resistor boxes, the report icon with the
// editor in use, the guide, the calculator closed by activation, and the save
// question on closing.
#include "apoyo.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/form14.h"
#include "support/informe.h"

namespace {
using prueba12::Ventana12;

TEST_F(Ventana12, RightButtonOnTheResistorBoxesShowsTheResistorTable) {
    hastaRb1();
    for (QLineEdit* c : {f->Text4, f->Text6, f->Text7}) {
        plat::Predeterminada<ventanas::Form14>::descargar();
        QTest::mouseClick(c, Qt::RightButton);
        auto* tabla = plat::Predeterminada<ventanas::Form14>::siExiste();
        ASSERT_NE(tabla, nullptr) << s(c->objectName());
        EXPECT_TRUE(tabla->isVisible());
    }
    plat::Predeterminada<ventanas::Form14>::descargar();
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Ventana12, ReportInUseOnlyShowsTheEditorAndTheGuideOpensItsNotes) {
    const QString hoja = prueba::informeSinPregunta(f->image2, *guion);
    EXPECT_TRUE(hoja.contains("\tRb2= Rb2 \r\n") || hoja.contains("\tRb2= Rb2 \n"));

    clic(f->Image6);
    EXPECT_EQ(s(shell::ArchivoEditor), "fucoco.Lab");
}

TEST_F(Ventana12, ActivationClosesTheCalculator) {
    QWidget* calc = shell::ventanaPredeterminada(QStringLiteral("Calculator"));
    ASSERT_NE(calc, nullptr);
    calc->show();
    f->ev.ejecutar([this] { f->Form_Activate(); });
    borrar();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Calculator")), nullptr);
}

TEST_F(Ventana12, ClosingANeverSavedWindowAsksEvenWithNothingTyped) {
    guion->respuestas = {plat::vbCancel};
    EXPECT_FALSE(f->subventana()->close());
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbYesNoCancel + plat::vbInformation);
    EXPECT_TRUE(f->isVisible());
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(f->subventana()->close());
}

} // namespace
