#pragma once
// Whether the texts a window shows can be read: a label whose caption runs
// past its rectangle (its word-wrapped lines included) or a box too small
// for its value hides part of a result from the student; so does a value
// split from its caption or its unit by the word wrap, a control over another one's text,
// a caption over the circuit picture's wires, a control out of the window.
// Every designer's tests walk a whole design and ask this at each step
// (comprobarAjuste, ajuste.h).
#include "designers/framework/ajuste.h"

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace prueba {

struct TextoQueNoCabe {
    QString control;  // the control's name
    QString texto;    // the text it shows
    QSize necesita;   // pixels the text takes, inside the control's frame and margins
    QSize tiene;      // pixels the control offers it
};

// Every label and input box of the window that is shown (its own flag and
// its containers') and whose text does not fit, measured with the control's
// own font as it paints it.
std::vector<TextoQueNoCabe> textosQueNoCaben(const QWidget* ventana);

// One line per control: name, sizes and the text.
QString describir(const std::vector<TextoQueNoCabe>& lista);

// Two shown controls a window lays one over the other on purpose (a box
// shown in another's place, a marker's number on its lead): `control` over
// `sobre`, one way (the other way round is not excused).
struct Solape {
    const char* control;  // the control's objectName (or several, separated by blanks)
    const char* sobre;    // the other control's objectName (or several), or kCualquiera, or kDibujo
};
// Over whatever it reaches, which it hides whole or leaves clear (a panel
// shown over the window, as a help box is).
inline constexpr char kCualquiera[] = "*";
// Over the circuit picture's parts and wires.
inline constexpr char kDibujo[] = "(dibujo)";

// The overlaps a designer window lays on purpose, by the window's name.
std::vector<Solape> solapesDe(const QWidget* ventana);

enum class Regla {
    Partido,      // the word wrap splits a number from its unit, a name or a caption's ":" from its value, a value
    Renglon,      // a caption written on one line, that fits the window's width, drawn on several
    Tapa,         // a label, box or balloon covers another one's text
    Ayuda,        // a help box (ayudas.h) or a declared cover cuts what it reaches; a help box
                  // covers the instruction, the box typed into or the next, an icon, or lies under a control
    SobreDibujo,  // a caption or a box over a picture's ink (the circuit's parts, wires and marks), or touching it
    Fuera,        // a control partly outside the window's client area, or its container's
};
const char* nombreRegla(Regla r);

struct Hallazgo {
    Regla regla;
    QString control;  // the control's name
    QString texto;    // the text it shows
    QString detalle;  // what is wrong, for the test's message
};

// What the window shows against those rules, the overlaps `solapes`
// declares excused. A window's client area is its designed one (its least
// size).
std::vector<Hallazgo> revisarLectura(const QWidget* ventana, const std::vector<Solape>& solapes);
// The same with the window's own declared overlaps (solapesDe).
std::vector<Hallazgo> revisarLectura(const QWidget* ventana);

// The split rule over the lines a label draws: the first word-wrap break
// that parts a number from its unit, a name (or a caption's ":") from its
// value, or a value's words from each other, or that leaves a unit alone
// on a line, described; nothing where the word wrap parts none.
std::optional<QString> corteDeValor(const std::vector<disenos::LineaDibujada>& lineas);

// One line per finding: rule, control, text and what is wrong.
QString describir(const std::vector<Hallazgo>& lista);

} // namespace prueba
