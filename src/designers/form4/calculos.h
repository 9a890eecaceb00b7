#pragma once
// Common-base designer: the numbers of every design step, as plain functions
// that need no window.
//
// The stage: the signal enters at the emitter through C1; the base is held at
// signal ground by C3 and biased by the divider Rb1 (a preset, from the
// supply) and Rb2 (to ground); Res from the emitter to ground; RL from the
// supply to the collector, which feeds the load RLw through C2. The analysis
// compares it with the same stage as a common emitter with Res bypassed (the
// signal at the base, Ce across Res).
//
// Constants are the ones the program teaches with: 0.707 and 1.41 (not
// 1/sqrt 2 and sqrt 2), 25 mV for r'e, 6.28 (not 2 pi), 0.1 in the output and
// bypass capacitors (a reactance of a tenth of the resistance served) but not
// in the common-base input capacitor, 20 degrees C in the stability voltage,
// 0.6 V for Vbe in the collector-current check, +-10 % around QIc'.
//
// Units as the boxes take them: kohm for Res, RL, RLw, Rb1 and Rb2 typed in a
// box; ohm for r'e, Zin, RLac of the supply step and the computed Res and
// Rb1; mA for currents; V for voltages; Hz for fo; farad for capacitors; watt
// for powers.
//
// Failures: a function returns std::nullopt (or NoCalculable) where a value
// cannot be worked out or shown: a zero divisor, a result that is not finite,
// or a value shown in the four-decimal form beyond what that form can show
// (about 9.2e14). Every value a result says is shown in the four-decimal form
// is within that range, and every value shown in the full form or as a whole
// number is finite. A step function that fails leaves the working values as
// they were.
//
// Box -> what its step uses (leave = LostFocus):
//   Text1  %dQIc     leave: recortar (then TemperaturaAmbiente := kTemperaturaAlSalirText1)
//   Text3  T         focus: textoTemperatura(TemperaturaAmbiente); leave: recortar
//   Text4  dVbe      leave: recortar
//   Text8  QIc       leave: recortar
//   Text9  RLw       leave: recortar
//   Text13 Eopp      leave: recortar;  click: the working Eopp (full form)
//   Text11 Vg        leave: recortar
//   Text14 Ein       focus: entrarEin; leave: salirEin; click: einAlClic
//   Text10 S         leave: recortar
//   Text2  Beta      leave: recortar
//   Text12 fo        leave: recortar
//   Text5  Ec(max)   Enter: recortar (alEnter row), eqDeEopp, ecMaxSuperada
//   Text6  Ic(max)   Enter: icMaxSuperada; leave: recortar
//   Text7  Vbe       leave: recortar, then estabilidad (ERes, Res)
//   Text18 Res       Enter: aceptarRes; leave: salirRes (r'e); click: the computed Res / 1000
//   Text20 Es        focus: entrarFuente; Enter: aceptarFuente (then noInsista after No)
//   Text15 RL        focus: the working RL (four-decimal); leave: salirRL, then resultadosRL
//   Text16 Rb2       focus: the working Rb2; Enter: aceptarRb2; leave: salirRb2
//   Text17 Rb1       focus: entrarRb1 (S); Enter: aceptarRb1; leave: salirRb1
//   Picture2         analizar;  Image4 drop: comparar;  Picture1: volver
//   left clicks      valorAlClic (the fixed put-back values)
#include "designers/framework/cifras.h"

#include <QString>

#include <optional>

