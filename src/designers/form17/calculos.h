#pragma once
// Common-collector (emitter follower) designer: every number of every design
// step, with the texts the steps put into boxes and labels.
//
// Two levels:
//  1. Plain formulas over doubles (qicPropuesta, rlac, zin, capacitor,
//     corrienteObtenida, analizar ...).
//  2. Step runners (entrar / aceptar / salir / clic) that play one event of one
//     box in the exact order the window does it, through `Superficie` (the
//     framework's disenos::Superficie and the analysis sheet). The window
//     plays them on its widgets through the framework's disenos::Vista; the
//     tests on the framework's plain model prueba::Maqueta.
// The clamps, hints, mouse-over texts and topics of the boxes are rows of
// the control table (textos.h).
//
// Map box -> event -> runner. The window registers all four runners for
// every box of the chain below; a runner does nothing for an event its box
// has no step for (Text5 has no leave step, Text18 only the empty-box check):
//   Text12 Fo       GotFocus entrar, Enter aceptar, LostFocus salir, Click clic
//   Text5  Ec max   GotFocus entrar, Enter aceptar (no LostFocus),   Click clic
//   Text6  Ic max   entrar / aceptar / salir / clic
//   Text7  Vbe      entrar / aceptar / salir / clic
//   Text2  Beta     entrar / aceptar / salir / clic
//   Text4  Rg       entrar / aceptar / salir / clic
//   Text9  RLw      entrar / aceptar / salir / clic
//   Text13 Eopp     entrar / aceptar / salir / clic
//   Text14 Ein      entrar / aceptar / salir / clic
//   Text8  QIc      entrar / aceptar / salir / clic
//   Text10 S        entrar / aceptar / salir / clic
//   Text15 Res      entrar / aceptar / salir (may ask a question) / clic
//   Text16 Rb2      entrar / aceptar / salir
//   Text17 Rb1      entrar / aceptar
//   Text20 Es       entrar / aceptar / salir
//   Text18 Ic obt.  aceptar (empty-box check only)
//   Text11, Text1, Text3: no events.
// Every KeyPress first passes shell::FiltroTeclaNumerica and sets modificado;
// only Enter (13) calls aceptar. The analysis sheet (green light click) is
// `analizar`; the mouse-over texts are `sobre`; the right-button help is
// `temaMarcado` in textos.h.
#include "designers/framework/cifras.h"
#include "designers/framework/superficie.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace form17 {

using disenos::Mensaje;


// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text20,
    Text22, Text23,
    Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label28, Label29, Label30,
    Label32,
    SSPanel2,
    Picture1, Picture2, Picture3,
    Image1, Image3, Image4, Image5, Image6, Image7, Image34, Image35,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// The numbers that pass from one step to a later one (0 in a new window, never
// saved). Units: kohm, mA, V, Hz.
struct Valores {
    double Fo = 0, EcMax = 0, IcMax = 0, Vbe = 0, Beta = 0, Rg = 0, RLw = 0, Eopp = 0, QIc = 0;
    double Res = 0, ERes = 0, Eq = 0, Es = 0, RLac = 0, S = 0, Rb2 = 0, Rb1 = 0, Zin = 0;
    // Kept by the Rb2 step for the Rb1 step: Rb2 // (Beta x Res) and Eq - Vbe.
    double Rp = 0, EqMenosVbe = 0;
    // Left click on the Ein box.
    double Vg = 0, Ein = 0;
};

// ---------------------------------------------------------------------------
// Plain formulas. Each returns std::nullopt where the value cannot be computed
// (a zero divisor, a result beyond what a double holds).

