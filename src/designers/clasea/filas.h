#pragma once
// The rows both class A windows share in their one table of controls
// (disenos::Tabla, framework/filas.h): objectName, start text and state, and
// line of the design file, and the boxes' clamps (the power, the load and
// the betas with fixed replacements; the later boxes' replacements worked
// out from the design, calculos.h). Each designer's table is these rows and its own
// (the controls whose start text, place in the file or very presence differ:
// the Beta Q2 box, the Q2 tag, RL's and the current's captions, the heading
// label, the RLa label, Q1's line).
//
// The design file: one value a line, each ended by CR LF, and one more CR LF
// at the end: the texts of the input boxes and the captions of the result
// and tag labels as the window shows them. Boxes of the first steps are read
// as they stand, the later ones (and the labels shown) are made visible.
#include "designers/clasea/pasos.h"
#include "designers/framework/filas.h"

#include <optional>
#include <vector>

namespace clasea {

using Fila = disenos::Fila<Control>;
using Tabla = disenos::Tabla<Control>;

// A designer's table: the shared rows followed by its own. The variant gives
// the shared rows its differences: the power box's least value (its clamp)
// and the Beta Q2 box's start text.
Tabla tablaClaseA(const Variante& var, std::vector<Fila> propias);

// The replacement the design gives a box whose clamp's is worked out
// (nullopt: none, or it cannot be computed).
std::optional<double> reemplazoDe(Control c, const Valores& v);

// The clamp of a box's row applied to the value read (a box without one
// keeps its value and its text). nullopt: the value is refused and its
// replacement cannot be computed (the design restarts).
std::optional<disenos::Recorte> recortarCaja(const Tabla& t, Control c, double x, const Valores& v);

// What a complete read does besides what its line does: these controls are
// hidden (the stacked betas, the load-type prompt, the stage's Zin and the
// power message), these boxes take the window colour (the resistor boxes,
// finished).
inline constexpr Control kOcultasAlAbrir[] = {Control::Text10, Control::Text11, Control::Text12, Control::Label13,
                                              Control::Label18};
inline constexpr Control kTerminadasAlAbrir[] = {Control::Text5, Control::Text6, Control::Text7, Control::Text8,
                                                 Control::Text9};

} // namespace clasea
