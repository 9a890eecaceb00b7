// Every text of the analysis panel and of the mouse's helpers fits and
// stands clear of the others, in both languages: the generator with each
// drive on the inputs and every measuring point of the design picture, the
// multimeter with each coupling, key and point of the finished circuit, and
// the formula balloon, the resistor table and the instruction line over
// each result.
#include "apoyo.h"


#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

namespace {

class AjustePanel3 : public prueba::EnIdioma<prueba3::Ventana3> {
protected:
    void soltarEn(QWidget* senal, QWidget* entrada) {
        arrastrar(senal, entrada);
        comprobar("signal dropped on " + entrada->objectName().toStdString());
    }
    // Each measuring point shown, clicked in turn.
    void medirTodos(const std::string& donde) {
        for (QWidget* p : {f->Image4, f->Image5, f->Image6, f->Image7, f->Image8, f->Image9, f->Image10, f->Image11,
                           f->Image12, f->Image22, f->Image24, f->Image26}) {
            if (!p->isVisible()) continue;
            SCOPED_TRACE(donde + ", " + p->objectName().toStdString());
            clic(p);
        }
    }
};

TEST_P(AjustePanel3, GeneratorWithEachDriveAtEveryPoint) {
    clic(f->Image30);
    medirTodos("no signal");
    struct Entrada {
        QWidget *ent1, *ent2;  // the signal dropped on each input (none: nothing)
    };
    const Entrada casos[] = {
        {f->Image14, nullptr}, {f->Image14, f->Image15}, {f->Image14, f->Image14}, {f->Image15, f->Image14},
    };
    for (const Entrada& e : casos) {
        clic(f->Image1);  // closes the panel: the inputs start without signal
        clic(f->Image30);
        if (e.ent1) soltarEn(e.ent1, f->Image12);
        if (e.ent2) soltarEn(e.ent2, f->Image11);
        medirTodos(std::string("drive ") + (e.ent2 ? (e.ent2 == e.ent1 ? "common" : "differential") : "single"));
        for (QWidget* b : {f->c6, f->c7}) clic(b);
    }
}

TEST_P(AjustePanel3, MultimeterWithEachCouplingAndKeyAtEveryPoint) {
    ejemplo();
    clic(f->Image33);
    for (QRadioButton* acople : {f->Option2, f->Option1})
        for (QPushButton* tecla : {f->c1, f->C3, f->c4, f->c5}) {
            clic(acople);
            if (tecla->isEnabled()) clic(tecla);
            medirTodos(acople->text().toStdString() + " " + tecla->text().toStdString());
        }
}

// The mouse over each result that shows its formula, while the design
// stands at RL (the resistor table shows too) and when it is finished.
TEST_P(AjustePanel3, FormulaBalloonOverEachResult) {
    auto sobrevolar = [this](const std::string& donde) {
        for (QWidget* w : std::initializer_list<QWidget*>{f->Text8, f->Text16, f->Text17, f->Text18, f->Label22, f->Label30}) {
            if (!w->isVisible()) continue;
            const QPointF c(w->width() / 2.0, w->height() / 2.0);
            QMouseEvent e(QEvent::MouseMove, c, w->mapToGlobal(c), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
            comprobar(donde + ", mouse over " + w->objectName().toStdString());
        }
    };
    enterHasta("Text17");
    sobrevolar("at RL");
    EXPECT_TRUE(f->Label34->isVisible());
    ejemplo();
    sobrevolar("finished design");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, AjustePanel3, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
