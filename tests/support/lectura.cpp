#include "support/lectura.h"

#include "designers/framework/ajuste.h"
#include "schematic/esquema.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>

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
    // The results panel covers the window, whose boxes it hides, until its
    // close button; the class B windows show the last two boxes, Ic(max)
    // and Vce(sat), in the places of the power and load boxes.
    static const std::map<QString, std::vector<Solape>> tabla{
        {QStringLiteral("Form10"), {{"SSPanel2", kCualquiera}, {"Text11", "Text1"}, {"Text12", "Text2"}}},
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

// Whether the window lays `a` over `b` on purpose. A help box stands over
// whatever it reaches.
bool declarado(const std::vector<Solape>& lista, const QWidget* a, const QWidget* b) {
    if (qobject_cast<const QPlainTextEdit*>(a) || qobject_cast<const QPlainTextEdit*>(b)) return true;
    const QString na = a->objectName(), nb = b->objectName();
    return std::any_of(lista.begin(), lista.end(), [&](const Solape& s) {
        return (nombra(s.control, na) && nombra(s.sobre, nb)) || (nombra(s.control, nb) && nombra(s.sobre, na));
    });
}

bool sobreDibujoDeclarado(const std::vector<Solape>& lista, const QWidget* a) {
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
        if (disenos::esNumero(ultima(antes)) && disenos::esUnidad(primera(despues)))
            return QStringLiteral("the word wrap splits a number from its unit: ") + corte();
        if (antes.endsWith(QLatin1Char('=')))
            return QStringLiteral("the word wrap splits a name from its value: ") + corte();
        if (disenos::esUnidad(despues)) return QStringLiteral("the word wrap leaves a unit alone on a line: ") + corte();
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


// A circuit picture shown on the window.
struct DibujoVisto {
    const esquema::Esquema* esquema;
    QRect visible;  // in the window's coordinates
    QPoint origen;
    int orden;
};

struct Recorrido {
    std::vector<disenos::TextoPintado> textos;  // in the order they are painted
    std::vector<DibujoVisto> dibujos;
    std::vector<Hallazgo> fuera;
};

// What a picture draws (its pieces with their labels), in grid units.
QRectF dibujado(const esquema::Esquema& d) {
    QRectF r;
    for (const esquema::Pieza& p : d.piezas()) r = r.isNull() ? p.limites : r.united(p.limites);
    return r;
}

Recorrido recorrer(const QWidget* ventana) {
    Recorrido r;
    const QRect cliente = disenos::areaCliente(ventana);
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
        else if (d && !p.visible.isEmpty()) r.dibujos.push_back({d, p.visible, p.origen, p.orden});
    });
    return r;
}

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

const char* nombreRegla(Regla r) {
    switch (r) {
    case Regla::Partido: return "split";
    case Regla::Tapa: return "covers";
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
    r = todo.fuera;
    const auto& t = todo.textos;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto* l = qobject_cast<const QLabel*>(t[i].control);
        std::vector<LineaDibujada> lineas;
        if (l) {
            lineas = disenos::lineasDibujadas(l);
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

} // namespace prueba
