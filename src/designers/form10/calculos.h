#pragma once
// Class B push-pull power amplifier designer: the numbers of every design step.
//
// The stage: a driver transistor T1 (Q1 in the English texts) whose collector
// load RL = RLa + RLb is bootstrapped by Cba, whose upper base resistor
// Rb1 = Rb1a + preset Rb1b is bootstrapped by Cbb, the diode D1 and the preset
// Rd between the bases of the output pair Q2/Q3 (0.47 ohm emitter resistors),
// the lower base resistor Rb2, a series input resistor Rs with Cin, and Coo
// into the loudspeaker RLw.
//
// Plain formulas over doubles with the constants the texts teach (1.41, 0.66,
// 0.6 V, 25 mV, Beta 100 and 50, S = 10, 6.28 x 200 x 0.1). A formula returns
// std::nullopt where its value cannot be worked out or shown: a zero divisor,
// a non-finite result, or a value the four-decimal display cannot show. The
// window then takes the design restart ("El diseño se reiniciara...").
//
// Units as the boxes take them: Po in W, RLw in ohm, voltages in V, Ibias in
// mA, resistors typed in kohm; computed resistors in the unit each struct
// says; IRb1 and Ib in A, IRb2 in microampere; capacitors in farad.
//
// Chain order and what each step uses:
//   Text1  Po        leave Text2: the clamps of Text1 and Text2, salida
//   Text2  RLw       (same leave step as above)
//   Text10 Es        Enter and leave: its clamp (leave), fuente,
//                    fuenteInsuficiente, cargaInsuficiente, analisisDriver,
//                    avisoColectorEmisor
//   Text5  Ibias     leave: its clamp, driver
//   Text6  click     divisorRb1 (the results panel)
//   Text7  Rb1b      click: presetRb1b; Enter: rb1aSugerida, its clamp (reemplazoRb1b)
//   Text6  Rb1a      Enter / leave: its clamp (reemplazoRb1a)
//   Text8  Rb2       Enter: rlbRecomendada; leave: its clamp (reemplazoRb2)
//   Text3  RLb       leave: its clamp (reemplazoRLb)
//   Text4  RLa       focus: rlaCalculada; Enter: comprobarCarga, principal;
//                    leave: comprobarCarga
//   Text9  Rs        leave: its clamp (reemplazoRs), entradaConRs
//   Text12 Vce(sat)  Enter: picoColector
//   report           potenciaGenerador (the Pg line)
#include "designers/framework/cifras.h"

#include <QString>

#include <optional>