namespace form4 {

// The nineteen input boxes, in the order of the Enter chain.
enum class Caja {
    Text1, Text3, Text4, Text8, Text9, Text13, Text11, Text14, Text10, Text2,
    Text12, Text5, Text6, Text7, Text18, Text20, Text15, Text16, Text17
};
// "Text1", "Text20" ...
QString nombre(Caja c);

// ---------------------------------------------------------------------------
// Number forms

// What the four-decimal form can show: the framework's.
using disenos::cabeEnCuatro;
using disenos::kLimiteCuatro;

// ---------------------------------------------------------------------------
// Working values: the numbers that pass from one step to a later one (0 in a
// new window and in a reopened design: the design file holds texts only).
struct Valores {
    // Circuit and transistor data (first fourteen steps).
    double DeltaQIc = 0;  // %, allowed change of QIc at the top temperature
    double T = 0;         // degrees C, top ambient temperature
    double DeltaVbe = 0;  // mV per degree C
    double QIc = 0;       // mA, the designed quiescent current (never QIc')
    double RLw = 0;       // kohm, load
    double Eopp = 0;      // V peak to peak; taken from the Eopp box on the Ein box's focus and re-read later
    double Vg = 0;        // voltage gain; taken on the Ein box's focus, recomputed by the RL step
    double Ein = 0;       // V rms
    double EinPropuesta = 0;  // V rms, the Ein the program last wrote into the Ein box
    double S = 0;         // stability factor
    double Beta = 0;
    double Fo = 0;        // Hz, lowest signal frequency
    double EcMax = 0;     // V
    double IcMax = 0;     // mA
    double Vbe = 0;       // V
    double ERes = 0;      // V, stability voltage across Res
    double Res = 0;       // ohm, the computed emitter resistor
    // Resistors, gain and checks (last five steps).
    double ResNormal = 0;    // kohm, Res accepted in its box
    double QIcN = 0;         // mA, QIc' that the standard Res gives (ERes / Res)
    double re = 0;           // ohm, r'e = 25 mV / QIc
    double EsMin = 0;        // V, least supply
    double Es = 0;           // V, supply used by the checks of the supply step
    double Eq = 0;           // V, collector-emitter voltage
    double RLacOhm = 0;      // ohm, AC load the gain asks for (supply step)
    double RL = 0;           // kohm, collector resistor
    double ERL = 0;          // V across RL
    double EsNecesaria = 0;  // V, supply the standard RL needs
    double RLac = 0;         // kohm, RL // RLw with the standard RL
    double Rb2 = 0;          // kohm, held to four decimals
    double Req = 0;          // ohm, Rb2 // Beta x Res
    double VRb1 = 0;         // V across Rb1
    double Rb1 = 0;          // ohm, computed by the Rb2 step
    double Rb1Preset = 0;    // kohm, the preset accepted in its box
    double Zin = 0;          // ohm, input impedance (= r'e)
    double Cin = 0;          // F, C1 (and C3 in the common-base arrangement)
    double Cout = 0;         // F, C2
    double Ce = 0;           // F, the emitter bypass of the comparison
    double Pout = 0;         // W, by the last analysis
    double PgenBC = 0;       // W
    double PgenEC = 0;       // W
};

// ---------------------------------------------------------------------------
// The clamps of the input boxes are the rows' `limite` in the table of
// controls (textos.h); Ein, Res, Es, Rb2 and Rb1 have rules of their own
// (salirEin, aceptarRes, aceptarFuente, salirRb2, aceptarRb1 / salirRb1).

// The working value a box's clamp (or its left click) gives the accepted
// value to; nullptr for the boxes with rules of their own.
double Valores::*destino(Caja c);

// The working temperature (degrees C) set whenever the first box is left.
inline constexpr double kTemperaturaAlSalirText1 = 75;
// The temperature box on focus: the shared working temperature rounded to a
// whole number, a half to the even neighbour, without a 16-bit limit.
QString textoTemperatura(double temperaturaAmbiente);

// The value a left click puts back into a box (the box shows it in full
// form and its working value takes it); nullopt for the boxes whose click
// does something else (Eopp, Ein, Res, Es, RL, Rb2, Rb1).
std::optional<double> valorAlClic(Caja c);

// ---------------------------------------------------------------------------
// Steps 1-14: circuit and transistor data

// Ein (V rms) for a peak-to-peak output and a gain: (Eopp / 2 x 0.707) / Vg.
std::optional<double> einDeEopp(double eopp, double vg);
// Eopp (V pp) for an input: Ein x 1.41 x 2 x Vg.
std::optional<double> eoppDeEin(double ein, double vg);

// The Ein box gets the focus: Vg and Eopp are taken from their boxes and held;
// the proposed Ein goes into the box (full form). Sets Vg, Eopp, Ein and
// EinPropuesta.
std::optional<double> entrarEin(Valores& v, double vg11, double eopp13);

// The Ein box is left with `valor`. Below 0.000001 the proposal of the held
// Eopp and Vg goes back into the box. Otherwise the value is written back and,
// when it is not the Ein the program proposed (the student gave an input of
// his own), the Eopp it gives goes into the Eopp box; the held Eopp does not
// change. Sets Ein.
struct SalidaEin {
    double Ein;                  // the box's text (full form)
    std::optional<double> Eopp;  // the Eopp box's new text (full form), when written
};
std::optional<SalidaEin> salirEin(Valores& v, double valor);

// The Ein box's left click: from the texts of the Vg and Eopp boxes. nullopt
// (the message "Debe tener lleno los casilleros de Vg y Eopp...") when either
// text does not begin with a number, Vg is 0 or Ein is not finite. Sets Vg,
// Eopp, Ein and EinPropuesta.
std::optional<double> einAlClic(Valores& v, const QString& texto11, const QString& texto13);

// Step 12: Eq = Eopp + 1 with the held Eopp.
double eqDeEopp(double eopp);
// Eq above Ec max (strict): the critical message, focus stays.
bool ecMaxSuperada(double eq, double ecMax);
// QIc above Ic max (strict): the critical message, focus stays.
bool icMaxSuperada(double qic, double icMax);

// Step 14, after the Vbe clamp: ERes = ((T - 20) x (dVbe / 1000) x 100) / %dQIc
// (V) and Res = ERes / (QIc / 1000) (ohm), with the working T, dVbe, %dQIc and
// QIc. Shown: ERes and Res / 1000 in four-decimal form. Sets ERes and Res.
bool estabilidad(Valores& v);

// ---------------------------------------------------------------------------
// Step 15: Res

// Enter with `valor` (kohm): below 0.0001 the computed Res / 1000; written
// back in full form. QIc' = ERes / Res goes into the QIc box (full form).
// Sets ResNormal and QIcN.
struct AceptarRes {
    double Res;   // kohm
    double QIcN;  // mA
};
std::optional<AceptarRes> aceptarRes(Valores& v, double valor);

// Leaving: r'e = 0.025 / (QIc / 1000) with the designed QIc (four-decimal
// form in the r'e label). Sets re.
std::optional<double> salirRes(Valores& v);

// ---------------------------------------------------------------------------
// Step 16: supply

// Focus, with the Eopp box's value: ERL = Eopp x 0.5, Eq = (Eopp, or 2 below
// 2) + 1, Es(min) = ERes + ERL + Eq and at least 4 (shown in four-decimal
// form). Sets Eopp, ERL, Eq and EsMin.
bool entrarFuente(Valores& v, double eopp13);

// The supply is short of the least supply. Compared with the least supply as
// the box and the label show it (four decimals), so that the proposed value
// itself passes.
bool fuenteInsuficiente(double es, double esMin);
// Eq of the supply step's Enter: Eopp + 1, at least 3.
double eqFuente(double eopp);
// RL (kohm) = RLw x (RLac / 1000) / (RLw - RLac / 1000); nullopt for a zero
// denominator or a result that is not finite.
std::optional<double> rlDeCarga(double rlw, double rlacOhm);

enum class CasoFuente {
    Insuficiente,   // Es < Es(min): the clipping warning, focus stays, nothing else
    Normal,         // RL >= 0.1: "RL = " + whole RL, on to the RL box
    CorrienteBaja,  // RL < 0.1, or a zero denominator: the low-current question
    NoCalculable,   // a value no box can show: the working values are as they were
};
struct AceptarFuente {
    CasoFuente caso;
    // True: the box is rewritten with Es (full form); false: a supply below
    // 0.000001 was taken as Es(min) for the checks and the box keeps its text.
    bool reescribir = false;
    bool denominadorCero = false;
};
// Enter with the boxes' values: supply `valor`, Eopp box, QIc box. Sets QIcN
// and Es; past the supply check also Eopp, Eq, RLacOhm, RL and ERL (after a
// zero denominator RL and ERL keep their values). When `caso` is Normal, or
// CorrienteBaja with RL of 0.05 or more, RL is within the four-decimal form.
AceptarFuente aceptarFuente(Valores& v, double valor, double eopp13, double qic8);
// After No to the low-current question: RL below 0.05 gives "No insista...".
bool noInsista(double rl);

// ---------------------------------------------------------------------------
// Step 17: RL

// Leaving with the boxes' values: RL box (the clamp of its row applied
// here), Eopp box, QIc box. ERL = (QIc' / 1000) x RL x 1000; the question when
// 2 x ERL < Eopp (strict). Sets Eopp, QIcN, RL and ERL.
struct SalidaRL {
    double RL;      // kohm, written back (full form)
    bool pregunta;  // ask "En tiempo de diseño, la pequeña Vg asignada ..."
};
std::optional<SalidaRL> salirRL(Valores& v, double valor15, double eopp13, double qic8);

// The results after Yes or without the question, with the Res box's value
// (kohm) and the S box's value. Sets EsNecesaria, RLac, Vg, S and Rb2.
struct ResultadosRL {
    double EsNecesaria;  // ERes + ERL + Eq: the supply box (full form)
    double RLmostrada;   // ERL / QIc': "RL = " (four-decimal)
    double RLac;         // kohm, (RL' x RLw) / (RL' + RLw): "RLac = " (four-decimal)
    double Vg;           // RLac x 1000 / r'e: the Vg box (full form)
    double Rb2;          // kohm, Res x S held to four decimals
    // Also within range: ERL ("ERl = ") and Eq ("Eq =") in four-decimal form.
};
std::optional<ResultadosRL> resultadosRL(Valores& v, double res18, double s10);

// ---------------------------------------------------------------------------
// Step 18: Rb2

// Enter: Rb2 := the box value held to four decimals. Sets Rb2.
std::optional<double> aceptarRb2(Valores& v, double valor16);

// Leaving with the boxes' values: Rb2 box, Res box, Beta box, Vbe box. Rb2
// below 0.00001 becomes Res x S (with the S of the RL step). Then the divider:
// Beta x Res, Req = Rb2 // Beta x Res, V(Rb1) = ERL + Eq - Vbe,
// Rb1 = Req x V(Rb1) / (ERes + Vbe). Sets Rb2, Beta, Vbe, Req, VRb1 and Rb1.
struct SalidaRb2 {
    double Rb2;        // kohm, four decimals
    bool reemplazado;  // the box gets Rb2 (full form) and "Rb2 =" Rb2 " Kohm"
    double Rb1;        // ohm; Rb1 / 1000 in four-decimal form for the label and the Rb1 box
};
std::optional<SalidaRb2> salirRb2(Valores& v, double valor16, double res18, double beta2, double vbe7);

// ---------------------------------------------------------------------------
// Step 19: Rb1 preset

// Focus: S = Rb2 (four decimals) / Res, into the S box (full form). Sets S.
std::optional<double> entrarRb1(Valores& v, double res18, double rb2_16);

// C1 of the common-base stage: 1 / (6.28 x fo x Zin), Zin in ohm; no 0.1
// factor, the input sees r'e alone.
std::optional<double> capacitorEntrada(double fo, double zin);
// C2: 1 / (6.28 x fo x 0.1 x RLw x 1000), RLw in kohm.
std::optional<double> capacitorSalida(double fo, double rlw);

// Enter with the boxes' values: Rb1 box (below 0.0000001: the computed Rb1 /
// 1000, written into the box in full form), Rb2 box, fo box, RLw box.
// Zin = r'e, Cin = 1 / (6.28 x fo x r'e), Cout = 1 / (6.28 x fo x 0.1 x RLw x
// 1000). Sets Rb1Preset, Rb2, Zin, Fo, Cin, RLw and Cout.
struct AceptarRb1 {
    double Rb1;        // kohm: "Rb1 = " (four-decimal)
    bool reemplazado;  // the box gets Rb1 (full form)
    double Zin;        // ohm, shown whole
    double CinMicro;   // microfarad, four-decimal (C1 and C3)
    double CoutMicro;  // microfarad, four-decimal (C2)
};
std::optional<AceptarRb1> aceptarRb1(Valores& v, double valor17, double rb2_16, double fo12, double rlw9);

// The collector current the preset gives, from the supply, Rb1, Rb2, Res, QIc
// and Beta boxes (kohm, V, mA), with Vbe taken as 0.6 V.
struct Obtenida {
    double ERes;  // V, (QIc' / 1000) x (Res x 1000)
    double VRb1;  // V, Es - (ERes + 0.6)
    double IRb1;  // A
    double IRb2;  // A
    double Ib;    // A, IRb1 - IRb2
    double Ic;    // mA, Ib x Beta x 1000 (four-decimal)
};
std::optional<Obtenida> corrienteObtenida(double es, double rb1, double rb2, double res, double qicN, double beta);
// Outside QIc' +- 10 % (strict on both sides): the Rb1 warning.
bool fueraDeTolerancia(double ic, double qicN);

// Leaving: the check with the boxes' values. An Rb1 box below 0.0000001
// takes the Enter rule's replacement (the computed Rb1 / 1000) first.
struct SalidaRb1 {
    double Rb1;        // kohm used by the check
    bool reemplazado;  // the box gets Rb1 (full form)
    Obtenida obtenida;
    bool fuera;        // fueraDeTolerancia
};
std::optional<SalidaRb1> salirRb1(const Valores& v, double es20, double rb1_17, double rb2_16, double res18,
                                  double qic8, double beta2);

// ---------------------------------------------------------------------------
// Analysis sheet and comparison, from the working values. A value that
// cannot be computed is empty: its caption keeps what it showed.

// Pout = ((Eopp / 2) x 0.707)^2 / (RLw x 1000); PgenBC = (((Eopp / 2) x
// 0.707) / Vg)^2 / r'e. Sets Pout and PgenBC when they are computed.
struct Analisis {
    std::optional<double> PoutMicro;    // microwatt, four-decimal
    std::optional<double> PgenBCMicro;  // microwatt, four-decimal
    // 2 x ERL < Eopp (strict): the clipped trace; otherwise the clean one.
    bool recortada;
};
Analisis analizar(Valores& v);

// Dropping the generator on the input capacitor, with the Res box's value
// (kohm): the bypassed common-emitter stage. Cin = 1 / (6.28 x fo x 0.1 x
// Beta x r'e), Cout as before, Ce = 1 / (6.28 x fo x 0.1 x Res x 1000),
// PgenEC = (((Eopp / 2) x 0.707) / Vg)^2 / (Beta x r'e). Sets Cin, Cout, Ce and
// PgenEC when they are computed.
struct Comparacion {
    std::optional<double> ZinEC;        // ohm, whole part of r'e x Beta
    std::optional<double> CinMicro;     // microfarad, four-decimal (C3)
    std::optional<double> CoutMicro;    // C2
    std::optional<double> CeMicro;      // C1
    std::optional<double> PgenECMicro;  // microwatt, four-decimal
};
Comparacion comparar(Valores& v, double res18);

// The return to the common-base arrangement: Cin = 1 / (6.28 x fo x Zin),
// Cout as before. Sets Cin and Cout when they are computed.
struct Retorno {
    std::optional<double> CinMicro;   // C1 and C3
    std::optional<double> CoutMicro;  // C2
};
Retorno volver(Valores& v);

} // namespace form4
