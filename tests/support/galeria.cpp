#include "support/galeria.h"

#include "designers/framework/ajuste.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <algorithm>

namespace prueba {

namespace {

// "window.control 'text'" for each control of the window whose text lies
// under one of the rectangles (global coordinates), once each.
void anotarBajo(const QWidget* ventana, const QRegion& cubre, std::vector<std::string>& r) {
    for (const QRect& q : cubre)
        for (const disenos::ControlConTexto& c : disenos::controlesBajo(ventana, q)) {
            const std::string s = ventana->objectName().toStdString() + "." + c.control->objectName().toStdString()
                                  + " '" + c.texto.left(40).toStdString() + "'";
            if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(s);
        }
}

} // namespace

std::vector<std::string> bajoLaGaleria(const QWidget* g) {
    std::vector<std::string> r;
    const shell::MDIForm1* m = shell::MDIForm1::siExiste();
    if (!g || g->isHidden() || !m) return r;
    const QRect galeria = g->frameGeometry();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == g || w == m || !w->isVisible() || w->windowType() == Qt::Popup) continue;
        anotarBajo(w, galeria, r);
    }
    // What of the gallery lies over each window of the workspace: inside the
    // workspace, less the windows in front of that one.
    const QWidget* vista = m->mdi()->viewport();
    const QRect workspace(vista->mapToGlobal(QPoint(0, 0)), vista->size());
    const QList<QMdiSubWindow*> ventanas = m->mdi()->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < ventanas.size(); ++i) {
        const QMdiSubWindow* sw = ventanas[i];
        if (sw->isHidden() || sw->isMinimized() || !sw->widget()) continue;
        QRegion queda(galeria & workspace);
        for (qsizetype j = i + 1; j < ventanas.size(); ++j)
            if (!ventanas[j]->isHidden()) queda -= QRect(ventanas[j]->mapToGlobal(QPoint(0, 0)), ventanas[j]->size());
        anotarBajo(sw->widget(), queda, r);
    }
    return r;
}

} // namespace prueba
