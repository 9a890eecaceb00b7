#pragma once
// Simple differential-pair designer: every text of the window in both
// languages, named by the control or the situation it belongs to, and the
// one table of its controls.
#include "designers/form3/pasos.h"
#include "designers/framework/archivo.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <vector>

namespace form3 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{
    .rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;  // any box left empty
extern const Mensaje Cuarenta;               // QIc above 40 % of Ic max
extern const Mensaje Reinicio;               // Ein or Eopp could not be derived
extern const Mensaje Estabilidad;            // Ebias below the stability voltage (Spanish in both)
extern const Mensaje CorrienteInsuficiente;  // no collector resistor gives RLac
extern const Mensaje ErlBajo;                // ERL below Eopp / 2
extern const Mensaje EcMax;                  // EQ above Ec max
extern const Mensaje BajoMinimo;             // EQ below EQ(min)
inline const Mensaje& NoCalculable = disenos::comun::mensajes::NoCalculableDatos;  // a value no box can show
} // namespace mensajes

namespace textos {
extern const Texto Predeterminados;    // SSPanel1 when Text1 gets the focus
extern const Texto ValorEnKohms;       // SSPanel1 when Text16 gets the focus
extern const Texto ValorEnKohmsSobre;  // SSPanel1 with the mouse over Text16
extern const Texto EsSobre;            // SSPanel1 with the mouse over Text18
extern const Texto SeguirFlujo;        // SSPanel1 when Text17 gets the focus or is under the mouse
extern const Texto ColocarComercial;   // Label30's first caption, second line
// Label28's first caption, around F4(Res).
extern const Texto ResValor1, ResValor2;
extern const Texto EsMinima1;          // Label31 after the RL step ("Es mínima = ")
extern const Texto TensionMinima;      // Label31 after the supply step ("tensión mínima:")
// The instruction line after the Vj step, around F4(ERes + 1); and the
// mouse-over variant of the Ebias box.
extern const Texto FuenteMinima1, FuenteMinima2;
extern const Texto FuenteMinimaSobre1, FuenteMinimaSobre2;
extern const Texto Reposo, ReposoCircuito;  // the explanation panel's resting sentences
extern const Texto NotaDidactica;      // Image1's mouse-over note (SSPanel4)
} // namespace textos

// The formula balloon's texts.
namespace formulas {
extern const Texto re, ERes, Res, RL, Es;
} // namespace formulas

namespace rotulos {
extern const Texto TituloVentana;        // File, New and the clones
extern const char* const CaptionDiseno;  // design-time caption
extern const Texto Filtro;
extern const char* const ArchivoGuia;      // the notes guide, Spanish
extern const char* const ArchivoGuiaEn;    // the notes guide, English
extern const Texto AyudaCaja;              // Text20 / Text19
extern const Texto Label8;  // set on activation, with Label1 and Label6
inline const Texto& Label1 = disenos::comun::rotulos::ParametrosTransistor;
inline const Texto& Label6 = disenos::comun::rotulos::ParametrosCircuitos;
} // namespace rotulos

// The icons' mouse-over caption of Label36.
const Texto* rotuloIcono(Control c);

// The window's controls: names, start texts and states, captions, clamps,
// hints and the design file's lines.
const disenos::Tabla<Control>& tabla();

} // namespace form3
