#pragma once
// The side panel's presentations of the circuits: the texts (titles,
// descriptions, proverbs, sayings, the poem) in both languages, the main
// window's introductions that the button strip runs, the mouse over the
// proverb and over the panel, and the artwork of the panel (splash
// background and circuit schematics).
#include <QString>
#include <QStringList>

class QWidget;

namespace shell {

class MDIForm1;

// Draws the panel's splash background and
// its circuit pictures (at any size), and hooks the mouse-over handlers of the proverb label and of the
// panel's own surface. Call once, after the main window has built its panel.
void decorarPanel(MDIForm1* m);

// Twips helpers for single properties, as the classic Left/Top/Width/Height.
int leftTw(const QWidget* w);
int topTw(const QWidget* w);
int anchoTw(const QWidget* w);
int altoTw(const QWidget* w);
void ponerLeft(QWidget* w, int tw);
void ponerTop(QWidget* w, int tw);
void ponerAncho(QWidget* w, int tw);
void ponerAlto(QWidget* w, int tw);

// ---- The main window's introductions (run by the strip) ----

// Introduction of circuit `indice`, the strip button's index 0..11. The
// mouse arguments are passed on by the strip and not used.
void PresentarCircuito(int indice, int Button = 0, int Shift = 0, double X = 0, double Y = 0);
// Mouse over the proverb label: reveals the sayings, or the poem.
void Label21_MouseMove();
// Mouse over the panel's own surface: hides the panel.
void SSPanel1_MouseMove();

// ---- Texts ----

struct TextoIdioma {
    QString es, en;
    QString operator()() const;  // in the current language
};

// The main window's introduction texts of a circuit (0..11).
struct Introduccion {
    TextoIdioma titulo;          // main window's caption
    TextoIdioma tituloGaleria;   // gallery's caption
    QStringList descripcionEs, descripcionEn;
    TextoIdioma proverbio;       // empty for circuits without one
};
const Introduccion& introduccion(int indice);

// The gallery's description texts of a circuit (0..11).
struct DescripcionGaleria {
    TextoIdioma titulo;          // main window's caption
    TextoIdioma tituloGaleria;   // gallery's caption
    QStringList lineasEs, lineasEn;
    TextoIdioma proverbio;       // empty for circuits without one
    int top = 0, alto = 0, ancho = 0;  // the proverb label's place (twips)
};
const DescripcionGaleria& descripcionGaleria(int indice);

// The two bypassed stages of the gallery's pictures (0 fully, 1 partly bypassed).
struct DescripcionDesacoplo {
    TextoIdioma proverbio;
    TextoIdioma titulo;          // main window's caption
    TextoIdioma tituloGaleria;   // gallery's caption
    TextoIdioma descripcion;
};
const DescripcionDesacoplo& descripcionDesacoplo(int cual);

// Lines joined by line feeds, in the current language.
QString unirLineas(const QStringList& es, const QStringList& en);

// The number (1..16) of the side panel picture that shows circuit `indice`.
int pictureDeCircuito(int indice);

// The poem of the voltage-feedback presentation: its verses (description
// label) and its closing lines with the signature (proverb label).
QString poemaDescripcion();
QString poemaCierre();
// The sayings of the proverb label's mouse-over, by label.
QString textoLabel20();
QString textoLabel22();
QString textoLabel24();
QString textoLabel25();
QString textoLabel26();
QString textoLabel33();

// The left column's texts one under the other, each whole: the description,
// the proverb and the sayings shown stand where they were put, their text
// starting lower where the text above them reaches further down, no wider
// than the column; a column shorter than its texts grows to hold them.
// Every writer of the column calls it last; where a label was put is kept,
// so that a text moved down goes back up once there is room.
void ordenarColumna(MDIForm1* m);

// Every circuit picture of the panel (1, 3..13, 15, 16) but `salvo` hidden.
void ocultarPicturesSalvo(MDIForm1* m, int salvo);
// The gallery's caption (its default instance is created when needed).
void ponerTituloGaleria(const QString& t);

} // namespace shell
