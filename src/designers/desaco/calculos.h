#pragma once
// The numbers of every design step of the fully bypassed common-emitter
// designer (desaco), as plain functions that need no window.
//
// The stage: a base-divider common-emitter amplifier (Rb1 preset from the
// supply, Rb2 to ground, RL in the collector, Res in the emitter) whose
// emitter resistor is bypassed by CE, so that the signal gain is only
// Rlac / r'e, with Rlac = RL || RLw and r'e = 25 mV / QIc.
//
// Most steps are those of the common-emitter current-feedback designer
// (form2): where the formula and its texts are the same, this header brings
// form2's function in with a using-declaration, so that a step calls
// desaco::X whichever of the two holds it. What differs lives here:
//   - the S box is clamped to 1..10 (form2: 1..20) and the Rb1 box is raised
//     to 0.1 when left (form2: 120);
//   - Esc puts a default only into Text4, Text9, Text10, Text11, Text12,
//     Text13, Text2, Text6 and Text7;
//   - the standard-Res step writes 1000 x ERes / Res into the QIc box;
//   - the gain step's second message comes only for an RL below 0.01 kohm;
//   - the supply is tested against Ec(max) as typed, not rounded;
//   - the base divider: Rb2 in parallel with Beta x Res, the preset Rb1, Zin
//     of Rb1 and Beta x r'e, and the three capacitors;
//   - CE in whole microfarads on Enter in the Rb1 box;
//   - the report's check of the obtained current.
//
// Guard: where a divisor could be zero, a result is not a finite number, or a
// value shown with four decimals lies beyond what that form can show, the
// function returns std::nullopt; the window then shows its "cannot compute"
// message and sends the focus to the box that must change. (form2's
// functions share the zero-divisor guard; beyond 9.2e14 they show the plain
// form instead.) Values the chain keeps within limits never hit the guard.
//
// Units: QIc mA, Res ohms, RL, RLw, Rb1, Rb2 kohm (as the boxes hold them),
// voltages V, fo Hz, capacitors microfarads.
//
// Box -> function, in chain order (leave = LostFocus). Texts, messages and
// focus moves belong to the window.
//
//   Text1  %dQIc   leave: Acotar(kText1Salir), then TemperaturaAmbiente = kTemperaturaAlSalirText1
//   Text3  T       focus: TextoTemperaturaAmbiente(TemperaturaAmbiente)   leave: Acotar(kText3Salir)
//   Text4  dVbe    leave: SalirText4 (clamp, ERes, Voltaje)               Esc: "2.5"
//   Text8  QIc     Enter: EnterText8 (clamp, ERes, res, statu17)
//                  leave: SalirText8 (ERes, Res into Text15; empty or 0 -> "1")
//   Text15 Res     Enter: EnterText15 (floor, QIc into Text8, VRes, 40 % test)
//                  leave: Acotar(kText15Salir)
//   Text9  RLw     leave: SalirText9 (clamp, CargaOhmios, statu35)        Esc: "10"
//   Text10 S       leave: Acotar(kText10Salir) (empty: message)           Esc: "10"
//   Text11 Vg      leave: SalirText11 (Rlac, RL, statu18, statu19, Text17, warnings)   Esc: "5"
//   Text17 RL      Enter: EnterText17 (ERL, ER)                           leave: Acotar(kText17Salir)
//   Text12 fo      focus: FocoText12 (Rlac, statu18, res, gain into Text11)
//                  leave: Acotar(kText12Salir)                            Esc: "20"
//   Text13 Eopp    Enter: EnterText13 (clamp, ERL test, Ein into Text14)  Esc: "1"
//   Text14 Ein     Enter: EnterText14 (Eopp into Text13)                  leave: Acotar(kText14Salir)
//   Text16 Es      focus: PropuestaFuente   Enter: EnterText16   leave: SalirText16 (statu22)
//   Text2  Beta    leave: Acotar(kText2Salir)                             Esc: "80"
//   Text6  Ic(max) Enter: Acotar(kText6Enter), then QIcSuperaLimite       Esc: "100"
//   Text7  Vbe     leave: Acotar(kText7Salir)                             Esc: "0.6"
//   Text5  Ec(max) Enter: Acotar(kText5Enter) while Text16 is enabled
//   Text18 Rb2     leave: Acotar(kText18Salir), S-empty test, then SalirText18 (the divider)
//   Text19 Rb1     focus: FocoText19 (S into Text10)
//                  Enter: EnterText19 (clamp, CE in whole microF)
//                  leave: SalirText19 (clamp, collector current check)
//   Report         FilasDeCorrienteEnInforme (rows 29 to 31 of the Spanish sheet)
//
// The limits and Esc texts are also data: LimiteAlSalir(Caja),
// LimiteAlEnter(Caja), ValorEsc(Caja).
#include "designers/emisorcomun/informe.h"
#include "designers/form2/calculos.h"

