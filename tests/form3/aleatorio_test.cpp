// Seeded random keys, clicks and focus moves on the simple differential-pair
// window mixed with the analysis panel's own actions (the generator's
// signals and the instrument dragged anywhere, clicks on every measuring
// point, the icons, keys and test buttons), over the design and over the
// finished circuit: no crash, and never a broken number in a box or label.
#include "apoyo.h"
#include "schematic/esquema.h"
#include "support/aleatorio.h"

#include <QRandomGenerator>
#include <QTest>

using prueba3::Ventana3;

namespace {

class Aleatorio3 : public Ventana3 {
protected:
    // The controls the random student may click besides the buttons: the
    // panel's icons and the measuring points (not the icons that open other
    // windows, nor the pictures that pop up the main window's menus).
    QList<QWidget*> imagenes() const {
        return {f->Image30, f->Image33, f->Image4,  f->Image5,  f->Image6,  f->Image7,  f->Image8, f->Image9,
                f->Image10, f->Image11, f->Image12, f->Image22, f->Image24, f->Image26, f->Label34};
    }
    // A drag of a signal or the instrument onto a random control.
    void arrastrarAlAzar(QRandomGenerator& azar) {
        QWidget* const origenes[] = {f->Image14, f->Image15, f->Image3};
        QWidget* const destinos[] = {f->Image12, f->Image11, f->Image26, f->Image9, f->Image1, nullptr};
        QWidget* o = origenes[azar.bounded(3)];
        if (o->isHidden() || !o->isVisibleTo(f)) return;
        arrastre->destinos.push_back({destinos[azar.bounded(6)], QPointF(2, 2)});
        QTest::mousePress(o, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(o, Qt::LeftButton, {}, QPoint(3, 3));
        arrastre->destinos.clear();
    }
    // `vueltas` rounds of random student actions, each followed by a few
    // drags; returns what the random student found broken.
    QStringList jugar(quint32 semilla, int vueltas) {
        prueba::EntradaAleatoria azar(f, semilla);
        azar.clicEnImagenes(imagenes());
        QRandomGenerator propio(semilla);
        for (int i = 0; i < vueltas && f; ++i) {
            // The generator or multimeter open half of the time.
            if (propio.bounded(2) == 0) QTest::mouseClick(f->Image30->isHidden() ? f->Image33 : f->Image30,
                                                          Qt::LeftButton, {}, QPoint(5, 5));
            for (int k = 0; k < 3; ++k) arrastrarAlAzar(propio);
            azar.ejecutar(12);
        }
        return azar.defectos();
    }
};

TEST_F(Aleatorio3, RandomStudentWithThePanelNeverBreaksANumber) {
    for (quint32 semilla : {5u, 4242u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            // Over the design being typed.
            QStringList rotos = jugar(semilla, 40);
            EXPECT_TRUE(rotos.isEmpty()) << rotos.join("\n").toStdString();
            // Over the finished circuit, on a fresh window.
            reabrir();
            ejemplo(true);
            ASSERT_TRUE(f->image2->isVisible());
            rotos = jugar(semilla + 1, 40);
            EXPECT_TRUE(rotos.isEmpty()) << rotos.join("\n").toStdString();
            reabrir();
        }
    }
    // The signals and the instrument were dragged all along.
    EXPECT_GT(arrastre->origenes.size(), 200u);
}

} // namespace
