// Pictures of the partially bypassed window for looking at it: written only
// when VELMORA_CAPTURAS names a folder.
#include "ventana.h"

#include "platform/idioma.h"

#include <QDir>

using prueba_parc::VentanaParc;

namespace {

class CapturaParc : public VentanaParc, public ::testing::WithParamInterface<bool> {};

TEST_P(CapturaParc, PicturesOfEachVariant) {
    const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    const QString idioma = GetParam() ? "en" : "es";
    plat::IdiomaIngles = GetParam();
    f = nuevaVentana();
    encuadrar();
    auto foto = [&](const char* que) {
        QApplication::processEvents();
        shell::MDIForm1::instancia()->grab().save(QDir(carpeta).filePath("parc_" + idioma + "_" + que + ".png"));
    };
    foto("inicio");
    f->ev.on(f->Text1).MouseMove(0, 0, 0, 0);
    f->ev.on(f->Picture8).MouseMove(0, 0, 0, 0);
    foto("globo");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaParc, ::testing::Bool());

} // namespace
