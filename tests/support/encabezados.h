#pragma once
// Where a label's text shows, read from its picture: the bands of lines
// that carry ink, for the headings that must stand level with their rows.
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

namespace prueba {

// The bands of pixel lines where `w` (and its children) paints dark ink on
// a white ground, top to bottom, each with the columns its ink spans, in
// `w`'s coordinates.
std::vector<QRect> renglonesConTinta(QWidget* w);

// The headings label `l` shows one line of text beside each of `filas`
// (top to bottom): as many bands of ink as rows, each band's middle within
// its row's height and its ink left of the row. Fails naming `donde`.
void comprobarEncabezados(QWidget* l, const std::vector<const QWidget*>& filas, const std::string& donde);

} // namespace prueba
