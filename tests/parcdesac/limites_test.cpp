// Every box's clamps, empty-box messages and Esc defaults, played on the
// model as a student does it: the value typed into the focused box, then
// Enter, Esc or leaving the box (the focus moved to the clone key).
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using C = parcdesac::Control;
using prueba_parc::Maqueta;
namespace tf = form2::textos;

namespace {

enum class Evento { Enter, Esc, Salir };

struct Caso {
    C caja;
    const char* tecleado;
    Evento evento;
    const char* queda;                          // the box's text afterwards
    const disenos::Mensaje* mensaje = nullptr;  // the first message shown, if any
    std::optional<C> foco = std::nullopt;       // where the focus ends, when it matters
};

// A design filled box by box with the worked example's values, every box
// open, so that each step finds what it reads; the window activated, so
// the design is partially bypassed.
void llenar(Maqueta& m) {
    parcdesac::activar(m.v, m);
    const std::pair<C, const char*> valores[] = {
        {C::Text1, "10"},   {C::Text3, "75"},  {C::Text4, "2.5"},  {C::Text8, "1"},   {C::Text15, "250"},
        {C::Text9, "10"},   {C::Text10, "10"}, {C::Text11, "5"},   {C::Text17, "1.5"}, {C::Text12, "20"},
        {C::Text13, "3"},   {C::Text14, "0.2"}, {C::Text16, "10"}, {C::Text2, "80"},  {C::Text5, "50"},
        {C::Text6, "100"},  {C::Text7, "0.6"}, {C::Text18, "12"}};
    for (const auto& [c, v] : valores) {
        m.escribir(c, v);
        m.habilitar(c, true);
    }
    m.v.ERes = 1.375;
}

std::string n(std::optional<C> c) { return c ? parcdesac::tabla().nombre(*c).toStdString() : "(none)"; }

void jugar(const Caso& k) {
    Maqueta m;
    llenar(m);
    m.habilitar(k.caja, true);
    m.enfocar(k.caja);
    m.mensajes.clear();
    m.escribir(k.caja, QString::fromUtf8(k.tecleado));
    switch (k.evento) {
    case Evento::Enter: m.enter(k.caja); break;
    case Evento::Esc: m.esc(k.caja); break;
    case Evento::Salir: m.enfocar(C::Picture8); break;
    }
    const std::string que = n(k.caja) + " '" + k.tecleado + "' " +
                            (k.evento == Evento::Enter ? "Enter" : k.evento == Evento::Esc ? "Esc" : "leave");
    EXPECT_EQ(m.texto(k.caja).toStdString(), k.queda) << que;
    if (k.mensaje) {
        ASSERT_FALSE(m.mensajes.empty()) << que;
        EXPECT_EQ(m.mensajes.front(), k.mensaje) << que;
    } else if (!m.mensajes.empty()) {
        ADD_FAILURE() << que << ": " << m.mensajes.front()->texto.es.toStdString();
    }
    if (k.foco) {
        EXPECT_EQ(n(m.focoActual()), n(k.foco)) << que;
    }
}

class Limites : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
};

} // namespace

