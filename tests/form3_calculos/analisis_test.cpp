// The analysis panel as data: what each drop leaves at the inputs, what each
// test point explains for the signals present, the multimeter's readings with
// the examples the panel is taught with, and the common-mode tests.
#include "designers/form3/analisis.h"

#include <gtest/gtest.h>

using namespace form3;

namespace {

using S = Senal;
using T = TextoAnalisis;
using M = MensajeInstrumento;
using D = Lectura::Display;
using P = PruebaModoComun;

// Named input pairs reused by every table below: kDiferencial drives input 1 at phase 0 and input
// 2 at 180, kComun0 and kComun180 drive both inputs with one phase, and kSimple0 drives input 1
// alone with input 2 grounded.
constexpr Entradas kDiferencial{S::Fase0, S::Fase180};
constexpr Entradas kComun0{S::Fase0, S::Fase0};
constexpr Entradas kComun180{S::Fase180, S::Fase180};
constexpr Entradas kSimple0{S::Fase0, S::Masa};

// Converts to std::string so EXPECT_EQ can compare against the tables' plain literals and print
// both sides readably on failure.
std::string s(const QString& q) { return q.toStdString(); }

// Builds an Efecto whose only set field is the status line, the shape expected when hovering
// changes nothing but the status text; every other field keeps its default.
Efecto soloEstado(TextoEstado t) {
    Efecto e;
    e.estado = t;
    return e;
}

// Reorders the arguments of lectura so table rows can leave out the view; by default every reading
// is taken in the finished-circuit view, and only a test that passes Vista::Diseno reads the
// design view.
Lectura leer(Punto p, Acoplamiento a, Funcion f, const Valores& v, Vista vista = Vista::Circuito) {
    return lectura(p, vista, a, f, v);
}

} // namespace

TEST(Soltar, DropsOnEitherInput) {
    // Each row gives the inputs before the drop, the drop target, the kind of dragged signal, and
    // the inputs and explanation expected after it.
    struct K {
        Entradas antes;
        int entrada;  // 1: Image12, 2: Image11, 3: Image26
        Arrastre a;
        Entradas despues;
        // nullopt means the drop produces no explanation text at all.
        std::optional<T> explicacion;
    };
    // Value-initialised inputs, the state before anything has been dropped.
    const Entradas nada{};
    const K casos[] = {
        // Input 1 always grounds input 2.
        {nada, 1, Arrastre::EnFase, {S::Fase0, S::Masa}, T::MasaSenal},
        {nada, 1, Arrastre::Invertida, {S::Fase180, S::Masa}, std::nullopt},
        {kComun0, 1, Arrastre::Invertida, {S::Fase180, S::Masa}, std::nullopt},
        {{S::Masa, S::Fase0}, 1, Arrastre::Invertida, {S::Fase180, S::Masa}, std::nullopt},
        {kDiferencial, 1, Arrastre::EnFase, {S::Fase0, S::Masa}, T::MasaSenal},
        {kSimple0, 1, Arrastre::Otro, kSimple0, std::nullopt},
        // Input 2: keeps an in-phase input 1, or an inverted one under the inverted signal.
        {kSimple0, 2, Arrastre::EnFase, kComun0, std::nullopt},
        {kSimple0, 2, Arrastre::Invertida, kDiferencial, T::MasaSenal},
        {kComun0, 2, Arrastre::Invertida, kDiferencial, T::MasaSenal},
        {{S::Fase180, S::Masa}, 2, Arrastre::Invertida, kComun180, std::nullopt},
        {{S::Fase180, S::Masa}, 2, Arrastre::EnFase, {S::Masa, S::Fase0}, T::MasaSenal},
        {nada, 2, Arrastre::EnFase, {S::Masa, S::Fase0}, T::MasaSenal},
        {nada, 2, Arrastre::Invertida, {S::Masa, S::Fase180}, T::MasaSenal},
        {kDiferencial, 2, Arrastre::Otro, kDiferencial, std::nullopt},
        // Out 2 behaves as input 2, with its own wording of the text.
        {nada, 3, Arrastre::EnFase, {S::Masa, S::Fase0}, T::MasaSenalSal2},
        {kSimple0, 3, Arrastre::EnFase, kComun0, std::nullopt},
    };
    for (const K& k : casos) {
        // Targets 2 and 3 both go through soltarEnEntrada2; the flag is true only for target 3,
        // which changes the wording to MasaSenalSal2 while the resulting inputs are those input 2
        // would get.
        const Soltado r = k.entrada == 1 ? soltarEnEntrada1(k.antes, k.a)
                                         : soltarEnEntrada2(k.antes, k.a, k.entrada == 3);
        // The streamed target and drag kind identify the failing row, since the loop reports no
        // row index of its own.
        EXPECT_EQ(r.entradas, k.despues) << k.entrada << " " << static_cast<int>(k.a);
        EXPECT_EQ(r.explicacion, k.explicacion) << k.entrada << " " << static_cast<int>(k.a);
        // Checked on every row, including Arrastre::Otro rows whose inputs stay unchanged.
        EXPECT_EQ(r.ocultaFases, k.entrada == 1) << "only input 1 hides the phase pictures";
        // The outputs message is expected only for an in-phase or inverted drop on input 1; an
        // Otro drop there, and every drop on input 2 or out 2, expects none.
        EXPECT_EQ(r.mensajeSalidas, k.entrada == 1 && k.a != Arrastre::Otro);
    }
}

