#pragma once
// The numbers of every design step of the partially bypassed common-emitter
// designer (ParcDesac), as plain functions that need no window.
//
// The stage: a class A common-emitter amplifier with current feedback, biased
// by the base divider Rb1 (a preset, from the supply) and Rb2 (to ground).
// Its emitter resistor is split: the part Res stays unbypassed and sets the
// voltage gain (Vg = Rlac / Res), the rest Rbp is shorted for the signal by a
// bypass capacitor. Variants, chosen with the window's picture keys: the whole
// emitter resistor bypassed (Vg = Rlac / r'e), polarisation by the emitter
// from a negative supply (no Rb1), and bootstrapping of the base divider
// (Cbp1, Cbp2) for a higher input impedance.
//
// Where a step computes exactly what the common-emitter current-feedback
// designer (form2) computes, this header brings form2's function in with a
// using-declaration, so that a step calls parcdesac::X whichever of the two
// holds it. What differs lives here:
//   - the clamps of S (1..10), Beta (below 1), Rb1 when left (below 0.1);
//   - the quiescent-current step: the res caption names the whole resistor,
//     and the unbypassed resistor is proposed as a tenth of it;
//   - the unbypassed resistor's floor of 10 x r'e;
//   - the gain obtained with the chosen RL (over Res in every variant), its
//     30 % cut when RL is not below RLw, and the emitter bypass capacitor of
//     the rest of the emitter resistor;
//   - the supply step's Eq and its Rb2 proposal from the whole emitter
//     resistor ERes / QIc;
//   - the base divider with Rb2 in parallel with Beta x ResTotal, and its
//     input impedances with and without the bootstrapping capacitors;
//   - S obtained from the chosen Rb2, the end of the design by variant, and
//     the collector current the chosen preset gives (with Vbe as typed);
//
// The report's check of the obtained current is the fully bypassed
// designer's (desaco), brought in the same way.
//
// Guard: where a divisor could be zero, a result is not a finite number, or a
// value shown with four decimals lies beyond what that form can show (about
// 9.2e14), the function returns std::nullopt; the window then shows its
// "cannot compute" message and sends the focus to the box that must change.
// (form2's functions share the zero-divisor guard; beyond 9.2e14 they show
// the plain form instead.) Values the chain keeps within limits never hit the
// guard.
//
// Units as the boxes hold them: QIc mA, Res ohms, RL, RLw, Rb1, Rb2 kohm,
// voltages V, fo Hz, capacitors microfarads. The divider results are computed
// in ohms throughout and shown in kohm where the caption says " K".
//
// Box -> function, in chain order (leave = LostFocus). Texts, messages, focus
// moves, enabling and visibility belong to the step runners (pasos.h).
//
//   Text1  %dQIc   leave: Acotar(kText1Salir), TemperaturaAmbiente = kTemperaturaAlSalirText1
//   Text3  T       focus: TextoTemperaturaAmbiente(TemperaturaAmbiente)   leave: Acotar(kText3Salir)
//   Text4  dVbe    leave: SalirText4 (clamp, ERes, Voltaje)
//   Text8  QIc     Enter: Acotar(kText8Enter); base-polarised: EnterText8 (ERes, res, statu17)
//                  Esc (base-polarised): EscText8 (ERes, statu17)
//                  leave: SalirText8 (empty or 0 -> "1", ERes, statu17 in full, Res / 10 into Text15)
//   Text21 -Es     Enter: EnterText21 (clamp, statu17, Res into Text15)    leave: SalirText21
//   Text15 Res     Enter: EnterText15 (floor 10 x r'e, VRes) / EnterText15Emisor (QIc into Text8)
//                  leave: ResBajoCriterio (the 10 x r'e message)
//   Text9  RLw     leave: SalirText9 (clamp, RLw in ohms, statu35)
//   Text10 S       leave: Acotar(kText10Salir) (empty: message)
//   Text11 Vg      leave: SalirText11(text11, variante.comoForm2(), ...) (Rlac, RL, statu18/19, Text17)
//   Text17 RL      Enter: EnterText17 (ERL, ER)      leave: SalirText17 (30 % cut, Text11)
//   Text12 fo      focus: FocoText12 (Rlac, statu18, gain obtained into Text11)
//                  leave: SalirText12 (clamp, QIc, ResTotal, Rbp, sta1)
//   Text13 Eopp    Enter: EnterText13 (clamp, ERL test, Ein into Text14)
//   Text14 Ein     Enter: EnterText14 (Eopp into Text13)                 leave: Acotar(kText14Salir)
//   Text16 Es      focus: FocoText16 (proposal)
//                  Enter: EnterText16 (base-polarised) / EnterText16Emisor
//                  Esc: EscText16Base (base-polarised; emitter-polarised only puts "10")
//                  leave: SalirText16 (ERes, statu22)
//   Text2  Beta    leave: Acotar(kText2Salir)
//   Text5  Ec(max) Enter: Acotar(kText5Enter) while Text16 is enabled
//   Text6  Ic(max) Enter: Acotar(kText6Enter), then QIcSuperaLimite
//   Text7  Vbe     leave: Acotar(kText7Salir)
//   Text18 Rb2     leave: Acotar(kText18Salir), S-empty test, then SalirText18 (the divider,
//                         the bootstrapped impedances and capacitors)
//   Text19 Rb1     focus: FocoText19 (S obtained into Text10)
//                  Enter: Acotar(kText19Enter), CasoAlAceptarRb1, then FinPolarizadoEmisor or
//                         CapacitorEmisor (Text20)
//                  leave: Acotar(kText19Salir), CasoAlSalirRb1, then CorrienteConPreset or TextoEbias
//   Picture2 click TextoStatu72 (Cbp2)
//   Report         FilasDeCorrienteEnInforme (rows 6 to 8 of the Spanish sheet)
//
// Esc defaults and limits are also data: ValorEsc(Caja, Variante),
// LimiteAlSalir(Caja), LimiteAlEnter(Caja).
#include "designers/desaco/calculos.h"
#include "designers/form2/calculos.h"

