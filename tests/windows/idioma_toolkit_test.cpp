// The toolkit's own words follow the main window's language switch: the
// buttons of a designer's save question and of its save dialog, as the real
// box and dialog would carry them, the right-click menu of its boxes and the
// menu of a frame that was open before the switch.
#include "support/captura.h"
#include "support/prueba.h"
#include "platform/dialogos.h"
#include "platform/traduccion.h"
#include "shell/mdiform1.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

using shell::MDIForm1;

// What the student reads on a button or a menu item (no mnemonic, no shortcut).
std::string palabra(const QString& texto) { return texto.section(u'\t', 0, 0).remove(u'&').toStdString(); }

class IdiomaToolkit : public prueba::ConGuion {
protected:
    MDIForm1* m = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        m = MDIForm1::instancia();
        m->MDIForm_Load();
        m->resize(1000, 796);
    }
    void TearDown() override {
        plat::IdiomaIngles = true;
        plat::IdiomaDelToolkit();
        plat::IdiomaIngles = false;
        ConGuion::TearDown();
    }
};

} // namespace

TEST_F(IdiomaToolkit, TheLanguageSwitchChangesTheDialogsWordsAndTheBoxMenus) {
    struct Caso {
        const char* item;
        const char* pregunta;  // how the save question starts
        const char *si, *no, *cancelar, *guardar, *deshacer, *restaurar, *cerrar;
    };
    const Caso casos[] = {
        {"mnuEsp", "El presente archivo", "Sí", "No", "Cancelar", "Guardar", "Deshacer", "Restaurar", "Cerrar"},
        {"mnuIng", "The present file", "Yes", "No", "Cancel", "Save", "Undo", "Restore", "Close"},
        {"mnuEsp", "El presente archivo", "Sí", "No", "Cancelar", "Guardar", "Deshacer", "Restaurar", "Cerrar"},
    };
    plat::DialogosQt reales;
    QMdiSubWindow* previo = MDIForm1::marcoDe(m->NuevoCircuito(QStringLiteral("cinco")));
    ASSERT_NE(previo, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        m->pulsar(QString::fromUtf8(c.item));
        const QList<QAction*> menuMarco = previo->systemMenu()->actions();
        ASSERT_GE(menuMarco.size(), 2);
        EXPECT_EQ(palabra(menuMarco.front()->text()), c.restaurar);
        EXPECT_EQ(palabra(menuMarco.back()->text()), c.cerrar);
        QWidget* w = m->NuevoCircuito(QStringLiteral("seis"));
        ASSERT_NE(w, nullptr);
        // A box's right-click menu, in the language just chosen.
        auto* caja = w->findChild<QLineEdit*>();
        ASSERT_NE(caja, nullptr);
        {
            const std::unique_ptr<QMenu> menu(caja->createStandardContextMenu());
            ASSERT_FALSE(menu->actions().isEmpty());
            EXPECT_EQ(palabra(menu->actions().front()->text()), c.deshacer);
        }

        // Closing asks; Yes asks for a file name; the dialog is cancelled
        // and the window stays.
        guion->mensajes.clear();
        guion->pedidosArchivo.clear();
        guion->respuestas = {plat::vbYes};
        guion->archivos = {std::nullopt};
        QMdiSubWindow* marco = MDIForm1::marcoDe(w);
        marco->close();
        ASSERT_EQ(guion->mensajes.size(), 1u);
        ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
        const auto& pregunta = guion->mensajes.front();
        EXPECT_TRUE(pregunta.texto.startsWith(QString::fromUtf8(c.pregunta))) << pregunta.texto.toStdString();
        const auto box = reales.cajaMensaje(pregunta.texto, pregunta.estilo, pregunta.titulo);
        std::vector<std::string> botones;
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            ASSERT_NE(box->button(b), nullptr);
            botones.push_back(palabra(box->button(b)->text()));
        }
        EXPECT_EQ(botones, (std::vector<std::string>{c.si, c.no, c.cancelar}));
        EXPECT_EQ(box->buttons().size(), 3);
        const auto dialogo = reales.dialogoArchivo(guion->pedidosArchivo.front());
        EXPECT_EQ(palabra(dialogo->labelText(QFileDialog::Accept)), c.guardar);

        guion->respuestas = {plat::vbNo};
        marco->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m->mdi()->subWindowList(), QList<QMdiSubWindow*>{previo});
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'|').toStdString();
    }
    guion->respuestas = {plat::vbNo};
    previo->close();
}

namespace {

using CapturaDialogos = prueba::Capturas<IdiomaToolkit>;

// The real save question and save dialog of a designer, shown without
// waiting for an answer, in the case's language.
TEST_P(CapturaDialogos, SaveQuestionAndSaveDialog) {
    prefijo = "dialogos";
    m->pulsar(GetParam() ? QStringLiteral("mnuIng") : QStringLiteral("mnuEsp"));
    prueba::mostrarYEsperar(m);
    QWidget* w = m->NuevoCircuito(QStringLiteral("seis"));
    ASSERT_NE(w, nullptr);
    guion->respuestas = {plat::vbYes};
    guion->archivos = {std::nullopt};
    MDIForm1::marcoDe(w)->close();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    plat::DialogosQt reales;
    const auto& pregunta = guion->mensajes.front();
    const auto box = reales.cajaMensaje(pregunta.texto, pregunta.estilo, pregunta.titulo);
    box->show();
    (void)QTest::qWaitForWindowExposed(box.get());
    fotoYPantalla(box.get(), "pregunta");
    box->hide();
    const auto dialogo = reales.dialogoArchivo(guion->pedidosArchivo.front());
    dialogo->show();
    (void)QTest::qWaitForWindowExposed(dialogo.get());
    fotoYPantalla(dialogo.get(), "guardar");
    dialogo->hide();
    guion->respuestas = {plat::vbNo};
    MDIForm1::marcoDe(w)->close();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaDialogos, ::testing::Values(false, true));

} // namespace
