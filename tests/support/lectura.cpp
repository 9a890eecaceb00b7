#include "support/lectura.h"

#include "support/ayudas.h"

#include "designers/framework/ajuste.h"
#include "platform/lugares.h"
#include "designers/framework/controles.h"
#include "schematic/esquema.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <typeindex>
#include <typeinfo>

namespace prueba {

using disenos::LineaDibujada;

namespace {

std::optional<TextoQueNoCabe> medirRotulo(const QLabel* l) {
    const QString texto = l->text();
    if (texto.isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    const QRect cr = disenos::rectanguloTexto(l);
    const QSize t = disenos::tamanoTexto(l, cr.width());
    if (t.width() <= cr.width() && t.height() <= cr.height()) return std::nullopt;
    return TextoQueNoCabe{l->objectName(), texto, t, cr.size()};
}

std::optional<TextoQueNoCabe> medirCaja(const QLineEdit* c) {
    const QString texto = c->displayText();
    if (texto.isEmpty()) return std::nullopt;
    const QSize tiene = disenos::areaCaja(c).size();
    const QFontMetrics fm = c->fontMetrics();
    const QSize necesita(fm.horizontalAdvance(texto), fm.height());
    if (necesita.width() <= tiene.width() && necesita.height() <= tiene.height()) return std::nullopt;
    return TextoQueNoCabe{c->objectName(), texto, necesita, tiene};
}

// A text on one line of a message: its line feeds written as \n.
QString enUnaLinea(QString texto) { return texto.replace(QLatin1Char('\n'), QStringLiteral("\\n")); }

QString rectangulo(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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

std::vector<Solape> solapesDe(const QWidget* ventana) {
    // The results panel covers the window, whose boxes it hides, and the
    // drawing whole, until its close button; the class B windows show the
    // last two boxes, Ic(max) and Vce(sat), in the places of the power and
    // load boxes.
    static const std::map<QString, std::vector<Solape>> tabla{
        {QStringLiteral("Form10"),
         {{"SSPanel2", kCualquiera}, {"SSPanel2", kDibujo}, {"Text11", "Text1"}, {"Text12", "Text2"}}},
        {QStringLiteral("Form11"), {{"Text11", "Text1"}, {"Text12", "Text2"}}},
        // The boxes of the design's first steps share one place, one shown
        // over the other; the current markers' numbers stand on their leads.
        {QStringLiteral("Form13"),
         {{"Text1 Text2 Text3 Text4 Text5 Text8 Text9 Text10", "Text1 Text2 Text3 Text4 Text5 Text8 Text9 Text10"},
          {"Label4 Label31 Label33", kDibujo}}},
        // The beta boxes in the places of the power and load boxes.
        {QStringLiteral("Form15"), {{"Text10 Text11", "Text1 Text2"}}},
        // The analysis panel's explanation stands over the input column.
        {QStringLiteral("Form3"), {{"SSPanel4", kCualquiera}}},
    };
    if (!ventana) return {};
    const auto i = tabla.find(ventana->objectName());
    return i == tabla.end() ? std::vector<Solape>{} : i->second;
}

namespace {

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

// Whether the window lays `a` over `b` on purpose (one way: `b` over `a`
// is another matter).
bool declarado(const std::vector<Solape>& lista, const QWidget* a, const QWidget* b) {
    const QString na = a->objectName(), nb = b->objectName();
    return std::any_of(lista.begin(), lista.end(), [&](const Solape& s) {
        return nombra(s.control, na) && nombra(s.sobre, nb);
    });
}

bool sobreDibujoDeclarado(const std::vector<Solape>& lista, const QWidget* a) {
    const QString n = a->objectName();
    return std::any_of(lista.begin(), lista.end(), [&](const Solape& s) {
        return QLatin1String(s.sobre) == QLatin1String(kDibujo) && nombra(s.control, n);
    });
}

// ---- a value beside its caption ----
// Read as the student reads it, apart from the program's own rule for what
// it keeps together (ajuste.h): a unit or a value sign the program does not
// know shows here as a split.

bool leeUnidad(const QString& palabra);

// A number as a caption writes it ("12.5", "-0,66", "2e-3"), glued to the
// name and the "=" or ":" before it ("Rb1=12.5", "es:12.5"), opening a
// bracket ("(200"), with a comma, a colon or a closing bracket after it, or
// its unit glued to it ("23.0571Volts,").
bool leeNumero(const QString& palabra) {
    static const QRegularExpression re(
        QStringLiteral("^([^=:]*[=:])?\\(?[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch m = re.match(palabra);
    if (!m.hasMatch()) return false;
    const QString resto = palabra.mid(m.capturedLength());
    static const QRegularExpression cierre(QStringLiteral("^[,;:)]?$"));
    return cierre.match(resto).hasMatch() || (resto[0].isLetter() && leeUnidad(resto));
}

// The units the designers write after a number, as they spell them.
bool leeUnidad(const QString& palabra) {
    static const QSet<QString> unidades = [] {
        QSet<QString> s;
        const char* const sueltas[] = {
            // voltage
            "V", "Volt", "Volts", "volt", "volts", "voltios", "Vpp", "Vef", "V(ef)", "V(r.m.s.)",
            // current
            "A", "Amp", "Amps", "Amper", "Amperes", "microÄ",
            // power
            "W", "Watt", "Watts",
            // resistance
            "ohm", "ohms", "Ohm", "Ohms", "\u2126", "K", "k", "M", "mega",
            // capacitance
            "F", "Faradios", "mf", "nf", "pf",
            // frequency, cycles a second
            "Hz", "hertz", "Hertz", "c/s",
            // temperature, angle
            "\u00b0C", "\u00baC", "\u00b0",
            // ratio
            "%", "dB", "db",
            // time
            "s", "seg",
        };
        for (const char* u : sueltas) s.insert(QString::fromUtf8(u));
        // The prefixed ones: mV, mA, microA, KOhms, microF, KHz...
        const char* const prefijos[] = {"m", "micro", "\u00b5", "u", "n", "nano", "p", "pico", "K", "k", "kilo", "M"};
        const char* const bases[] = {"V", "A", "W", "F", "Faradios", "Hz", "ohm", "ohms", "Ohm", "Ohms", "\u2126", "seg"};
        for (const char* p : prefijos)
            for (const char* b : bases) s.insert(QString::fromUtf8(p) + QString::fromUtf8(b));
        return s;
    }();
    // The punctuation after it and the brackets round it.
    QString p = palabra;
    while (!p.isEmpty() && QStringLiteral(".,;:").contains(p.back())) p.chop(1);
    if (unidades.contains(p)) return true;
    if (p.startsWith(QLatin1Char('(')) || p.startsWith(QLatin1Char('['))) p.remove(0, 1);
    while (!p.isEmpty() && QStringLiteral(")].,;:").contains(p.back())) p.chop(1);
    return unidades.contains(p);
}

// Signs that join the words of a formula's value: "1,5 x RLw", "Eopp / (2 x RLw)".
bool esSigno(const QString& palabra) {
    static const QSet<QString> signos{QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("*"),
                                      QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("+"),
                                      QStringLiteral("-"), QStringLiteral("^"), QStringLiteral("="),
                                      QStringLiteral("=>"), QStringLiteral(">"), QStringLiteral("<")};
    return signos.contains(palabra);
}

// A word that ends a clause: the value does not run past it.
bool cierraFrase(const QString& palabra) {
    return palabra.endsWith(QLatin1Char(',')) || palabra.endsWith(QLatin1Char(';')) ||
           palabra.endsWith(QLatin1Char('.'));
}

int parentesis(const QString& palabra) { return int(palabra.count(QLatin1Char('('))) - int(palabra.count(QLatin1Char(')'))); }

// What keeps two neighbouring words of a written line on one line.
enum class Lazo { Ninguno, Unidad, Nombre, Valor };

// Between each word and the next: a number and its unit; a name (with its
// bracketed part), its "=" and its value; a caption's ":" and the number
// after it; the words of a value, which runs from its "=" (or the number
// after a ":") while its words are joined by signs, a bracket is open, a
// unit follows its number or a bracketed remark follows it ("1,5 x RLw
// (ohmmica)", "169 mF (200 c/s)"), up to a comma, semicolon or full stop;
// a formula in brackets, wherever it stands ("( Po x RLw)").
std::vector<Lazo> lazos(const QStringList& p) {
    std::vector<Lazo> r(p.isEmpty() ? 0 : size_t(p.size() - 1), Lazo::Ninguno);
    const auto dosPuntos = [](const QString& w) { return w == QLatin1String(":") || w.endsWith(QLatin1Char(':')); };
    auto valorDesde = [&](qsizetype k) {
        int abiertos = std::max(0, parentesis(p[k]));
        for (qsizetype j = k; j + 1 < p.size(); ++j) {
            const QString &a = p[j], &b = p[j + 1];
            if (abiertos <= 0 && cierraFrase(a)) break;
            const bool sigue = abiertos > 0 || esSigno(a) || esSigno(b) || a.endsWith(QLatin1Char('=')) ||
                               a.endsWith(QLatin1Char('(')) || b.startsWith(QLatin1Char('=')) ||
                               b.startsWith(QLatin1Char('(')) || (leeNumero(a) && leeUnidad(b));
            if (!sigue) break;
            if (r[size_t(j)] == Lazo::Ninguno) r[size_t(j)] = Lazo::Valor;
            abiertos += parentesis(b);
        }
    };
    for (qsizetype j = 0; j + 1 < p.size(); ++j) {
        const QString &a = p[j], &b = p[j + 1];
        if (leeNumero(a) && leeUnidad(b)) r[size_t(j)] = Lazo::Unidad;
        else if (a.endsWith(QLatin1Char('=')) || b.startsWith(QLatin1Char('=')) || a == QLatin1String("=>") ||
                 (dosPuntos(a) && leeNumero(b)))
            r[size_t(j)] = Lazo::Nombre;
        else if (b.startsWith(QLatin1Char(':')) &&
                 (b == QLatin1String(":") ? j + 2 < p.size() && leeNumero(p[j + 2]) : leeNumero(b)))
            r[size_t(j)] = Lazo::Nombre;
        // A name's bracketed part: "Eq (min) =", "Rb1 (total)=".
        else if (b.startsWith(QLatin1Char('(')) &&
                 (b.endsWith(QLatin1Char('=')) || (j + 2 < p.size() && p[j + 2].startsWith(QLatin1Char('=')))))
            r[size_t(j)] = Lazo::Nombre;
    }
    // A formula in brackets wherever it stands: "cuadrada ( Po x RLw)".
    for (qsizetype k = 0; k < p.size(); ++k) {
        int abiertos = parentesis(p[k]);
        if (abiertos <= 0) continue;
        qsizetype fin = k;
        bool formula = false;
        while (abiertos > 0 && fin + 1 < p.size()) {
            ++fin;
            formula = formula || (esSigno(p[fin]) && p[fin] != QLatin1String("-"));
            abiertos += parentesis(p[fin]);
        }
        if (abiertos > 0 || !formula) continue;
        for (qsizetype j = k; j < fin; ++j)
            if (r[size_t(j)] == Lazo::Ninguno) r[size_t(j)] = Lazo::Valor;
        k = fin;
    }
    for (qsizetype k = 0; k < p.size(); ++k) {
        const QString& w = p[k];
        const qsizetype igual = w.indexOf(QLatin1Char('='));
        if (igual >= 0 && igual + 1 < w.size() && w[igual + 1] != QLatin1Char('>')) valorDesde(k);  // "Rb2=3.0", "=160"
        else if (k > 0 && (p[k - 1].endsWith(QLatin1Char('=')) || p[k - 1] == QLatin1String("=>"))) valorDesde(k);
        else if (leeNumero(w) && (w.contains(QLatin1Char(':')) || (k > 0 && dosPuntos(p[k - 1])))) valorDesde(k);
    }
    return r;
}

} // namespace

std::optional<QString> corteDeValor(const std::vector<LineaDibujada>& lineas) {
    // Each written line with the word-wrap breaks inside it: after which
    // of its words each drawn line ends.
    for (size_t i = 0; i < lineas.size();) {
        size_t fin = i + 1;
        while (fin < lineas.size() && !lineas[fin].escrita) ++fin;
        QStringList palabras;
        struct Corte {
            qsizetype palabra;     // the last word before it
            size_t antes, despues;  // the drawn lines round it
        };
        std::vector<Corte> cortes;
        size_t previa = i;
        for (size_t k = i; k < fin; ++k) {
            const QStringList ps = lineas[k].texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (ps.isEmpty()) continue;
            if (!palabras.isEmpty()) cortes.push_back({palabras.size() - 1, previa, k});
            palabras << ps;
            previa = k;
        }
        const std::vector<Lazo> l = lazos(palabras);
        for (const Corte& c : cortes) {
            const auto j = size_t(c.palabra);
            const QString despues = lineas[c.despues].texto.simplified();
            const QString corte =
                QStringLiteral(": \"%1\" | \"%2\"").arg(lineas[c.antes].texto.simplified(), despues);
            if (l[j] == Lazo::Unidad) return QStringLiteral("the word wrap splits a number from its unit") + corte;
            if (l[j] == Lazo::Nombre) return QStringLiteral("the word wrap splits a name from its value") + corte;
            if (l[j] == Lazo::Valor) return QStringLiteral("the word wrap splits a value") + corte;
            if (leeUnidad(despues)) return QStringLiteral("the word wrap leaves a unit alone on a line") + corte;
        }
        i = fin;
    }
    return std::nullopt;
}

namespace {

// Two texts, or a text and a control over it, share more than a pixel's
// width each way.
constexpr int kSolapeTexto = 2;
// A caption reads clear of the picture with this many blank pixels round its ink.
constexpr int kHolgura = 3;

bool seTapan(const QRect& a, const QRect& b) {
    const QRect x = a & b;
    return x.width() >= kSolapeTexto && x.height() >= kSolapeTexto;
}

// A picture shown on the window: a circuit picture or another drawing (an
// icon, the instrument, a frame round a group of boxes).
struct DibujoVisto {
    const QWidget* w;
    const esquema::Esquema* esquema;  // a circuit picture, else nullptr
    QRect visible;                    // in the window's coordinates
    QPoint origen;
    int orden;
    bool marco = false;  // a frame: only a caption's own ink may not cross its lines
};

struct Recorrido {
    std::vector<disenos::TextoPintado> textos;  // in the order they are painted
    std::vector<DibujoVisto> dibujos;
    std::vector<Hallazgo> fuera;
};

// Whether a control is a frame (disenos::nuevoMarco), of the type such a
// frame is: its lines are part of the window's picture.
bool esMarco(const QWidget* w) {
    static const std::type_index marco = [] {
        QWidget padre;
        const QWidget* muestra = disenos::nuevoMarco(&padre, QString(), 0, 0, 15, 15);
        return std::type_index(typeid(*muestra));
    }();
    return w && std::type_index(typeid(*w)) == marco;
}

// What a picture draws (its pieces with their labels), in grid units.
QRectF dibujado(const esquema::Esquema& d) {
    QRectF r;
    for (const esquema::Pieza& p : d.piezas()) r = r.isNull() ? p.limites : r.united(p.limites);
    return r;
}

Recorrido recorrer(const QWidget* ventana) {
    Recorrido r;
    const QRect cliente = plat::areaCliente(ventana);
    disenos::recorrerPintados(ventana, [&](const disenos::Pintado& p) {
        const QWidget* h = p.control;
        const auto* d = qobject_cast<const esquema::Esquema*>(h);
        // A picture's sheet may run past the window where it is blank: what
        // counts is what it draws.
        const QRect lugar = d ? d->transformacion().mapRect(dibujado(*d)).toAlignedRect().translated(p.origen)
                              : QRect(p.origen, h->size());
        if (!lugar.isEmpty()) {
            if (!cliente.contains(lugar))
                r.fuera.push_back({Regla::Fuera, h->objectName(), QString(),
                                   QStringLiteral("at %1 runs out of the window's client area %2")
                                       .arg(rectangulo(lugar), rectangulo(cliente))});
            else if (!p.contenedor.contains(lugar))
                r.fuera.push_back({Regla::Fuera, h->objectName(), QString(),
                                   QStringLiteral("at %1 runs out of its container %2 %3")
                                       .arg(rectangulo(lugar), h->parentWidget()->objectName(),
                                            rectangulo(p.contenedor))});
        }
        if (auto t = disenos::textoPintado(p)) r.textos.push_back(std::move(*t));
        else if ((d || qobject_cast<const disenos::Imagen*>(h) || esMarco(h)) && !p.visible.isEmpty())
            r.dibujos.push_back({h, d, p.visible, p.origen, p.orden, esMarco(h)});
    });
    return r;
}

// ---- the picture's ink ----

// What a circuit picture draws at its size: every piece its drawing records
// (symbols, wires, dots and texts, with their places), its sheet and the
// widget's size. Another drawing draws something else.
QByteArray huellaDelDibujo(const esquema::Esquema& e) {
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly);
    o << e.size() << e.dibujo().tamano << e.dibujo().origen;
    for (const esquema::Pieza& p : e.piezas()) o << p.tipo << p.etiqueta << p.limites << p.cuerpo << p.rotulo;
    return b;
}

// The picture as it paints itself, on a transparent ground; a circuit
// picture's is kept on the widget while it draws the same at the same size
// (so that the check draws it once).
QImage pintura(const QWidget* w) {
    const auto* e = qobject_cast<const esquema::Esquema*>(w);
    const QByteArray clave = e ? huellaDelDibujo(*e) : QByteArray();
    if (e && w->property("prueba_tinta_clave").toByteArray() == clave) return w->property("prueba_tinta").value<QImage>();
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        if (e) esquema::pintar(p, e->dibujo(), QRectF(w->rect()));
        else const_cast<QWidget*>(w)->render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    if (e) {
        auto* m = const_cast<QWidget*>(w);
        m->setProperty("prueba_tinta", img);
        m->setProperty("prueba_tinta_clave", clave);
    }
    return img;
}

// A pixel a student sees as ink: opaque enough and darker than a light ground.
bool esTinta(QRgb c) {
    // Over a light ground (the window's grey): a thin line the antialiasing
    // spreads over two pixels at half strength each reads as a line.
    constexpr int kFondo = 240;
    const QRgb u = qUnpremultiply(c);
    const int a = qAlpha(u);
    return (a * qGray(u) + (255 - a) * kFondo) / 255 < 200;
}

// The first pixel of ink inside r (the picture's coordinates).
std::optional<QPoint> tintaEn(const QImage& img, const QRect& r) {
    const QRect x = r & img.rect();
    for (int y = x.top(); y <= x.bottom(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int c = x.left(); c <= x.right(); ++c)
            if (esTinta(fila[c])) return QPoint(c, y);
    }
    return std::nullopt;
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

// The piece of a circuit picture whose ink is at `punto` (the picture's
// pixels), for a message: the nearest one whose rectangle holds it.
QString piezaEn(const esquema::Esquema& e, const QPoint& punto) {
    const QPointF g = e.transformacion().inverted().map(QPointF(punto) + QPointF(0.5, 0.5));
    const esquema::Pieza* mejor = nullptr;
    double area = 0;
    for (const esquema::Pieza& p : e.piezas()) {
        for (const QRectF& r : {p.cuerpo, p.rotulo}) {
            if (!r.adjusted(-0.3, -0.3, 0.3, 0.3).contains(g)) continue;
            const double a = r.width() * r.height();
            if (!mejor || a < area) {
                mejor = &p;
                area = a;
            }
        }
    }
    return QStringLiteral("%1 at %2").arg(mejor ? nombrePieza(*mejor) : QStringLiteral("its ink"),
                                          enRejilla(QRectF(g, QSizeF(0, 0))));
}

// ---- who stands over what ----

// A balloon: a label shown over the window while the mouse is over a control.
bool esGlobo(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->autoFillBackground() && l->palette().color(QPalette::Window) == disenos::kColorGlobo;
}

// A help box or a declared cover: over what it reaches.
struct Cubierta {
    const QWidget* control;
    bool ayuda = false;  // a help box
};

std::vector<Cubierta> cubiertas(const QWidget* ventana, const std::vector<Solape>& solapes) {
    std::vector<Cubierta> r;
    const CajasAyuda a = cajasAyuda(ventana);
    for (const QPlainTextEdit* t : {a.es, a.en})
        if (t) r.push_back({t, true});
    for (const Solape& s : solapes) {
        if (QLatin1String(s.sobre) != QLatin1String(kCualquiera)) continue;
        for (const QString& n : QString::fromLatin1(s.control).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const auto* w = ventana->findChild<const QWidget*>(n)) r.push_back({w, false});
    }
    return r;
}

const Cubierta* cubiertaDe(const std::vector<Cubierta>& c, const QWidget* w) {
    for (const Cubierta& x : c)
        if (x.control == w) return &x;
    return nullptr;
}

// ---- a caption written on one line ----

// The labels of a designer window meant as paragraphs, which the word wrap
// lays out at will, by the window's name: the sentences that explain or
// instruct (not a result), and the proposals laid out on several lines by
// design (a value, then what to do with it).
const std::map<QString, QStringList>& parrafos() {
    static const std::map<QString, QStringList> tabla{
        // The Rb2 and preset proposals and the low-voltage warning take
        // two to four lines of their places.
        {QStringLiteral("Form2"), {"statu22", "statu24", "statu25"}},
        {QStringLiteral("desaco"), {"statu22", "statu24", "statu25"}},
        {QStringLiteral("ParcDesac"), {"statu22", "statu24", "statu25"}},
        // The explanation column and the instrument's message; the RL and
        // Res proposals, value and then what to do with it.
        {QStringLiteral("Form3"), {"SSPanel3", "SSPanel4", "Label30", "Label28"}},
        // The RL, Rb1 and Rb2 proposals, value and then what to do with it.
        {QStringLiteral("Form4"), {"Label19", "Label21", "Label24"}},
        {QStringLiteral("Form9"), {"Label19", "Label21", "Label24"}},
        {QStringLiteral("Form17"), {"Label19", "Label21", "Label24"}},
        // The explanation panel.
        {QStringLiteral("Form12"), {"SSPanel1"}},
        // The instructions above the drawing, the considerations; the
        // formulas panel's sentences (its formulas each fit one line).
        {QStringLiteral("Form13"), {"Label6", "Label25", "Label27", "Label29"}},
        {QStringLiteral("Form18"), {"Label27"}},
        // The analysis sheet's comments.
        {QStringLiteral("Form6"), {"Label1"}},
        // The class B windows' instruction line and the explanation of the
        // box under the mouse; the Darlington window's remark on the
        // cut-off frequency.
        {QStringLiteral("Form10"), {"Label1", "Label7"}},
        {QStringLiteral("Form11"), {"Label1", "Label7", "Label30"}},
        // The class A windows' criteria panel, a narrow column beside the
        // output stage.
        {QStringLiteral("Form15"), {"Label15"}},
        {QStringLiteral("form20"), {"Label15"}},
    };
    return tabla;
}

// A label whose text is a paragraph the word wrap lays out at will: the
// explanation panel, the instruction line, a balloon, and those the window
// is declared to have.
bool esParrafo(const QWidget* ventana, const QLabel* l) {
    if (esGlobo(l)) return true;
    const std::vector<const QLabel*> linea = indicaciones(ventana);
    if ((!linea.empty() && linea.front() == l) || panelExplicacion(ventana) == l) return true;
    const auto i = parrafos().find(ventana->objectName());
    return i != parrafos().end() && i->second.contains(l->objectName());
}

// A written line of this many words or more, with no "=" in it, reads as a
// sentence: the word wrap lays it out at will (the split rule keeps its
// values whole). A formula, a name with its value, and a short caption
// stay on one line.
constexpr qsizetype kPalabrasFrase = 8;

bool esFrase(const QString& linea) {
    return !linea.contains(QLatin1Char('=')) &&
           linea.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= kPalabrasFrase;
}

// Each line the text writes (it opens the text or follows a line feed)
// that fits the window's width is drawn on one line, a sentence aside.
std::optional<QString> enVariasLineas(const QWidget* ventana, const QLabel* l, const std::vector<LineaDibujada>& lineas,
                                      int anchoVentana) {
    if (!l->wordWrap() || qobject_cast<const disenos::Encabezados*>(l) || esParrafo(ventana, l)) return std::nullopt;
    const QFontMetrics fm = l->fontMetrics();
    for (size_t i = 0; i < lineas.size(); ++i) {
        if (!lineas[i].escrita) continue;
        QStringList vistas;
        QString escrita;
        for (size_t k = i; k < lineas.size() && (k == i || !lineas[k].escrita); ++k) {
            escrita += lineas[k].texto;
            if (!lineas[k].texto.trimmed().isEmpty()) vistas << lineas[k].texto.trimmed();
        }
        if (vistas.size() < 2 || esFrase(escrita)) continue;
        const int ancho = fm.horizontalAdvance(escrita.trimmed());
        if (ancho > anchoVentana) continue;
        return QStringLiteral("written on one line (%1 px, the window is %2 px wide), drawn on %3: \"%4\"")
            .arg(ancho)
            .arg(anchoVentana)
            .arg(vistas.size())
            .arg(vistas.join(QStringLiteral("\" | \"")));
    }
    return std::nullopt;
}

} // namespace

const char* nombreRegla(Regla r) {
    switch (r) {
    case Regla::Partido: return "split";
    case Regla::Renglon: return "one line";
    case Regla::Tapa: return "covers";
    case Regla::Ayuda: return "help box";
    case Regla::SobreDibujo: return "over the drawing";
    case Regla::Fuera: return "outside";
    }
    return "";
}

std::vector<Hallazgo> revisarLectura(const QWidget* ventana) { return revisarLectura(ventana, solapesDe(ventana)); }

std::vector<Hallazgo> revisarLectura(const QWidget* ventana, const std::vector<Solape>& solapes) {
    std::vector<Hallazgo> r;
    if (!ventana) return r;
    const Recorrido todo = recorrer(ventana);
    const std::vector<Cubierta> cubren = cubiertas(ventana, solapes);
    const int anchoVentana = plat::areaCliente(ventana).width();
    r = todo.fuera;
    const auto& t = todo.textos;
    std::map<const QWidget*, QImage> pinturas;
    auto pinturaDe = [&](const QWidget* w) -> const QImage& {
        auto i = pinturas.find(w);
        if (i == pinturas.end()) i = pinturas.emplace(w, pintura(w)).first;
        return i->second;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const auto* l = qobject_cast<const QLabel*>(t[i].control);
        std::vector<LineaDibujada> lineas;
        if (l) {
            lineas = disenos::lineasDibujadas(l);
            if (auto d = corteDeValor(lineas)) r.push_back({Regla::Partido, l->objectName(), t[i].texto, *d});
            else if (auto d = enVariasLineas(ventana, l, lineas, anchoVentana))
                r.push_back({Regla::Renglon, l->objectName(), t[i].texto, *d});
        }
        // Each later control over this one's text; a help box, or a cover
        // the window declares, hides it whole or leaves it clear.
        for (size_t j = i + 1; j < t.size(); ++j) {
            if (!seTapan(t[j].huella, t[i].area)) continue;
            const QString a = t[j].control->objectName(), b = t[i].control->objectName();
            if (cubiertaDe(cubren, t[j].control)) continue;
            if (declarado(solapes, t[j].control, t[i].control)) continue;
            const QString otro = enUnaLinea(t[i].texto);
            r.push_back({Regla::Tapa, a, t[j].texto,
                         QStringLiteral("%1 covers %2 %3 \"%4\"")
                             .arg(rectangulo(t[j].huella), b, rectangulo(t[i].area), otro.left(60))});
        }
        // A caption or a box over a picture's ink (its parts, wires, marks),
        // or touching it; a balloon and a help box float over the picture.
        if (todo.dibujos.empty() || esGlobo(t[i].control) || qobject_cast<const QAbstractScrollArea*>(t[i].control))
            continue;
        if (l && sobreDibujoDeclarado(solapes, l)) continue;
        std::vector<std::pair<QRect, QString>> zonas;  // in the window's coordinates, and what they show
        std::vector<std::pair<QRect, QString>> tintas;  // the caption's lines' own ink
        if (t[i].opaco) {
            zonas.push_back({t[i].huella.adjusted(1, 1, -1, -1), t[i].texto});
        } else {
            for (const LineaDibujada& ln : lineas) {
                const QRect z = ln.tinta.translated(t[i].origen) & t[i].area;
                if (z.isEmpty()) continue;
                zonas.push_back({z.adjusted(-kHolgura, -kHolgura, kHolgura, kHolgura), ln.texto.trimmed()});
                tintas.push_back({z, ln.texto.trimmed()});
            }
        }
        std::optional<QString> sobre;
        for (const DibujoVisto& d : todo.dibujos) {
            if (d.w == t[i].control) continue;
            // The headings a frame groups stand close to its lines, and a
            // control that paints its ground lies inside its frame or under
            // it: only a caption's ink crossing a frame's line counts.
            for (const auto& [zona, texto] : d.marco ? tintas : zonas) {
                const QRect z = zona & d.visible;
                if (z.isEmpty() || (d.marco && !seTapan(z, z))) continue;
                const auto punto = tintaEn(pinturaDe(d.w), z.translated(-d.origen));
                if (!punto) continue;
                sobre = QStringLiteral("\"%1\" %2 lies over %3 of %4")
                            .arg(texto, rectangulo(z),
                                 d.esquema ? piezaEn(*d.esquema, *punto)
                                           : QStringLiteral("its ink at (%1,%2)").arg(punto->x()).arg(punto->y()),
                                 d.w->objectName());
                break;
            }
            if (sobre) break;
        }
        if (sobre) r.push_back({Regla::SobreDibujo, t[i].control->objectName(), t[i].texto, *sobre});
    }
    // A declared cover hides whole what it reaches of the texts and
    // pictures painted before it, or leaves it clear; a help box is read on
    // its own (revisarAyudas).
    for (const auto& h : t) {
        const Cubierta* c = cubiertaDe(cubren, h.control);
        if (!c || c->ayuda) continue;
        const QString nombre = h.control->objectName();
        auto hallar = [&](const QString& detalle) { r.push_back({Regla::Ayuda, nombre, h.texto.left(40), detalle}); };
        for (const auto& o : t) {
            if (o.orden >= h.orden || o.control == h.control) continue;
            if (h.huella.intersects(o.huella) && !h.huella.contains(o.huella))
                hallar(QStringLiteral("%1 cuts %2 %3 \"%4\"")
                           .arg(rectangulo(h.huella), o.control->objectName(), rectangulo(o.huella),
                                enUnaLinea(o.texto).left(60)));
        }
        for (const DibujoVisto& d : todo.dibujos) {
            if (d.esquema || d.marco || d.orden >= h.orden || !h.huella.intersects(d.visible)) continue;
            if (!h.huella.contains(d.visible) && tintaEn(pinturaDe(d.w), (h.huella & d.visible).translated(-d.origen)))
                hallar(QStringLiteral("%1 cuts the picture %2 %3").arg(rectangulo(h.huella), d.w->objectName(), rectangulo(d.visible)));
        }
    }
    for (Hallazgo& h : revisarAyudas(ventana)) r.push_back(std::move(h));
    return r;
}

QString describir(const std::vector<Hallazgo>& lista) {
    QStringList l;
    for (const auto& h : lista)
        l << QStringLiteral("[%1] %2 \"%3\": %4")
                 .arg(QLatin1String(nombreRegla(h.regla)), h.control, enUnaLinea(h.texto), h.detalle);
    return l.join(QLatin1Char('\n'));
}

} // namespace prueba
