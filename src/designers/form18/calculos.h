#pragma once
// Stabilised voltage-feedback designer (Form18): the numbers of every design
// step as plain functions, with no window behind them.
//
// The circuit: a common-emitter stage whose base is fed from the collector
// through Rb1 (a preset in practice) and drained to ground through Rb2. RL
// runs from the supply Es to the collector, the load RLw hangs on the
// collector through Cco, the generator (internal resistance Rg) feeds the
// base through Cin. In the decoupled input network Rb1 is split in two halves
// whose midpoint goes to ground through Cdp.
//
// The constants are the method the student is taught and stay as written:
// r'e = 25 mV / QIc; Eq = 0.66 x Eopp (1 V more when that is below 1 V); ERl
// at least half of Eopp; the peak and r.m.s. factors 0.707 and 1.41 (not
// exact inverses); 6.28 for two pi; every capacitor's reactance at fo is a
// tenth (0.1) of the resistance it couples or bypasses; RL within +-20 % of
// the calculated one; QIc at most 40 % of Ic max; the current obtained
// within +-10 % of QIc; Rb2 below 0.1 kohm means the supply is too low.
//
// Units: QIc in mA (the working value; the current obtained at the end is in
// A, kept apart), RLw, RL, Rb1, Rb2 and Rg in kohm, r'e, Rlac (load line),
// Rin and Zin in ohm, the Rlac of the bias step in kohm, voltages in V, Ib,
// IRb1 and IRb2 in A, Fo in Hz, capacitances in F (shown x 1000000 with
// " mF"), powers in W (shown x 1000000 as " microW").
//
// Number forms (platform/numeros.h): the four-decimal form is plat::Cuatro,
// the full form plat::Texto, the integer part plat::TextoEntero (truncation
// toward zero); a box is read with plat::Val and its value passed in here.
//
// Failures: a value that cannot be computed (a zero divisor, a result that is
// not a finite number, a value shown in the four-decimal form beyond what
// that form can hold) comes back as std::nullopt, or as a result whose
// `salida` says so. A step that meets one changes no working value unless its
// comment says otherwise, and names the box the student must go back to
// (`corregir`).
//
// Box -> event -> function (E = GotFocus, Enter = Enter with a non-empty box,
// L = LostFocus, the chain order):
//    1 Text12 Fo       L: recortar(Text12)
//    2 Text5  Ec max   Enter: comprobarEcMax (stores Eq); no clamp on leaving
//    3 Text6  Ic max   L: recortar(Text6)
//    4 Text7  Vbe      L: recortar(Text7)
//    5 Text8  QIc      L: salirQIc (clamp, stores QIc, the 40 % check)
//    6 Text9  RLw      L: textoRLw (Label24, before the clamp), salirRLw
//    7 Text13 Eopp     L: salirEopp
//    8 Text11 Vg       L: salirVg
//    9 Text14 Ein      E: entrarEin; L: salirEin
//   10 Text10 S        L: salirS
//   11 Text2  Beta     E: entrarBeta (the load line); L: recortar(Text2)
//   12 Text17 RL       L: salirRL (the +-20 % band question)
//      Command2        "Continuar": continuar
//   13 Text16 Es       L: salirFuente
//   14 Text19 Rb1      L: salirRb1 (the bias network, Zin, Cin, Cco)
//   15 Text18 Rb2      E: fuenteInsuficiente(v.Rb2); L: recortar(Text18)
//   16 Text15 Rg       E: entrarRg (the current obtained, the Ec max check);
//                      Enter: analizar (the powers of the analysis sheet)
//      image2 / Image8 the variant buttons: variante (decoupled / plain)
#include "designers/framework/recorte.h"

#include "designers/framework/cifras.h"
#include "designers/realimentacion/calculos.h"

#include <QString>

#include <optional>
#include <vector>

