// The clamps and design-criterion messages of the boxes, on the real window:
// a value typed into a box and the box left, then what the box shows, the
// message and where the focus went.
#include "apoyo.h"
#include "designers/form18/textos.h"
#include "platform/idioma.h"

using prueba18::Ventana18;
using C = form18::Control;

namespace {

struct FilaLimite {
    const char* caso;
    C caja;
    const char* tecleado;
    const char* queda;    // the box's text after leaving it
    const char* mensaje;  // nullptr: none
    C foco;               // the box that holds the focus afterwards
};

void PrintTo(const FilaLimite& f, std::ostream* os) { *os << f.caso; }

const char* const kCuarenta = "La corriente de Colector  no debe superar el 40% de la máxima del manual.";

class Limite18 : public Ventana18, public ::testing::WithParamInterface<FilaLimite> {};

// Each box is opened, typed into and left for the frequency box (the
// frequency box itself for the Ec max box); Ic max stays 100.
TEST_P(Limite18, ClampOnLeaving) {
    const FilaLimite& c = GetParam();
    auto* caja = static_cast<QLineEdit*>(f->control(c.caja));
    abrirCaja(caja);
    teclear(QString::fromUtf8(c.tecleado));
    avisos(1);
    ir(c.caja == C::Text12 ? f->Text5 : f->Text12);
    EXPECT_EQ(caja->text(), QString::fromUtf8(c.queda));
    if (c.mensaje) {
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Criterio de diseño..."));
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbCritical);
    } else {
        EXPECT_TRUE(guion->mensajes.empty()) << ultimoMensaje();
    }
    EXPECT_EQ(nombreFoco(), form18::tabla().nombre(c.foco).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cajas, Limite18,
    ::testing::Values(FilaLimite{"Fo0", C::Text12, "0", "20", nullptr, C::Text5},
                      FilaLimite{"IcMax0", C::Text6, "0", "100", nullptr, C::Text12},
                      FilaLimite{"Beta0", C::Text2, "0", "100", nullptr, C::Text12},
                      FilaLimite{"Vbe01", C::Text7, "0.1", "0.2", nullptr, C::Text12},
                      FilaLimite{"Vbe07", C::Text7, "0.7", "0.6", nullptr, C::Text12},
                      FilaLimite{"QIc0", C::Text8, "0", "0.01", nullptr, C::Text12},
                      FilaLimite{"QIc40", C::Text8, "40", "40", nullptr, C::Text12},
                      FilaLimite{"QIc41", C::Text8, "41", "41", kCuarenta, C::Text8},
                      FilaLimite{"Vg5", C::Text11, "5", "10", nullptr, C::Text12},
                      FilaLimite{"S05", C::Text10, "0.5", "1", nullptr, C::Text12},
                      FilaLimite{"S200", C::Text10, "200", "200", nullptr, C::Text12},
                      FilaLimite{"S250", C::Text10, "250", "1", nullptr, C::Text12},
                      FilaLimite{"Eopp0", C::Text13, "0", "0.001", nullptr, C::Text12}),
    [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Ventana18, LoadBelowOneKohmIsEchoedAsTypedAndRaised) {
    abrirCaja(f->Text9);
    teclear("0.5");
    ir(f->Text12);
    EXPECT_EQ(f->Label24->text(), "RLw = \n0.5 K");
    EXPECT_EQ(f->Text9->text(), "1");
}

// Ec max on a second pass, after an Eopp of 40 was accepted: 0.66 x 40 =
// 26.4 is above 20; "0" turns into "30" and still shows the message.
TEST_F(Ventana18, EcMaxCheckedAgainstTheEoppAccepted) {
    abrirCaja(f->Text13);
    teclear("40");
    ir(f->Text5);
    for (const char* ec : {"20", "0"}) {
        SCOPED_TRACE(ec);
        guion->mensajes.clear();
        teclear(QString::fromLatin1(ec));
        avisos(1);
        enter();
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto,
                  QString::fromUtf8("La tensión ' Eopp ', no debe supera la máxima que soporta el transistor."));
        EXPECT_EQ(nombreFoco(), "Text5");
    }
    EXPECT_EQ(f->Text5->text(), "30");
    // On the first pass (no Eopp yet) the check passes.
    auto* g = nuevaVentana();
    f = g;
    guion->mensajes.clear();
    enter();
    teclear("1");
    enter();
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(nombreFoco(), "Text6");
}

TEST_F(Ventana18, LateBoxesClampRb1Rb2AndRg) {
    hastaRb1();
    poner("0.5");
    EXPECT_EQ(f->Text19->text(), "1");
    guion->mensajes.clear();
    abrirCaja(f->Text18);
    for (const char* rb2 : {"-3", "0"}) {
        f->Text18->setText(QString::fromLatin1(rb2));  // the key filter drops a typed minus
        ir(f->Text19);
        EXPECT_EQ(f->Text18->text(), "0.001") << rb2;
        ir(f->Text18);
    }
}

} // namespace
