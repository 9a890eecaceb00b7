/*
 * Finds a designer window's help boxes, instruction labels and explanation panel by object name,
 * from a table keyed by the window's name, and checks a shown help box against the screen.
 * revisarAyudas lists the shown widgets in painting order, gives up when a later opaque widget
 * hides the whole box, then judges each widget under the box and each one over it. Boxes and
 * buttons are judged by their rectangles; labels, pictures and the circuit drawing by their
 * rendered pixels, classified as inside or outside the box. ayudaEnSuLugar and ayudaDeSuTamano
 * turn geometry into test failures, and lugarALaDerecha computes a box's place.
 */
#include "support/ayudas.h"

#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>

namespace prueba {

namespace {

// The controls that go with the help boxes, by the window's name: the
// boxes, the instruction labels (separated by blanks, the instruction line
// first) and the explanation panel.
struct Nombres {
    // A null es/en means the window has no help box (Form2 has only instructions and a panel).
    const char* es = nullptr;
    const char* en = nullptr;
    // A list of names separated by spaces; the empty default splits into no labels.
    const char* indicaciones = "";
    // Entries that give only three names fill es, en and indicaciones, so panel stays nullptr
    // there. For those windows panelExplicacion returns nullptr.
    const char* panel = nullptr;
};

const Nombres& nombresDe(const QWidget* ventana) {
    // Returned by reference for a null or unlisted window. Its null names and empty list make
    // every lookup find nothing.
    static const Nombres ninguno;
    // The key is the exact objectName, including case: "form20" and "Form15" are separate entries.
    static const std::map<QString, Nombres> tabla{
        {QStringLiteral("Form2"), {nullptr, nullptr, "STA70", "SSPanel1"}},
        {QStringLiteral("desaco"), {"Text22", "Text23", "STA70", "SSPanel1"}},
        {QStringLiteral("ParcDesac"), {"Text22", "Text23", "STA70", "SSPanel1"}},
        {QStringLiteral("Form3"), {"Text20", "Text19", "SSPanel1"}},
        {QStringLiteral("Form4"), {"Text22", "Text23", "Label33"}},
        {QStringLiteral("Form8"), {"Text22", "Text23", "Label33"}},
        {QStringLiteral("Form9"), {"Text22", "Text23", "SSPanel2"}},
        {QStringLiteral("Form10"), {"Text22", "Text23", "Label1"}},
        {QStringLiteral("Form11"), {"Text22", "Text23", "Label1"}},
        {QStringLiteral("Form12"), {"Text22", "Text23", "SSPanel1"}},
        {QStringLiteral("Form13"), {"Text13", "Text12", "Label25"}},
        // The criteria and the formulas of the step, side by side.
        {QStringLiteral("Form15"), {"Text22", "Text23", "Label15 Label16"}},
        {QStringLiteral("form20"), {"Text22", "Text23", "Label15 Label16"}},
        {QStringLiteral("Form17"), {"Text22", "Text23", "SSPanel2"}},
        {QStringLiteral("Form18"), {"Text22", "Text23", "Label33"}},
    };
    if (!ventana) return ninguno;
    const auto i = tabla.find(ventana->objectName());
    return i == tabla.end() ? ninguno : i->second;
}

// A null name returns nullptr without searching. findChild searches all descendants, not only
// direct children.
template <class W> const W* hijo(const QWidget* ventana, const char* nombre) {
    return nombre ? ventana->findChild<const W*>(QString::fromLatin1(nombre)) : nullptr;
}

// For example, QRect(10, 20, 30, 40) gives "(10,20 30x40)".
QString enPx(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// ---- what the screen shows ----

// A shown widget as the window paints it.
struct Pintura {
    const QWidget* w;
    QPoint origen;  // its top-left corner, in the window's coordinates
    QRect visible;  // what its containers show of it, in the window's coordinates
    // Equal to the widget's index in the list at the time it was pushed.
    int turno;      // its turn in the painting
};

// The shown widgets below the window in the order they are painted: a
// container before its children, the children in their stacking order.
void ordenPintado(const QWidget* w, const QPoint& origen, const QRect& corte, std::vector<Pintura>& r) {
    // Pre-order walk: a widget is pushed before its children, and children() lists sibling widgets
    // in stacking order. Hidden widgets and separate top-level windows are skipped. corte narrows
    // to what each ancestor shows, the recursion stops where nothing is visible, and scroll areas
    // are treated as one piece without descending into them.
    for (const QObject* o : w->children()) {
        const auto* h = qobject_cast<const QWidget*>(o);
        if (!h || h->isHidden() || h->isWindow()) continue;
        const QPoint en = origen + h->pos();
        const QRect visible = QRect(en, h->size()) & corte;
        r.push_back({h, en, visible, int(r.size())});
        if (!visible.isEmpty() && !qobject_cast<const QAbstractScrollArea*>(h)) ordenPintado(h, en, visible, r);
    }
}

// A widget's own painting (not its children's) on a transparent ground.
QImage pintado(const QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Empty RenderFlags leave out both the window background and the children, so only the
    // widget's own drawing lands on the transparent image. The const_cast is there because render
    // is not const.
    const_cast<QWidget*>(w)->render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// A painted pixel the student tells from the window's ground `fondo`.
bool destaca(QRgb c, const QColor& fondo) {
    // Each channel is blended over fondo by the pixel's alpha, and the pixel counts when the
    // summed difference exceeds 90. On a white ground, opaque black gives 765 and stands out.
    // Black at alpha 25 gives (230·255)/255 = 230 per channel, a total of 75, so it does not
    // count. Alpha 0 always blends to fondo exactly.
    const QRgb u = qUnpremultiply(c);
    const int a = qAlpha(u);
    const auto sobreFondo = [a](int canal, int suelo) { return (a * canal + (255 - a) * suelo) / 255; };
    return std::abs(sobreFondo(qRed(u), fondo.red()) - fondo.red()) +
               std::abs(sobreFondo(qGreen(u), fondo.green()) - fondo.green()) +
               std::abs(sobreFondo(qBlue(u), fondo.blue()) - fondo.blue()) >
           90;
}

// Where the pixels of `img` (painted with its corner at `origen`) that show
// inside `zona` lie against `caja` (all in the window's coordinates).
struct Lados {
    bool dentro = false, fuera = false;
};
Lados lados(const QImage& img, const QPoint& origen, const QRect& zona, const QRect& caja, const QColor& fondo) {
    Lados r;
    // The zone is clipped to the image's own area, placed at origen, so the scanline indices below
    // stay inside the image.
    const QRect z = zona & img.rect().translated(origen);
    // Only the row loop stops early once both sides are found; a row already started is scanned to
    // its end.
    for (int y = z.top(); y <= z.bottom() && !(r.dentro && r.fuera); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y - origen.y()));
        for (int x = z.left(); x <= z.right(); ++x) {
            if (!destaca(fila[x - origen.x()], fondo)) continue;
            (caja.contains(x, y) ? r.dentro : r.fuera) = true;
        }
    }
    return r;
}

// A rectangle that shows whole: its part inside `caja` and its part out.
Lados ladosEntero(const QRect& zona, const QRect& caja) {
    // dentro when the rectangles overlap at all, fuera when the overlap is not all of zona. For
    // zona (0,0 10x10) and caja (5,0 10x10), comun is (5,0 5x10), so both are true.
    const QRect comun = zona & caja;
    return {!comun.isEmpty(), comun != zona};
}

// A text with something to read: not blanks alone.
bool tieneLetras(const QString& t) {
    // Empty or blank text gives false.
    return std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isSpace(); });
}

