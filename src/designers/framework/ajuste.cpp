#include "designers/framework/ajuste.h"

#include "designers/framework/controles.h"
#include "schematic/esquema.h"

#include <QAbstractScrollArea>
#include <QEvent>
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

// The box's text area as the box paints it: inside the style's frame and
// the text margins, less the two pixels the box keeps at each side.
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

namespace {

// A number, alone or as the value of a name written against it ("=13.5", "Rb1=13.5").
bool esNumero(const QString& palabra) {
    static const QRegularExpression re(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?[,;:]?$"));
    return re.match(palabra.section(QLatin1Char('='), -1)).hasMatch();
}

bool esUnidad(const QString& palabra) {
    static const QRegularExpression re(QStringLiteral(
        "^[(\\[]?((micro|mili|nano|pico|kilo|mega|[munpkKM\\x{00B5}])?(V|Volts?|A|Amps?|F|Hz|W|Watts?|[oO]hms?|"
        "\\x{2126}|dB|seg|s)|K|M|%|K\\x{2126})[)\\]]?[.,;:]?$"));
    return re.match(palabra).hasMatch();
}

// A paragraph with what a student reads as one joined by no-break spaces:
// a number and the unit after it; an equals sign, the name before it and
// the value after it. A group wider than the line stays breakable (first
// the name and value, then the number and unit), so that the word wrap
// never lets a text run past the edge on its account.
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
    if (ps.size() < 2) return;
    enum Union { Ninguna, Unidad, Valor };
    std::vector<Union> u(ps.size() - 1, Ninguna);  // between word i and word i + 1
    auto palabra = [&](size_t i) { return p.mid(ps[i].desde, ps[i].hasta - ps[i].desde); };
    for (size_t i = 0; i + 1 < ps.size(); ++i) {
        const QString a = palabra(i), b = palabra(i + 1);
        if (esNumero(a) && esUnidad(b)) u[i] = Unidad;
        else if (a.endsWith(QLatin1Char('=')) || b.startsWith(QLatin1Char('='))) u[i] = Valor;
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
}

} // namespace

namespace {

// The text as typed, a run of blanks opening a paragraph given a line of
// its own where needed, and, with `unir`, what is read as one joined.
QString disponer(const QLabel* l, bool unir) {
    const QString texto = l->text();
    const int ancho = rectanguloTexto(l).width();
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
    const QString unido = disponer(l, true);
    if (unido == texto) return texto;
    // Joined, the text must still fit where it did.
    const QRect caja = rectanguloTexto(l);
    const QSize n = medir(l, unido, caja.width());
    if (n.width() <= caja.width() && n.height() <= caja.height()) return unido;
    const QString suelto = disponer(l, false);
    const QSize m = medir(l, suelto, caja.width());
    return m.width() <= caja.width() && m.height() <= caja.height() ? suelto : unido;
}

QSize tamanoTexto(const QLabel* l, int ancho) {
    return medir(l, qobject_cast<const Rotulo*>(l) ? textoDibujado(l) : l->text(), ancho);
}

void apartarTexto(QLabel* l, const QRect& cubre) {
    QMargins elegido;
    const QRect sobre = cubre.isEmpty() ? QRect() : QRect(l->mapFromGlobal(cubre.topLeft()), cubre.size()) & l->rect();
    if (!sobre.isEmpty()) {
        // The text's rectangle without any of this label's own margins.
        const QMargins ahora = l->contentsMargins();
        const QRect base = rectanguloTexto(l).marginsAdded(ahora);
        const QRect r = l->rect();
        const QMargins candidatos[] = {
            {0, sobre.bottom() + 1 - r.top(), 0, 0},   // below the window
            {0, 0, 0, r.bottom() + 1 - sobre.top()},   // above it
            {0, 0, r.right() + 1 - sobre.left(), 0},   // at its left
            {sobre.right() + 1 - r.left(), 0, 0, 0},   // at its right
        };
        int mejor = -1;
        for (const QMargins& m : candidatos) {
            const QRect libre = base.marginsRemoved(m);
            if (libre.width() <= 0 || libre.height() <= 0) continue;
            const QSize t = tamanoTexto(l, libre.width());
            if (t.width() <= libre.width() && t.height() <= libre.height()) {
                elegido = m;
                mejor = -2;
                break;
            }
            if (libre.width() * libre.height() > mejor) {
                mejor = libre.width() * libre.height();
                elegido = m;
            }
        }
    }
    if (l->contentsMargins() != elegido) l->setContentsMargins(elegido);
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

namespace {

std::optional<TextoQueNoCabe> medirRotulo(const QLabel* l) {
    const QString texto = l->text();
    if (texto.isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    const QRect cr = rectanguloTexto(l);
    const QSize t = tamanoTexto(l, cr.width());
    if (t.width() <= cr.width() && t.height() <= cr.height()) return std::nullopt;
    return TextoQueNoCabe{l->objectName(), texto, t, cr.size()};
}

std::optional<TextoQueNoCabe> medirCaja(const QLineEdit* c) {
    const QString texto = c->displayText();
    if (texto.isEmpty()) return std::nullopt;
    const QSize tiene = areaCaja(c).size();
    const QFontMetrics fm = c->fontMetrics();
    const QSize necesita(fm.horizontalAdvance(texto), fm.height());
    if (necesita.width() <= tiene.width() && necesita.height() <= tiene.height()) return std::nullopt;
    return TextoQueNoCabe{c->objectName(), texto, necesita, tiene};
}

} // namespace

std::vector<TextoQueNoCabe> textosQueNoCaben(const QWidget* ventana) {
    std::vector<TextoQueNoCabe> r;
    if (!ventana) return r;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (l->isHidden() || !l->isVisibleTo(ventana)) continue;
        if (auto d = medirRotulo(l)) r.push_back(*d);
    }
    for (const QLineEdit* c : ventana->findChildren<QLineEdit*>()) {
        if (c->isHidden() || !c->isVisibleTo(ventana)) continue;
        if (auto d = medirCaja(c)) r.push_back(*d);
    }
    return r;
}

namespace {

// A text on one line of a message: its line feeds written as \n.
QString enUnaLinea(QString texto) { return texto.replace(QLatin1Char('\n'), QStringLiteral("\\n")); }

} // namespace

QString describir(const std::vector<TextoQueNoCabe>& lista) {
    QStringList l;
    for (const auto& t : lista) {
        const QString texto = enUnaLinea(t.texto);
        l << QStringLiteral("%1 needs %2x%3 px, has %4x%5: \"%6\"")
                 .arg(t.control)
                 .arg(t.necesita.width())
                 .arg(t.necesita.height())
                 .arg(t.tiene.width())
                 .arg(t.tiene.height())
                 .arg(texto);
    }
    return l.join(QLatin1Char('\n'));
}

void crecerATexto(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QRect r = rectanguloTexto(l);
        const QSize n = tamanoTexto(l, r.width());
        const int dw = std::max(0, n.width() - r.width()), dh = std::max(0, n.height() - r.height());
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
        d.texto.replace(QChar::Nbsp, QLatin1Char(' '));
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

namespace {

using ConTexto = TextoVisto;

// A circuit picture shown on the window.
struct DibujoVisto {
    const esquema::Esquema* esquema;
    QRect visible;  // in the window's coordinates
    QPoint origen;
    int orden;
};

struct Recorrido {
    std::vector<ConTexto> textos;  // in the order they are painted
    std::vector<DibujoVisto> dibujos;
    std::vector<Hallazgo> fuera;
};

QString rectangulo(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a picture draws (its pieces with their labels), in grid units.
QRectF dibujado(const esquema::Esquema& d) {
    QRectF r;
    for (const esquema::Pieza& p : d.piezas()) r = r.isNull() ? p.limites : r.united(p.limites);
    return r;
}

// The window's texts, its pictures and what runs out of the window's
// designed client area or out of its container.
Recorrido recorrer(const QWidget* ventana) {
    Recorrido r;
    if (!ventana) return r;
    const QRect cliente = areaCliente(ventana);
    r.textos = textosVistos(ventana, [&](const WidgetVisto& v) {
        const QWidget* h = v.widget;
        const auto* d = qobject_cast<const esquema::Esquema*>(h);
        // A picture's sheet may run past the window where it is blank: what
        // counts is what it draws.
        const QRect lugar =
            d ? d->transformacion().mapRect(dibujado(*d)).toAlignedRect().translated(v.origen) : QRect(v.origen, h->size());
        if (!lugar.isEmpty()) {
            if (!cliente.contains(lugar))
                r.fuera.push_back({Regla::Fuera, h->objectName(), QString(),
                                   QStringLiteral("at %1 runs out of the window's client area %2")
                                       .arg(rectangulo(lugar), rectangulo(cliente))});
            else if (!v.corte.contains(lugar))
                r.fuera.push_back({Regla::Fuera, h->objectName(), QString(),
                                   QStringLiteral("at %1 runs out of its container %2 %3")
                                       .arg(rectangulo(lugar), v.contenedor->objectName(), rectangulo(v.corte))});
        }
        const QRect ve = QRect(v.origen, h->size()) & v.corte;
        if (d && !ve.isEmpty()) r.dibujos.push_back({d, ve, v.origen, v.orden});
    });
    return r;
}

} // namespace

// ---- the reading rules ----

namespace {

// Holds a window's declared overlaps as a child object.
class Solapes : public QObject {
public:
    Solapes(QWidget* ventana, std::vector<Solape> s) : QObject(ventana), lista(std::move(s)) {
        setObjectName(QStringLiteral("disenos::Solapes"));
    }
    std::vector<Solape> lista;
};

const Solapes* solapesDe(const QWidget* ventana) {
    return dynamic_cast<const Solapes*>(
        ventana->findChild<QObject*>(QStringLiteral("disenos::Solapes"), Qt::FindDirectChildrenOnly));
}

constexpr char kPropiedadSolape[] = "disenos_solape";

// Whether `sobre` (a Solape's) names the control: it or kCualquiera, or a
// list of names separated by blanks that holds it.
bool nombra(const char* sobre, const QString& nombre) {
    const QLatin1String s(sobre);
    if (s == QLatin1String(kCualquiera)) return true;
    if (s == QLatin1String(kDibujo)) return false;
    for (const QString& n : QString(s).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (n == nombre) return true;
    return false;
}

bool declarado(const std::vector<Solape>& lista, const QWidget* a, const QWidget* b) {
    const QString na = a->objectName(), nb = b->objectName();
    const auto de = [](const QWidget* w) { return w->property(kPropiedadSolape).toByteArray(); };
    if (nombra(de(a).constData(), nb) || nombra(de(b).constData(), na)) return true;
    return std::any_of(lista.begin(), lista.end(), [&](const Solape& s) {
        return (nombra(s.control, na) && nombra(s.sobre, nb)) || (nombra(s.control, nb) && nombra(s.sobre, na));
    });
}

bool sobreDibujoDeclarado(const std::vector<Solape>& lista, const QWidget* a) {
    if (a->property(kPropiedadSolape).toByteArray() == kDibujo) return true;
    const QString n = a->objectName();
    return std::any_of(lista.begin(), lista.end(), [&](const Solape& s) {
        return QLatin1String(s.sobre) == QLatin1String(kDibujo) && nombra(s.control, n);
    });
}

// The word-wrap breaks that part what a student reads as one: a number from
// its unit, a name and its equals sign from the value.
QString primera(const QString& linea) { return linea.simplified().section(QLatin1Char(' '), 0, 0); }
QString ultima(const QString& linea) { return linea.simplified().section(QLatin1Char(' '), -1); }

std::optional<QString> corteDeValor(const std::vector<LineaDibujada>& lineas) {
    for (size_t i = 1; i < lineas.size(); ++i) {
        if (lineas[i].escrita) continue;
        const QString antes = lineas[i - 1].texto.simplified(), despues = lineas[i].texto.simplified();
        if (antes.isEmpty() || despues.isEmpty()) continue;
        const auto corte = [&] { return QStringLiteral("\"%1\" | \"%2\"").arg(antes, despues); };
        if (esNumero(ultima(antes)) && esUnidad(primera(despues)))
            return QStringLiteral("the word wrap splits a number from its unit: ") + corte();
        if (antes.endsWith(QLatin1Char('=')))
            return QStringLiteral("the word wrap splits a name from its value: ") + corte();
        if (esUnidad(despues)) return QStringLiteral("the word wrap leaves a unit alone on a line: ") + corte();
    }
    return std::nullopt;
}

double solape(const QRectF& a, const QRectF& b) {
    const QRectF x = a.intersected(b);
    return x.isEmpty() ? 0 : x.width() * x.height();
}

// A caption's line over a piece of the picture: more than this much of the
// grid's area in common (a fiftieth of a grid square).
constexpr double kSolapeDibujo = 0.02;
// Two texts, or a text and a control over it, share more than a pixel's
// width each way.
constexpr int kSolapeTexto = 2;

bool seTapan(const QRect& a, const QRect& b) {
    const QRect x = a & b;
    return x.width() >= kSolapeTexto && x.height() >= kSolapeTexto;
}

// What a piece covers of the picture: a two-terminal symbol (and a meter)
// its body and the thin lead between its pins, anything else its bounds.
struct Ocupa {
    QRectF r[2];
    int n;
};
Ocupa ocupa(const esquema::Pieza& p) {
    if (p.pines.size() == 2 && !p.nucleo.isEmpty()) {
        constexpr double kMedioTrazo = 0.07;
        return {{p.nucleo.boundingRect(), QRectF(p.pines[0], p.pines[1])
                                              .normalized()
                                              .adjusted(-kMedioTrazo, -kMedioTrazo, kMedioTrazo, kMedioTrazo)},
                2};
    }
    return {{p.cuerpo, QRectF()}, 1};
}

// A rectangle of the picture's grid, for a message.
QString enRejilla(const QRectF& r) {
    return QStringLiteral("(grid %1-%2, %3-%4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

QString nombrePieza(const esquema::Pieza& p) {
    return p.etiqueta.isEmpty() ? p.tipo : p.tipo + QLatin1Char(' ') + QString(p.etiqueta).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void declararSolapes(QWidget* ventana, std::vector<Solape> solapes) {
    delete const_cast<Solapes*>(solapesDe(ventana));
    if (!solapes.empty()) new Solapes(ventana, std::move(solapes));
}

void declararSolape(QWidget* control, const char* sobre) { control->setProperty(kPropiedadSolape, QByteArray(sobre)); }

std::vector<Solape> solapesDeclarados(const QWidget* ventana) {
    const Solapes* s = ventana ? solapesDe(ventana) : nullptr;
    return s ? s->lista : std::vector<Solape>{};
}

const char* nombreRegla(Regla r) {
    switch (r) {
    case Regla::Partido: return "split";
    case Regla::Tapa: return "covers";
    case Regla::SobreDibujo: return "over the drawing";
    case Regla::Fuera: return "outside";
    }
    return "";
}

std::vector<Hallazgo> revisarLectura(const QWidget* ventana) {
    std::vector<Hallazgo> r;
    if (!ventana) return r;
    const Recorrido todo = recorrer(ventana);
    const std::vector<Solape> solapes = solapesDeclarados(ventana);
    r = todo.fuera;
    const auto& t = todo.textos;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto* l = qobject_cast<const QLabel*>(t[i].control);
        std::vector<LineaDibujada> lineas;
        if (l) {
            lineas = lineasDibujadas(l);
            if (auto d = corteDeValor(lineas)) r.push_back({Regla::Partido, l->objectName(), t[i].texto, *d});
        }
        // Each later control over this one's text.
        for (size_t j = i + 1; j < t.size(); ++j) {
            if (!seTapan(t[j].huella, t[i].area)) continue;
            const QString a = t[j].control->objectName(), b = t[i].control->objectName();
            if (declarado(solapes, t[j].control, t[i].control)) continue;
            const QString otro = enUnaLinea(t[i].texto);
            r.push_back({Regla::Tapa, a, t[j].texto,
                         QStringLiteral("%1 covers %2 %3 \"%4\"")
                             .arg(rectangulo(t[j].huella), b, rectangulo(t[i].area), otro.left(60))});
        }
        // A caption over the picture's parts and wires.
        if (!l || todo.dibujos.empty() || sobreDibujoDeclarado(solapes, l)) continue;
        std::optional<QString> sobre;
        for (const DibujoVisto& d : todo.dibujos) {
            // A label painting its own background over the picture hides it.
            if (!d.visible.intersects(t[i].area) || (t[i].opaco && t[i].orden > d.orden)) continue;
            const QTransform aRejilla = d.esquema->transformacion().inverted();
            for (const LineaDibujada& ln : lineas) {
                const QRect enVentana = ln.tinta.translated(t[i].origen) & t[i].area & d.visible;
                if (enVentana.isEmpty()) continue;
                const QRectF g = aRejilla.mapRect(QRectF(enVentana.translated(-d.origen)));
                for (const esquema::Pieza& p : d.esquema->piezas()) {
                    const Ocupa o = ocupa(p);
                    const QRectF* tocado = nullptr;
                    for (int k = 0; k < o.n && !tocado; ++k)
                        if (solape(g, o.r[k]) + solape(g, p.rotulo) >= kSolapeDibujo)
                            tocado = solape(g, o.r[k]) > 0 ? &o.r[k] : &p.rotulo;
                    if (!tocado) continue;
                    sobre = QStringLiteral("its line \"%1\" %2 lies over %3 %4 of %5")
                                .arg(ln.texto.trimmed(), enRejilla(g), nombrePieza(p), enRejilla(*tocado),
                                     d.esquema->objectName());
                    break;
                }
                if (sobre) break;
            }
            if (sobre) break;
        }
        if (sobre) r.push_back({Regla::SobreDibujo, l->objectName(), t[i].texto, *sobre});
    }
    return r;
}

QString describir(const std::vector<Hallazgo>& lista) {
    QStringList l;
    for (const auto& h : lista)
        l << QStringLiteral("[%1] %2 \"%3\": %4")
                 .arg(QLatin1String(nombreRegla(h.regla)), h.control, enUnaLinea(h.texto), h.detalle);
    return l.join(QLatin1Char('\n'));
}

} // namespace disenos
