#pragma once
// The words several designers say alike, byte for byte in both languages:
// one definition each, which the designers name under their own names
// (`inline const Mensaje& AjusteRb1 = disenos::comun::mensajes::AjusteRb1;`).
// A designer whose text differs by a single blank keeps its own.
//
// Bind these by reference (or copy them at run time, e.g. into a table
// built on first use): a copy made while the program's static texts are
// being set up could read one that is not set up yet.
#include "designers/framework/texto.h"

namespace disenos::comun {

namespace mensajes {
// A step that cannot compute with the values given (a zero divisor, a number
// beyond what the boxes show), titled "Error": "... Corrija el valor de esta
// casilla."
extern const Mensaje NoCalculable;
// The same words in another form, titled "Error de datos": "Con estos datos
// no se puede calcular ... Cambie el valor de esta casilla."
extern const Mensaje NoCalculableDatos;
// The collector current obtained with the preset is off the designed QIc.
extern const Mensaje AjusteRb1;
// QIc above the transistor's Ic max.
extern const Mensaje QicSuperaIcMax;
} // namespace mensajes

// Instruction lines of the boxes the designers ask alike.
namespace pistas {
extern const Texto RLw;   // the load
extern const Texto Beta;  // "... Beta = 80 " / "... Beta (hFE) = 80"
extern const Texto EcMax;
extern const Texto IcMax;
extern const Texto Vbe;   // germanium: 0.2 V
extern const Texto S;     // high numbers for S do no harm in a circuit fed back by Res
extern const Texto Ein;   // the r.m.s. value of the input
extern const Texto QIc;   // begin with the current the transistor was tested at
} // namespace pistas

// Captions and short pieces.
namespace rotulos {
// The headings of the data column, in their two spellings.
extern const Texto ParametrosTransistor;           // "Parámetros del Transistor"
extern const Texto ParametrosTransistorMinuscula;  // "Parámetros del transistor"
extern const Texto ParametrosCircuitos;            // "Parámetros del Circuito" / "Circuits Parameters"
extern const Texto ParametrosCircuito;             // "Parámetros del Circuito" / "Circuit Parameters"
extern const Texto Clones;                         // over the clone icons
extern const Texto CascadaClones;                  // the panel over a clone icon: Window, Cascade
extern const Texto HojaAnalisis;                   // "Hoja de Análisis"
extern const Texto Minimizar;                      // the bare window: click for more circuits
extern const Texto ValorComercial;                 // "Coloque un valor comercial."
extern const Texto ValorComercialPuntos;           // "Coloque un valor comercial..."
extern const Texto Continuar;                      // "Continuar" / "Follow"
extern const Texto ClonarCircuito;                 // " Clonar circuito " / " Cloned Circuit"
extern const Texto Calculadora;                    // " Calculadora " / " Calculator"
// Pieces of the analysis sheets.
extern const Texto MicroW;  // " microW" / " microW "
extern const Texto EinZin;  // the input power's formula, indented
extern const Texto PotenciaSalida;  // "Potencia de salida :" / "Output power :"
extern const Texto EoRLw;           // the output power's formula, indented by nine blanks
extern const Texto EoRLwLarga;      // the same indented by seven, on the sheets that go on to the generator
} // namespace rotulos

// The generator's analysis sheet of the common-collector and phase-splitter
// designers: lines joined by a line feed, in the language asked for, with the
// powers in microwatts as the designer writes them.
namespace analisis {
// Zin above Rg: the output power, and the input is no heavy load for the
// generator.
QString zinAlta(const QString& po, bool ingles);
// Zin not above Rg: the output power, the power the generator can give and
// the power the input takes from it.
QString zinBaja(const QString& po, const QString& pg, const QString& pin, bool ingles);
} // namespace analisis

} // namespace disenos::comun