namespace form18 {

// ---------------------------------------------------------------------------
// Constants of the method.

// The constants both voltage-feedback designers share (r'e, Eq, half of
// Eopp, the r.m.s. and peak factors, two pi, the tenth, RL's +-20 % band, the
// 40 %, Ein's minimum, the micro scale) are realimentacion's.
using namespace realimentacion::constantes;
inline constexpr double kToleranciaQIc = 10.0 / 100;  // current obtained within +-10 % of QIc
inline constexpr double kRb2Minima = 0.1;      // kohm; a smaller Rb2: the supply is not enough

// What the four-decimal form can hold: the framework's.
using disenos::cabeEnCuatro;
using disenos::kLimiteCuatro;

// The input boxes, as named on the window (Text1, Text3 and Text4 hold no
// quantity).
enum class Caja { Text2, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16,
                  Text17, Text18, Text19 };

// The working values the steps pass from box to box. They start at 0 in a
// new window, a clone and a reopened one, and are never saved.
struct Valores {
    double QIc = 0;    // mA, quiescent collector current (the designed one, always mA)
    double RLw = 0;    // kohm, the load
    double Eopp = 0;   // Vpp, output swing
    double Vg = 0;     // voltage gain: the box's, from the bias step on the gain obtained (unrounded)
    double Ein = 0;    // V r.m.s., input signal
    double S = 0;      // stability factor
    double re = 0;     // ohm, r'e
    double Rlac = 0;   // ohm from the load line (step 11, 12); kohm from the bias step (14)
    double RL = 0;     // kohm, calculated (steps 11, 12) or chosen (Continuar, 13, 14)
    double ERl = 0;    // V across RL
    double Eq = 0;     // V collector-emitter
    double Es = 0;     // V: the proposal (11), the supply box (Continuar), the minimum (13)
    double Beta = 0;
    double Vbe = 0;    // V
    double Fo = 0;     // Hz
    double Rb1 = 0;    // kohm: S x RL (steps), the normalized Rb1 (variant buttons)
    double IRb1 = 0;   // A
    double Ib = 0;     // A
    double IRb2 = 0;   // A
    double Rb2 = 0;    // kohm, four decimals
    double Rin = 0;    // ohm
    double Zin = 0;    // ohm
    double Cin = 0;    // F
    double Cco = 0;    // F
    double Cdp = 0;    // F, decoupled network only
    double Rg = 0;     // kohm
    double Po = 0;     // W
    double Pin = 0;    // W
    double Pg = 0;     // W
    // A, the collector current that the normalized Rb1 and the Rb2 box give
    // (step 16). Kept apart from QIc, so that passing the Rb1 step again
    // computes the base current from the designed QIc.
    double QIcObtenida = 0;

