// Pictures of the partially bypassed window for looking at it, in each
// language and variant: written only when VELMORA_CAPTURAS names a folder.
#include "ventana.h"

#include "support/captura.h"

using prueba_parc::VentanaParc;

namespace {

using CapturaParc = prueba::Capturas<VentanaParc>;

TEST_P(CapturaParc, PicturesOfEachVariant) {
    nuevaEnPrincipal("parc");
    guion->respuestas = std::vector<int>(20, plat::vbOK);
    auto raton = [&](QWidget* w) { f->ev.ejecutar([&] { f->ev.on(w).MouseMove(0, 0, 0, 0); }); };
    foto("inicio");
    raton(f->Text1);
    raton(f->Picture8);
    foto("globo");
    // Bypassed and emitter-polarised (Esc in the first box), then the
    // negative supply asked for.
    tecla(Qt::Key_Escape);
    escribirEnter("Text3", "75");
    escribirEnter("Text4", "2.5");
    raton(f->Text8);
    raton(f->Picture10);
    foto("emisor");
    // The bypass taken away: the raised key offered.
    clic(f->Picture1);
    raton(f->Picture6);
    foto("oferta");
    clic(f->Picture6);
    raton(f->image2);
    foto("desacoplado");
    // A new window: the partially bypassed design to its end, the formula
    // balloons, then bootstrapping chosen.
    f = nuevaVentana();
    encuadrar(f);
    hastaPreset();
    raton(f->statu18);
    raton(f->statu23);
    raton(f->Text16);
    foto("final_globos");
    f->Form_MouseMove();
    foto("final");
    raton(f->statu17);
    clic(f->Picture2);
    raton(f->Picture7);
    clic(f->SSPanel1);
    foto("bootstrapping_globos");
    f->Form_MouseMove();
    foto("bootstrapping");
    clic(f->SSPanel1);
    clic(f->Image35);
    foto("ayuda");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaParc, ::testing::Bool());

} // namespace
