#include "designers/framework/ajuste.h"

#include "designers/framework/controles.h"
#include "platform/lugares.h"
#include "schematic/esquema.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace disenos {

QRect rectanguloTexto(const QLabel* l) {
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int sangria = l->indent();
    if (sangria < 0 && l->frameWidth()) sangria = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (sangria > 0) {
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + sangria);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - sangria);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + sangria);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - sangria);
    }
    return cr;
}

bool esNumero(const QString& palabra) {
    static const QRegularExpression re(
        QStringLiteral("^\\(?[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?([,;:)]?$|(?=\\D))"));
    const QString valor = palabra.section(QLatin1Char('='), -1).section(QLatin1Char(':'), -1);
    const QRegularExpressionMatch m = re.match(valor);
    if (!m.hasMatch()) return false;
    // A unit glued to it ("23.0571Volts,") is still a number with its unit.
    const QString resto = valor.mid(m.capturedLength());
    return resto.isEmpty() || esUnidad(resto);
}

bool esUnidad(const QString& palabra) {
    static const QRegularExpression re(QStringLiteral(
        "^[(\\[]?((micro|mili|nano|pico|kilo|mega|[munpkKM\\x{00B5}])?(V|[Vv]olts?|voltios|Vpp|Vef|V\\(ef\\)|"
        "V\\(r\\.m\\.s\\.\\)|A|Amps?|Amper(es)?|\\x{00C4}|F|f|Faradios|Hz|[hH]ertz|W|Watts?|[oO]hms?|\\x{2126}|dB|db|"
        "seg|s)|K|M|mega|%|K\\x{2126}|c/s|[\\x{00B0}\\x{00BA}]C?)[)\\]]*[.,;:]*[)\\]]?$"));
    return re.match(palabra).hasMatch();
}