#include <QString>
#include <optional>

namespace parcdesac {

// The design boxes by number (Text1 .. Text21; Text20 is a label).
enum class Caja {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21
};

// ---------------------------------------------------------------------------
// Circuit variant: the shown/hidden flags of the variant keys, which the
// window keeps as its own state (the pictures follow them), and the flag of
// the negative-supply box. Each step tests them at the moment it runs.
// ---------------------------------------------------------------------------
struct Variante {
    bool picture1 = false;   // bypass key, pressed
    bool picture6 = false;   // bypass key, raised (offer)
    bool picture10 = false;  // emitter-polarisation key, pressed
    bool picture11 = false;  // emitter-polarisation key, raised (offer)
    bool picture2 = false;   // bootstrapping key, raised (offered)
    bool picture7 = false;   // bootstrapping key, pressed (chosen: Cbp1, Cbp2 drawn)
    bool text21 = false;     // the negative-supply box is visible

    // Partially bypassed, the default: both bypass keys hidden.
    bool parcialmenteDesacoplado() const { return !picture1 && !picture6; }
    // The whole emitter resistor bypassed: the pressed bypass key visible.
    bool desacoplado() const { return picture1; }
    // Emitter-polarised from a negative supply: pressed key visible, raised hidden.
    bool polarizadoEmisor() const { return picture10 && !picture11; }
    // The unbypassed-resistor step takes the box of the negative supply as
    // its flag (the box keeps its visibility when the keys change).
    bool resistorEmisorTotal() const { return text21; }
    bool bootstrappingOfrecido() const { return picture2; }
    bool bootstrappingElegido() const { return picture7; }
    // While a bootstrapping key is visible the step boxes' balloons are
    // hidden again right after being shown (the frequency, swing and input
    // signal boxes test bootstrappingOfrecido() alone).
    bool globosOcultos() const { return picture2 || picture7; }
    // The design ends with the Rb1 preset (neither the pressed bypass nor the
    // pressed emitter-polarisation key): the Rb2 and Rb1 steps' base path.
    bool conPresetRb1() const { return !picture1 && !picture10; }

