// Pictures of the class A Darlington window for looking at it: written only
// when VELMORA_CAPTURAS names a folder (on a real display also the whole
// screen, frames of the window manager included).
#include "apoyo.h"
#include "platform/idioma.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

using prueba20::Ventana20;

namespace {

class Captura20 : public Ventana20, public ::testing::WithParamInterface<bool> {};

TEST_P(Captura20, PicturesOfTheLoadChoiceAndTheFinishedDesign) {
    const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    const bool ingles = GetParam();
    const QString idioma = ingles ? "en" : "es";
    plat::IdiomaIngles = ingles;
    disenos::Form20* g = nuevaVentana();
    f = g;
    auto foto = [&](const char* nombre) {
        QApplication::processEvents();
        const QString archivo = QStringLiteral("form20_") + idioma + "_" + nombre;
        g->grab().save(QDir(carpeta).filePath(archivo + ".png"));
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
    teclear(QStringLiteral("9000"));
    enter();
    enterEn("Text9");
    foto("final");
    g->Image35_Click();
    foto("ayuda");
    g->Image34_Click();
    g->ev.SetFocusAhora(g->Text1);
    enterEn("Text1");
    enterEn("Text2");
    clic(g->image2);
    foto("parlante");
    plat::IdiomaIngles = false;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura20, ::testing::Values(false, true));

} // namespace
