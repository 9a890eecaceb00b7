#pragma once
// The fully bypassed common-emitter designer's table of controls and its
// features. Its step texts are the current-feedback designer's
// (form2::textos), whose steps it shares.
#include "designers/form2/calculos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/parcdesac/textos.h"

#include <vector>

namespace desaco {

// The common-emitter kind, as the partially bypassed designer: Esc
// defaults, balloons, the explanation panel, the help boxes, the report
// overwrite question, the calculator closed with the window.
inline constexpr disenos::Rasgos kRasgos = parcdesac::kRasgos;

// The one table of the window's controls (form2's control set): start texts
// and states, captions, clamps and design file lines.
const disenos::Tabla<form2::Control>& tabla();

// The design file: 22 lines (the 19 boxes, then the captions of Voltaje,
// Text20 and statu25) and the empty line the writer adds.
constexpr int kLineasArchivo = 22;
std::vector<disenos::LineaArchivo> lineasArchivo();

} // namespace desaco

namespace desaco::textos {

// The help boxes (Spanish, English): how the stage works and how to go
// through the design.
extern const disenos::Texto kAyuda;

} // namespace desaco::textos