namespace {

// A value's words are joined by these signs: "1,5 x RLw", "Eopp / (2 x RLw)".
bool esSigno(const QString& w) {
    static const QStringList signos{QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("*"),
                                    QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("+"),
                                    QStringLiteral("-"), QStringLiteral("^"), QStringLiteral("="),
                                    QStringLiteral("=>"), QStringLiteral(">"), QStringLiteral("<")};
    return signos.contains(w);
}

// A caption's colon: a word of its own or the end of one ("es :", "es:").
bool esDosPuntos(const QString& w) { return w.endsWith(QLatin1Char(':')); }

// A number glued after a colon ("es:20.25"): the toolkit may break a line
// after the colon, which a word joiner forbids.
constexpr QChar kUnirPalabra(0x2060);

// A paragraph with what a student reads as one joined by no-break spaces:
// a number and the unit after it; a name (with its bracketed part: "Eq
// (min)") with its "=" and the value after it; a caption's ":" with the
// word before it and the number after it. A value runs from its "=" (or
// the number after a ":") while a sign joins its words, a bracket is open,
// a unit follows its number or a bracketed remark follows it ("1,5 x RLw
// (ohmmica)"), up to a comma, semicolon or full stop; a formula in
// brackets anywhere ("( Po x RLw)"). A group wider than
// the line stays breakable (first the name and value, then the number and
// unit), so that the word wrap never lets a text run past the edge on its
// account.
void unirValores(QString& p, const QFontMetrics& fm, int ancho) {
    struct Palabra {
        int desde, hasta;  // [desde, hasta) in p
    };
    std::vector<Palabra> ps;
    for (int i = 0; i < p.size();) {
        if (p[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const int desde = i;
        while (i < p.size() && p[i] != QLatin1Char(' ')) ++i;
        ps.push_back({desde, i});
    }
    if (ps.empty()) return;
    enum Union { Ninguna, Unidad, Valor };
    std::vector<Union> u(ps.size() - 1, Ninguna);  // between word i and word i + 1
    auto palabra = [&](size_t i) { return i < ps.size() ? p.mid(ps[i].desde, ps[i].hasta - ps[i].desde) : QString(); };
    for (size_t i = 0; i + 1 < ps.size(); ++i) {
        const QString a = palabra(i), b = palabra(i + 1);
        if (esNumero(a) && esUnidad(b)) u[i] = Unidad;
        else if (a.endsWith(QLatin1Char('=')) || b.startsWith(QLatin1Char('=')) || a == QLatin1String("=>") ||
                 (esDosPuntos(a) && esNumero(b)) ||
                 (b.startsWith(QLatin1Char(':')) && esNumero(b == QLatin1String(":") ? palabra(i + 2) : b)) ||
                 (b.startsWith(QLatin1Char('(')) && (b.endsWith(QLatin1Char('=')) || palabra(i + 2).startsWith(QLatin1Char('=')))))
            u[i] = Valor;
    }
    // The words of each value.
    auto valorDesde = [&](size_t k) {
        auto abiertos = [](const QString& w) { return int(w.count(QLatin1Char('('))) - int(w.count(QLatin1Char(')'))); };
        int abierto = std::max(0, abiertos(palabra(k)));
        for (size_t j = k; j + 1 < ps.size(); ++j) {
            const QString a = palabra(j), b = palabra(j + 1);
            const bool fin = a.endsWith(QLatin1Char(',')) || a.endsWith(QLatin1Char(';')) || a.endsWith(QLatin1Char('.'));
            if (abierto <= 0 && fin) break;
            const bool sigue = abierto > 0 || esSigno(a) || esSigno(b) || a.endsWith(QLatin1Char('=')) ||
                               a.endsWith(QLatin1Char('(')) || b.startsWith(QLatin1Char('=')) ||
                               b.startsWith(QLatin1Char('(')) || (esNumero(a) && esUnidad(b));
            if (!sigue) break;
            if (u[j] == Ninguna) u[j] = Valor;
            abierto += abiertos(b);
        }
    };
    for (size_t k = 0; k < ps.size(); ++k) {
        const QString w = palabra(k);
        const qsizetype igual = w.indexOf(QLatin1Char('='));
        const QString previa = k > 0 ? palabra(k - 1) : QString();
        if ((igual >= 0 && igual + 1 < w.size() && w[igual + 1] != QLatin1Char('>')) ||
            previa.endsWith(QLatin1Char('=')) || previa == QLatin1String("=>") ||
            (esNumero(w) && (w.contains(QLatin1Char(':')) || esDosPuntos(previa))))
            valorDesde(k);
    }
    // A formula in brackets, wherever it stands, is one group: "Raiz
    // cuadrada ( Po x RLw)" may part before its bracket, never inside it.
    // A dash alone makes no formula: "(cutt - off frequency)" is prose.
    for (size_t k = 0; k < ps.size(); ++k) {
        int abierto = int(palabra(k).count(QLatin1Char('('))) - int(palabra(k).count(QLatin1Char(')')));
        if (abierto <= 0) continue;
        size_t fin = k;
        bool formula = false;
        while (abierto > 0 && fin + 1 < ps.size()) {
            const QString w = palabra(++fin);
            formula = formula || (esSigno(w) && w != QLatin1String("-"));
            abierto += int(w.count(QLatin1Char('('))) - int(w.count(QLatin1Char(')')));
        }
        if (abierto > 0 || !formula) continue;
        for (size_t j = k; j < fin; ++j)
            if (u[j] == Ninguna) u[j] = Valor;
        k = fin;
    }
    auto ancho_ = [&](size_t a, size_t b) { return fm.horizontalAdvance(p.mid(ps[a].desde, ps[b].hasta - ps[a].desde)); };
    // Each run of joined words: the whole run if it fits the line, else
    // each number with its unit that fits.
    for (size_t i = 0; i < u.size();) {
        if (u[i] == Ninguna) {
            ++i;
            continue;
        }
        size_t fin = i;
        while (fin < u.size() && u[fin] != Ninguna) ++fin;
        const bool cabe = ancho_(i, fin) < ancho;
        for (size_t k = i; k < fin; ++k) {
            const bool unir = cabe || (u[k] == Unidad && ancho_(k, k + 1) < ancho);
            if (!unir) continue;
            for (int c = ps[k].hasta; c < ps[k + 1].desde; ++c) p[c] = QChar::Nbsp;
        }
        i = fin;
    }
    // A number glued after its colon stays with it (last: the words'
    // places above are taken before the joiners go in).
    for (size_t k = ps.size(); k-- > 0;) {
        const QString w = palabra(k);
        const qsizetype dos = w.lastIndexOf(QLatin1Char(':'));
        if (dos < 0 || dos + 1 >= w.size() || !esNumero(w) || fm.horizontalAdvance(w) >= ancho) continue;
        p.insert(ps[k].desde + int(dos) + 1, kUnirPalabra);
    }
}

} // namespace

namespace {

// The text as typed, a run of blanks opening a paragraph given a line of
// its own where needed, and, with `unir`, what is read as one joined.
QString disponer(const QLabel* l, bool unir, int ancho) {
    const QString texto = l->text();
    const QFontMetrics fm = l->fontMetrics();
    QStringList parrafos = texto.split(QLatin1Char('\n'));
    for (QString& p : parrafos) {
        if (unir) unirValores(p, fm, ancho);
        int blancos = 0;
        while (blancos < p.size() && p[blancos] == QLatin1Char(' ')) ++blancos;
        if (blancos == 0 || blancos == p.size()) continue;
        int fin = blancos;
        while (fin < p.size() && p[fin] != QLatin1Char(' ')) ++fin;
        if (fm.horizontalAdvance(p.left(fin)) <= ancho) continue;
        p = QLatin1Char('\n') + p.mid(blancos);
    }
    return parrafos.join(QLatin1Char('\n'));
}

QSize medir(const QLabel* l, const QString& texto, int ancho) {
    int banderas = int(l->alignment()) | Qt::TextExpandTabs;
    if (l->wordWrap()) banderas |= Qt::TextWordWrap;
    return l->fontMetrics()
        .boundingRect(QRect(0, 0, std::max(ancho, 1), std::numeric_limits<int>::max() / 4), banderas, texto)
        .size();
}

} // namespace

QString textoDibujado(const QLabel* l) {
    if (const auto* e = qobject_cast<const Encabezados*>(l)) return e->enFilas();
    const QString texto = l->text();
    if (!l->wordWrap() || !texto.contains(QLatin1Char(' '))) return texto;
    const int ancho = rectanguloTexto(l).width();
    const QString unido = disponer(l, true, ancho);
    if (unido == texto) return texto;
    // Joined, the text must still fit where it did.
    const QRect caja = rectanguloTexto(l);
    const QSize n = medir(l, unido, caja.width());
    if (n.width() <= caja.width() && n.height() <= caja.height()) return unido;
    const QString suelto = disponer(l, false, ancho);
    const QSize m = medir(l, suelto, caja.width());
    return m.width() <= caja.width() && m.height() <= caja.height() ? suelto : unido;
}

QSize tamanoTexto(const QLabel* l, int ancho) {
    return medir(l, qobject_cast<const Rotulo*>(l) ? textoDibujado(l) : l->text(), ancho);
}

namespace {

// The part of a label `cubre` leaves free for its text (as the margins that
// take the rest away), and whether the whole text fits there.
struct SitioTexto {
    QMargins margenes;
    bool cabe = true;
};

SitioTexto sitioTexto(const QLabel* l, const QRect& cubre) {
    SitioTexto r;
    const QRect sobre = cubre.isEmpty() ? QRect() : QRect(l->mapFromGlobal(cubre.topLeft()), cubre.size()) & l->rect();
    if (sobre.isEmpty()) return r;
    // The text's rectangle without any of this label's own margins.
    const QRect base = rectanguloTexto(l).marginsAdded(l->contentsMargins());
    const QRect e = l->rect();
    const QMargins candidatos[] = {
        {0, sobre.bottom() + 1 - e.top(), 0, 0},   // below the window
        {0, 0, 0, e.bottom() + 1 - sobre.top()},   // above it
        {0, 0, e.right() + 1 - sobre.left(), 0},   // at its left
        {sobre.right() + 1 - e.left(), 0, 0, 0},   // at its right
    };
    r.cabe = false;
    int mejor = -1;
    for (const QMargins& m : candidatos) {
        const QRect libre = base.marginsRemoved(m);
        if (libre.width() <= 0 || libre.height() <= 0) continue;
        const QSize t = tamanoTexto(l, libre.width());
        if (t.width() <= libre.width() && t.height() <= libre.height()) {
            r.margenes = m;
            r.cabe = true;
            break;
        }
        if (libre.width() * libre.height() > mejor) {
            mejor = libre.width() * libre.height();
            r.margenes = m;
        }
    }
    return r;
}

} // namespace

void apartarTexto(QLabel* l, const QRect& cubre) {
    const QMargins elegido = sitioTexto(l, cubre).margenes;
    if (l->contentsMargins() != elegido) l->setContentsMargins(elegido);
}

bool textoCabeJunto(const QLabel* l, const QRect& cubre) { return sitioTexto(l, cubre).cabe; }

QRect areaTextoEntera(const QLabel* l) {
    const QRect base = rectanguloTexto(l).marginsAdded(l->contentsMargins());
    const QSize t = tamanoTexto(l, base.width()).boundedTo(base.size());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), t, base);
}

