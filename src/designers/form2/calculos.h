#pragma once
// The numbers of every design step of the common-emitter current-feedback
// designer (Form2), as plain functions that need no window.
//
// Each function takes the values the step reads (box texts where the step
// clamps or tests that very box, numbers already read with plat::Val
// elsewhere) and returns the values it computes together with the exact text
// that the step writes into each box, label or balloon. The window only reads
// its controls, calls the function and writes the texts back, then does the
// focus moves, enabling and visibility changes of the step.
//
// Guard: where a divisor could be zero or a result would not be a finite
// number, the function returns std::nullopt (or ok == false); the window then
// shows textos::kCalculoImposible and leaves the focus where it is. Values
// that the chain itself keeps within limits never hit this guard.
//
// Box -> function (leave = LostFocus, texts and messages in textos.h):
//
//   Text1  %dQIc      leave: Acotar(limites::kText1Salir)                 Esc: ValorEsc(Caja::Text1)
//   Text3  T          focus: TextoTemperaturaAmbiente(TemperaturaAmbiente)
//                     leave: Acotar(limites::kText3Salir)                 Esc: "70"
//   Text4  dVbe       leave: SalirText4 (clamp, ERes, Voltaje caption)    Esc: "2.5"
//   Text8  QIc        Enter: EnterText8 (clamp; base-polarised: ERes, res, statu17, Text15)
//                     Esc:   EscText8          leave: SalirText8 (ERes, Text15)
//   Text21 -Es        Enter: EnterText21       leave: SalirText21
//   Text15 Res        Enter: EnterText15Base / EnterText15Emisor          leave: Acotar(kText15Salir)
//   Text9  RLw        leave: SalirText9 (clamp, CargaRLw, statu35)        Esc: "10"
//   Text10 S          leave: Acotar(kText10Salir) (empty: message B)      Esc: "10"
//   Text11 Vg         leave: SalirText11 (gain -> Rlac, RL, statu18/19, Text17, messages)  Esc: "5"
//   Text17 RL         Enter: EnterText17 (ERL, ER caption)                leave: Acotar(kText17Salir)
//   Text12 fo         focus: FocoText12 (Rlac, statu18, res, gain into Text11)
//                     leave: Acotar(kText12Salir) (empty: message B)      Esc: "20"
//   Text13 Eopp       Enter: EnterText13 (clamp, ERL test, Ein into Text14)   Esc: "1"
//   Text14 Ein        Enter: EnterText14 (Eopp into Text13)               leave: Acotar(kText14Salir)
//   Text16 Es         focus: PropuestaFuente   Enter: EnterText16Base / EnterText16Emisor
//                     Esc: EscText16Base (emitter-polarised: "10")        leave: SalirText16 (statu22)
//   Text2  Beta       leave: Acotar(kText2Salir)                          Esc: "80"
//   Text5  Ec(max)    Enter: Acotar(kText5Enter)
//   Text6  Ic(max)    Enter: Acotar(kText6Enter), then QIcSuperaLimite(QIc, Ic(max))   Esc: "100"
//   Text7  Vbe        leave: Acotar(kText7Salir)                          Esc: "0.6"
//   Text18 Rb2        leave: SalirText18 (the divider design: statu23/24/30/31/61/62/71/32/33, Text19)
//   Text19 Rb1        focus: FocoText19 (S into Text10)
//                     Enter: EnterText19 (variants B/C: CE, Zin, Cin, Cout)
//                     leave: ComprobarPreset (collector current check) / FinDiseno (Ebias text)
//   Picture2 click    TextoCbp2 (statu72)
//
// These live in the top-level namespace form2 (from inside namespace disenos
// write ::form2::EnterText8, since disenos::form2 hides it).
//
// Whether a box has an Esc default, and its limits, are also data:
// ValorEsc(Caja), LimiteAlSalir(Caja), LimiteAlEnter(Caja).
#include "designers/framework/cifras.h"
#include "designers/framework/recorte.h"

#include <QString>
#include <optional>

