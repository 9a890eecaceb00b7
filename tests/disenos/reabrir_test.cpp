// A finished design opened by the File menu's Open item and saved by File,
// Save with nothing touched is the same file, byte for byte, in a window of
// either language: reading it runs no step, the opened window shows the
// file's lines, and no change of window state in between changes them.
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <tuple>

namespace {

using prueba_disenos::Terminado;

QStringList lineasAnsi(const QByteArray& b) { return plat::desdeAnsi(b).split(QStringLiteral("\r\n")); }

class Reabrir : public prueba::ConGuion, public ::testing::WithParamInterface<std::tuple<Terminado, bool>> {
protected:
    const Terminado& fila() const { return std::get<0>(GetParam()); }
    QByteArray original;
    QTemporaryDir dir;
    QString ruta;
    shell::MDIForm1* m = nullptr;

    void SetUp() override {
        // The design is typed in a window fixture of its own, before this
        // case's scripted dialogs are installed.
        original = prueba_disenos::archivoTerminado(fila());
        ConGuion::SetUp();
        ASSERT_TRUE(original.endsWith("\r\n\r\n")) << original.toStdString();
        plat::IdiomaIngles = std::get<1>(GetParam());
        ruta = dir.filePath(QString::fromLatin1(fila().archivo));
        ASSERT_TRUE(plat::escribirArchivoAnsi(ruta, plat::desdeAnsi(original)));
        m = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(m);
        // Another window in the workspace, which had the focus before the
        // design is opened.
        QMdiSubWindow* otra = m->mdi()->addSubWindow(new QLineEdit);
        otra->show();
        m->mdi()->setActiveSubWindow(otra);
    }

    // The design opened by the Open item: the window it went into, which is
    // the active one.
    disenos::Disenador* abrir() {
        guion->archivos = {ruta};
        m->pulsar(QString::fromLatin1(fila().abrir));
        QApplication::processEvents();
        // The file dialog closed: the program gets the activation back.
        EXPECT_TRUE(prueba::volverDeUnaCaja(m));
        auto* d = qobject_cast<disenos::Disenador*>(m->hijaActiva());
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        EXPECT_EQ(d->objectName().toStdString(), fila().clase);
        EXPECT_EQ(d->NombreArchivo(), ruta);
        EXPECT_FALSE(d->modificado());
        EXPECT_TRUE(guion->mensajes.empty());
        // The window shows the file's lines.
        comprobarLineas(d, "opened");
        return d;
    }

    void comprobarLineas(disenos::Disenador* d, const char* cuando) {
        SCOPED_TRACE(cuando);
        const QStringList archivo = lineasAnsi(original);
        const QStringList ventana = (d->Datos() + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
        ASSERT_EQ(ventana.size(), archivo.size());
        for (int i = 0; i < archivo.size(); ++i)
            EXPECT_EQ(ventana[i].toStdString(), archivo[i].toStdString()) << "line " << i + 1;
    }

    // File, Save: the same bytes, without a dialog.
    void guardarIgual(disenos::Disenador* d) {
        const size_t pedidos = guion->pedidosArchivo.size();
        m->pulsar(QStringLiteral("mnuFile(1)"));
        EXPECT_EQ(guion->pedidosArchivo.size(), pedidos);
        EXPECT_FALSE(d->modificado());
        const QByteArray guardado = prueba::bytes(ruta);
        if (guardado == original) return;
        const QStringList a = lineasAnsi(original), b = lineasAnsi(guardado);
        ASSERT_EQ(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) EXPECT_EQ(b[i].toStdString(), a[i].toStdString()) << "line " << i + 1;
    }
};

TEST_P(Reabrir, SavedUnchangedIsTheSameFile) {
    disenos::Disenador* d = abrir();
    ASSERT_NE(d, nullptr);
    guardarIgual(d);
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_P(Reabrir, WindowStateChangesBeforeTheSaveChangeNothing) {
    disenos::Disenador* d = abrir();
    ASSERT_NE(d, nullptr);
    prueba_disenos::cambiarEstados(d, *guion, "the opened design");
    comprobarLineas(d, "after the window state changes");
    guardarIgual(d);
}

std::string nombreCaso(const ::testing::TestParamInfo<std::tuple<Terminado, bool>>& i) {
    return std::string(std::get<0>(i.param).nombre) + (std::get<1>(i.param) ? "English" : "Spanish");
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, Reabrir,
                         ::testing::Combine(::testing::ValuesIn(prueba_disenos::terminados()), ::testing::Bool()),
                         nombreCaso);

} // namespace
