// Pictures of the simple class A window for looking at it: written only when
// VELMORA_CAPTURAS names a folder.
#include "apoyo.h"
#include "platform/idioma.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

using prueba15::Ventana15;

namespace {

class Captura15 : public Ventana15, public ::testing::WithParamInterface<bool> {};

TEST_P(Captura15, PicturesOfEveryStateOfTheLoadAndTheFinishedDesign) {
    const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    const bool ingles = GetParam();
    const QString idioma = ingles ? "en" : "es";
    plat::IdiomaIngles = ingles;
    disenos::Form15* g = nuevaVentana();
    f = g;
    auto foto = [&](const char* nombre) {
        QApplication::processEvents();
        const QString archivo = QStringLiteral("form15_") + idioma + "_" + nombre;
        g->grab().save(QDir(carpeta).filePath(archivo + ".png"));
        // On a real display also the whole screen, frames of the window
        // manager included.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(carpeta).filePath(archivo + "_pantalla.png"));
    };
    foto("inicio");
    enterEn("Text1");
    enterEn("Text2");
    foto("eleccion");
    clic(g->Image1);
    for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5"}) enterEn(n);
    foto("rl");
    for (const char* n : {"Text6", "Text7"}) enterEn(n);
    avisos(1);
    enterEn("Text8");
    teclear(QStringLiteral("180"));
    enter();
    foto("rs");
    enterEn("Text9");
    foto("final");
    g->Image35_Click();
    foto("ayuda");
    g->Image34_Click();
    // The loudspeaker chosen.
    g->ev.SetFocusAhora(g->Text1);
    enterEn("Text1");
    enterEn("Text2");
    clic(g->image2);
    foto("parlante");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura15, ::testing::Values(false, true));

} // namespace
