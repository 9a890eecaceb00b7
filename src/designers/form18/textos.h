#pragma once
// Stabilised voltage-feedback designer: every text of the window in both
// languages that is its own (what it says alike with the simple designer is
// in designers/realimentacion/textos.h), and the control table: the boxes
// with their headings, start texts and states, the instruction line's hints,
// the topics of the field help, the markers LimpiarMarcas clears and the
// lines of the design file; besides it, the marker sets of the steps and
// clicks and the icon names.
#include "designers/form18/pasos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/realimentacion/textos.h"

#include <QString>
#include <optional>
#include <vector>

namespace form18 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{.marcasCampo = true,
                                         .rotulosIconos = true,
                                         .cajasAyuda = true,
                                         .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
// The load line leaves too little voltage on RL (or no RL at all): raise QIc.
extern const Mensaje ErlBaja;
// Leaving the supply box below the minimum supply.
extern const Mensaje FuenteBaja;
// Entering the Rb2 box with an Rb2 below 0.1 kohm.
extern const Mensaje FuenteInsuficiente;
// Entering the generator box with Eq above Ec max.
extern const Mensaje EqSuperaEcMax;
} // namespace mensajes

// Captions and window texts.
namespace rotulos {
extern const Texto TituloVentana;       // File New, the introduction, clones
extern const char* const CaptionDiseno; // the window's own caption before its creator sets one
extern const Texto Filtro;              // MiFiltro
using realimentacion::rotulos::Label6;  // group titles, set on load and activation
using realimentacion::rotulos::Label11;
using realimentacion::rotulos::Label5;
extern const Texto Label25;             // heading of the generator box, set on activation
extern const Texto Label27;             // advice on Rb2, generator step
extern const Texto Label29;             // the obtained current is off, generator step
extern const char* const Label32Rb2;    // "Rb2(Kohm)=" from the Rb1 step on
extern const char* const Label10RL;     // "RL (Kohm)" from the load line on
extern const char* const DudaS;         // "..?" into the S box when Eq is above Ec max
extern const Texto MenorZin;            // sixth line of the long analysis sheet
extern const Texto AyudaCaja;           // Text22 (Spanish) / Text23 (English)
} // namespace rotulos

// The window's controls: names, start texts and states, the headings of
// the boxes, the hints, the topics of the right button (in the order the
// marked box is looked for), the markers LimpiarMarcas clears and the 32
// lines of the design file. After a design is read the window locks Beta,
// hides ERl and Eq (which keep the captions they were saved with) and shows
// the Fo hint on the instruction line, whose own line is not read.
const disenos::Tabla<Control>& tabla();
// Whether the right button on a box with a topic clears every marker before
// marking it (the transistor boxes, QIc, RLw and Fo); the other boxes leave
// the markers as they are.
bool limpiaAntesDeTema(Control caja);

constexpr int kLineasArchivo = 32;
// The 32 value lines in file order (the table's rows with a line).
const std::vector<disenos::LineaArchivo>& lineasArchivo();

// ---- field markers ----

// The boxes whose markers a step's focus sets (the focused one "1", the
// others "0").
const std::vector<Control>& marcasPaso();         // steps 2, 7, 8, 9, 10, 11 (fourteen)
const std::vector<Control>& marcasPasoTardio();   // steps 12, 15, 16 (sixteen)
const std::vector<Control>& marcasPasoRb1();      // step 14 (fifteen; Rb2's marker untouched)
// The left click's set.
const std::vector<Control>& marcasBase();         // fourteen

// What a left click on a box does to the markers: the boxes set to "0"
// (besides marking the box itself); empty for a box without a click step.
std::vector<Control> marcasClic(Control caja);

// ---- icons ----

// The icon-name label's text for a control under the mouse; `muestra`:
// the label is made visible too (all but image2, which only sets it).
struct NombreIcono {
    Control icono;
    Texto texto;
    bool muestra;
};
const std::vector<NombreIcono>& nombresIconos();

} // namespace form18
