/*
 * Wraps text into printed lines by measured width and runs one printer shared by the whole run.
 * ponerDestino sets the shared destination after dropping any job under way. preparar builds the
 * QPrinter from that destination on first need, and empezar opens the painter on it. Print calls
 * carry on one after another from the same page position until EndDoc ends the job or KillDoc
 * drops it. Both delete the printer, so the next job starts from the current destination.
 */
#include "editors/impresora.h"

#include "platform/numeros.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace editores {

QString AjustarLineas(const QString& texto, const std::function<double(QChar)>& anchoTwips) {
    QString TextoImpresion;
    QString BufferLinea;
    qsizetype PosicionTexto = 0;
    double AnchoLinea = 0;
    auto VolcarLinea = [&] {
        TextoImpresion += BufferLinea;
        BufferLinea.clear();
    };
    while (PosicionTexto < texto.size()) {
        const QChar c = texto.at(PosicionTexto);
        // Each character's width is added before the case is chosen; a carriage return then sets
        // it back to zero.
        AnchoLinea = plat::CIntPar(AnchoLinea + anchoTwips(c));
        if (c == u'\r') {
            BufferLinea += c;
            VolcarLinea();
            ++PosicionTexto;
            AnchoLinea = 0;
        } else if (AnchoLinea <= kAnchoLineaImpresa) {
            BufferLinea += c;
            ++PosicionTexto;
        } else if (BufferLinea.isEmpty()) {
            // A single character wider than the whole line gets a line of its own.
            BufferLinea += c;
            BufferLinea += u'\r';
            VolcarLinea();
            ++PosicionTexto;
            AnchoLinea = 0;
        } else {
            // Back to the last blank; the characters after it are taken again.
            qsizetype cuenta = BufferLinea.size();
            while (cuenta > 0 && BufferLinea.at(cuenta - 1) != u' ') --cuenta;
            // Example: the buffer holds "ab cd" and the next character overflows. The scan stops
            // just after the blank, so cuenta is 3, PosicionTexto moves back 5 - 3 = 2 places and
            // the buffer becomes "ab ". The overflowing character was never consumed, so it and
            // "cd" are measured again from a width of zero on the next line.
            if (cuenta > 0) {
                PosicionTexto -= BufferLinea.size() - cuenta;
                BufferLinea.truncate(cuenta);
            }
            // With no blank at all the line is broken where it reached the limit.
            BufferLinea += u'\r';
            VolcarLinea();
            AnchoLinea = 0;
        }
    }
    // Text left after the last break goes out without a carriage return added.
    VolcarLinea();
    return TextoImpresion;
}

namespace {
struct Configuracion {
    Impresora::Destino destino = Impresora::Destino::Sistema;
    QString pdf;
};
Configuracion& configuracion() {
    static Configuracion c;
    return c;
}
} // namespace

Impresora& Impresora::Printer() {
    static Impresora p;
    return p;
}

void Impresora::ponerDestino(Destino d, const QString& rutaPdf) {
    Printer().KillDoc();
    configuracion().destino = d;
    configuracion().pdf = rutaPdf;
}

Impresora::~Impresora() { KillDoc(); }

bool Impresora::preparar() {
    if (impresora_) return true;
    const auto& conf = configuracion();
    switch (conf.destino) {
    // Both this case and a system without a default printer make every printing call return false.
    case Destino::Ninguna: return false;
    case Destino::Pdf:
        impresora_ = new QPrinter(QPrinter::HighResolution);
        impresora_->setOutputFormat(QPrinter::PdfFormat);
        impresora_->setOutputFileName(conf.pdf);
        break;
    case Destino::Sistema: {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        impresora_ = new QPrinter(info, QPrinter::HighResolution);
        break;
    }
    }
    // Narrow side margins so that an 8-inch line fits on A4 and Letter paper.
    impresora_->setPageMargins(QMarginsF(0.12, 0.6, 0.12, 0.6), QPageLayout::Inch);
    impresora_->setDocName(QStringLiteral("Velmora"));
    y_ = 0;
    return true;
}

namespace {
QFont fuenteDe(const Impresora& p) {
    QFont f(p.FontName);
    f.setPointSizeF(p.FontSize > 0 ? p.FontSize : 10);
    f.setBold(p.FontBold);
    f.setItalic(p.FontItalic);
    f.setStrikeOut(p.FontStrikethru);
    f.setUnderline(p.FontUnderline);
    return f;
}
} // namespace

double Impresora::TextWidth(const QString& texto, bool* ok) {
    if (!preparar()) {
        if (ok) *ok = false;
        return 0;
    }
    if (ok) *ok = true;
    const QFontMetricsF m(fuenteDe(*this), impresora_);
    // Device pixels times 1440 over dots per inch gives twips: at 1200 dpi an advance of 600
    // pixels is 720 twips, half an inch.
    return m.horizontalAdvance(texto) * 1440.0 / impresora_->resolution();
}

bool Impresora::empezar() {
    if (pintor_) return true;
    if (!preparar()) return false;
    pintor_ = new QPainter;
    if (!pintor_->begin(impresora_)) {
        delete pintor_;
        pintor_ = nullptr;
        return false;
    }
    y_ = 0;
    return true;
}

bool Impresora::Print(const QString& texto) {
    if (!empezar()) return false;
    const QFont f = fuenteDe(*this);
    pintor_->setFont(f);
    pintor_->setPen(ForeColor);
    const QFontMetricsF m(f, impresora_);
    const double alto = m.lineSpacing();
    const double pagina = impresora_->pageRect(QPrinter::DevicePixel).height();
    // Lines end at a carriage return (a following line feed belongs to it) or
    // at a line feed alone.
    QStringList lineas;
    QString actual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r' || c == u'\n') {
            lineas << actual;
            actual.clear();
            if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') ++i;
        } else {
            actual += c;
        }
    }
    // The text after the last line end is always a line too. A text ending in a line end therefore
    // prints a blank line after it.
    lineas << actual;
    for (const QString& linea : lineas) {
        // A break needs something already on the page, so a line taller than the page still goes
        // on an empty page instead of breaking again and again.
        if (y_ + alto > pagina && y_ > 0) {
            if (!impresora_->newPage()) return false;
            y_ = 0;
        }
        pintor_->drawText(QPointF(0, y_ + m.ascent()), linea);
        y_ += alto;
    }
    return true;
}

bool Impresora::EndDoc() {
    // With nothing printed yet the painter is started here, so an empty job still begins and ends
    // a document.
    if (!empezar()) return false;
    const bool ok = pintor_->end();
    delete pintor_;
    pintor_ = nullptr;
    delete impresora_;
    impresora_ = nullptr;
    return ok;
}

void Impresora::KillDoc() {
    if (pintor_) {
        // The job is aborted only when painting began; the printer object is deleted either way.
        if (impresora_) impresora_->abort();
        pintor_->end();
        delete pintor_;
        pintor_ = nullptr;
    }
    delete impresora_;
    impresora_ = nullptr;
}

} // namespace editores
