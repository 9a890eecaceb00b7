// The state a class A Darlington window opens in, by every road that opens
// one (gallery button, File New, the clone icon), whether or not the main
// window is the active window (offscreen and without a window manager the
// system never activates it; a student who clicked the gallery leaves the
// gallery active).
#include "designers/form20/form20.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form20;

namespace {

enum class Camino { Galeria, ArchivoNuevo, Clon };

struct Apertura {
    Camino camino;
    bool principalActiva;
};

void PrintTo(const Apertura& a, std::ostream* os) {
    const char* n[] = {"gallery", "File New", "clone"};
    *os << n[int(a.camino)] << (a.principalActiva ? ", main window active" : ", main window not active");
}

class Apertura20 : public prueba::ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

TEST_P(Apertura20, PowerBoxHoldsTheFocusWithItsEnteringStepDone) {
    const Apertura a = GetParam();
    shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    auto* m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    m->resize(1200, 800);
    auto* g = plat::Predeterminada<shell::Form16>::obtener();
    if (a.principalActiva) {
        g->show();
        prueba::mostrarYEsperar(m);
    } else {
        m->show();
        prueba::mostrarYEsperar(g);
        ASSERT_FALSE(m->isActiveWindow());
    }

    Form20* primera = nullptr;
    switch (a.camino) {
    case Camino::Galeria: g->imgButton_Click(6); break;
    case Camino::ArchivoNuevo: m->pulsar(QStringLiteral("siete")); break;
    case Camino::Clon:
        primera = qobject_cast<Form20*>(m->NuevoCircuito(QStringLiteral("siete")));
        ASSERT_NE(primera, nullptr);
        if (!a.principalActiva) prueba::mostrarYEsperar(g);
        primera->Image5_Click();
        break;
    }
    auto* f = qobject_cast<Form20*>(m->hijaActiva());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f, primera);
    EXPECT_EQ(m->isActiveWindow(), a.principalActiva);
    EXPECT_EQ(f->windowTitle().toStdString(), "  Clase A mejorada...");

    // The power box's entering step hid the pair boxes over the first two
    // and wrote its criteria.
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :"))) << f->Label15->text().toStdString();
    EXPECT_EQ(f->Label9->text().toStdString(), " Valor total de RL");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->Label15->setText(QStringLiteral("x"));
    prueba::mostrarYEsperar(m);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Label15->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura20,
                         ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                                           Apertura{Camino::ArchivoNuevo, true},
                                           Apertura{Camino::ArchivoNuevo, false}, Apertura{Camino::Clon, true},
                                           Apertura{Camino::Clon, false}));

} // namespace