namespace {

// Lays the label's text out again before each paint, and asks for a paint
// when the window over it, or the label or one of its containers, moves,
// changes size, shows or hides.
class TextoLibre : public QObject {
public:
    TextoLibre(QLabel* l, std::function<QWidget*()> ventana) : QObject(l), l_(l), ventana_(std::move(ventana)) {
        setObjectName(nombre());
        l->installEventFilter(this);
    }

    static QString nombre() { return QStringLiteral("disenos::TextoLibre"); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint:
            if (o == l_) apartar();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (o != l_) l_->update();
            break;
        default: break;
        }
        return false;
    }

private:
    void vigilar(QWidget* w) {
        if (!w || std::find(vigiladas_.begin(), vigiladas_.end(), w) != vigiladas_.end()) return;
        vigiladas_.emplace_back(w);
        w->installEventFilter(this);
    }
    void apartar() {
        QWidget* v = ventana_ ? ventana_() : nullptr;
        // The containers are known only once the label's window stands
        // where it is shown (a child window is framed after it is built).
        vigilar(v);
        for (QWidget* w = l_->parentWidget(); w; w = w->parentWidget()) vigilar(w);
        apartarTexto(l_, v && v->isVisible() ? v->frameGeometry() : QRect());
    }

    QLabel* l_;
    std::function<QWidget*()> ventana_;
    std::vector<QPointer<QWidget>> vigiladas_;
};

} // namespace

