// Every text the simple voltage-feedback window shows fits its label or
// box, at each step of the worked design, in both input networks and in the
// reopened design, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

namespace {

using Ajuste8 = prueba::EnIdioma<prueba8::Ventana8>;

TEST_P(Ajuste8, WorkedDesignBothNetworksAndTheSheets) {
    prueba::comprobarAjuste(f, "window opened");
    conRL("6.6667");
    prueba::comprobarAjuste(f, "supply question");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    teclear("12");
    enter();
    teclear("100");
    enter();
    QTest::mouseClick(f->Image8, Qt::LeftButton);
    prueba::comprobarAjuste(f, "decoupled network");
    QTest::mouseClick(f->image2, Qt::LeftButton);
    prueba::comprobarAjuste(f, "simple network");
    for (const char* rg : {"0.5", "1"}) {
        teclear(rg);
        enter();
        prueba::comprobarAjuste(plat::Predeterminada<ventanas::Form6>::obtener(), std::string("sheet for Rg ") + rg);
    }
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    prueba::comprobarAjuste(f, "help box");
    QTest::mouseClick(f->Image34, Qt::LeftButton);
    // The design saved and opened in a new window: the labels the file
    // brings back, in the places reading it gives them.
    guardarReabrirYComprobar("A.RPT");
}

TEST_P(Ajuste8, ContinuarAndTheWarningInStatu18) {
    conRL("6.8");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    prueba::comprobarAjuste(f, "after Continuar");
    f->ev.SetFocusAhora(f->Text16);
    teclear("3");
    enter();
    teclear("100");
    enter();  // the warning: " Asigne un nuevo valor de ES"
}

// Other designs give longer numbers: the Eopp the Ein box writes back, the
// proposed RL and supply, and a four-decimal Rb1 of four whole digits.
TEST_P(Ajuste8, LongerNumbersOfOtherDesigns) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> datos;  // box, typed value
        const char *eopp, *rl, *es, *rb1;
    };
    const std::vector<Caso> casos = {
        {{}, "2.4816", "6.6667", "8.3045", "103.7856"},
        {{{"Text5", "30"}, {"Text8", "0.3"}, {"Text9", "47"}, {"Text13", "12"}, {"Text11", "300"}, {"Text2", "300"}},
         "11.9286", "53.4091", "23.8956", "7272.876"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rb1);
        f = nuevaVentana();
        ASSERT_NO_FATAL_FAILURE(teclearEnCadena(c.datos));
        ASSERT_NO_FATAL_FAILURE(enterHasta("Text17"));
        EXPECT_EQ(f->Text13->text(), c.eopp);
        EXPECT_EQ(f->Text17->text(), c.rl);
        enter();
        clic(f->Command1);
        ASSERT_EQ(nombreFoco(), "Text16");
        EXPECT_EQ(f->Text16->text(), c.es);
        enter();
        ASSERT_EQ(nombreFoco(), "Text19");
        EXPECT_EQ(f->Text19->text(), c.rb1);
        prueba::comprobarAjuste(f, std::string("Rb1 proposed: ") + c.rb1);
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste8, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
