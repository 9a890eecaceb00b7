#pragma once
// The controls every designer window is built from, placed in twips: input
// boxes, captions, result labels, help balloons with their arrow lines,
// frames, the small two-state picture buttons and the toolbar icons.
#include <QColor>
#include <QLineF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace disenos {

// The pale yellow of the help balloons.
inline const QColor kColorGlobo{255, 255, 128};
// The dark red of the values a step warns about, and plain white.
inline const QColor kRojo{192, 0, 0};
inline const QColor kBlanco{255, 255, 255};

// An input box of a designer.
//  - Without the focus it shows the beginning of its text: a number longer
//    than the box shows its first digits, not its tail, whether a step wrote
//    it or the student left the box. Entered by a step's focus move, the
//    cursor stands at the end of the text, ready for more digits.
//  - Text pasted (the paste keys, the middle button) or dropped into it
//    passes filtroPegado first, as typed keys pass the key filter.
//  - Every edit the student makes (also Delete, cut, paste, undo and a drop,
//    which raise no key press) emits textEdited; a step's setText does not.
class Caja : public QLineEdit {
    Q_OBJECT
public:
    explicit Caja(QWidget* padre);
    // What pasted or dropped text becomes; empty: it goes in as it is.
    std::function<QString(const QString&)> filtroPegado;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool tieneFoco() const;
    bool pegar(bool seleccion);
};

// An input box: plain, one line, no context menu (the right button is help).
Caja* nuevaCaja(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                int height = 300);

// The labels of the designers: a QLabel that lays out a paragraph opening
// with a long run of blanks as the classic windows did (the blanks fill a
// line, the words follow on the next; see textoDibujado in ajuste.h).
class Rotulo : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A label of headings beside a column of rows (the stacked boxes of the
// power stages). The classic windows ran the headings together in one
// caption, long runs of blanks or blank lines between them, for their word
// wrap to break each beside its row; the break fell where the type's width
// put it. This label draws each heading on the line level with its own row
// whenever the caption holds one heading per row, and any other caption as
// written. Its text stays the caption.
class Encabezados : public Rotulo {
    Q_OBJECT
public:
    using Rotulo::Rotulo;
    // The rows, top to bottom, beside which the headings stand. The text is
    // then laid from the top left of the label.
    void ponerFilas(std::vector<const QWidget*> filas);
    // The caption as the label draws it: the headings, each on the line
    // whose middle comes nearest its row's (blank lines between), or the
    // caption itself.
    QString enFilas() const;
    // The headings of a caption: the runs of words parted by at least
    // kSeparacion blanks (line feeds included) or by a blank line.
    static QStringList encabezados(const QString& caption);
    static constexpr int kSeparacion = 8;

protected:
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // The top margin that brings a line level with the first row.
    void alinear();
    // A row's middle, in the label's coordinates.
    int medio(const QWidget* fila) const;
    // Each row with the line of its heading, the lines laid from `arriba`.
    std::vector<std::pair<const QWidget*, int>> lineas(int arriba) const;
    std::vector<const QWidget*> filas_;
};

// A caption or result label (plain text, words wrap, transparent).
QLabel* nuevoRotulo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                    int height);

// A heading label (Encabezados) at its place; its rows are given later.
Encabezados* nuevosEncabezados(QWidget* padre, const QString& nombre, const QString& texto, int left, int top,
                               int width, int height);

// One row of a designer's data column: a caption and the box beside it.
// A row without a box (caja null) leaves the box's place to the caller.
struct FilaDatos {
    QLabel** rotulo;
    const char* nombreRotulo;
    const char* caption;
    QLineEdit** caja;
    const char* nombreCaja;
    const char* texto;
};

// Where the captions and boxes of a data column sit, in twips.
struct ColumnaDatos {
    int captionLeft, captionWidth, captionDy;
    int boxLeft, boxWidth, boxHeight;
    int paso;  // from one row's top to the next
};

// Builds the rows top-down from `top`; returns each row's top, in order.
std::vector<int> colocarFilas(QWidget* padre, const ColumnaDatos& c, int top, std::initializer_list<FilaDatos> filas);

// A help balloon: pale yellow, single border, hidden.
QLabel* nuevoGlobo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                   int height);

// Makes a balloon tall enough for its text (never shorter than designed).
void ajustarGlobo(QLabel* globo);

// A frame title: white text on dark blue.
QLabel* nuevoTitulo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                    int height);

// An arrow line from (x1, y1) to (x2, y2), in twips of the parent; hidden.
QWidget* nuevaLinea(QWidget* padre, const QString& nombre, int x1, int y1, int x2, int y2);
// Such a line's ends, in pixels of its parent (a widget that is not one: a
// null line), and the line drawn between new ends. Its rectangle keeps
// inside its parent's designed client area (its least size, else its size).
QLineF extremosLinea(const QWidget* linea);
void ponerExtremosLinea(QWidget* linea, const QLineF& extremos);

// A rectangle frame (a shape control) drawn behind the controls it groups.
QWidget* nuevoMarco(QWidget* padre, const QString& nombre, int left, int top, int width, int height);

