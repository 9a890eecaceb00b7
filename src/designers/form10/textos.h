#pragma once
// Class B push-pull designer: every text of the window in both languages,
// named by the control or the situation it belongs to, and the one table of
// its controls.
#include "designers/claseb/textos.h"
#include "designers/form10/pasos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"

#include <vector>

namespace form10 {

// What the window carries of the behaviour only some designers share: the
// class B kind.
inline constexpr disenos::Rasgos kRasgos = claseb::kRasgos;

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
inline const Mensaje& FuenteInsuficiente = claseb::mensajes::FuenteInsuficiente;
inline const Mensaje& CargaInsuficiente = claseb::mensajes::CargaInsuficiente;
inline const Mensaje& ColectorEmisor = claseb::mensajes::ColectorEmisor;
inline const Mensaje& Reinicio = claseb::mensajes::Reinicio;
extern const Mensaje SinBootstrap;  // RLb fell below 0.0001 kohm
} // namespace mensajes

// Instruction lines, explanations and the texts the steps build around values.
namespace textos {
using namespace claseb::textos;  // what both class B designers say
extern const Texto Paso3, Paso4, Paso5, Pulse6;
extern const Texto Sobre1, Sobre10, Sobre6, Sobre3, Sobre9, Sobre12;
extern const Texto AnalisisA2;      // case A, after Eopp (then Eq(min) and the shared ending)
extern const Texto Preset1, Preset2;  // Rb1b click, around Rb1 / 2
extern const Texto Rb1a1, Rb1a2;      // Rb1b Enter, around Rb1aSugerida
extern const Texto Rb2Pista;          // Rb2 focus, before the value
extern const Texto Bootstrap;         // RLb focus (Label8)
extern const Texto RLa1, RLa2;        // RLa focus, around the calculated RLa
extern const Texto Label28Rs;         // leaving the Rs box
extern const Texto Pico2;             // after the peak current
extern const Texto Label28Inicio;     // set on load
// The Rb1 panel (fifteen lines; values after lines 5, 7, 9, 11, 13, 15).
extern const Texto PanelRb1[15];
extern const Texto PanelRb1Sufijo5;
// The main computation's panel (lines 2 to 15; values after 5, 7, 9, 13, 15).
extern const Texto PanelPrincipal[14];
} // namespace textos

namespace rotulos {
extern const Texto TituloVentana;       // File, New and the clones
extern const char* const CaptionDiseno;  // design-time caption
extern const Texto Filtro;
extern const char* const ArchivoGuia;
extern const Texto AyudaCaja;  // Text22 / Text23
} // namespace rotulos

// The window's controls: names, start texts and states, hints of the icons
// (the icon label) and the design file's first 23 lines.
const disenos::Tabla<Control>& tabla();
// The design file's 28 lines (24 to 28 repeat five labels).
std::vector<disenos::LineaArchivo> lineasArchivo();

} // namespace form10
