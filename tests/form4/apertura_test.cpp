// The state a common-base window opens in, by every road that opens one
// (gallery button 2, File New, the clone icon), whether or not the main
// window is the active window.
#include "designers/form4/form4.h"
#include "designers/form4/textos.h"
#include "platform/dialogos.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QTemporaryDir>
#include <QTest>

using disenos::Form4;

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

class Apertura4 : public prueba::ConGuion, public ::testing::WithParamInterface<Apertura> {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        prueba::ConGuion::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

TEST_P(Apertura4, FirstBoxHoldsTheFocusWithItsEnteringStepDone) {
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
    }
    switch (a.camino) {
    case Camino::Galeria: g->imgButton_Click(2); break;
    case Camino::ArchivoNuevo: m->pulsar(QStringLiteral("tres")); break;
    case Camino::Clon: {
        auto* primera = qobject_cast<Form4*>(m->NuevoCircuito(QStringLiteral("tres")));
        ASSERT_NE(primera, nullptr);
        if (!a.principalActiva) prueba::mostrarYEsperar(g);
        primera->Image8_Click();
        EXPECT_TRUE(primera->Image8->isHidden());
        break;
    }
    }
    auto* f = qobject_cast<Form4*>(m->hijaActiva());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("  Base Común"));
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_EQ(f->Label33->text(), form4::tabla().pista(form4::Control::Text1)->espanol());
    EXPECT_EQ(f->Label24->text(), "\n\n                             Rb1");
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    EXPECT_EQ(f->Image9->isHidden(), a.camino != Camino::Clon);
    // The entering step ran once.
    f->Label33->setText(QStringLiteral("x"));
    prueba::mostrarYEsperar(m);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Label33->text(), "x");
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura4,
                         ::testing::Values(Apertura{Camino::Galeria, true}, Apertura{Camino::Galeria, false},
                                           Apertura{Camino::ArchivoNuevo, true},
                                           Apertura{Camino::ArchivoNuevo, false}, Apertura{Camino::Clon, true},
                                           Apertura{Camino::Clon, false}));

} // namespace
