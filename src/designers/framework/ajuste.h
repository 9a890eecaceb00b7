#pragma once
// Where the texts a window shows stand and what they take: a label's text
// as it lays it out (its word-wrapped lines, what it keeps on one line), the
// texts a window paints, and a label's text kept clear of a window over it.
// The tests' fit check (tests/support/ajuste.h) reads a window with these;
// the places a balloon, a tool window or the gallery may take without
// covering a text the student reads are found by platform/lugares.h.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QRect;
class QWidget;

namespace disenos {

// The rectangle a label lays its text into: inside its frame and margin,
// less the indent a framed label keeps on its aligned sides.
QRect rectanguloTexto(const QLabel* l);

// The text as a word-wrapped label of the designers lays it out. What a
// student reads as one is joined by no-break spaces where it fits the line
// (a number and its unit; a name, its "=" and the value, a formula's whole
// right side; a caption's ":" and the number after it), so that the word
// wrap breaks before it. A run of blanks opening a paragraph
// that, with the word after it, is wider than the label fills a line by
// itself (the toolkit would keep the two on one line and let the word run
// past the edge). Everything else as typed.
QString textoDibujado(const QLabel* l);

// The size a label's text takes when laid out `ancho` pixels wide.
QSize tamanoTexto(const QLabel* l, int ancho);

// The width a word-wrapped label of the designers needs so that the word
// wrap parts nothing it keeps together (textoDibujado): its widest group
// of words read as one, or word; 0 for another label.
int anchoValores(const QLabel* l);

// A label or input box too small for its text grows (to the right and down)
// until the text fits, a label's values each on one line; it never shrinks.
// For the places a step gives a result drawn for a narrower type than the
// screen may have.
void crecerATexto(QWidget* w);

// An input box's text area as the box paints it: inside the style's frame
// and the text margins, less the two pixels the box keeps at each side.
QRect areaCaja(const QLineEdit* c);

// Words a student reads as a number ("12.5", "=12.5", "Rb1=12.5", "es:12.5",
// "(200", "23.0571Volts,") and as the unit written after one ("K", "Volts",
// "(ohm)", "c/s", "Vpp", "°C", "V(r.m.s.)", "mf", "Amperes...").
bool esNumero(const QString& palabra);
bool esUnidad(const QString& palabra);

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
// What the student sees of a label as one thing, in its own coordinates:
// all of it where it paints its ground or a frame (a panel), else its text.
QRect areaVista(const QLabel* l);

// ---- what a window paints ----

// A shown widget of a window (its own flag and its containers'; not a
// window of its own), as the painting meets it.
struct Pintado {
    const QWidget* control;
    QPoint origen;     // its top-left corner in the window's coordinates
    QRect visible;     // the part of it its containers show, in the window's coordinates
    QRect contenedor;  // the part of its container they show
    int orden;         // its turn in the painting
};
// Every shown widget below the window in painting order: a container before
// its children, the children in their stacking order; nothing inside a box
// or an editor, which paint their own insides.
void recorrerPintados(const QWidget* ventana, const std::function<void(const Pintado&)>& f);

// A painted widget with a text the student reads or types in, in the
// window's coordinates.
struct TextoPintado {
    const QWidget* control;
    QString texto;
    QRect area;    // its text (a box's, an editor's text area), cut to what its containers show
    QRect huella;  // what it hides of what lies under it: all of it when it paints its background, else its text
    QPoint origen; // its top-left corner in the window's coordinates
    int orden;     // its turn in the painting
    bool opaco;    // it paints its own background
};
// A label with text (not a picture), an input box (empty or not), an editor.
std::optional<TextoPintado> textoPintado(const Pintado& p);
// Those of the window, in the order they are painted.
std::vector<TextoPintado> textosPintados(const QWidget* ventana);

// Where a box standing over the window (a help box) stands: from
// `designado` (the window's coordinates), it hides whole what it reaches of
// the texts, buttons and pictures painted under it and of the parts of a
// circuit drawing and their labels (the wires run on under its edge) by
// drawing its edges in past them while that keeps at least half of it, else
// growing over them (inside the window) where that keeps it nearer its
// designed size; it draws its edges in past `libres` (what the student must
// keep in sight: its close icon, the icons, the instruction, the box typed
// into and the next one). Where that keeps less than half of it at its
// designed place, it stands at the place inside the window, by the same
// rule, where it keeps nearest its designed size, the nearest such.
QRect lugarTapando(const QWidget* ventana, const QWidget* caja, const QRect& designado,
                   const std::vector<QRect>& libres);

// Keeps a label's text clear of a window standing over it (the gallery over
// the explanation panel): the text goes to the part of the label the window
// leaves free, below it, above it, or beside it, the first where the whole
// text fits, else the largest. `cubre` is that window's frame in global
// coordinates; an empty one gives the label its whole rectangle back.
void apartarTexto(QLabel* l, const QRect& cubre);
// Whether the whole text fits so beside `cubre` (true when `cubre` does not
// reach the label).
bool textoCabeJunto(const QLabel* l, const QRect& cubre);
// Where the text stands laid out in the label's whole rectangle, none of it
// kept clear of a window, in the label's coordinates.
QRect areaTextoEntera(const QLabel* l);

// Does so each time the label is painted, and paints it again whenever that
// window or the label's own window moves, changes size, shows or hides.
// `ventana` names the window at that moment (none: the label keeps its whole
// rectangle).
void mantenerTextoLibre(QLabel* l, std::function<QWidget*()> ventana);
// Whether a label keeps its text clear so.
bool mantieneTextoLibre(const QLabel* l);

} // namespace disenos
