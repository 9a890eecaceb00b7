// Where the gallery stands: clear of the texts of the workspace's windows.
#include "designers/framework/ajuste.h"
#include "shell/galeria.h"

#include "shell/mdiform1.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <algorithm>
#include <limits>

namespace shell {

namespace {

qint64 areaComun(const QRect& a, const QRect& b) {
    const QRect i = a & b;
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

// Where the window's texts a student reads or types in stand, global
// coordinates, as the fit check finds them; less the labels that keep their
// text clear of the gallery by themselves.
std::vector<QRect> areasConTexto(const QWidget* ventana) {
    std::vector<QRect> r;
    for (const disenos::ControlConTexto& c : disenos::controlesConTexto(ventana)) {
        const auto* l = qobject_cast<const QLabel*>(c.control);
        if (!(l && disenos::mantieneTextoLibre(l))) r.push_back(c.area);
    }
    return r;
}

} // namespace

std::vector<QRect> textosAlrededor(const QWidget* galeria) {
    std::vector<QRect> r;
    const MDIForm1* m = MDIForm1::siExiste();
    // The program's windows of their own, whichever stands in front.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == galeria || w == m || w->isHidden() || !w->isVisible()) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        const std::vector<QRect> t = areasConTexto(w);
        r.insert(r.end(), t.begin(), t.end());
    }
    const QMdiArea* area = m ? m->mdi() : nullptr;
    if (!area || !area->isVisible()) return r;
    const QWidget* vista = area->viewport();
    const QRect visible(vista->mapToGlobal(QPoint(0, 0)), vista->size());
    // Back to front: each window's texts, less the windows in front of it.
    const QList<QMdiSubWindow*> ventanas = area->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < ventanas.size(); ++i) {
        const QMdiSubWindow* sw = ventanas[i];
        if (sw->isHidden() || sw->isMinimized() || !sw->widget()) continue;
        QRegion delante;
        for (qsizetype j = i + 1; j < ventanas.size(); ++j)
            if (!ventanas[j]->isHidden())
                delante += QRect(ventanas[j]->mapToGlobal(QPoint(0, 0)), ventanas[j]->size());
        for (const QRect& t : areasConTexto(sw->widget())) {
            const QRegion queda = QRegion(t & visible) - delante;
            for (const QRect& q : queda) r.push_back(q);
        }
    }
    return r;
}

QPoint lugarLibre(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& ocupado) {
    auto tapa = [&](const QPoint& p) {
        const QRect f(p, tam);
        qint64 t = 0;
        for (const QRect& o : ocupado) t += areaComun(f, o);
        return t;
    };
    if (tapa(deseado) == 0) return deseado;
    // The places worth trying: against the zone's edges, against an edge of
    // something in the way, and the wanted place itself, in each direction.
    std::vector<int> xs{deseado.x(), zona.left(), zona.right() + 1 - tam.width()};
    std::vector<int> ys{deseado.y(), zona.top(), zona.bottom() + 1 - tam.height()};
    for (const QRect& o : ocupado) {
        xs.push_back(o.left() - tam.width());
        xs.push_back(o.right() + 1);
        ys.push_back(o.top() - tam.height());
        ys.push_back(o.bottom() + 1);
    }
    auto dentro = [](std::vector<int>& v, int desde, int hasta) {
        v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return x < desde || x > hasta; }), v.end());
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    dentro(xs, zona.left(), zona.right() + 1 - tam.width());
    dentro(ys, zona.top(), zona.bottom() + 1 - tam.height());
    if (xs.empty() || ys.empty()) return deseado;  // the zone cannot hold it
    std::vector<std::pair<qint64, QPoint>> lugares;
    lugares.reserve(xs.size() * ys.size());
    for (int x : xs)
        for (int y : ys) {
            const qint64 dx = x - deseado.x(), dy = y - deseado.y();
            lugares.push_back({dx * dx + dy * dy, QPoint(x, y)});
        }
    std::sort(lugares.begin(), lugares.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QPoint menos = lugares.front().second;
    qint64 menor = std::numeric_limits<qint64>::max();
    for (const auto& [distancia, p] : lugares) {
        const qint64 t = tapa(p);
        if (t == 0) return p;
        if (t < menor) {
            menor = t;
            menos = p;
        }
    }
    return menos;
}

} // namespace shell
