// The other worked values of the steps typed on the real window, each on
// its own walk from the first box: a standard emitter resistor that sets the
// current again or breaks the 40 % rule, gains too low and too high, a
// larger output swing, an Rb2 below Res, and presets that miss QIc by more
// than a tenth.
#include "apoyo.h"

using prueba_desaco::s;
using prueba_desaco::VentanaDesaco;

namespace {

class OtrosValores : public VentanaDesaco {
protected:
    // Up to the standard-Res box: %dQIc 10, T 75, dVbe 2.5, QIc 1.
    void hastaRes() {
        escribirEnter("Text1", "10");
        escribirEnter("Text3", "75");
        escribirEnter("Text4", "2.5");
        escribirEnter("Text8", "1");
    }
    // Up to the gain box: Res 1375, RLw 10, S 10.
    void hastaVg() {
        hastaRes();
        escribirEnter("Text15", "1375");
        escribirEnter("Text9", "10");
        escribirEnter("Text10", "10");
    }
    // Up to the output swing: Vg 55, RL as proposed, fo 20.
    void hastaEopp() {
        hastaVg();
        escribirEnter("Text11", "55");
        enterEn("Text17");
        escribirEnter("Text12", "20");
    }
    std::string ultimoTitulo() const {
        return guion->mensajes.empty() ? std::string() : s(guion->mensajes.back().titulo);
    }
};

TEST_F(OtrosValores, StandardResistorSetsTheCurrentAgainOrBreaksTheFortyPercentRule) {
    hastaRes();
    escribirEnter("Text15", "1500");
    EXPECT_EQ(s(f->Text8->text()), "0.916666666666667");
    EXPECT_EQ(nombreFoco(), "Text9");
    EXPECT_TRUE(guion->mensajes.empty());

    f = nuevaVentana();
    hastaRes();
    avisos(1);
    escribirEnter("Text15", "30");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(nombreFoco(), "Text15");
}

TEST_F(OtrosValores, GainTooLowAndTooHigh) {
    struct Caso {
        const char* vg;
        const char* titulo;
        bool aviso40;  // the warning over the column
    };
    const Caso casos[] = {{"5", "Error ", true}, {"400", "Error, RL es de muy elevado valor", false}};
    for (const Caso& c : casos) {
        f = nuevaVentana();
        hastaVg();
        guion->mensajes.clear();
        avisos(1);
        escribirEnter("Text11", c.vg);
        ASSERT_EQ(guion->mensajes.size(), 1u) << c.vg;
        EXPECT_EQ(ultimoTitulo(), c.titulo);
        EXPECT_EQ(nombreFoco(), "Text8") << c.vg;
        EXPECT_EQ(f->status40->isVisible(), c.aviso40) << c.vg;
    }
}

TEST_F(OtrosValores, LargerOutputSwingGivesTheInputSignal) {
    hastaEopp();
    escribirEnter("Text13", "3");
    EXPECT_EQ(s(f->Text14->text()), "0.0193");
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(OtrosValores, Rb2BelowResAndPresetsThatMissQIc) {
    disenoCompleto();
    // Presets a tenth or more away from QIc: the current and the message.
    struct Caso {
        const char* rb1;
        const char* corriente;
        bool aviso;
    };
    const Caso casos[] = {{"57.5", "0.7812 mA", true}, {"55.9", "1.1804 mA", true}, {"56.61", "1.0004 mA", false}};
    for (const Caso& c : casos) {
        guion->mensajes.clear();
        ir(f->Text19);
        teclear(QString::fromLatin1(c.rb1));
        if (c.aviso) avisos(1);
        ir(f->Text18);
        EXPECT_EQ(s(f->Label24->text()), c.corriente) << c.rb1;
        EXPECT_EQ(guion->mensajes.size(), c.aviso ? 1u : 0u) << c.rb1;
        if (c.aviso) {
            EXPECT_EQ(ultimoTitulo(), "Ajuste valor de Rb1");
            EXPECT_EQ(nombreFoco(), "Text19");
        }
    }
    // Rb2 below Res: the message, and the focus back in the Rb2 box.
    ir(f->Text18);
    teclear(QStringLiteral("1"));
    guion->mensajes.clear();
    avisos(1);
    ir(f->Text19);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(ultimoTitulo(), "Criterio de diseño");
    EXPECT_EQ(nombreFoco(), "Text18");
}

} // namespace
