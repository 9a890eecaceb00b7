#pragma once
// Simple differential-pair (long-tailed pair) designer: the numbers of every
// design step, as plain functions that need no window.
//
// The pair: two transistors whose emitters meet at Res, fed from the bias
// voltage Ebias; each collector loaded by RL from the supply Es; the load RLw
// coupled through Cco, the inputs through Cci, and a base resistor Rb2.
//
// Units throughout: kohm for Res, RL, RLw and Rb2; ohm for r'e, RLac, RLcalc
// and Zin; mA for currents; V for voltages; Hz for Fo; farad for Cci and Cco.
//
// The constants are the ones the program teaches with: 0.707 and 1.41 (not
// 1/sqrt 2 and sqrt 2), 25 mV for r'e, 2.5 in RLac = Vg x 2.5 x r'e, 6.28 (not
// 2 pi), 20 degrees in the stability voltage, 40 % of Ic max.
//
// Failures: a function returns std::nullopt (or an outcome other than Ok)
// where a value cannot be computed: a zero divisor, a result that is not a
// finite number, or a value that a box or label shows in four-decimal form
// beyond the range that form can show (about 9.2e14).
//
// Box -> what its step uses (steps run when the box is left unless said):
//   Text1  % delta Qic   leave: recortar(Text1)
//   Text6  Temperature   focus: textoTemperatura(TemperaturaAmbiente); leave: recortar(Text6)
//   Text7  delta Vbe     leave: recortar(Text7)
//   Text9  QIc           Enter: superaCuarentaPorCiento(Val(Text9), Val(Text3)); leave: recortar(Text9)
//   Text10 RLw, Text11 S, Text12 Vg, Text13 Fo: leave: recortar
//   Text14 Eopp          leave: recortar, then einDeEopp (Ein into Text15 with f4)
//   Text15 Ein           focus and click: einDeEopp; leave: recortar, then eoppDeEin (Eopp into Text14)
//   Text5  Beta          leave: recortar (the value is stored as Beta)
//   Text2  Ec max        leave: no clamp
//   Text3  Ic max        leave: recortar(Text3)
//   Text4  Vj            leave: recortarVj, then pasoVj (stability voltage, proposed Ebias)
//   Text8  Ebias         leave: pasoEbias (its clamp, Res)
//   Text16 Res           leave: pasoRes (its clamp, IT, r'e, QIc, RLac, RLcalc)
//   Text17 RL            leave: pasoRL (its clamp, ERL, Es(min))
//   Text18 Es            leave: pasoEs (its clamp, EQ and the complete design)
// The readings of the analysis panel are in analisis.h.
#include "designers/framework/cifras.h"

#include <QString>
#include <optional>
#include <span>

