#pragma once
// Positions and sizes in twips: 1440 per inch, 15 per pixel at 96 dpi.
#include <QRect>
#include <QWidget>

namespace plat {

constexpr int kTwipsPorPixel = 15;

constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPorPixel; }
constexpr int tw(int pixels) { return pixels * kTwipsPorPixel; }

inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
// Places a control as the classic Move Left, Top, Width, Height does.
inline void moverTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(rectTw(left, top, width, height));
}
// The same with a rectangle in twips (left, top, width, height).
inline void moverTw(QWidget* w, const QRect& t) { moverTw(w, t.left(), t.top(), t.width(), t.height()); }

} // namespace plat
