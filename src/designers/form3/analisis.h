#pragma once
// Simple differential-pair designer: the didactic analysis panel as data.
//
// While the circuit is designed, a generator's two signals (in phase and
// inverted) are dropped onto the two inputs and the test points explain what
// would be measured there; once the design is complete, a multimeter shows
// values of the design at the same points. This file holds what the panel
// decides, with no window: which signal each input carries after a drop,
// which explanation, phase picture and instrument message a test point
// gives for the signals present, the common-mode tests, and the multimeter
// readings. Texts are named by identifiers; their wording belongs with the
// designer's texts.
//
// Test point -> what its click does:
//   Image12 Ent 1            fases ocultas, lectura
//   Image11 right point      fases ocultas, explicacion, lectura
//   Image9, Image10 bases    lectura
//   Image5, Image6 supply    lectura
//   Image7 collector rail    lectura
//   Image22 Out 1            explicacion (no reading)
//   Image26 Out 2            fases ocultas, explicacion, lectura
//   Image24 Sal 3            explicacion (whatever the view)
//   Image4 collectors        design view: explicacion; finished view: lectura (the multimeter's own)
//   Image8 emitter           design view: clicEmisor; finished view: lectura
// Buttons: c6 (SMC) / c7 (CMRR) click: pulsarPrueba; mouse over: sobrePrueba;
// mouse over Image8: sobreEmisor.
#include "designers/form3/calculos.h"

#include <QString>
#include <optional>

namespace form3 {

// ---------------------------------------------------------------------------
// State

// What an input carries.
enum class Senal { Ninguna, Fase0, Fase180, Masa };

struct Entradas {
    Senal ent1 = Senal::Ninguna;  // "Ent 1", base of the left transistor
    Senal ent2 = Senal::Ninguna;  // "Ent 2", base of the right transistor
    bool operator==(const Entradas&) const = default;
};

// What is dropped on an input.
enum class Arrastre {
    EnFase,     // the generator's in-phase signal (Image14)
    Invertida,  // the generator's inverted signal (Image15)
    Otro,       // anything else (the instrument)
};

enum class Vista { Diseno, Circuito };
enum class Funcion { Ninguna, V, Z, A, W };  // keys c1, C3, c4, c5
enum class Acoplamiento { DC, AC };           // Option2 (at start), Option1
enum class PruebaModoComun { Ninguna, SMC, CMRR };

// Both inputs with the same generator signal.
bool modoComun(Entradas e);

// The whole state of the panel. The window's controls show it: the
// instrument Image3 is shown while `generador` or `multimetro` is open, one
// picture per input shows its signal, the disabled key is the function,
// the checked option the coupling. The common-mode test marked last is kept
// here as a plain value.
struct Panel {
    Vista vista = Vista::Diseno;  // Image1 (design) or image2 (finished circuit)
    bool generador = false;       // opened over the design picture
    bool multimetro = false;      // opened over the finished circuit
    bool cajasOcultas = false;    // the generator hid the boxes Text1 to Text16
    Entradas entradas;
    Funcion funcion = Funcion::Ninguna;
    Acoplamiento acoplamiento = Acoplamiento::DC;
    PruebaModoComun prueba = PruebaModoComun::Ninguna;

