// The common-base design chain played on a model of the window, box by box,
// as a student does it: the clamps and the transistor checks, the worked
// chain, the questions of the supply and RL steps, the markers' data and the
// left clicks.
#include "designers/form4/pasos.h"
#include "designers/form4/textos.h"
#include "maqueta.h"
#include "platform/estilos.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using C = form4::Control;
using prueba4::Maqueta;
namespace msg = form4::mensajes;

namespace {

std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }

// Enter with the texts as they stand until `hasta` holds the focus.
void hasta(Maqueta& m, C hasta) {
    if (!m.focoActual()) m.abrir();
    for (int i = 0; i < 25 && m.focoActual() != hasta; ++i) {
        ASSERT_TRUE(m.focoActual().has_value());
        m.enter(*m.focoActual());
    }
    ASSERT_EQ(m.focoActual(), hasta) << form4::tabla().nombre(hasta).toStdString();
}

// Types into the focused box and presses Enter.
void teclearEnter(Maqueta& m, C c, const char* texto) {
    ASSERT_EQ(m.focoActual(), c);
    m.escribir(c, QString::fromUtf8(texto));
    m.enter(c);
}

class Pasos : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

struct CasoRecorte {
    C caja;
    const char* tecleado;
    const char* queda;
};

} // namespace

// Leaving a box by Enter applies its clamp; the first box also sets the
// shared working temperature to 75 whatever it held.
TEST_F(Pasos, ClampsOfTheFirstBoxes) {
    const CasoRecorte casos[] = {
        {C::Text1, "0", "1"},    {C::Text1, "10", "10"}, {C::Text1, "11", "1"},   {C::Text3, "20", "25"},
        {C::Text3, "250", "25"}, {C::Text4, "1.5", "2.5"}, {C::Text4, "2", "2"},  {C::Text4, "3", "3"},
        {C::Text4, "3.5", "2.5"}, {C::Text8, "0.3", "0.5"}, {C::Text8, "2.0", "2"}, {C::Text9, "0.5", "10"},
        {C::Text10, "0", "10"},  {C::Text10, "12", "10"}, {C::Text10, "5.0", "5.0"},
    };
    for (const auto& k : casos) {
        Maqueta m;
        m.temperatura = 40;
        hasta(m, k.caja);
        teclearEnter(m, k.caja, k.tecleado);
        EXPECT_NE(m.focoActual(), k.caja);
        EXPECT_EQ(t(m, k.caja), k.queda) << form4::tabla().nombre(k.caja).toStdString() << " " << k.tecleado;
        EXPECT_EQ(m.temperatura, 75);
        EXPECT_TRUE(m.mensajes.empty());
    }
}

TEST_F(Pasos, TemperatureBoxShowsTheSharedTemperatureRounded) {
    Maqueta m;
    hasta(m, C::Text3);
    EXPECT_EQ(t(m, C::Text3), "75");
    m.temperatura = 312.5;  // handed over by the converter: a half goes to the even neighbour
    m.habilitar(C::Text4, true);
    m.enfocar(C::Text4);
    m.enfocar(C::Text3);
    EXPECT_EQ(t(m, C::Text3), "312");
    EXPECT_EQ(m.v.T, 312);
}

