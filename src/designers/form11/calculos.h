#pragma once
// Class B Darlington power amplifier designer (Form11): the numbers of every
// design step as plain functions over doubles. No widget, no text of a step:
// the window reads its boxes with plat::Val, calls these, and writes the
// results with the number forms the steps name (plat::Cuatro, plat::Texto,
// plat::TextoEntero).
//
// The circuit: a driver Q1 whose collector resistor RL = RLa + RLb is
// bootstrapped (Cba), with the upper base resistor Rb1 = Rb1a + preset Rb1b
// (Cbb) and the lower one Rb2; Res in its emitter; the preset Rd and three
// diodes between the bases of the complementary Darlington pairs Q2..Q5;
// Rs and Cin at the input, Coo into the loudspeaker RLw.
//
// The constants are the method the student is taught and stay as written:
// 2 x sqrt(2) folded into sqrt(RLw x Po x 8), 0.66 for the minimum
// collector-emitter voltage, 2.4 V (three diodes of 0.6 V, 0.3 V on Rd,
// 0.3 V on Res), S = 10, Vbe 0.6 V, beta 100 for the driver and 400 (20 x 20)
// for the Darlington pair, 25 mV for r'e, and 125.6 = 6.28 x 200 Hz x 0.1 for
// every capacitor (a reactance of a tenth of the resistance at 200 Hz).
//
// Where a value cannot be computed (a zero divisor, a result that is not a
// finite number) the function returns std::nullopt; each function says what
// the step then does.
//
// Box -> function (clamps: a value strictly below 1 is replaced):
//   Text1  Po      leave of Text2: bajoUno(v, kPoDefecto)
//   Text2  RLw     leave: bajoUno(v, kRLwDefecto), salida(Po, RLw)
//   Text10 Es      focus: EsMinima proposed; Enter: fuente(), fuenteInsuficiente(),
//                  erlInsuficiente(); leave: bajoUno(v, kEsDefecto), fuente(),
//                  analisisDriver(), eqExcesiva(); the Eq caption: cabeEnCuatro()
//   Text5  Ibias   leave: bajoUno(v, kIbiasDefecto), polarizacion()
//   Text6  Rb1a    click: divisorBase(); Enter / leave after the preset:
//                  bajoUnoCalculado(v, presetRecomendado(Rb1))
//   Text7  Rb1b    focus and click: presetRecomendado(Rb1);
//                  Enter: bajoUnoCalculado(v, presetRecomendado(Rb1))
//   Text8  Rb2     focus: Rb2 / 1000, cba(Val(Text6));
//                  leave: bajoUnoCalculado(v, Rb2 / 1000)
//   Text3  RLb     focus: rlbRecomendada(RL); leave: bajoUnoCalculado(v, rlbRecomendada(RL))
//   Text4  RLa     focus: rlaCalculada(RL, Val(Text3)); Enter: redEntrada();
//                  leave: bajoUnoCalculado(v, RLa)
//   Text9  Rs      focus: Rs / 1000 and the capacitors; leave:
//                  bajoUnoCalculado(v, Rs / 1000), ein(), impedanciaTotal(), einEficaz()
//   Text12 Vce(sat) Enter: corrientePico()
//   Report          pg()
#include "designers/framework/cifras.h"

#include <optional>