    // The same keys as form2 reads them (its gain step).
    form2::Variante comoForm2() const { return {picture1, picture6, picture10, picture11}; }
};

// Enter in the Rb1 box: which end of the design runs (the steps are tested
// in this order; OfrecerBootstrapping also writes the final hint when every
// bypass and polarisation key is hidden).
enum class FinAlAceptar {
    OfrecerBootstrapping,  // neither Picture10 nor Picture1: Picture2 shown, focus to the clone key
    PolarizadoEmisor,      // Picture10 visible, Picture6 and Picture1 hidden: FinPolarizadoEmisor
    Desacoplado,           // Picture10 hidden, Picture1 visible: CapacitorEmisor, keys hidden
    Ninguno,               // Picture10 and Picture6 visible together, or Picture10 with Picture1
};
FinAlAceptar CasoAlAceptarRb1(const Variante& v);
// True when the Enter writes the bootstrapping hint (every one of Picture10,
// Picture11, Picture1 and Picture6 hidden).
bool PistaBootstrapping(const Variante& v);

// Leaving the Rb1 box.
enum class FinAlSalir {
    Preset,            // neither Picture1 nor Picture10: CorrienteConPreset and its check
    PolarizadoEmisor,  // Picture1 hidden, Picture10 visible: Label20, Ebias, boxes locked
    Desacoplado,       // Picture1 visible: Ebias, boxes and bypass keys locked
};
FinAlSalir CasoAlSalirRb1(const Variante& v);

// ---------------------------------------------------------------------------
// Working values the window keeps between steps (0 / empty in a new window,
// never saved in the design file), and the circuit variant as the window
// shows it. The units change with the step that wrote a value: each line
// says which. The values this designer shares with the current-feedback
// designer's steps are form2's:
//   ERes, V: the voltage across the whole emitter resistor. Written when
//     Text4 and Text8 are left, on Text8's Enter and Esc, and when Text16
//     and Text18 are left. A new window starts from the empty Voltaje: 0.
//   Rlac, RL, RLw: ohms after the gain step (RLw also when Text9 is left),
//     kohm after the frequency box's focus (RL also after the Rb1 check).
//   ERL, V across RL: Text17's Enter (empty reads 0 in the supply proposal).
//   variante: the shown/hidden flags of the variant keys, the bypass
//     capacitor drawing and the negative-supply box (form2::Variante; the
//     named conditions of this designer: varianteDe).
// ---------------------------------------------------------------------------
struct Valores : form2::Valores {
    Valores() { variante = inicial(); }
    // As the window opens: the bypass and emitter-polarisation offers shown
    // (the first activation hides them), the bypass capacitor drawn.
    static form2::Variante inicial() {
        form2::Variante x = form2::Variante::inicial();
        x.capacitor = true;
        return x;
    }