// Proposed quiescent current: Eopp / (2 x RLw), raised to 0.5 mA.
std::optional<double> qicPropuesta(double eopp, double rlw);
// Ein (r.m.s.) of a peak-to-peak output with gain vg: Eopp / 2 x 0.707 / Vg.
std::optional<double> einDeEopp(double eopp, double vg);
// The Eopp box after Ein is accepted: 2 x 1.41 x Ein.
std::optional<double> eoppDeEin(double ein);
// Two resistors in parallel: a x b / (a + b).
std::optional<double> paralelo(double a, double b);
// Input impedance of the stage (kohm): the preset Rb1 (to the supply, which
// is signal ground), Rb2 and the base's Beta x RLac in parallel.
std::optional<double> impedanciaEntrada(double rb1, double rb2, double betaRlac);
// Coupling capacitor in millifarads: 1 / (6.28 x Fo x 0.1 x Z), Z in kohm.
std::optional<double> capacitor(double fo, double zKohm);
// Rb1 of the divider: (Eq - Vbe) x Rp / (ERes + Vbe).
std::optional<double> rb1Divisor(double eqMenosVbe, double rp, double eres, double vbe);
// Supply proposed on entering the supply box: Eopp + 1 + ERes, at least 4 V.
std::optional<double> fuentePropuesta(double eopp, double eres);

// Collector current the chosen preset gives.
struct Obtenida {
    double ERb1 = 0;  // V across Rb1 (Eq - Vbe)
    double IRb1 = 0;  // A
    double IRb2 = 0;  // A
    double Ib = 0;    // A
    double Ic = 0;    // mA
};
// eq, vbe, eres in V; rb1, rb2 in kohm.
std::optional<Obtenida> corrienteObtenida(double eq, double vbe, double eres, double rb1, double rb2, double beta);
// True when the obtained current lies outside QIc +-10 % (strict limits).
bool fueraDeTolerancia(double ic, double qic);
// True when a current is above 40 % of Ic max (strict).
bool superaIcMax(double qic, double icMax);

// Four-decimal text when the number lies within the range that form can
// show (about +-922337203685477), else nullopt.
using disenos::cuatroEnRango;

// ---------------------------------------------------------------------------
// ---------------------------------------------------------------------------
// Analysis sheet (click on the green light).
struct Analisis {
    bool valido = false;          // false: a zero divisor; no text, no picture
    std::optional<Control> culpable; // the box to correct when not valid
    double RLac = 0, Zin = 0, Eo = 0;
    double Po = 0, Pin = 0, Pg = 0;  // watts
    bool zinMayorQueRg = false;   // true: text A and the clean trace image2; false: text B and Image5
    QString label1;               // the sheet's Label1 (lines joined by LF)
};
// Pure form: kohm values (rb1 the preset) and Eopp in Vpp; `ingles` picks
// the texts.
Analisis analizar(double rb1, double rb2, double beta, double res, double rlw, double rg, double eopp, bool ingles);

// ---------------------------------------------------------------------------
// What a step needs of the window: the framework's, and the analysis sheet.
class Superficie : public disenos::Superficie<Control> {
public:
    // Loads the analysis sheet without showing it, at Top 4100, Left 40.
    virtual void cargarHojaAnalisis() = 0;
};

// Entering a box (GotFocus).
void entrar(Control caja, Valores& v, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control caja, Valores& v, Superficie& s);
// Leaving a box (LostFocus): its clamp and its computation.
void salir(Control caja, Valores& v, Superficie& s);
// Left click on a box (after its entering step when it took the focus).
void clic(Control caja, Valores& v, Superficie& s);
// Green light: reads the boxes (the preset from its box), stores Rb2, Beta,
// Res, RLac, Zin, Rg, Eopp and RLw into the working values, and returns the
// sheet's contents.
Analisis analizar(Valores& v, const Superficie& s);

// A design just read from its file: every working value worked out again
// from the boxes, as the steps that store them do.
void restaurar(Valores& v, const Superficie& s);

// Mouse over a control: writes SSPanel2 / Label19 / Label29 as the control's
// mouse-over text says. `fecha` is the current short date (clone icons).
// Returns true when the main window's button strip must be hidden.
bool sobre(Control c, Superficie& s, const QString& fecha);

} // namespace form17
