#pragma once
// What the two voltage-feedback designers (simple and stabilised) say alike:
// the hints of the boxes they share, the design-criterion messages of the
// transistor and operating-point steps, the supply question with its band
// question and hints, the generator step's hint, and the analysis sheet of
// the generator step. Each designer keeps its own texts where the two
// differ; these are the ones they share word for word.
//
// Texts are the framework's bilingual texts and messages; nothing here
// touches a widget.
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <QString>

namespace realimentacion {

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
// Enter in an empty box: "Debe colocar una cifra..." / "It should place a
// value...", titled "Error", exclamation.
extern const Mensaje CifraVaciaValor;
// Enter in the Ec max box: 0.66 x Eopp above Ec max.
extern const Mensaje EoppSuperaEcMax;
// Leaving the QIc box: QIc above 40 % of Ic max.
extern const Mensaje CuarentaPorCiento;
// Leaving the RL box outside +-20 % of the calculated RL (Yes / No).
extern const Mensaje BandaRL;
// A step that cannot compute with the values given (a zero divisor, a
// number beyond what the captions can show): the box to correct gets the
// focus.
inline const Mensaje& NoCalculable = disenos::comun::mensajes::NoCalculable;
} // namespace mensajes

// Hints of the instruction line.
namespace pistas {
// Entering the boxes both designers ask alike.
extern const Texto Fo;      // Text12
extern const Texto EcMax;   // Text5
extern const Texto IcMax;   // Text6
extern const Texto Vbe;     // Text7
extern const Texto QIc;     // Text8
inline const Texto& RLw = disenos::comun::pistas::RLw;  // Text9
extern const Texto Vg;      // Text11
extern const Texto Ein;     // Text14
extern const Texto RL;      // entering the RL box: a standard value
extern const Texto Fuente;  // "Cambiar", Yes to the band question, a supply below the minimum
extern const Texto Rb1;     // "Continuar": the proposed Rb1
extern const Texto Rb1Fuente;  // the supply accepted: the Rb1 that follows from it
extern const Texto Generador;  // entering the generator box
} // namespace pistas

// The supply question shown by Enter in the RL box.
namespace pregunta {
extern const Texto Frame1;    // "Cambia Fuente de Alimentación?"
extern const Texto Command1;  // "Cambiar"
inline const Texto& Command2 = disenos::comun::rotulos::Continuar;
} // namespace pregunta

// The captions both windows set on load: the headings of the data column
// and the stability voltage's.
namespace rotulos {
inline const Texto& Label6 = disenos::comun::rotulos::ParametrosTransistorMinuscula;
inline const Texto& Label11 = disenos::comun::rotulos::ParametrosCircuito;
extern const Texto Label5;  // "Tensión de estabilidad"
} // namespace rotulos

// The analysis sheet of the generator step (Form6's Label1; lines joined by
// a line feed). The short sheet: the input impedance is high enough; the
// output power as whole microwatts. The long sheet: the output power, the
// power the generator can give and the one the input takes, in the
// four-decimal form; `menorZin` is its sixth line, which the two designers
// spell differently.
namespace hoja {
QString corta(const QString& poMicroEntero);
QString larga(const QString& poMicro, const QString& pgMicro, const QString& pinMicro, const Texto& menorZin);
} // namespace hoja

} // namespace realimentacion