// The five reachable input states and, for each point that explains, what
// it shows (nullopt: no row, nothing changes).
TEST(Explicar, SignalExplanationsByPoint) {
    // Names for the four values of the two phase-picture flags: neither set, only the first, only
    // the second, or both.
    const Fases no{false, false}, en{true, false}, inv{false, true}, ambas{true, true};
    struct K {
        Punto p;
        Entradas e;
        std::optional<Explicacion> r;
    };
    // Rows are grouped by point; for each input pair a row gives the texts, the phase flags and an
    // optional instrument message, or nullopt where that point offers no explanation.
    const K casos[] = {
        {Punto::Image11, kSimple0, Explicacion{{T::MasaBase, T::MasaBase}, no}},
        {Punto::Image11, {S::Fase180, S::Masa}, Explicacion{{T::MasaBase, T::MasaBase}, no}},
        {Punto::Image11, kComun0, Explicacion{{T::IgualSenal, T::IgualSenal}, no}},
        {Punto::Image11, {S::Masa, S::Fase180}, Explicacion{{T::T2, T::T1}, en}},
        {Punto::Image11, kComun180, std::nullopt},
        {Punto::Image11, {S::Masa, S::Fase0}, std::nullopt},
        {Punto::Image11, kDiferencial, std::nullopt},

        {Punto::Image22, kSimple0, Explicacion{{T::T4, T::T3}, inv}},
        {Punto::Image22, {S::Fase180, S::Masa}, Explicacion{{T::T5, T::T3}, en}},
        {Punto::Image22, {S::Masa, S::Fase0}, Explicacion{{T::T6, T::T3}, en}},
        {Punto::Image22, {S::Masa, S::Fase180}, Explicacion{{T::T5, T::T3}, inv}},
        {Punto::Image22, kComun0, Explicacion{{T::T8, T::T7}, no, M::CeroSal1}},
        {Punto::Image22, kComun180, Explicacion{{T::T8, T::T7}, no, M::CeroSal1}},
        {Punto::Image22, kDiferencial, Explicacion{{T::T9, T::T1}, inv}},
        {Punto::Image22, {}, std::nullopt},

        {Punto::Image26, kSimple0, Explicacion{{T::T11, T::T10}, en}},
        {Punto::Image26, {S::Fase180, S::Masa}, Explicacion{{T::T12, T::T10}, inv}},
        {Punto::Image26, {S::Masa, S::Fase180}, Explicacion{{T::T11, T::T10}, en}},
        {Punto::Image26, {S::Masa, S::Fase0}, Explicacion{{T::T11, T::T10}, inv}},
        {Punto::Image26, kComun0, Explicacion{{T::T14, T::T13}, no, M::CeroVolts}},
        {Punto::Image26, kComun180, Explicacion{{T::T14, T::T13}, no, M::CeroSal2Fase180}},
        {Punto::Image26, kDiferencial, Explicacion{{T::T16, T::T15}, en}},

        // "Sal 3" and the collector region: opposite phases with one input driven.
        {Punto::Image24, kSimple0, Explicacion{{T::A, T::A}, en}},
        {Punto::Image4, kSimple0, Explicacion{{T::C, T::C}, inv}},
        {Punto::Image24, {S::Fase180, S::Masa}, Explicacion{{T::B, T::B}, inv}},
        {Punto::Image4, {S::Fase180, S::Masa}, Explicacion{{T::C, T::C}, en}},
        {Punto::Image24, {S::Masa, S::Fase180}, Explicacion{{T::C, T::C}, en}},
        {Punto::Image4, {S::Masa, S::Fase180}, Explicacion{{T::C, T::C}, inv}},
        {Punto::Image24, {S::Masa, S::Fase0}, Explicacion{{T::C, T::C}, inv}},
        {Punto::Image4, {S::Masa, S::Fase0}, Explicacion{{T::C, T::C}, en}},
        {Punto::Image24, kComun0, Explicacion{{T::D, T::D}, no, M::CeroSal3Fase0}},
        {Punto::Image24, kComun180, Explicacion{{T::D, T::D}, no, M::CeroVolts}},
        {Punto::Image4, kComun0, Explicacion{{T::D, T::D}, no, M::CeroVolts}},
        {Punto::Image4, kComun180, Explicacion{{T::D, T::D}, no, M::CeroVolts}},
        {Punto::Image24, kDiferencial, Explicacion{{T::E, T::E}, ambas}},
        {Punto::Image4, kDiferencial, Explicacion{{T::E, T::E}, ambas}},
        {Punto::Image24, {}, std::nullopt},

        // Points without explanations.
        {Punto::Image12, kSimple0, std::nullopt},
        {Punto::Image9, kSimple0, std::nullopt},
        {Punto::Image8, kComun0, std::nullopt},
    };
    for (const K& k : casos) {
        const auto r = explicacion(k.p, k.e);
        // ASSERT rather than EXPECT: a missing or unexpected explanation ends the test here,
        // before the checks below dereference r or k.r.
        ASSERT_EQ(r.has_value(), k.r.has_value()) << static_cast<int>(k.p) << " " << static_cast<int>(k.e.ent1)
                                                   << "," << static_cast<int>(k.e.ent2);
        // A row expecting nullopt needs nothing further.
        if (!r) continue;
        EXPECT_EQ(r->texto, k.r->texto) << static_cast<int>(k.p);
        EXPECT_EQ(r->fases, k.r->fases) << static_cast<int>(k.p);
        // The third field is the optional instrument message; rows built with only texts and flags
        // expect it empty.
        EXPECT_EQ(r->mensaje, k.r->mensaje) << static_cast<int>(k.p);
    }
    // Whether pressing a point hides the phase pictures depends on the point alone, not on the
    // inputs present.
    for (Punto p : {Punto::Image11, Punto::Image12, Punto::Image26}) EXPECT_TRUE(ocultaFasesAlPulsar(p));
    for (Punto p : {Punto::Image22, Punto::Image24, Punto::Image4, Punto::Image9}) EXPECT_FALSE(ocultaFasesAlPulsar(p));
}