#include <QString>
#include <optional>

namespace desaco {

// The design boxes by number, as form2 numbers its own (Text1 .. Text21;
// Text20 is a label). A type of this designer's, so that a call such as
// LimiteAlSalir(Caja::Text10) can only mean this designer's limits.
enum class Caja {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21
};

// ---------------------------------------------------------------------------
// Working values the window keeps between steps (0 / empty in a new window,
// never saved in the design file).
// ---------------------------------------------------------------------------
struct Valores {
    double TensionEstabilidad = 0;   // ERes, V: Text4 left, Text8 Enter and leave, Text15 Enter, Rb1 check
    double TemperaturaTrabajo = 0;   // T, degrees C, as last read from Text3
    double CargaOhmios = 0;          // RLw, ohms: Text9 left
    // The working collector resistor. Its unit changes with the step that
    // wrote it: ohms after the gain step, kohm after the frequency box's
    // focus and after the Rb1 check. The RL box's Enter clamp reads it as it
    // stands (EnterText17), so an RL of 0 typed after the gain step becomes
    // the whole kohm of RL, and after the frequency step 0.
    double RL = 0;
    double ERL = 0;                  // V across RL: Text17 Enter
    // Collector current obtained with the chosen Rb1, mA, unrounded: Rb1 left.
    // Empty until then (the report reads it as 0).
    std::optional<double> CorrienteObtenida;
};

// ---------------------------------------------------------------------------
// Limits of the boxes (form2's clamp: strict comparisons, replacement value)
// ---------------------------------------------------------------------------
using form2::Acotado;
using form2::Acotar;
using form2::LimiteCaja;

namespace limites {
// form2's clamps (form2::limites), but for S (1..10), and Rb1 (Text19) below
// 0.1 when left.
using namespace form2::limites;
inline constexpr LimiteCaja kText10Salir{1, 10, 10, true};                 // 1..10, else 10
inline constexpr LimiteCaja kText19Enter = form2::limites::kText19;        // below 0.001: 120
inline constexpr LimiteCaja kText19Salir{0.1, std::nullopt, 0.1, true};    // below 0.1: 0.1
} // namespace limites

// The fixed clamp a box applies when it is left; nullopt for the boxes whose
// leave step has no clamp or a rule of its own (Text8: SalirText8; Text6,
// Text13, Text16: empty-box message only; Text5: no leave step).
std::optional<LimiteCaja> LimiteAlSalir(Caja caja);
// The fixed clamp a box applies on Enter; nullopt where Enter has none or
// computes its replacement (Text17: EnterText17, Text14: EnterText14).
std::optional<LimiteCaja> LimiteAlEnter(Caja caja);
// The text Esc puts into a box, or nullopt where Esc only marks the design
// changed (Text1, Text3, Text8, Text15, Text17, Text14, Text16, Text18,
// Text19, Text5).
std::optional<QString> ValorEsc(Caja caja);

// ---------------------------------------------------------------------------
// Temperature stability and operating point (Text1, Text3, Text4, Text8)
// ---------------------------------------------------------------------------

// The working temperature (TemperaturaAmbiente) is set to this whenever the
// first box is left.
inline constexpr double kTemperaturaAlSalirText1 = 75;

// The temperature box on focus: TemperaturaAmbiente to the nearest whole
// number, ties to the even one, without a 16-bit limit.
using form2::TextoTemperaturaAmbiente;
// ERes = (T - 20) x (dVbe / 1000) x 100 / %dQIc, V. nullopt when %dQIc is 0.
using form2::TensionEstabilidad;
// Leaving Text4: clamp, ERes, Voltaje's caption (four decimals).
using form2::SalidaText4;
using form2::SalirText4;
// Enter in Text8: clamp (below 0.4 -> 1), ERes, Res = ERes / (QIc / 1000),
// res caption (four decimals + " ohms"), statu17 (" R'e =" + 25 / QIc + "     ohms").
// (Its text15 is also what the leave step writes.)
using form2::EnterText8;
using form2::ResultadoText8;
// Leaving Text8: ERes, and Res written in full into Text15. An empty box or
// 0 takes the Enter rule's 1 mA first.
using form2::SalidaText8;
using form2::SalirText8;

// ---------------------------------------------------------------------------
// Standard emitter resistor (Text15)
// ---------------------------------------------------------------------------
struct ResultadoText15 {
    QString text15;                 // after the 0.01 floor, full form
    bool eresRecalculada = false;   // a value strictly between 0.01 and 1: ERes recomputed
                                    // (otherwise Label19 is hidden)
    double eres = 0;                // ERes after the step, V (store as TensionEstabilidad)
    double qicMA = 0;               // 1000 x ERes / Res, mA
    QString text8;                  // qicMA, full form
    QString vres;                   // ERes full form + "  Volt"
    bool superaIcMax = false;       // qicMA > 40 / 100 x Ic(max) rounded: the 40 % message, focus back to Text15
};
// Enter in Text15. `eres` is the working ERes (0 when never computed);
// t, deltaVbe, porcientoQIc the numbers of Text3, Text4, Text1; icMax Text6.
// Ic(max) is taken as the nearest whole number (ties to even), without a
// 16-bit limit.
std::optional<ResultadoText15> EnterText15(const QString& text15, double eres, double t, double deltaVbe,
                                           double porcientoQIc, double icMax);

// ---------------------------------------------------------------------------
// Load and gain (Text9, Text11, Text17)
// ---------------------------------------------------------------------------

// Leaving Text9: clamp (below 0.1 -> 10), CargaOhmios, statu35 ("RLw " + box + " K").
using form2::SalidaText9;
using form2::SalirText9;

// The gain step's outcome (form2's enum): Sigue; CargaInsuficiente (RLw - Rlac
// below 0.1 ohm: "Error, RL es de muy elevado valor", Text8 enabled and
// focused, no RL); RLBaja (RL below 0.501 kohm: Text18 and Text15 hidden,
// status40 warning, "Es aconsejable elevar el valor de la ganancia Vg",
// Text8 enabled and focused).
using form2::ResultadoGanancia;
using form2::SalidaText11;
using form2::SegundoMensajeRL;
// Leaving Text11 (box not empty): clamp (below 1 -> 5), Rlac = Vg x (25 / QIc)
// ohms, statu18 " (Rlac)=           " + Rlac + "  ohms", RL = Rlac x RLw /
// (RLw - Rlac) ohms, statu19, Text17 = RL / 1000 in full. `segundo` is
// ElevarVg only after RLBaja with 0 < RL / 1000 < 0.01 (the second message,
// then status40 hidden and Text8 focused), Ninguno otherwise.
// qic: Text8 (mA); rlwK: Text9 (kohm).
std::optional<SalidaText11> SalirText11(const QString& text11, double qic, double rlwK);

// Enter in Text17 (box not empty): below 0.001 -> the whole part of the
// working RL / 1000; ERL = RL x QIc; ER caption (four decimals + "     Volts").
using form2::EnterText17;
using form2::ResultadoText17;

// ---------------------------------------------------------------------------
// Frequency and signal (Text12, Text13, Text14)
// ---------------------------------------------------------------------------
using form2::FocoT12;
// Focus of Text12: Rlac = RL || RLw (kohm), statu18 "Rlac = " + four
// decimals + " K", res (Text15 in full), and the gain Rlac / (25 / QIc / 1000)
// with four decimals into Text11. Store `rl` (kohm) as the working RL.
std::optional<FocoT12> FocoText12(double rlK, double rlwK, const QString& text15, double qic);

// Enter in Text13: clamp (below 1E-05 -> 1), ERL = RL x QIc, ERL < Eopp / 2
// (rlBaja), else Ein = Eopp / 2 x 0.707 / Vg with four decimals into Text14.
using form2::EnterText13;
using form2::ResultadoText13;
// Enter in Text14: below 1E-06 -> Eopp / 2 x 0.707 (full form); Eopp =
// Ein x 1.41 x 2 x Vg with four decimals into Text13.
using form2::EnterText14;
using form2::ResultadoText14;

// ---------------------------------------------------------------------------
// Supply (Text16) and transistor data (Text6)
// ---------------------------------------------------------------------------

// Focus of Text16: ERes + ERL + Eopp + 1, full form.
using form2::PropuestaFuente;

using form2::ResultadoFuente;
using form2::ResultadoText16;
// Enter in Text16 (box not empty): clamp (below 0.001 -> 21), Eq = Es -
// (QIc / 1000 x Res + RL x QIc); below 3: EqBaja with statu25 " tensión muy
// baja Colector - Emisor" / "Voltage very low Collector - Emitter";
// otherwise statu25 " Eq=  " + four decimals + " Volts", and SuperaEcMax
// when Eq is greater than Ec(max) as typed (`ecMax` holds that number).
// qic Text8 (mA), res Text15 (ohms), rlK Text17 (kohm), text5 Val(Text5).
std::optional<ResultadoText16> EnterText16(const QString& text16, double qic, double res, double rlK,
                                           double text5);

// Leaving Text16 (box not empty): statu22 " Rb2= " + (S x Res rounded to four
// decimals) / 1000 + " K " + "        comercial...".
using form2::SalirText16;

// Enter in Text6: QIc above Ic(max) x 40 / 100 (strict).
using form2::QIcSuperaLimite;

// ---------------------------------------------------------------------------
// Base divider (Text18)
// ---------------------------------------------------------------------------
struct DatosDivisor {
    double rb2 = 0;     // Text18 after its clamp, kohm
    double beta = 0;    // Text2
    double qic = 0;     // Text8, mA
    double res = 0;     // Text15, ohms
    double vbe = 0;     // Text7, V
    double es = 0;      // Text16, V
    double rlK = 0;     // Text17, kohm
    double rlwK = 0;    // Text9, kohm
    double fo = 0;      // Text12, Hz
};
struct ResultadoDivisor {
    double betaRe = 0;     // Beta x 25 / QIc, ohms: the resistance seen into the base
    double bRes = 0;       // Beta x Res, ohms
    double rin = 0;        // (Rb2 x 1000) || BRes, ohms
    QString statu23;       // "B x Res=" BRes/1000 (four decimals) " K", LF, "Rin=" whole kohm " K"
    double erb1 = 0;       // voltage across Rb1, V
    double vrb2 = 0;       // voltage across Rb2, V
    double rb1 = 0;        // preset Rb1 = Rin / 1000 x ERb1 / VRb2, kohm
    // statu24 up to " K": " Preset  Rb1= " + Rb1 (four decimals) + " K". The
    // window appends "  Coloque valor comercial..." / "  Put normalized value...".
    QString statu24;
    QString statu30;       // ERb1 full form + " Volts"
    double zin = 0;        // (BetaRe x Rb1 x 1000) / (BetaRe + Rb1 x 1000), ohms
    QString statu31;       // " Zin= " whole ohms "  ohms"
    double cin = 0;        // 1000000 x 1 / (Zin x (fo x 6.28 x 0.1)), microF
    double cout = 0;       // 1000000 / (fo x 6.28 x 0.1 x RLw x 1000), microF
    double ce = 0;         // 1000000 / (fo x 6.28 x (25 / QIc)), microF
    QString statu32;       // Cin four decimals + " mf"
    QString statu33;       // Cout four decimals + " mf"
    QString text20;        // CE four decimals + " mf"
    bool rb2MenorQueRes = false;   // Rb2 < Res / 1000: the Rb2 message, focus back to Text18
};
// Leaving Text18, after its clamp and the test for an empty S box.
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d);

