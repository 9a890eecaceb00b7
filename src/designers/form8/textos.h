#pragma once
// Simple voltage-feedback designer: every text of the window in both
// languages, named by the control or the situation it belongs to. Texts are
// picked in the current language at the moment they are shown (operator()).
#include "designers/form8/pasos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/realimentacion/textos.h"

#include <QString>

namespace form8 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{.marcasCampo = true, .cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
// Enter in an empty box (" Place a number..." in English).
inline const Mensaje& CifraVacia = disenos::vacio::A;
// Enter in the empty supply or generator box ("It should place a value...").
inline const Mensaje& ValorVacio = realimentacion::mensajes::CifraVaciaValor;
// Enter in the Ec max box: 0.66 x Eopp above the transistor's maximum.
inline const Mensaje& EoppSuperaEcMax = realimentacion::mensajes::EoppSuperaEcMax;
// Leaving the QIc box: QIc above 40 % of Ic max.
inline const Mensaje& Cuarenta = realimentacion::mensajes::CuarentaPorCiento;
// Entering the Beta box: ERl below half of Eopp.
extern const Mensaje ErlBaja;
// Leaving the RL box outside +-20 % of the least RL (Yes / No).
inline const Mensaje& BandaRL = realimentacion::mensajes::BandaRL;
// Leaving the Rb1 box with a preset outside +-20 % of the calculated Rb1.
extern const Mensaje BandaPreset;
// Entering the generator box with Eq above ERl.
extern const Mensaje EqSuperaErl;
} // namespace mensajes

// Other texts of the instruction line.
namespace notas {
extern const Texto Beta;         // entering the Beta box
inline const Texto& RL = realimentacion::pistas::RL;                   // entering the RL box
inline const Texto& FuenteMayor = realimentacion::pistas::Fuente;      // Yes to the RL question, "Cambiar", a low supply
inline const Texto& Continuar = realimentacion::pistas::Rb1;           // after "Continuar"
inline const Texto& Rb1 = realimentacion::pistas::Rb1Fuente;           // after the supply step
inline const Texto& Rg = realimentacion::pistas::Generador;            // entering the generator box
} // namespace notas

// Captions the steps and the window write.
namespace rotulos {
extern const Texto TituloVentana;      // "  Circuito Realimentado por Tensión Simple" (openers, clones)
extern const char* const CaptionDiseno; // design-time caption of the window
extern const Texto Filtro;             // MiFiltro
using realimentacion::rotulos::Label11;  // headings, set on load and activation
using realimentacion::rotulos::Label6;
using realimentacion::rotulos::Label5;  // set on load only
extern const char* const Label10;       // "RL (Kohms)" once the Beta step ran
extern const Texto Label25;            // the generator's heading from the Rg step on
extern const char* const AvisoFuente;   // statu18 after the Eq-above-ERl warning (both languages)
extern const char* const SinS;          // Text10 after that warning
inline const Texto& Frame1 = realimentacion::pregunta::Frame1;      // the supply question
inline const Texto& Command1 = realimentacion::pregunta::Command1;  // "Cambiar"
inline const Texto& Command2 = realimentacion::pregunta::Command2;  // "Continuar"
extern const Texto AyudaCaja;          // Text22 (Spanish) / Text23 (English)
} // namespace rotulos

// The one table of the window's controls: a row per control the steps or
// the file name, in the order the field help looks for the marked box. Each
// row holds the control's objectName, start text and state, the caption
// beside it, its clamp, the instruction its entering step writes (the first
// ten boxes), its field-help topic (Spanish; the resistor boxes then show
// the resistor table), whether every marker step clears its marker, and its
// line of the design file: 30 lines, line 28 (the instruction line) written
// but not read back.
const disenos::Tabla<Control>& tabla();

// The analysis sheet's text (lines joined by LF) for the outcome of the Rg
// step, in the current language.
QString hojaAnalisis(const Analisis& a);

} // namespace form8
