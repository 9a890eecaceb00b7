#pragma once
// The texts a window shows the student, in global coordinates (where they
// are and what they hide), and what a designer's help balloon keeps clear
// of. Where a balloon then stands is the one free-place search
// (plat::lugarLibre, platform/lugares.h).
#include "designers/framework/ajuste.h"

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace disenos {

// A place covers a text when they share more than a pixel's width each way
// (the balloons, the help boxes).
inline constexpr int kSolapeTexto = 2;

// A shown control with a text the student reads or types in: a label with
// text (not a picture), an input box (empty or not), a text editor (once
// shown, each line of text it has in view and its cursor where the student
// may type, one entry each).
struct ControlConTexto {
    const QWidget* control;
    QString texto;
    QRect area;  // where its text is, in global coordinates, as far as its containers show it
    // What it hides of what lies under it, in global coordinates: all of it
    // as far as its containers show it when it paints its own background
    // (a box, an editor, a balloon), else its text.
    QRect huella;
};

// Every such control of the window that is shown (its own flag and its
// containers'; whether the window itself shows is the caller's question),
// in the order they are painted.
std::vector<ControlConTexto> controlesConTexto(const QWidget* ventana);

// What a help balloon of a window keeps clear of (a label shown over the
// window while the mouse is over a control, or by a step), in the window's
// coordinates: what every shown text of the window hides (TextoPintado::huella)
// but the balloon's own, and `evitar` (the control the mouse is over; empty:
// none).
std::vector<QRect> estorbosDeGlobo(const std::vector<TextoPintado>& textos, const QWidget* globo,
                                   const QRect& evitar = {});

} // namespace disenos