namespace form11 {

// The quantities the steps pass from one box to a later one: 0 in a new
// window and in a reopened one (none of them is saved).
struct Valores {
    // Output power, load and supply.
    double Po = 0;        // W r.m.s.
    double RLw = 0;       // ohm, the loudspeaker
    double Eopp = 0;      // V peak to peak at the output
    double EqMinima = 0;  // V, least collector-emitter voltage of Q1
    double EsMinima = 0;  // V, least supply
    double Es = 0;        // V, supply
    double Eq = 0;        // V, collector-emitter voltage of Q1 (Es / 2)
    double ERl = 0;       // V, across RL
    // Bias and the base divider of Q1.
    double Ibias = 0;     // mA, collector current of Q1 (recomputed by the RLa step)
    double RL = 0;        // kohm, RLa + RLb
    double Res = 0;       // ohm, emitter resistor of Q1
    double Rd = 0;        // ohm, bias preset between the output bases
    double Rb1 = 0;       // kohm, Rb1a + Rb1b
    double ERes = 0;      // V on Res
    double ERb1 = 0;      // V on Rb1
    double IRb1 = 0;      // A
    double Ib = 0;        // A, base current of Q1
    double IRb2 = 0;      // microampere, held with four decimals
    double Rb2 = 0;       // ohm, as computed (the box holds the chosen value in kohm)
    double Cba = 0;       // microfarad, bootstrap of Rb1a
    // Input network.
    double RLa = 0;       // kohm, RL - RLb as calculated when the RLa box is entered
    double re = 0;        // ohm, r'e of Q1
    double RLac = 0;      // ohm, a.c. collector load of Q1
    double Vg = 0;        // voltage gain of Q1
    double Rbase = 0;     // ohm, input resistance at the base of Q1
    double Zin = 0;       // ohm
    double Rs = 0;        // ohm, recommended series resistor (= Zin)
    double Cin = 0;       // F
    double Coo = 0;       // F
    double Cbp1 = 0;      // F, bootstrap of RLa
    double Vin = 0;       // V peak to peak needed at the base side, without Rs
    double RsComercial = 0; // kohm, the chosen series resistor
    double Ein = 0;       // V peak to peak at the generator
    // Output transistors.
    double VceSat = 0;    // V
    double IcMax = 0;     // A (not compared: the student does that)
    double Ex = 0;        // V, VceSat + ERes
    double IPico = 0;     // A, peak output current
};

// ---------------------------------------------------------------------------
// Clamps. Every box of this designer replaces a value strictly below 1; a
// typed 1 stays.

inline constexpr double kPoDefecto = 10;    // W
inline constexpr double kRLwDefecto = 8;    // ohm
inline constexpr double kEsDefecto = 36;    // V
inline constexpr double kIbiasDefecto = 3;  // mA

struct Recorte {
    double valor = 0;
    bool reemplazado = false;
};
// A fixed replacement (Po, RLw, Es, Ibias). The box is then rewritten with
// plat::Texto(valor).
Recorte bajoUno(double v, double reemplazo);
// A computed replacement (preset, Rb1a, Rb2, RLb, RLa, Rs): it is held with
// four decimals, so plat::Texto(valor) shows at most four.
Recorte bajoUnoCalculado(double v, double reemplazo);

// True when plat::Cuatro can show v with four decimals (the fixed-point range
// of about +-9.2e14). Only the Eq caption of the supply step acts on it: the
// design restarts. Elsewhere plat::Cuatro falls back to the plain form.
using disenos::cabeEnCuatro;

// ---------------------------------------------------------------------------
// Output power, load and supply.

struct Salida {
    double Eopp = 0;      // sqrt(RLw x (Po x 8)), that is Eo r.m.s. x 1.41 x 2
    double EqMinima = 0;  // Eopp x 0.66
    double EsMinima = 0;  // EqMinima x 2 + 2
};
// Leaving the load box. nullopt when the numbers overflow (a power or load of
// hundreds of digits): the design restarts.
std::optional<Salida> salida(double po, double rlw);

struct Fuente {
    double Es = 0;
    double Eq = 0;   // Es / 2
    double ERl = 0;  // Es x 0.5 - 2.4 (three diodes, Rd and Res)
};
// From the supply box's whole text as it stands (at Enter, and after the
// clamp when the box is left).
Fuente fuente(double es);

// Enter in the supply box: the first warning, strictly below the minimum (a
// supply equal to EsMinima as computed passes).
bool fuenteInsuficiente(double es, double esMinima);
// ... and, after Cancel on it, the second: ERl strictly below Eopp / 2.
bool erlInsuficiente(double erl, double eopp);

// Leaving the supply box: which driver analysis the sheet shows.
enum class AnalisisDriver {
    Ninguno,    // supply not short, or ERl exactly Eopp / 2
    TensionEq,  // short because of Eq: ERl > Eopp / 2 (sheet picture Image4)
    TensionRL,  // short for RL: ERl < Eopp / 2 (sheet picture Image3)
};
AnalisisDriver analisisDriver(double es, double esMinima, double erl, double eopp);

// Leaving the supply box: the collector-emitter warning, Eq strictly above 20 V.
bool eqExcesiva(double eq);

// ---------------------------------------------------------------------------
// Bias current, RL, Res, Rd.

struct Polarizacion {
    double RL = 0;   // kohm: ERl / Ibias (V / mA)
    double Res = 0;  // ohm: 0.3 / (Ibias / 1000)
    double Rd = 0;   // ohm: the same 0.3 V over the preset
};
// Leaving the bias box (Ibias already clamped to at least 1 mA). nullopt when
// RL, Res or Rd is beyond what the labels can show (RL with four decimals):
// the design restarts. A negative ERl gives a negative RL, shown as it comes.
std::optional<Polarizacion> polarizacion(double erl, double ibias);

// ---------------------------------------------------------------------------
// The Rb1 computation (a click on the Rb1a box) shown on the results panel.

struct DivisorBase {
    double Rb1 = 0;   // kohm: RL x 10 (S = 10)
    double ERes = 0;  // V: (Ibias / 1000) x Res
    double ERb1 = 0;  // V: Eq - (ERes + 0.6)
    double IRb1 = 0;  // A: ERb1 / (Rb1 x 1000)
    double Ib = 0;    // A: (Ibias / 1000) / 100 (beta 100)
    double IRb2 = 0;  // microampere: IRb1 x 1e6 - Ib x 1e6, held with four decimals
    double Rb2 = 0;   // ohm: (ERes + 0.6) / (IRb2 / 1e6)
};
// rl in kohm, ibias in mA, res in ohm, eq in V. nullopt when RL is 0, when
// IRb2 rounds to 0, or when IRb2 or a result is beyond what the numbers hold:
// the design restarts instead of the panel.
std::optional<DivisorBase> divisorBase(double rl, double ibias, double res, double eq);

// The preset Rb1b recommended (and Rb1a proposed equal to it): Rb1 less 10 %,
// Rb1 - Rb1 / 10 (kohm). Shown whole (plat::TextoEntero) in the step-8 text
// and on focus, with four decimals on a click.
double presetRecomendado(double rb1);

// ---------------------------------------------------------------------------
// Rb2, RLb and the bootstrap capacitor Cba.

// Cba in microfarads from the Rb1a box (kohm): 1000000 / ((Rb1a x 125.6) x 1000).
// nullopt for an Rb1a of 0: the caption keeps what it showed.
std::optional<double> cba(double rb1a);

// RLb recommended: 25 % of RL (kohm).
double rlbRecomendada(double rl);

// ---------------------------------------------------------------------------
// RLa and the input network (Enter in the RLa box).

// RLa proposed on entering its box: RL - RLb (kohm). It is also what a value
// below 1 is replaced with when the box is left.
double rlaCalculada(double rl, double rlb);

struct DatosRed {
    double rla = 0;   // kohm, Val(Text4)
    double rlb = 0;   // kohm, Val(Text3)
    double rb2 = 0;   // kohm, Val(Text8)
    double rb1b = 0;  // kohm, Val(Text7)
    double es = 0;    // V, Val(Text10)
    double RLw = 0;   // ohm
    double Res = 0;   // ohm
    double Eopp = 0;  // V peak to peak
};

// The computation in its order. Every divisor up to Zin must be non-zero: the
// first one that is not (or a result that is not finite) sets `reinicio`, and
// the design restarts without the panel; the values computed before it are
// kept by the window (Ibias and RL(total) are then already in Text5 and
// Label4). After Zin a capacitor or Vin that cannot be computed is nullopt
// and keeps its earlier value; its caption is not rewritten.
struct RedEntrada {
    double RLtotal = 0;                  // kohm, RLb + RLa
    std::optional<double> Ibias;         // mA: (Es / 2) / (RLb + RLa)
    std::optional<double> re;            // ohm: 25 / Ibias
    std::optional<double> RLac;          // ohm: RLa // (400 x RLw)
    std::optional<double> Vg;            // RLac / (Res + re)
    std::optional<double> Rbase;         // ohm: 100 x (Res + re)
    std::optional<double> Rp;            // ohm: Rb2 // Rbase
    std::optional<double> Zin;           // ohm: Rp // (Rb1b / Vg)
    bool reinicio = false;
    // Only when Zin was computed (Rs = Zin):
    std::optional<double> Cin;   // F: 1 / (125.6 x Zin)
    std::optional<double> Coo;   // F: 1 / (125.6 x RLw)
    std::optional<double> Cbp1;  // F: 1 / ((125.6 x RLa) x 1000)
    std::optional<double> Vin;   // V peak to peak: Eopp / Vg
};
RedEntrada redEntrada(const DatosRed& d);

// ---------------------------------------------------------------------------
// Rs and the generator signal.

// Ein (V peak to peak) with the chosen Rs (kohm): k = Rs x 1000 / Zin; below
// 2 the signal is doubled, from 2 on multiplied by k. nullopt when Zin is 0 or
// the result is not finite: Ein keeps its value and its caption is not
// rewritten.
std::optional<double> ein(double rsComercial, double zin, double vin);
// Total input impedance in kohm: (Zin + Rs x 1000) / 1000.
double impedanciaTotal(double zin, double rsComercial);
// Ein as volts r.m.s. for the caption: (Ein x 0.707) / 2.
double einEficaz(double ein);

// ---------------------------------------------------------------------------
// The peak output current (Enter in the Vce(sat) box).

// Ex = VceSat + ERes (V).
double ex(double vceSat, double eres);
// (Eq - Ex) / RLw (A). nullopt when RLw is 0 (a reopened design): the value
// and its captions stay as they were.
std::optional<double> corrientePico(double eq, double ex, double rlw);

// ---------------------------------------------------------------------------
// Report.

// Generator power in microwatts, whole: Fix(((Ein / 2) x 0.707)^2 /
// (Rs x 1000 + Zin) x 1000000), Ein in V peak to peak, Rs in kohm, Zin in ohm.
// nullopt (no Pg line) when the divisor is 0.
std::optional<double> pg(double ein, double rsComercial, double zin);

} // namespace form11
