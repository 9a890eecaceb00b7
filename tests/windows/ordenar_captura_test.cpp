// Pictures of the workspace with six designers open, after each of the
// Window menu's arrangements: written only when VELMORA_CAPTURAS names a
// folder.
#include "support/prueba.h"
#include "support/captura.h"
#include "shell/mdiform1.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

namespace {

using shell::MDIForm1;

using CapturaOrden = prueba::Capturas<prueba::ConGuion>;

TEST_P(CapturaOrden, SeisDisenadoresEnCadaArreglo) {
    prefijo = "orden";
    MDIForm1* m = MDIForm1::instancia();
    m->MDIForm_Load();
    prueba::mostrarYEsperar(m);
    m->MDIForm_Activate();
    for (const char* nuevo : {"uno", "Dos", "tres", "cuatro", "cinco", "seis"})
        ASSERT_NE(m->NuevoCircuito(QString::fromUtf8(nuevo)), nullptr) << nuevo;
    // The whole screen, also where no window manager maximises it.
    if (QScreen* pantalla = m->screen()) m->setGeometry(pantalla->availableGeometry());
    (void)QTest::qWaitFor([m] { return m->isMaximized(); }, 1000);
    for (const char* item : {"mnuCas", "mnuHoriz", "mnuVert"}) {
        m->pulsar(QString::fromUtf8(item));
        fotoYPantalla(m, QString::fromUtf8(item));
    }
    guion->respuestas.assign(6, plat::vbNo);
    for (QMdiSubWindow* sw : m->mdi()->subWindowList()) sw->close();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaOrden, ::testing::Values(false, true));

} // namespace
