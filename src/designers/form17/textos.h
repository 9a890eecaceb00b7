#pragma once
// Common-collector designer: every text of the window in both languages,
// named by the control or the situation it belongs to. Texts are picked in
// the current language at the moment they are shown (operator()).
#include "designers/form17/calculos.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/filas.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace form17 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{.marcasCampo = true,
                                         .rotulosIconos = true,
                                         .cajasAyuda = true,
                                         .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
// Enter in an empty box.
inline const Mensaje& CifraVacia = disenos::vacio::A;
// Ec max below Eopp + 1 (Enter in the Ec max box).
extern const Mensaje EoppSuperaEcMax;
// Quiescent or obtained current above 40 % of Ic max.
extern const Mensaje IcMaxSuperada;
// Eq above Ec max when the emitter resistor box is left.
extern const Mensaje EcMaxSuperadaRes;
// Eq below 3 V when the emitter resistor box is left (Yes / No).
extern const Mensaje PreguntaMenor3V;
// Eq above Ec max in the supply step.
extern const Mensaje EcMaxSuperadaFuente;
// Eq below 1 V in the supply step.
extern const Mensaje FuenteInsuficiente;
// Obtained collector current outside QIc +-10 %.
inline const Mensaje& AjusteRb1 = disenos::comun::mensajes::AjusteRb1;
// A value that cannot be computed (zero divisor, number out of range).
inline const Mensaje& NoCalculable = disenos::comun::mensajes::NoCalculable;
// The analysis sheet cannot be worked out (a zero impedance).
extern const Mensaje SinAnalisis;
} // namespace mensajes

// Notes of the note label Label19 and texts of the instruction line that the
// steps write.
namespace notas {
extern const Texto Vbe;            // leaving the Vbe box
extern const Texto RLw;            // entering the load box
extern const Texto Eopp;           // entering the Eopp box
extern const Texto QIc;            // entering the QIc box
extern const Texto ERes;           // emitter resistor box
extern const Texto Fuente;         // entering the supply box
extern const Texto AnalisisQic;    // entering the Rb1 box
extern const Texto PistaRes;       // SSPanel2 on entering the emitter resistor box
extern const Texto FormulaRb2Res;  // SSPanel2 after Yes to the 3 V question
extern const Texto FormulaRb2;     // SSPanel2 on entering the Rb2 box
extern const Texto PistaFuente;    // SSPanel2 on entering the supply box
extern const Texto PistaRb1;       // SSPanel2 on entering the Rb1 box
extern const Texto Semaforo;       // SSPanel2 after Enter in the Rb1 box
inline const Texto& ValorComercial = disenos::comun::rotulos::ValorComercial;  // second line of the Rb2 label
inline const Texto& ValorComercialRb1 = disenos::comun::rotulos::ValorComercialPuntos;  // second line of the Rb1 label
inline const Texto& Minimizar = disenos::comun::rotulos::Minimizar;  // the window's background and the drawing
} // namespace notas

// Captions and window texts.
namespace rotulos {
extern const Texto TituloVentana;     // "  Colector Común" (File, New, clones)
extern const char* const CaptionDiseno; // design-time caption of the window
extern const Texto Filtro;            // MiFiltro
inline const Texto& Label6 = disenos::comun::rotulos::ParametrosTransistor;  // heading, set on load
inline const Texto& Label11 = disenos::comun::rotulos::ParametrosCircuitos;  // heading, set on load
extern const Texto Label4;            // Rg caption, set on load
extern const char* const ArchivoGuia;  // lab guide of both languages
extern const Texto AyudaCaja;         // Text22 (Spanish) / Text23 (English)
} // namespace rotulos

// The window's controls: names, start texts and states, captions, clamps,
// hints, mouse-over texts of the boxes, field help topics, markers and the
// design file's lines.
const disenos::Tabla<Control>& tabla();

// Mouse-over texts of the icons, the traffic light and the drawing (the
// boxes' are in the table).
struct TextoRaton {
    Control control;
    std::optional<Texto> panel;   // SSPanel2
    std::optional<Texto> nota;    // Label19 (its visibility is not touched)
    std::optional<Texto> rotulo;  // Label29
    bool muestraRotulo = false;    // Label29 made visible first
    bool conFecha = false;         // the current date follows the panel text
    bool ocultaTira = false;       // the main window's button strip is hidden
};
const std::vector<TextoRaton>& textosRaton();
const TextoRaton* textoRaton(Control c);

} // namespace form17