    double TemperaturaTrabajo = 0;   // T, degrees C, as read by the last ERes computation
    // QIc, mA: Text8 as read by the Ic(max) check and by the frequency box's leave.
    double QIc = 0;
    // ResTotal, ohms: the whole emitter resistor (Text15 in the
    // emitter-polarised Enter; ERes / QIc when the frequency box is left).
    double ResTotal = 0;
    // The gain obtained with the chosen RL (frequency box's focus), cut by
    // 30 % when RL reaches RLw. Empty until the frequency box had the focus.
    std::optional<double> VgObtenida;
    // Collector current obtained with the chosen Rb1, mA, unrounded: Rb1 left
    // in the preset path. Empty until then (the report reads it as 0).
    std::optional<double> CorrienteObtenida;
};

// This designer's named conditions over the keys the window shows.
inline Variante varianteDe(const form2::Variante& x) {
    return {x.picture1, x.picture6, x.picture10, x.picture11, x.bootstrap, x.bootstrapPuesto, x.fuenteNegativa};
}

// ---------------------------------------------------------------------------
// Limits of the boxes (form2's clamp: strict comparisons, replacement value,
// plain text written back)
// ---------------------------------------------------------------------------
using form2::Acotado;
using form2::Acotar;
using form2::LimiteCaja;

namespace limites {
// The fully bypassed designer's clamps (desaco::limites: form2's, S 1..10,
// Rb1 below 0.1 when left), but for Beta below 1. Name them qualified
// (limites::kTextN): unqualified, the two designers' S would both be found.
using namespace desaco::limites;
inline constexpr LimiteCaja kText2Salir{1, std::nullopt, 80, true};        // below 1: 80
} // namespace limites

// The fixed clamp a box applies when it is left; nullopt for the boxes whose
// leave step has no clamp or a rule of its own (Text8: SalirText8; Text21:
// SalirText21; Text15: ResBajoCriterio; Text17: SalirText17; Text6, Text13,
// Text16: empty-box message only; Text5: no leave step).
std::optional<LimiteCaja> LimiteAlSalir(Caja caja);
// The fixed clamp a box applies on Enter; nullopt where Enter has none or
// computes its replacement (Text15: EnterText15, Text17: EnterText17,
// Text14: EnterText14).
std::optional<LimiteCaja> LimiteAlEnter(Caja caja);
// The text Esc puts into a box, or nullopt where Esc has no default (Text21,
// Text15, Text17, Text14, Text5, Text18, Text19). The supply box gives "10"
// in the emitter-polarised variant, "25" otherwise.
std::optional<QString> ValorEsc(Caja caja, const Variante& v);

// ---------------------------------------------------------------------------
// Temperature stability (Text1, Text3, Text4)
// ---------------------------------------------------------------------------

// The working temperature (TemperaturaAmbiente) is set to this whenever the
// first box is left.
inline constexpr double kTemperaturaAlSalirText1 = 75;

// The temperature box on focus: TemperaturaAmbiente to the nearest whole
// number, ties to the even one, without a 16-bit limit.
using form2::TextoTemperaturaAmbiente;
// The emitter voltage of several steps: ERes = (T - 20) x (dVbe / 1000) x
// 100 / %dQIc, V. nullopt when %dQIc is 0.
using form2::TensionEstabilidad;
// Leaving Text4: clamp (2..3, else 2.5), ERes, Voltaje's caption (four
// decimals, no unit), T as read.
using form2::SalidaText4;
using form2::SalirText4;

// ---------------------------------------------------------------------------
// Operating point (Text8, Text21)
// ---------------------------------------------------------------------------

// The whole emitter resistor: ERes / (QIc / 1000), ohms.
std::optional<double> ResistenciaTotal(double eres, double qic);
// r'e = 25 / QIc, ohms (25 mV over QIc in mA).
std::optional<double> ResistenciaJuntura(double qic);
// statu17: " R'e =" + r'e + "     ohms", four decimals (Enter, Esc, -Es) or
// in full (leaving the QIc box). nullopt beyond the four-decimal form.
std::optional<QString> TextoReCuatro(double re);
QString TextoRePleno(double re);

struct ResultadoText8 {
    QString text8;       // the box after its clamp (below 0.4: 1)
    double qic = 0;      // mA
    double eres = 0;     // V
    double resTotal = 0; // ohms
    // Caption of res: " Valor total del resistor Res :", a line feed, the
    // whole resistor in four decimals and " ohms" (both languages).
    QString res_;
    double re = 0;       // ohms
    QString statu17;     // four decimals
};
// Enter in Text8 when not emitter-polarised (that variant only clamps the
// box with Acotar(kText8Enter) and goes to Text21).
std::optional<ResultadoText8> EnterText8(const QString& text8, double t, double deltaVbe, double porcientoQIc);

struct ResultadoEscText8 {
    double eres = 0;     // V
    QString statu17;     // r'e taken as 25: " R'e =25     ohms"
};
// Esc in Text8 when not emitter-polarised (the box then gets "1").
std::optional<ResultadoEscText8> EscText8(double t, double deltaVbe, double porcientoQIc);

struct SalidaText8 {
    QString text8;       // unchanged, or "1" when it held no usable current
    double qic = 0;      // mA
    double eres = 0;     // V
    double resTotal = 0; // ohms
    QString statu17;     // r'e in full
    QString text15;      // the unbypassed resistor proposed: ResTotal / 10, in full
};
// Leaving Text8. A current of 0 or less (an empty box) takes the Enter rule's
// 1 mA before anything is computed.
std::optional<SalidaText8> SalirText8(const QString& text8, double t, double deltaVbe, double porcientoQIc);

// Enter in the negative-supply box (not empty): clamp (below 1: 20), Res =
// -Es / (QIc / 1000) ohms, statu17 in four decimals, Res in full into Text15
// (the res caption is not changed: ignore `res_`).
using form2::EnterText21;
using form2::ResultadoText21;
// Leaving it: never below ERes; full form.
using form2::SalirText21;

// ---------------------------------------------------------------------------
// Unbypassed emitter resistor (Text15)
// ---------------------------------------------------------------------------

// The floor of the unbypassed resistor: 10 x r'e = 10 x 25 / QIc, ohms.
std::optional<double> ResMinima(double qic);

struct ResultadoText15 {
    double res = 0;      // ohms, raised to 10 x r'e
    QString text15;      // full form
    QString vres;        // ERes full form + "  Volt"
};
// Enter when the negative-supply box is hidden. `eres` is the working ERes.
std::optional<ResultadoText15> EnterText15(const QString& text15, double qic, double eres);

struct ResultadoText15Emisor {
    double resTotal = 0; // ohms, as typed (no clamp)
    double qic = 0;      // -Es / ResTotal x 1000, mA
    QString text8;       // full form
};
// Enter when the negative-supply box is visible (box not empty). `text21` is
// the number of the negative-supply box.
std::optional<ResultadoText15Emisor> EnterText15Emisor(double text15, double text21);

// Leaving Text15: true when Res is below 10 x r'e (strict), so the design-rule
// message comes and the focus goes back; the value is not changed.
std::optional<bool> ResBajoCriterio(double res, double qic);

// ---------------------------------------------------------------------------
// Load, stability and gain (Text9, Text10, Text11, Text17)
// ---------------------------------------------------------------------------

// Leaving Text9: clamp (below 0.1: 10), RLw in ohms (`cargaRLw`), statu35
// ("RLw " + box + " K").
using form2::SalidaText9;
using form2::SalirText9;

// Leaving Text11 (box not empty), called with variante.comoForm2(): clamp
// (below 1: 5); Rlac = Vg x r'e (bypassed, or emitter-polarised with both
// bypass keys hidden), Vg x Res (both bypass keys hidden), else the previous
// Rlac; statu18 " (Rlac)=           " + Rlac + "  ohms"; RLw - Rlac below 0.1
// gives CargaInsuficiente; RL = Rlac x RLw / (RLw - Rlac) ohms, statu19
// "    " + whole kohm + " K " + " ", Text17 = RL / 1000 in full; RL below
// 0.501 kohm gives RLBaja and the second message rule (ElevarVg when Picture1
// is visible or Picture10 with 0 < RL < 0.01 kohm, DisminuirVg when Picture10
// with RL <= 0).
using form2::ResultadoGanancia;
using form2::SalidaText11;
using form2::SegundoMensajeRL;
using form2::SalirText11;

// Enter in Text17 (box not empty): below 0.001 -> the whole part of the
// working RL / 1000; ERL = Val(Text8) x RL; ER caption (four decimals +
// "     Volts").
using form2::EnterText17;
using form2::ResultadoText17;

// The gain cut when RL is not below RLw: Vg - Vg x 30 / 100.
double GananciaRecortada(double vg);

struct SalidaText17 {
    QString text17;                   // RL in full ("0" for an empty box)
    bool recorte = false;             // RL >= RLw: the notice, VgObtenida cut
    std::optional<double> vgObtenida; // the working value afterwards
    QString text11;                   // VgObtenida in full, empty while it was never set
};
// Leaving Text17. `rlwK` is Val(Text9), `vg` Val(Text11), `vgObtenida` the
// working value.
SalidaText17 SalirText17(const QString& text17, double rlwK, double vg, std::optional<double> vgObtenida);

// ---------------------------------------------------------------------------
// Frequency, output swing and input signal (Text12, Text13, Text14)
// ---------------------------------------------------------------------------

// Two resistors in parallel: a x b / (a + b).
std::optional<double> Paralelo(double a, double b);

struct FocoT12 {
    double rl = 0, rlw = 0, rlac = 0;  // kohm: the new working values
    QString statu18;                   // "Rlac = " + four decimals + " K"
    double vgObtenida = 0;             // Rlac / (Res / 1000)
    QString text11;                    // four decimals
};
// Focus of Text12: `rlK` Val(Text17), `rlwK` Val(Text9), `res` Val(Text15).
// The gain is taken over the unbypassed resistor in every variant.
std::optional<FocoT12> FocoText12(double rlK, double rlwK, double res);

// The bypass capacitor of the rest of the emitter resistor, farads: the one
// whose reactance at fo is a tenth of Rbp: 1 / (Rbp x (fo x 6.28 x 0.1)).
std::optional<double> CapacitorDesacople(double rbp, double fo);

struct SalidaText12 {
    QString text12;              // fo after its clamp (below 1: 20), full form
    double fo = 0;
    double qic = 0;              // mA: the new working QIc
    double resTotal = 0;         // ohms: the new working ResTotal
    double rbp = 0;              // ResTotal - Res, ohms
    // sta1: whole microfarads, a line feed, "microF" (negative when Res
    // exceeds the whole resistor). Empty when Rbp is 0: sta1 is left as it is.
    std::optional<QString> sta1;
};
// Leaving Text12 (box not empty): `eres` the working ERes, `qic` Val(Text8),
// `res` Val(Text15). nullopt when QIc is 0 or a value is not finite.
std::optional<SalidaText12> SalirText12(const QString& text12, double eres, double qic, double res);

// Enter in Text13: clamp (below 1E-05: 1), ERL = RL x QIc; ERL < Eopp / 2
// gives rlBaja; else Ein = (Eopp / 2 x 0.707) / Vg into Text14 (four
// decimals). Called with Val(Text17), Val(Text8), Val(Text11).
using form2::EnterText13;
using form2::ResultadoText13;
// Enter in Text14: below 1E-06 -> Val(Text13) / 2 x 0.707 (full form); Eopp
// = Ein x 1.41 x 2 x Vg into Text13 (four decimals).
using form2::EnterText14;
using form2::ResultadoText14;

// ---------------------------------------------------------------------------
// Supply (Text16) and transistor data (Text6)
// ---------------------------------------------------------------------------

// Focus of Text16: ERes (from the boxes; the working value is not touched)
// + ERL + Eopp + 1, full form.
std::optional<QString> FocoText16(double t, double deltaVbe, double porcientoQIc, double erl, double eopp);

// The outcome of Enter (form2's types): Acepta; EqBaja (Eq below 3: the two
// low-voltage messages, statu25's warning, Text13 enabled and focused);
// SuperaEcMax (Eq above Ec(max) rounded to a whole number, ties to even:
// the message, focus back to Text16).
using form2::ResultadoFuente;
using form2::ResultadoText16;
// Enter, not emitter-polarised (box not empty): clamp (below 0.001: 21),
// ERes from the boxes, Eq = Es - (ERes + QIc x RL); statu25 " Eq=  " + four
// decimals + " Volts" or the low-voltage caption. `rlK` Val(Text17), `text5`
// Val(Text5).
std::optional<ResultadoText16> EnterText16(const QString& text16, double t, double deltaVbe, double porcientoQIc,
                                           double qic, double rlK, double text5);
// Enter, emitter-polarised: no clamp, Eq = Es - RL x QIc, the same tests
// (statu25 is written only when Eq passes both).
using form2::EnterText16Emisor;
// Esc, not emitter-polarised (the box gets "25"): Eq = 25 - (Res x QIc /
// 1000 + RL x QIc); below 1 the caption " Tensión muy baja Colector - Emisor"
// and the focus stays, else " Eq=  " + four decimals + " Volts" and on to Beta.
using form2::EscText16Base;
using form2::ResultadoEscText16;

struct SalidaText16 {
    double eres = 0;      // the new working ERes
    double resTotal = 0;  // ERes / (QIc / 1000), ohms
    // " Rb2= " + (S x ResTotal to four decimals) / 1000 in four decimals +
    // " K " + "        comercial..." (both languages).
    QString statu22;
};
// Leaving Text16 (box not empty). `s` is Val(Text10).
std::optional<SalidaText16> SalirText16(double t, double deltaVbe, double porcientoQIc, double qic, double s);

// Enter in Text6: QIc above Ic(max) x 40 / 100 (strict).
using form2::QIcSuperaLimite;

// ---------------------------------------------------------------------------
// Base divider (Text18)
// ---------------------------------------------------------------------------
struct DatosDivisor {
    double rb2 = 0;             // Text18 after its clamp, kohm
    double t = 0, deltaVbe = 0, porcientoQIc = 0;   // Text3, Text4, Text1
    double qic = 0;             // Text8, mA
    double beta = 0;            // Text2
    double res = 0;             // Text15, ohms
    double es = 0;              // Text16, V
    double rlK = 0;             // Text17, kohm
    double vbe = 0;             // Text7, V
    double fo = 0;              // Text12, Hz
    double rlwK = 0;            // Text9, kohm
};
struct ResultadoDivisor {
    double eres = 0;            // the new working ERes, V
    double resTotal = 0;        // ERes / (QIc / 1000), ohms
    double bRt = 0;             // Beta x ResTotal, ohms
    double bRe = 0;             // Beta x Res, ohms
    double rin = 0;             // (Rb2 x 1000) || BRt, ohms
    // "B x Res=" + BRt / 1000 (four decimals) + " K", a line feed, "Rin=" +
    // whole kohm of Rin + " K".
    QString statu23;
    double eq = 0;              // Es - (ResTotal x QIc / 1000 + QIc x RL), V
    double erb1 = 0;            // (Eq + QIc x RL) - Vbe: across Rb1, V
    double rb1 = 0;             // ERb1 x Rin / (ERes + Vbe), ohms
    // statu24 up to " K": " Preset  Rb1= " + Rb1 / 1000 (four decimals) +
    // " K". The window appends "  Coloque valor comercial..." / "  Put
    // normalized value...".
    QString statu24;
    QString statu30;            // ERb1 in full + " Volts"
    double rp = 0;              // (Rb2 x 1000) || Rb1, ohms
    double zin = 0;             // Rp || BRe, ohms
    QString statu31;            // " Zin= " + whole ohms + "  ohms"
    double z1 = 0;              // Beta x (Res + Res x (Rb2 / 2) / (Rb2 / 2)), ohms
    double zinCbp1 = 0;         // Rb1 || Z1, ohms
    double h = 0;               // (Rb2 x 1000 / 2) || (Rb1 / 2), ohms
    double zinCbp12 = 0;        // Beta x (Res || H), ohms
    // "Zin (Cbp1)= " + whole kohm + "  K ", a line feed, "Zin (Cbp1 y Cbp2)= "
    // + whole kohm + " K" (both languages).
    QString statu61;
    // Bootstrapping's own capacitors, shown with the key: Cbp1, a tenth of
    // half of Rb2 at fo ("Cbp1=", a line feed and four decimals, microF, as
    // Cbp2 shows), and the input capacitor that then feeds ZinCbp12 (whole
    // nanofarads + " nf").
    double cbp1 = 0;            // 1000000 / (Rb2 x 1000 x fo x 6.28 x 0.1 / 2), microF
    QString statu71;
    double c12 = 0;             // 1 / (fo x 6.28 x 0.1 x ZinCbp12) x 1000000000, nanoF
    QString statu62;
    double cin = 0;             // 1 / (fo x 6.28 x 0.1 x Zin) x 1000000, microF
    double cout = 0;            // 1 / (fo x 6.28 x 0.1 x RLw x 1000) x 1000000, microF
    QString statu32;            // whole microF + " mf"
    QString statu33;            // whole microF + " mf"
};
// Leaving Text18, after its clamp and the test for an empty S box.
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d);