// Newlines become spaces, runs of whitespace collapse, and at most 50 characters are kept for a
// finding's message.
QString resumir(QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified().left(50); }

} // namespace

CajasAyuda cajasAyuda(const QWidget* ventana) {
    if (!ventana) return {};
    const Nombres& n = nombresDe(ventana);
    // The close icon is looked up by one fixed name, and only for windows that name a Spanish box.
    return {hijo<QPlainTextEdit>(ventana, n.es), hijo<QPlainTextEdit>(ventana, n.en),
            n.es ? hijo<QWidget>(ventana, "Image34") : nullptr};
}

const QPlainTextEdit* ayudaVisible(const QWidget* ventana) {
    const CajasAyuda c = cajasAyuda(ventana);
    // The Spanish box wins when both show. isVisibleTo requires every ancestor up to the window to
    // be shown, not only the box itself.
    for (const QPlainTextEdit* t : {c.es, c.en})
        if (t && !t->isHidden() && t->isVisibleTo(ventana)) return t;
    return nullptr;
}

std::vector<const QLabel*> indicaciones(const QWidget* ventana) {
    std::vector<const QLabel*> r;
    if (!ventana) return r;
    // The names keep the table's order, so the instruction line comes first; a name with no
    // matching label is skipped.
    for (const QString& n : QString::fromLatin1(nombresDe(ventana).indicaciones).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (const auto* l = ventana->findChild<const QLabel*>(n)) r.push_back(l);
    return r;
}

const QLabel* panelExplicacion(const QWidget* ventana) {
    return ventana ? hijo<QLabel>(ventana, nombresDe(ventana).panel) : nullptr;
}

std::vector<Hallazgo> revisarAyudas(const QWidget* ventana) {
    std::vector<Hallazgo> r;
    const QPlainTextEdit* ayuda = ayudaVisible(ventana);
    // No shown help box means no findings.
    if (!ayuda) return r;
    std::vector<Pintura> todo;
    ordenPintado(ventana, QPoint(), ventana->rect(), todo);
    const auto suya = std::find_if(todo.begin(), todo.end(), [ayuda](const Pintura& p) { return p.w == ayuda; });
    // The box is missing from the painting list when an ancestor shows none of it or lies inside a
    // scroll area; then there is nothing to check.
    if (suya == todo.end()) return r;
    // Only the part of the box its containers show is used, not its full geometry.
    const QRect caja = suya->visible;
    const QColor fondo = ventana->palette().color(QPalette::Window);
    // A panel painted later over all of it (the results) hides it with the
    // rest: the student sees none of it.
    for (auto p = std::next(suya); p != todo.end(); ++p) {
        // Only a later widget whose visible area holds the whole box can hide it. It does so only
        // if its own rendering is opaque (alpha 255) at every pixel of the box, reached through
        // coordinates relative to that widget's corner.
        if (!p->visible.contains(caja)) continue;
        const QImage img = pintado(p->w);
        bool opaco = true;
        for (int y = caja.top(); y <= caja.bottom() && opaco; ++y)
            for (int x = caja.left(); x <= caja.right() && opaco; ++x)
                opaco = qAlpha(img.pixel(x - p->origen.x(), y - p->origen.y())) == 255;
        if (opaco) return r;
    }
    const QString nombre = ayuda->objectName();
    const QString texto = ayuda->toPlainText().left(40);
    const auto hallar = [&](const QString& detalle) {
        // Every finding starts with the box's visible rectangle, followed by the detail.
        r.push_back({Regla::Ayuda, nombre, texto, enPx(caja) + QLatin1Char(' ') + detalle});
    };

    // What the student must see while the box is up.
    const std::vector<const QLabel*> instruccion = indicaciones(ventana);
    const QLineEdit* ahora = nullptr;
    const QLineEdit* despues = nullptr;
    if (const auto* d = qobject_cast<const disenos::Disenador*>(ventana)) {
        // The focus counts only when it is a shown QLineEdit. cajaSiguiente then names the box
        // after it.
        ahora = qobject_cast<const QLineEdit*>(d->ev.ActiveControl());
        if (ahora && (ahora->isHidden() || !ahora->isVisibleTo(ventana))) ahora = nullptr;
        despues = d->cajaSiguiente(ahora);
    }
    const QWidget* cierre = cajasAyuda(ventana).cierre;

    // Widgets before the box in the list are painted under it.
    for (auto p = todo.begin(); p != suya; ++p) {
        const QWidget* w = p->w;
        // Ancestors contain the box by construction, so they are skipped. The circuit drawing is
        // the exception: its parts are judged one by one.
        if (w->isAncestorOf(ayuda) && !qobject_cast<const esquema::Esquema*>(w)) continue;
        if (!p->visible.intersects(caja)) continue;
        const QString n = w->objectName();
        if (const auto* e = qobject_cast<const esquema::Esquema*>(w)) {
            // Each part of the drawing and each label, whole or clear; the
            // wires between them run on.
            const QImage img = pintado(e);
            const QTransform t = e->transformacion();
            for (const esquema::Pieza& pz : e->piezas()) {
                // Parts of type "W" are skipped, so a wire may run past the box's edge. Each body
                // and label rectangle is mapped through the drawing's transform into window
                // coordinates, and a finding is raised only when its pixels fall on both sides.
                if (pz.tipo == QLatin1String("W")) continue;
                for (const QRectF& g : {pz.cuerpo, pz.rotulo}) {
                    if (g.isEmpty()) continue;
                    const QRect zona = t.mapRect(g).toAlignedRect().translated(p->origen) & p->visible;
                    if (!zona.intersects(caja)) continue;
                    const Lados x = lados(img, p->origen, zona, caja, fondo);
                    if (x.dentro && x.fuera)
                        hallar(QStringLiteral("cuts %1's %2 %3 %4")
                                   .arg(n, pz.tipo, resumir(pz.etiqueta), enPx(zona)));
                }
            }
            continue;
        }
        const auto* l = qobject_cast<const QLabel*>(w);
        const auto* c = qobject_cast<const QLineEdit*>(w);
        const auto* i = qobject_cast<const disenos::Imagen*>(w);
        std::optional<Lados> x;
        QString que;
        // A widget of none of these kinds (a plain container, an empty label) leaves x empty and
        // is not judged.
        if (c || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w)) {
            x = ladosEntero(p->visible, caja);
            if (c) que = c->displayText();
        } else if (l && (!l->pixmap().isNull() || tieneLetras(l->text()))) {
            x = lados(pintado(l), p->origen, p->visible, caja, fondo);
            que = l->text();
        } else if (i) {
            x = lados(pintado(i), p->origen, p->visible, caja, fondo);
        }
        // A widget with nothing inside the box is never a finding.
        if (!x || !x->dentro) continue;
        const QString donde = QStringLiteral("%1 %2").arg(n, enPx(p->visible));
        // The first matching rule wins. Instruction labels, the focused box, the next box, the
        // close icon and pointing-hand pictures are reported whenever the box reaches them at all.
        // Anything else is reported only when it is cut, with parts both inside and outside.
        if (std::find(instruccion.begin(), instruccion.end(), l) != instruccion.end() && l)
            hallar(QStringLiteral("covers the instruction %1 \"%2\"").arg(donde, resumir(que)));
        else if (c && c == ahora)
            hallar(QStringLiteral("covers the box the student types into, %1").arg(donde));
        else if (c && c == despues)
            hallar(QStringLiteral("covers the box the student types into next, %1").arg(donde));
        else if (w == cierre)
            hallar(QStringLiteral("covers its close icon %1").arg(donde));
        else if (i && i->cursor().shape() == Qt::PointingHandCursor)
            hallar(QStringLiteral("covers the icon %1").arg(donde));
        else if (x->fuera)
            hallar(QStringLiteral("cuts %1 \"%2\"").arg(donde, resumir(que)));
    }
    // Nothing the window paints later stands over it.
    for (auto p = std::next(suya); p != todo.end(); ++p) {
        const QWidget* w = p->w;
        // The box's own descendants are skipped. Any other later widget that paints even one pixel
        // inside the box is reported, because it stands over the help.
        if (ayuda->isAncestorOf(w) || !p->visible.intersects(caja)) continue;
        const auto* l = qobject_cast<const QLabel*>(w);
        std::optional<Lados> x;
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
            qobject_cast<const QAbstractButton*>(w))
            x = ladosEntero(p->visible, caja);
        else if ((l && (!l->pixmap().isNull() || tieneLetras(l->text()))) || qobject_cast<const disenos::Imagen*>(w) ||
                 qobject_cast<const esquema::Esquema*>(w))
            x = lados(pintado(w), p->origen, p->visible, caja, fondo);
        if (x && x->dentro)
            hallar(QStringLiteral("lies under %1 %2 \"%3\"").arg(w->objectName(), enPx(p->visible), resumir(l ? l->text() : QString())));
    }
    return r;
}

