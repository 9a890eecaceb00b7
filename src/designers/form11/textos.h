#pragma once
// Class B Darlington designer: every text of the window in both languages,
// named by the control or the situation it belongs to, and the one table of
// its controls. What it says word for word as the simple class B designer
// is in designers/claseb/textos.h.
#include "designers/claseb/textos.h"
#include "designers/form11/pasos.h"
#include "designers/framework/archivo.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <vector>

namespace form11 {

// What the window carries of the behaviour only some designers share: the
// class B kind.
inline constexpr disenos::Rasgos kRasgos = claseb::kRasgos;

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
} // namespace mensajes

// Instruction lines, explanations and the texts the steps build around values.
namespace textos {
using namespace claseb::textos;  // what both class B designers say
extern const Texto Sobre1, Sobre10, Sobre6, Sobre3, Sobre9;
extern const Texto Sustituto, CriteriosArmado;  // the power box of a design read from a file
extern const Texto Paso3, Paso4, Paso5;
extern const Texto AnalisisA2, AnalisisA3;      // the analysis sheet's Eq case, after Eopp and Eq(min)
extern const Texto Paso8;                       // step 8, before the preset
extern const Texto Paso8Activar, Paso8Foco;     // its last line: the activation's, the Rb1b box's
extern const Texto Preset1, Preset2;            // a click on Rb1b, around the preset
extern const Texto Rb1a1, Rb1a2;                // Enter in Rb1b, around the preset
extern const Texto Rb2Pista;                    // Rb2 focus
extern const Texto RLa1, RLa2;                  // RLa focus, around the calculated RLa
extern const Texto Label30;                     // Vce(sat) focus
extern const Texto Pico2;                       // after the peak current
extern const Texto Label28Inicio;               // set on load
// The results panel: the Rb1 computation (values after lines 3, 5, 7, 9,
// 11, 13) and the input network (values after lines 4, 6, 8, 12, 14).
extern const Texto PanelRb1[13];
extern const Texto PanelRed[14];
extern const Texto Veces, VoltsPicoPico;        // after Vg and Vin on the input network's panel
} // namespace textos

namespace rotulos {
extern const Texto TituloVentana;        // File, New and the clones
extern const char* const CaptionDiseno;  // design-time caption
extern const Texto Filtro;
extern const char* const ArchivoGuia;
extern const Texto AyudaCaja;  // Text22 / Text23
} // namespace rotulos

// The window's controls: names, start texts and states, the mouse-over
// texts and the icon label's names, and the design file's lines.
const disenos::Tabla<Control>& tabla();
// The design file's 30 lines.
std::vector<disenos::LineaArchivo> lineasArchivo();

} // namespace form11
