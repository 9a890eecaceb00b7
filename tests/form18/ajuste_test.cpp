// Every text the stabilised voltage-feedback window shows fits its label or
// box, at each step of the worked design, in each input network and in the
// reopened design, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

namespace {

using Ajuste18 = prueba::EnIdioma<prueba18::Ventana18>;

TEST_P(Ajuste18, WorkedDesignBothNetworksAndTheSheets) {
    prueba::comprobarAjuste(f, "window opened");
    hastaBeta();
    enter();
    poner("6.8");
    prueba::comprobarAjuste(f, "supply question");
    clic(f->Command1);
    poner("15");
    poner("120");
    poner("10");
    poner("1");
    prueba::comprobarAjuste(plat::Predeterminada<ventanas::Form6>::obtener(), "analysis sheet");
    poner("0.6");
    prueba::comprobarAjuste(plat::Predeterminada<ventanas::Form6>::obtener(), "short analysis sheet");
    clic(f->image2);
    prueba::comprobarAjuste(f, "decoupled network");
    clic(f->Image8);
    prueba::comprobarAjuste(f, "plain network");
    clic(f->Image35);
    prueba::comprobarAjuste(f, "help box");
    clic(f->Image34);
    // The design saved and opened in a new window: the labels the file
    // brings back, in the places reading it gives them.
    guardarReabrirYComprobar("A.RTE");
}

TEST_P(Ajuste18, ContinuarRoadAndTheStepMessages) {
    for (int i = 0; i < 8; ++i) enter();
    poner("0");  // Ein worked out in full from Eopp
    enter();
    enter();
    ASSERT_EQ(nombreFoco(), "Text17");
    poner("6.8");
    clic(f->Command2);
    prueba::comprobarAjuste(f, "Continuar");
    poner("100");
    f->Text5->setText("1");
    poner("1200");  // Eq above Ec max: "..?" in the S box
    ASSERT_EQ(nombreFoco(), "Text5");
    prueba::comprobarAjuste(f, "Eq above Ec max");
}

// The load line writes the calculated RL in full: eighteen characters
// below 0.1 K.
TEST_P(Ajuste18, CalculatedRLInFull) {
    struct Caso {
        std::vector<std::pair<const char*, const char*>> datos;  // box, typed value
        const char* rl;
    };
    const std::vector<Caso> casos = {
        {{}, "6.66666666666667"},
        {{{"Text5", "40"}, {"Text8", "5"}, {"Text9", "1"}, {"Text13", "12"}, {"Text11", "10"}, {"Text10", "3"}},
         "0.0526315789473684"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rl);
        f = nuevaVentana();
        ASSERT_NO_FATAL_FAILURE(teclearEnCadena(c.datos));
        for (int i = 0; i < 12 && f->Text17->text() != c.rl; ++i) enter();
        EXPECT_EQ(f->Text17->text(), c.rl);
        prueba::comprobarAjuste(f, std::string("RL calculated: ") + c.rl);
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste18, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
