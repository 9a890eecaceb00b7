// Pictures of the end of every designer's worked design, in both languages:
// the window as the student leaves it, and on a real display the whole
// screen. VELMORA_CAPTURAS names the folder; without it the test is skipped.
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/captura.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <tuple>

namespace {

using prueba_disenos::Terminado;

class FinCaptura : public ::testing::TestWithParam<std::tuple<Terminado, bool>> {};

TEST_P(FinCaptura, TheEndOfTheWorkedDesign) {
    const QString carpeta = prueba::carpetaCapturas();
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    const auto& [t, ingles] = GetParam();
    if (!t.aMedias) GTEST_SKIP() << "a design written from its lines, not typed";
    plat::IdiomaIngles = ingles;
    const QString base =
        QDir(carpeta).filePath(QStringLiteral("%1_%2").arg(QString::fromLatin1(t.nombre), ingles ? "en" : "es"));
    QTemporaryDir dir;
    t.hacer(dir.filePath(QString::fromLatin1(t.archivo)), [&](disenos::Disenador* d, const plat::DialogosGuion&) {
        prueba::guardarFoto(d, base + QStringLiteral(".png"));
        if (!prueba::pantallaReal()) return;
        // The whole screen as a student sees it: the main window maximised.
        shell::MDIForm1* m = shell::MDIForm1::instancia();
        const QRect antes = m->geometry();
        // As the program starts: the screen's free area, maximised where a
        // window manager can maximise it.
        if (QScreen* pantalla = m->screen()) m->setGeometry(pantalla->availableGeometry());
        m->showMaximized();
        prueba::guardarPantalla(base + QStringLiteral("_pantalla.png"));
        m->showNormal();
        m->setGeometry(antes);
    });
    plat::IdiomaIngles = false;
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, FinCaptura,
                         ::testing::Combine(::testing::ValuesIn(prueba_disenos::terminados()), ::testing::Bool()),
                         prueba_disenos::nombreEnIdioma);

} // namespace
