// The step runners on the framework's window model, with no widget: the
// chain from the opening texts to the load line, and the load line that
// leaves no RL to propose.
#include "designers/form18/pasos.h"
#include "designers/form18/textos.h"
#include "support/maqueta.h"

#include <gtest/gtest.h>

namespace {

using C = form18::Control;

class Modelo18 : public prueba::Maqueta<form18::Superficie> {
public:
    Modelo18() : prueba::Maqueta<form18::Superficie>(form18::tabla()) {
        ponerPasos(v, form18::entrar, form18::aceptar, form18::salir, form18::clic);
    }
    void hojaAnalisis(const QString& t, bool) override { hoja = t; }

    // Enter in the box holding the focus, from Fo until the Beta box is
    // entered or a step speaks.
    void hastaBeta() {
        enfocar(C::Text12);
        for (int i = 0; i < 10 && focoActual() != C::Text2 && mensajes.empty(); ++i) enter(*focoActual());
    }

    form18::Valores v;
    QString hoja;
};

TEST(Pasos18, OpeningTextsReachTheLoadLine) {
    Modelo18 m;
    m.hastaBeta();
    ASSERT_EQ(m.focoActual(), C::Text2);
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(m.texto(C::Label32), "r'e = 25 Ohms");
    EXPECT_EQ(m.texto(C::Text17), "6.66666666666667");
    EXPECT_TRUE(m.habilitado(C::Text17));
    EXPECT_EQ(m.texto(C::Text16), "8.3167");
    EXPECT_EQ(m.texto(C::Label33), form18::tabla().pista(C::Text2)->es);
}

TEST(Pasos18, ALoadEqualToTheSignalLoadLeavesNoStaleRl) {
    // RLw 2.5 K against an Rlac of 2500 ohm: there is no RL. The RL box and
    // the ERl label show none (not the ones of an earlier pass), and the
    // student is sent to QIc.
    Modelo18 m;
    m.escribir(C::Text17, "12");
    m.escribir(C::Label22, "ERl = 9 Volt");
    m.escribir(C::Text9, "2.5");
    m.hastaBeta();
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &form18::mensajes::ErlBaja);
    EXPECT_EQ(m.focoActual(), C::Text8);
    EXPECT_EQ(m.texto(C::Text17), "");
    EXPECT_EQ(m.texto(C::Label22), "Erl");
}

} // namespace
