// A help box shown over every designer with one, from the opening of a new
// window through each Enter and click of its worked design to the end, in
// both languages: at every step it leaves the instruction, the box the
// student types into and the next one and the icons in sight, and hides
// whole or leaves clear each text, box, picture and part of the drawing it
// reaches (the check reads the screen, support/ayudas.h). With
// VELMORA_CAPTURAS naming a folder, the window is pictured with its help box
// at the opening and at the end, and on a real display the whole screen
// too, the main window maximised.
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/idioma.h"
#include "support/ayudas.h"
#include "support/captura.h"
#include "shell/mdiform1.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScreen>
#include <tuple>

namespace {

using prueba_disenos::Terminado;

class AyudaEnAlPaso : public ::testing::TestWithParam<std::tuple<Terminado, bool>> {};

TEST_P(AyudaEnAlPaso, LeavesTheStepInSightAndHidesWholeWhatItReaches) {
    const auto& [t, ingles] = GetParam();
    plat::IdiomaIngles = ingles;
    const QString carpeta = prueba::carpetaCapturas();
    const QString base = QDir(carpeta).filePath(QStringLiteral("ayuda_%1_%2_").arg(QString::fromLatin1(t.nombre), ingles ? "en" : "es"));
    // On a real display, as a student sees it: the main window maximised
    // (the run's main window is closed at its end).
    const bool pantalla = !carpeta.isEmpty() && prueba::pantallaReal();
    if (pantalla) {
        shell::MDIForm1* m = shell::MDIForm1::instancia();
        if (QScreen* s = m->screen()) m->setGeometry(s->availableGeometry());
        m->showMaximized();
    }
    int vistos = 0, pasos = 0;
    t.conAyuda([&](disenos::Disenador* d, const std::string& donde) {
        ++pasos;
        const QPlainTextEdit* caja = prueba::ayudaVisible(d);
        if (!caja) return;
        ++vistos;
        EXPECT_EQ(caja, ingles ? prueba::cajasAyuda(d).en : prueba::cajasAyuda(d).es) << donde;
        for (const prueba::Hallazgo& h : prueba::revisarAyudas(d))
            ADD_FAILURE() << donde << ": " << prueba::describir({h}).toStdString();
        if (carpeta.isEmpty() || !(pasos == 1 || donde.starts_with("design finished"))) return;
        const QString nombre = base + (pasos == 1 ? QStringLiteral("inicio") : QStringLiteral("final"));
        prueba::guardarFoto(d, nombre + QStringLiteral(".png"));
        if (pantalla) prueba::guardarPantalla(nombre + QStringLiteral("_pantalla.png"));
    });
    // Shown at the opening and kept up to the end.
    EXPECT_GE(pasos, 8);
    EXPECT_EQ(vistos, pasos);
    plat::IdiomaIngles = false;
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, AyudaEnAlPaso,
                         ::testing::Combine(::testing::ValuesIn(prueba_disenos::conAyudas()), ::testing::Bool()),
                         prueba_disenos::nombreEnIdioma);

} // namespace