// ---------------------------------------------------------------------------
// Preset Rb1 (Text19) and the end of the design
// ---------------------------------------------------------------------------
struct FocoT19 {
    double rb2 = 0;       // Val(Text18) rounded to four decimals, kohm
    double eres = 0;      // V (a local value)
    double resTotal = 0;  // ohms
    double s = 0;         // Rb2 x 1000 / ResTotal
    QString text10;       // whole part of S
};
// Focus of Text19: the stability factor the chosen Rb2 gives.
std::optional<FocoT19> FocoText19(double text18, double t, double deltaVbe, double porcientoQIc, double qic);

// The emitter bypass capacitor of the bypassed and emitter-polarised ends:
// the one whose reactance at fo equals r'e = 0.025 / (QIc / 1000) ohms:
// (1 / (r'e x (fo x 6.28))) x 1000000 microfarads.
std::optional<double> CapacitorEmisor(double qic, double fo);
// Text20: whole microfarads + " microF".
QString TextoText20(double cbp);

struct ResultadoPolarizadoEmisor {
    double cbp = 0;        // CapacitorEmisor, microF
    QString text20;
    double bre = 0;        // Beta x (25 / QIc), ohms
    double zin = 0;        // (Rb2 x 1000) || Bre, ohms
    QString statu31;       // " Zin= " + whole ohms + "  ohms"
    double cin = 0;        // (1 / (fo x 6.28 x 0.1 x Zin)) x 1000000, microF
    double cout = 0;       // (1 / (RLw x (fo x 6.28 x 0.1))) x 1000000 with RLw in kohm: 1000 x microF
    QString statu32;       // Cin four decimals + " mf"
    QString statu33;       // Cout / 1000 four decimals + " mf"
};
// Enter in Text19, emitter-polarised (no Rb1): `rb2K` Val(Text18), `rlwK` Val(Text9).
std::optional<ResultadoPolarizadoEmisor> FinPolarizadoEmisor(double qic, double fo, double beta, double rb2K,
                                                             double rlwK);