namespace form3 {

// The eighteen design boxes.
enum class Caja {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9,
    Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18
};

// The numbers the window keeps between steps. Each is empty until a step
// first sets it (an empty value counts as 0 where a step computes with it).
struct Valores {
    std::optional<double> QIc;     // quiescent current of one transistor, mA
    std::optional<double> IcMax;   // transistor's maximum collector current, mA
    std::optional<double> Vg;      // voltage gain asked for
    std::optional<double> Eopp;    // output swing, V peak to peak
    std::optional<double> Ein;     // input voltage, V rms
    std::optional<double> Beta;    // static current gain (stored when its box is accepted)
    std::optional<double> EcMax;   // maximum collector-emitter voltage, V
    std::optional<double> Vj;      // base-emitter junction voltage, V (0.2 or 0.6)
    std::optional<double> dQic;    // allowed drift of QIc, %
    std::optional<double> Tamb;    // working temperature, degrees C
    std::optional<double> dVbe;    // drift of Vbe, mV per degree C
    std::optional<double> ERes;    // V across Res: the stability voltage, then Ebias - Vj
    std::optional<double> Ebias;   // bias voltage, V (a positive number)
    std::optional<double> IT;      // mA: through Res after the Res step, of one transistor after the RL step
    std::optional<double> re;      // r'e, dynamic emitter resistance, ohm
    std::optional<double> RLw;     // load, kohm
    std::optional<double> S;       // stability factor
    std::optional<double> Fo;      // lowest signal frequency, Hz
    std::optional<double> Res;     // emitter resistor, kohm
    std::optional<double> RLac;    // AC load of one collector, ohm (the one of the Res step)
    std::optional<double> RLcalc;  // computed collector resistor, ohm
    std::optional<double> RL;      // collector resistor, kohm
    std::optional<double> ERL;     // V across RL
    std::optional<double> EQmin;   // EQ(min), V
    std::optional<double> Esmin;   // Es(min), V
    std::optional<double> Es;      // supply, V
    std::optional<double> EQ;      // quiescent collector-emitter voltage, V
    std::optional<double> Rb2;     // base resistor, kohm, four decimals
    std::optional<double> Zin;     // input impedance, ohm
    std::optional<double> Cci;     // input coupling capacitor, farad
    std::optional<double> Cco;     // output coupling capacitor, farad
    std::optional<double> VgReal;  // gain obtained with the chosen RL
};

// ---------------------------------------------------------------------------
// Number forms

// Largest magnitude the four-decimal form can show, and whether v is finite
// and within it.
using disenos::kLimiteCuatro;
using disenos::cabeEnCuatro;
// The four-decimal text of v (plat::Cuatro) when it fits, else nullopt.
std::optional<QString> f4(double v);
// v brought to four decimals (plat::Redondear4) when it fits, else nullopt.
std::optional<double> r4(double v);

// ---------------------------------------------------------------------------
// Boxes: texts and clamps

// A clamp: a value strictly below `minimo`, or strictly above `maximo` where
// there is one, becomes `reemplazo`; a value equal to a limit stays.
struct Limite {
    double minimo;
    std::optional<double> maximo;
    double reemplazo;
};

// How a box starts and what its steps put into it when it is empty.
struct FilaCaja {
    Caja caja;
    const char* inicial;      // text when the window opens
    const char* alEntrar;     // put in on focus when empty (nullptr: nothing)
    const char* alSalir;      // put in when left empty, after the message (nullptr: see vacioAlSalir)
    std::optional<Limite> limite;  // the clamp on leaving (none: no clamp or a special rule)
};

// What leaving an empty box does besides the message.
enum class Vacio {
    Predeterminado,        // puts `alSalir` in and goes on with the step
    PredeterminadoYFoco,   // puts `alSalir` in, keeps the focus, the step ends (Res, RL)
    SinValorAText1,        // Ein: no value, the focus goes to Text1
    SinValorAText17,       // Es: no value, the focus goes back to Text17
};

// The eighteen rows in chain order (Text1, Text6, Text7, Text9 ... Text15,
// Text5, Text2, Text3, Text4, Text8, Text16, Text17, Text18).
std::span<const FilaCaja> filas();
const FilaCaja& fila(Caja c);
Vacio vacioAlSalir(Caja c);

// The clamp of a box with a fixed rule; the value unchanged for the boxes
// without one (Text2) or with a rule of their own (Text4, Text17, Text18).
double recortar(Caja c, double v);
// Vj: below 0.6 becomes 0.2 (germanium), above 0.6 becomes 0.6 (silicon).
double recortarVj(double v);
// RL left below 1e-8: F4(RLcalc / 1000 + 1), RLcalc in ohm.
std::optional<double> rlPorDefecto(double rlcalc);
// Es left below 1 V: F4(Es(min)).
std::optional<double> esPorDefecto(double esmin);

// The temperature box on focus: the shared working temperature (degrees C,
// empty counts as 0) to the nearest whole number, a tie to the even one. No
// 16-bit limit: a huge value comes out whole and the box's clamp replaces it
// by 90 when the box is left.
QString textoTemperatura(std::optional<double> temperaturaAmbiente);
// The working temperature set whenever the first box is left.
inline constexpr double kTemperaturaAlSalirText1 = 90;

// ---------------------------------------------------------------------------
// Circuit data (first ten steps)

// The 40 % rule: QIc strictly above 0.4 x Ic max.
bool superaCuarentaPorCiento(double qic, double icMax);

// Ein (V rms) from the swing and the gain: ((Eopp / 2) x 0.707) / Vg.
// nullopt: Vg 0 or a result that is not finite. The box shows it with f4;
// a value f4 cannot show takes the same failure path (restart message).
std::optional<double> einDeEopp(double eopp, double vg);
// Eopp (Vpp) from Ein: Vg x (2 x (Ein x 1.41)). nullopt: not finite.
std::optional<double> eoppDeEin(double ein, double vg);

// ---------------------------------------------------------------------------
// Transistor data and results (last eight steps)

// The stability voltage across Res: (Tamb - 20) x dVbe x 100 x 0.001 / dQic,
// in this order (Tamb in degrees C, dVbe in mV, dQic in %).
std::optional<double> eresEstabilidad(double tamb, double dvbe, double dqic);

// Leaving the Vj box: the stability voltage and the proposed Ebias.
struct PasoVj {
    double dQic = 0, Tamb = 0, dVbe = 0;  // store: Val(Text1), Val(Text6), Val(Text7)
    double ERes = 0;                      // store
    double propuesta = 0;                 // F4(ERes + 1): the Ebias box and the instruction line
};
// nullopt: dQic 0 or a value beyond the four-decimal form.
std::optional<PasoVj> pasoVj(double dqic, double tamb, double dvbe);

// How a computing step ends.
enum class Salida {
    Ok,
    Cuarenta,              // QIc above 40 % of Ic max: critical message, focus to Text3
    CorrienteInsuficiente, // "Qic es insuficiente ...": Text17 hidden and disabled, focus to Text9
    ErlBajo,               // ERL below Eopp / 2: warning, suggested RL into Text17, focus stays
    EcMaxSuperada,         // EQ above Ec max: critical message, Text2 enabled and focused
    BajoMinimo,            // EQ below EQ(min): critical message, Es(min) into Text18, focus stays
    FueraDeRango,          // a value no box can show: the framework's failure path
};

// Leaving the Ebias box (after its clamp): the emitter resistor.
struct PasoEbias {
    Salida salida = Salida::Ok;   // Ok, CorrienteInsuficiente (QIc 0) or FueraDeRango
    bool advertencia = false;     // Ebias below the stability voltage: the Spanish-only warning
    double Ebias = 0, QIc = 0;    // store
    double Res = 0;               // store; Label28 and the Res box show F4(Res)
};
// ebias: Val(Text8) as left (the clamp is applied here: below 1e-8 it becomes
// 24 and is not compared); eres: the stored stability voltage; qic: Val(Text9).
// The box shows Texto(Ebias).
PasoEbias pasoEbias(double ebias, double eres, double qic);

// Leaving the Res box (after its clamp): r'e, the quiescent current that
// Res gives, and the collector resistor.
struct PasoRes {
    Salida salida = Salida::Ok;   // Ok, Cuarenta, CorrienteInsuficiente or FueraDeRango
    double Res = 0, Ebias = 0, Vj = 0;  // store
    double IT = 0;       // Ebias / Res, both transistors, mA (store)
    double re = 0;       // 25 / (IT / 2), ohm (store; Label22 shows Fix(re))
    double ERes = 0;     // Ebias - Vj (store; Label28 shows Res and ERes in full)
    double QIc = 0;      // Val(F4(IT / 2)): the text written into Text9 read back (store)
    double IcMax = 0;    // store
    // From here on only when the 40 % rule passed:
    double RLw = 0;      // store
    double RLac = 0;     // Vg x 2.5 x r'e, ohm (store; Label29 shows Fix(RLac))
    double RLcalc = 0;   // ohm (store; Label30 and the RL box show F4(RLcalc / 1000))
};
// res: Val(Text16) as left (clamped here; the box shows Texto(Res));
// ebias = Val(Text8); vj = Val(Text4);
// icMax = Val(Text3); rlw = Val(Text10); vg: the stored gain.
PasoRes pasoRes(double res, double ebias, double vj, double icMax, double rlw, double vg);

// The collector resistor that, in parallel with RLw, gives RLac:
// RLac x (RLw x 1000) / (RLw x 1000 - RLac), ohm (RLw in kohm, RLac in ohm).
// nullopt: a zero or non-finite denominator, or a result that is not finite.
std::optional<double> rlCalculado(double rlac, double rlw);

// Leaving the RL box: the voltage across RL and the minimum supply.
struct PasoRL {
    Salida salida = Salida::Ok;   // Ok, ErlBajo, CorrienteInsuficiente (QIc 0) or FueraDeRango
    double RL = 0, IT = 0;        // store: Val(Text17), Val(Text9)
    double ERL = 0;               // RL x IT (store; Label30 shows F4(ERL))
    double Eopp = 0;              // store: Val(Text14), raised to 3 below 3 (the box keeps its text)
    double sugerido = 0;          // ErlBajo: Fix((Eopp / 2 + 1) / IT), written as a whole number
    double EQmin = 0;             // Eopp + 1 with the box's Eopp (store)
    double Esmin = 0;             // ERL + EQmin (store; Label31 and the Es box show F4)
};
// rl: Val(Text17) as left (below 1e-8 it becomes rlPorDefecto(rlcalc); the
// box shows Texto(RL)); rlcalc: the stored RLcalc; it = Val(Text9);
// eopp = Val(Text14). A Text9 of 0 gives CorrienteInsuficiente. ERL and
// Eopp / 2 are compared at four decimals, as the boxes show them.
PasoRL pasoRL(double rl, double rlcalc, double it, double eopp);

// The complete design, computed when EQ reaches EQ(min).
struct Completo {
    double S = 0, Fo = 0;   // store: Val(Text11), Val(Text13)
    double Rb2 = 0;         // S x Res at four decimals, kohm (store)
    double Zin = 0;         // Beta x 2 x r'e, ohm (store)
    double Cci = 0;         // 1 / (6.28 x Fo x 0.1 x Zin), farad (store)
    double Cco = 0;         // 1 / (6.28 x Fo x 0.1 x RLw x 1000), farad (store)
    double Rlac = 0;        // RL parallel RLw, ohm: this step's own value; the stored RLac stays
    double VgReal = 0;      // Rlac / (2.5 x r'e) (store; written in full into Text12)
};

// Leaving the Es box: the collector-emitter voltage and,
// when it suffices, the complete design.
struct PasoEs {
    Salida salida = Salida::Ok;   // Ok (complete), EcMaxSuperada, BajoMinimo or FueraDeRango
    double RL = 0, IT = 0, ERL = 0;  // store
    double Es = 0, EcMax = 0, EQ = 0;  // store
    // When EQ does not exceed Ec max:
    double Eopp = 0, EQmin = 0, Esmin = 0;  // store; Label31 shows Esmin in full
    std::optional<Completo> completo;       // Ok only
};
// The design values the completion reads, as stored by earlier steps.
struct Almacenados {
    double Res = 0, re = 0, Beta = 0, RLw = 0;
};
// es: Val(Text18) as left (below 1 it becomes esPorDefecto(esmin); the box
// shows Texto(Es)); esmin: the stored Es(min); rl = Val(Text17); it = Val(Text9); ecMax = Val(Text2);
// eopp = Val(Text14); s = Val(Text11); fo = Val(Text13). EQ is compared with
// Ec max and EQ(min) at four decimals, as the labels show it.
PasoEs pasoEs(double es, double esmin, double rl, double it, double ecMax, double eopp, double s, double fo,
              const Almacenados& a);

// The completion's formulas on their own.
std::optional<double> rb2(double s, double res);
std::optional<double> zin(double beta, double re);
std::optional<double> capacitorAcople(double fo, double zOhm);  // 1 / (6.28 x Fo x 0.1 x Z)
std::optional<double> paralelo(double a, double b);             // a x b / (a + b)
std::optional<double> gananciaObtenida(double rlac, double re); // Rlac / (2.5 x r'e)

} // namespace form3
