// Every text the simple voltage-feedback window shows fits its label or
// box, at each step of the worked design, in both input networks and in the
// reopened design, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

namespace {

class Ajuste8 : public prueba8::Ventana8, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        plat::IdiomaIngles = GetParam();
        prueba8::Ventana8::SetUp();
        plat::IdiomaIngles = GetParam();
        comprobarCadaPaso = true;
    }
};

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
    auto* g = guardarYReabrir(rutaTemporal("A.RPT"));
    prueba::comprobarAjuste(g, "reopened design");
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

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste8, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("English") : std::string("Spanish"); });

} // namespace