TEST_F(Limites, StabilityAndOperatingPointBoxes) {
    namespace v = disenos::vacio;
    const Caso casos[] = {
        // %dQIc: 1..10 on leaving, else 10; Enter refuses an empty box.
        {C::Text1, "0.5", Evento::Salir, "10"},
        {C::Text1, "1", Evento::Salir, "1"},
        {C::Text1, "10", Evento::Salir, "10"},
        {C::Text1, "10.5", Evento::Salir, "10"},
        {C::Text1, "", Evento::Salir, "10"},
        {C::Text1, "", Evento::Enter, "", &v::A, C::Text1},
        {C::Text1, "3", Evento::Esc, "10", nullptr, C::Text3},
        // T: 25..200, else 25.
        {C::Text3, "10", Evento::Salir, "25"},
        {C::Text3, "25", Evento::Salir, "25"},
        {C::Text3, "200", Evento::Salir, "200"},
        {C::Text3, "220", Evento::Salir, "25"},
        {C::Text3, "", Evento::Enter, "", &v::BCifra, C::Text3},
        {C::Text3, "60", Evento::Esc, "70", nullptr, C::Text4},
        // dVbe: 2..3, else 2.5.
        {C::Text4, "1.5", Evento::Salir, "2.5"},
        {C::Text4, "2", Evento::Salir, "2"},
        {C::Text4, "3", Evento::Salir, "3"},
        {C::Text4, "3.5", Evento::Salir, "2.5"},
        {C::Text4, "", Evento::Enter, "", &v::BCifra, C::Text4},
        {C::Text4, "2.7", Evento::Esc, "2.5", nullptr, C::Text8},
        // QIc: below 0.4 becomes 1 on Enter; left empty or at 0 it takes 1 (no division by 0).
        {C::Text8, "0.3", Evento::Enter, "1", nullptr, C::Text15},
        {C::Text8, "0.4", Evento::Enter, "0.4", nullptr, C::Text15},
        {C::Text8, "", Evento::Enter, "1", nullptr, C::Text15},
        {C::Text8, "", Evento::Salir, "1"},
        {C::Text8, "0", Evento::Salir, "1"},
        {C::Text8, "5", Evento::Esc, "1", nullptr, C::Text15},
        // RLw: below 0.1 becomes 10.
        {C::Text9, "0.05", Evento::Salir, "10"},
        {C::Text9, "4.7", Evento::Salir, "4.7"},
        {C::Text9, "3", Evento::Esc, "10", nullptr, C::Text10},
    };
    for (const Caso& k : casos) jugar(k);
}

TEST_F(Limites, StabilityGainAndSignalBoxes) {
    namespace v = disenos::vacio;
    const Caso casos[] = {
        // S: 1..10, else 10; left empty: message, back to RLw.
        {C::Text10, "0", Evento::Salir, "10"},
        {C::Text10, "3.5", Evento::Salir, "3.5"},
        {C::Text10, "12", Evento::Salir, "10"},
        {C::Text10, "", Evento::Salir, "", &v::B, C::Text9},
        {C::Text10, "4", Evento::Esc, "10", nullptr, C::Text11},
        // Vg: below 1 becomes 5; left empty: a message with no text, back to S.
        {C::Text11, "0.5", Evento::Salir, "5"},
        {C::Text11, "", Evento::Salir, "", &v::C, C::Text10},
        {C::Text11, "8", Evento::Esc, "5", nullptr, C::Text17},
        // RL: empty Enter refused; below 0.001 the working RL's whole kohms.
        {C::Text17, "", Evento::Enter, "", &v::B, C::Text17},
        {C::Text17, "", Evento::Salir, "0"},
        // fo: below 1 becomes 20; left empty: message, back to Vg.
        {C::Text12, "0.5", Evento::Salir, "20"},
        {C::Text12, "", Evento::Salir, "", &v::B, C::Text11},
        {C::Text12, "50", Evento::Esc, "20", nullptr, C::Text13},
        // Eopp: below 1E-05 becomes 1 on Enter; left empty: a message with no text, back to fo.
        {C::Text13, "0", Evento::Enter, "1", nullptr, C::Text16},
        {C::Text13, "", Evento::Salir, "", &v::C, C::Text12},
        {C::Text13, "2", Evento::Esc, "1", nullptr, C::Text14},
        // Ein: below 1E-10 becomes 0.001 on leaving; left empty: message, back to Eopp.
        {C::Text14, "0", Evento::Salir, "0.001"},
        {C::Text14, "", Evento::Salir, "", &v::B, C::Text13},
    };
    for (const Caso& k : casos) jugar(k);
}