TEST(Lectura, TheTeachingExamples) {
    // Fixed design values for every row; the expected texts agree with them, e.g. 3.1815 is 3.535
    // less a tenth, 0.0607 is Ein 0.0552 plus a tenth, 11000 is Zin 10000 plus a tenth, and 0.005
    // is IT 0.5 over Beta 100.
    Valores v;
    v.Eopp = 10;
    v.RLac = 10;
    v.EQ = 11;
    v.Ein = 0.0552;
    v.IT = 0.5;
    v.Beta = 100;
    v.Zin = 10000;
    v.Rb2 = 20.25;
    v.Ebias = 20.25;
    v.Es = 19;
    v.RLw = 16;
    v.Vj = 0.6;
    using A = Acoplamiento;
    using F = Funcion;
    using U = Unidad;
    using X = Exclamacion;
    // Each row gives the point, coupling and function, then the expected display mode, the text
    // shown, and the optional unit line and exclamation.
    struct K {
        Punto p;
        A a;
        F f;
        D display;
        const char* valor;
        std::optional<U> u;
        std::optional<X> x;
    };
    // Rows with SinCambio or Vaciar still compare the text, expecting it empty, and most expect no
    // unit line; a few, such as the left base in DC, still expect AhJa.
    const K casos[] = {
        // Between the collectors, finished view: the multimeter's own rows.
        {Punto::Image4, A::DC, F::V, D::Valor, "11", U::TensionDC, X::Guau},
        {Punto::Image4, A::DC, F::A, D::Valor, "0.5", U::CorrienteDC, {}},
        {Punto::Image4, A::AC, F::V, D::Valor, "3.535", U::TensionAC, {}},
        {Punto::Image4, A::AC, F::W, D::Valor, "1.2496", U::PotenciaAC, {}},
        {Punto::Image4, A::DC, F::W, D::SinCambio, "", {}, {}},
        {Punto::Image4, A::AC, F::A, D::SinCambio, "", {}, {}},
        {Punto::Image4, A::DC, F::Z, D::SinCambio, "", {}, {}},
        // The load: a tenth less than the design's output.
        {Punto::Image11, A::AC, F::V, D::Valor, "3.1815", U::TensionEficazDerecha, X::Hmm},
        {Punto::Image26, A::AC, F::V, D::Valor, "3.1815", U::TensionEficazSal2, X::Hmm},
        {Punto::Image11, A::AC, F::W, D::Valor, "1.1247", U::PotenciaEficazCarga, {}},
        {Punto::Image26, A::AC, F::Z, D::Valor, "16000", U::ImpedanciaCargaSal2, {}},
        {Punto::Image11, A::AC, F::Z, D::Valor, "16000", U::ImpedanciaCargaDerecha, {}},
        {Punto::Image11, A::DC, F::V, D::Vaciar, "", {}, {}},
        {Punto::Image26, A::DC, F::Ninguna, D::Vaciar, "", {}, {}},
        {Punto::Image11, A::AC, F::A, D::SinCambio, "", {}, {}},
        // Ent 1 before the capacitor: a tenth more.
        {Punto::Image12, A::AC, F::V, D::Valor, "0.0607", U::EinCorte, {}},
        {Punto::Image12, A::AC, F::Z, D::Valor, "11000", U::ZinCorte, {}},
        {Punto::Image12, A::AC, F::W, D::Valor, "0.0003", U::PotenciaCorte, {}},
        {Punto::Image12, A::DC, F::V, D::Vaciar, "", {}, {}},
        {Punto::Image12, A::DC, F::Ninguna, D::Vaciar, "", {}, {}},
        {Punto::Image12, A::AC, F::A, D::SinCambio, "", {}, {}},
        // Left base.
        {Punto::Image9, A::AC, F::V, D::Valor, "0.0552", U::EinEficaz, {}},
        {Punto::Image9, A::AC, F::Z, D::Valor, "10000", U::ZinBase, {}},
        {Punto::Image9, A::AC, F::W, D::Valor, "0.0003", U::PotenciaBase, {}},
        {Punto::Image9, A::DC, F::A, D::Valor, "0.005", U::CorrienteBase, X::AhJa},
        {Punto::Image9, A::DC, F::V, D::Valor, "0.1013", U::TensionBase, X::AhJa},
        {Punto::Image9, A::DC, F::Ninguna, D::SinCambio, "", {}, X::AhJa},
        {Punto::Image9, A::DC, F::Z, D::SinCambio, "", {}, X::AhJa},
        {Punto::Image9, A::AC, F::A, D::SinCambio, "", {}, {}},
        // Right base: never the unit line.
        {Punto::Image10, A::DC, F::A, D::Valor, "0.005", {}, {}},
        {Punto::Image10, A::DC, F::V, D::Valor, "0.1013", {}, {}},
        {Punto::Image10, A::AC, F::V, D::Vaciar, "", {}, {}},
        {Punto::Image10, A::AC, F::Ninguna, D::Vaciar, "", {}, {}},
        {Punto::Image10, A::DC, F::W, D::SinCambio, "", {}, {}},
        // Supplies and the collector rail.
        {Punto::Image5, A::DC, F::V, D::Valor, "20.25", U::TensionFuente, {}},
        {Punto::Image5, A::DC, F::A, D::Valor, "1", U::CorrienteTotal, {}},
        {Punto::Image5, A::DC, F::W, D::Valor, "0.0202", U::PotenciaConsumo, {}},  // 202.5 ties to even
        {Punto::Image6, A::DC, F::V, D::Valor, "19", U::TensionFuente, {}},
        {Punto::Image6, A::DC, F::A, D::Valor, "1", U::CorrienteTotal, {}},
        {Punto::Image6, A::DC, F::W, D::Valor, "0.019", U::PotenciaConsumo, {}},
        {Punto::Image7, A::DC, F::V, D::Valor, "19", U::TensionRiel, {}},
        {Punto::Image7, A::DC, F::A, D::Valor, "0.5", U::CorrienteRiel, {}},
        {Punto::Image7, A::DC, F::W, D::Valor, "0.019", U::PotenciaConsumo, {}},
        {Punto::Image5, A::AC, F::V, D::Vaciar, "", {}, {}},
        {Punto::Image7, A::AC, F::Ninguna, D::Vaciar, "", {}, {}},
        {Punto::Image6, A::DC, F::Z, D::SinCambio, "", {}, {}},
        // The emitters: Vj or the current, DC only, no unit line.
        {Punto::Image8, A::DC, F::V, D::Valor, "0.6", {}, {}},
        {Punto::Image8, A::DC, F::A, D::Valor, "0.5", {}, {}},
        {Punto::Image8, A::AC, F::V, D::SinCambio, "", {}, {}},
        {Punto::Image8, A::DC, F::W, D::SinCambio, "", {}, {}},
        // Out 1 and "Sal 3" never read.
        {Punto::Image22, A::AC, F::V, D::SinCambio, "", {}, {}},
        {Punto::Image24, A::DC, F::V, D::SinCambio, "", {}, {}},
    };
    for (const K& k : casos) {
        // Read in the default circuit view; the design view is covered by the next test.
        const Lectura l = leer(k.p, k.a, k.f, v);
        // Labels failures with the point, coupling and function as their enum integers.
        const std::string donde = std::to_string(static_cast<int>(k.p)) + " " +
                                  std::to_string(static_cast<int>(k.a)) + " " + std::to_string(static_cast<int>(k.f));
        EXPECT_EQ(l.display, k.display) << donde;
        EXPECT_EQ(s(l.valor), k.valor) << donde;
        EXPECT_EQ(l.unidad, k.u) << donde;
        EXPECT_EQ(l.exclamacion, k.x) << donde;
    }
}

