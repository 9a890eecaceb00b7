// The common-emitter window opens with no box focused (the student begins
// with a click): the window itself holds the toolkit's focus. By every road that
// opens it (the start-up window shown again after it was closed, a second
// window from File, New, a design from File, Open), maximising, restoring
// and minimising it put the focus in no box and run no step.
#include "designers/form2/form2.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <functional>

namespace {

class FocoForm2 : public prueba::ConGuion {};

TEST_F(FocoForm2, WindowStateChangesPutTheFocusInNoBoxByEveryRoad) {
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    prueba::mostrarYEsperar(m);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vacio.RPC"));
    // A design of the window as it opens, to read back.
    {
        auto* g = qobject_cast<disenos::Form2*>(shell::ventanaPredeterminada(QStringLiteral("Form2")));
        ASSERT_NE(g, nullptr);
        g->show();
        g->setNombreArchivo(ruta);
        ASSERT_TRUE(g->Guardar());
        ASSERT_TRUE(shell::MDIForm1::Descargar(g));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const struct {
        const char* nombre;
        std::function<void()> abrir;
    } caminos[] = {
        {"the start-up window, closed and shown again",
         [] { shell::ventanaPredeterminada(QStringLiteral("Form2"))->show(); }},
        {"a second window from File, New", [m] { m->NuevoCircuito(QStringLiteral("once")); }},
        {"a design from File, Open",
         [this, m, ruta] {
             guion->archivos = {ruta};
             m->AbrirCircuito(QStringLiteral("mnuEmisor"));
             QApplication::processEvents();
             EXPECT_TRUE(prueba::volverDeUnaCaja(m));
         }},
    };
    for (const auto& c : caminos) {
        SCOPED_TRACE(c.nombre);
        c.abrir();
        QApplication::processEvents();
        auto* d = qobject_cast<disenos::Form2*>(m->hijaActiva());
        ASSERT_NE(d, nullptr);
        QMdiSubWindow* sw = d->subventana();
        ASSERT_NE(sw, nullptr);
        ASSERT_EQ(d->ev.ActiveControl(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), d);
        const QString texto1 = d->Text1->text();
        const struct {
            const char* cambio;
            void (QWidget::*hacer)();
        } cambios[] = {{"maximise", &QWidget::showMaximized},   {"restore", &QWidget::showNormal},
                       {"maximise again", &QWidget::showMaximized}, {"restore again", &QWidget::showNormal},
                       {"minimise", &QWidget::showMinimized},   {"restore from minimised", &QWidget::showNormal}};
        for (const auto& k : cambios) {
            SCOPED_TRACE(k.cambio);
            (sw->*k.hacer)();
            QApplication::processEvents();
            EXPECT_EQ(d->ev.ActiveControl(), nullptr);
            EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
                << QApplication::focusWidget()->objectName().toStdString();
            if (!sw->isMinimized()) {
                EXPECT_EQ(QApplication::focusWidget(), d);
            }
            EXPECT_EQ(d->Text1->text(), texto1);
        }
        EXPECT_TRUE(guion->mensajes.empty());
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join("\n").toStdString();
    }
}

} // namespace