TEST_F(Limites, SupplyTransistorAndDividerBoxes) {
    namespace v = disenos::vacio;
    const Caso casos[] = {
        // Es: below 0.001 becomes 21 on Enter (partially bypassed); empty refused on Enter and on leaving.
        {C::Text16, "0", Evento::Enter, "21", nullptr, C::Text2},
        {C::Text16, "", Evento::Enter, "", &v::B, C::Text16},
        // (back in the box, its focus step proposes the supply again)
        {C::Text16, "", Evento::Salir, "5.375", &v::B, C::Text16},
        {C::Text16, "7", Evento::Esc, "25", nullptr, C::Text2},
        // Beta: below 1 becomes 80 on leaving.
        {C::Text2, "0.5", Evento::Salir, "80"},
        {C::Text2, "1", Evento::Salir, "1"},
        {C::Text2, "", Evento::Enter, "", &v::BCifra, C::Text2},
        {C::Text2, "90", Evento::Esc, "80", nullptr, C::Text6},
        // Ic(max): below 10 becomes 100 on Enter; QIc above 40 % of it stops the step.
        {C::Text6, "5", Evento::Enter, "100", nullptr, C::Text7},
        {C::Text6, "", Evento::Enter, "100", nullptr, C::Text7},
        {C::Text6, "50", Evento::Esc, "100", nullptr, C::Text7},
        // Vbe: 0.2..0.7, else 0.6.
        {C::Text7, "0.15", Evento::Salir, "0.6"},
        {C::Text7, "0.2", Evento::Salir, "0.2"},
        {C::Text7, "0.7", Evento::Salir, "0.7"},
        {C::Text7, "0.75", Evento::Salir, "0.6"},
        {C::Text7, "", Evento::Enter, "", &v::BCifra, C::Text7},
        {C::Text7, "0.3", Evento::Esc, "0.6", nullptr, C::Text18},
        // Rb2: below 0.001 becomes 12 on leaving; empty refused on Enter.
        {C::Text18, "0", Evento::Salir, "12"},
        {C::Text18, "", Evento::Enter, "", &v::B, C::Text18},
        // Rb1: below 0.001 becomes 120 on Enter, below 0.1 becomes 0.1 on leaving.
        {C::Text19, "0.05", Evento::Salir, "0.1", &tf::t19::kMensajeIc, C::Text19},
    };
    for (const Caso& k : casos) jugar(k);
}

// Ec(max): clamped on Enter only while the supply box is open; the second
// path takes it as typed and goes on to Ic(max).
TEST_F(Limites, EcMaxByTheSupplyBox) {
    for (bool abierta : {true, false}) {
        Maqueta m;
        llenar(m);
        m.habilitar(C::Text16, abierta);
        m.enfocar(C::Text5);
        m.escribir(C::Text5, "0");
        m.enter(C::Text5);
        EXPECT_EQ(m.texto(C::Text5).toStdString(), abierta ? "25" : "0");
        EXPECT_EQ(n(m.focoActual()), abierta ? "Text16" : "Text6");
    }
}

// Ic(max) 100 against QIc 30 and 50 mA: the limit is 40 mA.
TEST_F(Limites, QuiescentCurrentAgainstIcMax) {
    for (const char* qic : {"30", "50"}) {
        Maqueta m;
        llenar(m);
        m.escribir(C::Text8, qic);
        m.enfocar(C::Text6);
        m.mensajes.clear();
        m.escribir(C::Text6, "100");
        m.enter(C::Text6);
        const bool supera = QString(qic) == "50";
        EXPECT_EQ(m.mensajes.size(), supera ? 1u : 0u) << qic;
        if (supera) {
            EXPECT_EQ(m.mensajes[0], &tf::t6::kMensajeLimite);
        }
        EXPECT_EQ(n(m.focoActual()), supera ? "Text6" : "Text7") << qic;
        EXPECT_DOUBLE_EQ(m.v.QIc, atof(qic));
    }
}