void ayudaEnSuLugar(const QWidget* caja, const QRect& designado) {
    const QRect comun = designado & caja->geometry();
    // The areas are taken in qint64 so that large rectangles cannot overflow. For a designated
    // 300x200 (60000), the common part needs at least 20000, for example 100x200.
    EXPECT_GE(3 * qint64(comun.width()) * comun.height(), qint64(designado.width()) * designado.height())
        << caja->objectName().toStdString() << " holds less than a third of the place it was shown at "
        << enPx(designado).toStdString() << ", now " << enPx(caja->geometry()).toStdString();
}

void ayudaDeSuTamano(const QWidget* caja, const QRect& designado) {
    const QRect r = caja->geometry();
    // Passes when twice the current area reaches the designated area: for 300x200, 150x200 is
    // enough. The second check needs a parent, since geometry is in the parent's coordinates.
    EXPECT_GE(2 * qint64(r.width()) * r.height(), qint64(designado.width()) * designado.height())
        << caja->objectName().toStdString() << " keeps less than half the size it was shown at "
        << enPx(designado).toStdString() << ": " << enPx(r).toStdString();
    EXPECT_TRUE(caja->parentWidget()->rect().contains(r)) << caja->objectName().toStdString() << " " << enPx(r).toStdString();
}

QRect lugarALaDerecha(const QWidget* ventana, int margen, int top, int ancho, int alto) {
    const int principal = plat::tw(shell::MDIForm1::instancia()->width());
    // With a minimum width set, the smaller of the window's width and that minimum is used.
    const int designado = ventana->minimumWidth() > 0 ? std::min(ventana->width(), ventana->minimumWidth()) : ventana->width();
    // std::clamp needs its lower bound at or below its upper one; max(0, …) keeps it so when the
    // box is wider than the window. For example, with 12000, box 3000 and margin 200, the
    // candidate is 8800; against an upper bound of 6000, left becomes 6000.
    const int left = std::clamp(principal - ancho - margen, 0, std::max(0, plat::tw(designado) - ancho));
    return plat::rectTw(left, top, ancho, alto);
}

} // namespace prueba
