// The state a simple class A window opens in, by every road that opens
// one, whether or not the main window is the active window (offscreen and
// without a window manager the system never activates it; a student who
// clicked the gallery leaves the gallery active).
#include "designers/form15/form15.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form15;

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

class Apertura15 : public prueba::ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

TEST_P(Apertura15, PowerBoxHoldsTheFocusWithItsEnteringStepDone) {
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

    Form15* f = nullptr;
    switch (a.camino) {
    case Camino::Galeria: g->imgButton_Click(7); break;
    case Camino::ArchivoNuevo: m->pulsar(QStringLiteral("ocho")); break;
    case Camino::Clon: {
        auto* primera = qobject_cast<Form15*>(m->NuevoCircuito(QStringLiteral("ocho")));
        ASSERT_NE(primera, nullptr);
        if (!a.principalActiva) prueba::mostrarYEsperar(g);
        primera->Image3_Click();
        break;
    }
    }
    f = qobject_cast<Form15*>(m->hijaActiva());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m->isActiveWindow(), a.principalActiva);

    // The power box's entering step hid the pair boxes over the first two.
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :"))) << f->Label15->text().toStdString();
    EXPECT_TRUE(plat::Visible(f->Label14));
    EXPECT_FALSE(plat::Visible(f->Label1));

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->Label15->setText(QStringLiteral("x"));
    prueba::mostrarYEsperar(m);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Label15->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura15,
                         ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                                           Apertura{Camino::ArchivoNuevo, true},
                                           Apertura{Camino::ArchivoNuevo, false}, Apertura{Camino::Clon, true},
                                           Apertura{Camino::Clon, false}));

} // namespace