// ---------------------------------------------------------------------------
// Preset Rb1 (Text19)
// ---------------------------------------------------------------------------

// Focus of Text19: res (Text15 in full) and S = (Rb2 at four decimals) x 1000
// / res, whole part into Text10.
using form2::FocoT19;
using form2::FocoText19;

struct ResultadoText19 {
    QString text19;   // after the clamp (below 0.001 -> 120)
    double ce = 0;    // 1000000 / ((0.025 / (QIc / 1000)) x fo x 6.28), microF
    QString text20;   // whole microfarads + " microF"
};
// Enter in Text19. qic Text8 (mA), fo Text12 (Hz).
std::optional<ResultadoText19> EnterText19(const QString& text19, double qic, double fo);

// Leaving Text19: clamp (below 0.1 -> 0.1), then the collector current the
// preset gives: ERes = QIc / 1000 x Res (store), RL (store, kohm),
// Eq = Es - (QIc x RL + ERes), ERb1 = (Eq + QIc x RL) - 0.6 (0.6 V whatever
// Text7 holds), IB = ERb1 / (Rb1 x 1000) - (ERes + 0.6) / (Rb2 x 1000),
// IC = Beta x IB x 1000 mA (store as CorrienteObtenida); label24 four
// decimals + " mA"; fueraDeTolerancia outside QIc +- 10 % (the bounds pass).
using form2::DatosPreset;
using form2::ResultadoPreset;
std::optional<ResultadoPreset> SalirText19(const DatosPreset& d);
using form2::IcDentroDeTolerancia;
using form2::TextoLabel24;

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

// The Spanish sheet's check after the obtained-current row (rows 29 to 31),
// the family's (emisorcomun/informe.h).
using emisorcomun::FilasDeCorrienteEnInforme;

} // namespace desaco
