#pragma once
// Constant-current source designer: every text of the window in both
// languages, named by the step or the situation it belongs to, and the one
// table of its controls.
#include "designers/form12/pasos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace form12 {

// What the window carries of the behaviour only some designers share: the
// help boxes, and the gallery out of the way.
inline constexpr disenos::Rasgos kRasgos{.cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
extern const Mensaje Criterio;        // QIc above 40 mA
extern const Mensaje CorrienteBaja;   // QIc below 0.2 mA after Res (OK / Cancel)
extern const Mensaje DivisorAlto;     // the divider's current above the collector current
extern const Mensaje DivisorBajo;     // ... below 0.3 times it
extern const Mensaje NoCalculable;    // a value the step needs is not set yet
} // namespace mensajes

// An explanation of the instruction line: its pieces, with a value in the
// shown form between each two.
struct Explicacion {
    std::vector<Texto> piezas;
    QString operator()(std::initializer_list<double> valores) const;
};

namespace textos {
// The prompts of steps 1 to 3, and the activation's one-row step-1 prompt.
extern const Texto Paso1, Paso2, Paso3, Activacion;
// The explanations of steps 4 to 9 (Rb1 takes S and Rb1).
extern const Explicacion Ebias, Res, K, Rb1, Rb2, Analisis;
// What the instruction line shows after a design file is read.
extern const Texto Archivo;
} // namespace textos

namespace rotulos {
extern const Texto TituloVentana;        // File, New, Open and the clones
extern const char* const CaptionDiseno;  // design-time caption (the default window keeps it)
extern const Texto Filtro;
extern const char* const ArchivoGuia;
extern const Texto AyudaCaja;  // Text22 / Text23
extern const Texto Text10;     // the restart prompt, set on load
extern const Texto Label8;     // under the report icon, set on load
} // namespace rotulos

// The window's controls: names, start texts and states and the design
// file's ten lines.
const disenos::Tabla<Control>& tabla();

} // namespace form12