TEST(Lectura, TheDesignViewLeavesTheCollectorsAndEmitterToTheExplanations) {
    // Only EQ and Vj are set, the values the collectors and emitter show for DC volts in the
    // circuit view; an unset value leaves an empty Valor rather than SinCambio, so SinCambio here
    // comes from the view.
    Valores v;
    v.EQ = 11;
    v.Vj = 0.6;
    for (Punto p : {Punto::Image4, Punto::Image8})
        for (Funcion f : {Funcion::V, Funcion::A})
            EXPECT_EQ(leer(p, Acoplamiento::DC, f, v, Vista::Diseno).display, D::SinCambio);
    // The other points read whatever the view.
    v.Ebias = 24;
    EXPECT_EQ(s(leer(Punto::Image5, Acoplamiento::DC, Funcion::V, v, Vista::Diseno).valor), "24");
}

// A zero divisor, a value never computed or one the four-decimal form can't
// show leaves the display empty; the row's unit line and exclamation stay.
TEST(Lectura, ValuesThatCannotBeShownLeaveTheDisplayEmpty) {
    // Sets RLac, Beta and Zin to zero and Es to 1e300, too large for the four-decimal form; each
    // row below reaches one of these.
    Valores cero;
    cero.Eopp = 10;
    cero.RLac = 0;
    cero.IT = 0.5;
    cero.Beta = 0;
    cero.Rb2 = 20;
    cero.Ein = 0.05;
    cero.Zin = 0;
    cero.Es = 1e300;
    // Default-constructed values, standing for values never computed.
    const Valores nada;
    using A = Acoplamiento;
    using F = Funcion;
    struct K {
        Punto p;
        A a;
        F f;
        const Valores* v;
    };
    // Rows pair a point, coupling and function with one of the two value sets.
    const K casos[] = {
        {Punto::Image11, A::AC, F::W, &cero}, {Punto::Image4, A::AC, F::W, &cero},
        {Punto::Image9, A::DC, F::A, &cero},  {Punto::Image10, A::DC, F::V, &cero},
        {Punto::Image12, A::AC, F::W, &cero}, {Punto::Image9, A::AC, F::W, &cero},
        {Punto::Image6, A::DC, F::V, &cero},  {Punto::Image7, A::DC, F::W, &cero},
        {Punto::Image4, A::DC, F::V, &nada},  {Punto::Image12, A::AC, F::Z, &nada},
        {Punto::Image9, A::AC, F::Z, &nada},  {Punto::Image26, A::AC, F::V, &nada},
        {Punto::Image8, A::DC, F::A, &nada},  {Punto::Image5, A::DC, F::W, &nada},
    };
    for (const K& k : casos) {
        const Lectura l = leer(k.p, k.a, k.f, *k.v);
        // The display still switches to Valor; only its text is left empty.
        EXPECT_EQ(l.display, D::Valor) << static_cast<int>(k.p);
        EXPECT_EQ(s(l.valor), "") << static_cast<int>(k.p);
    }
    // The exclamation belongs to the row, so it appears even when the value itself cannot be
    // shown.
    EXPECT_EQ(leer(Punto::Image4, A::DC, F::V, nada).exclamacion, Exclamacion::Guau);
    EXPECT_EQ(leer(Punto::Image26, A::AC, F::V, nada).exclamacion, Exclamacion::Hmm);
}

