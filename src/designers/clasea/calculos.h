#pragma once
// Class A power stage: a driver transistor Q1 with its collector resistor RL
// and the base divider Rb1 (a preset Rb1b plus a fixed Rb1a, bootstrapped by
// Cbp) and Rb2, feeding an output stage that works as an emitter follower on
// the load RLw, a resistor or a loudspeaker. The output stage is one
// transistor Q2 in the simple designer (Form15) and a Darlington pair in the
// improved one (form20). This is every number of every design step of both
// designers: one formula each, with the differences between the two circuits
// named in a `Variante` row (form15/calculos.h, form20/calculos.h).
//
// Units: W, ohm, V, A, farad (the labels show capacitors in microfarads with
// the unit " mF").
//
// Each step function takes the working values and the number the step reads
// from its box (plat::Val of the box text, after the box's clamp), updates the
// working values and says how the step ends (`Resultado`). The window writes
// the boxes and labels from the working values with the caption helpers
// below, shows the step's messages and moves the focus.
//
// Box -> functions, in chain order (leave = LostFocus):
//   Text1  Po       focus: when recalculaPotencia, potenciaEntregada
//                   leave: the clamp of its row (filas.h)
//   Text2  RLw      leave: the clamp of its row, pasoCarga
//   Image1          resistor load: no computation
//   image2          loudspeaker load: cargaParlante
//   Text10 Beta Q2  leave: the clamp of its row (BetaQ2 = its value)
//   Text11 Beta Q1  leave: the clamp of its row (BetaQ1 = its value), propuestaQIc2 into Text3
//   Text3  QIc2     leave: the clamp of its row, pasoCorriente
//   Text4  Es       leave (Darlington: Enter): the clamp of its row, pasoFuente
//   Text5  RL       focus: pasoZin; leave (Darlington: Enter): the clamp of its row, pasoRL
//   Text6  Rb1b     leave: the clamp of its row, pasoRb1b
//   Text7  Rb1a     leave: the clamp of its row, pasoRb1a
//   Text8  Rb2      leave: toleranciaRb2, pasoRb2
//   Text9  Rs       leave: the clamp of its row, pasoRs; Darlington: then pasoDivisionRL
//                   with Val(Text5)
//
// A value that cannot be computed (a zero divisor, a result beyond what a
// double holds) is never stored: the step ends there with Fin::Reinicio, the
// design restart with its message and the focus on Text1; what the step had
// stored before that point stays, as it does after the step's own messages.
// Values beyond the four-decimal range are shown in the plain form
// (plat::Cuatro).
#include "designers/framework/recorte.h"
#include "platform/numeros.h"

#include <QString>
#include <optional>

