#pragma once
// The partially bypassed common-emitter designer's table of controls, and
// the texts its steps write where they differ from the current-feedback
// designer's (form2::textos), in Spanish and English. The window has the
// current-feedback designer's controls (form2::Control), so the steps the
// two designers share run on either window.
#include "designers/form2/calculos.h"
#include "designers/form2/textos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/parcdesac/calculos.h"

#include <vector>

namespace parcdesac {

using Control = form2::Control;

// The common-emitter kind: Esc defaults, balloons, the explanation panel,
// the help boxes, the report overwrite question, the calculator closed with
// the window (no field markers, no topic help, no icon captions).
inline constexpr disenos::Rasgos kRasgos{.panelExplicacion = true,
                                         .cajasAyuda = true,
                                         .escPredeterminados = true,
                                         .globos = true,
                                         .preguntaSobrescribirInforme = true,
                                         .cierraCalculadora = true};

// The one table of the window's controls: a row per box and label the steps
// and the file name, holding its objectName, the circuit's name for its
// value, its start text and state, its caption, its clamp (calculos.h,
// limites: the one its leave step applies, or its Enter clamp for a box that
// clamps on Enter only) and its line of the design file. The window builds
// its boxes and labels from it, the step tests' model starts from it.
const disenos::Tabla<Control>& tabla();

// The design file's 29 value lines in file order (the writer adds the empty
// 30th): the rows' lines, and line 27, the bypass capacitor's picture,
// written "0" and skipped on reading.
constexpr int kLineasArchivo = 29;
const std::vector<disenos::LineaArchivo>& lineasArchivo();

} // namespace parcdesac

namespace parcdesac::textos {

// Texts of this designer's steps that are not the current-feedback
// designer's (the others are form2::textos). Names as there: one namespace
// per box, kInstruccion* to STA70, kExplicacion* to SSPanel1, kGlobo* to a
// balloon, kMensaje* message boxes.
using Bilingue = disenos::Texto;
using Mensaje = disenos::Mensaje;
using disenos::piezas::blancos;
using disenos::piezas::lineas;
using disenos::piezas::u;

namespace t1 {
inline const Bilingue kExplicacionFoco{
    "Ingrese la variación máxima de corriente de reposo admisible con los cambios de temperatura de trabajo. "
    "Para circutos criticos (electromedicina) utilice valores de 1 a 3. ",
    "it enters the maximum variation of quiescent current acceptable  with the changes of work temperature. For "
    "critical circutos (electro medicine) used values of 1 at 3. "};
inline const Bilingue kGlobo{" Máxima variacion permitida de corriente de reposo, a temperatura ambiente",
                             " Maximum allowed variation of quiescent current , to ambient temperature"};
inline const Bilingue kExplicacionMouse{
    "QIc es corriente de reposo, corriente Colector-Emisor sin señal de entrada, DeltaQIC es la variación de esa "
    "corriente, en porcentaje, con los cambios de temperatura ambiente",
    "QIc is quiet current Collector-Emmiter without entrance sign, DeltaQIC is the variation of that current, in "
    "percentage, with the changes of ambient temperature"};
} // namespace t1

namespace t15 {
// Spanish only: in English the balloon keeps its caption.
inline const Bilingue kGlobo{
    lineas({QString(), u("El valor de la resistencia sin desacoplar debe ser 10 veces el valor de r'e y "
                         "aproximadamente 10 veces menor que la resistencia total Res...")}),
    QString()};
inline const Mensaje kMensajeCriterio{
    {"El valor de Res sin desacoplar debe ser 10 veces r'e...", "The value of Res must be 10 more time of r'e..."},
    {"Criterio de diseño...", "Design approach..."}, 0};
} // namespace t15

namespace t10 {
inline const Bilingue kGlobo{lineas({u(" Factor de estabilidad,"), u("      1 a 10 ")}),
                             lineas({u(" Stability  "), u("      1 a 10 ")})};
} // namespace t10

namespace t11 {
inline const Bilingue kGlobo{
    " Veces que se amplifica la       tensión de entrada, (Ein)      respecto de salida, (Eopp)",
    " Times that the entrance voltage is amplified, (Ein) regarding output, (Eopp)"};
} // namespace t11

namespace t17 {
// One text in both languages.
inline const Mensaje kMensajeRLw{
    {lineas({u("Si valor RL es mayor que RLw, disminuirá la ganancia.."), u(" Pruebe elevando QIc")}),
     lineas({u("Si valor RL es mayor que RLw, disminuirá la ganancia.."), u(" Pruebe elevando QIc")})},
    {u("Corrección en el calculo de Vg"), u("Corrección en el calculo de Vg")}, 0};
} // namespace t17

namespace t13 {
inline const Bilingue kGlobo{" Máxima tensión de salida    pico a pico, Sin datos...Esc.",
                             " Maximum voltage of output   pick to pick, Without data... Esc."};
} // namespace t13

namespace t18 {
inline const Bilingue kExplicacionFoco{
    "Si asigna valores mas bajos que los calculados obtendrá mejor estabilidad ( S ), pero... menor impedancia "
    "de entrada ( Zin ).Si asigna valores mas altos de Rb2, el circuito se torna mas inestable, (menos 'Drenaje' "
    "de señal, pero...mas Zin de entrada).",
    "If  assigns values but first floor that those calculated will obtain better stability (S), but... smaller "
    "entrance impedance (Zin).If  assigns values more high of Rb2, the circuit restitution more unstable, (less ' "
    "Drainage ' of sign, but... more entrance Zin)."};
} // namespace t18

namespace t19 {
// Focus while Label20 is hidden (in English the same text as with it shown).
inline const Bilingue kExplicacionFoco{form2::textos::t19::kExplicacionFoco.es,
                                       form2::textos::t19::kExplicacionFocoSinRb1.en};
} // namespace t19

namespace variante {
// Boost over the keys a click shows: the names Form2 gives them.
using form2::textos::variante::kBoostBootstrapping;
using form2::textos::variante::kBoostEmisor;
} // namespace variante

} // namespace parcdesac::textos