struct DatosPreset {
    double rb1 = 0;             // Text19 after its leave clamp, kohm
    double es = 0;              // Text16, V
    double rb2 = 0;             // Text18, kohm
    double t = 0, deltaVbe = 0, porcientoQIc = 0;   // Text3, Text4, Text1
    double qic = 0;             // Text8, mA
    double rlK = 0;             // Text17, kohm
    double vbe = 0;             // Text7, V
    double beta = 0;            // Text2
};
struct ResultadoPreset {
    double eres = 0;            // the new working ERes, V
    double rl = 0;              // the new working RL, kohm
    double eq = 0;              // Es - (RL x QIc + ERes), V
    double erb1 = 0;            // (Eq + RL x QIc) - Vbe, V
    double i1 = 0, i2 = 0;      // A, in Rb1 and in Rb2
    double corriente = 0;       // (I1 - I2) x Beta x 1000, mA: the new CorrienteObtenida
    QString label24;            // four decimals + " mA"
    bool fueraDeTolerancia = false;   // outside QIc +- 10 % (the bounds pass): the message
};
// Leaving Text19 with the Rb1 preset (CasoAlSalirRb1 == Preset).
std::optional<ResultadoPreset> CorrienteConPreset(const DatosPreset& d);
// The obtained current lies within QIc - 10 / 100 x QIc .. QIc + 10 / 100 x QIc.
using form2::IcDentroDeTolerancia;
// Label24 from a stored current: four decimals + " mA".
using form2::TextoLabel24;
// The other ends: Text21 gets "- Ebias =" + Val(Text8) x Val(Text15) / 1000
// rounded to a whole number (ties to even) + " Volts".
using form2::TextoEbias;

// Bootstrapping key: Cbp2 = 1000000 / ((fo x 6.28 x 0.1 x (Rb1 x 1000)) / 2)
// microfarads, the capacitor whose reactance at fo is a tenth of half of Rb1.
using form2::Cbp2;
// statu72: "Cbp2=", a line feed and Cbp2 in four decimals; just "Cbp2=" when
// fo or Rb1 reads 0 (no finite value).
QString TextoStatu72(double fo, double rb1K);

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

// The Spanish sheet's check after the time row: true when rows 6 to 8 (the
// current obtained does not match QIc) are written. I = the obtained current
// rounded to four decimals (empty: 0); Q = Val(Text8); the rows come when Q
// lies outside I - I x 10 / 100 .. I + I x 10 / 100 (the bounds pass). The
// fully bypassed designer's sheet makes the same check.
using desaco::FilasDeCorrienteEnInforme;

} // namespace parcdesac
