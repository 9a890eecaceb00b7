#pragma once
// Constant-current source designer (Form12): the numbers of every design step
// as plain functions, with no window behind them.
//
// The circuit: an NPN transistor whose collector feeds the tail of a
// differential pair with the constant current QIc; its emitter goes through
// Res to the negative supply -Ebias; its base is held at Eb (below ground
// level, measured from ground) by the divider Rb1 (ground to base) and Rb2
// (base, through the compensating diode D1, to -Ebias).
//
// The constants are the method the student is taught and stay as written:
// 1.2 V for the two base-emitter drops (source transistor and differential
// pair) in Ebias = EQ + Eb + 1.2, Vj = 0.6 V for one junction (and for D1),
// the divider current between 0.3 and 1 times the collector current with 0.5
// as default, a collector current of at least 0.1 mA (0.2 mA after choosing
// Res), at least 2 V on the base and 3 V on the collector.
//
// Units: kohm for resistors, mA for currents, V for voltages (V / mA = kohm).
//
// Number forms (platform/numeros.h): the "shown" form is plat::Cuatro, the
// "full" form plat::Texto, a box is read with plat::Val. Where a step writes a
// value into a box and takes the box's text back as the value, the step
// functions below do the same round trip, so the stored number is the one the
// box shows. Ibias is a fixed-point value with four decimals (fija()).
//
// Failures: a computed value comes back as std::nullopt where it cannot be
// computed (a zero divisor, a result that is not a finite number, a
// fixed-point value beyond its range). A step function that meets one computes
// nothing and leaves the working values as they were; it says which box the
// student must go back to (Resultado::corregir).
//
// Box -> what its step uses (E = entry/GotFocus, L = leave/LostFocus,
// C = click; Enter rewrites the box with plat::Texto(plat::Val(text)) unless
// said):
//   Text1  QIc    E: kQIcPredeterminada ("1 mA"); L: salirQIc; C: "1" (restart)
//   Text2  Eb     L: salirEb; C: "2"
//   Text3  EQ     L: salirEQ; C: "2"
//   Text9  Ebias  E: entrarEbias; L: salirEbias; C: clicEbias
//   Text4  Res    E: entrarRes; Enter: Text5 = Texto(recortarRes(Val(Text5)));
//                 L: salirRes (CorrienteBaja -> question; Cancel: cancelarRes);
//                 C: clicRes
//   Text5  K      E: entrarK; L: salirK; C: clicK
//   Text6  Rb1    E: entrarRb1; L: salirRb1; C: clicRb1
//   Text7  Rb2    E: entrarRb2(Val(Text5)); Enter: Texto(Val) first, then
//                 Text10 focused; L: salirRb2; C: clicRb2(Val(Text5))
//   Text10        E: entrarAnalisis; C: restart (no numbers)
//   Text8  ERes   result only.
#include <optional>

namespace form12 {

// ---------------------------------------------------------------------------
// Constants of the method.

inline constexpr double kQIcPredeterminada = 1;   // mA, Text1 on entry and on its click
inline constexpr double kQIcMinima = 0.1;         // mA; below it (strictly) the current becomes 0.1
inline constexpr double kQIcCriterio = 40;        // mA; above it (strictly) the 40 % warning
inline constexpr double kEbMinima = 2;            // V; below it (strictly) Eb becomes 2
inline constexpr double kEbPredeterminada = 2;    // V, Text2's and Text3's click
inline constexpr double kCaidasBaseEmisor = 1.2;  // V, source transistor and differential pair
inline constexpr double kEQMinima = 3;            // V, after Ebias is chosen (strictly below -> 3)
inline constexpr double kVj = 0.6;                // V, one base-emitter junction, also D1
inline constexpr double kResMinima = 0.001;       // kohm; below it (strictly) Res becomes 0.001
inline constexpr double kQIcBaja = 0.2;           // mA; below it (strictly) the low-current question
inline constexpr double kKPredeterminado = 0.5;   // Ibias / QIc
inline constexpr double kKMinimo = 0.3;           // accepted
inline constexpr double kKMaximo = 1;             // accepted
inline constexpr double kRbMinima = 0.00001;      // kohm; a divider box below it (strictly) counts as empty
inline constexpr double kRb2Predeterminada = 7;   // kohm, an empty Rb2 box
inline constexpr double kRb2Rechazada = 6;        // what Text7 shows after a rejected Rb2
inline constexpr double kQIcControlMinima = 0.001;  // mA; below it (strictly) step 8 rejects Rb2

// Largest magnitude of a fixed-point value with four decimals.
inline constexpr double kLimiteFija = 922337203685477.5807;

// The ten boxes, as named on the window.
enum class Caja { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10 };

// The working values the steps pass from box to box. They start at 0 in a new
// window and in a reopened one (the design file holds box texts only) and are
// never saved.
struct Valores {
    double QIc = 0;         // mA, collector current of the source transistor
    double Eb = 0;          // V, base voltage (across Rb1)
    double EQ = 0;          // V, collector-emitter voltage of the source transistor
    double Ebias = 0;       // V, magnitude of the negative supply
    double Vj = kVj;        // V, the junction drop: always 0.6 (see salirEbias)
    double Res = 0;         // kohm, emitter resistor
    double K = 0;           // Ibias / QIc
    double S = 0;           // stability factor, 1 / K
    double Ibias = 0;       // mA, divider current, four decimals (fija)
    double Rb1 = 0;         // kohm, divider resistor from ground to the base
    double Rb2 = 0;         // kohm, divider resistor from the base through D1 to -Ebias
    double IbiasReal = 0;   // mA, divider current of the resistor tried last
    double QIcControl = 0;  // mA, collector current step 8 checks against
    double ERes = 0;        // V, across Res

