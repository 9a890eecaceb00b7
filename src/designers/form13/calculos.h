#pragma once
// Compound differential-pair designer (Form13): the numbers of every design
// step as plain functions over doubles, with no window behind them.
//
// The circuit: an input pair Q1-Q2 fed by a constant-current source, with the
// collector resistors RL1; a second pair Q3-Q4 with the collector resistors
// RL2 and the common emitter resistor Res; an emitter follower Q5 with Res1 in
// its emitter, driving the load RLw.
//
// The constants are the method the student learns and are used as written:
// 2.5 mV/°C of drift above 20 °C for a 7 % current change, 1 mA for the pair
// Q3-Q4, a stability factor of 4 for RL2 and 5.7 for RL1, B = 100 for every
// transistor, Vj = 0.6 V, 25 mV for r'e, the factors 2.5 and 1.25 in the
// gains, 0.707 and 1.41 between r.m.s., peak and peak-to-peak values, and
// 6.28 x 20 x 0.1 for the input coupling capacitor (a reactance of a tenth of
// the input impedance at 20 Hz).
//
// Units: resistors in kohm unless a name says ohm, currents in mA, voltages
// in V, temperatures in °C.
//
// A computed quantity comes back as std::optional: std::nullopt where it
// cannot be computed (a zero divisor, a result that is not a finite number,
// a whole number beyond 32 bits). The step that gets std::nullopt shows one
// message and keeps the results it had; nothing here shows or writes text.
//
// Step -> function (box, event):
//   1  Text1  focus      temperaturaEnCaja
//   2  Text2  focus      acotarTemperatura, eresEstabilidad, res1Inicial
//   3  Text3  focus      acotarGanancia
//             Enter      einPicoAPico
//   4  Text4  leave      eoppDeEin
//   5  Text5  focus      acotarEopp, acotarEin, einEficaz, propuestaQ34, caidaInsuficiente
//                        (question No: ERL2Propuesta = mitadEopp), eqMinima, esMinima,
//                        eoEficaz (Label23's second line)
//   6  Text6  focus      acotarFuente, caidaRL2, rl2DeCaida, estabilidadQ5 (RL2 / Res)
//   7  Text7  focus      rl2Acotada, estabilidadQ5 (RL2 / Res)
//             Enter/leave resEntero
//   8  Text8  focus      resDesdeTemperatura (when Res < 0.0001), resLeidaPaso8,
//                        segundoPar (+ its three checks), resultadosPaso8,
//                        estabilidadQ5 (RL2 / ERes from here on)
//   9  Text9  focus      (shows RL1 and ERL1 of resultadosPaso8)
//  10  Text10 focus      rl1Acotada, primerPar
//             Enter      res1Aceptada
//             leave      salidaQ5 (C1 through c1MicroFaradios)
//  11  Text11 focus      corrienteTotalQ34
//             leave      rlwAcotada, cargaQ5 (its zinBaja is the warning)
#include <optional>

