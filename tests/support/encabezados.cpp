/*
 * Renders a widget onto white and groups consecutive pixel rows holding dark ink into bands, each
 * spanning its ink's leftmost and rightmost columns. comprobarEncabezados pairs these bands, top
 * to bottom, with row widgets and checks each band sits beside its row.
 */
#include "support/encabezados.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace prueba {

std::vector<QRect> renglonesConTinta(QWidget* w) {
    QImage img(w->size(), QImage::Format_RGB32);
    // The white ground makes only what the widget paints count as ink.
    img.fill(Qt::white);
    {
        QPainter p(&img);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    std::vector<QRect> r;
    QRect banda;
    for (int y = 0; y < img.height(); ++y) {
        int izquierda = -1, derecha = -1;
        for (int x = 0; x < img.width(); ++x) {
            // Gray 128 or lighter is ground; only darker pixels are ink.
            if (qGray(img.pixel(x, y)) >= 128) continue;
            if (izquierda < 0) izquierda = x;
            derecha = x;
        }
        // A row without ink closes the band in progress.
        if (izquierda < 0) {
            if (!banda.isNull()) r.push_back(banda);
            banda = QRect();
            continue;
        }
        const QRect linea(QPoint(izquierda, y), QPoint(derecha, y));
        // The union widens the band to the extreme ink columns of all its rows.
        banda = banda.isNull() ? linea : banda | linea;
    }
    if (!banda.isNull()) r.push_back(banda);
    return r;
}

void comprobarEncabezados(QWidget* l, const std::vector<const QWidget*>& filas, const std::string& donde) {
    SCOPED_TRACE(donde + ": " + l->objectName().toStdString() + " \"" + l->property("text").toString().toStdString() +
                 "\"");
    const std::vector<QRect> bandas = renglonesConTinta(l);
    // Indexing bands by row below needs equal counts, so a mismatch stops here.
    ASSERT_EQ(bandas.size(), filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
        const QWidget* f = filas[i];
        // The row's corner goes through global coordinates into the label's own, the frame the
        // bands are measured in.
        const QRect fila(l->mapFromGlobal(f->mapToGlobal(QPoint())), f->size());
        const int medio = bandas[i].center().y();
        EXPECT_GE(medio, fila.top()) << "heading " << i << " stands above " << f->objectName().toStdString();
        EXPECT_LE(medio, fila.bottom()) << "heading " << i << " stands below " << f->objectName().toStdString();
        EXPECT_LT(bandas[i].right(), fila.left()) << "heading " << i << " runs under "
                                                  << f->objectName().toStdString();
    }
}

} // namespace prueba