void mantenerTextoLibre(QLabel* l, std::function<QWidget*()> ventana) { new TextoLibre(l, std::move(ventana)); }

bool mantieneTextoLibre(const QLabel* l) {
    return l && l->findChild<QObject*>(TextoLibre::nombre(), Qt::FindDirectChildrenOnly);
}

QRect areaCaja(const QLineEdit* c) {
    QStyleOptionFrame op;
    op.initFrom(c);
    op.rect = c->contentsRect();
    op.lineWidth = c->hasFrame() ? c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, c) : 0;
    op.midLineWidth = 0;
    op.state |= QStyle::State_Sunken;
    op.features = QStyleOptionFrame::None;
    QRect r = c->style()->subElementRect(QStyle::SE_LineEditContents, &op, c);
    r = r.marginsRemoved(c->textMargins());
    constexpr int kMargenHorizontal = 2;
    return r.adjusted(kMargenHorizontal, 0, -kMargenHorizontal, 0);
}

int anchoValores(const QLabel* l) {
    if (!qobject_cast<const Rotulo*>(l) || qobject_cast<const Encabezados*>(l) || !l->wordWrap()) return 0;
    const QFontMetrics fm = l->fontMetrics();
    const QFontMetricsF fmf(l->font());
    int r = 0;
    for (QString p : l->text().split(QLatin1Char('\n'))) {
        unirValores(p, fm, std::numeric_limits<int>::max() / 4);
        // Each group as the word wrap takes it, in whole pixels and one to
        // spare (the layout places the glyphs at fractions of one). The
        // blanks opening the paragraph stand on its first line where they
        // are an indent, narrower than the group; a longer run fills a line
        // by itself (textoDibujado).
        auto ancho = [&fmf](const QString& t) { return int(std::ceil(fmf.horizontalAdvance(t))) + 1; };
        int desde = 0;
        while (desde < p.size()) {
            int hasta = desde;
            while (hasta < p.size() && p[hasta] == QLatin1Char(' ')) ++hasta;
            const int palabra = hasta;
            while (hasta < p.size() && p[hasta] != QLatin1Char(' ')) ++hasta;
            const int grupo = ancho(p.mid(palabra, hasta - palabra));
            const bool sangria = desde == 0 && palabra > 0 && ancho(p.left(palabra)) < grupo;
            r = std::max(r, sangria ? ancho(p.left(hasta)) : grupo);
            desde = hasta;
        }
    }
    return r;
}

