#pragma once
// A designer window's help boxes as the student sees them. Which controls
// they are, with the icon that closes them, the instruction line and the
// explanation panel, is known here by name, window by window. A shown help
// box leaves clear the labels that give the current step's instruction, the
// box the student types into and the one after it (the window's focus and
// the box it names next), and the icons (the pictures under the hand
// pointer); whatever else it reaches (a text, a box, a button, a picture, a
// part of the circuit drawing or a part's label) it hides whole or stands
// clear of. The check reads the screen: the pixels each control paints and,
// in the circuit drawing, those of each part and label the drawing is made
// of; a wire may run under the box's edge.
#include "support/lectura.h"

#include <QRect>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace prueba {

// The window's two help boxes (Spanish, English) and the icon that closes
// them; nullptr where the window has none.
struct CajasAyuda {
    const QPlainTextEdit* es = nullptr;
    const QPlainTextEdit* en = nullptr;
    const QWidget* cierre = nullptr;
};
CajasAyuda cajasAyuda(const QWidget* ventana);
// The help box the window shows now, or nullptr.
const QPlainTextEdit* ayudaVisible(const QWidget* ventana);

// The labels that give the current step's instruction, the instruction line
// first; empty where the window has none.
std::vector<const QLabel*> indicaciones(const QWidget* ventana);
// The explanation panel, or nullptr.
const QLabel* panelExplicacion(const QWidget* ventana);

// What the shown help box breaks of those rules (Regla::Ayuda), one
// finding per control or part.
std::vector<Hallazgo> revisarAyudas(const QWidget* ventana);

// Fails the running test unless the help box holds at least a third of the
// place it was shown at, `designado` (pixels of its parent): where nothing
// there must stay in sight, its edges move past what it would cut, not far.
void ayudaEnSuLugar(const QWidget* caja, const QRect& designado);
// Fails the running test unless the help box keeps at least half the size
// of `designado`, inside its parent, wherever it stands.
void ayudaDeSuTamano(const QWidget* caja, const QRect& designado);
// The place of a help box shown at the main window's right edge, in pixels:
// `top`, `ancho` and `alto` twips, its left the main window's width less
// the box's width and `margen` (twips), kept inside the window's designed
// width.
QRect lugarALaDerecha(const QWidget* ventana, int margen, int top, int ancho, int alto);

} // namespace prueba
