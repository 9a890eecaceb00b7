#pragma once
// Whether the texts a window shows fit the controls that show them: a label
// whose caption runs past its rectangle (its word-wrapped lines included)
// or a box too small for its value hides part of a result from the student.
// Every designer's tests walk a whole design and ask this at each step.
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QRect;
class QWidget;

namespace disenos {

struct TextoQueNoCabe {
    QString control;  // the control's name
    QString texto;    // the text it shows
    QSize necesita;   // pixels the text takes, inside the control's frame and margins
    QSize tiene;      // pixels the control offers it
};

// The rectangle a label lays its text into: inside its frame and margin,
// less the indent a framed label keeps on its aligned sides.
QRect rectanguloTexto(const QLabel* l);

// The text as a word-wrapped label of the designers lays it out. A run of
// blanks opening a paragraph that, with the word after it, is wider than
// the label fills a line by itself (the toolkit would keep the two on one
// line and let the word run past the edge); everything else as typed.
QString textoDibujado(const QLabel* l);

// The size a label's text takes when laid out `ancho` pixels wide.
QSize tamanoTexto(const QLabel* l, int ancho);

// A label or input box too small for its text grows (to the right and down)
// until the text fits; it never shrinks. For the places a step gives a
// result drawn for a narrower type than the screen may have.
void crecerATexto(QWidget* w);

// Every label and input box of the window that is shown (its own flag and
// its containers') and whose text does not fit, measured with the control's
// own font as it paints it.
std::vector<TextoQueNoCabe> textosQueNoCaben(const QWidget* ventana);

// One line per control: name, sizes and the text.
QString describir(const std::vector<TextoQueNoCabe>& lista);

// Keeps a label's text clear of a window standing over it (the gallery over
// the explanation panel): the text goes to the part of the label the window
// leaves free, below it, above it, or beside it, the first where the whole
// text fits, else the largest. `cubre` is that window's frame in global
// coordinates; an empty one gives the label its whole rectangle back.
void apartarTexto(QLabel* l, const QRect& cubre);

// Does so each time the label is painted, and paints it again whenever that
// window or the label's own window moves, changes size, shows or hides.
// `ventana` names the window at that moment (none: the label keeps its whole
// rectangle).
void mantenerTextoLibre(QLabel* l, std::function<QWidget*()> ventana);
// Whether a label keeps its text clear so.
bool mantieneTextoLibre(const QLabel* l);

} // namespace disenos
