#pragma once
// What a student sees of the program's windows, judged from the widgets as
// they stand on the screen (each control mapped to the screen, the painting
// order of its window, the side panel's picture itself), not from the
// program's own rules: what the gallery covers, and the texts that cannot
// be read whole.
#include <QRect>

#include <string>
#include <vector>

class QWidget;

namespace prueba {

// What lies under the gallery's frame of what the student reads or clicks,
// as the screen shows it at each point: a text (a label's lines, a box, an
// editor's line, a text a circuit picture writes), a button or a picture
// under the hand, a scroll bar, a title bar, the menu bar, the ink of the
// side panel's schematic. One line each, "window: what 'text'". Empty
// while the gallery is hidden; a line too when the gallery reaches out of
// its screen.
std::vector<std::string> bajoLaGaleria(const QWidget* galeria);
// The same under any rectangle of the screen, the window `salvo` left out.
std::vector<std::string> bajo(const QRect& marco, const QWidget* salvo);

// The texts of the labels under `raiz` (shown, with text) that a student
// cannot read whole: the text runs past its label, its containers cut it,
// or something painted later lies over it. One line each.
std::vector<std::string> textosCortados(const QWidget* raiz);

} // namespace prueba
