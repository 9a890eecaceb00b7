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

// Picture1, which fills the window's client area (twips).
inline constexpr int kPictureLeft = 30, kPictureTop = 0, kPictureAncho = 9465, kPictureAlto = 6600;

// Where the help boxes are placed when they are shown (twips in Picture1).
inline constexpr int kAyudaTop = 55, kAyudaAncho = 3735;

} // namespace form15
