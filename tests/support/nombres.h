#pragma once
// The names a designer window writes twice: a shown label whose whole
// caption is a name its circuit picture writes too (a part's tag or a free
// text of the drawing), so that the student reads the part named twice.
#include <QWidget>
#include <string>
#include <vector>

namespace prueba {

// Each such label, as "Label12 \" Cba\"", in the window's stacking order.
std::vector<std::string> nombresRepetidos(const QWidget* ventana);

} // namespace prueba
