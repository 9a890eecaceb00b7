// The state a fully bypassed window opens in, by every road that opens one
// (the gallery's picture of the bypassed stage, File New, its own clone
// icon), with the main window active or not: the first box entered, the
// bypass offer and the capacitor shown. And the other roads from and to the
// current-feedback window: its bypass key opens this one, this one's second
// clone icon opens that one.
#include "designers/desaco/desaco.h"
#include "designers/form2/form2.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/apertura.h"

using Ventana = disenos::desaco;

namespace {

// The roads: the gallery's picture of the bypassed stage (for the gallery
// row of the roads), the current-feedback window's bypass key (for File New:
// this stage has no New item of its own) and the clone icon of a first
// window opened from the gallery.
class AperturaDesaco : public prueba::AperturaDe {
protected:
    QWidget* abrirDesaco() {
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
        auto* m = shell::MDIForm1::instancia();
        m->MDIForm_Load();
        m->resize(1200, 800);
        auto* g = plat::Predeterminada<shell::Form16>::obtener();
        if (GetParam().principalActiva) {
            g->show();
            prueba::mostrarYEsperar(m);
        } else {
            m->show();
            prueba::mostrarYEsperar(g);
        }
        switch (GetParam().camino) {
        case prueba::Camino::Galeria: g->Image1_Click(); break;
        case prueba::Camino::ArchivoNuevo:
            if (auto* f2 = qobject_cast<disenos::Form2*>(m->NuevoCircuito(QStringLiteral("once"))))
                f2->Picture6_Click();
            break;
        case prueba::Camino::Clon:
            g->Image1_Click();
            if (auto* primera = qobject_cast<Ventana*>(m->hijaActiva())) primera->Image5_Click();
            break;
        }
        return m->hijaActiva();
    }
};

TEST_P(AperturaDesaco, FirstBoxEnteredWithTheBypassOffer) {
    auto* f = qobject_cast<Ventana*>(abrirDesaco());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(f->Picture6->isVisible());
    EXPECT_TRUE(f->image2->isVisible());
    EXPECT_FALSE(f->Text3->isEnabled());
    EXPECT_EQ(f->STA70->text().left(16), QString::fromUtf8("Con Enter ó Esc "));
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    // A clone shows the second icon of the pair.
    if (GetParam().camino == prueba::Camino::Clon) {
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("  Emisor Común Desacoplado"));
        EXPECT_TRUE(f->Image4->isVisible());
        EXPECT_FALSE(f->Image5->isVisible());
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_P(AperturaDesaco, TheCurrentFeedbackWindowBothWays) {
    if (GetParam().camino != prueba::Camino::Clon || !GetParam().principalActiva) GTEST_SKIP();
    auto* copia = qobject_cast<Ventana*>(abrirDesaco());
    ASSERT_NE(copia, nullptr);
    auto* m = shell::MDIForm1::instancia();
    copia->Image4_Click();
    EXPECT_NE(qobject_cast<disenos::Form2*>(m->hijaActiva()), nullptr);
    EXPECT_TRUE(copia->Image5->isVisible());
    EXPECT_FALSE(copia->Image4->isVisible());
    EXPECT_EQ(m->hijaActiva()->windowTitle(), QString::fromUtf8("  Emisor Común Realimentado por Corriente"));
}

INSTANTIATE_TEST_SUITE_P(Caminos, AperturaDesaco, prueba::aperturas());

} // namespace
