// The state a common-collector window opens in, by every road that opens
// one, whether or not the main window is the active window (offscreen and
// without a window manager the system never activates it; a student who
// clicked the gallery leaves the gallery active).
#include "designers/form17/form17.h"
#include "platform/dialogos.h"
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form17;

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

class Apertura17 : public prueba::ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

TEST_P(Apertura17, FrequencyBoxHoldsTheFocusWithItsEnteringStepDone) {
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

    Form17* f = nullptr;
    switch (a.camino) {
    case Camino::Galeria: g->imgButton_Click(5); break;
    case Camino::ArchivoNuevo: m->pulsar(QStringLiteral("seis")); break;
    case Camino::Clon: {
        auto* primera = qobject_cast<Form17*>(m->NuevoCircuito(QStringLiteral("seis")));
        ASSERT_NE(primera, nullptr);
        if (!a.principalActiva) prueba::mostrarYEsperar(g);
        primera->Image3_Click();
        break;
    }
    }
    f = qobject_cast<Form17*>(m->hijaActiva());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m->isActiveWindow(), a.principalActiva);

    EXPECT_EQ(f->ev.ActiveControl(), f->Text12);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Como los valores de impedancia de entrada (Zin)"))
        << f->SSPanel2->text().toStdString();
    EXPECT_EQ(f->Label20->text(), "  Res");
    EXPECT_TRUE(plat::Visible(f->Picture3));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_TRUE(plat::Visible(f->Label19));
    EXPECT_EQ(f->Label19->text(), "");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->SSPanel2->setText(QStringLiteral("x"));
    prueba::mostrarYEsperar(m);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->SSPanel2->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text12);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura17,
                         ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                                           Apertura{Camino::ArchivoNuevo, true},
                                           Apertura{Camino::ArchivoNuevo, false}, Apertura{Camino::Clon, true},
                                           Apertura{Camino::Clon, false}));

} // namespace