namespace form10 {

// What the four-decimal display can show: the framework's.
using disenos::cabeEnCuatro;
using disenos::kLimiteCuatro;

// The working values the steps pass between boxes (0 in a new window and in a
// reopened design: the design file holds texts only).
struct Valores {
    // Steps 1-3
    double Po = 0;     // W
    double RLw = 0;    // ohm
    double Eopp = 0;   // V peak to peak at the load
    double EqMin = 0;  // V, 0.66 x Eopp
    double EfMin = 0;  // V, least supply: 2 x EqMin + 2
    double Es = 0;     // V supply
    double Eq = 0;     // V, Es / 2
    double ERl = 0;    // V across the driver's load: 0.5 x Es - 1.2
    // Steps 4-6
    double Ibias = 0;      // mA driver collector current (recomputed by the main computation)
    double RL = 0;         // kohm driver collector load
    double RdCientos = 0;  // hundreds of ohm: Rd = 100 x RdCientos
    double Rb1 = 0;        // kohm
    double ERb1 = 0;       // V
    double IRb1 = 0;       // A
    double Ib = 0;         // A
    double IRb2 = 0;       // microampere, rounded to four decimals
    double Rb2 = 0;        // ohm, the recommended Rb2
    double Rb1aSugerida = 0;  // kohm
    // Steps 7-9
    double RLb = 0;  // kohm, working copy of the RLb box
    // Main computation (see Principal) and steps 10-12
    double ReT1 = 0, Zin = 0, Rs = 0;            // ohm
    double Cin = 0, Coo = 0, Cbb = 0, Cba = 0;   // F
    double RLac = 0;                             // ohm
    double Vg = 0;                               // times
    double Vin = 0;                              // V peak to peak
    double RsComercial = 0;                      // kohm
    double RelacionRs = 0;                       // RsComercial x 1000 / Zin
    double Ein = 0;                              // V peak to peak
    double Res = 0, VceSat = 0, IcMax = 0, ERes = 0, Ex = 0;  // ohm, V, A, V, V
    double QIcPico = 0;                          // A
};

// ---------------------------------------------------------------------------
// The boxes' clamps are their rows' in the table of controls (textos.h): a
// value below the least is replaced. Where the replacement follows from the
// design it is one of these, rounded to four decimals (kohm).

double reemplazoRb1b(double rb1);     // Rb1 / 2
double reemplazoRb1a(double rb1);     // 0.75 x Rb1
double reemplazoRb2(double rb2Ohm);   // the recommended Rb2 (ohm) / 1000
double reemplazoRLb(double rl);       // 0.25 x RL
double reemplazoRs(double rsOhm);     // the advised Rs (ohm) / 1000

// ---------------------------------------------------------------------------
// Steps 1-3: output power, load and supply.

struct Salida {
    double Eopp;   // V pp: sqrt(Po x RLw) x 1.41 x 2
    double EqMin;  // V: 0.66 x Eopp
    double EfMin;  // V: EqMin x 2 + 2
};
std::optional<Salida> salida(double po, double rlw);

struct Fuente {
    double Es;
    double Eq;   // Es / 2
    double ERl;  // 0.5 x Es - 1.2 (the diode D1 and the drop on Rd, 0.6 V each)
};
// nullopt when Es, Eq or ERl cannot be shown (a supply typed as 1E300).
std::optional<Fuente> fuente(double es);

// Supply check at Enter: Es < EfMin (strict).
bool fuenteInsuficiente(double es, double efMin);
// Load-voltage check at Enter: ERl < 1/2 x Eopp (strict).
bool cargaInsuficiente(double erl, double eopp);

// Driver voltage analysis when the supply box is left (h = 1/2).
enum class CasoDriver {
    Ninguno,         // Es >= EfMin, or ERl exactly h x Eopp: the analysis window is not touched
    EqInsuficiente,  // ERl > h x Eopp and Es < EfMin: negative half-waves clipped (Image4)
    ERlInsuficiente  // ERl < h x Eopp and Es < EfMin: positive half-waves clipped (Image3)
};
CasoDriver analisisDriver(double es, double erl, double eopp, double efMin);
// The voltages the analysis text names: 0.66 x Eopp (case A) and Eopp / 2 (case B).
double eqMinimaDriver(double eopp);
double erlMinimaDriver(double eopp);

// Collector-emitter warning when the supply box is left: Eq > 20 V (strict).
bool avisoColectorEmisor(double eq);

// ---------------------------------------------------------------------------
// Steps 4-6: driver current, Rb1 and its split.

struct Driver {
    double RL;         // kohm: ERl / Ibias (V over mA)
    double RdCientos;  // hundreds of ohm: 6 / Ibias (0.6 V / Ibias)
    double Rd;         // ohm: 100 x RdCientos, as the schematic label shows it
};
// nullopt when Ibias is 0, or ERl, RL or Rd cannot be shown.
std::optional<Driver> driver(double erl, double ibias);

// The driver's base divider. Rb1 = S x RL with S = 10; the base current is
// Ibias / Beta with Beta = 100; IRb2 = IRb1 - Ib is kept rounded to four
// decimals (in microampere) and Rb2 follows from that rounded value.
// `vRb2` is the voltage across Rb2 (0.6 V: the driver's Vbe); the same
// divider with an emitter resistor passes Vbe + ERes.
struct DivisorRb1 {
    double Rb1;   // kohm: 10 x RL
    double ERb1;  // V: Eq - vRb2
    double IRb1;  // A: ERb1 / (1000 x Rb1)
    double Ib;    // A: (Ibias / 1000) / 100
    double IRb2;  // microampere, four decimals: IRb1 x 1e6 - Ib x 1e6
    double Rb2;   // ohm: vRb2 / (IRb2 / 1e6)
};
// nullopt when Rb1 or IRb2 is 0 (a supply of 2.4 V, some supplies just above
// 1 V, RL still 0 in a reopened design), or a value the panel shows
// (Rb1, ERb1, IRb1 x 1e6, Ib x 1e6, IRb2, Rb2 / 1000) cannot be shown.
std::optional<DivisorRb1> divisorRb1(double rl, double eq, double ibias, double vRb2 = 0.6);

// The preset proposed on a click in the Rb1b box: Rb1 / 2 (kohm).
double presetRb1b(double rb1);
// The Rb1a asked for after Rb1b: 3/4 of Rb1 (kohm).
double rb1aSugerida(double rb1);

// ---------------------------------------------------------------------------
// Steps 7-9: Rb2, RLb and RLa.

// The RLb recommended after Rb2: 25 % of RL (kohm).
double rlbRecomendada(double rl);
// The RLa the RLa box proposes on focus: RL - RLb (shown unrounded).
double rlaCalculada(double rl, double rlb);

// The load checks of the RLa box: RLa and RLb add up to RL, RLb keeps at
// least 0.0001 kohm for the bootstrap, RLa at least 30 % of RL. Takes the
// two boxes' texts as they stand and returns what they show afterwards.
struct Carga {
    QString RLb;        // text of the RLb box
    QString RLa;        // text of the RLa box
    bool sinBootstrap;  // RLb fell below 0.0001: "Sin Bootstrapping" is shown
};
Carga comprobarCarga(double rl, const QString& rlb, const QString& rla);

// ---------------------------------------------------------------------------
// Main computation (Enter in the RLa box) and the results panel.

// 6.28 x 200 x 0.1 (2 pi as 6.28, fo = 200 Hz, a reactance of a tenth of the
// resistance served), worked out from its three factors.
double factorCapacitor();
// 1 / (factor x R) farad for R in ohm; nullopt for R = 0.
std::optional<double> capacitor(double ohmios);
// 1 / (factor x R x 1000) farad for R in kohm; nullopt for R = 0.
std::optional<double> capacitorKohm(double kohm);

struct EntradaPrincipal {
    double Rb2 = 0;     // kohm, the Rb2 box
    double Rb1b = 0;    // kohm, the Rb1b box
    double Rb1a = 0;    // kohm, the Rb1a box
    double fuente = 0;  // V, the supply box
    double RLb = 0;     // kohm, the RLb box
    double RLa = 0;     // kohm, the RLa box
    double RLw = 0;     // ohm (working value of step 2)
    double RL = 0;      // kohm (working value of step 4)
    double Eopp = 0;    // V pp (working value of step 2)
};
struct Principal {
    double Ibias;     // mA: (supply / 2) / (RLb + RLa)
    double RLtotal;   // kohm: RLb + RLa, as the ERl label shows it
    double ReT1;      // ohm: 25 / Ibias
    double BReT1;     // ohm: 100 x ReT1
    double Rb2BReT1;  // ohm: Rb2 // B x r'e
    double Zin;       // ohm: Rb2 // B x r'e // Rb1b
    double Rs;        // ohm: 20 x Zin
    double Cin;       // F: 1 / (125.6 x Zin)
    double Coo;       // F: 1 / (125.6 x RLw)
    double Cbb;       // F: 1 / (125.6 x Rb1a x 1000)
    double Cba;       // F: 1 / (125.6 x RLa x 1000)
    double RLac;      // ohm: RL // 50 x RLw (Beta of the output transistor 50)
    double Vg;        // times: RLac / ReT1
    double Vin;       // V pp: Eopp / Vg
    // What the panel shows as whole numbers (truncated).
    double RsEntero;  // 20 x Zin
    double ZEntero;   // Zin + 20 x Zin
    double VgEntero;  // Vg
};
// nullopt on any zero divisor or value that cannot be shown, Zin included:
// the window restarts the design.
std::optional<Principal> principal(const EntradaPrincipal& e);

// ---------------------------------------------------------------------------
// Steps 10-12: Rs, Ic(max), Vce(sat).

// Leaving the Rs box with the chosen Rs (kohm).
struct EntradaRs {
    double RelacionRs;  // RsComercial x 1000 / Zin
    double Ein;         // V pp: Vin x RelacionRs
    double Z;           // kohm: (Zin + RsComercial x 1000) / 1000
};
// nullopt when Zin is 0 (a reopened design) or a shown value is out of range.
std::optional<EntradaRs> entradaConRs(double rsComercial, double zin, double vin);

struct Pico {
    double Res;      // ohm, 0.47 (each output transistor's emitter resistor)
    double ERes;     // V: Res x Ic(max)
    double Ex;       // V: Vce(sat) + ERes
    double QIcPico;  // A: (Eq - Ex) / RLw
};
// nullopt when RLw is 0 (a reopened design) or the peak cannot be shown.
std::optional<Pico> picoColector(double eq, double rlw, double vceSat, double icMax);

// The report's Pg: the generator's power in microwatt, truncated:
// ((Ein / 2) x 0.707)^2 / (RsComercial x 1000 + Zin) x 1e6.
// nullopt when the input resistance is 0 (the line is then left out).
std::optional<double> potenciaGenerador(double ein, double rsComercial, double zin);

} // namespace form10
