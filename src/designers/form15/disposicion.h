#pragma once
// The simple class A designer window as designed: the place (twips inside
// the schematic picture Picture1) and background of every box and label the
// steps or the design file address. Their names, texts and states are the
// rows of the window's table (tabla(), textos.h).
#include "designers/clasea/pasos.h"

#include <optional>
#include <vector>

namespace form15 {

struct ControlDiseno {
    clasea::Control control;
    int left, top, width, height;
    // Boxes: the background as designed (nullopt: the plain white of a box).
    std::optional<clasea::Fondo> fondo = std::nullopt;
};

// In the window's order of creation: the boxes, then the labels.
const std::vector<ControlDiseno>& controlesDiseno();
const ControlDiseno& diseno(clasea::Control c);

// Where the help boxes are placed when they are shown (twips in Picture1):
// over the input side of the schematic, under the panel framing the first
// two boxes (SSPanel1, whose bottom edge is at 1575), which they leave
// whole, their right edge just left of the driver's collector column (the
// Rb1a box and tag, the QIc1 ring), so that they hide each control they
// reach whole; 50 twips clear of the picture's bottom edge.
inline constexpr int kAyudaTop = 1605, kAyudaAncho = 3250, kAyudaMargen = 50;

} // namespace form15
