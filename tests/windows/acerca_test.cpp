// The about window (modal, two pages) and the contact window.
#include "support/prueba.h"
#include "windows/acerca.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

using ventanas::frmAbout;
using ventanas::infoform;

// Adds nothing to prueba::ConGuion; these tests take all their setup from it.
class Acerca : public prueba::ConGuion {};

TEST_F(Acerca, EsModalYEsperaHastaQueSeCierra) {
    auto* a = plat::Predeterminada<frmAbout>::obtener();
    // The checks are stored in these flags because they run inside the queued lambda, and they can
    // only be asserted once mostrarModal has returned.
    bool eraModal = false, primeraPagina = false, segundaPagina = false;
    // While the window waits, look at it as the student would and close it.
    QMetaObject::invokeMethod(
        a,
        [&] {
            eraModal = QApplication::activeModalWidget() == a;
            // The first page shows the picture and Command1, and hides the text label and
            // Command2.
            primeraPagina = plat::Visible(a->Image1) && !plat::Visible(a->Label1[0]) && plat::Visible(a->Command1)
                            && !plat::Visible(a->Command2);
            QTest::mouseClick(a->Command1, Qt::LeftButton);
            // Command1 switches to the second page. The text labels appear, the butterfly Main
            // hides and Timer1 stops.
            segundaPagina = plat::Visible(a->Label1[0]) && plat::Visible(a->Label2) && !plat::Visible(a->Main)
                            && !a->Timer1->isActive() && plat::Visible(a->Command2);
            // Command2 closes the window. That ends mostrarModal's wait, so the expectations below
            // can run.
            QTest::mouseClick(a->Command2, Qt::LeftButton);
        },
        Qt::QueuedConnection);
    a->mostrarModal();
    EXPECT_TRUE(eraModal);
    EXPECT_TRUE(primeraPagina);
    EXPECT_TRUE(segundaPagina);
    // Closing unloads the default instance, so existe reports false afterwards.
    EXPECT_FALSE(plat::Predeterminada<frmAbout>::existe());
}

TEST_F(Acerca, CentradaYEnElIdioma) {
    // descargar at the end of each pass drops the instance, so each language gets a window built
    // under its own flag.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        auto* a = plat::Predeterminada<frmAbout>::obtener();
        prueba::mostrarYEsperar(a);
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        // Each half is divided on its own with integer division. For example, a 1920 wide screen
        // and a 401 wide window give 960 - 200 = 760.
        EXPECT_EQ(a->x(), pantalla.width() / 2 - a->width() / 2);
        EXPECT_EQ(a->y(), pantalla.height() / 2 - a->height() / 2);
        EXPECT_EQ(a->windowTitle(), ingles ? QStringLiteral(" thank...") : QStringLiteral(" gracias..."));
        EXPECT_TRUE(a->Label4->text().startsWith(ingles ? QStringLiteral("Based on: ") : QStringLiteral("Basado en: ")));
        // These pieces of Label2 are the same in both languages.
        EXPECT_TRUE(a->Label2->text().contains(QStringLiteral("(32 bits)")));
        EXPECT_TRUE(a->Label2->text().contains(QStringLiteral("1999")));
        if (ingles) {
            EXPECT_TRUE(a->Label1[0]->text().startsWith(
                QStringLiteral("These practice of design they were carried out based on:")));
        }
        plat::Predeterminada<frmAbout>::descargar();
    }
}

TEST_F(Acerca, AlasQueSeAbrenYCierranEnSuSitio) {
    auto* a = plat::Predeterminada<frmAbout>::obtener();
    // The about window ticks once a second. The contact window's Timer2 below ticks every 200 ms.
    EXPECT_EQ(a->Timer1->interval(), 1000);
    const QPoint donde = a->Main->pos();
    // The tick handler is called directly rather than waiting for the timer, so each step is known
    // exactly.
    a->AleteoMariposa();
    EXPECT_FALSE(a->alasAbiertas());  // the first tick shows the closed wings
    // Equal cache keys mean Main shows the same pixmap data as CloseWings, not just a picture that
    // looks alike.
    EXPECT_EQ(a->Main->pixmap().cacheKey(), a->CloseWings->pixmap().cacheKey());
    a->AleteoMariposa();
    EXPECT_TRUE(a->alasAbiertas());
    EXPECT_EQ(a->Main->pixmap().cacheKey(), a->OpenWings->pixmap().cacheKey());
    // Swapping the wing images must not move Main.
    EXPECT_EQ(a->Main->pos(), donde);
    auto* c = plat::Predeterminada<infoform>::obtener();
    EXPECT_EQ(c->Timer2->interval(), 200);
    c->AleteoMariposa();
    // infoform keeps its own wing state, and its first tick also shows the wings closed.
    EXPECT_FALSE(c->alasAbiertas());
}

TEST_F(Acerca, ContactoSegunElIdioma) {
    auto* c = plat::Predeterminada<infoform>::obtener();
    // Label1 shown and Label2 hidden is the contact layout this test expects.
    c->Label1->show();
    c->Label2->hide();
    prueba::mostrarYEsperar(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Buscando a alguien..."));
    EXPECT_TRUE(c->Label1->text().contains(QStringLiteral(
        "Los distintos diseños llevados a la práctica son responsabilidad exclusiva del realizador de su armado")));
    EXPECT_TRUE(c->Label1->text().contains(QStringLiteral("Distribución libre y gratuita.")));
    // Unloading makes the next obtener build the window again under the English flag.
    plat::Predeterminada<infoform>::descargar();

    plat::IdiomaIngles = true;
    c = plat::Predeterminada<infoform>::obtener();
    prueba::mostrarYEsperar(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("looking for someone..."));
    EXPECT_TRUE(c->Label1->text().contains(QStringLiteral(
        "The different designs taken to the  practices, it they are exclusive responsibility of the operative armador.")));
    EXPECT_TRUE(c->Label1->text().contains(QStringLiteral("Free and gratuitous distribution.")));
    // The English text must not also carry the Spanish line.
    EXPECT_FALSE(c->Label1->text().contains(QStringLiteral("Distribución")));
}

TEST_F(Acerca, ElContactoTrasUnAvisoMuestraElContacto) {
    auto* c = plat::Predeterminada<infoform>::obtener();
    // Sets up the window as it looks when it was first used for a missing-file notice in Label2.
    c->Label1->hide();
    c->Label2->show();
    c->Label2->setText(QStringLiteral("Not found file ...\nSearch..."));
    c->show();
    // The main window's contact item.
    c->Label1->show();
    c->Label2->hide();
    c->show();
    EXPECT_TRUE(plat::Visible(c->Label1));
    EXPECT_FALSE(plat::Visible(c->Label2));
    EXPECT_EQ(c->Label1->text(), infoform::TextoContacto());
}

} // namespace
