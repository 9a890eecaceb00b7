// Where the gallery stands: clear of what the student reads and clicks in
// the program's windows.
#include "designers/framework/ajuste.h"
#include "designers/framework/controles.h"
#include "designers/framework/visibles.h"
#include "shell/galeria.h"

#include "platform/lugares.h"
#include "schematic/esquema.h"

#include "shell/mdiform1.h"
#include "shell/tira.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <limits>

namespace shell {

namespace {

// The part of `w` (global coordinates) its containers up to `ventana`
// show.
QRect visibleEn(const QWidget* w, const QWidget* ventana) {
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != ventana->parentWidget(); p = p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

// Something the student clicks: a button, or a picture under the hand.
bool esBoton(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || dynamic_cast<const BotonImagen*>(w)
           || (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
}

// Whether a label is one of the side panel's pictures', which keep clear of
// the gallery with their drawing.
bool enDibujo(const QLabel* l) {
    const MDIForm1* m = MDIForm1::siExiste();
    if (!m || l->window() != m) return false;
    for (const QWidget* p = l->parentWidget(); p; p = p->parentWidget())
        for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
            if (p == m->picture(n)) return true;
    return false;
}

// What of a window (or of a part of the main window) the gallery must leave
// in sight: the texts a student reads or types in (less the labels the side
// panel's pictures carry; the texts a circuit picture writes among them),
// the boxes, the buttons, the scroll bars and the menu bars; global
// coordinates. With `dibujo`, what a circuit picture draws (each symbol and
// wire) and the other pictures go there. With `cerca`, only what reaches
// into it.
void anotar(const QWidget* ventana, std::vector<QRect>& r, const QRect& cerca, std::vector<QRect>* dibujo) {
    bool conEditor = false;
    std::function<void(const QWidget*, const QPoint&, const QRect&)> ir = [&](const QWidget* w, const QPoint& origen,
                                                                             const QRect& recorte) {
        for (const QObject* o : w->children()) {
            if (!o->isWidgetType()) continue;
            const auto* c = static_cast<const QWidget*>(o);
            if (c->isHidden() || c->isWindow()) continue;
            const QPoint en = origen + c->pos();
            const QRect ve = QRect(en, c->size()) & recorte;
            if (ve.isEmpty() || (!cerca.isEmpty() && !ve.intersects(cerca))) continue;
            const auto anotarEn = [&](std::vector<QRect>& v, const QRect& q) {
                if (const QRect a = q & ve; !a.isEmpty() && (cerca.isEmpty() || a.intersects(cerca))) v.push_back(a);
            };
            if (const auto* e = qobject_cast<const esquema::Esquema*>(c)) {
                const QTransform t = e->transformacion();
                for (const esquema::Pieza& p : e->piezas()) {
                    if (!p.rotulo.isEmpty()) anotarEn(r, t.mapRect(p.rotulo).toAlignedRect().translated(en));
                    if (dibujo && !p.cuerpo.isEmpty()) anotarEn(*dibujo, t.mapRect(p.cuerpo).toAlignedRect().translated(en));
                }
            } else if (dibujo && dynamic_cast<const disenos::Imagen*>(c) && !esBoton(c)) {
                dibujo->push_back(ve);
            }
            if (const auto* l = qobject_cast<const QLabel*>(c)) {
                if (!l->text().trimmed().isEmpty() && l->pixmap().isNull() && !enDibujo(l)) {
                    // A label that keeps its text clear of the gallery: all of
                    // its text as if nothing stood over it, unless the whole
                    // text fits beside the gallery standing at `cerca`.
                    QRect a;
                    if (!disenos::mantieneTextoLibre(l)) a = disenos::areaTexto(l);
                    else if (cerca.isEmpty() || !disenos::textoCabeJunto(l, cerca)) a = disenos::areaTextoEntera(l);
                    if (!(a = a.translated(en) & ve).isEmpty()) r.push_back(a);
                }
            } else if (qobject_cast<const QLineEdit*>(c) || esBoton(c) || qobject_cast<const QScrollBar*>(c)
                       || qobject_cast<const QMenuBar*>(c)) {
                // A box is the student's to type in, all of it; a menu bar all
                // of it too.
                r.push_back(ve);
                continue;
            } else if (const auto* a = qobject_cast<const QAbstractScrollArea*>(c)) {
                // An editor's text is its lines; any other view, all of it.
                if (qobject_cast<const QPlainTextEdit*>(c)) conEditor = true;
                else r.push_back(QRect(a->viewport()->mapToGlobal(QPoint(0, 0)), a->viewport()->size()) & ve);
            }
            ir(c, en, ve);
        }
    };
    const QPoint origen = ventana->mapToGlobal(QPoint(0, 0));
    ir(ventana, origen, QRect(origen, ventana->size()));
    if (!conEditor) return;
    for (const disenos::ControlConTexto& c : disenos::controlesConTexto(ventana))
        if (qobject_cast<const QPlainTextEdit*>(c.control) && (cerca.isEmpty() || c.area.intersects(cerca)))
            r.push_back(c.area);
}

} // namespace

std::vector<QRect> loQueNoTapa(const QWidget* galeria, const QRect& cerca, std::vector<QRect>* dibujo) {
    std::vector<QRect> r;
    const MDIForm1* m = MDIForm1::siExiste();
    auto lejos = [&](const QRect& q) { return !cerca.isEmpty() && !q.intersects(cerca); };
    // The program's windows of their own, with their title bars.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == galeria || w == m || w->isHidden() || !w->isVisible()) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        if (lejos(w->frameGeometry())) continue;
        anotar(w, r, cerca, dibujo);
        const QRect marco = w->frameGeometry(), dentro = w->geometry();
        if (dentro.top() > marco.top()) r.emplace_back(QPoint(marco.left(), marco.top()), QPoint(marco.right(), dentro.top() - 1));
    }
    if (!m || !m->isVisible() || lejos(m->frameGeometry())) return r;
    // The main window's own: the strip, the side panel's texts.
    if (m->Picture14->isVisible()) r.push_back(visibleEn(m->Picture14, m));
    if (m->SSPanel1->isVisible() && !lejos(visibleEn(m->SSPanel1, m))) anotar(m->SSPanel1, r, cerca, nullptr);
    const QMdiArea* area = m->mdi();
    if (!area->isVisible()) return r;
    const QWidget* vista = area->viewport();
    const QRect visible(vista->mapToGlobal(QPoint(0, 0)), vista->size());
    // Its scroll bars; the windows it holds come next.
    for (const QScrollBar* b : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (b->isVisible()) r.push_back(visibleEn(b, m));
    // Every window of the workspace, whichever stands in front: which one
    // the student clicks last does not move the gallery. A maximised window
    // covers the whole workspace: the windows behind it are out of sight.
    const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
    qsizetype desde = 0;
    for (qsizetype i = pila.size(); i-- > 0;) {
        if (!pila[i]->isHidden() && pila[i]->isMaximized()) {
            desde = i;
            break;
        }
    }
    for (const QMdiSubWindow* sw : pila.mid(desde)) {
        if (sw->isHidden()) continue;
        const QRect marco(sw->mapToGlobal(QPoint(0, 0)), sw->size());
        if (lejos(marco & visible)) continue;
        if (sw->isMinimized() || !sw->widget()) {
            r.push_back(marco & visible);  // a minimised window is its title bar
            continue;
        }
        std::vector<QRect> suyo, dibujado;
        anotar(sw->widget(), suyo, cerca, dibujo ? &dibujado : nullptr);
        const int dentro = sw->widget()->mapToGlobal(QPoint(0, 0)).y();
        if (dentro > marco.top()) suyo.emplace_back(QPoint(marco.left(), marco.top()), QPoint(marco.right(), dentro - 1));
        for (const QRect& q : suyo)
            if (const QRect v = q & visible; !v.isEmpty()) r.push_back(v);
        for (const QRect& q : dibujado)
            if (const QRect v = q & visible; !v.isEmpty()) dibujo->push_back(v);
    }
    return r;
}

QPoint lugarLibre(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& ocupado,
                  const std::vector<QRect>& dibujo) {
    // The gallery's own place stands even outside the zone while it covers
    // nothing; else the one search every window of the program uses.
    const QRect propio(deseado, tam);
    if (plat::cubierto(propio, ocupado, 1, 1) == 0 && plat::cubierto(propio, dibujo, 1, 1) == 0) return deseado;
    // Where every place covers something, a pixel of a text weighs more
    // than all the drawing the gallery could cover together.
    const qint64 tapa = qint64(tam.width()) * tam.height();
    qint64 texto = 1;
    for (const QRect& d : dibujo) texto += std::min(plat::areaComun(d, d), tapa);
    std::vector<QRect> todo = ocupado;
    todo.insert(todo.end(), dibujo.begin(), dibujo.end());
    std::vector<qint64> pesos(ocupado.size(), texto);
    pesos.resize(todo.size(), 1);
    return plat::lugarLibre(tam, deseado, zona, todo, 1, pesos);
}

} // namespace shell
