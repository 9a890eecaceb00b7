// The focus after the Spanish help box hid itself, and the File menu on the
// window the student sees in front. The start-up common-emitter window
// stands behind this one; a key typed into the help box sends the box away
// and the focus back to the box whose step was running, so that a file
// dialog cancelled afterwards leaves this window in front, and Save, Save
// as and Close act on it, also while the workspace has no active child.
#include "apoyo.h"

#include "platform/dialogos.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using prueba3::Ventana3;

namespace {

TEST_F(Ventana3, TheFileMenuActsOnThisWindowAfterItsHelpBoxHidItselfAndAFileDialog) {
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    // The start-up window first, then this one in front of it.
    QPointer<QWidget> inicio = m->AbrirDisenador(QStringLiteral("Form2"), QStringLiteral("  Emisor Común"),
                                                 QStringLiteral("  Common Emitter"));
    ASSERT_TRUE(inicio);
    reabrir();
    QApplication::processEvents();
    ASSERT_EQ(m->hijaActiva(), f);
    const std::string paso = nombreFoco();
    ASSERT_EQ(paso, "Text1");

    clic(f->Image35);
    QTest::mouseClick(f->Text20->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::keyClicks(f->Text20, "x");
    ASSERT_FALSE(f->Text20->isVisible());
    EXPECT_EQ(nombreFoco(), paso);
    EXPECT_EQ(QApplication::focusWidget(), foco());

    // The student minimises the program for a while and brings it back: the
    // workspace comes back with no active child (its current child is none),
    // this window still in front of the start-up one.
    m->setWindowState(m->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    m->setWindowState(m->windowState() & ~Qt::WindowMinimized);
    QApplication::setActiveWindow(m);
    QApplication::processEvents();
    ASSERT_EQ(m->mdi()->activeSubWindow(), nullptr);
    EXPECT_EQ(m->hijaActiva(), f);

    // Save and Save as, their file dialogs cancelled after a while: each
    // asks for this window's file, and this window stays in front.
    for (int item : {1, 2}) {
        SCOPED_TRACE(item == 1 ? "File, Save" : "File, Save as");
        const size_t pedidos = guion->pedidosArchivo.size();
        guion->archivos = {std::nullopt};
        prueba::DialogosConActivacion activacion(*guion, m, prueba::DialogosConActivacion::Vuelta::Demorada);
        m->mnuFile_Click(item);
        activacion.devolver();
        QApplication::processEvents();
        ASSERT_EQ(guion->pedidosArchivo.size(), pedidos + 1);
        EXPECT_TRUE(guion->pedidosArchivo.back().filtro.contains(QStringLiteral("*.CDS")))
            << guion->pedidosArchivo.back().filtro.toStdString();
        EXPECT_EQ(m->hijaActiva(), f);
        EXPECT_EQ(nombreFoco(), paso);
        EXPECT_EQ(QApplication::focusWidget(), foco());
    }

    // Close: this window asks (it was never saved) and goes; the start-up
    // window stays.
    QPointer<disenos::Form3> esta = f;
    guion->mensajes.clear();
    guion->respuestas = {plat::vbNo};
    m->mnuFile_Click(3);
    borrar();
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_FALSE(esta);
    EXPECT_TRUE(inicio);
    f = nullptr;
}

// While no child of the workspace is the active one (the focus left them
// all), the File menu acts on the one in front.
TEST_F(Ventana3, TheFileMenuActsOnTheWindowInFrontWhileNoneIsActive) {
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    QPointer<QWidget> detras = m->AbrirDisenador(QStringLiteral("Form2"), QStringLiteral("  Emisor Común"),
                                                 QStringLiteral("  Common Emitter"));
    ASSERT_TRUE(detras);
    m->mdi()->setActiveSubWindow(f->subventana());
    m->mdi()->setActiveSubWindow(nullptr);
    ASSERT_EQ(m->mdi()->activeSubWindow(), nullptr);
    EXPECT_EQ(m->hijaActiva(), f);
    guion->archivos = {std::nullopt};
    m->mnuFile_Click(2);
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_TRUE(guion->pedidosArchivo.back().filtro.contains(QStringLiteral("*.CDS")));
    QPointer<disenos::Form3> esta = f;
    guion->respuestas = {plat::vbNo};
    m->mnuFile_Click(3);
    borrar();
    EXPECT_FALSE(esta);
    EXPECT_TRUE(detras);
    f = nullptr;
}

} // namespace