    bool operator==(const Valores&) const = default;
};

// ---------------------------------------------------------------------------
// Number forms.

// A value held with four decimals (rounded half to even): nullopt when it is
// not finite or beyond kLimiteFija (where such a value cannot be held).
std::optional<double> fija(double v);
// What a box gives back after showing v in the full form: Val(Texto(v)).
double pleno(double v);
// What a box gives back after showing v in the shown form: Val(Cuatro(v)).
double mostrado(double v);

// ---------------------------------------------------------------------------
// Plain formulas and clamps, in step order. A clamp replaces a value strictly
// beyond its limit; the limit itself stays.

// Step 1: QIc below 0.1 mA becomes 0.1.
double recortarQIc(double qic);
// Step 1: the design criterion, QIc strictly above 40 mA (a warning only).
bool superaCriterio(double qic);
// Step 2: Eb below 2 V becomes 2.
double recortarEb(double eb);
// Step 3: any EQ other than Eb becomes Eb (the collector voltage always ends
// equal to the base voltage).
double recortarEQ(double eq, double eb);
// Steps 3 and 4: Ebias = EQ + Eb + 1.2. nullopt: not finite.
std::optional<double> ebiasPropuesta(double eq, double eb);
// Step 4: EQ = Ebias - (Eb + 1.2), raised to 3 V when below. nullopt: not
// finite.
std::optional<double> eqDeEbias(double ebias, double eb);
// Step 4: Res = (Ebias - (Eb + Vj)) / QIc. nullopt: QIc 0 or not finite.
std::optional<double> resDeCorriente(double ebias, double eb, double vj, double qic);
// Step 5: Res below 0.001 kohm becomes 0.001.
double recortarRes(double res);
// Steps 5, 8 and 9: the collector current Res gives,
// (Ebias - (Eb + Vj)) / Res. nullopt: Res 0 or not finite.
std::optional<double> corrienteDeRes(double ebias, double eb, double vj, double res);
// Step 5: the low-current question, QIc strictly below 0.2 mA.
bool corrienteBaja(double qic);
// Step 5, Cancel on the question: QIc = EQ / Res. nullopt: Res 0 or not finite.
std::optional<double> corrienteCancelada(double eq, double res);
// Step 6: the supply the chosen Res needs, EQ + Res x QIc + 0.6 (EQ, not Eb).
// nullopt: not finite.
std::optional<double> ebiasDeRes(double eq, double res, double qic);
// Step 6: the default divider current of the panel, QIc / 2.
double ibiasPredeterminada(double qic);
// Step 6: K outside 0.3 ... 1 becomes 0.5.
double recortarK(double k);
// Steps 6 and 8: S = 1 / K. nullopt: K 0 or not finite.
std::optional<double> estabilidad(double k);
// Step 7: Ibias = K x QIc, four decimals. nullopt: beyond the fixed range.
std::optional<double> ibiasDeK(double k, double qic);
// Step 7: Rb1 = Eb / Ibias. nullopt: Ibias 0 or not finite.
std::optional<double> rb1DeIbias(double eb, double ibias);
// Step 7: the divider current the chosen Rb1 gives, Eb / Rb1. nullopt: Rb1 0
// or not finite.
std::optional<double> ibiasDeRb1(double eb, double rb1);
// Step 8: Rb2 = (Ebias - (Eb + Vj)) / Ibias (D1 takes Vj). nullopt: Ibias 0
// or not finite.
std::optional<double> rb2DeIbias(double ebias, double eb, double vj, double ibias);
// Step 8: the divider current the chosen Rb2 gives, (Ebias - (Eb + Vj)) / Rb2.
std::optional<double> ibiasDeRb2(double ebias, double eb, double vj, double rb2);

// Where a divider current stands against the collector current: strictly
// above it, strictly below 0.3 times it, or accepted (both ends included).
enum class Divisor { Aceptada, Alta, Baja };
Divisor comprobarDivisor(double ibiasReal, double qic);

// Step 9, the analysis from the chosen resistors.
struct Analisis {
    double Eb = 0;    // V: IbiasReal x Rb1
    double QIc = 0;   // mA: (Ebias - (Eb + Vj)) / Res
    double ERes = 0;  // V: Res x QIc
    double EQ = 0;    // V: Ebias - (ERes + 0.6)
};
// nullopt: Res 0 or a result that is not finite.
std::optional<Analisis> analizar(double ibiasReal, double rb1, double ebias, double vj, double res);

// ---------------------------------------------------------------------------
// The steps: each applies its formulas to the working values in the order the
// window runs them. What the boxes then show is written by the window from
// the values (units and forms in the comments).

// How a step ends.
enum class Salida {
    Ok,
    // A divisor is 0 or not yet set, or a result cannot be held: nothing was
    // computed and no value changed. The window keeps its boxes, shows its
    // short message and sends the focus to `corregir` (enabling it first).
    SinCalculo,
    Criterio,       // step 1: QIc above 40 mA; the warning, the value stays
    CorrienteBaja,  // step 5: QIc below 0.2 mA; the OK/Cancel question
    DivisorAlto,    // steps 7, 8: the too-high divider message
    DivisorBajo,    // steps 7, 8: the too-low divider message
    ControlBajo,    // step 8: QIcControl below 0.001 mA; the too-low divider message,
                    // Text7 shows 6 and keeps the focus
};

struct Resultado {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text1;  // SinCalculo only
    bool reemplazado = false;     // the box's own value was replaced by its default or computed value
};

// Step 1, leaving Text1: QIc = recortarQIc(leido); Criterio above 40 mA.
// Text1 shows Texto(QIc) + " mA".
Resultado salirQIc(Valores& v, double leido);
// Step 2, leaving Text2: Eb = recortarEb(leido). Text2 shows Texto(Eb) + " V".
void salirEb(Valores& v, double leido);
// Step 3, leaving Text3: EQ = Eb whatever was typed; Ebias = EQ + Eb + 1.2.
// Text3 shows Texto(EQ) + " V". SinCalculo (-> Text2) when Ebias is beyond
// what a number holds (an Eb of about 1E308).
Resultado salirEQ(Valores& v, double leido);

// Step 4, entering Text9: Ebias as the box gives it back (pleno). Text3 shows
// Texto(EQ) + " V", Text9 Texto(Ebias), the panel Cuatro(Ebias).
void entrarEbias(Valores& v);
// Step 4, clicking Text9: Ebias = pleno(EQ + Eb + 1.2) (kept when not
// finite); shown as on entry.
void clicEbias(Valores& v);
// Step 4, leaving Text9: Ebias = leido, EQ = eqDeEbias, Vj = 0.6,
// Res = resDeCorriente. SinCalculo (-> Text1) when QIc is 0 (a zero current
// left by step 5) or EQ or Res is not finite. Text9 shows Texto(Ebias) + " V",
// Text3 Texto(EQ) + " V".
Resultado salirEbias(Valores& v, double leido);

// Step 5, entering Text4: Res = mostrado(Res). Text4 shows Cuatro(Res), the
// panel Cuatro(Res).
void entrarRes(Valores& v);
// Step 5, clicking Text4: the same rounding as on entry.
void clicRes(Valores& v);
// Step 5, leaving Text4: Res = recortarRes(leido) (reemplazado below 0.001),
// QIc = corrienteDeRes. SinCalculo (-> Text9) when QIc is not finite (an
// Ebias beyond what a number holds). CorrienteBaja below 0.2 mA (the values
// are stored all the same). Text4 shows Texto(Res) + " K", Text1
// Cuatro(QIc) + "mA".
Resultado salirRes(Valores& v, double leido);
// Step 5, Cancel on the low-current question: Res = mostrado(Res) (Text4
// shows Cuatro(Res) + "Kohms"), QIc = EQ / Res (kept when it cannot be
// computed); then the design restarts at Text1.
void cancelarRes(Valores& v);

// Step 6, entering Text5: Ebias = pleno(EQ + Res x QIc + 0.6) (kept when not
// finite), K = 0.5. Text4 shows Cuatro(Res) + " K", Text9 Texto(Ebias),
// Text5 "K=" + Cuatro(K); the panel Cuatro(ibiasPredeterminada(QIc)).
void entrarK(Valores& v);
// Step 6, clicking Text5: K = mostrado(K). Text5 shows Cuatro(K).
void clicK(Valores& v);
// Step 6, leaving Text5: K = recortarK(leido) (reemplazado: Text5 shows
// "0.5"), S = 1 / K.
Resultado salirK(Valores& v, double leido);

// Step 7, entering Text6: Ibias = ibiasDeK(K, QIc), Rb1 = mostrado(Eb / Ibias).
// SinCalculo (-> Text5) when K or Ibias is 0 (step 6 not walked) or a value
// cannot be held. Text5 shows Cuatro(Ibias) + "mA", Text6 Cuatro(Rb1); the
// panel Cuatro(S) and Cuatro(Rb1).
Resultado entrarRb1(Valores& v);
// Step 7, clicking Text6: Rb1 = mostrado(Rb1).
void clicRb1(Valores& v);
// Step 7, leaving Text6: Rb1 = leido, or Eb / Ibias when leido is below
// 0.00001 (reemplazado: Text6 shows Texto(Rb1)); IbiasReal = Eb / Rb1;
// DivisorAlto / DivisorBajo against QIc (Rb1 and IbiasReal are stored all the
// same); accepted: Ibias = fija(IbiasReal), Text5 shows Cuatro(Ibias).
// SinCalculo -> Text5 when the computed Rb1 needs Ibias and it is 0; -> Text6
// when Rb1 is 0 or a value cannot be held.
Resultado salirRb1(Valores& v, double leido);

// Step 8, entering Text7: Ibias = fija(text5) (Val of Text5),
// Rb2 = mostrado(rb2DeIbias), K = Ibias / QIc, S = 1 / K. SinCalculo -> Text5
// when Text5 reads 0 or Ibias / Rb2 cannot be held; -> Text1 when QIc is 0.
// Text6 shows Cuatro(Rb1) + "  K", Text7 Cuatro(Rb2); the panel Cuatro(Rb2).
Resultado entrarRb2(Valores& v, double text5);
// Step 8, clicking Text7: as entering without K and S.
Resultado clicRb2(Valores& v, double text5);
// Step 8, leaving Text7: Rb2 = leido, or 7 below 0.00001 (reemplazado: Text7
// shows "7"); IbiasReal = ibiasDeRb2, QIcControl = corrienteDeRes.
// DivisorAlto (Text7 shows "6", the focus stays; Rb2 keeps leido),
// DivisorBajo (focus to Text5), ControlBajo, or Ok (Text5 shows
// Cuatro(IbiasReal); Ibias is not changed). SinCalculo -> Text4 when Res is 0
// or not yet set; -> Text9 when a result is not finite.
Resultado salirRb2(Valores& v, double leido);

// Step 9, entering Text10: Eb, QIc, ERes, EQ from analizar(). SinCalculo ->
// Text4 when Res is 0 or not yet set. Text8 shows Cuatro(ERes) + "V", Text7
// Cuatro(Rb2) + "  K", Text2 Cuatro(Eb) + " v", Text1 Cuatro(QIc) + "mA",
// Text3 Cuatro(EQ) + "V"; the panel Cuatro(ERes).
Resultado entrarAnalisis(Valores& v);

} // namespace form12