namespace form2 {

// The design boxes by number (Text1 .. Text21; Text20 is a label).
enum class Caja {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21
};

// The window's controls the steps, the file and the field help name, as on
// the window (the rows of textos.h's control table). The balloons beside
// the data column are statusN with their arrow lines LineN.
enum class Control : int {
    // Input boxes, in the order the field help looks for the marked one.
    Text1, Text3, Text4, Text8, Text15, Text9, Text10, Text11, Text17, Text12, Text13, Text14, Text16, Text21,
    Text2, Text5, Text6, Text7, Text18, Text19,
    // Result labels and captions.
    Voltaje, Text20, statu25, statu22, VRes, ER, res, Label24, statu30, statu17, statu18, statu19, statu21,
    statu23, statu24, statu31, statu32, statu33, statu35, statu61, statu62, statu71, statu72, sta1, sta2, sta3,
    sta4, Label19, Label20, Label21, status40, Boost, SSPanel1, STA70,
    // The balloons of the data column and their lines.
    status1, status2, status3, status4, status5, status6, status7, status8, status9, status10, status11,
    status12, status13, status14, status15, status16,
    Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12, Line13, Line14,
    Line15, Line16,
    // The variant buttons, the bypass capacitor and the guide icon.
    Picture1, Picture2, Picture4, Picture6, Picture7, Picture10, Picture11, image2, SSCommand1,
    // The formula balloons of r'e and Rlac with their lines, the drawings of
    // the bootstrapping capacitors with their line, and the clone key.
    statu36, Line17, sta5, Line19, Picture3, Picture5, Line20, Picture8,
    Cantidad_  // number of controls; not a control
};

// The control of a design box, and the box a control is (if it is one).
Control control(Caja c);
std::optional<Caja> caja(Control c);
// The balloon statusN and its line LineN (n = 1 .. 16).
Control globo(int n);
Control lineaGlobo(int n);

// ---------------------------------------------------------------------------
// Limits of the boxes
// ---------------------------------------------------------------------------

// A box's limits (disenos::Limite): a value strictly below `minimo` (or
// strictly above `maximo` when the box has an upper limit) is replaced by
// `reemplazo`; a value equal to a limit stays. An empty text reads as 0.
using LimiteCaja = disenos::Limite;

// Result of putting a value within limits: the value and its plain text.
struct Acotado {
    double valor = 0;
    QString texto;          // plain form, to write back into the box
    bool reemplazado = false;
};

Acotado Acotar(const LimiteCaja& limite, const QString& texto);
Acotado Acotar(const LimiteCaja& limite, double valor);

// The clamps, one per box, are named here once (the common-emitter designers
// that share a box's clamp take it from here); each box's row in the control
// table holds its clamp (textos.h): the one its leave step applies, or, for
// a box that clamps on Enter only, its Enter clamp. Text15 alone has both;
// its Enter floor kText15Enter is not in its row.
namespace limites {
inline constexpr LimiteCaja kText1Salir{1, 10, 10, true};
inline constexpr LimiteCaja kText3Salir{25, 200, 25, true};
inline constexpr LimiteCaja kText4Salir{2, 3, 2.5, true};
inline constexpr LimiteCaja kText8Enter{0.4, std::nullopt, 1, true};
inline constexpr LimiteCaja kText21Enter{1, std::nullopt, 20, true};
inline constexpr LimiteCaja kText15Enter{0.01, std::nullopt, 0.01, true};   // the floor itself
inline constexpr LimiteCaja kText15Salir{1e-08, std::nullopt, 1, true};
inline constexpr LimiteCaja kText9Salir{0.1, std::nullopt, 10, true};
inline constexpr LimiteCaja kText10Salir{1, 20, 10, true};
inline constexpr LimiteCaja kText11Salir{1, std::nullopt, 5, true};
inline constexpr LimiteCaja kText12Salir{1, std::nullopt, 20, true};
inline constexpr LimiteCaja kText13Enter{1e-05, std::nullopt, 1, true};
inline constexpr LimiteCaja kText14Salir{1e-10, std::nullopt, 0.001, true};
inline constexpr LimiteCaja kText16Enter{0.001, std::nullopt, 21, true};     // base-polarised only
inline constexpr LimiteCaja kText17Salir{0.1, std::nullopt, 0.1, true};
inline constexpr LimiteCaja kText2Salir{0.001, std::nullopt, 80, true};
inline constexpr LimiteCaja kText5Enter{1, std::nullopt, 25, true};
inline constexpr LimiteCaja kText6Enter{10, std::nullopt, 100, true};
inline constexpr LimiteCaja kText7Salir{0.2, 0.7, 0.6, true};
inline constexpr LimiteCaja kText18Salir{0.001, std::nullopt, 12, true};
inline constexpr LimiteCaja kText19{0.001, std::nullopt, 120, true};          // Enter and leave
} // namespace limites

// The fixed clamp a box applies when it is left, if it has one (its row's).
// Boxes whose leave step computes its replacement (Text21) or has no clamp
// return nullopt.
std::optional<LimiteCaja> LimiteAlSalir(Caja caja);
// The fixed clamp a box applies on Enter, if it has one (Text17 and Text14
// compute their replacement: see EnterText17, EnterText14).
std::optional<LimiteCaja> LimiteAlEnter(Caja caja);
// The text Esc puts into a box, or nullopt where Esc has no default.
// The supply box gives "10" in the emitter-polarised variant.
std::optional<QString> ValorEsc(Caja caja, bool polarizadoEmisor = false);

// ---------------------------------------------------------------------------
// Circuit variant: a value the steps read and change; the window's variant
// buttons, the bypass capacitor, the negative supply box and the Rb1 mark
// are shown as it says (pasos.h, ver)
// ---------------------------------------------------------------------------
struct Variante {
    bool picture1 = false;   // bypass pressed
    bool picture6 = false;   // bypass raised (offer)
    bool picture10 = false;  // emitter polarisation pressed
    bool picture11 = false;  // emitter polarisation raised (offer)
    bool bootstrap = false;        // Picture2: bootstrapping offered
    bool bootstrapPuesto = false;  // Picture7: bootstrapping on
    bool capacitor = false;        // image2: the emitter bypass capacitor drawn
    bool fuenteNegativa = false;   // Text21: the negative supply box shown
    bool sinRb1 = false;           // Label20: a divider without Rb1