    bool operator==(const Valores&) const = default;
};

// The four-decimal text of v, or nullopt when it does not fit that form.
using disenos::cuatroEnRango;

// ---------------------------------------------------------------------------
// Plain formulas. Each returns std::nullopt where the value cannot be
// computed (a zero divisor, a result that is not finite).

// r'e, the calculated RL, Eq of an output swing, Ein from Eopp and the Eopp
// box from Ein, two resistances in parallel, the capacitor at a tenth of a
// resistance: realimentacion's formulas.
using realimentacion::capacitor, realimentacion::einDeEopp, realimentacion::eoppDeEin, realimentacion::eqDeEopp,
    realimentacion::paralelo, realimentacion::reDinamica, realimentacion::rlCalculada;
// Rlac of the load line: r'e x Vg (ohm).
std::optional<double> rlacLineaCarga(double re, double vg);

// The checks, each with its comparison as the steps make it: QIc above
// 40 % of Ic max, ERl below half of Eopp, an RL typed outside +-20 % of the
// calculated one (realimentacion's); then this designer's own.
using realimentacion::erlInsuficiente, realimentacion::fueraDeBanda, realimentacion::superaCuarentaPorCiento;
// Rb2 (kohm) strictly below 0.1.
bool fuenteInsuficiente(double rb2);
// 1000 x the current obtained (A) strictly below q - q x 0.1 or above
// q + q x 0.1, q the QIc box (mA).
bool fueraDeTolerancia(double qicObtenidaA, double qicCaja);

// ---------------------------------------------------------------------------
// Clamps of the boxes (on leaving; Ec max and Rg on Enter) are the rows'
// `limite` in the table of controls (textos.h): Fo, Ec max, Ic max, Vbe,
// QIc, RLw, Eopp, Vg, S, Beta, Rb1, Rb2 and Rg. The supply box's clamp
// depends on the minimum supply: salirFuente.

using disenos::Recorte;
// The clamp of a box's row applied to the value read; a box without a clamp
// keeps its value.
Recorte recortar(Caja caja, double leido);

// ---------------------------------------------------------------------------
// Steps 1 to 10: transistor data, operating point, load, gain and signal.

// Enter in Text5 and leaving Text8: realimentacion's comprobarEcMax and
// salirQIc over this designer's boxes (calculos.h there).
using realimentacion::EcMax;
using realimentacion::SalidaQIc;
EcMax comprobarEcMax(Valores& v, double leido);
SalidaQIc salirQIc(Valores& v, double leido, double icMax);

// Label24 on leaving Text9, from the value read before the clamp:
// "RLw = " + line feed + full form + " K".
QString textoRLw(double leido);

// Leaving Text9, Text13, Text11, Text10: the clamp, written back, stored
// (RLw, Eopp, Vg, S).
Recorte salirRLw(Valores& v, double leido);
Recorte salirEopp(Valores& v, double leido);
Recorte salirVg(Valores& v, double leido);
Recorte salirS(Valores& v, double leido);

// Entering Text14: Vg and Eopp are taken from their boxes and stored; Ein is
// computed and stored, and the box shows it in the four-decimal form.
// nullopt: Ein cannot be computed or shown; the box keeps its text and Ein
// its value (Vg and Eopp are stored all the same).
std::optional<QString> entrarEin(Valores& v, double vgCaja, double eoppCaja);

// Leaving Text14 with a value below 0.00001: Ein from the working Eopp and Vg
// (stored), the Ein box shows it in full form and the Eopp box
// Ein x 1.41 x 2 x Vg in the four-decimal form; the working Eopp does not
// change. A value of 0.00001 or more changes nothing (recalculado false).
// nullopt: below 0.00001 and nothing can be computed or shown; both boxes
// keep their texts.
struct SalidaEin {
    bool recalculado = false;
    QString textoEin;   // Text14, when recalculado
    QString textoEopp;  // Text13, when recalculado
};
std::optional<SalidaEin> salirEin(Valores& v, double leido);

// ---------------------------------------------------------------------------
// Step 11: the load line on entering the Beta box.

enum class Salida {
    Ok,
    ErlBaja,     // "Soluciones: De ser posible elevar valor de  QIc.", focus to Text8; the computation ends
    SinCalculo,  // nothing shown or stored; focus to `corregir`
};

// From the QIc, Vg, RLw and Eopp boxes. Stored: QIc, Vg, RLw, re, Rlac, and
// RL and ERl when they exist, Eopp; Eq and Es when Ok.
// Shown: Label32 textoRe(re), statu18 textoRlacLinea(Rlac); Text17 enabled
// with Texto(RL) and Label10 "RL (Kohm)"; Label22 textoErlLinea(ERl); when Ok
// Label23 textoEqLinea(Eq) and Text16 Cuatro(Es).
// ErlBaja also when RLw - Rlac / 1000 is 0 or negative (no RL, or a negative
// one) and when QIc is 0 or so small that r'e does not fit the four-decimal
// form: the student raises QIc. RL and ERl are nullopt when that difference
// is 0: the RL box and the ERl label then show no RL at all (no stale one).
// SinCalculo, nothing stored: r'e x Vg beyond the four-decimal form
// (corregir Text11); Eq beyond it (corregir Text13); Es beyond it, from an
// RL of no practical size (corregir Text8).
struct LineaCarga {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text8;
    std::optional<double> re;    // ohm
    std::optional<double> Rlac;  // ohm
    std::optional<double> RL;    // kohm
    std::optional<double> ERl;   // V
    double Eq = 0;               // V, Ok only
    double Es = 0;               // V, Ok only
};
LineaCarga entrarBeta(Valores& v, double qicCaja, double vgCaja, double rlwCaja, double eoppCaja);

// ---------------------------------------------------------------------------
// Steps 12 and 13 and the supply question.

enum class Banda {
    Dentro,  // nothing happens
    Fuera,   // the Yes/No question "Cambiar el valor de fuente..? "
    SinRL,   // no positive calculated RL (RLw - Rlac / 1000 is 0 or negative, QIc 0):
             // "Soluciones: De ser posible elevar valor de  QIc.", focus to Text8 (enabled first)
};
// Leaving Text17: the calculated RL again from the QIc, Vg and RLw boxes
// (stored: QIc, Vg, RLw, re, Rlac, RL) and the typed RL against its band.
Banda salirRL(Valores& v, double rlTecleada, double qicCaja, double vgCaja, double rlwCaja);

// "Continuar": Es from its box, Eq = Es - ERl (ERl as the load line left
// it), RL from its box, Rb1 = S x RL. Stored: Es, Eq, RL, Beta, Vbe, S, Rb1.
// Shown: Label23 textoEq(Eq), Text19 Cuatro(Rb1).
// nullopt (Eq or Rb1 beyond the four-decimal form): nothing changes; the
// focus stays in Text17.
struct Propuesta {
    double Eq = 0;   // V
    double Rb1 = 0;  // kohm
};
std::optional<Propuesta> continuar(Valores& v, double esCaja, double rlCaja, double betaCaja, double vbeCaja,
                                   double sCaja);

// Leaving Text16. minimo = ERl + Eq (stored as Es); a value below 1 is taken
// as the minimum (the box keeps its text). bajo: the value is strictly below
// the minimum: the message, the focus back, nothing else changes.
// Otherwise Eq = value - ERl, RL from its box, ERl = QIc x RL, Rb1 = RL x S.
// Stored: Eq, RL, ERl, Beta, Vbe, S, Rb1. Shown: Label22 textoErl(ERl),
// Label23 textoEq(Eq), Text19 Cuatro(Rb1).
// sinCalculo (no finite minimum, or Eq or Rb1 beyond the four-decimal
// form): nothing changes besides Es; focus back to Text16.
struct SalidaFuente {
    double minimo = 0;
    bool bajo = false;
    bool sinCalculo = false;
    double Eq = 0, ERl = 0, Rb1 = 0;
};
SalidaFuente salirFuente(Valores& v, double leido, double rlCaja, double betaCaja, double vbeCaja, double sCaja);

// ---------------------------------------------------------------------------
// Step 14: the bias network on leaving the Rb1 box.

// Cajas: the boxes the step reads (kohm, Hz; values as plat::Val gives them).
struct CajasRb1 {
    double rb1 = 0;   // Text19, the normalized Rb1
    double s = 0;     // Text10
    double rl = 0;    // Text17
    double vbe = 0;   // Text7
    double beta = 0;  // Text2
    double rlw = 0;   // Text9
    double fo = 0;    // Text12
};
// The normalized Rb1 (below 1 becomes 1, the box "1"), then
// IRb1 = (Eq - Vbe) / (1000 x Rb1n), Ib = (QIc / 1000) / Beta (QIc in mA),
// IRb2 = IRb1 - Ib, Rb2 = Vbe / IRb2 / 1000 to four decimals; then the input
// side: Rlac = RL x RLw / (RL + RLw) (kohm), Vg = 1000 x Rlac / r'e,
// Rin = A x B / (A + B) with A = 1000 x Rb1n / Vg and B = Beta x r'e,
// Zin = Rin x 1000 x Rb2 / (Rin + 1000 x Rb2), Cin at Zin, Cco at RLw.
// Shown: Text18 Cuatro(Rb2), Text11 TextoEntero(Vg), statu18
// textoRlacOhms(Rlac), Label21 textoZinCuatro(Zin), statu32 textoCin(Cin),
// statu33 textoCco(Cco).
// Stored on the way: S, RL, Rb1 = RL x S (the proposal), Vbe, Beta, IRb1,
// Ib, IRb2, Rb2; then RL, RLw, Rlac, Vg, Fo, Rin, Zin, Cin, Cco.
// Cases:
//  - Ib or IRb2 cannot be computed (Beta 0, or so small that Ib has no
//    size): nothing stored (the Rb1 box is still clamped); corregir Text2.
//    RL x S beyond a double: the same, corregir Text17.
//  - IRb2 of 0 (no Rb2): Rb2 nullopt, the working Rb2 becomes 0 and the
//    input side is not computed: step 15's supply message follows.
//  - The input side cannot be computed or shown (RL + RLw 0, a gain of 0,
//    Rin + 1000 x Rb2 of 0, a Zin of 0, Fo 0): `entrada` nullopt, its
//    working values unchanged; corregir Text17 (Text12 for Fo), unless Rb2 is
//    below 0.1, whose supply message at step 15 comes first (corregir
//    nullopt).
struct EntradaRb1 {
    double Rlac = 0;  // kohm
    double Vg = 0;
    double Rin = 0;   // ohm
    double Zin = 0;   // ohm
    double Cin = 0;   // F
    double Cco = 0;   // F
};
struct Paso14 {
    Recorte rb1;                      // the normalized Rb1 after its clamp
    bool calculado = false;           // false: Beta 0, nothing stored
    std::optional<Caja> corregir;
    double IRb1 = 0, Ib = 0, IRb2 = 0; // A
    std::optional<double> Rb2;        // kohm, four decimals
    std::optional<EntradaRb1> entrada;
};
Paso14 salirRb1(Valores& v, const CajasRb1& c);

// ---------------------------------------------------------------------------
// Steps 15 and 16.

// Entering Text15. Rb2 from its box (to four decimals), IRb2 = Vbe / (1000 x
// Rb2), Ib = IRb1 - IRb2 (IRb1 of step 14), the current obtained =
// Beta x Ib (A, stored in QIcObtenida). eqExcesiva: the working Eq strictly
// above Ec max (the message, "..?" in Text10, Ec max enabled and focused).
// fueraDeTolerancia: Label29's warning (only when not eqExcesiva).
// Shown: Label26 textoQIcObtenida.
// QIcObtenida nullopt (Rb2 rounds to 0, the current beyond the four-decimal
// form): nothing stored, Label26 unchanged; corregir Text18 (the Ec max
// check still runs).
struct EntradaRg {
    std::optional<double> QIcObtenida;  // A
    bool eqExcesiva = false;
    bool fueraDeTolerancia = false;
};
EntradaRg entrarRg(Valores& v, double ecMaxCaja, double rb2Caja, double betaCaja, double vbeCaja, double qicCaja);

// Enter in Text15: Rg below 0.001 becomes 0.001 (the box shows Rg in full
// form always); Po = (0.707 x Eopp / 2)^2 / (1000 x RLw),
// Pin = Ein^2 / Zin, Pg = Ein^2 / (1000 x Rg) (W, from the working Eopp,
// RLw, Ein, Zin). hojaCorta: Zin / 1000 strictly above Rg.
// SinCalculo (no sheet, nothing stored besides the clamp): a zero Zin or
// RLw, a power beyond the four-decimal form (corregir Text19: the Rb1 step
// computes Zin and reads RLw again).
struct Analisis {
    Salida salida = Salida::Ok;
    Caja corregir = Caja::Text19;
    Recorte rg;
    bool hojaCorta = false;
    double Po = 0, Pin = 0, Pg = 0;  // W
};
Analisis analizar(Valores& v, double rgLeido);

// ---------------------------------------------------------------------------
// The variant buttons of the input network. Both read Rb1 (the normalized
// one), Beta, Vg, Rb2 (to four decimals) and Fo from their boxes; r'e and RLw
// as the steps left them.
// Decoupled (image2): A = Rb1 / 2 x 1000, Cdp at A.
// Plain (Image8): A = Rb1 x 1000 / Vg.
// Both: B = Beta x r'e, Rin = A x B / (A + B),
// Zin = Rin x (Rb2 x 1000) / (Rin + Rb2 x 1000), Cin at Zin, Cco at RLw.
// Shown: Label21 textoZinEntero(Zin), statu32 textoCin, statu33 textoCco,
// decoupled also stas textoCdp(Cdp).
// Stored: Beta, Rb1, Vg, Rb2, Fo, Rin, Zin, Cin, Cco, and Cdp when decoupled.
// nullopt on any zero divisor or value the captions cannot show: nothing
// changes.
struct CajasVariante {
    double rb1 = 0;   // Text19
    double beta = 0;  // Text2
    double vg = 0;    // Text11
    double rb2 = 0;   // Text18
    double fo = 0;    // Text12
};
struct Variante {
    double Rin = 0, Zin = 0;     // ohm
    double Cin = 0, Cco = 0;     // F
    std::optional<double> Cdp;   // F, decoupled only
};
std::optional<Variante> variante(Valores& v, bool desacoplado, const CajasVariante& c);

// ---------------------------------------------------------------------------
// Captions with numbers (the same in both languages).

// Label32 textoRe, statu18 textoRlacOhms (the bias step), Label21
// textoZinEntero, statu32 textoCin, statu33 textoCco, stas textoCdp:
// realimentacion's.
using realimentacion::textoCco, realimentacion::textoCdp, realimentacion::textoCin, realimentacion::textoRe,
    realimentacion::textoRlacOhms, realimentacion::textoZinEntero;
QString textoRlacLinea(double rlacOhm); // statu18: " (Rlac)=           " + Cuatro + "  ohm"
QString textoErlLinea(double erl);      // Label22: "ERl = " + Texto + " Volt"
QString textoEqLinea(double eq);        // Label23: "Eq =" + Cuatro + " Volts"
QString textoEq(double eq);             // Label23: "Eq= " + Cuatro + " Volt"
QString textoErl(double erl);           // Label22: "ERl= " + Texto + " Volt"
QString textoZinCuatro(double zin);     // Label21: "Zin= " + Cuatro + " ohms"
QString textoQIcObtenida(double a);     // Label26: Cuatro + "A"
QString textoMicroEntero(double w);     // the short sheet's power: integer part of w x 1000000
QString textoMicro(double w);           // the long sheet's powers: Cuatro(w x 1000000)

} // namespace form18
