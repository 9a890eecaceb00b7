#pragma once
// Simple voltage-feedback designer (Form8): the numbers of every design step
// as plain functions, with no window behind them.
//
// The circuit: a common-emitter stage whose bias resistor Rb1 runs from the
// collector to the base, so the collector voltage feeds the base. RL goes from
// the supply Es to the collector, the load RLw hangs on the collector through
// Cco, the generator (internal resistance Rg) feeds the base through Cin. In
// the decoupled variant Rb1 is split in two halves whose midpoint goes to
// ground through Cdp.
//
// The constants are the method the student is taught and stay as written:
// r'e = 25 mV / QIc; Eq = 0.66 x Eopp (1 V more when that is below 1 V); the
// peak-to-r.m.s. factors 0.707 and 1.41 (not exact inverses); 6.28 for two pi;
// every capacitor's reactance at fo is a tenth (0.1) of the resistance it
// couples or bypasses; the +-20 % bands of RL and of the preset; QIc at most
// 40 % of Ic max.
//
// Units: QIc in mA; RLw, RL and the Rb1 box in kohm; Rlac and r'e in ohm
// (Rlac in kohm where the preset step computes it from RL and RLw); the
// working Rb1 in ohm; Zin in ohm; voltages in V; Ib in A; capacitances in F
// (shown x 1000000 with " mF"); powers in W (shown as " microW").
//
// Number forms (platform/numeros.h): the four-decimal form is plat::Cuatro,
// the full form plat::Texto, "integer part" plat::TextoEntero (Fix), a box is
// read with plat::Val. Where a step writes a number into a box and reads the
// box back later in the same step, the functions below do the same round
// trip (mostrado()).
//
// Failures: a value that cannot be computed (a zero divisor, a result that is
// not a finite number, a shown value beyond what the four-decimal form can
// hold) comes back as std::nullopt or as Salida::SinCalculo. A step that meets
// one changes no working value; it names the box the student must go back to
// (`corregir`). The window then shows nothing new for that step.
//
// Box -> event -> function (E = GotFocus, Enter = Enter with a non-empty box,
// L = LostFocus):
//   Text12 fo       L: recortar(Text12)
//   Text5  Ec max   Enter: comprobarEcMax (stores Eq); no clamp on leaving
//   Text6  Ic max   L: recortar(Text6)
//   Text7  Vbe      L: recortar(Text7)
//   Text8  QIc      L: salirQIc (clamp, stores QIc, the 40 % check)
//   Text9  RLw      L: salirRLw (clamp, stores RLw); Label24 textoRLw
//   Text13 Eopp     L: salirEopp (clamp, stores Eopp)
//   Text11 Vg       L: salirVg (clamp, stores Vg)
//   Text14 Ein      E: entrarEin (stores Vg, Eopp); L: salirEin
//   Text10 S        L: salirS (clamp, stores S)
//   Text2  Beta     E: entrarBeta (the load line); L: recortar(Text2)
//   Text17 RL       L: salirRL (the +-20 % band question)
//   Command2        "Continuar": continuar
//   Text16 Es       L: salirFuente
//   Text19 Rb1      L: salirPreset (the +-20 % preset band, gain, Zin, Cin, Cco, S)
//   Text15 Rg       E: entrarRg (S, the ERl-above-Eq check); Enter: analizar
//   Image8 / image2 the capacitor icons: variante (decoupled / simple)
#include "designers/framework/cifras.h"
#include "designers/framework/recorte.h"
#include "designers/realimentacion/calculos.h"

#include <QString>

#include <optional>
#include <vector>

