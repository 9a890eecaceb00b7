// The editor and the find window in the main window's workspace: a message
// box closing over one of them gives the same child the activation back,
// which must not run that window's activation again (the student's place,
// text and selection stay); moving to it from another child does run it.
#include "comun.h"
#include "editors/buscar.h"
#include "platform/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using editores::frmEdito1;
using editores::frmFind;

namespace {

class Activacion : public prueba::Editores {};

TEST_F(Activacion, LaVentanaBuscarNoVuelveASuSitioAlCerrarseUnaCaja) {
    // Over an editor in the workspace the find window is a child window too.
    auto* m = principal();
    auto* e = nuevo<editores::frmEdito2>(QString());
    e->show();
    e->txtEdit->setPlainText(QStringLiteral("uno dos tres"));
    e->mnuBuscar_Click();
    auto* f = plat::Predeterminada<frmFind>::obtener();
    QMdiSubWindow* sub = f->subVentana();
    ASSERT_TRUE(sub);
    const QPoint inicial(plat::px(48), plat::px(200));
    ASSERT_EQ(sub->pos(), inicial);
    ASSERT_EQ(m->mdi()->activeSubWindow(), sub);

    // The student drags the find window aside and types what to look for;
    // a message box then closes over the program.
    const QPoint movida = inicial + QPoint(90, 40);
    sub->move(movida);
    f->txtFind->setText(QStringLiteral("dos"));
    ASSERT_TRUE(prueba::volverDeUnaCaja(m));
    EXPECT_EQ(m->mdi()->activeSubWindow(), sub);
    EXPECT_EQ(sub->pos(), movida);
    EXPECT_EQ(f->txtFind->text(), QStringLiteral("dos"));

    // Coming to it from another child is an activation: it goes back to its place.
    QMdiSubWindow* otra = m->mdi()->addSubWindow(new QWidget);
    otra->show();
    m->mdi()->setActiveSubWindow(otra);
    m->mdi()->setActiveSubWindow(sub);
    EXPECT_EQ(sub->pos(), inicial);
    otra->close();
    f->hide();
    e->close();
    terminarCierres();
}

TEST_F(Activacion, ElEditorConservaTextoYSeleccionAlCerrarseUnaCaja) {
    auto* m = principal();
    auto* e = nuevo<frmEdito1>(QString());
    e->show();
    m->mdi()->setActiveSubWindow(e->subVentana());
    e->txtEdit->setPlainText(QStringLiteral("uno dos tres"));
    QTextCursor c = e->txtEdit->textCursor();
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    e->txtEdit->setTextCursor(c);

    ASSERT_TRUE(prueba::volverDeUnaCaja(m));
    EXPECT_EQ(m->mdi()->activeSubWindow(), e->subVentana());
    EXPECT_EQ(e->txtEdit->toPlainText(), QStringLiteral("uno dos tres"));
    EXPECT_EQ(e->txtEdit->textCursor().selectedText(), QStringLiteral("dos"));
    e->close();
    terminarCierres();
}

} // namespace
