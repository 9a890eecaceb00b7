// The worked examples typed through the real partially bypassed window, box
// by box as a student does: the results on the labels, the messages, the
// design saved and compared line by line, then reopened.
#include "ventana.h"

#include "support/captura.h"

#include "platform/ansi.h"
#include "platform/idioma.h"
#include "support/guardado.h"

#include <QDir>
#include <QTemporaryDir>

using prueba_parc::bytes;
using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

class EjemploParc : public VentanaParc {
protected:
    static std::string t(QWidget* w) { return s(disenos::textoDeControl(w)); }
};

} // namespace

// T 75, dVbe 2.5, %dQIc 10, QIc 1, Res 250, Vg 5 over RLw 8, RL 1.5, fo 20,
// Eopp 3; the supply proposed and accepted.
TEST_F(EjemploParc, StabilityGainFrequencyAndSupply) {
    hastaFuente("8", "5");
    EXPECT_EQ(t(f->Voltaje), "1.375");
    EXPECT_EQ(t(f->res), " Valor total del resistor Res :\n1375 ohms");
    EXPECT_EQ(t(f->statu17), " R'e =25     ohms");
    EXPECT_EQ(t(f->Text15), "250");
    EXPECT_EQ(t(f->VRes), "1.375  Volt");
    EXPECT_EQ(t(f->statu35), "RLw 8 K");
    EXPECT_EQ(t(f->statu18), "Rlac = 1.2632 K");
    EXPECT_EQ(t(f->ER), "1.5     Volts");
    EXPECT_EQ(t(f->sta1), "70\nmicroF");
    EXPECT_EQ(t(f->Text11), "5.0526");
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_EQ(t(f->Text16), "6.875");
    escribirEnter("Text16", "6.875");
    EXPECT_EQ(t(f->statu25), " Eq=  4 Volts");
    EXPECT_TRUE(f->statu25->isVisible());
    EXPECT_EQ(nombreFoco(), "Text2");
    EXPECT_EQ(t(f->statu22), " Rb2= 13.75 K         comercial...");
    EXPECT_TRUE(guion->mensajes.empty());
}

// Es 5 gives Eq 2.125: both low-voltage messages, back to Eopp, open.
TEST_F(EjemploParc, LowSupplyBackToTheOutputSwing) {
    hastaFuente("8", "5");
    avisos(2);
    escribirEnter("Text16", "5");
    EXPECT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(nombreFoco(), "Text13");
    EXPECT_TRUE(f->Text13->isEnabled());
    EXPECT_EQ(t(f->statu25), " tensión muy baja Colector - Emisor");
}

// Beta 80, Rb2 12, Es 10, RLw 10: the divider in ohms throughout, the
// preset's current, the file's lines and the design reopened.
TEST_F(EjemploParc, DividerPresetAndTheDesignFile) {
    hastaPreset();
    EXPECT_EQ(t(f->statu23), "B x Res=110 K\nRin=10 K");
    EXPECT_EQ(t(f->statu24), "Pulse Click...   y ajuste el valor del preset hasta obtener la QIc deseada...");
    EXPECT_EQ(t(f->statu30), "8.025 Volts");
    EXPECT_EQ(t(f->statu31), " Zin= 6406  ohms");
    EXPECT_EQ(t(f->statu61), "Zin (Cbp1)= 20  K \nZin (Cbp1 y Cbp2)= 18 K");
    EXPECT_EQ(t(f->statu32), "12 mf");
    EXPECT_EQ(t(f->statu33), "7 mf");
    EXPECT_EQ(t(f->Label24), "1.4364 mA");
    EXPECT_TRUE(f->Label24->isVisible());
    EXPECT_EQ(nombreFoco(), "Text19");
    avisos(1);
    teclear("47");
    ir(f->Picture8);
    EXPECT_EQ(t(f->Label24), "0.4929 mA");

    QTemporaryDir dir;
    auto [r, b, l] = prueba::guardarComo(f, dir.filePath("ejemplo.RPCD"));
    EXPECT_EQ(l.takeLast(), QString());
    const QStringList esperadas{"10", "80", "75", "2.5", "50", "100", "0.6", "1", "10", "8", "5.2174", "20", "3",
                                "0.2033", "250", "10", "1.5", "12", "47", "", "  - Es = 20 V", "1.375",
                                " Eq=  7.125 Volts", " Rb2= 13.75 K         comercial...", "1.375  Volt",
                                "1.5     Volts", "0", "0.4929 mA", "8.025 Volts", ""};
    EXPECT_EQ(s(l.join('|')), s(esperadas.join('|')));

    disenos::ParcDesac* g = abrirArchivo(r);
    EXPECT_EQ(s(g->Text19->text()), "47");
    EXPECT_EQ(s(g->Label24->text()), "0.4929 mA");
    EXPECT_TRUE(g->Label24->isVisible());
    const QString otra = dir.filePath("otra.RPCD");
    g->setNombreArchivo(otra);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(otra), bytes(r));
}

