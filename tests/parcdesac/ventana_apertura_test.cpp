// The state a partially bypassed window opens in, by every road that opens
// one (the gallery's picture of the partly bypassed stage, which shows the
// default window; the current-feedback window's partial-bypass key, as this
// stage has no File New item of its own; the clone key of a first window),
// with the main window active or not: the first box entered, every variant
// key hidden but the clone key, the capacitor drawn.
#include "designers/form2/form2.h"
#include "designers/parcdesac/parcdesac.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "support/apertura.h"

using Ventana = disenos::ParcDesac;

namespace {

class AperturaParc : public prueba::AperturaDe {
protected:
    QWidget* abrirParc() {
        return abrirPor([](shell::Form16* g, shell::MDIForm1* m) {
            switch (GetParam().camino) {
            case prueba::Camino::Galeria: g->image2_Click(); break;
            case prueba::Camino::ArchivoNuevo:
                if (auto* f2 = qobject_cast<disenos::Form2*>(m->NuevoCircuito(QStringLiteral("once"))))
                    f2->Picture4_Click();
                break;
            case prueba::Camino::Clon:
                g->image2_Click();
                if (auto* primera = qobject_cast<Ventana*>(m->hijaActiva())) primera->Picture8_Click();
                break;
            }
        });
    }
};

TEST_P(AperturaParc, FirstBoxEnteredInThePartiallyBypassedVariant) {
    auto* f = qobject_cast<Ventana*>(abrirParc());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(f->variante().parcialmenteDesacoplado());
    EXPECT_FALSE(f->variante().polarizadoEmisor());
    for (QWidget* w : {static_cast<QWidget*>(f->Picture1), static_cast<QWidget*>(f->Picture2),
                       static_cast<QWidget*>(f->Picture6), static_cast<QWidget*>(f->Picture7),
                       static_cast<QWidget*>(f->Picture10), static_cast<QWidget*>(f->Picture11)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Picture8->isVisible());
    EXPECT_TRUE(f->image2->isVisible());
    EXPECT_FALSE(f->Text8->isEnabled());
    EXPECT_EQ(f->STA70->text().left(16), QString::fromUtf8("Con Enter ó Esc "));
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    // The gallery shows the default window and no caption; the other roads
    // caption a new window.
    if (GetParam().camino != prueba::Camino::Galeria) {
        EXPECT_EQ(f->windowTitle(),
                  QString::fromUtf8("  Emisor Común Realimentado por Corriente, Parcialmente Desacoplado"));
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, AperturaParc, prueba::aperturas());

} // namespace