namespace form8 {

// ---------------------------------------------------------------------------
// Constants of the method.

// The constants both voltage-feedback designers share (r'e, Eq, the r.m.s.
// and peak factors, two pi, the tenth, the +-20 % band, the 40 %, half of
// Eopp, Ein's minimum, the micro scale) are realimentacion's.
using namespace realimentacion::constantes;
inline constexpr double kRgMinima = 0.001;       // kohm; Rg below it becomes 0.001
inline constexpr double kFactorPgPin = 100;      // sheet B shows Pg and Pin x 100 (kept as the method states it)

// Largest magnitude the four-decimal form can hold.
using disenos::kLimiteCuatro;

// The input boxes, as named on the window.
enum class Caja { Text2, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16,
                  Text17, Text19 };

// The working values the steps pass from box to box. They start at 0 in a
// new window, a clone and a reopened one, and are never saved.
struct Valores {
    double QIc = 0;   // mA, quiescent collector current
    double RLw = 0;   // kohm, the load
    double Vg = 0;    // voltage gain: the box's, or the one the chosen resistors give (unrounded)
    double Eopp = 0;  // Vpp, output signal
    double S = 0;     // stability factor
    double Eq = 0;    // V, quiescent collector voltage
    double ERl = 0;   // V, drop across RL
    double re = 0;    // ohm, r'e
    double Beta = 0;
    double Rb1 = 0;   // ohm, the collector-to-base resistor as calculated (not the preset)
    double fo = 0;    // Hz, stored when the preset is accepted
    double Zin = 0;   // ohm, input impedance