namespace {

// The worked design in either language.
class BootstrapParc : public EjemploParc, public ::testing::WithParamInterface<bool> {};

} // namespace

// The end of the worked design: the bootstrapping key offered by Enter in
// the preset box stays while the instruction line invites it, also after
// the leave that checks the current; pressing it shows the bootstrapped
// impedances and capacitors (every term in ohms, kilohms where the caption
// says " K"): Zin with Cbp1 20944 ohms and with both 18992.6 ohms, Cbp1 for
// half of Rb2 (6000 ohms) and Cbp2 for half of the preset at 20 Hz, the
// input capacitor for 18992.6 ohms in nanofarads. The pressed key stays
// pressed through a new preset, and Cbp2 follows it.
TEST_P(BootstrapParc, KeyOfferedAtTheEndAndItsValues) {
    plat::IdiomaIngles = GetParam();
    const QString invita = GetParam() ? QStringLiteral("If you wants bigger entrance impedance, BOOTSTRAPPING pulse. \n"
                                                       "Except for indication, capacitores in microFarade")
                                      : QStringLiteral("Si desea mayor impedancia de entrada, pulse BOOTSTRAPPING. \n"
                                                       "Salvo indicacion, capacitores en microFaradios        ");
    hastaPreset();
    // The proposed preset's current is off: back in the box, the key offered.
    EXPECT_EQ(nombreFoco(), "Text19");
    EXPECT_EQ(t(f->Label24), "1.4364 mA");
    EXPECT_EQ(s(f->STA70->text()), s(invita));
    EXPECT_TRUE(f->Picture2->isVisible());
    EXPECT_FALSE(f->Picture7->isVisible());

    // A preset within QIc +- 10 %: no notice, the key still offered.
    teclear("45.3");
    enter();
    EXPECT_EQ(t(f->Label24), "1.0055 mA");
    EXPECT_EQ(nombreFoco(), "Picture8");
    EXPECT_EQ(s(f->STA70->text()), s(invita));
    EXPECT_TRUE(f->Picture2->isVisible());
    EXPECT_EQ(guion->mensajes.size(), 1u);

    clic(f->Picture2);
    EXPECT_TRUE(f->Picture7->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    EXPECT_TRUE(f->variante().bootstrappingElegido());
    EXPECT_EQ(t(f->statu61), "Zin (Cbp1)= 20  K \nZin (Cbp1 y Cbp2)= 18 K");
    EXPECT_EQ(t(f->statu62), "4192 nf");
    EXPECT_EQ(t(f->statu71), "Cbp1=\n13.2696");
    EXPECT_EQ(t(f->statu72), "Cbp2=\n3.5151");
    EXPECT_EQ(t(f->Boost), "Bootstrapping");
    for (QWidget* w : {static_cast<QWidget*>(f->statu61), static_cast<QWidget*>(f->statu62),
                       static_cast<QWidget*>(f->statu71), static_cast<QWidget*>(f->statu72), f->Picture3,
                       f->Picture5})
        EXPECT_TRUE(w->isVisible()) << s(w->objectName());
    // The values they stand for are hidden: Zin and Cin without bootstrapping.
    for (QWidget* w : {static_cast<QWidget*>(f->statu31), static_cast<QWidget*>(f->statu32)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());

    // A new preset with the key pressed: the key stays pressed (never both
    // faces), Cbp2 follows the preset, the current is checked again.
    ir(f->Text19);
    teclear("45.5");
    enter();
    EXPECT_EQ(t(f->Label24), "0.9432 mA");
    EXPECT_TRUE(f->Picture7->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    EXPECT_EQ(t(f->statu72), "Cbp2=\n3.4997");
    EXPECT_TRUE(f->statu72->isVisible());

    // Taken back: the key offered again, Zin and Cin back.
    clic(f->Picture7);
    EXPECT_TRUE(f->Picture2->isVisible());
    EXPECT_FALSE(f->Picture7->isVisible());
    EXPECT_EQ(t(f->statu31), " Zin= 6406  ohms");
    EXPECT_EQ(t(f->statu32), "12 mf");
    for (QWidget* w : {static_cast<QWidget*>(f->statu31), static_cast<QWidget*>(f->statu32)})
        EXPECT_TRUE(w->isVisible()) << s(w->objectName());
    for (QWidget* w : {static_cast<QWidget*>(f->statu61), static_cast<QWidget*>(f->statu62),
                       static_cast<QWidget*>(f->statu71), static_cast<QWidget*>(f->statu72)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_EQ(guion->mensajes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, BootstrapParc, ::testing::Bool());

// The emitter-polarised Enter in the Rb1 box: the emitter capacitor and Zin.
TEST_F(EjemploParc, EmitterPolarisedEnd) {
    f->Text8->setText("1");
    f->Text12->setText("20");
    f->Text2->setText("80");
    f->Text18->setText("12");
    f->Text9->setText("10");
    // Away from the first box first: leaving it with the emitter key pressed
    // would add the bypass.
    ir(f->Picture8);
    form2::Variante emisor;
    emisor.picture10 = true;
    f->ponerVariante(emisor);
    abrirCaja(f->Text19);
    teclear("50");
    enter();
    EXPECT_TRUE(f->Text20->isVisible());
    EXPECT_EQ(t(f->Text20), "318 microF");
    EXPECT_EQ(t(f->statu31), " Zin= 1714  ohms");
    EXPECT_EQ(t(f->Text19), "");
    EXPECT_EQ(nombreFoco(), "Picture8");
}

// The bypassed leave of the Rb1 box: Ebias, the bypass keys gone.
TEST_F(EjemploParc, BypassedEnd) {
    f->Text8->setText("1");
    f->Text15->setText("250");
    ir(f->Picture8);
    form2::Variante desacoplado;
    desacoplado.picture1 = true;
    f->ponerVariante(desacoplado);
    abrirCaja(f->Text19);
    teclear("10");
    ir(f->Picture8);
    EXPECT_EQ(t(f->Text21), "- Ebias =0 Volts");
    EXPECT_FALSE(f->Picture1->isVisible());
    EXPECT_EQ(nombreFoco(), "Picture8");
}

namespace {

using CapturaEjemplo = prueba::Capturas<EjemploParc>;

// Pictures of the worked design in progress, with balloons and results, for
// looking at it: written only when VELMORA_CAPTURAS names a folder.
TEST_P(CapturaEjemplo, DesignInProgress) {
    nuevaEnPrincipal("ejemplo");
    hastaFuente("8", "5");
    f->ev.on(f->Text11).MouseMove(0, 0, 0, 0);
    f->ev.on(f->Voltaje).MouseMove(0, 0, 0, 0);
    foto("fuente");
    escribirEnter("Text16", "10");
    escribirEnter("Text2", "80");
    escribirEnter("Text6", "100");
    escribirEnter("Text7", "0.6");
    escribirEnter("Text18", "12");
    avisos(1);
    escribirEnter("Text19", "43.9635");
    f->ev.on(f->Text7).MouseMove(0, 0, 0, 0);
    // Across the bare window (the balloons go) to the unbypassed resistor.
    f->ev.on(f).MouseMove(0, 0, 0, 0);
    f->ev.on(f->Text15).MouseMove(0, 0, 0, 0);
    foto("preset");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaEjemplo, ::testing::Bool());

} // namespace