// Rb1 0 on Enter becomes 120 (the partially bypassed Enter then moves on
// to the clone key, and the leave checks the current).
TEST_F(Limites, PresetOnEnter) {
    Maqueta m;
    llenar(m);
    m.enfocar(C::Text19);
    m.escribir(C::Text19, "0");
    m.enter(C::Text19);
    EXPECT_TRUE(m.mensajes.empty() || m.mensajes.front() == &tf::t19::kMensajeIc);
    EXPECT_EQ(m.texto(C::Text19).toStdString(), "120");
}

// The emitter-polarised branches: the negative supply's clamps, Res typed
// as the whole resistor, the supply's Esc; and the boxes without an Esc.
TEST_F(Limites, EmitterPolarisedBranchesAndBoxesWithoutEsc) {
    namespace v = disenos::vacio;
    auto emisor = [](Maqueta& m) {
        m.v.variante = {};
        m.v.variante.picture10 = true;
        m.v.variante.fuenteNegativa = true;
        form2::mostrarVariante(m.v.variante, m);
    };
    struct CasoE {
        C caja;
        const char* tecleado;
        Evento evento;
        const char* queda;
        const disenos::Mensaje* mensaje;
        std::optional<C> foco;
    };
    const CasoE casos[] = {
        {C::Text8, "2", Evento::Enter, "2", nullptr, C::Text21},
        {C::Text21, "0", Evento::Enter, "20", nullptr, C::Text15},
        {C::Text21, "  - Es = 20 V", Evento::Enter, "20", nullptr, C::Text15},
        {C::Text21, "", Evento::Enter, "", nullptr, C::Text21},
        {C::Text21, "0.5", Evento::Salir, "1.375", nullptr, std::nullopt},
        {C::Text15, "", Evento::Enter, "", &v::B, C::Text15},
        {C::Text16, "7", Evento::Esc, "10", nullptr, C::Text16},
    };
    for (const CasoE& k : casos) {
        Maqueta m;
        llenar(m);
        emisor(m);
        m.habilitar(k.caja, true);
        m.enfocar(k.caja);
        m.mensajes.clear();
        m.escribir(k.caja, QString::fromUtf8(k.tecleado));
        switch (k.evento) {
        case Evento::Enter: m.enter(k.caja); break;
        case Evento::Esc: m.esc(k.caja); break;
        case Evento::Salir: m.enfocar(C::Picture8); break;
        }
        const std::string que = n(k.caja) + " '" + k.tecleado + "'";
        EXPECT_EQ(m.texto(k.caja).toStdString(), k.queda) << que;
        if (k.mensaje) {
            ASSERT_FALSE(m.mensajes.empty()) << que;
            EXPECT_EQ(m.mensajes.front(), k.mensaje) << que;
        } else if (!m.mensajes.empty()) {
            ADD_FAILURE() << que << ": " << m.mensajes.front()->texto.es.toStdString();
        }
        if (k.foco) {
            EXPECT_EQ(n(m.focoActual()), n(k.foco)) << que;
        }
    }
    // -Es 20 with Res 10000 typed: QIc 2 mA back into its box.
    Maqueta m;
    llenar(m);
    emisor(m);
    m.escribir(C::Text21, "20");
    m.enfocar(C::Text15);
    m.escribir(C::Text15, "10000");
    m.enter(C::Text15);
    EXPECT_EQ(m.texto(C::Text8), "2");
    EXPECT_DOUBLE_EQ(m.v.ResTotal, 10000);
    EXPECT_EQ(n(m.focoActual()), "Text9");

    // Esc in a box without a default: nothing changes.
    for (C c : {C::Text21, C::Text15, C::Text17, C::Text14, C::Text5, C::Text18, C::Text19}) {
        EXPECT_FALSE(parcdesac::tieneEsc(c)) << n(c);
        Maqueta k;
        llenar(k);
        k.mostrar(c, true);
        k.habilitar(c, true);
        k.enfocar(c);
        k.escribir(c, "7");
        k.esc(c);
        EXPECT_EQ(k.texto(c), "7") << n(c);
        EXPECT_EQ(n(k.focoActual()), n(c));
    }
}