namespace form13 {

// ---------------------------------------------------------------------------
// Constants of the method.

constexpr double kTemperaturaActivacion = 90;  // °C, TemperaturaAmbiente on every activation
constexpr double kTemperaturaMinima = 25;      // °C; below it, or above the maximum, 25
constexpr double kTemperaturaMaxima = 200;     // °C
constexpr double kGananciaMinima = 1000;       // times
constexpr double kQIc34 = 1;                   // mA, total current of the pair Q3-Q4
constexpr double kQIcQ3Inicial = 0.5;          // mA, collector current of Q3 (and Q4) at step 5
constexpr double kEstabilidadQ5 = 4;           // S(Q5) of the proposed RL2
constexpr double kEstabilidadQ12 = 5.7;        // S of RL1
constexpr double kBeta = 100;                  // B of every transistor
constexpr double kVj = 0.6;                    // V, base-emitter drop
constexpr double kEQMaxima = 50;               // V, largest collector-emitter voltage (50 passes)

// ---------------------------------------------------------------------------
// The working values the steps pass from box to box. They start at 0 (a new
// window, and a design read back from its file: the file restores the boxes'
// texts and the labels' captions, never these) and are never saved.
struct Valores {
    // Steps 1-4.
    double Tamb = 0;     // °C
    double ERes = 0;     // V, stability voltage on the emitter resistor of Q3-Q4
    double QIc34 = 0;    // mA, total current of Q3-Q4 (kQIc34 from step 2 on)
    double Res1 = 0;     // kohm, emitter resistor of Q5: ERes / QIc34 at step 2, the accepted value at step 10
    double Vg = 0;       // times, gain asked for
    double Eopp = 0;     // V peak to peak
    double Ein = 0;      // V: Eopp / Vg (peak to peak) after step 3, typed r.m.s. after step 4, r.m.s. from step 5
    // Steps 5-7.
    double QIcQ3 = 0;         // mA, collector current of Q3 and of Q4
    double Res = 0;           // kohm, emitter resistor of Q3-Q4, a whole number
    double RL2Propuesta = 0;  // kohm
    double ERL2Propuesta = 0; // V
    double EQMinima = 0;      // V, Eopp + 1
    double EsMinima = 0;      // V
    double Es = 0;            // V, supply
    double ERL2 = 0;          // V, drop on RL2
    double RL2 = 0;           // kohm
    // Step 8.
    double EQ34 = 0;    // V, collector-emitter voltage of Q3 and Q4
    double ReQ34 = 0;   // ohm, r'e of Q3 and Q4
    double VgQ34 = 0;   // times, gain of Q3-Q4
    double ZinQ5 = 0;   // kohm, input impedance of Q5 (steps 8, 10 and 11)
    double EQ12 = 0;    // V, collector voltage of Q1 and Q2
    double ResQ3 = 0;   // kohm, Res as a real number (step 8: the value read; step 10: ERes / QIc34)
    double RL1 = 0;     // kohm
    double ERL1 = 0;    // V, drop on RL1
    // The value the last completed step 8 read from the Res box: what step 8
    // uses when that box reads 0 (for instance its own "Res :2 K"). Kept
    // apart from ResQ3, which step 10 replaces by ERes / QIc34.
    double ResPaso8 = 0;
    // Step 10.
    double QIcQ1 = 0;        // mA, collector current of Q1 and of Q2
    double ReQ12 = 0;        // ohm, r'e of Q1 and Q2
    double ZinQ34 = 0;       // ohm, dynamic input impedance of Q3-Q4
    double Zin1Estatica = 0; // kohm, static input resistance of Q3-Q4
    double RLac = 0;         // ohm, RL1 in parallel with ZinQ34
    double VgQ12 = 0;        // times, gain of Q1-Q2
    double VgTotal = 0;      // times
    double ERes1 = 0;        // V, drop on Res1
    double QIcQ5 = 0;        // mA, current of Q5
    double EQ5 = 0;          // V, collector-emitter voltage of Q5
    double ZinEntrada = 0;   // ohm, input impedance of the circuit
    // Step 11.
    double RLw = 0;       // kohm
    double Res1Total = 0; // kohm, Res1 in parallel with RLw
};

// ---------------------------------------------------------------------------
// Common pieces.

// Res is a whole number of kilohms held in 32 bits: the nearest whole number,
// a half going to the even neighbour (2.5 -> 2, 3.5 -> 4). Beyond what 32
// bits hold: std::nullopt.
std::optional<double> resEntero(double x);

// S(Q5) as the data panel shows it: RL2 / Res at steps 6 and 7, RL2 / ERes
// from step 8 on. A zero divisor (Res of 0): std::nullopt, and the panel
// shows the line without a value.
std::optional<double> estabilidadQ5(double rl2, double divisor);

// ---------------------------------------------------------------------------
// Steps 1-4: temperature, gain, output or input signal.

// The temperature box on focus: TemperaturaAmbiente to the nearest whole
// number, a half to the even neighbour.
double temperaturaEnCaja(double temperaturaAmbiente);
// Below 25 or above 200 becomes 25 (both limits themselves stay).
double acotarTemperatura(double tamb);
// ERes = ((Tamb - 20) x 0.0025 x 100) / 7 volts. (The formula panel writes
// 25° where the computation subtracts 20.)
std::optional<double> eresEstabilidad(double tamb);
// Res1's first value, the proposal of step 10: ERes / QIc34 (kohm).
std::optional<double> res1Inicial(double eres);
// Below 1000 becomes 1000.
double acotarGanancia(double vg);
// Ein after the output box: Eopp / Vg (peak to peak).
std::optional<double> einPicoAPico(double eopp, double vg);
// Eopp after the input box: Vg x Ein x 1.41 x 2, multiplied in that order
// (r.m.s. to peak, then peak to peak).
std::optional<double> eoppDeEin(double vg, double ein);

// ---------------------------------------------------------------------------
// Step 5: what the supply box proposes.

// A negative Eopp becomes 0.001 V; a negative Ein 0.000001 V.
double acotarEopp(double eopp);
double acotarEin(double ein);
// r.m.s. input: ((Eopp / Vg) / 2) x 0.707.
std::optional<double> einEficaz(double eopp, double vg);
// r.m.s. output for Label23's second line: (Eopp / 2) x 0.707.
std::optional<double> eoEficaz(double eopp);

struct PropuestaQ34 {
    double QIcQ3 = 0;         // mA: 0.5, half of the pair's 1 mA
    double Res = 0;           // kohm: ERes / QIc34 as a whole number
    double RL2Propuesta = 0;  // kohm: 4 x (ERes / QIc34), the quotient not rounded
    double ERL2Propuesta = 0; // V: QIcQ3 x RL2Propuesta
};
std::optional<PropuestaQ34> propuestaQ34(double eres);

// True when the drop on RL2 cannot carry half of the output swing:
// ERL2 < Eopp / 2 (strict). Step 5 then asks; step 8 refuses.
bool caidaInsuficiente(double erl2, double eopp);
// ERL2Propuesta after No on step 5's question: Eopp / 2.
double mitadEopp(double eopp);
// EQ of Q3-Q4: Eopp + 1.
std::optional<double> eqMinima(double eopp);
// Smallest supply: (ERL2 + ERes) + EQMinima (steps 5 and 8).
std::optional<double> esMinima(double erl2, double eres, double eqMinima);

// ---------------------------------------------------------------------------
// Steps 6 and 7: RL2 at the chosen supply.

// A supply below 0.0001 V (an empty box, or 0) becomes EsMinima.
double acotarFuente(double es, double esMinima);
// ERL2 = Es - (EQMinima + ERes). Negative for a supply below EsMinima; the
// step accepts it without a message.
std::optional<double> caidaRL2(double es, double eqMinima, double eres);
// RL2 = ERL2 / QIcQ3.
std::optional<double> rl2DeCaida(double erl2, double qicQ3);
// Step 7: an RL2 below 0.0001 becomes ERL2 / QIcQ3.
std::optional<double> rl2Acotada(double rl2, double erl2, double qicQ3);

// ---------------------------------------------------------------------------
// Step 8: the pair Q3-Q4 from the accepted Res.

// Item 1, when Res < 0.0001: ((Tamb - 20) x 0.0025 x 100) / 7, divided by
// (QIcQ3 x 2), as a whole number.
std::optional<double> resDesdeTemperatura(double tamb, double qicQ3);

// The Res that step 8 computes with: the value read from the Res box; when
// that reads 0 (an emptied box, or its own "Res :2 K" of a completed step 8),
// the value the last completed step 8 read, if above 0. std::nullopt: there
// is none, the step shows a message and returns to the Res box.
std::optional<double> resLeidaPaso8(double valorCaja, double resPaso8);

struct SegundoPar {
    double QIcQ3 = 0;    // mA: (ERes / r) / 2
    double ERL2 = 0;     // V: QIcQ3 x RL2
    double EQ34 = 0;     // V: Es - (ERL2 + ERes)
    double EsMinima = 0; // V: (ERL2 + ERes) + EQMinima
    // The checks, in the order the step makes them:
    bool preguntaEQ = false;        // EQ34 > 50 (50 passes): the Yes/No question
    bool recorte = false;           // ERL2 < Eopp / 2: the clipping message, the step ends
    bool fuenteInsuficiente = false; // otherwise, EsMinima > Es: the supply message, the step ends
};
// r: the Res step 8 computes with (resLeidaPaso8).
std::optional<SegundoPar> segundoPar(double r, double eres, double rl2, double es, double eqMinima, double eopp);

struct ResultadosPaso8 {
    double ReQ34 = 0; // ohm: 25 / QIcQ3
    double VgQ34 = 0; // (RL2 x 1000) / (2.5 x ReQ34)
    double Res = 0;   // kohm: r as a whole number
    double ZinQ5 = 0; // kohm: Res x 100 (B x Res)
    double EQ12 = 0;  // V: ERes + 0.6
    double ResQ3 = 0; // kohm: r itself
    double RL1 = 0;   // kohm: 5.7 x ResQ3 (step 9 proposes it)
    double ERL1 = 0;  // V: Es - EQ12
};
// The step completes (none of the two refusing checks): from the QIcQ3 of
// segundoPar and the same r.
std::optional<ResultadosPaso8> resultadosPaso8(double r, double qicQ3, double rl2, double eres, double es);

// ---------------------------------------------------------------------------
// Step 10: the input pair Q1-Q2 (focus), Res1 (Enter) and Q5 (leave).

// ResQ3 of step 10: ERes / QIc34.
std::optional<double> resQ3Paso10(double eres);
// An RL1 below 0.0001 becomes 5.7 x ResQ3.
std::optional<double> rl1Acotada(double rl1, double resQ3);

struct PrimerPar {
    double QIcQ1 = 0;        // mA: ERL1 / RL1
    double ReQ12 = 0;        // ohm: 25 / QIcQ1
    double ZinQ34 = 0;       // ohm: 200 x ReQ34 (2 x B x r'e)
    double Zin1Estatica = 0; // kohm: 100 x ResQ3 (B x Res)
    double RLac = 0;         // ohm: (RL1 x 1000 x ZinQ34) / (RL1 x 1000 + ZinQ34)
    double VgQ12 = 0;        // RLac / (1.25 x ReQ12)
    double VgTotal = 0;      // VgQ12 x VgQ34
    double EinEficaz = 0;    // V r.m.s.: ((Eopp / VgTotal) / 2) x 0.707, for Label19
};
// std::nullopt when a divisor is zero (QIcQ1 or VgTotal of 0, or a step
// reached before the steps that set its inputs).
std::optional<PrimerPar> primerPar(double erl1, double rl1, double reQ34, double resQ3, double vgQ34, double eopp);

// Enter in the Res1 box: below 0.001 becomes 0.001.
double res1Aceptada(double v);

// The input coupling capacitor in microfarads: (1 / (k x Zin)) x 1000000,
// k the product 6.28 x 20 x 0.1, Zin in ohm.
std::optional<double> c1MicroFaradios(double zinEntradaOhm);

struct SalidaQ5 {
    double ERes1 = 0;      // V: (EQ34 + ERes) - 0.6
    double QIcQ5 = 0;      // mA: ERes1 / Res1
    double EQ5 = 0;        // V: Es - ERes1
    double ZinEntrada = 0; // ohm: 200 x ReQ12 (2 x B x r'e of Q1-Q2)
    double ZinQ5 = 0;      // kohm: 100 x Res1
    double Rb1 = 0;        // kohm: ZinEntrada / 1000 (Rb1 and Zin of the circuit)
    double C1 = 0;         // microfarad
};
std::optional<SalidaQ5> salidaQ5(double eq34, double eres, double res1, double es, double reQ12);

// ---------------------------------------------------------------------------
// Step 11: the load RLw.

// Label7 on focus: the total current of Q3-Q4, 2 x QIcQ3.
std::optional<double> corrienteTotalQ34(double qicQ3);
// No RLw (below 0.0001): 10 x Res1.
std::optional<double> rlwAcotada(double rlw, double res1);

struct CargaQ5 {
    double Res1Total = 0; // kohm: (Res1 x RLw) / (Res1 + RLw)
    double QIcQ5 = 0;     // mA: ERes1 / Res1Total
    double EQ5 = 0;       // V: Es - ERes1
    double ZinQ5 = 0;     // kohm: 100 x Res1Total
    bool zinBaja = false; // ZinQ5 < 10 x RL2 (strict): the warning; the step goes on
};
std::optional<CargaQ5> cargaQ5(double res1, double rlw, double eres1, double es, double rl2);

} // namespace form13
