#pragma once
// Where a window or a label may stand on the screen without covering what
// the student must see: the one search for a free place that everything the
// program moves out of the student's way goes through (a designer's help
// balloons, the tool windows a designer opens, the gallery), how much a
// rectangle covers of others, and the client area a window was designed
// for. Each caller says what it keeps clear of; the search is the same for
// all.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <limits>
#include <vector>

class QWidget;

namespace plat {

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

// ---- windows ----

// The client area a window was designed for, in its own coordinates: each
// way its least size when it has one, else its size now. A window the
// student stretches keeps what it shows inside this area.
QRect areaCliente(const QWidget* ventana);

} // namespace plat