TEST_F(Pasos, TransistorLimitsKeepTheStudentInTheBox) {
    {  // Eopp 30: Eq 31 above Ec max 30; 31 passes.
        Maqueta m;
        hasta(m, C::Text13);
        teclearEnter(m, C::Text13, "30");
        hasta(m, C::Text5);
        m.enter(C::Text5);
        EXPECT_TRUE(m.huboMensaje(msg::EcMaxSuperada));
        EXPECT_EQ(msg::EcMaxSuperada.estilo, plat::vbCritical);
        EXPECT_EQ(m.focoActual(), C::Text5);
        teclearEnter(m, C::Text5, "31");
        EXPECT_EQ(m.focoActual(), C::Text6);
        EXPECT_EQ(m.mensajes.size(), 1u);
    }
    {  // Eopp 3, Ec max 0: the box shows 30, the check uses the typed 0; a second Enter passes.
        Maqueta m;
        hasta(m, C::Text5);
        teclearEnter(m, C::Text5, "0");
        EXPECT_EQ(t(m, C::Text5), "30");
        EXPECT_TRUE(m.huboMensaje(msg::EcMaxSuperada));
        EXPECT_EQ(m.focoActual(), C::Text5);
        m.enter(C::Text5);
        EXPECT_EQ(m.focoActual(), C::Text6);
    }
    {  // QIc 1: Ic max 0.5 fails, 1 passes (strictly greater).
        Maqueta m;
        hasta(m, C::Text6);
        teclearEnter(m, C::Text6, "0.5");
        EXPECT_TRUE(m.huboMensaje(msg::IcMaxSuperada));
        EXPECT_EQ(m.focoActual(), C::Text6);
        teclearEnter(m, C::Text6, "1");
        EXPECT_EQ(m.focoActual(), C::Text7);
    }
}

TEST_F(Pasos, EmptyBoxOnEnterKeepsTheFocus) {
    Maqueta m;
    for (C c : {C::Text1, C::Text3, C::Text4, C::Text8, C::Text9, C::Text13, C::Text11, C::Text14, C::Text10,
                C::Text2, C::Text12, C::Text5, C::Text6, C::Text7, C::Text18, C::Text20, C::Text15, C::Text16,
                C::Text17}) {
        hasta(m, c);
        const QString antes = m.texto(c);
        m.escribir(c, QString());
        const size_t n = m.mensajes.size();
        m.enter(c);
        ASSERT_EQ(m.mensajes.size(), n + 1) << form4::tabla().nombre(c).toStdString();
        EXPECT_EQ(m.mensajes.back(), &msg::CifraVacia);
        EXPECT_EQ(m.focoActual(), c);
        m.escribir(c, antes);
        if (c == C::Text17) break;
        m.enter(c);
    }
}

// The worked chain from the start texts, Enter everywhere unless said.
TEST_F(Pasos, WorkedChain) {
    Maqueta m;
    m.abrir();
    EXPECT_EQ(m.letra, 8);
    EXPECT_EQ(t(m, C::Label20), "\n\n                Res");
    EXPECT_EQ(t(m, C::Label23), "\n    Q1");
    hasta(m, C::Text14);
    EXPECT_EQ(t(m, C::Text14), "0.007575");
    EXPECT_EQ(t(m, C::Label31), "10\nK");
    hasta(m, C::Text18);
    EXPECT_EQ(t(m, C::Label32), "Res= 1.375 KOhm\nColoque valor comercial...");
    EXPECT_EQ(t(m, C::Text18), "1.375");
    EXPECT_EQ(t(m, C::Label20), "Tensión de estabilidad:\nEres = 1.375 V");
    EXPECT_EQ(t(m, C::Text13), "3");  // accepting the proposed Ein leaves Eopp alone
    for (C c : {C::Text1, C::Text3, C::Text7, C::Text2}) EXPECT_FALSE(m.habilitado(c));

    m.enter(C::Text18);
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_EQ(t(m, C::Label32), "r'e = 25 Ohms");
    EXPECT_EQ(t(m, C::Text18), "1.375 K");
    ASSERT_EQ(m.focoActual(), C::Text20);
    EXPECT_EQ(t(m, C::Text20), "6.875");
    EXPECT_EQ(t(m, C::Label19), "Tensión min. de fuente:\n6.875   Volts\nColoque tensión disponible...");
    EXPECT_EQ(m.posiciones[C::Label19], std::make_pair(600, 7300));

    m.enter(C::Text20);
    EXPECT_EQ(t(m, C::Label19), "RL = 5  Kohm");
    ASSERT_EQ(m.focoActual(), C::Text15);
    EXPECT_EQ(m.posiciones[C::Label19], std::make_pair(1200, 7200));
    EXPECT_EQ(t(m, C::Text15), "5.3846");

    teclearEnter(m, C::Text15, "5.6");
    ASSERT_EQ(m.focoActual(), C::Text16);
    EXPECT_EQ(t(m, C::Label22), "ERl = 5.6 V");
    EXPECT_EQ(t(m, C::Label23), "Eq =4 V");
    EXPECT_EQ(t(m, C::Text20), "10.975");
    EXPECT_EQ(t(m, C::Label10), "RLac = 3.5897 Kohms");
    EXPECT_EQ(t(m, C::Text11), "143.589743589744");
    EXPECT_EQ(t(m, C::Label21), "Rb2 =13.75 Kohm\nColoque un valor comercial.");
    EXPECT_EQ(t(m, C::Text16), "13.75");

    teclearEnter(m, C::Text16, "15");
    ASSERT_EQ(m.focoActual(), C::Text17);
    EXPECT_EQ(t(m, C::Label21), "      Rb2 = 15 K");
    EXPECT_EQ(m.posiciones[C::Label21].first, 4560);
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 61.631 Kohm\nColoque valores al 'Preset'y pulse Enter...");
    EXPECT_EQ(t(m, C::Text17), "61.631");
    EXPECT_EQ(t(m, C::Text10), "10.9090909090909");
    EXPECT_TRUE(m.mensajes.empty());

    m.enter(C::Text17);
    EXPECT_EQ(t(m, C::Label30), "Zin=25 Ohm");
    EXPECT_EQ(t(m, C::Label26), "318.4713 mF");
    EXPECT_EQ(t(m, C::Label28), "318.4713 mF");
    EXPECT_EQ(t(m, C::Label27), "7.9618 mF");
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 61.631 Kohm");
    EXPECT_TRUE(m.visible(C::Picture2));
    // Leaving for the analysis button checks the current: 1.4364 mA is outside 1 mA +-10 %.
    EXPECT_EQ(t(m, C::Label2), "1.4364 mA");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::AjusteRb1);
    EXPECT_EQ(m.focoActual(), C::Text17);
    m.escribir(C::Text17, QStringLiteral("63.53"));
    m.enfocar(C::Picture2);
    EXPECT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.focoActual(), C::Picture2);
}

