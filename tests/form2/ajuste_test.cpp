// Every text the common-emitter window shows fits its label or box, at each
// step of a whole design in every circuit variant, in both languages.
#include "form2/conducir.h"

#include <QTest>

namespace {

class Ajuste : public prueba::EnIdioma<prueba::ConForm2> {
protected:
    void SetUp() override {
        EnIdioma::SetUp();
        guion->respuestas = std::vector<int>(20, plat::vbOK);
    }
    void comprobar(const std::string& donde) { prueba::comprobarAjuste(f, donde); }
};

TEST_P(Ajuste, BasePolarisedDesignWithThePresetAndBootstrapping) {
    comprobar("window opened");
    clic(f->Text1);
    comprobar("first box clicked");
    disenoBase();
    enter(f->Text19);  // the designed Rb1: the current warning
    comprobar("designed preset accepted");
    paso(f->Text19, "60");
    clic(f->Picture2);
    comprobar("bootstrapping");
    clic(f->Picture7);
    comprobar("bootstrapping withdrawn");
}

TEST_P(Ajuste, SupplyTooLowThenTheDesignGoesOn) {
    hastaRL();
    pasos({{f->Text17, "4.7"}, {f->Text12, "20"}, {f->Text13, "1"}, {f->Text16, "7"}});
    // The supply leaves less than 3 V across the transistor: the warning
    // caption, and the student goes back to the output signal.
    ASSERT_EQ(nombre(foco()), "Text13");
    EXPECT_TRUE(f->statu25->text().contains(plat::IdiomaIngles ? "very low" : "muy baja"));
    pasos({{f->Text13, "1"}, {f->Text16, "12"}, {f->Text2, "80"}, {f->Text6, "100"}, {f->Text7, "0.6"},
           {f->Text18, "10"}});
}

TEST_P(Ajuste, EmitterPolarisedDesignToItsEnd) {
    clic(f->Picture11);
    comprobar("emitter polarisation chosen");
    pasos({{f->Text1, "10"}, {f->Text3, "60"}, {f->Text4, "2.5"}, {f->Text8, "1"}, {f->Text21, "12"},
           {f->Text15, "12000"}, {f->Text9, "10"}, {f->Text10, "10"}, {f->Text11, "55"}, {f->Text17, "1.5"},
           {f->Text12, "20"}, {f->Text13, "1"}, {f->Text16, "10"}, {f->Text2, "80"}, {f->Text6, "100"},
           {f->Text7, "0.6"}, {f->Text18, "10"}, {f->Text19, ""}});
}

TEST_P(Ajuste, BypassedDesignToThePreset) {
    primeraDesacoplada();
    pasos({{f->Text3, "60"}, {f->Text4, "2.5"}, {f->Text8, "1"}, {f->Text15, "1000"}, {f->Text9, "10"},
           {f->Text10, "10"}, {f->Text11, "100"}, {f->Text17, "3.3"}, {f->Text12, "20"}, {f->Text13, "1"},
           {f->Text16, "12"}, {f->Text2, "80"}, {f->Text6, "100"}, {f->Text7, "0.6"}, {f->Text18, "10"},
           {f->Text19, "60"}});
}

// The base-polarised design read back into a new window: the captions the
// file gives back, at the places a read design shows them.
TEST_P(Ajuste, AFinishedDesignReadBack) {
    disenoBase();
    paso(f->Text19, "60");
    EXPECT_NE(guardarReabrirYComprobar(QStringLiteral("A.RPC")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