TEST(ModoComun, TestButtonsNeedCommonModeDrive) {
    // Only the two same-phase driven pairs count as common mode.
    EXPECT_TRUE(modoComun(kComun0));
    EXPECT_TRUE(modoComun(kComun180));
    // Empty inputs, single drive, differential drive and both inputs grounded all fail the check,
    // and for each of them both buttons and an emitter click with SMC marked return a default
    // Efecto, changing nothing.
    for (Entradas e : {Entradas{}, kSimple0, kDiferencial, Entradas{S::Masa, S::Masa}}) {
        EXPECT_FALSE(modoComun(e));
        EXPECT_EQ(pulsarPrueba(P::SMC, e), Efecto{});
        EXPECT_EQ(pulsarPrueba(P::CMRR, e), Efecto{});
        EXPECT_EQ(clicEmisor(e, P::SMC), Efecto{});
    }
    // With common-mode drive, SMC marks itself, asks for the emitter measurement and explains
    // common mode.
    Efecto smc = pulsarPrueba(P::SMC, kComun0);
    EXPECT_EQ(smc.prueba, P::SMC);
    EXPECT_EQ(smc.mensaje, M::MidaEmisor);
    EXPECT_EQ(smc.explicacion, T::ModoComun);
    Efecto cmrr = pulsarPrueba(P::CMRR, kComun180);
    EXPECT_EQ(cmrr.prueba, P::CMRR);
    EXPECT_EQ(cmrr.mensaje, std::nullopt) << "the CMRR button leaves the instrument message";
    EXPECT_EQ(cmrr.explicacion, T::FormulaCMRR);
}

