#pragma once
// Phase-splitter designer (Form9): the numbers of every design step as plain
// functions over doubles. No widget and no text of a step: the window reads
// its boxes with plat::Val, calls these, and writes the results in the form
// each step names (plat::Texto "plain", plat::Cuatro "4-decimal",
// plat::TextoEntero "whole").
//
// The circuit: one transistor whose signal enters at the base (generator Rg
// through C1) and leaves at the collector (C2) and at the emitter (C3) with
// equal amplitude and opposite phase, because the collector resistor RL and
// the emitter resistor Res are equal (unity gain). The base divider is Rb2 to
// ground and the preset Rb1 to the supply Es; each output feeds a load RLw.
//
// Units: kohm for resistors (RL only in ohm inside the supply step), mA for
// QIc and IC, A for the base-divider currents, V for voltages (Eopp peak to
// peak, Ein and Eo r.m.s.), Hz for Fo, millifarad for C1 and C2 (a resistor in
// kohm); the labels show 1000 x C with " mF".
//
// The constants are the ones the student is taught with and stay as written:
// 0.707 and 1.41 (Ein <-> Eopp, so a value walked round comes back 0.3 %
// smaller), 6.28 and a tenth of the impedance for each coupling capacitor,
// 1 V above the swing for the collector-emitter voltage, 4 V as the least
// supply, a fixed 0.6 V base-emitter drop in the collector-current check,
// and a band of 10 % of QIc for that check.
//
// Failures: a function returns std::nullopt where a value cannot be computed
// (a zero divisor, a result that is not a finite number) or where a value the
// step shows in four-decimal form lies beyond what that form can show (about
// 9.2e14). The window then shows a short message of ours and sends the focus
// to the box that must change, unless the function says otherwise.
//
// Box -> what its step uses (v is plat::Val of the box's text):
//   Text4  Rg      leave: recortar(Rg)
//   Text8  QIc     leave: recortar(QIc)
//   Text9  RLw     leave: recortar(RLw)
//   Text13 Eopp    leave: recortar(Eopp) (the Vg box is set to "1")
//   Text14 Ein     focus: einDeEopp(Val(Text13), Val(Text11)); click: einAlClic(Text13, Text11);
//                  leave: salirEin(v, stored Eopp)
//   Text11 Vg      no computation (Enter: the unity-gain message, "1")
//   Text10 S       leave: recortar(S)
//   Text2  Beta    leave: recortar(Beta)
//   Text12 Fo      leave: recortar(Fo)
//   Text5  Ec max  Enter: superaEcMax(stored Eopp + 1, v), then recortar(EcMax) for the box only
//   Text6  Ic max  Enter: superaIcMax(Val(Text8), v); leave: recortar(IcMax)
//   Text7  Vbe     leave: recortar(Vbe), then fuenteMinima(Val(Text13))
//   Text20 Es      focus: fuenteMinima(Val(Text13)); Enter: recortar(Es) for the box only,
//                  then pasoFuente(v, Val(Text8), Val(Text13), Val(Text9))
//   Text15 RL      focus: rlPropuesta(stored ERL, stored QIc); leave: pasoRL(v, Val(Text8), Val(Text13))
//   Text16 Rb2     focus and Command1: rb2Propuesta(Val(Text10), stored RL, Val(Text9));
//                  leave: rb2AlSalir(v, stored S, RL, RLw), then divisorBase(...)
//   Text17 Rb1     focus: estabilidadObtenida(Val(Text16), Val(Text15));
//                  Enter: rb1AlAceptar, acoplamiento, corrienteObtenida, fueraDeBanda
//   Picture2       the analysis sheet: analizarTextos(...)
#include "designers/framework/cifras.h"
#include "designers/framework/recorte.h"

#include <QString>
#include <optional>