    bool abierto() const { return generador || multimetro; }
};

// ---------------------------------------------------------------------------
// Texts, by name

// The explanation column (SSPanel4).
enum class TextoAnalisis {
    MasaSenal,       // a drop: the other base is at signal ground; temperature action
    MasaSenalSal2,   // the same from a drop on Out 2 (comma before "medir" in Spanish)
    MasaBase,        // the base is at ground through the decoupling capacitor
    IgualSenal,      // two equal signals are one signal on joined bases
    T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16,
    A, B, C, D, E,   // readings between the collectors
    ModoComun,       // c6: the common-mode text and "Measures in the Emitter..."
    FormulaCMRR,     // c7: CMRR = Vg / SMC
    EjemploSMC,      // emitter with SMC marked
    EjemploCMRR,     // emitter with CMRR marked
    InvitaSMC,       // mouse over c6
    InvitaCMRR,      // mouse over c7
};

// A Spanish and an English text (some rows pair different texts).
struct ParTexto {
    TextoAnalisis es, en;
    bool operator==(const ParTexto&) const = default;
};

// The instrument message (SSPanel3).
enum class MensajeInstrumento {
    Blanco,           // " "
    MidaSalidas,      // " Mida en una de las salidas  " / " Test in Out  "
    MidaEmisor,       // " Mida en el Emisor" / " Test in  Emitter "
    MedicionSMC,      // " Medición de  SMC" / " Test of  SMC    "
    MedicionCMRR,     // " Medición de  CMRR" / "  Testing  CMRR   "
    SMC2,             // "SMC = 2"
    CMRR100,          // "CMRR = 100"
    CeroSal1,         // " Cero Volts" / " Voltage Zero"
    CeroVolts,        // "    Cero volts " / "  Voltage Zero "
    CeroSal2Fase180,  // "    Cero volts " / " Zero Voltage"
    CeroSal3Fase0,    // "  Cero volts " / "  Votage Zero "
};

// The explanation line of the window (StatusBar1).
enum class TextoEstado {
    GMC,   // over c6
    RRMC,  // over c7 (one text in both languages)
    SMC,   // over the emitter with SMC marked (one text in both languages)
};

// The phase pictures on the instrument's scale.
struct Fases {
    bool enFase = false;     // Image25
    bool invertida = false;  // Image23
    bool operator==(const Fases&) const = default;
};

// ---------------------------------------------------------------------------
// Drops

struct Soltado {
    Entradas entradas;
    bool ocultaFases = false;    // both phase pictures hidden
    bool mensajeSalidas = false; // SSPanel3 := MidaSalidas
    std::optional<TextoAnalisis> explicacion;  // SSPanel4, when it changes
};
// A drop on input 1 (Image12): always grounds input 2.
Soltado soltarEnEntrada1(Entradas e, Arrastre a);
// A drop on input 2 (Image11) or on Out 2 (Image26, sobreSal2).
Soltado soltarEnEntrada2(Entradas e, Arrastre a, bool sobreSal2);

// ---------------------------------------------------------------------------
// Test points

enum class Punto { Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12, Image22, Image24, Image26 };

// What a point's signal explanation writes; nullopt: the signals match no
// row and nothing changes.
struct Explicacion {
    ParTexto texto;
    Fases fases;
    MensajeInstrumento mensaje = MensajeInstrumento::Blanco;
};
// Image11, Image22, Image26, Image24, and Image4 in the design view.
std::optional<Explicacion> explicacion(Punto p, Entradas e);
// Image11, Image12 and Image26 hide both phase pictures before anything else.
bool ocultaFasesAlPulsar(Punto p);

// Unit line (SSPanel1) of a reading.
enum class Unidad {
    EinCorte, PotenciaCorte, ZinCorte,                 // Ent 1
    TensionBase, CorrienteBase, EinEficaz, PotenciaBase, ZinBase,  // left base
    TensionFuente, CorrienteTotal, PotenciaConsumo,    // supply terminals (and the rail's W)
    TensionRiel, CorrienteRiel,                        // collector rail
    TensionEficazDerecha, TensionEficazSal2,           // right point / Out 2, AC V
    PotenciaEficazCarga,                               // right point and Out 2, AC W
    ImpedanciaCargaDerecha, ImpedanciaCargaSal2,       // right point / Out 2, AC Z
    TensionDC, CorrienteDC, TensionAC, PotenciaAC,     // between the collectors, finished view
};

// The exclamation on the scale (Label37).
enum class Exclamacion { AhJa, Hmm, Guau };

// What a click does to the display, the unit line and the exclamation.
struct Lectura {
    enum class Display { SinCambio, Vaciar, Valor };
    Display display = Display::SinCambio;
    QString valor;                         // Valor: the text; empty when the value can't be computed
    std::optional<Unidad> unidad;          // shown with this text; nullopt: not touched
    std::optional<Exclamacion> exclamacion;  // shown with this text; nullopt: not touched
    bool operator==(const Lectura&) const = default;
};
// The reading of a point for the coupling and function. A value whose divisor
// is 0, that was never computed or that the four-decimal form cannot show
// leaves the display empty (Valor with an empty text). Image4 and Image8
// read only in the finished view; in the design view they read nothing.
Lectura lectura(Punto p, Vista vista, Acoplamiento a, Funcion f, const Valores& v);

// ---------------------------------------------------------------------------
// Common-mode tests

// What a click or a mouse move writes.
struct Efecto {
    std::optional<PruebaModoComun> prueba;   // the marked test afterwards
    std::optional<MensajeInstrumento> mensaje;
    std::optional<TextoAnalisis> explicacion;
    std::optional<Fases> fases;
    std::optional<TextoEstado> estado;
    bool operator==(const Efecto&) const = default;
};
// Click on c6 (SMC) or c7 (CMRR): only under common-mode drive.
Efecto pulsarPrueba(PruebaModoComun boton, Entradas e);
// Mouse over c6 or c7.
Efecto sobrePrueba(PruebaModoComun boton, Entradas e, PruebaModoComun marcada);
// Mouse over the emitter.
Efecto sobreEmisor(PruebaModoComun marcada);
// Click on the emitter in the design view (the finished view: lectura).
Efecto clicEmisor(Entradas e, PruebaModoComun marcada);

} // namespace form3