    bool operator==(const Valores&) const = default;
};

// ---------------------------------------------------------------------------
// Number forms.

// The four-decimal text of v, or nullopt when v is not finite or beyond
// kLimiteCuatro.
using disenos::cuatroEnRango;
// What a box gives back after showing v in the four-decimal form: Val(Cuatro(v)).
double mostrado(double v);

// ---------------------------------------------------------------------------
// Clamps of the boxes (on leaving; Ec max on Enter): each box's clamp is the
// `limite` of its row in the window's table (tabla(), textos.h).

using disenos::Recorte;
// The clamp of a box applied to the value read; a box without a clamp keeps
// its value (and its text).
Recorte recortar(Caja caja, double leido);

// ---------------------------------------------------------------------------
// Steps of the transistor and signal data.

// Enter in Text5 and leaving Text8: realimentacion's comprobarEcMax and
// salirQIc over this designer's boxes (calculos.h there).
using realimentacion::EcMax;
using realimentacion::SalidaQIc;
using realimentacion::superaCuarentaPorCiento;
EcMax comprobarEcMax(Valores& v, double leido);
SalidaQIc salirQIc(Valores& v, double leido, double icMax);

// Leaving Text9, Text13, Text11, Text10: the clamp, the box rewritten, the
// value stored (RLw, Eopp, Vg, S).
Recorte salirRLw(Valores& v, double leido);
Recorte salirEopp(Valores& v, double leido);
Recorte salirVg(Valores& v, double leido);
Recorte salirS(Valores& v, double leido);
// Label24 after leaving Text9: "RLw = " + full form + " K".
QString textoRLw(double rlw);

// Ein from Eopp, and the Eopp box from Ein: realimentacion's formulas.
using realimentacion::einDeEopp;
using realimentacion::eoppDeEin;

// Entering Text14: Vg and Eopp are taken from their boxes and stored; the
// box shows Cuatro(Ein). nullopt: Ein cannot be computed or shown (the box
// keeps its text; Vg and Eopp are stored all the same).
std::optional<double> entrarEin(Valores& v, double vgCaja, double eoppCaja);

// Leaving Text14: a value below 0.00001 is replaced by Ein from the working
// Eopp and Vg (the box then shows it in full form); the Eopp box then shows
// 2 x 1.41 x Ein x Vg in the four-decimal form. The working Eopp does not
// change. nullopt: nothing can be computed (both boxes keep their text).
struct SalidaEin {
    double ein = 0;
    std::optional<QString> textoEin;  // Text14, when replaced
    QString textoEopp;                // Text13
};
std::optional<SalidaEin> salirEin(const Valores& v, double leido);

// ---------------------------------------------------------------------------
// Load line, supply and bias.

// r'e, the calculated RL, two resistors in parallel, Eq of an output swing:
// realimentacion's formulas.
using realimentacion::eqDeEopp;
using realimentacion::paralelo;
using realimentacion::reDinamica;
using realimentacion::rlCalculada;
// Rb1 = (Eq - Vbe) / Ib with Ib = QIc / 1000 / Beta (ohm).
std::optional<double> rb1DeEq(double eq, double vbe, double qic, double beta);

enum class Salida {
    Ok,
    ErlBaja,       // entering Text2: ERl below half of Eopp; the message, focus to Text8
    FueraDeBanda,  // leaving Text17 (RL) or Text19 (preset): outside +-20 %
    SinCalculo,    // nothing could be computed; no working value changed; focus to `corregir`
};

// Entering Text2 (Beta): the load line from the QIc, Vg, RLw and Eopp boxes.
// Stored: QIc, Vg, RLw, re, Eopp, ERl, and Eq when Ok.
// When RLw - Rlac / 1000 is 0 (Rlac equal to RLw) there is no RL: RL is taken
// as 0, as in a new window (rlCalculado false), so ERl is 0 and the ERl
// message follows. Shown: Label32 textoRe(re), statu18 textoRlacBeta(Rlac),
// Text17 Cuatro(RL), Label10 "RL (Kohms)", Label22 textoErl(ERl); when Ok
// also Label23 textoEqBeta(Eq) and Text16 Cuatro(Es).
// SinCalculo (nothing shown or stored): QIc 0 (-> Text8), Rlac beyond the
// four-decimal form (-> Text11), ERl, Eq or Es beyond it (-> Text8 / Text13).
struct LineaCarga {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text8;
    double re = 0;     // ohm
    double Rlac = 0;   // ohm
    double RL = 0;     // kohm
    bool rlCalculado = true;
    double ERl = 0;    // V
    double Eq = 0;     // V, Ok only
    double Es = 0;     // V, Ok only
};
LineaCarga entrarBeta(Valores& v, double qic, double vg, double rlw, double eopp);

// Leaving Text17: RLmin from the QIc, Vg and RLw boxes (stored with r'e);
// FueraDeBanda when the RL typed lies strictly below RLmin - 0.2 x RLmin or
// strictly above RLmin + 0.2 x RLmin (the Yes/No question). SinCalculo when
// there is no RLmin (QIc 0, Rlac equal to RLw): no question; with QIc 0
// nothing is stored.
Salida salirRL(Valores& v, double rl, double qic, double vg, double rlw);

// "Continuar": the supply stays, Eq follows the chosen RL.
// ERl = RL x QIc, Eq = Es - ERl, Rb1 = (Eq - Vbe) x Beta x 1000 / QIc.
// Stored: QIc, ERl, Eq, Beta, Rb1. Shown: Label22 textoErlContinuar(ERl),
// Label23 textoEqContinuar(Eq), Text19 Cuatro(Rb1 / 1000).
// nullopt (a zero QIc or Beta, a value beyond the four-decimal form): no
// result changes.
struct Continuar {
    double ERl = 0, Eq = 0, Rb1 = 0;
};
std::optional<Continuar> continuar(Valores& v, double qic, double es, double rl, double beta, double vbe);

// Leaving Text16: the supply rises, Eq stays, RL follows.
// bajo: Es strictly below ERl + Eq (the working values): the hint, and the
// box is rewritten with Es in full form; the step goes on with Es.
// ERl = Es - Eq, RL = ERl / QIc (working QIc), then from the RL box as shown
// (Cuatro(RL)) and the RLw box: Rlac = RLw x RL / (RLw + RL) kohm, and
// Rb1 = (Eq - Vbe) / Ib. Stored: ERl, RLw, Beta, Rb1. Shown: Text17 Cuatro(RL),
// Label22 textoErl(ERl), statu18 textoRlacOhms(Rlac), Text19 Cuatro(Rb1 / 1000).
// calculo nullopt: no result changes (the supply box left before QIc was
// stored, a zero divisor, a value beyond the four-decimal form).
struct Fuente {
    double ERl = 0;   // V
    double RL = 0;    // kohm, as computed (Text17 shows Cuatro)
    double Rlac = 0;  // kohm
    double Rb1 = 0;   // ohm
};
struct SalidaFuente {
    bool bajo = false;
    QString textoEs;  // Texto(Es), the box's text when bajo
    std::optional<Fuente> calculo;
};
SalidaFuente salirFuente(Valores& v, double es, double rlw, double beta, double vbe);

// ---------------------------------------------------------------------------
// Preset, coupling and generator.

// Coupling or bypass capacitor whose reactance at fo is a tenth of r ohm.
using realimentacion::capacitor;

// Leaving Text19: P (the preset typed, kohm) against the calculated Rb1:
// FueraDeBanda strictly below Rb1k - 0.2 x Rb1k or above Rb1k + 0.2 x Rb1k
// (Rb1k = Rb1 / 1000): the message, the focus back, nothing changes.
// Otherwise from the RL and RLw boxes and the fo box:
// Rlac = RLw x RL / (RLw + RL) kohm, Vg = 1000 x Rlac / r'e (stored unrounded),
// Zin = (Rb1 / Vg x Beta x r'e) / (Beta x r'e + Rb1 / Vg), Cin, Cco,
// S = Fix(P / RL). Stored: RLw, Vg, fo, Zin, S. Shown: Text11 TextoEntero(Vg),
// statu18 textoRlacOhms(Rlac), Label21 textoZinEntero(Zin), statu32 textoCin(Cin),
// statu33 textoCco(Cco).
// SinCalculo (nothing changes): a zero RL + RLw, r'e, gain, Zin or RL, a value
// beyond the four-decimal form (-> Text17, enabled first); a zero fo (-> Text12).
struct Preset {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text17;
    double Rlac = 0;  // kohm
    double Vg = 0;
    double Zin = 0;   // ohm
    double Cin = 0;   // F
    double Cco = 0;   // F
    double S = 0;
};
Preset salirPreset(Valores& v, double preset, double rl, double rlw, double fo);

// Entering Text15: Text10 shows textoS (the S the preset step stored, full
// form); S = Fix(preset / RL) is stored again (sCalculado false: RL is 0, S
// keeps its value and the focus goes to Text17, enabled first); aviso when
// Eq is strictly above ERl (the message, "..?" in Text10, the supply box).
struct EntradaRg {
    QString textoS;
    bool sCalculado = true;
    bool aviso = false;
};
EntradaRg entrarRg(Valores& v, double preset, double rl);

// Enter in Text15: Rg below 0.001 becomes 0.001 (the box shows it in full
// form); Eo = Eopp / 2 x 0.707; Po = Eo^2 / (RLw x 1000), Pin = Eo^2 / Zin,
// Pg = Eo^2 / (Rg x 1000) (W, from the working Eopp, RLw, Zin). Sheet A when
// Zin / 1000 is strictly above Rg: the output power as TextoEntero(Po x 1e6);
// sheet B otherwise: Cuatro(Po x 1e6), Cuatro(Pg x 100), Cuatro(Pin x 100).
// SinCalculo (no sheet): a zero Zin or RLw, a value beyond the four-decimal
// form (-> Text17, enabled first).
struct Analisis {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text17;
    double Rg = 0;        // kohm
    QString textoRg;      // Text15 afterwards
    bool hojaA = false;
    double Eo = 0;        // V r.m.s.
    double Po = 0, Pin = 0, Pg = 0;  // W
};
Analisis analizar(const Valores& v, double rg);

// The capacitor icons. Simple variant: Zin = (Rb1 / Vg x Beta x r'e) /
// (Rb1 / Vg + Beta x r'e); decoupled: Rb1 / 2 in place of Rb1 / Vg, and
// Cdp = capacitor(fo, Rb1 / 2). Cin = capacitor(fo, Zin), Cco =
// capacitor(fo, RLw x 1000). fo is the working fo, or the frequency box's
// value while the working fo is 0. Each result is nullopt when it cannot be
// computed or shown (its caption then stays); Zin is stored when computed.
struct Variante {
    std::optional<double> Zin;  // ohm, Label21 textoZinEntero
    std::optional<double> Cin;  // F, statu32 textoCin
    std::optional<double> Cco;  // F, statu33 textoCco
    std::optional<double> Cdp;  // F, stas textoCdp; decoupled only
};
Variante variante(Valores& v, bool desacoplado, double foCaja);

// ---------------------------------------------------------------------------
// Captions with numbers (the same in both languages).

// Label32 textoRe, statu18 textoRlacOhms, Label21 textoZinEntero, statu32
// textoCin, statu33 textoCco, stas textoCdp: realimentacion's.
using realimentacion::textoCco, realimentacion::textoCdp, realimentacion::textoCin, realimentacion::textoRe,
    realimentacion::textoRlacOhms, realimentacion::textoZinEntero;
QString textoRlacBeta(double rlacOhm);     // statu18: " (Rlac)=           " + Cuatro + "  ohms"
QString textoErl(double erl);              // Label22: "ERl = " + Cuatro + " Volts"
QString textoEqBeta(double eq);            // Label23: "Eq =" + Cuatro + " Volt"
QString textoErlContinuar(double erl);     // Label22: Cuatro + " Volt"
QString textoEqContinuar(double eq);       // Label23: "Eq= " + Cuatro + " volt"

} // namespace form8