namespace clasea {

// ---------------------------------------------------------------------------
// The differences between the simple class A stage and the Darlington one.

// What the driver's collector-emitter voltage EQ1 is.
enum class Eq1 {
    // One Vbe above the load voltage: EQ1 = ERLw + 0.6, ERL = Es - EQ1 and
    // ERb1 = EQ1 - 0.6.
    ERLwMasVbe,
    // The driver's quiescent voltage of the load step: the supply step shows
    // and checks Eq as "EQ1", ERL = Es - Eq and ERb1 = Eq - 0.6 in four
    // decimals. No EQ1 is kept.
    TensionReposo,
};

struct Variante {
    // Text1 keeps a power from this value to 100 W; outside, "0.78".
    double potenciaMinima;
    // Text10 (Beta of the output transistor) as designed.
    const char* betaQ2Inicial;
    // ERLw = Eq - this at the load step: one base-emitter drop (0.6 V), or
    // two for a Darlington pair (1.2 V).
    double caidaBaseEmisor;
    Eq1 eq1;
    // The supply and driver-load steps run on Enter only (no LostFocus step).
    bool pasosAlEnter;
    // RL proposed by the supply step: 10 x RLw x BetaQ2 (else 10 x RLw).
    bool rlConBetaQ2;
    // Input impedance of the output stage: RLw x BetaQ2 x BetaQ1, recomputed
    // when RL is taken (else BetaQ2 x RLw, from the focus step). The minimum
    // driver current is Eopp over that product.
    bool zinConBetaQ1;
    // The supply step warns when ERL < Eopp / 2 (clipping) and keeps the focus.
    bool controlRecorte;
    // Cbp and Ccin shown in whole microfarads (else four decimals).
    bool microfaradiosEnteros;
    // Prefix of the output transistor's voltage label Label1.
    const char* prefijoEQ2;
    // The gain label Label21 ends with one blank.
    bool blancoTrasVg;
    // The Rs step splits RL into RLb (80 %) and RLa (20 %) with Cbp1 on RLa.
    bool divideRL;
};

// ---------------------------------------------------------------------------
// Working values that the steps pass on (0 in a new or reopened window; none
// is saved).
struct Valores {
    // Output power (W), the load the steps use (ohm) and the load as typed
    // before the loudspeaker conversion.
    double Po = 0, RLw = 0, RLwIngresada = 0;
    // Peak-to-peak output voltage and the driver's quiescent voltage (V).
    double Eopp = 0, Eq = 0;
    // Quiescent current of the output stage (A), the DC voltage on the load
    // (V) and the current that produces it (A).
    double QIc2 = 0, ERLw = 0, QIcRLw = 0;
    double BetaQ2 = 0, BetaQ1 = 0;
    // Supply and stage voltages (V): EQ2 across the output stage, EQ1 across
    // the driver (simple stage only), ERL across RL.
    double Es = 0, EQ2 = 0, EQ1 = 0, ERL = 0;
    // Driver collector resistor (ohm); input impedance (ohm): of the output
    // stage until the Rb2 step, then of the whole stage.
    double RL = 0, Zin = 0;
    // Driver current: the least the output stage needs and the one RL gives (A).
    double QIc1Minima = 0, QIc1 = 0;
    // Base divider (ohm): Rb1 = Rb1a + Rb1b, and Rb2.
    double Rb1Total = 0, Rb1b = 0, Rb1a = 0, Rb2 = 0;
    // Voltage across Rb1 (V), currents in Rb1, the base and Rb2 (A).
    double ERb1 = 0, IRb1 = 0, Ib = 0, IRb2 = 0;
    // Bootstrap and input coupling capacitors (F).
    double Cbp = 0, Ccin = 0;
    // Dynamic emitter resistance of Q1, its base input resistance re x Beta,
    // and Rb1a in parallel with Rb2 (ohm).
    double re = 0, Rbase = 0, Rpar = 0;
    // Series input resistor (ohm), voltage gain of Q1, the signal at Ccin
    // (Vpp), the generator's signal (Vpp) and its effective value (V r.m.s.).
    double Rs = 0, Vg = 0, EinPP = 0, EgPP = 0, EgEficaz = 0;
    // Darlington: RL split into RLb and RLa (ohm) and the capacitor Cbp1 on
    // RLa (F).
    double RLb = 0, RLa = 0, Cbp1 = 0;
    // The load step has run since the window was created or opened.
    bool cargaCalculada = false;
};

// ---------------------------------------------------------------------------
// How a step ends. Warnings that let the step go on are the flags of
// `Resultado`; the window shows them in the order of the fields.
enum class Fin {
    Sigue,                  // the step is done; the chain goes on
    Reinicio,               // the design restarts: message, focus on Text1
    RLExcesiva,             // 10 x RL > Zin: focus back to Text5
    CorrienteInsuficiente,  // minimum driver current above QIc1: focus back to Text5
    PresetExcesivo,         // Rb1b > 25 % of Rb1: focus back to Text8
    Rb2Baja,                // Rb1b < 10 x RLw: Text8 enabled and focused
    OndaRecortada,          // ERL < Eopp / 2: Q1 dark red, focus stays in Text4
};

struct Resultado {
    Fin fin = Fin::Sigue;
    bool superaIcMax = false;     // QIc2 > 1 A (current step): Text3 dark red
    bool eq2Supera = false;       // EQ2 > 30 V (supply step): Label1 dark red
    bool eq1Supera = false;       // EQ1 (Darlington: Eq) > 30 V: Q1 dark red
    bool superaCuarenta = false;  // QIc1 > 0.04 A (driver-load step)
};

// Fixed limits of the transistors and of the design.
inline constexpr double kIcMax = 1;             // A, output transistor
inline constexpr double kEcMax = 30;            // V, both transistors
inline constexpr double kVbe = 0.6;             // V
inline constexpr double kEstabilidad = 10;      // S: Rb1 = S x RL, RL = S x RLw
inline constexpr double kQIc1Maxima = 0.04;     // A ("40 % of Ic(max)")
inline constexpr double kConstanteCapacitor = 125.6;  // 6.28 x 200 c/s x 0.1

// ---------------------------------------------------------------------------
// Clamps of the boxes: every box's clamp is its row of the table (filas.h).
// The later boxes replace a value below their least with one worked out from
// the design; these give it, nullopt when it cannot be computed (the design
// restarts).
// Text3 (below 0.01 A): the proposal 1.1 x QIcRLw in four decimals.
std::optional<double> reemplazoQIc2(const Valores& v);
// Text4 (below 0.01 V): EQ2 + ERLw (right after the current step 2 x ERLw,
// after a supply step the supply accepted then).
std::optional<double> reemplazoFuente(const Valores& v);
// Text5 (below 0.01 ohm) and Text6 (below 1 ohm): 10 x RLw, in both circuits.
std::optional<double> reemplazoRL(const Valores& v);
std::optional<double> reemplazoRb1b(const Valores& v);
// Text7 (below 1 ohm): Rb1 - Rb1b.
std::optional<double> reemplazoRb1a(const Valores& v);
// Text9 (below 1 ohm): 20 x Zin.
std::optional<double> reemplazoRs(const Valores& v);
// Text8: an entry outside Rb2 +-20 % (strict: the limits pass) is refused
// and replaced by 0.6 / IRb2 in full display (`reemplazado`: show the
// message first). nullopt when that replacement cannot be computed.
std::optional<disenos::Recorte> toleranciaRb2(double x, const Valores& v);

// ---------------------------------------------------------------------------
// Plain formulas.

// Peak-to-peak output voltage of a power in a load: SQR(Po x 8 x RLw).
std::optional<double> eoppDePotencia(double po, double rlw);
// Effective power of a peak-to-peak voltage in a load: ((Eopp / 2) x 0.707)^2 / RLw.
std::optional<double> potenciaDeEopp(double eopp, double rlw);
// Quiescent current proposed for the output stage: 10 % above QIcRLw.
double propuestaQIc2(double qicRLw);
// Input impedance of the output stage (see Variante::zinConBetaQ1).
double zinSalida(double rlw, double betaQ2, double betaQ1, const Variante& var);
// Capacitor of a 200 c/s coupling: 1 / (125.6 x R) farads.
std::optional<double> capacitor(double r);
// A loudspeaker's impedance taken as 70 % of what was typed (r - 30/100 x r).
double cargaDeParlante(double rlwIngresada);

// ---------------------------------------------------------------------------
// Steps.

// Text1 focus: the delivered power is recomputed only when the design has
// been finished (Label20 shows) and the load step has run since the window
// was created or opened (a reopened design keeps the power it was saved
// with: the steps' numbers are not in the file).
bool recalculaPotencia(const Valores& v, bool label20Visible);
// Eopp = q x 2 x RLw, then Po = ((Eopp / 2) x 0.707)^2 / RLw, with q =
// Val(Text3). Returns the new Po (Text1 and Label18 show it); nullopt when it
// cannot be computed, and then Po and the power texts stay as they are.
std::optional<double> potenciaEntregada(Valores& v, double q);

// Text2 leave: Po and RLw, then Eopp, Eq (four decimals), the minimum QIc2,
// ERLw (four decimals) and QIcRLw.
Resultado pasoCarga(Valores& v, double po, double rlw, const Variante& var);
// Loudspeaker click: RLwIngresada = Val(Text2), RLw = 70 % of it.
void cargaParlante(Valores& v, double texto2);
// Text3 leave: QIc2, ERLw = QIc2 x RLw, EQ2 = ERLw and the supply proposal
// Es = 2 x ERLw. Warns above 1 A.
Resultado pasoCorriente(Valores& v, double qic2);
// Text4 leave / Enter: Es, EQ2 = Es - ERLw, EQ1, ERL and the RL proposal.
// Warns for EQ2 and EQ1 above 30 V; the Darlington stage checks clipping.
Resultado pasoFuente(Valores& v, double es, const Variante& var);
// Text5 focus: Zin of the output stage.
Resultado pasoZin(Valores& v, const Variante& var);
// Text5 leave / Enter: RL against Zin, the minimum driver current, QIc1, the
// 0.04 A criterion, then Rb1 = 10 x RL and the preset proposal Rb1b = 10 x RLw.
Resultado pasoRL(Valores& v, double rl, const Variante& var);
// Text6 leave: Rb1b and Rb1a = Rb1 - Rb1b; restarts when Rb1a < 1.
Resultado pasoRb1b(Valores& v, double rb1b);
// Text7 leave: Rb1a, Rb1, ERb1, IRb1, Ib, IRb2, the Rb2 proposal 0.6 / IRb2
// and Cbp on Rb1b.
Resultado pasoRb1a(Valores& v, double rb1a, const Variante& var);
// Text8 leave (after toleranciaRb2): Rb2 (restart below 1), then Rb1 and
// Rb1b recomputed from it (Rb1b in four decimals, as Text6 shows it); the
// 25 % and 10 x RLw rules; then re, Zin of the stage, Ccin, the Rs proposal,
// Vg, EinPP, EgPP and EgEficaz.
Resultado pasoRb2(Valores& v, double rb2);
// Text9 leave: Rs, then EgPP = EinPP x Rs / Zin and EgEficaz.
Resultado pasoRs(Valores& v, double rs);
// Darlington Rs step, after pasoRs: RL = Val(Text5) split into RLb and RLa,
// and Cbp1 on RLa.
Resultado pasoDivisionRL(Valores& v, double rl);

// ---------------------------------------------------------------------------
// Captions of the value labels (the same in both languages).
namespace rotulos {
QString eq(double eq);                          // Q1, load step: "Eq= 6.5947 V"
QString rlw(double rlw);                        // Label14: "RLw= 16 Ohms"
QString eq2(double eq2, const Variante& var);   // Label1: "EQ2= 6.5936 V" / "EQ3= ..."
QString eq1(double eq1);                        // Q1, supply step: "EQ1= 7.1936 V"
QString erl(double erl);                        // Label10: "ERL= 5.9936 V"
QString erlw(double erlw);                      // Label17: "ERLw= 6.5936 V"
QString zinSalida(double zin);                  // Label19: "Zin= 1600 Ohm"
QString qic1(double qic1);                      // Label8: "0.0375" LF "   A"
QString cbp(double cbp, const Variante& var);   // Label5: "Cbp= 49.7611 mF"
QString zinEtapa(double zin);                   // Label13: "Zin= 47 Ohms"
QString ccin(double ccin, const Variante& var); // Label2: "Ccin= 169.0605 mF (200 c/s)"
QString vg(double vg, const Variante& var);     // Label21: "Vg (Q1)= 239 "
QString eg(double egEficaz);                    // Label20, Rb2 step: "Eg= 0.2947 V(r.m.s.)"
QString ein(double egEficaz);                   // Label20, Rs step: "Ein= 0.2944 V(ef)"
QString rlb(double rlb);                        // Label9: "RLb = 6400 Ohm"
QString rlaCbp1(double rla, double cbp1);       // Label22: "RLa = 1600 Ohm" LF "Cbp1 = 4 mF"
} // namespace rotulos

} // namespace clasea
