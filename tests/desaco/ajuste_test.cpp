// Every text the fully bypassed window shows fits its label or box, at each
// step of the worked design, with the bypass withdrawn as well, in both
// languages; and the balloons the mouse brings up.
#include "apoyo.h"

#include "platform/idioma.h"

namespace {

class Ajuste : public prueba::EnIdioma<prueba_desaco::VentanaDesaco> {
protected:
    // The mouse over a control, come from the bare window as it does (the
    // bare window takes the balloons away): the handlers run as the event
    // model runs them.
    void sobre(QWidget* w) {
        f->ev.ejecutar([&] { f->ev.on(f).MouseMove(0, 0, 0, 0); });
        f->ev.ejecutar([&] { f->ev.on(w).MouseMove(0, 0, 0, 0); });
        prueba::comprobarAjuste(f, "mouse over " + w->objectName().toStdString());
    }
};

TEST_P(Ajuste, WorkedDesignWithEveryBalloon) {
    comprobar("window opened");
    disenoCompleto();
    for (QWidget* w : {static_cast<QWidget*>(f->Text1), static_cast<QWidget*>(f->Text8),
                       static_cast<QWidget*>(f->Text11), static_cast<QWidget*>(f->Text2),
                       static_cast<QWidget*>(f->Voltaje), static_cast<QWidget*>(f->statu17),
                       static_cast<QWidget*>(f->statu18), static_cast<QWidget*>(f->statu23), f->image2,
                       static_cast<QWidget*>(f->Picture6), f->SSCommand1})
        sobre(w);
}

TEST_P(Ajuste, BypassWithdrawnAndOfferedAgain) {
    clic(f->Picture1->isVisible() ? static_cast<QWidget*>(f->Picture1) : static_cast<QWidget*>(f->Picture6));
    clic(f->Picture6->isVisible() && !f->Picture1->isVisible() ? static_cast<QWidget*>(f->Picture6)
                                                                 : static_cast<QWidget*>(f->Picture1));
    disenoCompleto();
}

// The worked design read back into a new window: the captions the file
// gives back, at the places a read design shows them.
TEST_P(Ajuste, AFinishedDesignReadBack) {
    disenoCompleto();
    EXPECT_NE(guardarReabrirYComprobar(QStringLiteral("A.DES")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