namespace form9 {

// The numbers the window keeps between steps: 0 in a new window and in a
// reopened one (none of them is saved). Each step reads the boxes it needs
// again; these carry only what a later step takes from an earlier one.
struct Valores {
    // Rg (kohm) and Zin (kohm) share one value: the Rg box's events write Rg,
    // the Enter of the Rb1 step writes Zin.
    double RgZin = 0;
    double QIc = 0;     // mA
    double RLw = 0;     // kohm (the supply step holds it in ohm, RLwOhm)
    double Eopp = 0;    // V peak to peak; the Ein step rewrites the box, not this
    double Vg = 0;
    double Ein = 0;     // V r.m.s.
    double S = 0;
    double Beta = 0;
    double Fo = 0;      // Hz
    double EcMax = 0;   // V
    double IcMax = 0;   // mA
    double Vbe = 0;     // V
    double Eq = 0;      // V, collector-emitter voltage: Eopp + 1
    double ERL = 0;     // V across RL
    double ERe = 0;     // V across Res, always equal to ERL
    double Emin = 0;    // V, least supply
    double Es = 0;      // V, supply
    double RL = 0;      // ohm in the supply step and on the RL box's focus, kohm once that box is left
    double RLwOhm = 0;  // ohm, the supply step's comparison
    double Res = 0;     // kohm, equal to RL
    double BetaRes = 0; // kohm, Beta x Res
    double Rb2 = 0;     // kohm
    double ZinDivisor = 0;  // kohm, the Rb2 step's own Zin for the Rb1 formula
    double Rb1 = 0;     // kohm, held with four decimals
    double C1 = 0, C2 = 0;  // millifarad
    // The collector-current check.
    double VRb1 = 0;    // V across Rb1
    double IRb1 = 0, IRb2 = 0, IB = 0;  // A
    double IC = 0;      // mA
};

// The four-decimal text of v (plat::Cuatro) when v is finite and within the
// range that form can show (about +-9.2e14), else nullopt.
using disenos::cuatroEnRango;

// True when the text begins with a number (blanks and a sign may come first):
// "12", " .5", "1.2.3" do, "", ".", "abc" do not. A box that does not is read
// as 0 by plat::Val.
bool empiezaConNumero(const QString& texto);

// ---------------------------------------------------------------------------
// Clamps of the input boxes with a fixed replacement. A value strictly below
// `minimo` becomes `reemplazo`, one strictly above `maximo` (where there is
// one) becomes `reemplazoAlto`; a value equal to a limit stays.

enum class Caja {
    Text4,   // Rg: below 1 becomes 10; always rewritten
    Text8,   // QIc: below 0.5 becomes 0.5; always rewritten
    Text9,   // RLw: below 0.1 becomes 10; always rewritten
    Text13,  // Eopp: below 1 becomes 1; always rewritten
    Text10,  // S: below 1 or above 1000 becomes 10; rewritten only then
    Text2,   // Beta: below 0.000001 becomes 100; rewritten only then
    Text12,  // Fo: below 0.000001 becomes 20; rewritten only then
    Text5,   // Ec max, on Enter: below 0.000001 the box shows 30, the Enter compares with v
    Text6,   // Ic max: below 0.000001 becomes 100; rewritten only then
    Text7,   // Vbe: below 0.2 becomes 0.2, above 0.7 becomes 0.6; always rewritten
    Text20,  // Es, on Enter: below 0.000001 the box shows 4, the Enter computes with v
    Text15,  // RL: below 0.000001 becomes 11 (not the proposed RL); always rewritten
};

// The clamp of a box, as the control table holds it (above 0.7 the Vbe box
// takes its own replacement, 0.6).
const disenos::Limite& limite(Caja c);

struct Recorte {
    double valor = 0;
    bool reemplazado = false;
    bool reescribir = false;  // the box then shows plat::Texto(valor)
};
Recorte recortar(Caja c, double v);

// ---------------------------------------------------------------------------
// Circuit data (Rg to Vbe)

// Ein (V r.m.s.) for a swing Eopp (V peak to peak) and a gain Vg:
// Eopp / 2 x 0.707 / Vg. nullopt: Vg 0 or a result that is not finite (on
// the Ein box's focus the window then does what a failed click does).
std::optional<double> einDeEopp(double eopp, double vg);
// A click on the Ein box, from the texts of the Eopp and Vg boxes: nullopt
// also when either text does not begin with a number. The window then
// switches the Vg box on and gives it the focus; the Ein box keeps its text.
std::optional<double> einAlClic(const QString& textoEopp, const QString& textoVg);
// The Eopp box after Ein is left: v x 1.41 x 2 (1.7675 gives 4.98435, since
// 0.707 x 1.41 is not 1). nullopt: the result is not finite.
std::optional<double> eoppDeEin(double ein);

// Leaving the Ein box.
struct SalidaEin {
    double ein = 0;              // the Ein box shows plain(ein)
    std::optional<double> eopp;  // when set, the Eopp box shows plain(eopp); the stored Eopp stays
};
// v below 0.000001: Ein = stored Eopp / 2 x 0.707 (no gain), the Eopp box is
// not touched. Otherwise Ein = v and the Eopp box gets eoppDeEin(v). nullopt:
// that Eopp is not finite (the focus goes back to the Ein box).
std::optional<SalidaEin> salirEin(double v, double eoppGuardado);

// Eq = Eopp + 1 (V).
double eqDeEopp(double eopp);
// Enter in the Ec max box: the voltage message when Eq > Ec max (strictly);
// Ec max equal to Eq passes.
bool superaEcMax(double eq, double ecMax);
// Enter in the Ic max box: the current message when QIc > Ic max (strictly).
bool superaIcMax(double qic, double icMax);

// The least supply, on leaving the Vbe box (Label19 and the supply box show
// 4-decimal(Emin)) and on the supply box's focus.
struct FuenteMinima {
    double ERL = 0;   // 0.5 x Eopp
    double ERe = 0;   // = ERL
    double Eq = 0;    // Eopp + 1
    double Emin = 0;  // Eq + ERL + ERe, that is 2 x Eopp + 1, at least 4
    bool elevadaA4 = false;  // the sum was below 4: the supply box's focus writes plain(4)
};
// nullopt: Emin beyond the four-decimal form (or not finite).
std::optional<FuenteMinima> fuenteMinima(double eopp);

// ---------------------------------------------------------------------------
// Supply (Enter in Text20)

struct PasoFuente {
    double QIc = 0, Es = 0, Eopp = 0;  // stored: Val(Text8), v, Val(Text13)
    double Eq = 0;       // Eopp + 1
    double ERL = 0;      // (Es - Eq) / 2; ERe the same
    double RLohm = 0;    // ERL / (QIc / 1000)
    double RLwOhm = 0;   // RLw x 1000
    // RL < RLw (strictly): the low-supply question (Yes: back to the supply
    // box). After No: `negativa` gives the insufficient-supply message, else
    // Label19 shows "RL = " 4-decimal(RLohm / 1000).
    bool baja = false;
    bool negativa = false;  // RLohm / 1000 < 0
    // Not baja: Label19 and Label20 show whole(RLohm / 1000).
};
// es: the typed v (a value below 0.000001 is put right in the box by
// recortar(Text20) but this Enter computes with v). nullopt: QIc 0, a result
// that is not finite, or a proposed RL beyond the four-decimal form.
std::optional<PasoFuente> pasoFuente(double es, double qic, double eopp, double rlw);

// ---------------------------------------------------------------------------
// RL and Res (Text15)

// The RL box's focus: the proposed RL in kohm, (ERL / (QIc / 1000)) / 1000,
// shown 4-decimal. nullopt: QIc 0, not finite, beyond the four-decimal form.
std::optional<double> rlPropuesta(double erl, double qic);

// Leaving the RL box. Each action that cannot be carried out is nullopt: the
// window then sends the focus to the supply box and goes on with the next
// action (the captions of a failed action keep what they showed).
struct PasoRL {
    Recorte rl;                  // recortar(Text15, v): RL and Res (kohm)
    std::optional<double> ERL;   // RL x 1000 x (QIc / 1000); Label22 and Voltaje show 4-decimal
    bool erlInsuficiente = false;  // ERL < Eopp / 2 (strictly): the RL message; the step goes on
    std::optional<double> Es;    // 2 x ERL + Eopp + 1; the supply box shows plain(Es)
    std::optional<double> rlComprobada;  // ERL / QIc (kohm); Label19 shows "RL=" 4-decimal
    bool panelBajaVce = false;   // Eopp + 1 < 3 (strictly): the low collector-emitter voltage panel
};
// v: Val(Text15) as left; qic = Val(Text8); eopp = Val(Text13). Label23
// shows the stored Eq of the supply step (cuatroEnRango).
PasoRL pasoRL(double v, double qic, double eopp);

// ---------------------------------------------------------------------------
// Base divider (Text16, Command1) and Rb1 (Text17)

// Rb2 = S x (RL x RLw) / (RL + RLw), kohm ("Rb2 = S x Res // RLw"). Shown
// whole in Label21 and 4-decimal in the box. nullopt: RL + RLw is 0, not
// finite, beyond the four-decimal form.
std::optional<double> rb2Propuesta(double s, double rl, double rlw);

// Leaving the Rb2 box: v below 0.00001 becomes rb2Propuesta from the stored
// S, RL and RLw (Label21 "Rb2 = " 4-decimal, the box plain). nullopt: that
// replacement cannot be computed.
std::optional<Recorte> rb2AlSalir(double v, double s, double rl, double rlw);

// Zin = (Beta x Res) x Rb2 / ((Beta x Res) + Rb2), kohm: the base divider in
// parallel with the resistance seen into the base. nullopt: zero sum or not
// finite.
std::optional<double> zinEntrada(double betaRes, double rb2);

// Rb1 = Zin x VRb1 / (ERL + Vbe), brought to four decimals (it is held with
// four). nullopt: ERL + Vbe is 0, not finite, beyond the four-decimal form.
std::optional<double> rb1Divisor(double zin, double vrb1, double erl, double vbe);

// Leaving the Rb2 box, after rb2AlSalir: the proposed Rb1.
struct DivisorBase {
    double BetaRes = 0;  // Beta x Res, kohm (stored)
    double Zin = 0;      // zinEntrada(BetaRes, Rb2), kohm (stored as ZinDivisor)
    double Eq = 0;       // Eopp + 1
    double ERL = 0;      // RL x 1000 x (QIc / 1000)
    double VRb1 = 0;     // ERL + Eq - Vbe: the supply less the base voltage
    double Rb1 = 0;      // rb1Divisor(Zin, VRb1, ERL, Vbe): Label24 whole, the box plain
};
// rb2: the box's value after rb2AlSalir; beta = Val(Text2); rl = Val(Text15)
// (both RL and Res); eopp = Val(Text13); qic = Val(Text8); vbe = Val(Text7).
std::optional<DivisorBase> divisorBase(double rb2, double beta, double rl, double eopp, double qic, double vbe);

// The Rb1 box's focus: the stability factor the chosen resistors give,
// Rb2 / Res, written plain into the S box. nullopt: Res 0 or not finite.
std::optional<double> estabilidadObtenida(double rb2, double res);

// Enter in the Rb1 box: the Rb1 to hold (four decimals). A v below
// 0.0000001, or one that rounds to 0 at four decimals, is replaced by
// rb1Divisor from the Rb2 step's stored Zin, VRb1, ERL and Vbe, which the box
// then shows (plain). nullopt: v is beyond the four-decimal form, or its
// replacement cannot be computed.
std::optional<Recorte> rb1AlAceptar(double v, double zin, double vrb1, double erl, double vbe);

// A coupling capacitor in millifarad whose reactance at Fo is a tenth of the
// resistance R (kohm) it feeds: 1 / (R x (0.1 x (Fo x 6.28))). nullopt: a
// zero divisor or not finite.
std::optional<double> capacitor(double fo, double rKohm);

// Enter in the Rb1 box: input impedance and coupling capacitors.
struct Acoplamiento {
    double BetaRes = 0;  // Beta x Res (stored)
    double Zin = 0;      // kohm (stored as RgZin); Label25 shows "Zin=" whole
    double C1 = 0;       // mF, capacitor(Fo, Zin); Label26 shows 4-decimal(1000 x C1)
    double C2 = 0;       // mF, capacitor(Fo, RLw); Label27 and Label28 show 4-decimal(1000 x C2)
};
// rb2 = Val(Text16), beta = Val(Text2), res = Val(Text15), fo = Val(Text12),
// rlw = Val(Text9). nullopt: Zin or a capacitor cannot be computed, or 1000 x C
// is beyond the four-decimal form.
std::optional<Acoplamiento> acoplamiento(double rb2, double beta, double res, double fo, double rlw);

// The collector current that the chosen Rb1 gives, as a milliammeter would
// show it, with a fixed base-emitter drop of 0.6 V.
struct CorrienteObtenida {
    double ERL = 0;   // (QIc / 1000) x (Res x 1000), V
    double VRb1 = 0;  // Es - (ERL + 0.6), V
    double IRb1 = 0;  // VRb1 / (Rb1 x 1000), A
    double IRb2 = 0;  // (ERL + 0.6) / (Rb2 x 1000), A
    double IB = 0;    // IRb1 - IRb2, A
    double IC = 0;    // IB x Beta x 1000, mA; Text18 shows 4-decimal(IC) and " mA"
};
// es = Val(Text20), qic = Val(Text8), res = Val(Text15), rb1: the held Rb1,
// rb2 = Val(Text16), beta = Val(Text2). nullopt: Rb1 or Rb2 is 0, a result is
// not finite, or IC is beyond the four-decimal form.
std::optional<CorrienteObtenida> corrienteObtenida(double es, double qic, double res, double rb1, double rb2,
                                                   double beta);
// The collector-current message: IC > QIc + QIc x 0.1 or IC < QIc - QIc x 0.1
// (strictly; exactly 110 % or 90 % passes).
bool fueraDeBanda(double ic, double qic);

// ---------------------------------------------------------------------------
// Analysis sheet (the green light)

struct Analisis {
    double Zin = 0;      // Rb2 x (Beta x RL) / (Rb2 + Beta x RL), kohm (stored as RgZin)
    double ZinOhm = 0;   // 1000 x Zin
    double RgOhm = 0;    // 1000 x Rg
    double Eo = 0;       // Eopp / 2 x 0.707, V r.m.s.
    double Pout = 0;     // Eo^2 / (1000 x RLw), W
    double Pin = 0;      // Eo^2 / (1000 x Zin), W (from Eo, not from the Ein box)
    double Pg = 0;       // Eo^2 / (1000 x Rg), W
    // ZinOhm > RgOhm (strictly): text A with image2; otherwise text B with Image5.
    bool zinMayorQueRg = false;
};
// Microwatts of a power in watts: 1000000 x W. Pout and Pin are shown whole,
// Pg 4-decimal.
double microvatios(double vatios);
// rb2 = Text16, beta = Text2, rl = Text15, rg = Text4 (kohm), eopp = Text13,
// rlw = Text9 (kohm). nullopt: a zero divisor (Rb2 + Beta x RL, Zin, RLw or
// Rg), a result that is not finite, or Pg in microwatts beyond the
// four-decimal form; the sheet is then left as it was.
std::optional<Analisis> analizar(double rb2, double beta, double rl, double rg, double eopp, double rlw);
// The same from the six boxes' texts: nullopt also when one of them is empty
// or does not begin with a number.
std::optional<Analisis> analizarTextos(const QString& text16, const QString& text2, const QString& text15,
                                       const QString& text4, const QString& text13, const QString& text9);

} // namespace form9
