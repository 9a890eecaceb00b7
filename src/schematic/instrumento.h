#pragma once
// The bench of the differential-pair designer's analysis panel: the
// instrument (signal generator while designing, multimeter afterwards), the
// generator's two signals, the pictures of what each input carries, the
// phase pictures on the instrument's scale, the icons that open the
// instrument and the probe pointer of the measuring points.
#include <QCursor>
#include <QPainter>
#include <QRectF>

namespace esquema {

// The instrument filling r: a cabinet with an analog sector scale and the
// pointer's pivot in its upper part, a handle on top and a lead running off
// to the right. The scale's window takes the rectangle kEscalaInstrumento
// (fractions of r): the window lays the instrument's message in its lower
// half and an exclamation in the upper left, which the dial leaves free
// (it stands right of the middle). The reading's display is a light window
// in the face's lower right, kPantallaInstrumento, where the window lays the
// value read.
void pintarInstrumento(QPainter& p, const QRectF& r);
inline constexpr QRectF kEscalaInstrumento{0.04, 0.08, 0.845, 0.46};
inline constexpr QRectF kPantallaInstrumento{0.485, 0.838, 0.402, 0.133};

// One period of a sine, starting upward (in phase) or downward (inverted),
// drawn in a ring when `anillo`.
void pintarSeno(QPainter& p, const QRectF& r, bool invertida, bool anillo);
// An input held at signal ground: an electrolytic capacitor to ground.
void pintarMasaSenal(QPainter& p, const QRectF& r);

// The icons that open the instrument, filling r: the signal generator (a
// sine wave in a frame) and the multimeter (a dial with its pointer).
void pintarIconoGenerador(QPainter& p, const QRectF& r);
void pintarIconoMultimetro(QPainter& p, const QRectF& r);

// The pointer of the measuring points: a hand holding a test probe, its tip
// at the hot spot.
QCursor cursorSonda();
// The pointer over the instrument: an open hand that drags it.
QCursor cursorInstrumento();

} // namespace esquema