TEST(ModoComun, EmitterAndMouseOverByMarkedTest) {
    // Both phase flags cleared, the value expected when the emitter explains; these Efecto
    // literals list the marked test, instrument message, explanation, phase flags and status line
    // in that order.
    const Fases ocultas{false, false};
    // No test marked: the emitter explains nothing.
    EXPECT_EQ(clicEmisor(kComun0, P::Ninguna), Efecto{});
    // With SMC or CMRR marked, the emitter click sets no test, writes no status line and gives
    // that test's worked example.
    EXPECT_EQ(clicEmisor(kComun0, P::SMC),
              (Efecto{std::nullopt, M::SMC2, T::EjemploSMC, ocultas, std::nullopt}));
    EXPECT_EQ(clicEmisor(kComun180, P::CMRR),
              (Efecto{std::nullopt, M::CMRR100, T::EjemploCMRR, ocultas, std::nullopt}));

    // c6 then c7: CMRR marked; c6 invites again, the emitter writes no status.
    EXPECT_EQ(sobrePrueba(P::SMC, kComun0, P::CMRR),
              (Efecto{std::nullopt, M::MedicionSMC, T::InvitaSMC, std::nullopt, TextoEstado::GMC}));
    // Hovering the already marked test only writes its status line.
    EXPECT_EQ(sobrePrueba(P::CMRR, kComun0, P::CMRR), soloEstado(TextoEstado::RRMC));
    // With CMRR marked the emitter hover leaves everything unchanged, whereas with SMC marked it
    // writes the SMC status.
    EXPECT_EQ(sobreEmisor(P::CMRR), Efecto{});
    // SMC marked: over c6 only the status line; the emitter gives its status.
    EXPECT_EQ(sobrePrueba(P::SMC, kComun0, P::SMC), soloEstado(TextoEstado::GMC));
    EXPECT_EQ(sobreEmisor(P::SMC), soloEstado(TextoEstado::SMC));
    // Hovering the test that is not marked invites its measurement, with message, explanation and
    // status line together.
    EXPECT_EQ(sobrePrueba(P::CMRR, kComun180, P::SMC),
              (Efecto{std::nullopt, M::MedicionCMRR, T::InvitaCMRR, std::nullopt, TextoEstado::RRMC}));
    // Without common-mode drive the status lines are written all the same.
    EXPECT_EQ(sobrePrueba(P::SMC, kSimple0, P::Ninguna), soloEstado(TextoEstado::GMC));
    // Even without common-mode drive and with no test marked, hovering either button still writes
    // its status line.
    EXPECT_EQ(sobrePrueba(P::CMRR, kSimple0, P::Ninguna), soloEstado(TextoEstado::RRMC));
}
