#pragma once
// Where things stand on the screen: the texts a window shows the student
// (where they are and what hides them), the client area a window was
// designed for, and the one search for a free place that everything the
// program moves out of the student's way goes through: the help balloons
// over a designer (Disenador::colocarGlobos), the tool windows a designer
// opens (colocarJunto, anfitrion.h) and the gallery (shell::Form16). Each
// caller says what it keeps clear of; the search is the same for all.
#include "designers/framework/ajuste.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <limits>
#include <vector>

class QWidget;

namespace disenos {

// ---- rectangles ----

// The area two rectangles share, in square pixels (0 when they share none).
qint64 areaComun(const QRect& a, const QRect& b);

// How much of the rectangles `estorbos` the rectangle `r` covers: the sum of
// the areas it shares with each of them, counting only a rectangle it shares
// at least `solape` pixels with each way. The count stops once it reaches
// `tope` (a caller that asks only whether it covers any passes 1).
qint64 cubierto(const QRect& r, const std::vector<QRect>& estorbos, int solape = 1,
                qint64 tope = std::numeric_limits<qint64>::max());

// Where a rectangle of size `tam` stands nearest to `deseado` (its top-left
// corner) inside `zona` without covering any of `estorbos` (as `cubierto`
// counts with `solape`): `deseado` itself when the rectangle lies inside the
// zone there and covers none; else the nearest place inside the zone that
// covers none; where there is none, the place inside the zone that covers the
// least of them, the nearest of those: the area it shares with each counts
// times that one's weight in `pesos` (in the same order; 1 for those without
// one). The places tried stand against an edge of the zone or of a rectangle
// to keep clear of, or in line with `deseado`. A zone too small for the
// rectangle leaves it at `deseado`.
QPoint lugarLibre(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& estorbos,
                  int solape = 1, const std::vector<qint64>& pesos = {});

// A place covers a text when they share more than a pixel's width each way
// (the balloons, the help boxes).
inline constexpr int kSolapeTexto = 2;

// ---- windows ----

// The client area a window was designed for, in its own coordinates: each
// way its least size when it has one, else its size now. A window the
// student stretches keeps what it shows inside this area.
QRect areaCliente(const QWidget* ventana);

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

// Those of them whose text a rectangle in global coordinates covers (in
// part or whole): what a window standing at `cubreGlobal` hides.
std::vector<ControlConTexto> controlesBajo(const QWidget* ventana, const QRect& cubreGlobal);

// What a help balloon of a window keeps clear of (a label shown over the
// window while the mouse is over a control, or by a step), in the window's
// coordinates: what every shown text of the window hides (TextoPintado::huella)
// but the balloon's own, and `evitar` (the control the mouse is over; empty:
// none).
std::vector<QRect> estorbosDeGlobo(const std::vector<TextoPintado>& textos, const QWidget* globo,
                                   const QRect& evitar = {});
// Where a balloon stands: at `designado` (its rectangle in the window's
// coordinates) when it covers none of that there, else by lugarLibre inside
// the window's designed client area. Its size stays; its rectangle is the
// answer.
QRect lugarDeGlobo(const QWidget* ventana, const QWidget* globo, const QRect& designado, const QRect& evitar = {});

} // namespace disenos