    // As a new window opens: both offers raised, emitter polarisation offered.
    static Variante inicial() {
        Variante v;
        v.picture6 = v.picture10 = v.picture11 = true;
        return v;
    }

    // Picture10 visible and Picture11 hidden.
    bool polarizadoEmisor() const { return picture10 && !picture11; }
    // The gain is set against r'e: (Picture1, 6, 11 hidden and Picture10
    // visible) or (Picture1 visible and Picture6 hidden).
    bool gananciaContraRe() const {
        return (!picture1 && !picture6 && !picture11 && picture10) || (picture1 && !picture6);
    }
    friend bool operator==(const Variante&, const Variante&) = default;
};

// The numbers that pass from one step to a later one (never saved; 0 in a
// new window), and the circuit variant.
struct Valores {
    double ERes = 0;   // V
    double ERL = 0;    // V
    double RL = 0;     // ohms after the gain step, kohm from the frequency step on
    double Rlac = 0;
    double RLw = 0;
    double Ic = 0;     // mA, with the preset
    Variante variante = Variante::inicial();
    // The supply step sent the student back to the output signal: leaving
    // the supply box then leaves that box open.
    bool volverAEopp = false;
};

// ---------------------------------------------------------------------------
// Temperature and stability (Text3, Text4)
// ---------------------------------------------------------------------------

// The working temperature handed over by the converter, as the temperature
// box shows it on focus: nearest whole number, ties to even.
QString TextoTemperaturaAmbiente(double temperaturaAmbiente);

// ERes = (T - 20) x (dVbe / 1000) x 100 / %dQIc, volts. nullopt when %dQIc is 0.
std::optional<double> TensionEstabilidad(double t, double deltaVbe, double porcientoQIc);

struct SalidaText4 {
    QString text4;                 // clamped dVbe, plain
    std::optional<double> eres;    // nullopt: guard
    QString voltaje;               // caption of Voltaje: ERes, four decimals, no unit
    double tempTrabajo = 0;        // T as read
};
SalidaText4 SalirText4(const QString& text4, double t, double porcientoQIc);

// ---------------------------------------------------------------------------
// Quiescent current (Text8) and the negative supply (Text21)
// ---------------------------------------------------------------------------
struct ResultadoText8 {
    QString text8;      // the box after its clamp
    double qic = 0;     // mA
    double eres = 0;    // V
    double res = 0;     // ohms
    QString res_;       // caption of the label res
    QString statu17;    // r'e balloon
    QString text15;     // Res into Text15, plain
};
// Enter in the base-polarised design (the emitter-polarised variant only
// clamps the box: use Acotar(kText8Enter)).
std::optional<ResultadoText8> EnterText8(const QString& text8, double t, double deltaVbe, double porcientoQIc);
// Esc in the base-polarised design (QIc = 1 mA, res caption ends in " ohms, ").
std::optional<ResultadoText8> EscText8(double t, double deltaVbe, double porcientoQIc);

struct SalidaText8 {
    QString text8;      // unchanged, or "1" when it held no usable current
    double eres = 0;
    QString text15;     // Res = ERes / (QIc / 1000), plain
};
// Leaving Text8. A current of 0 or less (empty box) cannot give a resistor:
// the box is treated as Enter treats it, 1 mA.
std::optional<SalidaText8> SalirText8(const QString& text8, double t, double deltaVbe, double porcientoQIc);

struct ResultadoText21 {
    QString text21;     // clamped -Es, plain
    double res = 0;     // ohms
    QString res_;       // plain + " ohms"
    QString statu17;
    QString text15;     // plain
};
// Enter in the negative supply box (not empty).
std::optional<ResultadoText21> EnterText21(const QString& text21, double qic);
// Leaving it: never smaller than ERes; plain text.
QString SalirText21(const QString& text21, double eres);

// ---------------------------------------------------------------------------
// Emitter resistor (Text15), load (Text9), gain (Text11)
// ---------------------------------------------------------------------------
struct ResultadoText15 {
    QString text15;                  // after the 0.01 floor
    bool eresRecalculada = false;    // a value between 0.01 and 1 was typed
    double eres = 0;                 // ERes after the step
    std::optional<QString> res_;     // new caption of res, when ERes was recomputed
    double qicMA = 0;                // the current the resistor gives, mA
    QString text8;                   // plain
    QString vres;                    // ERes plain + "  Volt"
    bool superaIcMax = false;        // QIc > 40 % of Ic(max): t15::kMensajeIcMax, focus back to Text15
};
// Enter in the base-polarised design. `eres` is the window's working value
// (0 when never computed); `icMax` the value of Text6.
std::optional<ResultadoText15> EnterText15Base(const QString& text15, double eres, double t, double deltaVbe,
                                               double porcientoQIc, double qicCaja, double icMax);

struct ResultadoText15Emisor {
    QString text15;
    QString text8;      // QIc = E / Res, mA, plain
};
// Enter in the emitter-polarised variant (box not empty).
std::optional<ResultadoText15Emisor> EnterText15Emisor(const QString& text15, double text21);

struct SalidaText9 {
    QString text9;
    double cargaRLw = 0;   // ohms
    QString statu35;       // "RLw " + box + " K"
};
SalidaText9 SalirText9(const QString& text9);

// What the gain step found.
enum class ResultadoGanancia {
    Sigue,              // RL of 0.501 kohm or more
    CargaInsuficiente,  // RLw - Rlac < 0.1: t11::kMensajeCarga, Text8 enabled and focused
    RLBaja,             // RL below 0.501 kohm: Text18 and Text15 hidden, status40 shown with t11::kStatus40,
                        // t11::kMensajeElevarVg, Text8 enabled and focused, then the second message
};
// The second message after a too low RL.
// Ninguno: status40 hidden. ElevarVg: t11::kMensajeElevarVg2; DisminuirVg:
// t11::kMensajeDisminuirVg; both then hide status40 and focus Text8.
enum class SegundoMensajeRL { Ninguno, ElevarVg, DisminuirVg };

struct SalidaText11 {
    QString text11;                // clamped Vg, plain
    double rlac = 0;               // ohms (unchanged when the bypass offer is visible)
    QString statu18;
    double rlw = 0;                // ohms
    ResultadoGanancia resultado = ResultadoGanancia::Sigue;
    double rl = 0;                 // ohms (when not CargaInsuficiente)
    QString statu19;
    QString text17;                // RL / 1000, plain
    SegundoMensajeRL segundo = SegundoMensajeRL::Ninguno;
};
// Leaving Text11 (box not empty). `rlacAnterior` is the working value Rlac
// (0 when never computed); `qic` Text8 (mA), `res` Text15 (ohms), `rlwK` Text9 (kohm).
std::optional<SalidaText11> SalirText11(const QString& text11, const Variante& v, double qic, double res,
                                        double rlacAnterior, double rlwK);

// ---------------------------------------------------------------------------
// Load resistor (Text17), frequency (Text12), signal levels (Text13, Text14)
// ---------------------------------------------------------------------------
struct ResultadoText17 {
    QString text17;
    double erl = 0;     // V
    QString er;         // ERL four decimals + "     Volts"
};
// Enter (box not empty). `rlTrabajo` is the working value RL (ohms after the
// gain step, kohm later); `qic` Text8.
std::optional<ResultadoText17> EnterText17(const QString& text17, double rlTrabajo, double qic);

struct FocoT12 {
    double rl = 0, rlw = 0, rlac = 0;   // kohm
    QString statu18;                    // "Rlac = " four decimals " K"
    QString res_;                       // Res, plain
    double ganancia = 0;
    QString text11;                     // gain, four decimals
};
// Focus of Text12. `conRe`: Picture10 or Picture1 visible.
std::optional<FocoT12> FocoText12(double rlK, double rlwK, const QString& text15, double qic, bool conRe);

struct ResultadoText13 {
    QString text13;         // clamped Eopp, plain
    double eopp = 0;
    double erl = 0;         // RL x QIc, V
    bool rlBaja = false;    // ERL < Eopp / 2: Text12 enabled and focused, t13::kMensajeRLBaja
    QString text14;         // Ein, four decimals (when not rlBaja)
};
std::optional<ResultadoText13> EnterText13(const QString& text13, double rlK, double qic, double vg);

struct ResultadoText14 {
    QString text14;     // plain
    double ein = 0;
    QString text13;     // Eopp, four decimals
};
// `eopp` is the value of Text13 (used when Ein is below 1E-06), `vg` Text11.
std::optional<ResultadoText14> EnterText14(const QString& text14, double eopp, double vg);

// ---------------------------------------------------------------------------
// Supply (Text16)
// ---------------------------------------------------------------------------

// The proposal written on focus: ERes + ERL + Eopp + 1, plain.
QString PropuestaFuente(double eres, double erl, double eopp);

enum class ResultadoFuente {
    Acepta,        // go on to Beta
    EqBaja,        // Eq below 3: t16::kMensajeEqBaja1 (kMensajeEqBaja1Emisor), statu25 caption,
                   // t16::kMensajeEqBaja2; then Text13 (base) or Text16 (emitter) enabled and focused
    SuperaEcMax,   // Eq above Ec(max): t16::kMensajeEcMax, focus to Text16
};
struct ResultadoText16 {
    QString text16;     // after the clamp (base-polarised; unchanged otherwise)
    double eq = 0;
    ResultadoFuente resultado = ResultadoFuente::Acepta;
    QString statu25;    // " Eq=  ..." or the low-voltage caption
    double ecMax = 0;   // Ec(max) as the nearest whole number
};
std::optional<ResultadoText16> EnterText16Base(const QString& text16, double qic, double res, double rlK,
                                               double text5);
std::optional<ResultadoText16> EnterText16Emisor(const QString& text16, double qic, double rlK, double text5);

struct ResultadoEscText16 {
    double eq = 0;
    bool suficiente = false;   // Eq >= 1: caption, instruction, on to Beta
    QString statu25;
};
std::optional<ResultadoEscText16> EscText16Base(double qic, double res, double rlK);

// Leaving Text16 (box not empty): caption of statu22 with the Rb2 proposal.
std::optional<QString> SalirText16(double res, double s);

// ---------------------------------------------------------------------------
// Transistor data (Text6)
// ---------------------------------------------------------------------------
// Enter in Text6: QIc above Ic(max) x 40 / 100 (strict): t6::kMensajeLimite,
// focus back to Text6.
bool QIcSuperaLimite(double qic, double icMax);

// ---------------------------------------------------------------------------
// Base divider (Text18)
// ---------------------------------------------------------------------------
struct DatosDivisor {
    QString text18;     // Rb2 box, kohm
    double res = 0;     // Text15, ohms
    double qic = 0;     // Text8, mA
    double beta = 0;    // Text2
    double vbe = 0;     // Text7, V
    double es = 0;      // Text16, V
    double fo = 0;      // Text12, Hz
    double rlwK = 0;    // Text9, kohm
    bool picture1 = false;
    bool picture10 = false;
};
struct ResultadoDivisor {
    QString text18;                 // after the 0.001 floor
    double rb2 = 0;
    double x = 0, rin = 0;          // ohms, kohm
    QString statu23;
    bool sinRb1 = false;            // Picture10 visible, Picture1 hidden: Label20 visible, statu24 notice
    double erb1 = 0, vb = 0, rb1 = 0, zin = 0, zc1 = 0, zc12 = 0;   // V, V, kohm, kohm, kohm, kohm
    QString statu24;                // the Rb1 caption, or the notice without Rb1
    std::optional<QString> statu30; // ERb1 (not written without Rb1)
    std::optional<QString> statu31; // Zin in whole ohms (not written without Rb1)
    std::optional<QString> statu61; // bootstrapped impedances (not written without Rb1)
    double cin = 0, cout = 0, c12 = 0, cbp1 = 0;
    QString statu71, statu32, statu33, statu62;
    bool rb2MenorQueRes = false;    // t18::kMensajeRb2MenorRes (shown after the captions; the design goes on)
    QString text19;                 // Rb1, plain
};
// Leaving Text18. The window first clamps the box (Acotar(kText18Salir)),
// then, when Text10 is empty, shows disenos::vacio::B and ends the step;
// otherwise it calls this.
std::optional<ResultadoDivisor> SalirText18(const DatosDivisor& d);

// ---------------------------------------------------------------------------
// Preset (Text19) and the end of the design
// ---------------------------------------------------------------------------
struct FocoT19 {
    double rb2 = 0;     // Text18 at four decimals
    QString res_;       // Res, plain
    double s = 0;
    QString text10;     // whole part of S
};
std::optional<FocoT19> FocoText19(double text18, double text15);

enum class CasoPreset {
    Base,          // test A (then D): bootstrapping offered
    SinRb1,        // test B: Picture6 hidden, Picture10 visible, Picture1 hidden
    Desacoplado,   // test C: Picture10 hidden, Picture1 visible
    Otro,          // any other combination
};
CasoPreset CasoDelPreset(const Variante& v);

struct ResultadoEnterText19 {
    QString text19;                 // after the 0.001 floor
    CasoPreset caso = CasoPreset::Base;
    bool ofrecerBootstrapping = false;   // test A
    double ce = 0;                  // microF (tests B and C)
    QString text20;                 // whole part of CE + " microF" (tests B and C)
    // Test B only:
    double zin = 0, cin = 0, cout = 0;
    std::optional<QString> statu31, statu32, statu33;
};
struct DatosPreset {
    QString text19;
    double rb2 = 0, res = 0, qic = 0, beta = 0, es = 0, rlK = 0, fo = 0, rlwK = 0;
};
std::optional<ResultadoEnterText19> EnterText19(const DatosPreset& d, const Variante& v);

struct ResultadoPreset {
    QString text19;
    double eres = 0;    // new working value ERes
    double rl = 0;      // new working value RL, kohm
    double ic = 0;      // new working value Ic, mA
    QString label24;    // Ic four decimals + " mA"
    bool fueraDeTolerancia = false;   // t19::kMensajeIc, focus back to Text19
};
// Leaving Text19 in the base-polarised design: the collector current check.
std::optional<ResultadoPreset> ComprobarPreset(const DatosPreset& d);
// Ic within QIc +- 10 % (inclusive).
bool IcDentroDeTolerancia(double ic, double qic);

// Caption of Label24 from the working value Ic (other variants at the end).
QString TextoLabel24(double ic);

// End of the design: Text21's text "- Ebias =" + whole volts + " Volts".
QString TextoEbias(double qic, double res);

// Bootstrapping button: Cbp2 = 1 / (6.28 x fo x 0.1 x (Rb1 x 1000) / 2) x 1e6 microF,
// and the caption of statu72 ("Cbp2=", a line feed, four decimals).
std::optional<double> Cbp2(double fo, double rb1K);
std::optional<QString> TextoCbp2(double fo, double rb1K);
// The divider's other bootstrapping capacitor: Cbp1 = 1000000 / (Rb2 x 1000
// x fo x 6.28 x 0.1 / 2) microF, a tenth of half of Rb2 at fo.
std::optional<double> Cbp1(double fo, double rb2K);

} // namespace form2