TEST_F(Pasos, SupplyBelowTheLeastAndTypedEin) {
    Maqueta m;
    hasta(m, C::Text14);
    m.escribir(C::Text14, QStringLiteral("0.01"));
    m.enter(C::Text14);
    EXPECT_EQ(t(m, C::Text13), "3.948");
    m.escribir(C::Text13, QStringLiteral("3"));  // back to the worked chain's Eopp
    hasta(m, C::Text20);
    teclearEnter(m, C::Text20, "5");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::FuenteInsuficiente);
    EXPECT_EQ(m.focoActual(), C::Text20);
}

// RL 1 gives 2 x ERL below Eopp: the question; No sends the student to Vg.
TEST_F(Pasos, SmallErlQuestion) {
    for (int respuesta : {plat::vbNo, plat::vbYes}) {
        Maqueta m;
        hasta(m, C::Text15);
        m.respuestas = {respuesta};
        teclearEnter(m, C::Text15, "1");
        ASSERT_EQ(m.mensajes.size(), 1u);
        EXPECT_EQ(m.mensajes[0], &msg::ErlMenor);
        if (respuesta == plat::vbNo) {
            EXPECT_EQ(m.focoActual(), C::Text11);
            EXPECT_TRUE(m.habilitado(C::Text11));
            EXPECT_EQ(t(m, C::Label22), "Erl");
        } else {
            EXPECT_EQ(m.focoActual(), C::Text16);
            EXPECT_EQ(t(m, C::Label22), "ERl= 1 V");
        }
    }
}