void crecerATexto(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QRect r = rectanguloTexto(l);
        const int ancho = std::max({r.width(), tamanoTexto(l, r.width()).width(), anchoValores(l)});
        // As tall as the text takes with its values joined.
        const bool rotulo = qobject_cast<const Rotulo*>(l) && !qobject_cast<const Encabezados*>(l) && l->wordWrap();
        const QSize n = rotulo ? medir(l, disponer(l, true, ancho), ancho) : tamanoTexto(l, ancho);
        const int dw = std::max(0, ancho - r.width()), dh = std::max(0, n.height() - r.height());
        if (dw || dh) l->resize(l->width() + dw, l->height() + dh);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int n = e->fontMetrics().horizontalAdvance(e->text()) + 12;
        const int h = e->fontMetrics().height() + 6;
        if (n > e->width() || h > e->height()) e->resize(std::max(n, e->width()), std::max(h, e->height()));
    }
}

// ---- where a text stands ----

std::vector<LineaDibujada> lineasDibujadas(const QLabel* l) {
    std::vector<LineaDibujada> r;
    if (!l->pixmap().isNull()) return r;
    QString t = qobject_cast<const Rotulo*>(l) ? textoDibujado(l) : l->text();
    if (t.isEmpty()) return r;
    // As the painter lays out a label's text: a carriage return is a blank,
    // a line feed ends a line, the words wrap at the text rectangle's width;
    // each line is aligned by itself, the block of lines as a whole.
    for (QChar& c : t) {
        if (c == QLatin1Char('\r')) c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n')) c = QChar::LineSeparator;
    }
    const QRect caja = rectanguloTexto(l);
    QTextLayout capa(t, l->font());
    QTextOption op;
    op.setWrapMode(QTextOption::WordWrap);
    capa.setTextOption(op);
    const double ancho = l->wordWrap() ? std::max(0, caja.width()) : 1e7;
    const QFontMetricsF fmf(l->font());
    const double interlinea = fmf.leading();
    double alto = -interlinea;
    capa.beginLayout();
    for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
        linea.setLineWidth(ancho);
        alto = std::ceil(alto + interlinea);
        linea.setPosition(QPointF(0, alto));
        alto += linea.height();
    }
    capa.endLayout();
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    double dy = 0;
    if (a & Qt::AlignBottom) dy = caja.height() - alto;
    else if (a & Qt::AlignVCenter) dy = (caja.height() - alto) / 2;
    auto blanco = [](QChar c) { return c.isSpace() || c == QChar::LineSeparator; };
    for (int i = 0; i < capa.lineCount(); ++i) {
        const QTextLine linea = capa.lineAt(i);
        const int desde = linea.textStart(), hasta = desde + linea.textLength();
        LineaDibujada d;
        d.texto = t.mid(desde, hasta - desde);
        if (d.texto.endsWith(QChar::LineSeparator)) d.texto.chop(1);
        d.texto.replace(QChar::Nbsp, QLatin1Char(' ')).remove(kUnirPalabra);
        d.escrita = desde == 0 || t[desde - 1] == QChar::LineSeparator;
        int primero = desde, ultimo = hasta - 1;
        while (primero < hasta && blanco(t[primero])) ++primero;
        while (ultimo >= primero && blanco(t[ultimo])) --ultimo;
        if (primero <= ultimo) {
            double dx = 0;
            const double natural = linea.naturalTextWidth();
            if (a & Qt::AlignRight) dx = caja.width() - natural;
            else if (a & Qt::AlignHCenter) dx = (caja.width() - natural) / 2;
            // The glyphs' own ink, from the line's baseline.
            const QPointF origen(caja.left() + dx + linea.cursorToX(primero), caja.top() + dy + linea.y() + linea.ascent());
            const QRectF tinta = fmf.tightBoundingRect(t.mid(primero, ultimo + 1 - primero)).translated(origen);
            d.tinta = QRect(QPoint(int(std::floor(tinta.left())), int(std::floor(tinta.top()))),
                            QPoint(int(std::ceil(tinta.right())) - 1, int(std::ceil(tinta.bottom())) - 1));
        }
        r.push_back(std::move(d));
    }
    return r;
}

QRect areaTexto(const QLabel* l) {
    QRect r;
    for (const LineaDibujada& d : lineasDibujadas(l)) r |= d.tinta;
    return r & l->rect();
}

QRect areaVista(const QLabel* l) {
    return l->autoFillBackground() || l->frameWidth() > 0 ? l->rect() : areaTexto(l);
}

