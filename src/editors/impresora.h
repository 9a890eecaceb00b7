#pragma once
// The printer of the editors and the line wrap of printed texts.
//
// The program prints on the system's default printer, without a print
// dialog; tests send the same print job into a PDF file instead. The printer
// keeps its font settings for the whole run, as one shared printer object
// does: an editor that does not set the size prints in the size the last
// print left.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace editores {

// Widest printed line: 8 inches in twips. A line may reach it exactly.
constexpr int kAnchoLineaImpresa = 11520;

// Breaks a text into printed lines no wider than kAnchoLineaImpresa twips.
// anchoTwips gives the printed width of one character. The running width is
// kept as a whole number of twips (halves to even). A line that grows too
// wide is broken after its last blank (the blank stays at the end of the
// line, followed by a carriage return) and the characters after the blank
// start the next line; a line without a blank is broken where it reaches the
// limit. Carriage returns of the text end a line; the line feed after one
// starts the next line.
QString AjustarLineas(const QString& texto, const std::function<double(QChar)>& anchoTwips);

class Impresora {
public:
    enum class Destino { Sistema, Pdf, Ninguna };

    // The one printer of the run.
    static Impresora& Printer();
    // Where print jobs go: the system's default printer (the program), a PDF
    // file (tests), or nowhere as on a machine without a printer.
    static void ponerDestino(Destino d, const QString& rutaPdf = QString());

    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;

    ~Impresora();

    // Width of a text in the current font on this printer, in twips.
    // False in *ok when there is no printer to measure on.
    double TextWidth(const QString& texto, bool* ok = nullptr);
    // Prints a text followed by a line end; carriage returns (a line feed
    // after one is skipped) and line feeds start new lines, and a page that
    // is full goes on on the next one. False when the printer fails.
    bool Print(const QString& texto);
    // Ends the document and sends it to the printer.
    bool EndDoc();
    // Drops a document under way without printing it.
    void KillDoc();

private:
    Impresora() = default;
    bool preparar();
    bool empezar();
    QPrinter* impresora_ = nullptr;
    QPainter* pintor_ = nullptr;
    double y_ = 0;
};

} // namespace editores
