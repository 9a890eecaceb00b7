#include "support/galeria.h"

#include "designers/framework/ajuste.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegion>

namespace prueba {

// PROVISIONAL until the fit check's covering primitive lands.
namespace {

struct Cubierto {
    const QWidget* control;
    QString texto;
};
std::vector<Cubierto> controlesBajoProvisional(const QWidget* ventana, const QRect& cubre) {
    std::vector<Cubierto> r;
    auto global = [](const QWidget* w, const QRect& x) { return QRect(w->mapToGlobal(x.topLeft()), x.size()); };
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (l->isHidden() || !l->isVisibleTo(ventana) || l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            continue;
        const QRect t = disenos::rectanguloTexto(l);
        const QRect a(t.topLeft(), disenos::tamanoTexto(l, t.width()).boundedTo(t.size()));
        if (global(l, a).intersects(cubre)) r.push_back({l, l->text()});
    }
    for (const QLineEdit* c : ventana->findChildren<QLineEdit*>())
        if (!c->isHidden() && c->isVisibleTo(ventana) && global(c, c->rect()).intersects(cubre))
            r.push_back({c, c->text()});
    for (const QPlainTextEdit* e : ventana->findChildren<QPlainTextEdit*>()) {
        if (e->isHidden() || !e->isVisibleTo(ventana)) continue;
        for (const QRect& l : shell::lineasConTexto(e))
            if (global(e->viewport(), l).intersects(cubre)) {
                r.push_back({e, e->toPlainText()});
                break;
            }
    }
    return r;
}

} // namespace

std::vector<std::string> bajoLaGaleria(const QWidget* g) {
    std::vector<std::string> r;
    const shell::MDIForm1* m = shell::MDIForm1::siExiste();
    if (!g || g->isHidden() || !m) return r;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == g || w == m || !w->isVisible() || w->windowType() == Qt::Popup) continue;
        for (const auto& c : controlesBajoProvisional(w, g->frameGeometry()))
            r.push_back(w->objectName().toStdString() + "." + c.control->objectName().toStdString() + " '"
                        + c.texto.left(40).toStdString() + "'");
    }
    const QList<QMdiSubWindow*> ventanas = m->mdi()->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < ventanas.size(); ++i) {
        const QMdiSubWindow* sw = ventanas[i];
        if (sw->isHidden() || sw->isMinimized() || !sw->widget()) continue;
        QRegion queda(g->frameGeometry());
        for (qsizetype j = i + 1; j < ventanas.size(); ++j)
            if (!ventanas[j]->isHidden()) queda -= QRect(ventanas[j]->mapToGlobal(QPoint(0, 0)), ventanas[j]->size());
        for (const QRect& q : queda)
            for (const auto& c : controlesBajoProvisional(sw->widget(), q))
                r.push_back(sw->widget()->objectName().toStdString() + "." + c.control->objectName().toStdString()
                            + " '" + c.texto.left(40).toStdString() + "'");
    }
    return r;
}

} // namespace prueba