namespace {

// Where a label's text stands (areaTexto) and a box's (areaCaja), worked out
// again only when something it depends on has changed: the walk runs after
// every handler while few of a window's controls change, and laying out a
// text is dear. A label laying out its headings beside other controls' rows
// depends on more than itself, and is not kept.
template <class Clave> class Guardadas {
public:
    template <class W, class Medir> QRect area(const W* w, const Medir& medir) {
        const Clave clave(w);
        auto it = guardadas_.find(w);
        if (it != guardadas_.end() && it->first == clave) return it->second;
        if (it == guardadas_.end()) QObject::connect(w, &QObject::destroyed, [this, w] { guardadas_.remove(w); });
        return guardadas_.insert(w, {clave, medir(w)})->second;
    }

private:
    QHash<const QWidget*, std::pair<Clave, QRect>> guardadas_;
};

struct ClaveRotulo {
    explicit ClaveRotulo(const QLabel* l)
        : texto(l->text()), rect(l->rect()), contenido(l->contentsRect()), fuente(l->font()),
          alineacion(l->alignment()), ajuste(l->wordWrap()), margen(l->margin()), sangria(l->indent()) {}
    QString texto;
    QRect rect, contenido;
    QFont fuente;
    Qt::Alignment alineacion;
    bool ajuste;
    int margen, sangria;
    bool operator==(const ClaveRotulo&) const = default;
};

struct ClaveCaja {
    explicit ClaveCaja(const QLineEdit* c) : rect(c->rect()), margenes(c->textMargins()), marco(c->hasFrame()) {}
    QRect rect;
    QMargins margenes;
    bool marco;
    bool operator==(const ClaveCaja&) const = default;
};

// (Kept for the whole run: a control destroyed as the program ends still
// finds them.)
QRect areaTextoGuardada(const QLabel* l) {
    static auto* guardadas = new Guardadas<ClaveRotulo>;
    if (qobject_cast<const Encabezados*>(l)) return areaTexto(l);
    return guardadas->area(l, [](const QLabel* x) { return areaTexto(x); });
}

QRect areaCajaGuardada(const QLineEdit* c) {
    static auto* guardadas = new Guardadas<ClaveCaja>;
    return guardadas->area(c, [](const QLineEdit* x) { return areaCaja(x); });
}

// A text with something to read: not blanks alone.
bool conLetras(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isSpace(); });
}

bool opaco(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) || w->autoFillBackground();
}

// Walks the shown widgets below `w` in painting order (a container before
// its children, the children in their stacking order).
void recorrer(const QWidget* w, const QPoint& origen, const QRect& corte, int& orden,
              const std::function<void(const Pintado&)>& f) {
    for (const QObject* o : w->children()) {
        const auto* h = qobject_cast<const QWidget*>(o);
        if (!h || h->isHidden() || h->isWindow()) continue;
        const QPoint en = origen + h->pos();
        const QRect ve = QRect(en, h->size()) & corte;
        f(Pintado{h, en, ve, corte, orden++});
        // A box and an editor paint their own insides.
        if (qobject_cast<const QLineEdit*>(h) || qobject_cast<const QAbstractScrollArea*>(h)) continue;
        if (!ve.isEmpty()) recorrer(h, en, ve, orden, f);
    }
}

} // namespace

void recorrerPintados(const QWidget* ventana, const std::function<void(const Pintado&)>& f) {
    if (!ventana) return;
    int orden = 0;
    recorrer(ventana, QPoint(), ventana->rect(), orden, f);
}

std::optional<TextoPintado> textoPintado(const Pintado& p) {
    const QWidget* h = p.control;
    const QRect& ve = p.visible;
    const QPoint& en = p.origen;
    if (const auto* l = qobject_cast<const QLabel*>(h)) {
        const QString texto = l->text();
        if (!conLetras(texto) || !l->pixmap().isNull()) return std::nullopt;
        const QRect a = areaTextoGuardada(l).translated(en) & ve;
        if (a.isEmpty()) return std::nullopt;
        return TextoPintado{l, texto, a, opaco(l) ? ve : a, en, p.orden, opaco(l)};
    }
    if (const auto* c = qobject_cast<const QLineEdit*>(h)) {
        const QRect a = areaCajaGuardada(c).translated(en) & ve;
        if (a.isEmpty()) return std::nullopt;
        return TextoPintado{c, c->displayText(), a, ve, en, p.orden, true};
    }
    if (const auto* e = qobject_cast<const QAbstractScrollArea*>(h)) {
        // The viewport is laid out once the editor is shown.
        const QWidget* v = e->viewport();
        const QRect vista = e->isVisible() ? v->geometry() : e->contentsRect();
        const QRect a = vista.translated(en) & ve;
        if (a.isEmpty()) return std::nullopt;
        QString texto;
        if (const auto* pt = qobject_cast<const QPlainTextEdit*>(e)) texto = pt->toPlainText();
        return TextoPintado{e, texto, a, ve, en, p.orden, true};
    }
    return std::nullopt;
}