// Vg 400 makes RLac equal RLw (a zero denominator): asked once; Vg 500 gives
// a negative RL: No leads to "No insista...".
TEST_F(Pasos, LowCurrentQuestions) {
    {
        Maqueta m;
        hasta(m, C::Text11);
        teclearEnter(m, C::Text11, "400");
        hasta(m, C::Text20);
        m.respuestas = {plat::vbYes};
        m.enter(C::Text20);
        ASSERT_EQ(m.mensajes.size(), 1u);
        EXPECT_EQ(m.mensajes[0], &msg::CorrienteBaja);
        EXPECT_EQ(m.focoActual(), C::Text8);
        EXPECT_TRUE(m.habilitado(C::Text8));
    }
    {
        Maqueta m;
        hasta(m, C::Text11);
        teclearEnter(m, C::Text11, "500");
        hasta(m, C::Text20);
        m.respuestas = {plat::vbNo, plat::vbNo};
        m.enter(C::Text20);
        ASSERT_EQ(m.mensajes.size(), 2u);
        EXPECT_EQ(m.mensajes[1], &msg::NoInsista);
        EXPECT_EQ(m.mensajes[1]->titulo.es, "No insista...");
        EXPECT_EQ(m.focoActual(), C::Text20);
    }
}

// Left clicks put the fixed values back (and the working value takes them);
// the Ein click without Vg sends the student to the Vg box.
TEST_F(Pasos, LeftClicks) {
    Maqueta m;
    hasta(m, C::Text18);
    for (C c : {C::Text8, C::Text9, C::Text10, C::Text2}) m.habilitar(c, true);
    m.clicIzquierdo(C::Text8);
    EXPECT_EQ(t(m, C::Text8), "0.1");
    EXPECT_EQ(m.v.QIc, 0.1);
    m.clicIzquierdo(C::Text2);
    EXPECT_EQ(t(m, C::Text2), "20");
    EXPECT_EQ(m.v.Beta, 20);
    m.clicIzquierdo(C::Text10);
    EXPECT_EQ(t(m, C::Text10), "1");
    m.clicIzquierdo(C::Text9);
    EXPECT_EQ(m.v.RLw, 0.1);
    m.clicIzquierdo(C::Text18);
    EXPECT_EQ(t(m, C::Text18), "1.375");

    m.habilitar(C::Text14, true);
    m.habilitar(C::Text11, true);
    m.escribir(C::Text11, QString());
    m.clicIzquierdo(C::Text14);
    ASSERT_FALSE(m.mensajes.empty());
    EXPECT_EQ(m.mensajes.back(), &msg::ClicEin);
    EXPECT_EQ(m.focoActual(), C::Text11);
}

// The markers each focus and click writes, as the field help reads them.
TEST_F(Pasos, MarkerData) {
    auto nombres = [](const std::vector<C>& cs) {
        std::vector<std::string> r;
        for (C c : cs) r.push_back(form4::tabla().nombre(c).toStdString());
        return r;
    };
    const form4::Marcas paso15 = form4::marcasAlEntrar(C::Text15);
    EXPECT_EQ(nombres(paso15.limpiar).front(), "Text20");
    EXPECT_EQ(paso15.limpiar.size(), 15u);
    const form4::Marcas paso16 = form4::marcasAlClic(C::Text16);
    EXPECT_EQ(paso16.limpiar.size(), 14u);  // neither Text20 nor itself
    EXPECT_EQ(*paso16.propia, std::string("1"));
    EXPECT_TRUE(form4::marcasAlEntrar(C::Text2).todas);
    EXPECT_FALSE(form4::marcasAlEntrar(C::Text2).propia);
    EXPECT_EQ(*form4::marcasAlEntrar(C::Text3).propia, std::string("2"));
    EXPECT_TRUE(form4::marcasAlClic(C::Text11).todas);
    EXPECT_FALSE(form4::marcasAlClic(C::Text11).propia);
    // LimpiarMarcas clears every box but the temperature box.
    const auto limpia = nombres(form4::tabla().marcasALimpiar());
    EXPECT_EQ(std::count(limpia.begin(), limpia.end(), "Text3"), 0);
    EXPECT_EQ(limpia.size(), 20u);
    // The field help's order.
    EXPECT_EQ(nombres(form4::tabla().conTema()),
              (std::vector<std::string>{"Text1", "Text3", "Text4", "Text8", "Text18", "Text9", "Text10", "Text11",
                                        "Text15", "Text12", "Text13", "Text20", "Text2", "Text5", "Text6", "Text7",
                                        "Text16", "Text14", "Text17"}));
}
