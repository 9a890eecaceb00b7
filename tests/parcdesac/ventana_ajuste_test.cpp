// Every text the partially bypassed window shows fits its control, checked
// after every Enter and click through a whole design in each variant, in
// both languages; and with the whole design shown, the boxes and result
// labels on the schematic keep clear of each other.
#include "support/sitios.h"
#include "ventana.h"

#include "platform/idioma.h"
#include "support/ajuste.h"

using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

class AjusteParc : public prueba::EnIdioma<VentanaParc> {
protected:
    void SetUp() override {
        EnIdioma::SetUp();
        // Every notice of the walks answered.
        guion->respuestas = std::vector<int>(20, plat::vbOK);
        comprobar("window opened");
    }
    // The mouse over a control, come from the bare window as it does (the
    // bare window takes the balloons away): the handlers run as the event
    // model runs them; then the check.
    void raton(QWidget* w) {
        f->ev.ejecutar([&] { f->ev.on(f).MouseMove(0, 0, 0, 0); });
        f->ev.ejecutar([&] { f->ev.on(w).MouseMove(0, 0, 0, 0); });
        comprobar("mouse over " + s(w->objectName()));
    }
    // The common end of the walks: the rest of the chain from the supply
    // box, as the variant leads it.
    void transistorYDivisor() {
        escribirEnter("Text16", "10");
        escribirEnter("Text2", "80");
        escribirEnter("Text6", "100");
        escribirEnter("Text7", "0.6");
        escribirEnter("Text18", "12");
    }
};

TEST_P(AjusteParc, PartiallyBypassedDesignWithThePresetAndBootstrapping) {
    for (QWidget* w : {static_cast<QWidget*>(f->Image3), static_cast<QWidget*>(f->SSCommand1),
                       static_cast<QWidget*>(f->SSCommand3), static_cast<QWidget*>(f->Picture8), f->image2,
                       static_cast<QWidget*>(f->Text1)})
        raton(w);
    hastaPreset();
    ASSERT_EQ(nombreFoco(), "Text19");
    teclear("50");
    ir(f->Text18);
    comprobar("preset 50 left");
    for (QWidget* w : {static_cast<QWidget*>(f->statu17), static_cast<QWidget*>(f->statu18),
                       static_cast<QWidget*>(f->statu23), static_cast<QWidget*>(f->Voltaje)})
        raton(w);
    // The bootstrapping key, still offered, pressed and taken back.
    ASSERT_TRUE(f->Picture2->isVisible());
    raton(f->statu17);
    clic(f->Picture2);
    clic(f->Picture7);
    clic(f->SSPanel1);
    clic(f->SSPanel1);
    clic(f->Image35);
}

TEST_P(AjusteParc, SupplyTooLowThenTheDesignGoesOn) {
    hastaFuente("8");
    escribirEnter("Text16", "5");
    ASSERT_EQ(nombreFoco(), "Text13");
    escribirEnter("Text13", "1");
    transistorYDivisor();
    escribirEnter("Text19", "47");
}

TEST_P(AjusteParc, BypassedDesignToItsEnd) {
    tecla(Qt::Key_Escape);
    clic(f->Picture1);
    clic(f->Picture6);
    ASSERT_TRUE(f->variante().desacoplado());
    ASSERT_FALSE(f->variante().polarizadoEmisor());
    hastaFuente("10", "55");
    transistorYDivisor();
    escribirEnter("Text19", "47");
    ir(f->Text18);
    comprobar("preset left");
}

TEST_P(AjusteParc, EmitterPolarisedDesignToItsEnd) {
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(f->variante().polarizadoEmisor());
    escribirEnter("Text3", "75");
    escribirEnter("Text4", "2.5");
    escribirEnter("Text8", "1");
    escribirEnter("Text21", "12");
    enterEn("Text15");
    escribirEnter("Text9", "10");
    escribirEnter("Text10", "10");
    escribirEnter("Text11", "55");
    escribirEnter("Text17", "1.5");
    escribirEnter("Text12", "20");
    escribirEnter("Text13", "3");
    transistorYDivisor();
    escribirEnter("Text19", "47");
    EXPECT_FALSE(f->Text21->text().isEmpty());
}

// The worked design read back into a new window: the captions the file
// gives back, at the places a read design shows them.
TEST_P(AjusteParc, AFinishedDesignReadBack) {
    hastaPreset();
    EXPECT_NE(guardarReabrirYComprobar(QStringLiteral("A.RPCD")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, AjusteParc, ::testing::Bool(), prueba::nombreIdioma);

TEST_F(VentanaParc, ResultsOfTheWholeDesignHaveTheirOwnPlaces) {
    hastaPreset();
    const QList<QWidget*> sitios{f->Text16, f->Text17, f->Text18, f->Text19, f->Text15, f->Text21, f->statu25,
                                f->statu35, f->statu31, f->statu32, f->statu33, f->Text20, f->Label24, f->ER,
                                f->VRes, f->res, f->sta1, f->sta2, f->sta3, f->sta4, f->statu30, f->statu24,
                                f->statu17, f->statu18, f->statu23, f->statu22, f->Label19};
    prueba::dentroDe(f->rect(), sitios);
    prueba::sinSolapes(sitios, prueba::seVe);
    EXPECT_TRUE(f->rect().contains(f->SSPanel1->geometry()));
}

} // namespace
