// Pictures of the editor windows for a person to look at. Runs only when
// VELMORA_CAPTURAS names a folder to write them into.
#include "comun.h"
#include "editors/buscar.h"
#include "support/captura.h"

#include <QMdiSubWindow>

namespace {

class Capturas : public prueba::Editores {};

TEST_F(Capturas, CadaPerfilConUnaGuia) {
    const QString carpeta = prueba::carpetaCapturas();
    // Without a target folder the test does nothing.
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    // Unsetting the data folder makes the named guides come from the program's own guides.
    qunsetenv("VELMORA_DATA");
    auto* m = principal();
    m->resize(1100, 800);

    shell::ArchivoEditor = QStringLiteral("guia1.Lab");
    auto* e1 = new editores::frmEdito1();
    prueba::mostrarYEsperar(e1);
    e1->grab().save(carpeta + QStringLiteral("/frmEdito1.png"));

    shell::ArchivoEditor = QStringLiteral("Parafase.Lab");
    auto* e2 = plat::Predeterminada<editores::frmEdito2>::obtener();
    e2->Show();
    // The short wait lets the workspace lay out the new child before the main window is grabbed.
    QTest::qWait(50);
    m->grab().save(carpeta + QStringLiteral("/frmEdito2.png"));
    e2->subVentana()->grab().save(carpeta + QStringLiteral("/frmEdito2-sola.png"));

    shell::ArchivoEditor = QStringLiteral("Feedback current.Lab");
    auto* e3 = new editores::frmEdito3();
    e3->Show();
    QTest::qWait(50);
    e3->subVentana()->grab().save(carpeta + QStringLiteral("/frmEdito3.png"));

    // The second argument picks the window: false opens find, true opens replace, as the two grabs
    // that follow show.
    editores::mostrarBuscar(e1, false);
    plat::Predeterminada<editores::frmFind>::obtener()->subVentana()->grab().save(carpeta + QStringLiteral("/frmFind.png"));
    plat::IdiomaIngles = true;
    editores::mostrarBuscar(e1, true);
    plat::Predeterminada<editores::frmReplace>::obtener()->subVentana()->grab().save(carpeta + QStringLiteral("/frmReplace-en.png"));
    plat::IdiomaIngles = false;
    // Form_Activate runs again after the flag is cleared, so the Spanish captions are in place for
    // the second replace picture.
    plat::Predeterminada<editores::frmReplace>::obtener()->Form_Activate();
    plat::Predeterminada<editores::frmReplace>::obtener()->subVentana()->grab().save(carpeta + QStringLiteral("/frmReplace.png"));
    m->grab().save(carpeta + QStringLiteral("/principal.png"));
}

} // namespace
