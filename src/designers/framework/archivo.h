#pragma once
// The design file of a designer: one value a line, each ended by CR LF, in
// the order of ONE table of lines, and one more CR LF at the end. The same
// table drives writing and reading, so their order can never disagree.
// Widget-free: lines name controls by the designer's control id (its enum
// as a number); the window maps ids to its widgets.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace disenos {

struct LineaArchivo {
    enum class Tipo {
        Caja,           // an input box's text; its enabled state is left alone on reading
        CajaTardia,     // a box of the late steps: on reading it is disabled, shown, then written
        CajaVisible,    // a box shown on reading (its enabled state is left alone), then written
        Rotulo,         // a label's caption
        RotuloVisible,  // a label's caption: on reading the label is shown, then written
        Omitida,        // a line that carries no design value: written (its control's text, or
                        // `escrito` when it names none), skipped on reading
    };
    int control = -1;
    Tipo tipo = Tipo::Caja;
    QString escrito;

    // A line of a control named by an enum value.
    template <class C> static LineaArchivo de(C c, Tipo t = Tipo::Caja) { return {static_cast<int>(c), t, {}}; }
    static LineaArchivo omitida(const QString& escrito) { return {-1, Tipo::Omitida, escrito}; }
    template <class C> static LineaArchivo omitidaDe(C c) { return {static_cast<int>(c), Tipo::Omitida, {}}; }
};

// The design's lines: each value followed by CR LF, in table order. A CR
// inside a value is written as a blank so it cannot split the line; a bare
// LF (a caption of several lines) stays.
QString datosArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor);
// What is written to the file: the design's lines and one more CR LF.
QString textoArchivo(const std::vector<LineaArchivo>& lineas, const std::function<QString(int)>& valor);

// The most bytes a design file is read with. A design is a few kilobytes;
// the largest one a designer can write, every box filled to the most a box
// takes (32767 characters), is under 0.7 MB. A larger file is no design, and
// reading it whole would hold the window for a long time: it is refused
// before it is read.
inline constexpr qint64 kTopeArchivoDiseno = 4 * 1024 * 1024;

// What reading a design file gave.
struct LecturaArchivo {
    enum class Estado {
        Completa,    // every line of the table was read
        Incompleta,  // the file ended early: `valores` holds the lines it had
        NoAbierta,   // the file could not be read: `motivo` says why
        Grande,      // the file is larger than any design (kTopeArchivoDiseno): nothing was read
    };
    Estado estado = Estado::NoAbierta;
    QStringList valores;  // in table order, at most one per line of the table
    int lineasEnArchivo = 0;  // the value lines the file holds (lineasDeValores)
    QString motivo;
    qint64 tamano = -1;  // the file's size in bytes, when it was found
    int leidas() const { return int(valores.size()); }
    bool completa() const { return estado == Estado::Completa; }
};
// A design file's text as lines: split as the reader splits them, less the
// blanks an editor put at the end of every line. The program ends no line
// it writes empty with blanks: a file that has a line of blanks alone and
// every line that is not empty ending in at least as many blanks was padded
// so by an editor, and those blanks are taken off every line.
QStringList lineasDeDiseno(const QString& texto);
// How many value lines a design file's lines hold for a designer of
// `propias` lines: less the closing line the writer adds at the end (empty,
// or blanks alone), and less the blank lines an editor left after it, which
// are no values: a blank tail past the designer's own count is not counted.
int lineasDeValores(const QStringList& lineas, int propias);
int lineasDeValores(const QString& texto, int propias);

// The extensions a file filter names, without their dots, in its order
// ("Emisor Común(*.RPC)|*.RPC" gives "RPC"); a pattern of any extension
// ("*.*") names none.
QStringList extensionesDeFiltro(const QString& filtro);

// Whether a design file may be another circuit's design: read in this
// designer's layout, its values would land in the wrong boxes, and a save
// would write that layout over the other design. Only a file that holds the
// designer's own number of value lines and carries one of its own
// extensions (either language's, in any case) is taken for its own; with no
// extensions given, the count alone decides.
enum class Ajeno {
    No,         // the designer's own layout
    Lineas,     // another number of value lines
    Extension,  // the right count, but another circuit's (or no) extension
};
Ajeno ajeno(int lineasEnArchivo, int lineasPropias, const QString& ruta, const QStringList& extensiones);

// The values of a file text for a table of `lineas` lines.
LecturaArchivo leerDatos(const QString& texto, int lineas);
// The same from a file on disk (plat::leerArchivoAnsi), refused unread when
// it is larger than any design.
LecturaArchivo leerArchivo(const QString& ruta, int lineas);

} // namespace disenos
