// Where a designer's help balloon stands.
#include "designers/framework/controles.h"
#include "designers/framework/visibles.h"
#include "support/prueba.h"

#include <QLabel>
#include <QLineEdit>

using namespace disenos;

namespace {

QLineEdit* cajaEnPx(QWidget* padre, const char* nombre, const QRect& r) {
    QLineEdit* c = nuevaCaja(padre, nombre, "12", 0, 0, 100, 100);
    c->setGeometry(r);
    return c;
}

// Where a balloon 100x40 stands: its designed place when that covers no
// shown text, else the nearest free place inside the window's designed
// client area (clear of the control the mouse is over too), else the place
// that covers least.
TEST(Lugares, WhereABalloonStands) {
    QWidget w;
    w.resize(400, 300);
    cajaEnPx(&w, "caja", QRect(100, 100, 80, 20));
    cajaEnPx(&w, "oculta", QRect(250, 20, 80, 20))->hide();
    QLabel* eq = nuevoRotulo(&w, "eq", "Eq", 0, 0, 100, 100);  // its text at its left end only
    eq->setGeometry(200, 150, 190, 20);
    eq->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* globo = nuevoGlobo(&w, "globo", "Ayuda del campo", 0, 0, 100, 100);
    globo->setGeometry(0, 0, 100, 40);
    globo->show();

    struct Caso {
        const char* donde;
        QPoint designado;
        QRect raton;   // the control the mouse is over (empty: none)
        QPoint lugar;  // where it stands
    };
    const Caso casos[] = {
        {"nothing under it", QPoint(250, 200), {}, QPoint(250, 200)},
        {"over the blank part of a label", QPoint(250, 140), {}, QPoint(250, 140)},
        {"over a hidden box", QPoint(240, 10), {}, QPoint(240, 10)},
        {"over its own place", QPoint(0, 0), {}, QPoint(0, 0)},
        {"over a box: the nearest side", QPoint(90, 70), {}, QPoint(90, 60)},
        {"that side under the mouse", QPoint(90, 70), QRect(90, 55, 30, 10), QPoint(120, 60)},
        {"free, but under the mouse", QPoint(250, 200), QRect(260, 230, 10, 10), QPoint(250, 190)},
        {"partly out of the window", QPoint(350, 280), {}, QPoint(300, 260)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        EXPECT_EQ(lugarDeGlobo(&w, globo, QRect(c.designado, globo->size()), c.raton), QRect(c.lugar, globo->size()));
    }
    // Stretched past the size it was designed for, the window keeps the
    // balloon inside that size.
    w.setMinimumSize(380, 280);
    w.resize(600, 500);
    EXPECT_EQ(lugarDeGlobo(&w, globo, QRect(QPoint(350, 280), globo->size())), QRect(QPoint(280, 240), globo->size()));

    // No free place: the one that covers least, nearest the designed one.
    QWidget lleno;
    lleno.resize(200, 100);
    cajaEnPx(&lleno, "arriba", QRect(0, 0, 200, 45));
    cajaEnPx(&lleno, "abajo", QRect(0, 55, 200, 45));
    QLabel* otro = nuevoGlobo(&lleno, "otro", "Ayuda", 0, 0, 100, 100);
    otro->setGeometry(0, 0, 100, 40);
    otro->show();
    EXPECT_EQ(lugarDeGlobo(&lleno, otro, QRect(50, 0, 100, 40)), QRect(50, 15, 100, 40));
}

} // namespace
