/*
 * Finds shown labels that repeat a name the circuit picture draws. Each visible schematic's
 * drawing is played onto a throwaway canvas, and the canvas's pieces supply the names: free texts,
 * and pieces that carry a tag. Every shown label whose simplified caption is among those names is
 * reported by its object name and caption.
 */
#include "support/nombres.h"

#include "schematic/esquema.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>

namespace prueba {

namespace {

// The names the drawing writes: its free texts and the tags drawn beside
// its parts.
QSet<QString> nombresDelDibujo(const esquema::Dibujo& d) {
    // The tiny image only gives the painter a target; the names come from the pieces the canvas
    // records, not from pixels.
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    esquema::Lienzo l(p);
    // A drawing without a dibujar callback records no pieces and adds no names.
    if (d.dibujar) d.dibujar(l);
    QSet<QString> r;
    for (const esquema::Pieza& pz : l.piezas())
        if (pz.tipo == QLatin1String("TXT") || !pz.rotulo.isEmpty()) r.insert(pz.etiqueta.simplified());
    return r;
}

} // namespace

std::vector<std::string> nombresRepetidos(const QWidget* ventana) {
    QSet<QString> dibujados;
    for (const auto* e : ventana->findChildren<const esquema::Esquema*>())
        if (e->isVisible()) dibujados.unite(nombresDelDibujo(e->dibujo()));
    std::vector<std::string> r;
    for (const auto* l : ventana->findChildren<const QLabel*>()) {
        // Both sides are simplified, so a caption " Cba" still matches a drawn "Cba".
        const QString nombre = l->text().simplified();
        if (l->isVisible() && !nombre.isEmpty() && dibujados.contains(nombre))
            r.push_back(l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
    }
    return r;
}

} // namespace prueba