std::vector<TextoPintado> textosPintados(const QWidget* ventana) {
    std::vector<TextoPintado> r;
    recorrerPintados(ventana, [&r](const Pintado& p) {
        if (auto t = textoPintado(p)) r.push_back(std::move(*t));
    });
    return r;
}

namespace {

// What a box standing over the window must hide whole or leave clear, in
// the window's coordinates: the texts, buttons and pictures painted before
// it, and in a circuit drawing each part and each part's label (the wires
// between them run on under its edge).
std::vector<QRect> enterosBajo(const QWidget* ventana, const QWidget* caja) {
    std::vector<QRect> r;
    bool antes = true;
    recorrerPintados(ventana, [&](const Pintado& p) {
        if (!antes || p.control == caja) {
            antes = false;
            return;
        }
        if (caja->isAncestorOf(p.control) || p.visible.isEmpty()) return;
        if (auto t = textoPintado(p)) {
            // A framed label shows as one panel.
            const auto* l = qobject_cast<const QLabel*>(p.control);
            r.push_back(l && l->frameWidth() > 0 ? p.visible : t->huella);
        } else if (const auto* i = qobject_cast<const Imagen*>(p.control)) {
            if (i->pinta()) r.push_back(p.visible);
        } else if (qobject_cast<const QAbstractButton*>(p.control)) {
            r.push_back(p.visible);
        } else if (const auto* e = qobject_cast<const esquema::Esquema*>(p.control)) {
            const QTransform t = e->transformacion();
            for (const esquema::Pieza& pz : e->piezas()) {
                if (pz.tipo == QLatin1String("W")) continue;
                for (const QRectF& g : {pz.cuerpo, pz.rotulo}) {
                    if (g.isEmpty()) continue;
                    const QRect x = t.mapRect(g).toAlignedRect().translated(p.origen) & p.visible;
                    if (!x.isEmpty()) r.push_back(x);
                }
            }
        }
    });
    return r;
}

qint64 areaDe(const QRect& x) { return qint64(x.width()) * x.height(); }

// The places tried from `desde` to `hasta` (one way): both ends, `deseado`
// and a run between them.
std::vector<int> posiciones(int desde, int hasta, int deseado) {
    std::vector<int> r{desde, std::clamp(deseado, desde, std::max(desde, hasta))};
    if (hasta > desde) {
        const int paso = std::max(8, (hasta - desde) / 24);
        for (int v = desde + paso; v < hasta; v += paso) r.push_back(v);
        r.push_back(hasta);
    }
    return r;
}

// The rule over what lies under the box, from one place: `zona` is where it
// may stand.
class Tapando {
public:
    Tapando(std::vector<QRect> enteros, std::vector<QRect> libres, const QRect& zona, const QRect& designado)
        : enteros_(std::move(enteros)), libres_(std::move(libres)), zona_(zona), designado_(designado) {}

    // At its designed place when that keeps at least half of it, else the
    // place inside the zone where it keeps nearest its designed size, the
    // nearest such to its designed place.
    QRect lugar() const {
        const qint64 objetivo = areaDe(designado_);
        const QRect aqui = colocado(designado_);
        if (limpio(aqui) && 2 * areaDe(aqui) >= objetivo) return aqui;
        const QSize tam = designado_.size().boundedTo(zona_.size());
        // Sizes within a twentieth of the designed one count as one.
        const qint64 grano = std::max<qint64>(1, objetivo / 20);
        QRect mejor;
        qint64 menosPerdida = std::numeric_limits<qint64>::max(), menosLejos = 0;
        for (int y : posiciones(zona_.top(), zona_.bottom() + 1 - tam.height(), designado_.y()))
            for (int x : posiciones(zona_.left(), zona_.right() + 1 - tam.width(), designado_.x())) {
                const QRect r = colocado(QRect(QPoint(x, y), tam));
                if (!limpio(r)) continue;
                const qint64 perdida = std::abs(areaDe(r) - objetivo) / grano;
                const qint64 lejos = (r.center() - designado_.center()).manhattanLength();
                if (perdida < menosPerdida || (perdida == menosPerdida && lejos < menosLejos)) {
                    mejor = r;
                    menosPerdida = perdida;
                    menosLejos = lejos;
                }
            }
        return mejor.isEmpty() ? aqui : mejor;
    }

private:
    // Reaching by a pixel is reaching.
    static bool tapa(const QRect& a, const QRect& b) { return a.intersects(b); }