// A shape control of any look: a rectangle or an ellipse, its line (colour
// and width in pixels) and an optional fill; the mouse goes through it. It is
// not lowered: the caller puts it in front of or behind what it frames.
struct Forma {
    bool elipse = false;
    QColor linea{0, 0, 128};
    int ancho = 1;
    std::optional<QColor> relleno;
};
QWidget* nuevaForma(QWidget* padre, const QString& nombre, const Forma& forma, int left, int top, int width,
                    int height);

// The help boxes (CuadrosAyuda): a read-only text of several lines, without
// a horizontal scroll bar or a context menu, at its place (twips), hidden.
QPlainTextEdit* nuevaCajaAyuda(QWidget* padre, const QString& nombre, const QString& texto, int left, int top,
                               int width, int height);
// The help icon: the box of the current language at its place and in front,
// the other one hidden; the "off" icon takes the "on" icon's turn.
void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo, int left, int top,
                       int width, int height);
void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo, const QRect& lugar);
// The help boxes' place in most windows (twips): the left edge, over the
// data column.
inline constexpr QRect kLugarAyuda{10, 0, 3735, 6500};
// The "off" icon: both boxes hidden (a box holding the focus gives it up),
// the "on" icon back.
void ocultarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo);

// How a picture button or icon looks: it paints its face into the rectangle.
using Pintor = std::function<void(QPainter&, const QRectF&)>;

// A small picture button (raised or pressed face) that takes the keyboard
// focus when clicked.
class BotonImagen : public QPushButton {
    Q_OBJECT
public:
    BotonImagen(QWidget* padre, const QString& nombre, bool presionado, Pintor pintor);
    bool presionado() const { return presionado_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool presionado_;
    Pintor pintor_;
};

// A picture that does not take the focus (toolbar icons, drawings on the
// schematic).
class Imagen : public QWidget {
    Q_OBJECT
public:
    Imagen(QWidget* padre, const QString& nombre, Pintor pintor);
    // Whether it paints anything (a measuring point lets the picture under it show).
    bool pinta() const { return bool(pintor_); }
    // A toolbar icon (nuevoIcono): a picture the student clicks, which a box
    // shown over the window leaves in sight.
    bool icono() const { return icono_; }
    void hacerIcono() { icono_ = true; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Pintor pintor_;
    bool icono_ = false;
};

// A toolbar icon: a picture under the hand pointer, at its place (twips).
Imagen* nuevoIcono(QWidget* padre, const char* nombre, Pintor pintor, int left, int top, int width, int height);

// One icon of a toolbar run: the window's member it is made into, and its name.
struct IconoDe {
    QWidget*& w;
    const char* nombre;
};
// The run of toolbar icons, left to right from `left` at `top`, one every
// ancho + 105 twips: the pair of clone icons, the calculator, the guide, the
// report and the pair of help icons (yellow, then blue), each pair on one
// spot. Returns the left of the place after the run.
struct IconosBarra {
    IconoDe clonar, clonarAlterno, calculadora, guia, informe, ayuda, ayudaFuera;
};
int nuevosIconos(QWidget* padre, const IconosBarra& i, int left, int top, int ancho, int alto);

// The colour of a control's text (a label's, a box's, a button's).
void colorTexto(QWidget* w, const QColor& c);

// The face of a toolbar icon: a rounded frame filled with `fondo`.
void fondoIcono(QPainter& p, const QRectF& r, const QColor& fondo);
// An icon face with a pictogram on it.
Pintor conFondo(const QColor& fondo, Pintor pictograma);
// The help icons: a bold question mark on an icon face (the pair shows a
// yellow one to open the help boxes, a blue one to close them).
Pintor preguntaDe(const QColor& fondo, const QColor& signo);
// The faces of that pair most windows show.
Pintor preguntaAmarilla();
Pintor preguntaAzul();

// Pictograms of the toolbar icons and variant buttons, drawn here.
namespace pictogramas {
void clonar(QPainter& p, const QRectF& r);
void clonarAlterno(QPainter& p, const QRectF& r);
void informe(QPainter& p, const QRectF& r);
void guia(QPainter& p, const QRectF& r);
void calculadora(QPainter& p, const QRectF& r);
void ayuda(QPainter& p, const QRectF& r);
// The same question mark in yellow: the help-on icon of a pair whose
// help-off icon is the blue one.
void ayudaAmarilla(QPainter& p, const QRectF& r);
// A traffic light with its red or its green lamp lit (the other lamps dim).
void semaforoRojo(QPainter& p, const QRectF& r);
void semaforoVerde(QPainter& p, const QRectF& r);
void bootstrap(QPainter& p, const QRectF& r);
void desacoplado(QPainter& p, const QRectF& r);
void polarizadoEmisor(QPainter& p, const QRectF& r);
void parcial(QPainter& p, const QRectF& r);
// An electrolytic capacitor standing on its lower lead (the emitter bypass).
void capacitorVertical(QPainter& p, const QRectF& r);
} // namespace pictogramas

} // namespace disenos
