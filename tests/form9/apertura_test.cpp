// The state a phase-splitter window opens in, by every road that opens
// one, whether or not the main window is the active window (offscreen and
// without a window manager the system never activates it; a student who
// clicked the gallery leaves the gallery active).
#include "designers/form9/form9.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form9;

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

class Apertura9 : public prueba::ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

TEST_P(Apertura9, RgBoxHoldsTheFocusWithItsEnteringStepDone) {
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

    Form9* f = nullptr;
    switch (a.camino) {
    case Camino::Galeria: g->imgButton_Click(4); break;
    case Camino::ArchivoNuevo: m->pulsar(QStringLiteral("cinco")); break;
    case Camino::Clon: {
        auto* primera = qobject_cast<Form9*>(m->NuevoCircuito(QStringLiteral("cinco")));
        ASSERT_NE(primera, nullptr);
        if (!a.principalActiva) prueba::mostrarYEsperar(g);
        primera->Image8_Click();
        break;
    }
    }
    f = qobject_cast<Form9*>(m->hijaActiva());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m->isActiveWindow(), a.principalActiva);

    EXPECT_EQ(f->ev.ActiveControl(), f->Text4);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Ingrese el valor de la resistencia interna del generador"))
        << f->SSPanel2->text().toStdString();
    EXPECT_EQ(f->Label20->text(), "\n      Res");
    EXPECT_EQ(f->Label21->text(), "\n\n\n\n               Rb2");
    EXPECT_EQ(f->valores().RgZin, 10);
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_FALSE(plat::Visible(f->Label19));
    EXPECT_TRUE(f->Text8->isEnabled());
    EXPECT_FALSE(f->Text9->isEnabled());
    EXPECT_FALSE(f->Text15->isVisible());
    EXPECT_EQ(f->windowTitle(), "  Parafase");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->SSPanel2->setText(QStringLiteral("x"));
    prueba::mostrarYEsperar(m);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->SSPanel2->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text4);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura9,
                         ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                                           Apertura{Camino::ArchivoNuevo, true},
                                           Apertura{Camino::ArchivoNuevo, false}, Apertura{Camino::Clon, true},
                                           Apertura{Camino::Clon, false}));

} // namespace
