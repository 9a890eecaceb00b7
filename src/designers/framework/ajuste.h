#pragma once
// Whether the texts a window shows can be read: a label whose caption runs
// past its rectangle (its word-wrapped lines included) or a box too small
// for its value hides part of a result from the student; so does a value
// split from its unit by the word wrap, a control over another one's text,
// a caption over the circuit picture's wires, a control out of the window.
// Every designer's tests walk a whole design and ask this at each step.
#include "designers/framework/filas.h"
#include "designers/framework/lugares.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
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

// The text area of an input box as the box paints it: inside the style's
// frame and the text margins, less the two pixels the box keeps at each side.
QRect areaCaja(const QLineEdit* c);

// The text as a word-wrapped label of the designers lays it out. What a
// student reads as one is joined by no-break spaces where it fits the line
// (a number and its unit; a name, its equals sign and the value), so that
// the word wrap breaks before it. A run of blanks opening a paragraph
// that, with the word after it, is wider than the label fills a line by
// itself (the toolkit would keep the two on one line and let the word run
// past the edge). Everything else as typed.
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

// ---- where a text stands ----

// One line of a label's text as the label lays it out.
struct LineaDibujada {
    QString texto;   // its characters as the text has them, blanks included
    QRect tinta;     // the ink of its characters, in the label's coordinates (empty: a blank line)
    bool escrita;    // it opens the text or follows a line feed of the text (else the word wrap made it)
};
std::vector<LineaDibujada> lineasDibujadas(const QLabel* l);

// Where a label's text stands, in its own coordinates: its lines' ink, by
// the label's alignment, cut to the rectangle the label lays it into.
QRect areaTexto(const QLabel* l);

// ---- the reading rules ----

// The overlaps a window lays on purpose (Solape, filas.h); a designer
// declares its own through Disenador::Ventana::solapes. A control the
// framework builds to stand over others (a help box over the data column)
// carries its own (`sobre` as in Solape).
void declararSolapes(QWidget* ventana, std::vector<Solape> solapes);
std::vector<Solape> solapesDeclarados(const QWidget* ventana);
void declararSolape(QWidget* control, const char* sobre);

enum class Regla {
    Partido,      // the word wrap splits a number from its unit or a name from its value
    Tapa,         // a label, box or balloon covers another one's text
    SobreDibujo,  // a caption over the circuit picture's parts or wires
    Fuera,        // a control partly outside the window's client area, or its container's
};
const char* nombreRegla(Regla r);

struct Hallazgo {
    Regla regla;
    QString control;  // the control's name
    QString texto;    // the text it shows
    QString detalle;  // what is wrong, for the test's message
};

// What the window shows against those rules, the declared overlaps excused.
// A window's client area is its designed one (its least size).
std::vector<Hallazgo> revisarLectura(const QWidget* ventana);

// One line per finding: rule, control, text and what is wrong.
QString describir(const std::vector<Hallazgo>& lista);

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