    bool libre(const QRect& x) const {
        return std::none_of(libres_.begin(), libres_.end(), [&](const QRect& o) { return tapa(x, o); });
    }

    // It leaves clear what it must and cuts nothing.
    bool limpio(const QRect& r) const {
        return !r.isEmpty() && libre(r) &&
               std::none_of(enteros_.begin(), enteros_.end(), [&](const QRect& o) { return tapa(r, o) && !r.contains(o); });
    }

    // Two ways from `en`: only drawing its edges in, each time on the side
    // that keeps it largest, while that keeps at least half of it; else, of
    // that and growing over each text or picture it cuts (inside the zone,
    // clear of what it must leave free) as long as it can, then drawing its
    // edges in past what is left, the one nearer its designed size.
    QRect colocado(const QRect& en) const {
        const QRect cortando = cortado(en, false);
        const qint64 objetivo = areaDe(designado_);
        if (2 * areaDe(cortando) >= objetivo) return cortando;
        const QRect creciendo = cortado(en, true);
        return std::abs(areaDe(creciendo) - objetivo) < std::abs(areaDe(cortando) - objetivo) ? creciendo : cortando;
    }

    QRect cortado(QRect r, bool crecer) const {
        for (int ronda = 0;; ++ronda) {
            const QRect* corte = nullptr;
            bool esLibre = false;
            for (const QRect& o : enteros_)
                if (tapa(r, o) && !r.contains(o)) {
                    corte = &o;
                    break;
                }
            for (const QRect& o : libres_)
                if (!corte && tapa(r, o)) {
                    corte = &o;
                    esLibre = true;
                }
            if (!corte) return r;
            const QRect& o = *corte;
            if (crecer && !esLibre && ronda < 64) {
                const QRect mas = r | o;
                if (zona_.contains(mas) && libre(mas)) {
                    r = mas;
                    continue;
                }
            }
            QRect lados[4] = {r, r, r, r};
            lados[0].setLeft(o.right() + 1);
            lados[1].setRight(o.left() - 1);
            lados[2].setTop(o.bottom() + 1);
            lados[3].setBottom(o.top() - 1);
            const QRect* mejor = nullptr;
            for (const QRect& c : lados)
                if (c.width() > 0 && c.height() > 0 && (!mejor || areaDe(c) > areaDe(*mejor))) mejor = &c;
            if (!mejor) return r;
            r = *mejor;
        }
    }

    std::vector<QRect> enteros_, libres_;
    QRect zona_, designado_;
};

// The last question a box asked and its answer: asked the same again (the
// handlers ran and nothing under it changed), the same answer.
struct Pregunta {
    std::vector<QRect> enteros, libres;
    QRect zona, designado;
    bool operator==(const Pregunta&) const = default;
};

} // namespace

QRect lugarTapando(const QWidget* ventana, const QWidget* caja, const QRect& designado,
                   const std::vector<QRect>& libres) {
    // Inside the window's client area, as far as the box's container shows.
    QRect zona = plat::areaCliente(ventana);
    if (const QWidget* padre = caja->parentWidget(); padre && padre != ventana)
        zona &= QRect(padre->mapTo(ventana, QPoint()), padre->size());
    Pregunta p{enterosBajo(ventana, caja), libres, zona, designado};
    // (Kept for the whole run: a box destroyed as the program ends still
    // finds it.)
    static auto* respuestas = new QHash<const QWidget*, std::pair<Pregunta, QRect>>;
    auto it = respuestas->find(caja);
    if (it != respuestas->end() && it->first == p) return it->second;
    if (it == respuestas->end())
        QObject::connect(caja, &QObject::destroyed, [caja] { respuestas->remove(caja); });
    const QRect r = Tapando(p.enteros, p.libres, zona, designado).lugar();
    respuestas->insert(caja, {std::move(p), r});
    return r;
}

} // namespace disenos
